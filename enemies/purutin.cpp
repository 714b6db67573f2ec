#include "enemies/purutin.h"

#include <array>

namespace {

using angles::half_pi;
using angles::pi;

constexpr enemy_constants constants{
    .hp = 300, .width = 50, .height = 50, .power = 40, .shots = 200, .flags = enemy_flag::contact};
constexpr std::array<body_offset, 1> counter{{{-15, -15}}};
constexpr std::array<body_offset, 1> flames{{{-5, 10}}};
constexpr counter_form form{.sheet = images("Image\\purutin.png"),
                            .wind_up_cell = 2,
                            .attack_cell = 3,
                            .counter = counter,
                            .flame_from = 20,
                            .flame_until = 100,
                            .flame_end = 120,
                            .flames = flames};

constexpr int32_t wind_up = 20;
constexpr body_offset thrown{-25, -25};
constexpr int32_t bombs_end = 150;
// Drops every 20 frames from 20 to 140, each 75 px further left.
constexpr int32_t drop_period = 20;
constexpr int32_t last_drop = 140;
constexpr int32_t drop_step = 75;
constexpr int32_t drop_height = 225;
constexpr int32_t drops_end = 160;

}  // namespace

purutin::purutin() { build(constants); }

void purutin::think(deer&) {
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

void purutin::throw_bombs() {
  const int32_t t = state_timer;
  attack_pose(form, wind_up);
  if (t == wind_up) play_attack_cry();
  if (t == 40 || t == 80 || t == 120) {
    play_bomb_sound();
    fire_bomb(thrown, pi);
  }
  count_to(bombs_end, 5);
}

void purutin::drop_line() {
  const int32_t t = state_timer;
  attack_pose(form, wind_up);
  if (t >= drop_period && t <= last_drop && t % drop_period == 0) {
    play_bomb_sound();
    drop_bomb(x + drop_step - drop_step * t / drop_period, y - drop_height, half_pi);
  }
  count_to(drops_end, 1);
}
