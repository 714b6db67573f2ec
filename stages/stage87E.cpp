#include "stages/stage87E.h"

namespace {

// Music 0 as in the room before: the door starts no new track.
constexpr goal_run_plan plan{.music = 0, .background = 12, .map_width = 1000,
                             .map_height = 1000, .great = {great_rule::no_damage}};

// Under the ceiling three ledges rise to the right, the last to the edge.
constexpr const char* ledge_rows[] = {
    "66666666666666666666", "00000000000000000000", "00000000000000000000",
    "00000000000000000000", "00000000000066666666", "00000000000000000000",
    "00000000000000000000", "00000066660000000000", "00000000000000000000",
    "00000000000000000000", "00000000000000000000", "00666600000000000000",
    "00000000000000000000", "00000000000000000000", "00000000000000000000",
    "66666666666666666666", "66666666666666666666", "66666666666666666666",
    "66666666666666666666", "66666666666666666666",
};
constexpr auto ledge_table = tile_rows<20, 20>(ledge_rows);

// One on each lower ledge, two on the top one; each drops the last 10 px.
constexpr course_point walker_points[] = {{200, 440, 1}, {400, 240, 1}, {600, 90, 1}, {650, 90, 1}};

}  // namespace

namespace walker_climb {

std::span<const int32_t> tiles() { return ledge_table; }

void place_course(STAGE& stage, std::array<goalkun, slots>& goals,
                  std::array<meka1, slots>& walkers) {
  for (const course_point& p : walker_points) stage.spawn_enemy(walkers, p.x, p.y, p.facing);
  stage.spawn_enemy(goals, 950, 150, 1);
}

}  // namespace walker_climb

stage87E::stage87E() : goal_run(plan) {}

void stage87E::build() {
  build_run(walker_climb::tiles());
  use_enemy_slots<walker_climb::slots>(walkers);
}

void stage87E::place_enemies() {
  if (first_placement()) walker_climb::place_course(*this, goals, walkers);
}

void stage87E::award_clear(deer& player) { grant(player, awards::clear_5); }

void stage87E::award_great(deer& player) { grant(player, awards::great_5); }
