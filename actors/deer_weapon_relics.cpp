// The heaviest normal-mode weapons, each opened by the flash cut-in:
// Gram, Yagrush, Rune and Eden.
#include <cmath>

#include "actors/angles.h"
#include "actors/deer.h"
#include "actors/deer_arsenal.h"
#include "actors/deer_keys.h"
#include "core/sound_catalogue.h"

using namespace arsenal;
using deer_keys::play;
using deer_keys::toward;

namespace {

constexpr int32_t gram_kind = 116;
constexpr int32_t yagrush_kind = 117;
constexpr int32_t rune_kind = 109;
constexpr int32_t eden_kind = 120;
constexpr int32_t gram_radius = 75;
// Gram's timer starts at 5, as its blade's age does, and runs by 2.
constexpr int32_t gram_first_frame = 5;

}  // namespace

void deer::gram_frame() {
  if (state_timer == 0) {
    show_flash_cutin();
    action_value = fire_shot(33 * power, 0, 0, facing, gram_kind);
    play(sound("Sound\\ulvaq01.wav"));
    state_timer = gram_first_frame;
  }
  const int32_t t = state_timer;
  const bool right = facing == 1;
  if (anim_counter == from_dash_mark && t < 25) {
    // The rush.
    blink = 1;
    trail(5, t - 10, 2);
    vspeed = 1;
    move(toward(facing, 42), 0);
  }
  // Up from behind to the front on a half circle, then held in front.
  double theta = right ? 0 : angles::pi;
  if (t < 20) {
    vspeed = 1;
    theta = right ? t * angles::pi / 20 - angles::pi : t * angles::pi / 20;
  }
  if (shot* blade = own_shot(action_value, gram_kind)) {
    const double along = std::cos(theta) * gram_radius + x + width / 2 - gram_radius;
    const double rise = std::sin(theta) * gram_radius;
    blade->place_at(along, right ? y + height / 2 - rise - gram_radius
                                 : y + height / 2 + rise - gram_radius);
  }
  air_steer(false);
  state_timer += 2;
  swing_cell(state_timer / 11);
  if (state_timer > 39) end_weapon();
}

void deer::yagrush_frame() {
  if (state_timer == 0) {
    show_flash_cutin();
    fire_shot(12 * power, x - 50, y - 50, facing, yagrush_kind);
    play(sound("Sound\\ulvaq01.wav"));
  }
  air_steer(false);
  ++state_timer;
  swing_cell(state_timer / 11);
  if (state_timer == 30) end_weapon();
}

// Rune's column falls in front from above and Eden's starburst covers the
// player; both hold the player still in the air while they stand.
void deer::pillar_frame(int32_t weapon) {
  vspeed = 1;
  swing_cell(3);
  const int32_t t = state_timer;
  ++state_timer;
  const bool is_rune = weapon == rune;
  const int32_t kind = is_rune ? rune_kind : eden_kind;
  const int32_t at_x = is_rune ? x + width / 2 + 30 * facing - 50 : x + width / 2 - 250;
  const int32_t at_y = is_rune ? y - 300 : y + height / 2 - 250;
  if (t == 0) {
    show_flash_cutin();
    play(sound("Sound\\e_gung.wav"));
    action_value = fire_shot((is_rune ? 38 : 55) * power, at_x, at_y, 1, kind);
  } else if (shot* pillar = own_shot(action_value, kind)) {
    pillar->place_at(at_x, at_y);
  }
  if (state_timer > (is_rune ? 49 : 69)) end_weapon();
}
