/*
 * Builds the first room of cell 65's chain. build lays the passage plan and the 40 by 20 field.
 * place_enemies spawns ten enemies, but only on the first placement. script calls open_at_kills
 * each time, so the right-edge door opens once the kill count reaches kills_at_door. The
 * static_assert below ties the number of placed units to that constant at compile time.
 */
#include "stages/stage65.h"

#include <iterator>

namespace {

// The start (50, 420) falls in column 1, row 8 of the 50-pixel cells (2000 / 40 = 50). That is
// just above the ground row 9 at y 450.
constexpr passage_plan plan{.music = 3, .background = 8, .start_x = 50, .start_y = 420,
                            .map_width = 2000, .map_height = 1000};

constexpr unit_at charger_point{1800, 200, 1};
constexpr unit_at first_walkers[] = {
    {600, 400, 1}, {450, 400, 1}, {300, 400, 1}, {600, 250, 1}, {750, 250, 1}};
constexpr unit_at shooter_points[] = {{950, 100, 1}, {300, 300, 1}, {1800, 200, 1}};
constexpr unit_at last_walker{1800, 400, 1};
// Counted from zero: 1 charger + 5 first walkers + 3 shooters + 1 last walker = 10. Adding or
// removing a unit without changing stage65::kills_at_door breaks the build.
static_assert(chain_kills(0, 1 + std::size(first_walkers) + std::size(shooter_points) + 1) ==
              stage65::kills_at_door);

// In the niche between the blocks of rows 6 and 8 at the right edge.
constexpr door_record exit_door{.x = 1950, .y = 350, .to = {.x = 0, .y = 400, .stage = 118}};

// A hollow frame at the top right, a ledge over columns 11-18, single
// blocks on the ground line and the ground from y 450.
constexpr const char* field_rows[] = {
    "0000000000000000000000000033333333333333", "0000000000000000000000000030000000000000",
    "0000000000000000000000000030000000000000", "0000000000000000000000000030000000000000",
    "0000000000000000000000000033333300000000", "0000000000000000000000000000000000000000",
    "0000000000033333333000000000000000000003", "0000000000000000000000000000000000000000",
    "0000000030000000000300000000300000000003", "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333", "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333", "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333", "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333", "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333", "3333333333333333333333333333333333333333",
};
constexpr auto field_table = tile_rows<40, 20>(field_rows);

}  // namespace

void stage65::build() {
  build_passage(plan, field_table);
  use_enemy_slots<20>(walkers);
}

void stage65::place_enemies() {
  // When first_placement() is false the method returns before any spawn, so entering the room
  // again adds no enemies.
  if (!first_placement()) return;
  spawn_enemy(chargers, charger_point.x, charger_point.y, charger_point.facing);
  place_all(walkers, first_walkers);
  place_all(shooters, shooter_points);
  spawn_enemy(walkers, last_walker.x, last_walker.y, last_walker.facing);
}

void stage65::script(deer&) { open_at_kills(kills_at_door, exit_door); }
