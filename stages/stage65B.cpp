/*
 * Builds the second room of cell 65's chain on the slope grid. build loads slope_table with a plan
 * that has no start point. place_enemies spawns eight enemies once. script opens the door on the
 * ground once the kills reach kills_at_door, which counts on from stage65::kills_at_door.
 * slope_grid hands the same table to the next room.
 */
#include "stages/stage65B.h"

#include <iterator>

namespace {

// A door room: the player arrives at the door's target point.
constexpr passage_plan plan{.music = 3, .background = 8, .map_width = 2000, .map_height = 1000};

constexpr unit_at flyer_point{1150, 400, 1};
constexpr unit_at first_walkers[] = {{450, 400, 1}, {300, 400, 1}, {1000, 400, 1}, {750, 250, 1}};
constexpr unit_at shooter_points[] = {{950, 500, 1}, {300, 400, 1}};
constexpr unit_at last_walker{1800, 400, 1};
// This counts on from the first room's 10: 1 flyer + 4 walkers + 2 shooters + 1 last walker = 8,
// for 18 in all. The build breaks if either room's total drifts from its constant.
static_assert(chain_kills(stage65::kills_at_door,
                          1 + std::size(first_walkers) + std::size(shooter_points) + 1) ==
              stage65B::kills_at_door);

// On the ground at the right edge.
constexpr door_record exit_door{.x = 1950, .y = 650, .to = {.x = 0, .y = 400, .stage = 119}};

// A slope down from the arrival point at the left, a raised block over
// columns 19-28 and the ground from y 700.
constexpr const char* slope_rows[] = {
    "0000000000000000000000000000000000000000", "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000", "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000", "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000", "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000", "3330000000000000000000000000000000000000",
    "3333300000000000000000000000000000000000", "3333330000000000000000000000000000000000",
    "3333333300000000000333333333300000000000", "3333333333000000000333333333300000000000",
    "3333333333333333333333333333333333333333", "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333", "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333", "3333333333333333333333333333333333333333",
};
constexpr auto slope_table = tile_rows<40, 20>(slope_rows);

}  // namespace

// The span views a namespace-scope constexpr array, so it stays valid for the whole run. Callers
// get exactly the grid this room loads.
std::span<const int32_t> stage65B::slope_grid() { return slope_table; }

void stage65B::build() {
  build_passage(plan, slope_table);
  use_enemy_slots<20>(walkers);
}

void stage65B::place_enemies() {
  if (!first_placement()) return;
  spawn_enemy(flyers, flyer_point.x, flyer_point.y, flyer_point.facing);
  place_all(walkers, first_walkers);
  place_all(shooters, shooter_points);
  spawn_enemy(walkers, last_walker.x, last_walker.y, last_walker.facing);
}

void stage65B::script(deer&) { open_at_kills(kills_at_door, exit_door); }
