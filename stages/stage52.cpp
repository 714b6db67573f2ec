#include "stages/stage52.h"

namespace {

constexpr goal_run_plan plan{.music = 13, .background = 4, .start_x = 0, .start_y = 1000,
                             .map_width = 2000, .map_height = 2000,
                             .great = {great_rule::no_damage}};

// Upper left: the main shaft (columns 5-6) capped at y 50, where the goal
// stands, and a second shaft beside it, both open below. Lower part: the
// maze under its roof at y 950. From the start a drop on the left leads to
// the bottom corridor (or, over two spikes, into the chamber of the
// circling spikes); the corridor leads under a wall to the climb on the
// right, which comes out over the roof.
constexpr const char* maze_rows[] = {
    "0000000000000000000000000000000000000000",
    "0000011000000000000000000000000000000000",
    "0000100100000000000000000000000000000000",
    "0000100100000000000000000000000000000000",
    "0000100100000000000000000000000000000000",
    "0000100100000000000000000000000000000000",
    "0000100100000000000000000000000000000000",
    "0000100100000000000000000000000000000000",
    "0000100100000000000000000000000000000000",
    "0000100100000000000000000000000000000000",
    "0000100100000000000000000000000000000000",
    "0000100100000000000000000000000000000000",
    "0111100100000000000000000000000000000000",
    "0100100100000000000000000000000000000000",
    "0100100100000000000000000000000000000000",
    "0100100100000000000000000000000000000000",
    "0100100100000000000000000000000000000000",
    "0100100100000000000000000000000000000000",
    "0100100100000000000000000000000000000000",
    "0000000111111111111111111111111100000000",
    "0000000100000000000000000000000111000000",
    "1100000100000110000010001100000100000000",
    "0000000100000000000010000000000100000000",
    "0000000100000000000010000000000100000000",
    "0000000100000000000000000000000100000000",
    "0000000100000000000000000000000100011100",
    "0000000100000000000000000000000100000000",
    "0000000100000000000000000000000100000000",
    "0000000100000000000000000000000100000000",
    "0000000000000000000000000000000100000000",
    "0000000000000000000000000000000100000000",
    "0001111111111000000000010000000100000000",
    "0000000100001000000000010000000100000000",
    "0000000111111111111110011111111100001100",
    "0000000000000000000000000000000100000000",
    "0000000000000000000000000000000100000000",
    "0000000000010000000000000000000000000000",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
};
constexpr auto maze_table = tile_rows<40, 40>(maze_rows);

// One spike circling a rectangle: where it starts and on which leg
// (0 right, 1 down, 2 left, 3 up).
struct circling_point {
  int32_t x = 0;
  int32_t y = 0;
  int32_t leg = 0;
};
constexpr circling_point left_rectangle[] = {
    {650, 1100, 0}, {900, 1100, 1}, {900, 1550, 2}, {650, 1550, 3}};
constexpr circling_point right_rectangle[] = {
    {1200, 1100, 0}, {1450, 1200, 1}, {1450, 1550, 2}, {1200, 1450, 3}};

// A cannon's rhythm: where its count restarts after a shot, and the count
// at which it fires.
struct cannon_point {
  int32_t x = 0;
  int32_t y = 0;
  int32_t facing = 0;
  int32_t restart = 0;
  int32_t fire_at = 0;
};
// The last eight stand one on another, a column from y 550 to 949.
constexpr cannon_point cannon_points[] = {
    {1950, 1400, 0, 0, 100}, {1950, 1050, 0, 50, 150}, {400, 900, 1, 100, 300},
    {400, 850, 1, 100, 300}, {400, 800, 1, 100, 300},  {400, 750, 1, 100, 300},
    {400, 700, 1, 0, 200},   {400, 650, 1, 0, 200},    {400, 600, 1, 0, 200},
    {400, 550, 1, 0, 200},
};

constexpr course_point left_shaft_boards[] = {
    {100, 850, 0}, {150, 850, 0}, {100, 750, 0}, {150, 750, 0}};
constexpr course_point ladder_boards[] = {
    {250, 850, 0}, {300, 850, 0}, {250, 750, 0}, {300, 750, 0}, {250, 650, 0},
    {300, 650, 0}, {250, 550, 0}, {300, 550, 0}, {250, 450, 0}, {300, 450, 0},
    {250, 350, 0}, {300, 350, 0}, {250, 250, 0}, {300, 250, 0},
};
constexpr course_point spike_points[] = {{550, 1700, 1}, {250, 1500, 1}, {300, 1500, 1}};
constexpr course_point middle_boards[] = {
    {1050, 1550, 0}, {1100, 1550, 0}, {1050, 1350, 0}, {1100, 1350, 0}};
constexpr course_point left_chamber_boards[] = {
    {650, 1500, 0}, {700, 1500, 0}, {650, 1300, 0}, {700, 1300, 0}};
constexpr course_point crumbling_points[] = {{1950, 1750, 0}, {1900, 1550, 0}, {1700, 1100, 0}};

}  // namespace

stage52::stage52() : goal_run(plan) {}

void stage52::build() {
  build_run(maze_table);
  use_enemy_slots<80>(spikes);
}

void stage52::place_enemies() {
  if (!first_placement()) return;
  // A spike starts on its leg only when the leg is set on the element it
  // took.
  const auto circle = [this](std::span<const circling_point> rectangle) {
    for (const circling_point& p : rectangle) {
      const int32_t placed = spawn_enemy(circling_spikes, p.x, p.y, 1);
      if (placed >= 0) circling_spikes[static_cast<std::size_t>(placed)].set_params(p.leg, 0);
    }
  };
  place_all(boards, left_shaft_boards);
  place_all(boards, ladder_boards);
  spawn_enemy(held_spikes, 100, 650, 1);
  spawn_enemy(held_spikes, 250, 100, 1);
  place_all(spikes, spike_points);
  spawn_enemy(held_spikes, 0, 850, 1);
  spawn_enemy(circling_spikes, 700, 1700, 1);  // its first leg rightwards
  spawn_enemy(patrol_spikes, 1250, 1700, 1);
  place_all(boards, middle_boards);
  circle(left_rectangle);
  place_all(boards, left_chamber_boards);
  circle(right_rectangle);
  spawn_enemy(patrol_spikes, 950, 1000, 1);
  spawn_enemy(patrol_spikes, 1500, 1000, 1);
  spawn_enemy(boards, 1050, 1150, 0);
  spawn_enemy(boards, 1100, 1150, 0);
  place_all(crumbling_boards, crumbling_points);
  // The n-th cannon placed is element n - 1.
  for (std::size_t n = 0; n < std::size(cannon_points); ++n) {
    const cannon_point& c = cannon_points[n];
    spawn_enemy(cannons, c.x, c.y, c.facing);
    cannons[n].set_params(c.restart, c.fire_at);
  }
  spawn_enemy(boards, 400, 350, 0);
  spawn_enemy(goals, 250, 0, 0);  // on the shaft's cap
}
