#include "stages/stage96B.h"

#include <cstddef>

#include "stages/stage87D.h"

namespace {

// A new track from the door on; the rooms after it keep it.
constexpr passage_plan plan{.music = 0, .background = 12, .map_width = 700,
                            .map_height = 1000};

// Four slots: the three walkers and the giant fill them all, so only the
// first four elements of each array are ever placed.
constexpr int32_t slots = 4;
constexpr unit_at walker_points[] = {{450, 500, 1}, {500, 500, 1}, {550, 500, 1}};
constexpr unit_at giant_point{450, 300, 1};
// Weaker than its kind, with the same power.
constexpr int32_t giant_hp = 2000;
constexpr int32_t giant_power = 30;

constexpr door_record exit_door{.x = 600, .y = 500, .to = {.x = 250, .y = 1820, .stage = 148}};


}  // namespace

void stage96B::build() {
  build_passage(plan, walker_hall::tiles());
  use_enemy_slots<slots>(giants);
}

void stage96B::place_enemies() {
  if (!first_placement()) return;
  place_all(walkers, walker_points);
  const int32_t giant = spawn_enemy(giants, giant_point.x, giant_point.y, giant_point.facing);
  if (giant >= 0) giants[static_cast<std::size_t>(giant)].set_hp_and_power(giant_hp, giant_power);
}

// The walkers play no part: the door opens while they live.
void stage96B::script(deer&) {
  if (guards_gone({&giants[0]})) write_guard_door(exit_door);
}
