/*
 * Sets up a tall shaft climbed on boards over a fully spiked floor. build uses the quota plan and
 * the 20-by-40 table. On the first placement only, place_enemies puts down the spikes, then each
 * board in one of two arrays by its width, then one walker per height. script clears once the
 * kills reach the quota.
 */
#include "stages/stage11.h"

#include <array>
#include <cstddef>
#include <iterator>

namespace {

constexpr passage_plan plan{.music = 3, .background = 1, .start_x = 0, .start_y = 1470,
                            .map_width = 1000, .map_height = 2000};

// The whole floor spiked: x 0-600, then x 600-950 (two spikes at 600).
constexpr auto spike_points = [] {
  std::array<unit_at, 21> points{};
  // k = 0..12 gives x 0 to 600, and k = 0..7 then gives x 600 to 950. That makes 13 + 8 = 21
  // points, which fills the array exactly. All sit at y 1725, 25 px above the floor.
  for (int32_t k = 0; k < 13; ++k) points[static_cast<std::size_t>(k)] = {50 * k, 1725, 1};
  for (int32_t k = 0; k < 8; ++k) points[static_cast<std::size_t>(13 + k)] = {600 + 50 * k, 1725, 1};
  return points;
}();

// The boards from the bottom up; the wide ones slide 1 px a frame.
struct board_at {
  bool wide = false;
  unit_at at{};
};
constexpr board_at board_points[] = {
    {false, {100, 1600, 1}}, {true, {300, 1500, 1}},  {false, {500, 1400, 1}},
    {true, {520, 1300, 1}},  {false, {600, 1200, 1}}, {true, {320, 1100, 1}},
    {false, {100, 1000, 1}}, {true, {300, 900, 1}},   {false, {500, 800, 1}},
    {true, {520, 750, 1}},   {false, {600, 650, 1}},  {true, {320, 550, 1}},
    {true, {220, 450, 1}},   {true, {120, 350, 1}},
};

// One walker dropped onto the boards at each height.
constexpr unit_at walker_points[] = {{400, 1450, 1}, {620, 1250, 1}, {420, 1050, 1},
                                     {300, 850, 1},  {520, 700, 1},  {320, 500, 1},
                                     {220, 400, 1},  {120, 300, 1}};

// This follows the walker count (8), so adding or removing a walker point changes the quota with
// it.
constexpr int32_t quota = quota_of(0, std::size(walker_points));

// The floor from y 1750, the start ledge at the left of y 1500, and
// single blocks the boards turn back at.
constexpr const char* rows[] = {
    "00000000000000000000", "00000000000000000000", "00000000000000000000",
    "00000000000000000000", "00000000000000000000", "00030000000000030000",
    "00000000000000000000", "00000000000000000000", "00000000000000000000",
    "00000000030000000000", "00000000000000000000", "00000000000000000000",
    "00000000000000000000", "00000000000000000000", "00000000000000000000",
    "00000300000000000000", "00000000000000000000", "00000000000000000000",
    "00000000000000000000", "00000000000000300000", "00000000000000000000",
    "00000000000000000000", "00000000000000000000", "00000000000000000000",
    "00000000000000000000", "00000000000000000000", "00000000000000000000",
    "00000000000000000000", "00000000000000000000", "00030000000000000000",
    "33300000000000000000", "00000000000000000000", "00000000000000000000",
    "00000000000000000000", "00000000000000000000", "33333333333333333333",
    "33333333333333333333", "33333333333333333333", "33333333333333333333",
    "33333333333333333333",
};
// At 1000 by 2000, each tile is 50 px. The first solid row, 35, puts the floor at y 1750, and row
// 30 puts the start ledge at y 1500, just under start_y 1470.
constexpr auto table = tile_rows<20, 40>(rows);

}  // namespace

void stage11::build() {
  build_quota(plan, table);
  // The 60 slots cover 21 spikes, 8 wide and 6 narrow boards, and 8 walkers.
  use_enemy_slots<60>(spikes);
}

void stage11::place_enemies() {
  if (!first_placement()) return;
  place_all(spikes, spike_points);
  // Each array keeps the bottom-up order of the points it receives.
  for (const board_at& b : board_points) {
    if (b.wide) {
      spawn_enemy(wide_boards, b.at.x, b.at.y, b.at.facing);
    } else {
      spawn_enemy(boards, b.at.x, b.at.y, b.at.facing);
    }
  }
  place_all(walkers, walker_points);
}

void stage11::script(deer&) { clear_at_quota(quota); }
