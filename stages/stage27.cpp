/*
 * Lays out cell 27 as a passage over a 40 by 20 tile ground and places four spikes, two beasts,
 * one worm and two flyers. script hands the player's depth test and the shaft door to
 * open_at_depth. build sets up the map and enemy slots that place_enemies then fills.
 */
#include "stages/stage27.h"

#include "actors/deer.h"

namespace {

// The map is 2000 by 1000 px, so with the 40 by 20 table each tile is 50 px and ground row 9
// starts at y 450.
constexpr passage_plan plan{.music = 3, .background = 2, .start_x = 0, .start_y = 400,
                            .map_width = 2000, .map_height = 1000};

// All four sit at y 400, one tile above the ground's top, spaced 400 px apart.
constexpr unit_at spike_points[] = {{400, 400, 0}, {800, 400, 0}, {1200, 400, 0}, {1600, 400, 0}};
constexpr unit_at beast_points[] = {{850, 400, 0}, {350, 400, 0}};
constexpr unit_at worm_point{1900, 400, 0};
// The second starts inside the solid bottom rows.
constexpr unit_at flyer_points[] = {{1900, 0, 0}, {500, 900, 0}};

// Only the shaft goes this deep.
constexpr int32_t door_depth = 850;
constexpr door_target shaft_below{.x = 300, .y = 0, .stage = 111};

// The ground from y 450 with closed pockets in rows 16-17; the shaft over
// columns 34-36 from the lips of row 8 to the bottom.
constexpr const char* ground_rows[] = {
    "0000000000000000000000000000000000000000", "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000", "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000", "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000", "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000003000300", "3333333333333333333333333333333333000333",
    "3333333333333333333333333333333333000333", "3333333333333333333333333333333333000333",
    "3333333333333333333333333333333333000333", "3333333333333333333333333333333333000333",
    "3333333333333333333333333333333333000333", "3333333333333333333333333333333333000333",
    "3000000030000000000033333333333333000333", "3333333000333333333333333330003333000333",
    "3333333333333333333333333333333333000333", "3333333333333333333333333333333333000333",
};
constexpr auto ground_table = tile_rows<40, 20>(ground_rows);

}  // namespace

void stage27::build() {
  build_passage(plan, ground_table);
  use_enemy_slots<10>(beasts);
}

void stage27::place_enemies() {
  // Returns unless first_placement() holds, so later calls place nothing here.
  if (!first_placement()) return;
  place_all(spikes, spike_points);
  place_all(beasts, beast_points);
  // worm_point is a single unit_at, not a list, so it goes through spawn_enemy instead of
  // place_all.
  spawn_enemy(worms, worm_point.x, worm_point.y, worm_point.facing);
  place_all(flyers, flyer_points);
}

// y 850 is where tile row 17 starts, and the shaft at columns 34-36 spans x 1700 to 1850.
void stage27::script(deer& player) { open_at_depth(player, door_depth, shaft_below); }
