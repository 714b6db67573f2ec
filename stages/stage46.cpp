#include "stages/stage46.h"

namespace {

// The fort's music plays on through both doors of the chain.
constexpr passage_plan plan{.music = 4, .background = 6, .start_x = 50, .start_y = 650,
                            .map_width = 2000, .map_height = 1000};

constexpr page_text intro_pages[] = {
    {"この砦を越えれば、", "いよいよニンゲンの本拠地だ。", "", "", 1, 0},
};
static_assert(pages_fit(intro_pages));
constexpr figure_place intro_place{.x = stage_frame::parked, .y = 0, .look = 4};

constexpr unit_at floor_carrier_points[] = {
    {1900, 650, 0}, {1000, 650, 0}, {1900, 400, 0}, {1000, 400, 0}};
// Still boards bridging the deck's right gap.
constexpr unit_at board_points[] = {{1900, 450, 0}, {1950, 450, 0}};
constexpr unit_at floater_points[] = {{150, 350, 0}, {650, 350, 0}};
constexpr unit_at high_carrier_points[] = {{0, 200, 0}, {1050, 150, 0}};

constexpr door_record exit_door{.x = 1950, .y = 150, .to = {.x = 0, .y = 650, .stage = 114}};

// Under the ceiling: the floor, the deck with its block and the wall
// beside its middle gap, the upper floor at the left and the roof at the
// right.
constexpr const char* fort_rows[] = {
    "6666666666666666666666666666666666666666",
    "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000",
    "0000000000000000006000000000000000000000",
    "0000000000000060006666666666666666666666",
    "6666666666666666000000000000000000000000",
    "0000066666666000600000000000000000000000",
    "0000066666666000060000000000000000000000",
    "0000066666666000060000000000000000000000",
    "0066666666666666066666666666666666666600",
    "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000",
    "6666666666666666666666666666666666666666",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
};
constexpr auto fort_table = tile_rows<40, 20>(fort_rows);

}  // namespace

void stage46::build() {
  build_passage(plan, fort_table);
  use_enemy_slots<30>(carriers);
  set_pages(intro, intro_place, intro_pages);
  intro.active = 0;
  set_static_door(exit_door);
}

void stage46::place_enemies() {
  if (!first_placement()) return;
  place_all(carriers, floor_carrier_points);
  place_all(boards, board_points);
  place_all(floaters, floater_points);
  place_all(carriers, high_carrier_points);
}

void stage46::script(deer& player) { run_intro(intro, player, passage_intro::third_frame); }
