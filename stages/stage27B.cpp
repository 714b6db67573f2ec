#include "stages/stage27B.h"

#include <array>

#include "actors/deer.h"

namespace {

// A door room: the player arrives at the door's target point.
constexpr passage_plan plan{.music = 4, .background = 11, .map_width = 650, .map_height = 2000};

// The ceiling row with its gap at x 300 where the player arrives, and the
// walls of the entry chute.
constexpr unit_at entry_spikes[] = {
    {0, 0, 1},    {50, 0, 1},   {100, 0, 1},  {150, 0, 1},   {200, 0, 1},   {250, 0, 1},
    {350, 0, 1},  {400, 0, 1},  {450, 0, 1},  {500, 0, 1},   {550, 0, 1},   {600, 0, 1},
    {250, 50, 1}, {350, 50, 1}, {250, 100, 1}, {350, 100, 1}};
constexpr unit_at first_board{300, 200, 1};
// Round the board, closing the way straight down under it.
constexpr unit_at board_spikes[] = {{350, 150, 1}, {350, 200, 1}, {350, 250, 1}, {250, 300, 1},
                                    {300, 300, 1}, {350, 300, 1}, {0, 300, 1},   {50, 350, 1}};

// The two walls, each (p, q, r) giving its bends.
struct wall_bends {
  int32_t p = 0;
  int32_t q = 0;
  int32_t r = 0;
};
constexpr std::array<wall_bends, 2> walls{{{120, 220, 180}, {320, 400, 340}}};

constexpr int32_t door_depth = 1900;
constexpr door_target clear_out{.x = 300, .y = 0, .stage = 112};

// Every cell open: the map's sides and bottom are the only walls.
constexpr std::array<int32_t, 13 * 40> open_table{};

}  // namespace

void stage27B::build() {
  build_passage(plan, open_table);
  use_enemy_slots<100>(boards);
}

void stage27B::place_wall(int32_t p, int32_t q, int32_t r) {
  for (int32_t i = 0; i < 8; ++i) spawn_enemy(spikes, p - 20 + 20 * i, 400 + 50 * i, 1);
  for (int32_t i = 0; i < 8; ++i) spawn_enemy(spikes, q + 20 - 20 * i, 800 + 50 * i, 1);
  for (int32_t i = 0; i < 6; ++i) spawn_enemy(spikes, r - 80 + 20 * i, 1200 + 50 * i, 1);
  for (int32_t i = 0; i < 6; ++i) spawn_enemy(spikes, r - 20 * i, 1500 + 50 * i, 1);
  spawn_enemy(spikes, r - 80, 1800, 1);
  spawn_enemy(spikes, r - 60, 1850, 1);
  spawn_enemy(spikes, r - 60, 1900, 1);
  spawn_enemy(spikes, r - 60, 1950, 1);
}

void stage27B::place_enemies() {
  if (!first_placement()) return;
  place_all(spikes, entry_spikes);
  spawn_enemy(boards, first_board.x, first_board.y, first_board.facing);
  place_all(spikes, board_spikes);
  for (const wall_bends& w : walls) place_wall(w.p, w.q, w.r);
}

void stage27B::script(deer& player) { open_at_depth(player, door_depth, clear_out); }
