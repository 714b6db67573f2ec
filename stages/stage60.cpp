/*
 * Runs a hunt in a walled hall. The first placement drops a brute, a bomber and twelve platforms,
 * and three later groups follow as spawns and kills add up, the last of them the giant with a
 * bomber. After that a new bomber comes whenever none is alive. script clears on the giant once
 * the spawn count shows it has been placed.
 */
#include "stages/stage60.h"

#include <algorithm>

namespace {

constexpr passage_plan plan{.music = 3, .background = 1, .start_x = 0, .start_y = 50,
                            .map_width = 1000, .map_height = 1000};
constexpr int32_t slots = 20;
// The giant's group is placed by then.
constexpr int32_t hunt_guard_spawns = 23;

constexpr unit_at opening_brute[] = {{650, 50, 1}};
constexpr unit_at opening_bomber[] = {{100, 50, 1}};
constexpr unit_at opening_platforms[] = {
    {100, 350, 0}, {150, 350, 0}, {200, 350, 0}, {250, 350, 0}, {300, 350, 0},
    {650, 350, 0}, {700, 350, 0}, {750, 350, 0}, {800, 350, 0}, {850, 350, 0},
    {0, 150, 0},   {950, 150, 0}};
constexpr unit_at second_brutes[] = {{350, 50, 1}, {650, 50, 1}};
constexpr unit_at second_bomber[] = {{850, 50, 0}};
constexpr unit_at third_brutes[] = {{350, 50, 1}, {650, 50, 1}, {500, 50, 1}};
constexpr unit_at third_bomber[] = {{100, 50, 1}};
constexpr unit_at giant_point[] = {{350, 50, 1}};
constexpr unit_at giant_bomber[] = {{100, 50, 1}};
constexpr unit_at bomber_on_even{850, 50, 1};
constexpr unit_at bomber_on_odd{100, 50, 1};

// A ceiling and the ground from y 450.
constexpr const char* rows[] = {
    "33333333333333333333", "00000000000000000000", "00000000000000000000",
    "00000000000000000000", "00000000000000000000", "00000000000000000000",
    "00000000000000000000", "00000000000000000000", "00000000000000000000",
    "33333333333333333333", "33333333333333333333", "33333333333333333333",
    "33333333333333333333", "33333333333333333333", "33333333333333333333",
    "33333333333333333333", "33333333333333333333", "33333333333333333333",
    "33333333333333333333", "33333333333333333333",
};
constexpr auto table = tile_rows<20, 20>(rows);

}  // namespace

void stage60::build() {
  build_quota(plan, table);
  use_enemy_slots<slots>(brutes);
}

bool stage60::no_bomber_alive() const {
  // Looks only at the first slots entries of the 22 bombers, the count given to use_enemy_slots;
  // if none is alive it returns true.
  return std::none_of(bombers.begin(), bombers.begin() + slots,
                      [](const kibaku& b) { return b.alive == 1; });
}

void stage60::place_enemies() {
  if (first_placement()) {
    place_all(brutes, opening_brute);
    place_all(bombers, opening_bomber);
    place_all(platforms, opening_platforms);
  } else if (wave_after_kills(14, 2)) {
    place_all(brutes, second_brutes);
    place_all(bombers, second_bomber);
  } else if (wave_after_kills(17, 5)) {
    place_all(brutes, third_brutes);
    place_all(bombers, third_bomber);
  } else if (wave_after_kills(21, 9)) {
    place_all(giants, giant_point);
    place_all(bombers, giant_bomber);
  } else if (spawn_count > 21 && kill_count() >= 10 && no_bomber_alive()) {
    place(bombers, kill_count() % 2 == 0 ? bomber_on_even : bomber_on_odd);
  }
}

void stage60::script(deer& player) {
  clear_at_target(spawn_count >= hunt_guard_spawns, giants[0], player);
}
