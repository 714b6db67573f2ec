#include "stages/stage27C.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>

namespace {

// A door room: the player arrives at the door's target point.
constexpr passage_plan plan{.music = 4, .background = 11, .map_width = 650, .map_height = 2000};

// Crumbling boards across the width, 100 px above the floor.
constexpr auto board_points = [] {
  std::array<unit_at, 13> points{};
  for (int32_t k = 0; k < 13; ++k) points[static_cast<std::size_t>(k)] = {50 * k, 1600, 1};
  return points;
}();
// Walkers packed 20 px apart on the floor.
constexpr auto walker_points = [] {
  std::array<unit_at, 20> points{};
  for (int32_t k = 0; k < 20; ++k) points[static_cast<std::size_t>(k)] = {20 * k, 1650, 1};
  return points;
}();
constexpr unit_at worm_points[] = {{0, 1400, 1}, {550, 1400, 1}};

// Open down to the two wall brackets (a top and a bottom bar joined on
// the inner side), the floor from y 1700.
constexpr const char* rows[] = {
    "0000000000000", "0000000000000", "0000000000000", "0000000000000", "0000000000000",
    "0000000000000", "0000000000000", "0000000000000", "0000000000000", "0000000000000",
    "0000000000000", "0000000000000", "0000000000000", "0000000000000", "0000000000000",
    "0000000000000", "0000000000000", "0000000000000", "0000000000000", "0000000000000",
    "0000000000000", "0000000000000", "0000000000000", "0000000000000", "0000000000000",
    "0000000000000", "0000000000000", "1110000000111", "0010000000100", "1110000000111",
    "0000000000000", "0000000000000", "0000000000000", "0000000000000", "3333333333333",
    "3333333333333", "3333333333333", "3333333333333", "3333333333333", "3333333333333",
};
constexpr auto table = tile_rows<13, 40>(rows);

}  // namespace

void stage27C::build() {
  build_quota(plan, table);
  use_enemy_slots<35>(boards);
}

void stage27C::place_enemies() {
  if (!first_placement()) return;
  place_all(boards, board_points);
  place_all(walkers, walker_points);
  place_all(worms, worm_points);
}

// The walkers among the first slot-count elements; the worms and boards
// do not count.
void stage27C::script(deer&) {
  const std::size_t counted = std::min(static_cast<std::size_t>(enemy_slot_count), walkers.size());
  const bool walkers_gone = std::ranges::none_of(std::span(walkers).first(counted),
                                                 [](const nochi1& w) { return w.alive != 0; });
  if (walkers_gone && spawn_count > 0 && clear_state != 1) set_clear();
}

void stage27C::award_clear(deer& player) { grant(player, awards::stars_2); }
