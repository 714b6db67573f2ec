#include "enemies/purutin2.h"

#include <array>
#include <cstddef>

namespace {

using angles::half_pi;
using angles::pi;
using angles::three_half_pi;

constexpr enemy_constants constants{
    .hp = 600, .width = 50, .height = 100, .power = 40, .shots = 200, .flags = enemy_flag::contact};
constexpr std::array<body_offset, 3> counter{{{-5, -50}, {-5, 20}, {-15, -15}}};
constexpr std::array<body_offset, 2> flames{{{10, 10}, {10, 90}}};
constexpr counter_form form{.sheet = images("Image\\purutin2.png"),
                            .wind_up_cell = 2,
                            .attack_cell = 3,
                            .counter = counter,
                            .flame_from = 20,
                            .flame_until = 100,
                            .flame_end = 120,
                            .flames = flames};

constexpr int32_t wind_up = 20;
// A bomb every 30 frames from 40 to 250, its height cycling through four.
constexpr int32_t first_bomb = 40;
constexpr int32_t bomb_period = 30;
constexpr int32_t last_bomb = 250;
constexpr std::array<int32_t, 4> bomb_heights{0, -50, 0, 50};
constexpr int32_t bombs_end = 251;
// Drops every 20 frames from 20 to 140, each pair 75 px further left; a
// last bomb at 180.
constexpr int32_t drop_period = 20;
constexpr int32_t last_drop = 140;
constexpr int32_t drop_step = 75;
constexpr int32_t drop_height = 225;
constexpr int32_t drops_end = 180;
constexpr body_offset last_thrown{-25, 0};

}  // namespace

purutin2::purutin2() { build(constants); }

void purutin2::think(deer&) {
  answer_hits(form);
  switch (state) {
    case bomb_state:
      throw_bombs();
      break;
    case drop_state:
      drop_line();
      break;
    default:
      run_shared_state(form);
      break;
  }
}

void purutin2::throw_bombs() {
  const int32_t t = state_timer;
  attack_pose(form, wind_up);
  if (t == wind_up) play_attack_cry();
  if (t >= first_bomb && t <= last_bomb && (t - first_bomb) % bomb_period == 0) {
    play_bomb_sound();
    const int32_t o = bomb_heights[static_cast<std::size_t>((t - first_bomb) / bomb_period) %
                                   bomb_heights.size()];
    fire_bomb({-25, o}, pi);
  }
  count_to(bombs_end, 5);
}

void purutin2::drop_line() {
  const int32_t t = state_timer;
  attack_pose(form, wind_up);
  if (t >= drop_period && t <= last_drop && t % drop_period == 0) {
    play_bomb_sound();
    const int32_t at_x = x + drop_step - drop_step * t / drop_period;
    drop_bomb(at_x, y - drop_height, half_pi);
    drop_bomb(at_x, y + drop_height, three_half_pi);
  }
  if (t == drops_end) {
    play_bomb_sound();
    fire_bomb(last_thrown, pi);
  }
  count_to(drops_end, 1);
}
