/*
 * Builds the last goal run of cell 44's chain. The constructor hands the plan to goal_run, and
 * that plan includes a great rule of at least 28 kills. build loads the hop table and sets enemy
 * slots by the birds array. place_enemies then fills spikes, walkers, birds and worms, and spawns
 * one goal last. The header's goal() returns goals[0], the only goal placed here.
 */
#include "stages/stage44C.h"

namespace {

// The great counts the chain's kills: more than this room holds.
constexpr goal_run_plan plan{.music = 3, .background = 1, .start_x = 0, .start_y = 700,
                             .map_width = 2000, .map_height = 1000,
                             .great = {great_rule::kills_at_least, 28}};

// Single blocks and short ledges over the spike floor, from the arrival
// block at the left to the goal's block at the right edge.
constexpr const char* hop_rows[] = {
    "0000000000000000000000000000000000000000", "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000", "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000", "0000000000000000000000000000000000000003",
    "0000000000000000000000003000000000000000", "0000003003000000300300300030030030000300",
    "0000000000003000333300000000033330000000", "0000300000000000000000000000000000030000",
    "0000000000000000000000000000000000000000", "0030000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000", "3000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000", "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333", "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333", "3333333333333333333333333333333333333333",
};
// 20 rows of 40 columns; the last five rows are all code 3, the ground the spikes are laid along.
constexpr auto hop_table = tile_rows<40, 20>(hop_rows);

constexpr course_point first_walker_points[] = {
    {100, 500, 1}, {200, 400, 1}, {300, 300, 1}, {450, 300, 1},
};
constexpr course_point bird_points[] = {{300, 100, 1}, {1500, 300, 1}};
constexpr course_point worm_points[] = {{850, 350, 1}, {1500, 350, 1}};
constexpr course_point last_walker_points[] = {{1300, 300, 1}, {1850, 300, 1}};

}  // namespace

stage44C::stage44C() : goal_run(plan) {}

void stage44C::build() {
  build_run(hop_table);
  // 80 slots, the size of every enemy array declared for this room.
  use_enemy_slots<80>(birds);
}

void stage44C::place_enemies() {
  if (!first_placement()) return;
  place_row(spikes, 0, 1950, 725, 1);
  // Walkers go in twice: these four early on the left, and the last two after the birds and worms.
  place_all(walkers, first_walker_points);
  place_all(birds, bird_points);
  place_all(worms, worm_points);
  place_all(walkers, last_walker_points);
  // The goal is spawned last, at x 1950 on the right edge, above the goal's block in the top rows.
  spawn_enemy(goals, 1950, 200, 1);
}
