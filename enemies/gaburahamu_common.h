// What the beasts share: their think around the charge, and the charge's
// wind-up, dash and breather.
#pragma once

#include <cstdint>

#include "enemies/walker_common.h"

// How a beast's charge differs.
struct beast_charge {
  int32_t last_dash_frame = 0;  // the dash runs from frame 20 to this one
  bool faces_player = false;    // turned to the player as the charge starts
  bool held_level = false;      // dashes level even through the air
};

// What a frame of the charge was.
enum class charge_step { winding_up, dashing, resting, over };

class charging_beast : public walker_shape {
 protected:
  // The whole think: the dying, the charge states (run_charge_states()
  // runs them and is false in any other state), else the roam.
  template <class ChargeStates>
  void think_beast(const UNIT& player, image_group sheet, const beast_numbers& numbers,
                   ChargeStates run_charge_states) {
    start_dying_when_beaten();
    if (state == 10) {
      run_dying({.sheet = sheet, .frames = dying_frames::fixed, .cell = 1, .blink_from = 1});
    } else if (!run_charge_states()) {
      roam(player, sheet, numbers);
    }
  }

  // One frame of a charge: 19 frames of wind-up (cell 0), the dash of
  // 10 px a frame (cell 1), a breather, and in frame 60 the timer back at
  // 0 and the step `over`.
  charge_step run_charge(const UNIT& player, image_group sheet, const beast_charge& charge);
};
static_assert(has_enemy_shape<charging_beast>);
