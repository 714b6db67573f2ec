#include "stages/stage02B.h"

#include <iterator>

#include "stages/stage02.h"

namespace {

// A door room: the player arrives at the door's target point.
constexpr passage_plan plan{.music = 3, .background = 1, .map_width = 1000, .map_height = 1000};

// Dropped from the air onto the ground.
constexpr unit_at walker_points[] = {{200, 100, 1}, {600, 100, 1}};
constexpr unit_at first_bird{300, 100, 1};
constexpr unit_at last_bird[] = {{600, 100, 1}};

constexpr int32_t placed_first = std::size(walker_points) + 1;
constexpr int32_t kills_for_last_bird = quota_of(stage02::kills_at_door, placed_first);
constexpr int32_t quota = quota_of(kills_for_last_bird, std::size(last_bird));

// Flat ground from y 450 with a low block on it at columns 8-10.
constexpr const char* rows[] = {
    "00000000000000000000", "00000000000000000000", "00000000000000000000",
    "00000000000000000000", "00000000000000000000", "00000000000000000000",
    "00000000000000000000", "00000000000000000000", "00000000333000000000",
    "33333333333333333333", "33333333333333333333", "33333333333333333333",
    "33333333333333333333", "33333333333333333333", "33333333333333333333",
    "33333333333333333333", "33333333333333333333", "33333333333333333333",
    "33333333333333333333", "33333333333333333333",
};
constexpr auto table = tile_rows<20, 20>(rows);

}  // namespace

void stage02B::build() {
  build_quota(plan, table);
  use_enemy_slots<4>(walkers);
}

void stage02B::place_enemies() {
  if (first_placement()) {
    place_all(walkers, walker_points);
    spawn_enemy(birds, first_bird.x, first_bird.y, first_bird.facing);
  }
  place_wave(placed_first, kills_for_last_bird, birds, last_bird);
}

// No clear-state test: the clear is written again in every frame at the
// quota (the clear sequence takes over from the next frame).
void stage02B::script(deer&) {
  if (kill_count() == quota && door_count == 0) set_clear();
}
