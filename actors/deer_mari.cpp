// Mari mode: her state table, the scythe combo, her charge, the charged
// swing and her special move.
#include <cmath>

#include "actors/angles.h"
#include "actors/deer.h"
#include "actors/deer_arsenal.h"
#include "actors/deer_keys.h"
#include "actors/deer_moves.h"
#include "core/image_catalogue.h"
#include "core/input.h"
#include "core/sound_catalogue.h"

using namespace arsenal;
using deer_keys::play;
using deer_keys::toward;

namespace {

constexpr int32_t swing_kind = 30;
constexpr int32_t flash_kind = 92;
constexpr int32_t deathlash_kind = 37;

// These are the state numbers update_mari switches on. The charge is entered from
// mari_charge_test, the charged swing from mari_state_attack when a charge is held, and the
// special move from the grounded keys.
constexpr int32_t charge_state = 12;
constexpr int32_t deathlash_state = 14;
constexpr int32_t charged_swing_state = 15;

constexpr int32_t deathlash_cutin = 13;
constexpr int32_t deathlash_radius = 150;

// Each call looks the sheet up again through images and returns one cell of it.
kit_handle mari_cell(int32_t cell) { return images("Image\\mari01.png")[cell]; }

// The swing's angle value: the facing, plus a half for the thrust with up held.
double swing_angle(int32_t facing) { return facing + (game_input.up ? 0.5 : 0.0); }

}  // namespace

// Runs one frame of whatever state Mari is in. A state not listed here does nothing this frame.
void deer::update_mari() {
  switch (state) {
    case 0: mari_state_airborne(); break;
    case 1: mari_state_grounded(); break;
    case 2: mari_state_attack(); break;
    case 4: mari_state_dash(); break;
    case 5: mari_state_dash_jump(); break;
    case weapon_state: run_mari_weapon(); break;
    case 8: mari_state_glide(); break;
    case 9: mari_state_air_dash(); break;
    case charge_state: mari_state_charge(); break;
    case 13: mari_state_dive(); break;
    case deathlash_state: mari_state_deathlash(); break;
    case charged_swing_state: mari_state_charged_swing(); break;
    default: break;
  }
}

// Three swings of the scythe, each of its own kind-30 shot; presses of
// attack queue the next.
void deer::mari_state_attack() {
  // The timer is 0 only on the frame the attack is entered. That frame clears the combo step and
  // the queued presses. A held charge is used up here and turns the whole attack into the charged
  // swing, which starts on the next frame.
  if (state_timer == 0) {
    anim_counter = 0;
    action_value = 0;
    if (charged) {
      charged = 0;
      state = charged_swing_state;
      return;
    }
  }
  // anim_counter is the combo step: 0 for the first light swing, 1 for the second, 2 for the heavy
  // third. Steering runs before the swing code, so it reads the timer before that code advances
  // it.
  mari_swing_steer();
  if (anim_counter == 2) {
    mari_heavy_swing();
  } else {
    mari_light_swing();
  }
}

// A lunge on the ground while the swing comes out; steering in the air.
void deer::mari_swing_steer() {
  if (grounded) {
    // On the ground she lunges only while the timer reads 10 to 13: four frames of 12 px, so up to
    // 48 px just after a light swing comes out.
    if (state_timer < 10 || state_timer > 13) return;
    if (game_input.left) move(-12, 0);
    if (game_input.right) move(12, 0);
    return;
  }
  const int32_t step = accelerated() ? 10 : 5;
  if (game_input.left) move(-step, 0);
  if (game_input.right) move(step, 0);
}

void deer::place_mari_swing() {
  // The swing is pinned only while own_shot yields it. It sits at her right edge facing right or
  // her left edge facing left, 25 above y, so it follows her lunges.
  if (shot* swing = own_shot(weapon_in_use, swing_kind)) {
    swing->place_at(facing == 1 ? x + width : x, y - 25);
  }
}

// All four combo fields are cleared, so the next attack starts again at the first swing.
void deer::leave_combo(int32_t next_state) {
  state = next_state;
  state_timer = 0;
  action_value = 0;
  anim_counter = 0;
}

// Down held at a swing's end, with the charge learned, charges instead.
bool deer::mari_charge_test() {
  // A charge already held blocks another, and the swing then ends normally.
  if (!game_input.down || !skill_on(skill_mari_charge) || charged) return false;
  leave_combo(charge_state);
  return true;
}

void deer::mari_light_swing() {
  // t starts at 1 for the first swing. action_value counts attack presses, capped at 2, and is not
  // cleared between swings, so presses made during the first swing still count for the third.
  const int32_t step = anim_counter;
  const int32_t t = ++state_timer;
  if (game_input.attack_pressed && action_value < 2) action_value += 1;
  if (t < 10) {
    image = mari_cell(3);
  } else if (t == 10) {
    // Damage grows with the step: (0+2)*3 = 6*power for the first swing, 9*power for the second.
    // The shot leaves from the right edge when facing right and from x when facing left.
    weapon_in_use =
        fire_shot((step + 2) * 3 * power, x + facing * width, y - 25, swing_angle(facing), swing_kind);
  } else if (t < 40) {
    place_mari_swing();
    // The cell alternates every five frames: t 11 to 14 gives cell 4, t 15 to 19 gives cell 5.
    image = mari_cell(4 + (t / 5) % 2);
  } else if (t == 40) {
    if (mari_charge_test()) return;
    // One queued press after the first swing starts the second. Setting the timer to 9 skips the
    // wind-up, so the swing fires at t 10 on the next frame. After the second swing, two presses
    // in all lead to the heavy swing; fewer end the combo.
    if (action_value > 0 && step == 0) {
      anim_counter = 1;
      state_timer = 9;  // the second swing comes out next frame
    } else if (action_value > 1 && step == 1) {
      anim_counter = 2;
      state_timer = 1;
    } else {
      leave_combo(0);
    }
  }
}

void deer::mari_heavy_swing() {
  // The trail reads the timer before the increment.
  trail(2, state_timer, 4);
  const int32_t t = ++state_timer;
  if (t < 10) {
    image = mari_cell(7);
    // During the wind-up she slides 2 px a frame toward her facing, 18 px in all.
    move(toward(facing, 2), 0);
  } else if (t < 20) {
    image = mari_cell(8);
  } else if (t == 20) {
    // The charge test comes before the shot, so holding down cancels the heavy swing before it
    // comes out.
    if (mari_charge_test()) return;
    weapon_in_use = fire_shot(12 * power, x + facing * width, y - 25, swing_angle(facing), swing_kind);
  } else if (t < 50) {
    place_mari_swing();
    image = mari_cell(4 + (t / 5) % 2);
  } else if (t == 50) {
    if (!mari_charge_test()) leave_combo(0);
  }
}

void deer::mari_state_charge() {
  image = mari_cell(14);
  if (state_timer == 0) {
    // charged stays set after this state ends, until the next attack consumes it at entry.
    charged = 1;
    play(sound("Sound\\e_charge.wav"));
  }
  ++state_timer;
  if (state_timer == 30) {
    state = 0;
    state_timer = 0;
  }
}

void deer::mari_state_charged_swing() {
  if (state_timer == 0) {
    play(sound("Sound\\e_hammer2.wav"));
    fire_shot(0, x + width / 2, y + height / 2 - 18, 3, flash_kind);
  }
  const int32_t t = ++state_timer;
  // This holds her height while the swing plays out.
  vspeed = 1;
  if (t <= 1) {
    image = mari_cell(6);
  } else if (t <= 3) {
    image = mari_cell(7);
  } else if (t < 16) {
    image = mari_cell(8);
  } else if (t < 18) {
    image = mari_cell(7);
  }
  if (t == 18) {
    // The shot fires after 17 frames of wind-up. It is pinned for t 18 to 32, with the cell
    // flipping every two frames.
    weapon_in_use = fire_shot_mode(14 * power, x + facing * width, y - 25, swing_angle(facing),
                                   swing_kind, 1);
  }
  if (t >= 18 && t <= 32) {
    place_mari_swing();
    image = mari_cell(4 + (t / 2) % 2);
  }
  if (t > 32) {
    // weapon_in_use is cleared so place_mari_swing no longer finds this shot.
    weapon_in_use = 0;
    leave_combo(0);
  }
}

void deer::mari_state_deathlash() {
  const int32_t t = ++state_timer;
  // Frames 1 to 12 wait for attack. A press pays the cost, empties the gauge and jumps the timer
  // to 15, so the cut-in shows on the next frame.
  if (t <= 12) {
    if (game_input.attack_pressed) {
      ms -= mari_moves.special_cost;
      image = mari_cell(14);
      gauge = 0;
      state_timer = 15;  // confirmed
    }
    return;
  }
  // Frame 13 does nothing, so an unconfirmed move ends here, two frames after the window closes.
  if (t == 14) {
    // Not confirmed in time: it ends at no cost.
    state = 0;
    state_timer = 0;
    return;
  }
  if (t == 16) show_move_cutin(deathlash_cutin);
  if (t >= 17 && t <= 59) {
    blink = 1;
    if (t == 28) {
      image = mari_cell(14);
      // action_value holds the shot handle from here, so place_on_circle can find the shot each
      // frame.
      action_value = fire_shot(80 * power, 0, 0, facing + 2, deathlash_kind);
    }
    if (t >= 28 && t <= 47) {
      // One turn about the body in 18 frames, mirrored facing left.
      const double a = (t - 28) * angles::two_pi / 18;
      // The angle steps 20 degrees a frame over 20 frames. Facing left, pi minus a runs the circle
      // the other way from the opposite side.
      place_on_circle(own_shot(action_value, deathlash_kind), facing == 1 ? a : angles::pi - a,
                      deathlash_radius);
    }
  }
  if (t == 60) {
    state_timer = 0;
    action_value = 0;
    state = 0;
  }
}
