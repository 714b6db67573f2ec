/*
 * Sets up the smallest counter-shot boss: one counter muzzle, one flame and a small bomb pattern.
 * think hands run_frame two pairs that link bomb_state and drop_state to this class's members.
 */
#include "enemies/purutin.h"

#include <array>

namespace {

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

// Bombs on beats 40, 80 and 120 of the bomb state, which ends at 150.
constexpr bomb_beats thrown_beats{.first = 40, .period = 40, .last = 120};
constexpr body_offset thrown{-25, -25};
constexpr int32_t bombs_end = 150;
constexpr int32_t drops_end = 160;

}  // namespace

purutin::purutin() { build(constants); }

void purutin::think(deer&) {
  run_frame(*this, form,
            {{bomb_state, &purutin::throw_bombs}, {drop_state, &purutin::drop_line}});
}

void purutin::throw_bombs() {
  throw_on_beats(form, thrown_beats, bombs_end, [&](int32_t) { fire_bomb(thrown, pi); });
}

void purutin::drop_line() {
  attack_pose(form, attack_wind_up);
  // Falling drops only, with no rising partners; the state then counts to 160 and goes back to
  // state 1.
  march_drops(false);
  count_to(drops_end, 1);
}
