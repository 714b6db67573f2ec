#include "stages/stage20B.h"

namespace {

constexpr goal_run_plan plan{.music = 3, .background = 2, .start_x = 0, .start_y = 600,
                             .map_width = 2000, .map_height = 1000,
                             .great = {great_rule::no_damage}};

// The goal's block at the top left and a block pair at the right, single
// blocks over the spike floor that also turn the sliding boards back.
constexpr const char* slide_rows[] = {
    "0000000000000000000000000000000000000000", "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000", "3000000000000000000000000000000000000300",
    "0000000000000000000000000000000000000300", "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000", "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000", "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000", "0000000000000000000000000000000000000000",
    "0000000000003000000030000300030000000000", "3000000000003000000000000000000003000000",
    "0000000000000000000000000000000000000000", "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000", "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333", "3333333333333333333333333333333333333333",
};
constexpr auto slide_table = tile_rows<40, 20>(slide_rows);

constexpr course_point high_spike_points[] = {{1000, 575, 1}, {1350, 575, 1}, {1450, 575, 1}};
// Both slide leftwards first.
constexpr course_point low_slider_points[] = {{250, 650, 0}, {700, 650, 0}};
// The crumbling climb at the right end.
constexpr course_point climb_points[] = {
    {1800, 650, 0}, {1900, 550, 0}, {1850, 450, 0}, {1950, 350, 0},
    {1850, 300, 0}, {1900, 300, 0}, {1950, 200, 0},
};

}  // namespace

stage20B::stage20B() : goal_run(plan) {}

void stage20B::build() {
  build_run(slide_table);
  use_enemy_slots<60>(spikes);
}

void stage20B::place_enemies() {
  if (!first_placement()) return;
  place_row(spikes, 0, 1950, 825, 1);
  place_all(spikes, high_spike_points);
  place_all(sliding_boards, low_slider_points);
  place_all(crumbling_boards, climb_points);
  spawn_enemy(sliding_boards, 1700, 200, 0);  // back along the top
  spawn_enemy(goals, 0, 100, 1);
}
