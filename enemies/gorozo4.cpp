/*
 * Runs the 600 px sorcerer's cycle. State 0 picks a random drift direction in one frame, and state
 * 1 drifts and animates until drift_frames pass; then a barrage state is drawn at random. State
 * 3's streams hand on to the state 6 fan; the other barrages and the fan end through
 * end_attack_after, and state 10 plays a dying that stays on one cell. The hit height is the full
 * square only while the state step runs.
 */
#include "enemies/gorozo4.h"

#include <cmath>

namespace {

using angles::pi;
using angles::two_pi;

constexpr int32_t picture_size = 600;
constexpr int32_t hit_height = 200;  // the top third of the picture
constexpr enemy_constants constants{.hp = 2000, .width = picture_size, .height = picture_size,
                                    .power = 15, .shots = 500, .flags = enemy_flag::flying};
constexpr image_group sheet = images("Image\\gorozo03.png");
constexpr dying_sequence dying{.sheet = sheet, .frames = dying_frames::fixed, .cell = 1,
                               .blink_from = 28, .end = 28};

constexpr int32_t drift_speed = 4;
constexpr int32_t barrage_frames = 400;
constexpr int32_t fan_frame = 200;
constexpr int32_t fan_end = 500;
constexpr int32_t fan_shots = 60;

constexpr int32_t earth_kind = 3;
constexpr int32_t wind_kind = 20;
constexpr int32_t fire_kind = 26;
constexpr int32_t ice_kind = 40;
constexpr int32_t water_kind = 76;

}  // namespace

gorozo4::gorozo4() { build(constants); }

// Moves and shot points take the whole square; everything after the think
// sees only the top third.
void gorozo4::think(deer& player) {
  height = picture_size;
  start_dying_when_beaten();
  run_state(player);
  height = hit_height;
}

void gorozo4::run_state(const UNIT& player) {
  // The mouth sits 50 px right of and below the centre; with the 600 px square at x, y that is x +
  // 350, y + 350.
  const int32_t mouth_x = centre_x(*this) + 50;
  const int32_t mouth_y = centre_y(*this) + 50;
  // The barrages' pose from the timer before its step.
  if (state >= 3 && state <= 6) image = sheet_cell(sheet, (state_timer / 3) % 2);
  switch (state) {
    case 0: {
      // 400 steps span a full turn. For example, 100 gives pi / 2, so param_a is 0 and param_b is
      // 4. The casts truncate toward zero, so 45 degrees gives 2 and 2.
      const double a = random_up_to(400) * pi / 200;
      param_a = static_cast<int32_t>(drift_speed * std::cos(a));
      param_b = static_cast<int32_t>(drift_speed * std::sin(a));
      image = sheet_cell(sheet, 0);
      state = 1;
      break;
    }
    case 1: {
      const int32_t t = count_frame();
      animate(sheet, 20, 39);
      drift_moves();
      if (t > drift_frames) {
        // Both counters restart so the barrage and its pose begin at frame 0.
        anim_counter = 0;
        state_timer = 0;
        state = 3 + random_up_to(2);
      }
      break;
    }
    case 3: {
      // Two streams turning from straight up outwards and down.
      state_timer += 3;
      // The timer climbs by 3, so t % 12 is hit every fourth frame. That gives pairs at t 12 to
      // 396, 33 of them, and the state ends at t 402, after 134 frames.
      const int32_t t = state_timer;
      if (t % 12 == 0) {
        play_cast();
        const double a = t * pi / 500 - pi / 2;
        fire_shot(power, mouth_x, mouth_y, a, fire_kind);
        fire_shot(power, mouth_x, mouth_y, pi - a, fire_kind);
      }
      if (t > barrage_frames) {
        state_timer = 0;
        state = 6;
      }
      break;
    }
    case 6:
      // A fan 3.6 degrees apart from just above rightwards to just past
      // leftwards, the cast once per shot.
      if (count_frame() == fan_frame) {
        for (int32_t k = 0; k < fan_shots; ++k) {
          play_cast();
          fire_shot(power, mouth_x, mouth_y, k * pi / 50 - pi / 10, water_kind);
        }
      }
      end_attack_after(fan_end);
      break;
    case 4: {
      const int32_t t = count_frame();
      if (t % 20 == 0) {
        play_cast();
        for (int32_t j = 0; j < 4; ++j) {
          // Four earth shots leave 3pi/100 apart every 20 frames, and the group turns a whole
          // circle in 200 frames. At t 20 the first one leaves at pi / 5.
          fire_shot(power, mouth_x, mouth_y, t * two_pi / 200 + j * 3 * pi / 100, earth_kind);
        }
      }
      if (t % 60 == 0) {
        fire_shot(power, centre_x(*this) - 50, centre_y(*this) - 50, aim_at(player), ice_kind);
      }
      end_attack_after(barrage_frames);
      break;
    }
    case 5:
      if (count_frame() % 10 == 0) {
        play_cast();
        for (const int32_t kind : {earth_kind, wind_kind, fire_kind}) {
          const double a = random_up_to(300) * two_pi / 300;
          const int32_t dy = random_up_to(100);
          const int32_t dx = random_up_to(100);
          // Each shot leaves from a random point up to 100 px up and left of (x + 350, y + 200),
          // in a random direction counted in 300ths of a turn.
          fire_shot(power, x + 350 - dx, y + 200 - dy, a, kind);
        }
      }
      end_attack_after(barrage_frames);
      break;
    case 10:
      run_dying(dying);
      break;
    default:
      break;
  }
}
