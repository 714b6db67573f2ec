/*
 * A 3000-hit-point swordsman whose think starts dying once beaten, steers the homing orbs, then
 * runs fight on its body sheet. choose_attack picks one of states 2 to 7 from a draw, skipping the
 * last attack kept in param_b. Each attack counts state_timer up and calls end_attack; the flank
 * cut always goes straight into the vanish. Below half its hit points the cut, laser and trio add
 * shots. With second_fight set, the vanish can switch it into a flying 100x150 form. draw adds
 * shrinking and growing copies during states 5 and 3.
 */
#include "enemies/ban.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/draw.h"
#include "core/globals.h"
#include "core/sound_catalogue.h"
#include "core/stage.h"

namespace {

using angles::half_pi;
using angles::pi;
using angles::three_half_pi;

constexpr enemy_constants constants{.hp = 3000, .width = 100, .height = 50, .power = 30,
                                    .shots = 200};
constexpr image_group body_sheet = images("Image\\ban.png");
constexpr image_group second_form_sheet = images("Image\\ban22.png");

constexpr sound_ref cut_sound = sound("Sound\\e_ban.wav");  // the cut and the vanish
constexpr sound_ref charge_sound = sound("Sound\\e_ban2.wav");
constexpr sound_ref laser_sound = sound("Sound\\e_laser.wav");
constexpr sound_ref cast_sound = sound("Sound\\bmimi01.wav");

constexpr int32_t fire_kind = 3;
constexpr int32_t orb_kind = 82;
constexpr int32_t laser_kind = 87;
constexpr int32_t shadow_kind = 107;
constexpr int32_t bursting_mode = 1;
constexpr int32_t homing_mode = 2;  // an orb's mode in the frame it is due to turn

// The attack states the choice deals out, and the draws below `under` that
// pick each, unless it was the last attack.
struct attack_band {
  int32_t under = 0;
  int32_t state = 0;
};
constexpr std::array<attack_band, 5> attack_bands{{{250, 2}, {500, 3}, {750, 4}, {1000, 5},
                                                   {1250, 6}}};
constexpr int32_t fans_state = 7;
constexpr int32_t fallback_state = 2;

// Where the vanish puts it back, in stage pixels.
struct fixed_point {
  int32_t x = 0;
  int32_t y = 0;
  int32_t facing = 0;
};
constexpr fixed_point high_left{0, 150, 1};
constexpr fixed_point right_side{900, 350, 0};
constexpr fixed_point low_left{0, 500, 1};
constexpr fixed_point second_form_point{500, 100, 0};
constexpr int32_t second_form_width = 100;
constexpr int32_t second_form_height = 150;

// The lower corners the fans open from.
constexpr int32_t left_fan_x = 0;
constexpr int32_t left_fan_y = 650;
constexpr int32_t right_fan_x = 970;
constexpr int32_t right_fan_y = 635;

constexpr int32_t flank_distance = 200;
constexpr int32_t vanish_frames = 30;  // shrinking away, then as long growing back
constexpr int32_t jitter_opacity = 155;

void play(sound_ref effect) { play_sound(effect, 1, 1); }

// The body's x kept inside the live stage's map.
int32_t within_map(int32_t at_x, int32_t body_width) {
  int32_t kept = at_x;
  // Clamped first to the right edge and then to 0, so a body wider than the map stays at 0.
  // Example: a 1000 px map and width 100 turn x 950 into 900. Without a stage only the lower bound
  // holds.
  if (current_stage != nullptr) kept = std::min(kept, current_stage->map.width - body_width);
  return std::max(kept, 0);
}

}  // namespace

ban::ban() : ban(constants) {}

ban::ban(const enemy_constants& numbers) { build(numbers); }

void ban::think(deer& player) {
  start_dying_when_beaten();
  // Steering runs before fight in every state, so homing orbs keep turning even while it dies.
  steer_homing_orbs(player);
  fight(body_sheet, false, player);
}

// Integer division: with max_hp 3000 the test is hp < 1500.
bool ban::below_half() const { return hp < max_hp / 2; }

void ban::end_attack(int32_t next_state) {
  state = next_state;
  state_timer = 0;
}

// Records a pose every 3 frames of state_timer, keeping up to 5, as the ai duelists' trail does.
void ban::trail_pose() { record(3, state_timer, 5, x, y, image, facing); }

kit_handle ban::second_form_pose() const {
  return sheet_cell(second_form_sheet, (state_timer / 5) % 2);
}

kit_handle ban::casting_pose(image_group sheet) const {
  if (flying == 1) return second_form_pose();
  // Before timer 100, cells 0 to 3 show for 25 frames each, then cell 3 is held. The flying form
  // instead flickers between its two cells every 5 frames.
  return sheet_cell(sheet, state_timer < 100 ? state_timer / 25 : 3);
}

void ban::steer_homing_orbs(const UNIT& player) {
  for (shot& s : shots) {
    // Only orbs whose mode equals 2 are turned, each from its own centre toward the player's
    // centre, every frame.
    if (s.kind != orb_kind || s.mode != homing_mode) continue;
    s.set_angle(std::atan2(centre_y(player) - (s.y + s.height / 2),
                           centre_x(player) - (s.x + s.width / 2)));
  }
}

void ban::fight(image_group sheet, bool second_fight, const UNIT& player) {
  switch (state) {
    case 0:
    case 1: choose_attack(); break;
    case 2: dash(sheet); break;
    case 3: flank_cut(sheet, player); break;
    case 4: laser(sheet, player); break;
    case 5: vanish(sheet, second_fight); break;
    case 6: homing_trio(sheet, player); break;
    case 7: corner_fans(sheet, 0); break;
    case 10: dying(sheet); break;
    default: break;
  }
}

void ban::choose_attack() {
  // Bands are tried in order, and a band equal to the last attack passes the draw on to the next
  // band. Example: 100 after a dash gives the flank cut, and 1100 after the trio matches no band
  // and gives the fans. The fans after fans fall back to the dash.
  scratch = random_up_to(1500);
  int32_t next = param_b != fans_state ? fans_state : fallback_state;
  for (const attack_band& band : attack_bands) {
    if (scratch < band.under && param_b != band.state) {
      next = band.state;
      break;
    }
  }
  param_b = next;
  end_attack(next);
}

void ban::dash(image_group sheet) {
  // Cells alternate every 2 frames, while 24 * facing - 12 moves it 12 px either way and a wall
  // flips it. The dash lasts 21 frames, then state 1 chooses again.
  image = sheet_cell(sheet, (state_timer / 2) % 2);
  if (move(24 * facing - 12, 0) == 1) facing = 1 - facing;
  ++state_timer;
  trail_pose();
  if (state_timer > 20) end_attack(1);
}

void ban::flank_cut(image_group sheet, const UNIT& player) {
  vspeed = 1;  // hanging in the air
  // On the first frame it appears 10 px above the player's y and 200 px to a random side, facing
  // the player. Example: player x 500 and width 100 give level 500, so scratch 0 puts x at 300
  // facing right.
  if (state_timer == 0) {
    play(cut_sound);
    y = player.y - 10;
    scratch = random_up_to(1);
    const int32_t level = player.x + player.width / 2 - width / 2;
    facing = scratch == 0 ? 1 : 0;
    x = within_map(scratch == 0 ? level - flank_distance : level + flank_distance, width);
  }
  // For 40 frames it closes 1 px a frame on the player's centre height.
  if (state_timer < 40) y += centre_y(*this) < centre_y(player) ? 1 : -1;
  ++state_timer;
  image = sheet_cell(sheet, state_timer % 2);
  if (state_timer == 40) {
    play(cast_sound);
    const std::array<int32_t, 3> rows{-30, 0, 30};
    for (const int32_t row : rows) {
      // Above half its hit points only the middle row fires; below half, rows 30 px above and
      // below fire as well.
      if (row != 0 && !below_half()) continue;
      fire_shot(2 * power, x, y + row, facing, shadow_kind);
    }
  }
  // From timer 60 the cut leads into the vanish, not back to the choice.
  if (state_timer > 59) end_attack(5);
}

void ban::laser(image_group sheet, const UNIT& player) {
  if (state_timer == 0) play(charge_sound);
  const int32_t t = ++state_timer;
  // The first 40 frames show cells 0 to 3, then cells 4 and 5 alternate every 3 frames. At 100
  // cell 2 shows for the shot, and 190 ends the attack.
  image = sheet_cell(sheet, t < 40 ? t / 10 : 4 + (t / 3) % 2);
  if (t == 100) {
    image = sheet_cell(sheet, 2);
    fire_laser(player);
  }
  if (t >= 190) end_attack(0);
}

void ban::fire_laser(const UNIT& player) {
  play(laser_sound);
  // The muzzle is 50 px ahead of the centre when facing right and at the centre otherwise. The
  // beams' power is 1.5 times power, truncated, so 30 gives 45.
  const int32_t muzzle_x = x + 50 * facing + width / 2;
  const int32_t muzzle_y = centre_y(*this);
  const double aim = aim_from(muzzle_x, muzzle_y, player);
  const int32_t laser_power = static_cast<int32_t>(1.5 * power);
  const auto beam = [&](double angle) {
    fire_shot(laser_power, muzzle_x - 25, muzzle_y - 25, angle, laser_kind);
  };
  // Five beams go out at the aim and at 5 and 10 degrees either side; below half, three more
  // follow at right angles and backwards.
  for (const double spread : {0.0, pi / 36, -pi / 36, pi / 18, -pi / 18}) beam(aim + spread);
  if (!below_half()) return;
  for (const double turn : {half_pi, pi, three_half_pi}) beam(aim + turn);
}

void ban::vanish(image_group sheet, bool second_fight) {
  vspeed = 1;
  if (state_timer == 0) play(cut_sound);
  // The move happens at timer 30, the middle of the vanish. A body already flying never retakes
  // the second form.
  if (state_timer == vanish_frames) {
    if (second_fight && flying == 0 && below_half()) {
      take_second_form();
    } else {
      jump_to_next_point();
    }
  }
  ++state_timer;
  image = flying == 1 ? sheet_cell(second_form_sheet, 0) : sheet_cell(sheet, 0);
  if (state_timer >= 60) end_attack(0);
}

void ban::jump_to_next_point() {
  scratch = random_up_to(1);
  const bool second = scratch == 1;
  // The next point depends on the present y. high_left leads to low_left or right_side, and
  // right_side leads to low_left or high_left. Any other y, low_left's included, leads to
  // right_side or high_left, so it never stays on the same point.
  fixed_point to = second ? right_side : high_left;  // from anywhere else
  if (y == high_left.y) to = second ? low_left : right_side;
  if (y == right_side.y) to = second ? low_left : high_left;
  x = to.x;
  y = to.y;
  facing = to.facing;
}

void ban::take_second_form() {
  // The flying flag makes casting_pose and vanish use the second form's sheet; the box grows to
  // 100x150.
  flying = 1;
  x = second_form_point.x;
  y = second_form_point.y;
  width = second_form_width;
  height = second_form_height;
  facing = second_form_point.facing;
}

void ban::fire_orb(int32_t orb_power, int32_t at_x, int32_t at_y, double angle) {
  fire_shot_mode(orb_power, at_x, at_y, angle, orb_kind, bursting_mode);
}

void ban::homing_trio(image_group sheet, const UNIT& player) {
  ++state_timer;
  image = casting_pose(sheet);
  if (state_timer < 100) trail_pose();
  // At timer 100, three orbs in bursting mode leave the centre at the aim and 30 degrees either
  // side.
  if (state_timer == 100) {
    play(cast_sound);
    const double aim = aim_at(player);
    for (const double spread : {0.0, pi / 6, -pi / 6}) {
      fire_orb(power, centre_x(*this) - 10, centre_y(*this) - 10, aim + spread);
    }
    if (below_half()) {
      // A heavier one backwards, from the muzzle.
      fire_orb(static_cast<int32_t>(1.5 * power), x + 50 * facing + width / 2 - 25,
               centre_y(*this) - 25, aim + pi);
    }
  }
  // The trio ends at timer 190 and goes back to choosing.
  if (state_timer >= 190) end_attack(0);
}

void ban::corner_fans(image_group sheet, int32_t next_state) {
  // param_a holds the tilt draw across the attack, with 0 meaning not drawn, so a draw of 0 is
  // simply drawn again next frame.
  if (param_a == 0) param_a = random_up_to(100);
  ++state_timer;
  image = casting_pose(sheet);
  if (state_timer < 100) trail_pose();
  const int32_t t = state_timer;
  // Volleys come at 100, 110 and on to 160, seven in all of 16 shots, each at a third of power.
  if (t >= 100 && t < 170 && t % 10 == 0) {
    play(cast_sound);
    // Two fans opening upwards, turned a little by the start drawn once.
    const double tilt = (param_a - 50) * pi / 400;
    for (int32_t j = 0; j < 8; ++j) {
      fire_shot(power / 3, left_fan_x, left_fan_y, tilt - j * pi / 14, fire_kind);
      fire_shot(power / 3, right_fan_x, right_fan_y, tilt + pi + j * pi / 14, fire_kind);
    }
  }
  if (t >= 400) {
    // param_a is cleared so the next fans attack draws a new tilt.
    param_a = 0;
    end_attack(next_state);
  }
}

void ban::dying(image_group sheet) {
  // 28 frames through cells 0 to 2, silent, gone in the 29th.
  run_dying({.sheet = sheet, .frames = dying_frames::ten_each, .cell = 0, .blink_from = 28,
             .end = 28, .death_sound = false, .contact_off = false});
}

void ban::draw() {
  Czanzou::draw(110);
  const int32_t t = state_timer;
  // In the vanish's first 30 frames no body is drawn, only three jittered copies shrinking from
  // full size. In the last 30 the body and two copies grow back from nothing. The flank cut's
  // first 30 frames grow it the same way.
  if (state == 5) {
    // No blink test while it vanishes and reappears.
    if (t < vanish_frames) {
      const double shrinking = 1.0 - t / static_cast<double>(vanish_frames);
      for (int32_t i = 0; i < 3; ++i) draw_jittered_copy(shrinking, jitter_opacity);
    } else {
      // Example: t = 45 gives (45 - 30) / 30 = 0.5, half size.
      const double growing = (t - vanish_frames) / static_cast<double>(vanish_frames);
      draw_scaled_body(growing);
      for (int32_t i = 0; i < 2; ++i) draw_jittered_copy(growing, jitter_opacity);
    }
  } else if (state == 3 && t < vanish_frames) {
    const double growing = t / static_cast<double>(vanish_frames);
    draw_scaled_body(growing);
    for (int32_t i = 0; i < 2; ++i) draw_jittered_copy(growing, jitter_opacity);
  } else {
    draw_body();
  }
  draw_shots();
}

void ban::draw_scaled_body(double scale) {
  // Drawn about its centre at full opacity, mirrored whenever facing isn't 1.
  draw_world_image_rotated_mirror_alpha(centre_x(*this), centre_y(*this), scale, 0.0, image, 255,
                                        facing != 1 ? 1 : 0);
}

void ban::draw_jittered_copy(double scale, int32_t opacity) {
  const int32_t ry = random_up_to(height);
  const int32_t rx = random_up_to(width);
  // Each copy is offset by at most a quarter of the half-size each way, about 12 px across and 6
  // px down or up for the 100x50 body.
  draw_world_image_rotated_mirror_alpha(centre_x(*this) + (rx - width / 2) / 4,
                                        centre_y(*this) + (ry - height / 2) / 4, scale, 0.0,
                                        image, opacity, facing != 1 ? 1 : 0);
}
