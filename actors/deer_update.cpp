// The player's frame step and the action states of normal mode.
#include <cmath>
#include <cstddef>

#include "actors/angles.h"
#include "actors/deer.h"
#include "actors/deer_keys.h"
#include "actors/deer_moves.h"
#include "core/globals.h"
#include "core/image_catalogue.h"
#include "core/input.h"
#include "core/sound_catalogue.h"
#include "core/stage.h"

using namespace deer_keys;

namespace {

using angles::pi;
using angles::two_pi;

// These state numbers sit outside the normal-mode switch. 39 runs run_dying until it sets
// dead_state; in 6, the weapon state, the weapon in use does not cool down.
constexpr int32_t dying_state = 39;
constexpr int32_t weapon_state = 6;
// Shots of this kind are pinned to the body's centre each frame, after their own update.
constexpr int32_t heal_sparkle_kind = 98;

// The view is 640x480; the player is kept inside this box of it.
constexpr int32_t view_width = 640;
constexpr int32_t view_height = 480;
// The player moves freely while 300 to 340 pixels from the view's left edge and 200 to 280 from
// its top; beyond that the camera is dragged along.
constexpr int32_t follow_right = 340;
constexpr int32_t follow_left = 300;
constexpr int32_t follow_bottom = 280;
constexpr int32_t follow_top = 200;

// This cut-in is shown on the frame a confirmed special fires its blade.
constexpr int32_t special_cutin = 24;

}  // namespace

// The state logic runs only while alive. Shots, camera and cooldowns update every frame, even
// while dying or dead.
void deer::update() {
  Czanzou::clear();
  if (state == dying_state) {
    run_dying();
  } else if (state == dead_state) {
    // The main loop leaves the stage; the dying sequence must not restart.
  } else if (hp <= 0) {
    // All own shots are cleared and the timer is zeroed, so run_dying starts at its frame 0, which
    // picks the death sound.
    for (shot& s : shots) s.reset();
    state_timer = 0;
    state = dying_state;
  } else {
    // While the holy brave timer runs, the gauge stays empty and blink is held at 1.
    if (holy_brave_timer > 0) {
      gauge = 0;
      --holy_brave_timer;
      blink = 1;
    }
    // The slot changes before the mode's state runs, so a weapon started this frame uses the new
    // slot.
    if (game_input.mana_weapon_change_pressed) next_slot();
    if (mode == normal_mode) {
      run_normal_state();
    } else if (mode == flying_mode) {
      update_flying();
    } else if (mode == mari_mode) {
      update_mari();
    }
  }
  update_own_shots();
  follow_camera();
  count_cooldowns();
}

void deer::run_normal_state() {
  switch (state) {
    case 0: state_airborne(); break;
    case 1: state_grounded(); break;
    case 2: state_attack(); break;
    case 3: state_back_cancel(); break;
    case 4: state_dash(); break;
    case 5: state_dash_jump(); break;
    case 6: run_normal_weapon(); break;
    case 7: state_air_slash(); break;
    case 8: state_glide(); break;
    case 9: state_air_dash(); break;
    case 11: state_dash_attack(); break;
    case 12: state_holy_charge(); break;
    case 13: state_dive(); break;
    case 14: state_special(); break;
    // State 10 and any unlisted state do nothing here.
    default: break;
  }
}

void deer::update_own_shots() {
  for (shot& s : shots) {
    if (s.kind == shot::free_kind) continue;
    s.update();
    if (s.kind == heal_sparkle_kind) s.place_at(x + width / 2, y + height / 2);
  }
}

void deer::follow_camera() const {
  // Example: x=1000 and camera_x=600 give 400, which is over 340, so camera_x becomes 660 and the
  // player sits 340 from the left edge.
  if (x - camera_x > follow_right) {
    camera_x = x - follow_right;
  } else if (x - camera_x < follow_left) {
    camera_x = x - follow_left;
  }
  if (y - camera_y > follow_bottom) {
    camera_y = y - follow_bottom;
  } else if (y - camera_y < follow_top) {
    camera_y = y - follow_top;
  }
  // The map-edge clamps run after the lower clamps, so they decide the result on a map smaller
  // than the view.
  if (camera_x < 0) camera_x = 0;
  if (camera_y < 0) camera_y = 0;
  const int32_t right_most = current_stage->map.width - view_width;
  const int32_t bottom_most = current_stage->map.height - view_height;
  if (camera_x > right_most) camera_x = right_most;
  if (camera_y > bottom_most) camera_y = bottom_most;
}

// Shield weapons wait while their shield is up; the four heavy ones only
// shorten when their shots hit.
bool deer::cooldown_held(int32_t weapon) const {
  switch (weapon) {
    case 6: return strike_shield != 0;
    case 7: return slash_shield != 0;
    case 8: return magic_shield != 0;
    case 20: return barrier_charges > 0;
    case 3:
    case 17:
    case 18:
    // Returning true means count_cooldowns never decrements these slots.
    case 19: return true;
    default: return false;
  }
}

void deer::count_cooldowns() {
  // Without the triple weapon skill, the third slot's cooldown stays frozen.
  const int32_t slots = skill_on(skill_triple_weapon) ? 3 : 2;
  for (int32_t j = 0; j < slots; ++j) {
    const auto slot = static_cast<std::size_t>(j);
    if (cooldown[slot] <= 0) continue;
    const int32_t weapon = normal_slots[slot];
    // The slot whose weapon is being used right now waits until the weapon ends.
    if (state == weapon_state && weapon_in_use == weapon) continue;
    // Held weapons pause only in normal mode. In other modes the normal slots count down even when
    // their shield is up.
    if (mode == normal_mode && cooldown_held(weapon)) continue;
    --cooldown[slot];
  }
}

bool deer::accelerated() const { return skill_on(16) && game_input.action; }

// It passes the player's current position, image and facing, so callers give only the timing.
void deer::trail(int32_t interval, int32_t counter, int32_t max_count) {
  record(interval, counter, max_count, x, y, image, facing);
}

void deer::state_grounded() {
  air_jump_used = 0;
  air_dash_used = 0;
  // Down-down with skill 13 and no charge held enters the holy charge instead of walking.
  // grounded_keys still reads the keys on that frame.
  if (!charged && game_input.command == command_down_down && skill_on(13)) {
    state = 12;
    state_timer = 0;
  } else {
    if ((game_input.right || game_input.left) && anim_counter == 0) {
      // The step sound plays when the walk cycle wraps to 0 while moving.
      play(sound("Sound\\ulvaq00.wav"));
    }
    walk(normal_moves);
  }
  grounded_keys(normal_moves);
  // anim_counter 0 to 11 gives walk cells 0 to 3, three frames each; for example, 7/3 is cell 2.
  if (anim_counter > 11) anim_counter = 0;
  image = images("Image\\ulvaq01.png")[anim_counter / 3];
}

// Left and right turn the player and move it by step pixels.
void deer::steer_sideways(int32_t step) {
  if (game_input.right) {
    facing = 1;
    move(step, 0);
  }
  if (game_input.left) {
    facing = 0;
    move(-step, 0);
  }
}

void deer::state_airborne() { airborne_frame(normal_moves); }

// Only the first frame fires. The dash attack sends kind 90, 45 pixels higher, when charged, or
// kind 12 otherwise. The plain attack sends kind 12 when charged, or kind 1 otherwise. Skill 7
// adds 2 to the angle value, and a held charge is spent.
void deer::swing_frame(bool dash_attack) {
  if (state_timer == 0) {
    const double angle_value = facing + (skill_on(7) ? 2 : 0);
    const int32_t at_x = x + width * facing;
    if (dash_attack) {
      if (charged) {
        charged = 0;
        fire_shot(power, at_x, y - 45, angle_value, 90);
      } else {
        fire_shot(power, at_x, y - 15, angle_value, 12);
      }
    } else if (charged) {
      charged = 0;
      fire_shot(power, at_x, y - 15, angle_value, 12);
    } else {
      fire_shot(power, at_x, y, angle_value, 1);
    }
    play(sound("Sound\\ulvaq01.wav"));
  }
  if (!grounded) {
    steer_sideways(4);
  }
  image = images("Image\\ulvaq02.png")[state_timer / 8];
  ++state_timer;
  // From frame 5, a down press with skill 0 cancels into the back cancel. Otherwise the swing
  // lasts 25 frames, with cells 0 to 3.
  if (state_timer >= 5 && game_input.down_pressed && skill_on(0)) {
    state = 3;
    state_timer = 0;
  } else if (state_timer == 25) {
    state = 0;
    state_timer = 0;
  }
}

void deer::state_attack() { swing_frame(false); }

void deer::state_dash_attack() { swing_frame(true); }

void deer::state_back_cancel() {
  if (state_timer == 0) {
    // Only a grounded start hops; in the air the cancel just slides away from facing, 6 pixels a
    // frame for 16 frames.
    if (grounded) vspeed = 8;
    play(sound("Sound\\ulvaq02.wav"));
  }
  image = images("Image\\ulvaq03.png")[1 + state_timer % 8];
  trail(5, state_timer, 2);
  ++state_timer;
  move(facing == 1 ? -6 : 6, 0);
  if (state_timer >= 16) {
    state = 0;
    state_timer = 0;
  }
}

void deer::state_dash() { dash_frame(normal_moves); }

void deer::state_glide() { glide_frame(normal_moves); }

void deer::state_dash_jump() { dash_jump_frame(normal_moves); }

void deer::state_air_dash() { air_dash_frame(normal_moves); }

void deer::state_dive() { dive_frame(normal_moves); }

void deer::state_air_slash() {
  if (state_timer == 0) {
    double angle_value = facing;
    if (charged) {
      angle_value += 2;
      charged = 0;
    }
    // weapon_in_use holds the slash shot's index here, which lets later frames find the blade.
    weapon_in_use = fire_shot(power, 0, 0, angle_value, 54);
    play(sound("Sound\\ulvaq01.wav"));
  }
  if (!grounded) {
    const int32_t step = accelerated() ? 8 : 4;
    if (game_input.right) move(step, 0);
    if (game_input.left) move(-step, 0);
  }
  if (state_timer < 20) {
    // One turn about the body's centre in 18 frames, mirrored facing left.
    if (shot* blade = shot_at(weapon_in_use)) {
      // At frame 0, facing right, theta is 0 and the blade sits width/2+50 right of the centre.
      // Frames 18 and 19 begin a second turn; after that the blade is left where it is.
      const double a = state_timer * two_pi / 18;
      const double theta = facing == 1 ? a : pi - a;
      blade->place_at(std::cos(theta) * (width / 2 + 50) + x + width / 2 - 50,
                      std::sin(theta) * (height / 2 + 50) + y + height / 2 - 50);
    }
  }
  image = images("Image\\ulvaq03.png")[1 + (state_timer / 2) % 8];
  ++state_timer;
  if (state_timer >= 25) {
    state = 0;
    state_timer = 0;
  }
}

void deer::state_holy_charge() {
  image = images("Image\\ulvaq02.png")[3];
  // The charge is granted on the first frame; the pose lasts 30 frames.
  if (state_timer == 0) {
    charged = 1;
    play(sound("Sound\\e_charge.wav"));
  }
  ++state_timer;
  if (state_timer >= 30) {
    state = 0;
    state_timer = 0;
  }
}

void deer::state_special() {
  ++state_timer;
  // Facing right (1) puts the blade at the body's centre; facing left (0) puts it 600 pixels to
  // the left of it.
  const int32_t blade_x = x + width / 2 + facing * 600 - 600;
  const int32_t blade_y = y + height / 2 - 120;
  // Example: a press on frame 5 pays special_cost and sets the timer to 15, so the next frame's
  // increment gives 16 and fires. Without a press the timer reaches 14 and leaves, having paid
  // nothing.
  if (state_timer <= 12) {
    image = images("Image\\ulvaq02.png")[3];
    if (game_input.attack_pressed) {
      ms -= normal_moves.special_cost;
      gauge = 0;
      state_timer = 15;  // confirmed
    }
  } else if (state_timer == 13) {
  } else if (state_timer == 14) {
    // Not confirmed in time: it ends at no cost.
    state = 0;
    state_timer = 0;
    action_value = 0;
  } else if (state_timer == 16) {
    show_move_cutin(special_cutin);
    // action_value keeps the blade's shot index for frames 17 to 99.
    action_value = fire_shot(7 * power, blade_x, blade_y, facing, 106);
  } else if (state_timer >= 17 && state_timer <= 99) {
    image = images("Image\\ulvaq02.png")[1];
    gauge = 0;
    blink = 1;
    if (shot* blade = shot_at(static_cast<int32_t>(action_value))) {
      blade->set_angle(facing);
      blade->place_at(blade_x, blade_y);
    }
  } else if (state_timer >= 100) {
    // After the special, 60 frames of blink follow.
    blink = 60;
    state = 0;
    state_timer = 0;
    action_value = 0;
  }
}

void deer::run_dying() {
  blink = 1;
  vspeed = 1;
  stop_music();
  if (state_timer == 0) {
    // anim_counter is reused as the death variant: up to 5 plays death.wav, 6 plays death2 and
    // higher plays death3.
    anim_counter = random_up_to(7);
    if (anim_counter <= 5) {
      play(sound("Sound\\death.wav"));
    } else if (anim_counter == 6) {
      play(sound("Sound\\death2.wav"));
    } else {
      play(sound("Sound\\death3.wav"));
    }
    image = blank_image();
  }
  // Bursts fire on frames 0, 5 through 95, which is 20 bursts, each aimed at one of 30 random
  // steps around the circle.
  if (state_timer % 5 == 0 && state_timer < 100) {
    // Variant 6 draws its own burst.
    const int32_t kind = anim_counter <= 5 ? 96 : anim_counter == 7 ? 112 : 0;
    if (kind != 0) {
      fire_shot(0, x + width / 2, y + height / 2, random_up_to(30) * two_pi / 30, kind);
    }
  }
  ++state_timer;
  // update leaves dead_state alone, so the sequence runs once.
  if (state_timer >= 160) state = dead_state;
}
