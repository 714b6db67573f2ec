// Mari's moving states: the normal mode's states with her own speeds,
// images and sounds, her weapons on the use button and her special move.
#include "actors/deer.h"
#include "actors/deer_arsenal.h"
#include "actors/deer_keys.h"
#include "core/image_catalogue.h"
#include "core/input.h"
#include "core/sound_catalogue.h"

using namespace arsenal;
using namespace deer_keys;

namespace {

constexpr int32_t deathlash_cost = 60;

kit_handle mari_cell(int32_t cell) { return images("Image\\mari01.png")[cell]; }

// The jump into the dash jump, from the dash or the glide.
void dash_jump(deer& p) {
  play(sound("Sound\\ulvaq02.wav"));
  p.vspeed = 18;
  p.anim_counter = 0;
  p.state = 5;
  p.state_timer = 0;
}

}  // namespace

void deer::mari_weapon_start() { weapon_in_use = start_mari_weapon(); }

// Her jumps all sound alike.
void deer::mari_ground_jump() {
  play(sound("Sound\\ulvaq02.wav"));
  if (game_input.down && skill_on(skill_low_jump)) {
    vspeed = 13;
  } else if (game_input.up && skill_on(skill_high_jump)) {
    vspeed = 19;
  } else {
    vspeed = 17;
  }
}

bool deer::mari_air_jump() {
  if (!skill_on(skill_double_jump) || air_jump_used) return false;
  play(sound("Sound\\ulvaq02.wav"));
  vspeed = game_input.down && skill_on(skill_low_jump) ? 13 : 17;
  anim_counter = 0;
  state = 0;
  air_jump_used = 1;
  return true;
}

void deer::mari_state_grounded() {
  air_jump_used = 0;
  air_dash_used = 0;
  const int32_t step =
      accelerated() ? 10 : (skill_on(skill_slow_walk) && game_input.down) ? 2 : 5;
  const int32_t count = accelerated() ? 2 : 1;
  if (game_input.right) {
    facing = 1;
    move(step, 0);
    anim_counter += count;
  }
  if (game_input.left) {
    facing = 0;
    move(-step, 0);
    anim_counter += count;
  }
  image = mari_cell((anim_counter / 3) % 2);

  if (game_input.mana_weapon_use_pressed) {
    state_timer = 0;
    mari_weapon_start();
    return;
  }
  if (game_input.attack) {
    state = 2;
    state_timer = 0;
  } else if (game_input.jump_pressed) {
    mari_ground_jump();
    anim_counter = 0;
    state = 0;
  } else if (updraft()) {
  } else if (dash_command() && skill_on(skill_dash)) {
    state = 4;
    state_timer = 0;
  } else if (game_input.command == command_down_up_down && skill_on(skill_deathlash) &&
             ms >= deathlash_cost && gauge >= gauge_full) {
    state = 14;
    state_timer = 0;
  }
  if (anim_counter > 11) anim_counter = 0;
}

void deer::mari_state_airborne() {
  steer_sideways(accelerated() ? 10 : 5);
  if (game_input.mana_weapon_use_pressed) {
    state_timer = 0;
    mari_weapon_start();
  } else if (game_input.attack) {
    state = 2;
    state_timer = 0;
  } else if (game_input.jump_pressed) {
    if (!mari_air_jump() && game_input.down && skill_on(skill_dive)) enter_dive();
  } else if (dash_command() && skill_on(skill_air_dash) && !air_dash_used) {
    air_dash_used = 1;
    state = 9;
    state_timer = 0;
  } else if (game_input.jump && skill_on(skill_wing) && vspeed < 0 && !game_input.action) {
    vspeed = 0;
  }
  image = mari_cell(vspeed > 0 ? 0 : 1);
}

void deer::mari_state_dash() {
  if (state_timer == 0) play(sound("Sound\\ulvaq03.wav"));
  ++state_timer;
  if (state_timer >= 16) {
    if (skill_on(skill_glide) && facing_held(facing) && grounded) {
      action_value = 1;
      state = 8;
    } else {
      state = 0;
    }
    state_timer = 0;
  }
  move(toward(facing, accelerated() ? 20 : 10), 0);

  if (game_input.attack) {
    state = 2;
    state_timer = 0;
  } else if (game_input.jump_pressed) {
    dash_jump(*this);
  } else if (updraft()) {
    anim_counter = 0;
    state = 0;
    state_timer = 0;
  } else if (game_input.mana_weapon_use_pressed) {
    anim_counter = from_dash_mark;
    mari_weapon_start();
    if (weapon_in_use == -1) anim_counter = 0;
  } else if (!grounded && game_input.command == command_down_down && skill_on(skill_dive)) {
    state = 13;
    state_timer = 0;
  } else if (reversing(facing)) {
    state = 1;
    state_timer = 0;
  }
  image = mari_cell(2);
  trail(3, state_timer, 2);
}

void deer::mari_state_glide() {
  if (state_timer == 0) play(sound("Sound\\ulvaq06.wav"));
  ++state_timer;
  if (state_timer >= 5) {
    if (skill_on(skill_glide) && facing_held(facing) && grounded) {
      action_value += 1;
      state = 8;
    } else {
      action_value = 0;
      state = 0;
    }
    state_timer = 0;
  }
  if (move(toward(facing, accelerated() ? 20 : 11), 0)) {
    action_value = 0;
    state_timer = 0;
    state = 0;
  }

  if (game_input.attack) {
    action_value = 0;
    state = 2;
    state_timer = 0;
  } else if (game_input.jump_pressed) {
    action_value = 0;
    dash_jump(*this);
  } else if (updraft()) {
    action_value = 0;
    anim_counter = 0;
    state_timer = 0;
    state = 0;
  } else if (game_input.mana_weapon_use_pressed) {
    action_value = 0;
    state_timer = 0;
    anim_counter = from_dash_mark;
    mari_weapon_start();
  }
  image = mari_cell(2);
  trail(3, static_cast<int32_t>(action_value) * 6 + state_timer, 5);
}

void deer::mari_state_dash_jump() {
  ++state_timer;
  image = mari_cell(2);
  trail(5, state_timer, 2);
  steer_sideways(accelerated() ? 20 : 10);

  if (game_input.mana_weapon_use_pressed) {
    state_timer = 0;
    mari_weapon_start();
  } else if (game_input.attack) {
    state_timer = 0;
    state = 2;
  } else if (game_input.jump_pressed) {
    if (!mari_air_jump() && game_input.down && skill_on(skill_dive)) enter_dive();
  } else if (dash_command() && skill_on(skill_air_dash) && !air_dash_used) {
    air_dash_used = 1;
    state = 9;
    state_timer = 0;
  } else if (game_input.jump && skill_on(skill_wing) && vspeed < 0 && !game_input.action) {
    vspeed = 0;
  }
  if (grounded && state == 5) {
    state = 1;
    state_timer = 0;
  }
}

void deer::mari_state_air_dash() {
  vspeed = 1;
  if (state_timer == 0) play(sound("Sound\\ulvaq03.wav"));
  ++state_timer;
  if (state_timer >= 20) {
    state = 0;
    state_timer = 0;
  }
  move(toward(facing, accelerated() ? 20 : 10), 0);

  if (game_input.attack) {
    state = 2;
    state_timer = 0;
  } else if (game_input.jump_pressed) {
    if (skill_on(skill_double_jump) && !air_jump_used) {
      air_jump_used = 1;
      dash_jump(*this);
    } else if (game_input.down && skill_on(skill_dive)) {
      enter_dive();
    }
  } else if (game_input.mana_weapon_use_pressed) {
    mari_weapon_start();
  } else if (reversing(facing)) {
    state = 1;
    state_timer = 0;
  }
  image = mari_cell(2);
  trail(3, state_timer, 2);
}

void deer::mari_state_dive() {
  vspeed = 1;
  if (state_timer == 0) play(sound("Sound\\ulvaq03.wav"));
  ++state_timer;
  if (state_timer >= 120) {
    if (action_value == 1) facing = 0;
    if (action_value == 2) facing = 1;
    state = 0;
    state_timer = 0;
  }
  if (move(0, accelerated() ? 28 : 20)) state_timer = 120;
  if (action_value == 1) move(accelerated() ? -22 : -14, 0);
  if (action_value == 2) move(accelerated() ? 22 : 14, 0);

  if (game_input.attack) {
    state_timer = 0;
    state = 2;
    action_value = 0;
  } else if (game_input.mana_weapon_use_pressed) {
    mari_weapon_start();
    action_value = 0;
    state_timer = 0;
    if (weapon_in_use == -1) anim_counter = 0;
  }
  image = mari_cell(0);
  trail(3, state_timer, 2);
}
