#include "stages/stage10.h"

namespace {

// The cell earns a great only through the room behind its door.
constexpr goal_run_plan plan{.music = 3, .background = 1, .start_x = 0, .start_y = 520,
                             .map_width = 1000, .map_height = 1000,
                             .great = {great_rule::never}};

// The door on the top boards leads into the room behind the cell.
constexpr int32_t door_x = 300;
constexpr int32_t door_y = 90;
constexpr int32_t room_stage = 138;
constexpr int32_t room_x = 0;
constexpr int32_t room_y = 620;

// The start ledge at the left with one block on its end; the floor from
// y 650 down.
constexpr const char* stair_rows[] = {
    "00000000000000000000", "00000000000000000000", "00000000000000000000",
    "00000000000000000000", "00000000000000000000", "00000000000000000000",
    "00000000000000000000", "00000000000000000000", "00000000000000000000",
    "00000000000000000000", "00030000000000000000", "33330000000000000000",
    "00000000000000000000", "33333333333333333333", "33333333333333333333",
    "33333333333333333333", "33333333333333333333", "33333333333333333333",
    "33333333333333333333", "33333333333333333333",
};
constexpr auto stair_table = tile_rows<20, 20>(stair_rows);

// Up to the right, then back to the left; the first stands inside the
// block, level with its top.
constexpr course_point stair_points[] = {
    {150, 500, 1}, {200, 500, 1}, {300, 450, 1}, {400, 400, 1}, {600, 380, 1},
    {800, 360, 1}, {950, 280, 1}, {900, 200, 1}, {700, 180, 1}, {500, 160, 1},
    {450, 140, 1}, {400, 140, 1}, {350, 140, 1}, {300, 140, 1},
};

}  // namespace

stage10::stage10() : goal_run(plan) {}

void stage10::build() {
  build_run(stair_table);
  use_enemy_slots<50>(spikes);
  doors[0].set(door_x, door_y, room_x, room_y, room_stage);
  door_count = 1;
}

void stage10::place_enemies() {
  if (!first_placement()) return;
  place_row(spikes, 0, 950, 625, 1);
  place_all(boards, stair_points);
  spawn_enemy(goals, 450, 100, 1);
}
