// The normal-mode weapons held at the body: light sword, sonic spear,
// tonfa, Thor hammer and energy rapier.
#include <cmath>

#include "actors/angles.h"
#include "actors/deer.h"
#include "actors/deer_arsenal.h"
#include "actors/deer_keys.h"
#include "core/input.h"
#include "core/sound_catalogue.h"

using namespace arsenal;
using deer_keys::play;
using deer_keys::toward;

namespace {

constexpr int32_t light_blade_kind = 19;
constexpr int32_t spear_kind = 33;
constexpr int32_t tonfa_kind = 62;
constexpr int32_t hammer_kind = 49;
constexpr int32_t flash_kind = 92;
constexpr int32_t thrust_kind = 94;
constexpr int32_t wide_thrust_kind = 100;

// The hammer circles 75 pixels from the body's centre.
constexpr int32_t hammer_radius = 75;
// The Thor hammer's timeline: charging, the first and second charge level,
// the swing after a release and the spin after the second level.
constexpr int32_t first_level = 40;
constexpr int32_t second_level = 90;
constexpr int32_t release_hold = 107;
constexpr int32_t swing_start = 120;
constexpr int32_t swing_end = 138;
constexpr int32_t spin_hold = 207;
constexpr int32_t spin_start = 220;
constexpr int32_t spin_end = 238;

// The rapier keeps its thrust's index and the presses queued in one value.
constexpr int32_t queue_base = 10;

// floor, not truncation, keeps a negative index decodable: -9 gives index -1 with 1 press queued.
int32_t thrust_index(double packed) { return static_cast<int32_t>(std::floor(packed / queue_base)); }

int32_t queued_presses(double packed) {
  return static_cast<int32_t>(packed) - queue_base * thrust_index(packed);
}

}  // namespace

// The light sword's blade over the swing, phase 0 being the frame it comes
// out: above the head, sweeping forward and down, then held low in front.
void deer::place_light_blade(int32_t phase) {
  shot* blade = own_shot(action_value, light_blade_kind);
  if (blade == nullptr) return;
  const bool right = facing == 1;
  // Phases 7 to 17 move 2 pixels sideways and 3 down a frame. Facing right, phase 7 gives
  // x+width-10, y-100 and phase 17 gives x+width+10, y-70, joining the held positions. From phase
  // 23 the blade is left in place.
  if (phase < 7) {
    blade->place_at(right ? x + width - 10 : x - 90, y - 100);
  } else if (phase < 18) {
    blade->place_at(right ? x + width + 2 * phase - 24 : x - 2 * phase - 76, y + 3 * phase - 121);
  } else if (phase < 23) {
    blade->place_at(right ? x + width + 10 : x - 110, y - 70);
  }
}

void deer::light_sword_frame() {
  // anim_counter 1 routes the swing to the technique.
  if (anim_counter == 1) {
    light_sword_dash_cut();
    return;
  }
  const int32_t t = state_timer;
  if (t == 0) {
    play(sound("Sound\\e_blade.wav"));
    action_value = fire_shot(4 * power, x + facing * width, y - 130, facing, light_blade_kind);
  }
  air_steer(false);
  place_light_blade(t);
  ++state_timer;
  // Timer 1 to 40 gives cells 0 to 3; the weapon ends at 40.
  swing_cell(state_timer / 11);
  if (state_timer == 40) end_weapon();
}

// The technique: a rising spin forward, a pause in the air, then the cut
// while the player lunges, unhittable throughout.
void deer::light_sword_dash_cut() {
  const int32_t t = state_timer;
  if (t == 0) play(sound("Sound\\e_jigen.wav"));
  // Frames 0 to 15 rise and spin forward at 5 pixels a frame. Frames 16 to 29 hover. Frame 30
  // fires an 8x blade and lunges at 10 pixels a frame until 36, then 4 until 47. The weapon ends
  // at 70.
  if (t < 16) {
    trail(2, t, 5);
    blink = 1;
    vspeed = 4;
    spin_cell(t);
    move(toward(facing, 5), 0);
  } else if (t < 30) {
    blink = 1;
    vspeed = 1;
    swing_cell(3);
  } else if (t < 37) {
    trail(4, t, 3);
    blink = 1;
    swing_cell((t - 30) / 11);
    if (t == 30) {
      play(sound("Sound\\e_blade.wav"));
      action_value = fire_shot(8 * power, x + facing * width, y - 130, facing, light_blade_kind);
    }
    place_light_blade(t - 30);
    move(toward(facing, 10), 0);
  } else if (t < 48) {
    blink = 1;
    place_light_blade(t - 30);
    move(toward(facing, 4), 0);
  } else if (t < 53) {
    blink = 1;
    // Phases 7 to 22 sweep the blade; from frame 53 it is no longer moved.
    place_light_blade(t - 30);
  }
  // From frame 37 on the cell follows the phase, giving cells 0 to 3 up to frame 69.
  if (t >= 37) swing_cell((t - 30) / 11);
  ++state_timer;
  if (state_timer == 70) end_weapon();
}

void deer::sonic_spear_frame() {
  const int32_t t = state_timer;
  const bool from_dash = anim_counter == from_dash_mark;
  if (t == 0) {
    // A spear started from a dash hits at 11x instead of 9x and charges 25 pixels a frame on
    // frames 10 to 24.
    action_value = fire_shot((from_dash ? 11 : 9) * power, x + width / 2 - 75, y, facing, spear_kind);
    play(sound("Sound\\e_spear.wav"));
  }
  if (from_dash && t >= 10 && t < 25) {
    // The charge.
    blink = 1;
    trail(5, t - 10, 2);
    vspeed = 1;
    move(toward(facing, 25), 0);
  }
  air_steer(false);
  if (shot* spear = own_shot(action_value, spear_kind)) {
    const int32_t centre = x + width / 2;
    int32_t at_x = 0;
    if (t < 3) {
      // Facing right: a 5-pixel pull back a frame, a hold at centre-90, then a 12-pixel thrust a
      // frame to centre+30 at frame 20, which matches the final position. Facing left mirrors
      // this, ending at centre-180.
      at_x = centre + (5 - 10 * facing) * t - 75;
    } else if (t < 10) {
      at_x = centre - 30 * facing - 60;
    } else if (t < 20) {
      at_x = centre + (24 * facing - 12) * (t - 10) - 30 * facing - 60;  // the thrust
    } else {
      at_x = centre + 210 * facing - 180;
    }
    if (t < 25) spear->place_at(at_x, y);
  }
  ++state_timer;
  swing_cell(state_timer / 8);
  // The spear is cleared before ending, since it stops being placed after frame 24.
  if (state_timer == 30) {
    if (shot* spear = own_shot(action_value, spear_kind)) spear->reset();
    end_weapon();
  }
}

void deer::tonfa_frame() {
  if (anim_counter == from_dash_mark && technique_on(technique::tonfa_whirlwind)) {
    tonfa_whirl_frame();
    return;
  }
  const int32_t t = state_timer;
  if (t == 0) action_value = fire_shot(2 * power, 0, 0, facing, tonfa_kind);
  // For 60 frames one tonfa circles at radius 30, one turn per 18 frames, while left and right
  // drift 2 pixels a frame.
  if (t < 60) {
    if (game_input.right) move(2, 0);
    if (game_input.left) move(-2, 0);
    vspeed = 1;
    const double a = t * angles::two_pi / 18;
    place_on_circle(own_shot(action_value, tonfa_kind), facing == 1 ? a : angles::pi - a, 30);
  }
  spin_cell(t / 2);
  ++state_timer;
  if (state_timer == 65) {
    state = 0;
    state_timer = 0;
  }
}

// The technique from a dash: a hop forward, then a hop back that throws
// four whirling tonfas.
void deer::tonfa_whirl_frame() {
  const int32_t t = state_timer;
  if (t < 10) {
    blink = 1;
    if (t == 0) {
      play(sound("Sound\\ulvaq06.wav"));
      vspeed = 5;
    }
    move(toward(facing, 10), 0);
  } else if (t < 20) {
    blink = 1;
    if (t == 10) {
      play(sound("Sound\\ulvaq06.wav"));
      vspeed = 5;
      // The four tonfas form a diamond 30 pixels out around base_x-95, y-15. The second hop moves
      // back 20 pixels a frame until frame 19; frames 20 to 39 hold cell 3.
      const int32_t base_x = x + 160 * facing;
      fire_shot_mode(3 * power, base_x - 125, y - 15, facing, tonfa_kind, 1);
      fire_shot_mode(3 * power, base_x - 65, y - 15, facing, tonfa_kind, 1);
      fire_shot_mode(3 * power, base_x - 95, y + 15, facing, tonfa_kind, 1);
      fire_shot_mode(3 * power, base_x - 95, y - 45, facing, tonfa_kind, 1);
    }
    move(toward(facing, -20), 0);
  }
  if (t < 20) {
    spin_cell(t);
    trail(5, t, 2);
  } else {
    swing_cell(3);
  }
  ++state_timer;
  if (state_timer == 40) {
    state = 0;
    state_timer = 0;
  }
}

// The hammer on its circle about the body; an age of -1 leaves its age.
void deer::hold_hammer(double theta, int32_t age) {
  shot* hammer = own_shot(action_value, hammer_kind);
  if (hammer == nullptr) return;
  if (age >= 0) hammer->set_age(age);
  place_on_circle(hammer, theta, hammer_radius);
}

void deer::thor_hammer_frame() {
  const int32_t t = state_timer;
  const bool right = facing == 1;
  // Both values point straight up. The right-facing value lets the swing's angle formula continue
  // from it.
  const double held_up = right ? angles::three_half_pi : -angles::half_pi;
  auto raise_power = [this](int32_t times) {
    if (shot* hammer = own_shot(action_value, hammer_kind)) hammer->power = times * power;
  };
  if (t == 0) {
    action_value = fire_shot(11 * power, 0, 0, facing, hammer_kind);
    hold_hammer(held_up, -1);
    play(sound("Sound\\ulvaq01.wav"));
    // The first frame has its own increment; a release before frame 40 swings at the starting 11x
    // power.
    ++state_timer;
  } else if (t <= second_level) {
    // Charging while the button is held; a release swings.
    swing_cell(3);
    hold_hammer(held_up, 0);
    ++state_timer;
    if (!game_input.mana_weapon_use) {
      state_timer = release_hold;
    } else if (state_timer == first_level) {
      play(sound("Sound\\e_hammer2.wav"));
      // Level one raises the hammer to 22x; level two raises it to 33x and goes straight to the
      // spin.
      raise_power(22);
      fire_shot(11 * power, x + width / 2, y + height / 2 - 130, 0, flash_kind);
    } else if (state_timer == second_level) {
      play(sound("Sound\\e_hammer2.wav"));
      raise_power(33);
      fire_shot(11 * power, x + width / 2, y + height / 2 - 130, 1, flash_kind);
      state_timer = spin_hold;
    }
  } else if (t >= release_hold && t < swing_start) {
    hold_hammer(held_up, 0);
    ++state_timer;
  } else if (t >= swing_start && t < swing_end) {
    if (t == swing_start) play(sound("Sound\\e_hammer1.wav"));
    state_timer = t + 1;
    const int32_t now = state_timer;
    if (now < 126) {
      // Timer 121 to 125 gives a from 1.6π to 2π, sweeping down to forward. From 126 the hammer is
      // held forward with age 5.
      const double a = (now - 105) * angles::two_pi / 20;
      hold_hammer(right ? a : angles::pi - a, -1);
    } else {
      hold_hammer(right ? angles::two_pi : -angles::pi, 5);
    }
    swing_cell(2);
  } else if (t >= spin_hold && t < spin_start) {
    swing_cell(3);
    hold_hammer(held_up, 0);
    ++state_timer;
  } else if (t >= spin_start && t < spin_end) {
    if (t == spin_start) play(sound("Sound\\e_hammer1.wav"));
    spin_cell(t / 2);
    state_timer = t + 1;
    // Timer 221 to 238 gives a from 1.6π to 3.3π, most of a turn starting just past straight up.
    const double a = (state_timer - 205) * angles::two_pi / 20;
    hold_hammer(right ? a : angles::pi - a, -1);
  } else {
    if (shot* hammer = own_shot(action_value, hammer_kind)) hammer->reset();
    state = 0;
    state_timer = 0;
  }
}

void deer::energy_rapier_frame() {
  vspeed = 1;
  const bool right = facing == 1;
  if (state_timer == 0) {
    // A follow-up thrust (packed value above 0) ends if the rapier is no longer in a slot.
    if (action_value > 0 && !slot_holds(energy_rapier)) {
      end_weapon();
      return;
    }
    if (anim_counter == 0 && game_input.up) anim_counter = 2;  // the up-thrust
    // anim_counter is the thrust step: 0 and 1 are plain thrusts, 2 is the up-thrust and 3 is the
    // final wide thrust. Step 3 alone is not paid for.
    if (anim_counter != 3 && !pay_throw(energy_rapier)) {
      end_weapon();
      return;
    }
    const int32_t queued = queued_presses(action_value);
    int32_t thrust = -1;
    if (anim_counter == 2) {
      play(sound("Sound\\e_hammer2.wav"));
      thrust = fire_shot(6 * power, x, y, 2, thrust_kind);
      fire_shot(0, x + width / 2 + 28 * facing - 14, y - 50, 2, flash_kind);
    } else if (anim_counter == 3) {
      play(sound("Sound\\e_reipia.wav"));
      thrust = fire_shot(6 * power, x, y + 15, facing, thrust_kind);
      fire_shot(6 * power, x + width / 2 + 60 * facing - 150, y + height / 2 - 30, facing,
                wide_thrust_kind);
    } else {
      thrust = fire_shot(6 * power, x, y + 5 * anim_counter, facing, thrust_kind);
    }
    play(sound("Sound\\e_reipia.wav"));
    // The new shot index is packed with the presses already queued.
    action_value = thrust * queue_base + queued;
  }
  const int32_t t = state_timer;
  const int32_t step = anim_counter;
  if (step == 2) {
    if (game_input.right) move(4, 0);
    if (game_input.left) move(-4, 0);
  }
  if (shot* thrust = own_shot(thrust_index(action_value), thrust_kind)) {
    if (step == 2) {
      thrust->place_at(x + width / 2 + 28 * facing - 14, y - 20);
    } else if (t < 10) {
      thrust->place_at(x + width / 2 - 35, y + 3);
    } else if (t < 20) {
      thrust->place_at(x + (t - 10) * (right ? 7 : -7) + width / 2 - 35, y + 3);
    }
  }
  ++state_timer;
  swing_cell(step == 2 ? 3 : state_timer / 7);
  const int32_t queued = queued_presses(action_value);
  // A press queues one follow-up, or a second one when up is held, so two plain thrusts need up
  // held at the second press.
  if (press_queued(energy_rapier) && (queued < 1 || (queued < 2 && game_input.up))) {
    action_value += 1;
  }
  if (state_timer == 20) {
    // Example: at step 0 with 1 queued, the next step is 1, or the up-thrust if up is held. At
    // step 1 with 1 queued, the weapon ends. After the up-thrust, the final thrust always follows.
    if (step < queued_presses(action_value) && step < 2) {
      anim_counter = game_input.up ? 2 : step + 1;
      state_timer = 0;
    } else if (step == 2) {
      anim_counter = 3;
      state_timer = 0;
    } else {
      end_weapon();
    }
  }
}
