#include "enemies/purutin3.h"

#include <array>

namespace {

using angles::half_pi;
using angles::pi;
using angles::three_half_pi;

constexpr enemy_constants constants{.hp = 650, .width = 200, .height = 200, .power = 40,
                                    .shots = 400, .flags = enemy_flag::contact};
constexpr std::array<body_offset, 5> counter{
    {{-5, -65}, {-5, -50}, {-5, 20}, {-5, 35}, {-15, -15}}};
constexpr std::array<body_offset, 5> flames{{{40, 10}, {25, 50}, {10, 90}, {25, 130}, {40, 170}}};
constexpr counter_form form{.sheet = images("Image\\purutin3.png"),
                            .wind_up_cell = 1,
                            .attack_cell = 2,
                            .counter = counter,
                            .flame_from = 40,
                            .flame_until = 120,
                            .flame_end = 140,
                            .flames = flames};

constexpr int32_t wind_up = 20;
// Bomb columns every 30 frames from 40 to 250, of four and of three.
constexpr std::array<body_offset, 4> column_of_four{
    {{-25, 100}, {-25, -100}, {-25, -300}, {-25, -500}}};
constexpr std::array<body_offset, 3> column_of_three{{{-25, 0}, {-25, -200}, {-25, -400}}};
constexpr int32_t first_bomb = 40;
constexpr int32_t last_bomb = 250;
constexpr int32_t bombs_end = 251;
// The curtain every 60 frames from 60 to 300: five falling, four rising,
// 200 px apart.
constexpr int32_t curtain_period = 60;
constexpr int32_t last_curtain = 300;
constexpr int32_t curtain_end = 360;
constexpr int32_t walls = 7;
// The walls every 40 frames from 40 to 240: three of four rows, the gap
// moving down a row each time, and four bombs rising from below.
constexpr int32_t wall_period = 40;
constexpr int32_t last_wall = 240;
constexpr int32_t attack_until = 250;
constexpr int32_t walls_end = 290;
constexpr int32_t wall_rows = 4;
constexpr std::array<body_offset, 4> rising{{{100, 300}, {0, 300}, {-100, 300}, {-200, 300}}};

}  // namespace

purutin3::purutin3() { build(constants); }

void purutin3::think(deer&) {
  answer_hits(form);
  switch (state) {
    case bomb_state:
      throw_bombs();
      break;
    case drop_state:
      drop_curtain();
      break;
    case walls:
      raise_walls();
      break;
    default:
      run_shared_state(form);
      break;
  }
}

void purutin3::throw_bombs() {
  const int32_t t = state_timer;
  attack_pose(form, wind_up);
  if (t == wind_up) play_attack_cry();
  if (t >= first_bomb && t <= last_bomb) {
    if ((t - first_bomb) % 60 == 0) {
      play_bomb_sound();
      fire_bombs(column_of_four, pi);
    } else if ((t - first_bomb) % 60 == 30) {
      play_bomb_sound();
      fire_bombs(column_of_three, pi);
    }
  }
  count_to(bombs_end, 5);
}

void purutin3::drop_curtain() {
  const int32_t t = state_timer;
  attack_pose(form, wind_up);
  if (t >= curtain_period && t <= last_curtain && t % curtain_period == 0) {
    play_bomb_sound();
    for (int32_t j = 0; j < 5; ++j) drop_bomb(x + 100 - 200 * j, y - 225, half_pi);
    for (int32_t j = 0; j < 4; ++j) drop_bomb(x - 200 * j, y + 300, three_half_pi);
  }
  count_to(curtain_end, walls);
}

void purutin3::raise_walls() {
  const int32_t t = state_timer;
  if (t <= attack_until) {
    attack_pose(form, wind_up);
  } else {
    image = sheet_cell(form.sheet, (t / 5) % 2);
  }
  if (t == wind_up) play_attack_cry();
  if (t >= wall_period && t <= last_wall && t % wall_period == 0) {
    play_bomb_sound();
    const int32_t gap = ((t - wall_period) / wall_period) % wall_rows;
    for (int32_t i = 0; i < wall_rows; ++i) {
      if (i == gap) continue;
      fire_bomb({-25, -150 + 100 * i}, pi);
    }
    fire_bombs(rising, three_half_pi);
  }
  count_to(walls_end, 1);
}
