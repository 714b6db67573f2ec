// The moving states normal mode and Mari mode share: walking and its keys,
// the fall, the dash, the glide, the dash jump, the air dash and the dive,
// each one body reading its mode's table.
#include "actors/deer_moves.h"

#include "actors/deer.h"
#include "actors/deer_arsenal.h"
#include "actors/deer_keys.h"
#include "core/input.h"
#include "core/sound_catalogue.h"

using namespace arsenal;
using namespace deer_keys;

namespace {

constexpr int32_t skill_updraft = 32;
constexpr int32_t slow_walk_step = 2;

}  // namespace

int32_t deer::pace(const move_pace& speed) const {
  return accelerated() ? speed.fast : speed.plain;
}

void deer::start_weapon(const mode_moves& m) { weapon_in_use = (this->*m.start_weapon)(); }

// The weapons that act on a start from a dash read the mark; a refused
// start leaves the counter clear.
void deer::start_weapon_from_dash(const mode_moves& m) {
  anim_counter = from_dash_mark;
  start_weapon(m);
  if (weapon_in_use == -1) anim_counter = 0;
}

// Attack held from a dash, glide, air dash or dive.
int32_t deer::dash_swing_state(const mode_moves& m) const {
  return m.dash_strikes && skill_on(skill_dash_attack) ? 11 : 2;
}

void deer::ground_jump(const mode_moves& m) {
  if (game_input.down && skill_on(skill_low_jump)) {
    play(m.low_jump_sound);
    vspeed = 13;
  } else if (game_input.up && skill_on(skill_high_jump)) {
    play(m.high_jump_sound);
    vspeed = 19;
  } else {
    play(sound("Sound\\ulvaq02.wav"));
    vspeed = 17;
  }
}

// The double jump; false when it is not available.
bool deer::air_jump(const mode_moves& m) {
  if (!skill_on(skill_double_jump) || air_jump_used) return false;
  if (game_input.down && skill_on(skill_low_jump)) {
    play(m.low_jump_sound);
    vspeed = 13;
  } else {
    play(sound("Sound\\ulvaq02.wav"));
    vspeed = 17;
  }
  anim_counter = 0;
  state = 0;
  air_jump_used = 1;
  return true;
}

// The jump out of a dash, a glide or an air dash.
void deer::enter_dash_jump() {
  play(sound("Sound\\ulvaq02.wav"));
  vspeed = 18;
  anim_counter = 0;
  state = 5;
  state_timer = 0;
}

void deer::enter_dive() {
  state = 13;
  state_timer = 0;
  action_value = game_input.right ? 2 : game_input.left ? 1 : 0;
}

// The updraft; false when it does not apply.
bool deer::updraft() {
  if (!skill_on(skill_updraft) || !game_input.action_pressed || !game_input.up) return false;
  play(sound("Sound\\e_updraft.wav"));
  vspeed = 27;
  air_jump_used = 1;
  return true;
}

void deer::walk(const mode_moves& m) {
  const int32_t step = accelerated() ? m.walk.fast
                       : (skill_on(skill_slow_walk) && game_input.down) ? slow_walk_step
                                                                        : m.walk.plain;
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
}

bool deer::grounded_keys(const mode_moves& m) {
  if (game_input.mana_weapon_use_pressed) {
    state_timer = 0;
    start_weapon(m);
    return true;
  }
  if (game_input.attack) {
    state = 2;
    state_timer = 0;
  } else if (game_input.jump_pressed) {
    ground_jump(m);
    anim_counter = 0;
    state = 0;
  } else if (updraft()) {
  } else if (dash_command() && skill_on(skill_dash)) {
    state = 4;
    state_timer = 0;
  } else if (game_input.command == command_down_up_down && skill_on(m.special_skill) &&
             ms >= m.special_cost && gauge >= gauge_full) {
    state = 14;
    state_timer = 0;
  }
  return false;
}

// The keys of the fall and the dash jump, first that applies.
void deer::falling_keys(const mode_moves& m, int32_t attack_state) {
  if (game_input.mana_weapon_use_pressed) {
    state_timer = 0;
    start_weapon(m);
  } else if (game_input.attack) {
    state = attack_state;
    state_timer = 0;
  } else if (game_input.jump_pressed) {
    if (!air_jump(m) && game_input.down && skill_on(skill_dive)) enter_dive();
  } else if (dash_command() && skill_on(skill_air_dash) && !air_dash_used) {
    air_dash_used = 1;
    state = 9;
    state_timer = 0;
  } else if (game_input.jump && skill_on(skill_wing) && vspeed < 0 && !game_input.action) {
    vspeed = 0;  // the wing: gravity pulls it back to -1, a slow sink
  }
}

// Skill 10 with the facing's direction held on the ground glides on.
bool deer::glide_goes_on() const {
  return skill_on(skill_glide) && facing_held(facing) && grounded;
}

void deer::airborne_frame(const mode_moves& m) {
  steer_sideways(pace(m.air_steer));
  falling_keys(m, 2);
  image = m.fall_sheet[vspeed > 0 ? m.rising_cell : m.falling_cell];
}

void deer::dash_frame(const mode_moves& m) {
  if (state_timer == 0) play(sound("Sound\\ulvaq03.wav"));
  ++state_timer;
  if (state_timer >= 16) {
    if (glide_goes_on()) {
      action_value = 1;
      state = 8;
    } else {
      state = 0;
    }
    state_timer = 0;
  }
  move(toward(facing, pace(m.dash)), 0);

  if (game_input.attack) {
    state = dash_swing_state(m);
    state_timer = 0;
  } else if (game_input.jump_pressed) {
    enter_dash_jump();
  } else if (updraft()) {
    anim_counter = 0;
    state = 0;
    state_timer = 0;
  } else if (game_input.mana_weapon_use_pressed) {
    start_weapon_from_dash(m);
  } else if (!grounded && game_input.command == command_down_down && skill_on(skill_dive)) {
    state = 13;
    state_timer = 0;
  } else if (reversing(facing)) {
    state = 1;
    state_timer = 0;
  }

  image = m.pose_sheet[m.dash_cell];
  trail(3, state_timer, 2);
}

void deer::glide_frame(const mode_moves& m) {
  if (state_timer == 0) play(sound("Sound\\ulvaq06.wav"));
  ++state_timer;
  if (state_timer >= 5) {
    if (glide_goes_on()) {
      action_value += 1;
      state = 8;
    } else {
      action_value = 0;
      state = 0;
    }
    state_timer = 0;
  }
  if (move(toward(facing, pace(m.glide)), 0)) {
    action_value = 0;
    state_timer = 0;
    state = 0;
  }

  // Every way out of the glide forgets its repeats.
  if (game_input.attack) {
    action_value = 0;
    state = dash_swing_state(m);
    state_timer = 0;
  } else if (game_input.jump_pressed) {
    action_value = 0;
    enter_dash_jump();
  } else if (updraft()) {
    action_value = 0;
    anim_counter = 0;
    state_timer = 0;
    state = 0;
  } else if (game_input.mana_weapon_use_pressed) {
    action_value = 0;
    state_timer = 0;
    anim_counter = from_dash_mark;
    start_weapon(m);
  }

  image = m.pose_sheet[m.dash_cell];
  // The trail grows with each repeat of the glide.
  trail(3, static_cast<int32_t>(action_value) * 6 + state_timer, 5);
}

void deer::dash_jump_frame(const mode_moves& m) {
  ++state_timer;
  image = m.dash_jump_spins ? m.pose_sheet[1 + state_timer % 8] : m.pose_sheet[m.dash_cell];
  trail(5, state_timer, 2);
  steer_sideways(pace(m.dash_jump_steer));

  falling_keys(m, m.dash_strikes && skill_on(skill_air_slash) ? 7 : 2);

  if (grounded && state == 5) {
    state = 1;
    state_timer = 0;
  }
}

void deer::air_dash_frame(const mode_moves& m) {
  vspeed = 1;  // with the gravity step the height holds
  if (state_timer == 0) play(sound("Sound\\ulvaq03.wav"));
  ++state_timer;
  if (state_timer >= 20) {
    state = 0;
    state_timer = 0;
  }
  move(toward(facing, pace(m.air_dash)), 0);

  if (game_input.attack) {
    state = dash_swing_state(m);
    state_timer = 0;
  } else if (game_input.jump_pressed) {
    if (skill_on(skill_double_jump) && !air_jump_used) {
      air_jump_used = 1;
      enter_dash_jump();
    } else if (game_input.down && skill_on(skill_dive)) {
      enter_dive();
    }
  } else if (game_input.mana_weapon_use_pressed) {
    if (m.air_dash_marks_start) {
      start_weapon_from_dash(m);
    } else {
      start_weapon(m);
    }
  } else if (reversing(facing)) {
    state = 1;
    state_timer = 0;
  }

  image = m.pose_sheet[m.dash_cell];
  trail(3, state_timer, 2);
}

void deer::dive_frame(const mode_moves& m) {
  vspeed = 1;
  if (state_timer == 0) play(sound("Sound\\ulvaq03.wav"));
  ++state_timer;
  // A blocked dive sets the timer to 120, so it ends on the next frame.
  if (state_timer >= 120) {
    if (action_value == 1) facing = 0;
    if (action_value == 2) facing = 1;
    state = 0;
    state_timer = 0;
  }
  if (move(0, pace(m.dive_fall))) state_timer = 120;
  if (action_value == 1) move(-pace(m.dive_drift), 0);
  if (action_value == 2) move(pace(m.dive_drift), 0);

  if (game_input.attack) {
    state_timer = 0;
    state = dash_swing_state(m);
    action_value = 0;
  } else if (game_input.mana_weapon_use_pressed) {
    start_weapon(m);
    action_value = 0;
    state_timer = 0;
    if (weapon_in_use == -1) anim_counter = 0;
  }

  image = m.pose_sheet[m.dive_cell];
  trail(3, state_timer, 2);
}
