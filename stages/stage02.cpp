/*
 * Cell 2, a passage. Three walkers drop onto flat ground in the first frame. When the kill count
 * reaches kills_at_door, a walk-in exit door opens to stage 137.
 */
#include "stages/stage02.h"

#include <iterator>

namespace {

constexpr passage_plan plan{.music = 3, .background = 1, .start_x = 0, .start_y = 420,
                            .map_width = 1000, .map_height = 1000};

// Dropped from the air onto the ground.
constexpr unit_at walker_points[] = {{200, 100, 1}, {600, 100, 1}, {400, 100, 1}};
// Ties kills_at_door to 0 carried plus the three walkers placed here, so the last death opens the
// door.
static_assert(chain_kills(0, std::size(walker_points)) == stage02::kills_at_door);

// In the last column, one cell above the ground at 450, so the player walks in standing on it. It
// leads to (0, 420) in stage 137.
constexpr door_record exit_door{.x = 950, .y = 400, .to = {.x = 0, .y = 420, .stage = 137}};

// Flat ground from y 450 down, open air above it.
constexpr const char* ground_rows[] = {
    "00000000000000000000", "00000000000000000000", "00000000000000000000", "00000000000000000000",
    "00000000000000000000", "00000000000000000000", "00000000000000000000", "00000000000000000000",
    "00000000000000000000", "33333333333333333333", "33333333333333333333", "33333333333333333333",
    "33333333333333333333", "33333333333333333333", "33333333333333333333", "33333333333333333333",
    "33333333333333333333", "33333333333333333333", "33333333333333333333", "33333333333333333333",
};
constexpr auto ground_table = tile_rows<20, 20>(ground_rows);

}  // namespace

void stage02::build() {
  build_passage(plan, ground_table);
  use_enemy_slots<4>(walkers);
}

void stage02::place_enemies() {
  if (first_placement()) place_all(walkers, walker_points);
}

// A kill in frame k opens the door in frame k + 1's script, and the door is taken at the door
// check after that.
void stage02::script(deer&) { open_at_kills(kills_at_door, exit_door); }
