/*
 * Sets up the 200x200 counter-shot boss with five counter muzzles and five flames, and three
 * attacks for run_frame: bomb columns, a curtain of falling and rising drops, and a third state of
 * bomb walls. Each attack steps the state timer through count_to, so the beats are counted from
 * each state's own frame 0.
 */
#include "enemies/purutin3.h"

#include <array>
#include <span>

namespace {

using angles::half_pi;
using angles::pi;
using angles::three_half_pi;

constexpr enemy_constants constants{.hp = 650, .width = 200, .height = 200, .power = 40,
                                    .shots = 400, .flags = enemy_flag::contact};
constexpr std::array<body_offset, 5> counter{
    {{-5, -65}, {-5, -50}, {-5, 20}, {-5, 35}, {-15, -15}}};
// The flames fan down the 200 px height, and the middle one has the smallest x offset.
constexpr std::array<body_offset, 5> flames{{{40, 10}, {25, 50}, {10, 90}, {25, 130}, {40, 170}}};
constexpr counter_form form{.sheet = images("Image\\purutin3.png"),
                            .wind_up_cell = 1,
                            .attack_cell = 2,
                            .counter = counter,
                            .flame_from = 40,
                            .flame_until = 120,
                            .flame_end = 140,
                            .flames = flames};

// Bomb columns every 30 frames from 40 to 250, of four and of three.
constexpr std::array<body_offset, 4> column_of_four{
    {{-25, 100}, {-25, -100}, {-25, -300}, {-25, -500}}};
constexpr std::array<body_offset, 3> column_of_three{{{-25, 0}, {-25, -200}, {-25, -400}}};
constexpr bomb_beats column_beats{.first = 40, .period = 30, .last = 250};
constexpr int32_t bombs_end = 251;
// The curtain every 60 frames from 60 to 300: five falling, four rising,
// 200 px apart.
constexpr bomb_beats curtain_beats{.first = 60, .period = 60, .last = 300};
constexpr int32_t curtain_end = 360;
// The state number that run_frame maps to raise_walls, which drop_curtain hands on to.
constexpr int32_t walls = 7;
// The walls every 40 frames from 40 to 240: three of four rows, the gap
// moving down a row each time, and four bombs rising from below.
constexpr bomb_beats wall_beats{.first = 40, .period = 40, .last = 240};
constexpr int32_t attack_until = 250;
constexpr int32_t walls_end = 290;
constexpr int32_t wall_rows = 4;
constexpr std::array<body_offset, 4> rising{{{100, 300}, {0, 300}, {-100, 300}, {-200, 300}}};

}  // namespace

purutin3::purutin3() { build(constants); }

void purutin3::think(deer&) {
  run_frame(*this, form,
            {{bomb_state, &purutin3::throw_bombs},
             {drop_state, &purutin3::drop_curtain},
             {walls, &purutin3::raise_walls}});
}

void purutin3::throw_bombs() {
  throw_on_beats(form, column_beats, bombs_end, [&](int32_t n) {
    // Even beats throw the column of four and odd beats the column of three; the span wraps the
    // first array so both branches share one type.
    fire_bombs(n % 2 == 0 ? std::span<const body_offset>(column_of_four) : column_of_three, pi);
  });
}

void purutin3::drop_curtain() {
  attack_pose(form, attack_wind_up);
  on_bomb_beat(curtain_beats, state_timer, [&](int32_t) {
    // Falling drops start 225 above, at x+100, x-100 and on to x-700. Rising ones start 300 below,
    // at x, x-200 and on to x-600, so the two sets sit 100 px out of line.
    for (int32_t j = 0; j < 5; ++j) drop_bomb(x + 100 - 200 * j, y - 225, half_pi);
    for (int32_t j = 0; j < 4; ++j) drop_bomb(x - 200 * j, y + 300, three_half_pi);
  });
  count_to(curtain_end, walls);
}

void purutin3::raise_walls() {
  // Up to frame 250 it shows the attack pose, with a cry at the wind-up frame; after that it sways
  // in the idle pose until the state ends at 290.
  if (state_timer <= attack_until) {
    wind_up_and_cry(form);
  } else {
    idle_pose(form);
  }
  on_bomb_beat(wall_beats, state_timer, [&](int32_t n) {
    // Rows sit at -150, -50, 50 and 150. For example beat 5 gives gap 1, so only -150, 50 and 150
    // fire.
    const int32_t gap = n % wall_rows;
    for (int32_t i = 0; i < wall_rows; ++i) {
      if (i == gap) continue;
      fire_bomb({-25, -150 + 100 * i}, pi);
    }
    fire_bombs(rising, three_half_pi);
  });
  count_to(walls_end, 1);
}
