/*
 * Sets up the 50x100 counter-shot boss with three counter muzzles and two flames. Its bomb state
 * cycles the bomb heights, and its drop state marches the drops in pairs and ends with one bomb.
 * Both are passed to run_frame by state number.
 */
#include "enemies/purutin2.h"

#include <array>
#include <cstddef>

namespace {

using angles::pi;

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

// A bomb every 30 frames from 40 to 250, its height cycling through four.
constexpr bomb_beats thrown_beats{.first = 40, .period = 30, .last = 250};
// Beat n takes height n mod 4, so the heights run 0, -50, 0, 50 and then repeat.
constexpr std::array<int32_t, 4> bomb_heights{0, -50, 0, 50};
// One past the last beat at 250, so the final bomb fires before the state ends.
constexpr int32_t bombs_end = 251;
// The drops in pairs; a last bomb at 180.
constexpr int32_t drops_end = 180;
constexpr body_offset last_thrown{-25, 0};

}  // namespace

purutin2::purutin2() { build(constants); }

void purutin2::think(deer&) {
  run_frame(*this, form,
            {{bomb_state, &purutin2::throw_bombs}, {drop_state, &purutin2::drop_line}});
}

void purutin2::throw_bombs() {
  throw_on_beats(form, thrown_beats, bombs_end, [&](int32_t n) {
    fire_bomb({-25, bomb_heights[static_cast<std::size_t>(n) % bomb_heights.size()]}, pi);
  });
}

void purutin2::drop_line() {
  attack_pose(form, attack_wind_up);
  march_drops(true);
  // This check sees the timer before count_to moves it, so the last bomb goes out on the same
  // frame that the state ends.
  if (state_timer == drops_end) {
    play_bomb_sound();
    fire_bomb(last_thrown, pi);
  }
  count_to(drops_end, 1);
}
