/*
 * Runs the reaper boss's cycle. It floats for 60 frames, waits until its timer reaches 61, then
 * rolls a burst, a spin or a chase. Burst and spin end by leaning toward the player once their
 * timer passes 50. The chase ends with an aimed orb and a dart back into the spin. Below half its
 * hit points the bursts grow, the spin orbs and the chase speed up, and the aura is drawn dimmed.
 */
#include "enemies/death.h"

#include "core/draw.h"
#include "enemies/late_bosses_common.h"
#include "enemies/leaning_common.h"

namespace {

using namespace late_bosses;
using angles::pi;

constexpr int32_t further_element_a = 7;
constexpr int32_t further_element_b = 8;
constexpr enemy_constants constants{.hp = 5000, .width = 200, .height = 200, .power = 45,
                                    .shots = 200,
                                    .flags = enemy_flag::contact | enemy_flag::flying};
constexpr image_group sheet = images("Image\\death.png");
constexpr image_group aura = images("Image\\efect64.png");
constexpr int32_t casting = 1;
constexpr int32_t chasing = 3;
constexpr dying_sequence dying = dying_in_28(sheet, dying_frames::alternating, 0);

constexpr sound_ref laser_sound = sound("Sound\\e_laser.wav");
constexpr sound_ref chase_sound = sound("Sound\\e_syuri.wav");
constexpr sound_ref dart_sound = sound("Sound\\ulvaq09.wav");

constexpr int32_t orb_kind = 78;   // 96x96, speed by mode
constexpr int32_t star_kind = 61;  // 20x20, speed by mode
constexpr int32_t orb_speed = 6;
constexpr int32_t fast_orb_speed = 8;
constexpr int32_t star_speed = 3;

constexpr int32_t last_aura_step = 119;
constexpr int32_t float_speed = 2;
constexpr int32_t chase_speed = 4;
constexpr int32_t fast_chase_speed = 5;
constexpr int32_t dart_speed = 6;
constexpr int32_t attack_frames = 50;

}  // namespace

death::death() {
  build(constants, {{further_element_a, ENEMY::weak}, {further_element_b, ENEMY::resists}});
}

// This is integer halving: with a maximum of 5000, 2499 hit points or fewer count as below half.
bool death::below_half() const { return hp < max_hp / 2; }

void death::think(deer& player) {
  if (hp > 0) {
    // While alive, anim_counter runs 0 to 120 for the aura; the dying prologue runs only once hit
    // points are gone.
    anim_counter = anim_counter > last_aura_step ? 0 : anim_counter + 1;
  } else {
    start_dying_when_beaten();
  }
  switch (state) {
    case 0: float_about(); break;
    case 2: pause_and_choose(); break;
    case 3: burst(player); break;
    case 4: spin(player); break;
    case 5: chase(player); break;
    case 6: dart_away(); break;
    case 10: run_dying(dying); break;
    default: break;
  }
}

void death::float_about() {
  const int32_t t = ++state_timer;
  image = sheet_cell(sheet, (t % 30) / 10);
  // A facing of 1 steps +2 px and 0 steps -2 px; a blocked step flips facing.
  if (move(2 * float_speed * facing - float_speed, 0) == 1) facing = 1 - facing;
  // Blocked on the way up, the upward step grows by 4 px a frame until the
  // next choice draws the direction afresh.
  if (move(0, 2 * float_speed * param_b - float_speed) == 1) param_b -= 1;
  // Near the top edge the vertical direction is forced to param_b 1.
  if (y < 1) param_b = 1;
  if (t == 60) {
    state = 2;
    state_timer = 0;
  }
}

void death::pause_and_choose() {
  if (++state_timer != 61) return;
  param_b = random_up_to(1);
  facing = random_up_to(1);
  scratch = random_up_to(1000);
  // Rolls up to 399 give a burst, rolls of 700 and above a chase, and the rest a spin.
  state = scratch <= 399 ? 3 : scratch >= 700 ? 5 : 4;
  state_timer = 0;
}

void death::fire_orb(double angle, int32_t mode) {
  fire_shot_mode(power, centre_x(*this) - 50, centre_y(*this) - 50, angle, orb_kind, mode);
}

void death::fire_star(double angle) {
  fire_shot_mode(power, centre_x(*this) - 10, centre_y(*this) - 10, angle, star_kind, star_speed);
}

void death::burst(const UNIT& player) {
  if (state_timer == 0) {
    play_effect(laser_sound);
    const double aim = aim_at(player);
    if (below_half()) {
      // Below half: eight orbs pi/4 apart and sixteen stars pi/8 apart, both full rings from the
      // aim. Otherwise: one aimed orb and twelve stars.
      for (int32_t i = 0; i < 8; ++i) fire_orb(aim + i * pi / 4, orb_speed);
      for (int32_t j = 0; j < 16; ++j) fire_star(aim + j * pi / 8);
    } else {
      fire_orb(aim, orb_speed);
      for (int32_t i = 0; i < 12; ++i) fire_star(aim + i * pi / 6);
    }
  }
  end_of_attack(player);
}

void death::spin(const UNIT& player) {
  const int32_t t = state_timer;
  // Timers 0, 3 ... 48 fire 17 orbs, with the sound on timers 0, 12, 24, 36 and 48.
  if (t <= 49 && t % 3 == 0) {
    if (t % 12 == 0) play_effect(laser_sound);
    // Six full turns in 50 frames.
    fire_orb(t * 12 * pi / 50, below_half() ? fast_orb_speed : orb_speed);
  }
  end_of_attack(player);
}

void death::end_of_attack(const UNIT& player) {
  image = sheet_cell(sheet, casting);
  if (++state_timer <= attack_frames) return;
  start_leaning_toward(*this, player);
}

void death::chase(const UNIT& player) {
  const int32_t t = state_timer;
  if (t < 110) {
    if (t % 15 == 0) {
      face_strictly(*this, player);
      // Every 15 frames it turns to face the player again, and heads down (param_b 1) while its
      // bottom is above the player's bottom.
      param_b = y + height < player.y + player.height ? 1 : 0;
    }
    // The first 15 frames only aim.
    if (t >= 15) {
      const int32_t s = below_half() ? fast_chase_speed : chase_speed;
      move(2 * s * facing - s, 0);
      move(0, 2 * s * param_b - s);
    }
    keep_below_top();
    if (t % 20 == 0) play_effect(chase_sound);
  }
  ++state_timer;
  image = sheet_cell(sheet, chasing);
  // The timer passes 120 on the 121st frame, which fires one aimed orb and then starts the dart.
  if (state_timer > 120) {
    fire_orb(aim_at(player), orb_speed);
    state = 6;
    state_timer = 0;
  }
}

void death::dart_away() {
  if (state_timer == 0) play_effect(dart_sound);
  image = sheet_cell(sheet, chasing);
  // Back the way the chase came.
  move(dart_speed - 2 * dart_speed * facing, 0);
  move(0, dart_speed - 2 * dart_speed * param_b);
  keep_below_top();
  trail_pose(*this, state_timer - 15);
  if (++state_timer > 40) {
    // The dart lasts 41 frames and leads into the spin.
    state = 4;
    state_timer = 0;
  }
}

void death::keep_below_top() {
  if (y < 0) y = 0;
}

void death::draw() {
  const bool dark = below_half();
  if (dark) set_draw_brightness(50, 50, 0);
  const kit_handle ring = sheet_cell(aura, (anim_counter / 2) % 2);
  const int32_t cx = centre_x(*this);
  const int32_t cy = centre_y(*this);
  // 120 counts make a full turn of the ring.
  const double turn = anim_counter * pi / 60;
  // A flickering double ring, each copy at its own random lean.
  for (int32_t i = 0; i < 4; ++i) {
    // Copy i has opacity 30(i + 1). The outer rings shrink from 2.4 and the inner ones grow from
    // 1.6, toward the solid ring at 2.0.
    const int32_t alpha = 30 * (i + 1);
    draw_world_image_rotated_alpha(cx, cy, 2.4 - 0.1 * i,
                                   turn - pi / 16 + random_up_to(10) * pi / 80, ring, alpha);
    draw_world_image_rotated_alpha(cx, cy, 1.6 + 0.1 * i,
                                   turn - pi / 16 + random_up_to(10) * pi / 80, ring, alpha);
  }
  draw_world_image_rotated_alpha(cx, cy, 2.0, turn, ring, 150);
  if (dark) set_draw_brightness(255, 255, 255);
  ENEMY::draw();
  draw_shots();  // the stage's shot layer draws them again
}
