#include "enemies/mari2.h"

#include <cmath>

namespace {

constexpr enemy_constants constants{.hp = 700, .width = 30, .height = 30, .power = 45,
                                    .shots = 200};

constexpr int32_t first_round_hp = mari2::finale_threshold;
constexpr int32_t ring_rounds_from = 70;    // and below
constexpr int32_t crossing_from = 10;       // and below

}  // namespace

mari2::mari2() { build(constants); }

void mari2::think(deer& player) {
  enter_finale_or_drain(finale_threshold);
  if (shared_move(duel_moves, duel_choices, player)) return;
  switch (state) {
    case 7: long_swing(duel_moves, player); break;
    case 9: sweep(duel_moves); break;
    case 12: dash_through(duel_moves, player, false); break;
    case 13: leap_blade(duel_moves, player); break;
    case 14: finale(player); break;
    default: break;
  }
}

void mari2::draw() { draw_duelist(state == finale_state, param_a); }

// No hit lands and she no longer falls; each round costs her hit points.
void mari2::finale(const UNIT& player) {
  const int32_t n = next_frame();
  blink = 1;
  flying = 1;
  if (hp > ring_rounds_from) {
    blade_and_sweep_round(player, n);
  } else if (hp > crossing_from) {
    ring_round(player, n);
  } else {
    crossing_round(n);
  }
}

void mari2::blade_and_sweep_round(const UNIT& player, int32_t n) {
  if (n <= 49) {
    vanish();
    if (n == 10 && hp == first_round_hp) show_move_cutin(5);
  }
  if (n == 50) drop_beside(player);
  fade_in(n, 50);
  if (n >= 90 && n <= 109) fall_with_blade(n - 90, n - 90);
  if (n >= 110 && n <= 129) {
    sweep_shots(duel_moves.sweep, n - 110);
    param_a = 1355 - 10 * n;  // fading out
  }
  if (n == 130) {
    state_timer = 0;
    hp -= 10;
  }
}

void mari2::ring_round(const UNIT& player, int32_t n) {
  using angles::pi;
  if (n <= 29) vanish();
  if (n == 30) drop_beside(player);
  fade_in(n, 30);
  if (n >= 70 && n <= 89) fall_with_blade(n - 70, n - 70);
  // Eight hanging shots on the upper half circle round her corner.
  if (n >= 90 && n <= 111 && n % 3 == 0) {
    const int32_t k = (n - 90) / 3;
    const double a = facing == 0 ? (7 + k) * pi / 7 : (14 - k) * pi / 7;
    hang_shot(static_cast<int32_t>(x + 100 * std::cos(a)),
              static_cast<int32_t>(y + 100 * std::sin(a)), a);
  }
  if (n >= 112 && n <= 126) param_a = (129 - n) * 15;
  if (n == 115) launch();
  if (n == 127) {
    state_timer = 0;
    hp -= 10;
  }
}

// Five drops across the arena, left to right; only the first waits.
void mari2::crossing_round(int32_t n) {
  if (n <= 29) vanish();
  if (n == 30) {
    drop_to(duel_moves, 630 - 60 * hp);
    facing = random_up_to(1);
  }
  fade_in(n, 30);
  if (n >= 70 && n <= 89) fall_with_blade(n - 70, n - 70);
  if (n == 90) {
    state_timer = 29;
    hp -= 2;
  }
}

void mari2::drop_beside(const UNIT& player) {
  const int32_t r = random_up_to(1);
  facing = 1 - r;
  drop_to(duel_moves, player.x + 120 * r - 60);
}

// From the frame after the drop: 24 frames of fading in, then 15 opaque.
void mari2::fade_in(int32_t n, int32_t from) {
  if (n > from && n <= from + 24) param_a = (n - from) * 15;
  if (n > from + 24 && n <= from + 39) param_a = 255;
}
