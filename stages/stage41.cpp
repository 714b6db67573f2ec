#include "stages/stage41.h"

namespace {

constexpr goal_run_plan plan{.music = 3, .background = 2, .start_x = 50, .start_y = 650,
                             .map_width = 2000, .map_height = 1000,
                             .great = {great_rule::no_damage}};

// The lower corridor opens into the middle one at its right end, the middle
// one into the upper one at its left end, where two blocks make a stair;
// under the lowest band a closed cellar.
constexpr const char* corridor_rows[] = {
    "3333333333333333333333333333333333333333",
    "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000",
    "0030000000000000000000000000000000000000",
    "0003000000000000000000000000000000000000",
    "0000333333333333333333333333333333333333",
    "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000",
    "3333333333333333333333333333333333333000",
    "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000",
    "3333333333333333333333333333333333333333",
    "3000000000000000000330000000000000000003",
    "3000000000000000000330000000000000000003",
    "3000000000000000000330000000000000000003",
    "3000000000000000000330000000000000000003",
    "3300000000000000000333000000000000000003",
};
constexpr auto corridor_table = tile_rows<40, 20>(corridor_rows);

// A cannon's rhythm: where its count restarts after a shot, and the count
// at which it fires.
struct rhythm {
  int32_t restart = 0;
  int32_t fire_at = 0;
};
constexpr rhythm quick{0, 100};
constexpr rhythm slow{50, 150};

}  // namespace

stage41::stage41() : goal_run(plan) {}

void stage41::build() {
  build_run(corridor_table);
  use_enemy_slots<30>(cannons);
}

void stage41::place_enemies() {
  if (!first_placement()) return;
  // The n-th cannon placed is element n - 1.
  const auto tune = [this](std::size_t element, rhythm r) {
    cannons[element].set_params(r.restart, r.fire_at);
  };
  spawn_enemy(cannons, 1900, 550, 0);
  tune(0, quick);
  spawn_enemy(cannons, 1900, 650, 0);
  tune(1, slow);
  place_row(spikes, 350, 1750, 670, 1, 350);
  spawn_enemy(cannons, 0, 450, 1);
  tune(2, quick);
  spawn_enemy(cannons, 0, 400, 1);
  tune(3, quick);
  place_column(cannons, 1900, 50, 200, 0);  // in front of the goal
  tune(4, quick);
  tune(5, quick);
  tune(6, slow);
  tune(7, slow);
  spawn_enemy(goals, 1950, 200, 1);
}
