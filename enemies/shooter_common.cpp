/*
 * Carries out three shooter bases, each run by one call per frame on state and state_timer. The
 * akusan kin alternate walking (state 1) and standing (state 2), both timed by state_over. The
 * worms go from the fall through the crawl (state 3), the hop (state 4) and the aim (state 2); the
 * aim's end sends them back to state 0. The flyers switch between aiming (state 0) and drifting
 * (state 1), with anim_counter counting the drift down. The fan helpers fire one shot per offset
 * for the worms and the flyers.
 */
#include "enemies/shooter_common.h"

#include <cmath>

namespace shooters {

namespace {

constexpr int32_t ball_size = 30;
constexpr int32_t distance_kept = 200;
constexpr int32_t reaim_period = 30;
constexpr int32_t walking_frames = 20;  // of each re-aim period
constexpr int32_t akusan_step = 3;

constexpr int32_t worm_spit_kind = 3;
constexpr int32_t mouth_reach = 30;
constexpr int32_t hop_speed = 10;

constexpr int32_t pellet_kind = 80;
constexpr int32_t pellet_size = 10;
constexpr int32_t flyer_aim_frames = 60;  // the volley in the frame the timer exceeds it
constexpr int32_t longest_drift = 200;
constexpr int32_t drift_step = 4;

}  // namespace

void fire_fan(UNIT& firer, int32_t shot_power, int32_t at_x, int32_t at_y, double aim,
              std::span<const double> offsets, int32_t kind) {
  for (const double offset : offsets) firer.fire_shot(shot_power, at_x, at_y, aim + offset, kind);
}

void fire_fan_from_centre(UNIT& firer, int32_t shot_size, double aim,
                          std::span<const double> offsets, int32_t kind) {
  // Half the shot size comes off both coordinates of the centre: for 10 px pellets each shot is
  // placed 5 px up and left of it.
  fire_fan(firer, firer.power, centre_x(firer) - shot_size / 2, centre_y(firer) - shot_size / 2,
           aim, offsets, kind);
}

// ---- the akusan kin ----

void akusan_family::walk_and_fire(const UNIT& player, image_group sheet, int32_t ball_kind) {
  switch (state) {
    case 0:
      // State 0 only shows cell 0; nothing in this method moves it on.
      image = sheet_cell(sheet, 0);
      break;
    case 1:
      walk_keeping_distance(player, sheet, full_length, reversal::never);
      break;
    case 2:
      stand_facing(player, sheet);
      // One ball per stand, at timer 10; state_over(60) then sends it back to walking after the
      // stand's timer has run from 0 to 60.
      if (state_timer == fire_timer) fire_ball(ball_kind);
      if (state_over(full_length)) state = 1;
      break;
    default:
      break;
  }
}

void akusan_family::walk_keeping_distance(const UNIT& player, image_group sheet, int32_t length,
                                          reversal turn_about) {
  const int32_t a = state_timer;
  // The re-aims fall at timer 0, 30 and 60. With length 60, the re-aim at 60 happens in the same
  // frame that ends the walk.
  if (a % reaim_period == 0) {
    keep_distance(player);
    if (turn_about == reversal::at_random && random_up_to(100) < 10) facing = 1 - facing;
  }
  // In the other frames of the period it stands, showing the last step's cell.
  if (a % reaim_period < walking_frames) {
    walk_step(akusan_step, ledge_rule::probe_no_turn);
    image = sheet_cell(sheet, (a / 5) % 2);
  }
  if (state_over(length)) state = 2;
}

void akusan_family::keep_distance(const UNIT& player) {
  const int32_t f = centre_x(*this) - centre_x(player);
  // f is this centre less the player's. With the player on the left, f 150 gives facing 1 (away)
  // and f 250 gives 0 (towards). With the player on the right or level, f -150 gives 0 (away) and
  // f -250 gives 1. A gap of exactly 200 either way backs off.
  if (centre_x(player) < centre_x(*this)) {
    facing = f <= distance_kept ? 1 : 0;
  } else {
    facing = f < -distance_kept ? 1 : 0;
  }
}

void akusan_family::stand_facing(const UNIT& player, image_group sheet) {
  if (state_timer == 0) face_player(player);
  image = sheet_cell(sheet, 2);
}

void akusan_family::fire_ball(int32_t kind) { fire_from_centre(power, ball_size, facing, kind); }

bool akusan_family::state_over(int32_t length) {
  if (state_timer >= length) {
    state_timer = 0;
    return true;
  }
  ++state_timer;
  return false;
}

// ---- the worms and the sanme kin ----

void crawling_shooter::worm_cycle(const UNIT& player, image_group sheet,
                                  std::span<const double> spread) {
  if (fall_or_land(sheet)) return;
  switch (state) {
    case 3:
      crawl(sheet, 3);
      break;
    case 4:
      image = sheet_cell(sheet, 0);
      // The hop sets vspeed to 10 and turns to the player by corners. The aim then starts in state
      // 2 with the timer that the crawl left at 0.
      vspeed = hop_speed;
      face_by_corner(player);
      state = 2;
      break;
    case 2: {
      const int32_t t = aim_frame(player);
      // Cells 3 and 4: t 1 to 19 shows cell 3 and t 20 to 39 shows cell 4. At t 39 the aim ends
      // and the spit fires in the same frame, and state 0 hands the worm back to fall_or_land.
      image = sheet_cell(sheet, 3 + t / 20);
      if (t == aim_frames) {
        end_aim();
        spit(player, spread);
      }
      break;
    }
    case 10:
      die_as_worm(sheet);
      break;
    default:
      break;
  }
}

void crawling_shooter::fall_creeping(image_group sheet) {
  creep();
  image = sheet_cell(sheet, 0);
}

void crawling_shooter::start_crawl() {
  state = 3;
  state_timer = 0;
}

bool crawling_shooter::fall_or_land(image_group sheet) {
  if (state == 0) {
    fall_creeping(sheet);
  } else if (state == 1) {
    start_crawl();
  } else {
    return false;
  }
  return true;
}

void crawling_shooter::crawl(image_group sheet, int32_t cells) {
  creep();
  const int32_t t = ++state_timer;
  image = sheet_cell(sheet, (t / 10) % cells);
  // The timer grows before the check, so the switch to state 4 comes in the 120th crawling frame,
  // and the timer is zeroed for the hop.
  if (t == crawl_frames) {
    state_timer = 0;
    state = 4;
  }
}

void crawling_shooter::turn_to_aim(const UNIT& player, image_group sheet) {
  image = sheet_cell(sheet, 0);
  face_player(player);
  state = 2;
}

int32_t crawling_shooter::aim_frame(const UNIT& player) {
  face_by_corner(player);
  return ++state_timer;
}

void crawling_shooter::end_aim() {
  state_timer = 0;
  state = 0;
}

void crawling_shooter::creep() { move(facing * 4 - 2, 0); }

// Compares left edges only; an equal x gives facing 1.
void crawling_shooter::face_by_corner(const UNIT& player) { facing = player.x >= x ? 1 : 0; }

void crawling_shooter::spit(const UNIT& player, std::span<const double> spread) {
  // Just beyond the right edge facing right, 30 px beyond the left one
  // facing left.
  const int32_t mouth_x = x + (width + mouth_reach) * facing - mouth_reach;
  const int32_t mouth_y = y;
  const double aim =
      std::atan2(static_cast<double>(player.y - mouth_y), static_cast<double>(player.x - mouth_x));
  fire_fan(*this, power, mouth_x, mouth_y, aim, spread, worm_spit_kind);
}

void crawling_shooter::die_as_worm(image_group sheet) {
  // Seven frames a cell, which the dying frames have no form for: the
  // sequence is taken with this frame's cell.
  run_dying({.sheet = sheet,
             .frames = dying_frames::fixed,
             .cell = 4 + state_timer / 7,
             .blink_from = 28,
             .end = 28});
}

// ---- the spreading flyers ----

void spreading_flyer::aim_and_drift(const UNIT& player, image_group sheet,
                                    std::span<const double> spread) {
  switch (state) {
    case 0:
      image = sheet_cell(sheet, (state_timer / 5) % 2);
      ++state_timer;
      // The timer exceeds 60 only after it grows to 61, so the pellets go out in the 61st aiming
      // frame.
      if (state_timer > flyer_aim_frames) {
        fire_fan_from_centre(*this, pellet_size, aim_at(player), spread, pellet_kind);
        state_timer = 0;
        state = 1;
        // The drift length is drawn once per volley and counted down in state 1.
        anim_counter = random_up_to(longest_drift);
      }
      break;
    case 1: {
      walk_step(drift_step);
      image = sheet_cell(sheet, (anim_counter / 5) % 2);
      // left is the count before the decrement. A counter of 5 drifts with left 5, 4, 3, 2, 1 and
      // ends on the fifth frame; a counter of 0 or 1 drifts a single frame.
      const int32_t left = anim_counter--;
      if (left < 2) {
        state = 0;
        anim_counter = 0;
      }
      break;
    }
    default:
      break;
  }
}

}  // namespace shooters
