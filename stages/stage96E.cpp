/*
 * Goal room run as a goal_run on the walker climb course under background 15. Its great rule never
 * applies, so it grants only the ten-star clear award.
 */
#include "stages/stage96E.h"

namespace {

constexpr goal_run_plan plan{.music = 0, .background = 15, .map_width = 1000,
                             .map_height = 1000, .great = {great_rule::never}};

}  // namespace

stage96E::stage96E() : goal_run(plan) {}

void stage96E::build() {
  build_run(walker_climb::tiles());
  use_enemy_slots<walker_climb::slots>(walkers);
}

void stage96E::place_enemies() {
  if (first_placement()) walker_climb::place_course(*this, goals, walkers);
}

void stage96E::award_clear(deer& player) { grant(player, awards::clear_10); }

void stage96E::award_great(deer&) {}
