/*
 * A 300-hit-point akusan that loops through three states: it walks keeping its distance, stands to
 * fire a hopping ball, then stands to fire a rolling one. States 1 to 3 each end at state_length,
 * which shrinks as it is hurt. Below a third of its hit points, the end of state 2 starts a hop in
 * state 4. State 4 fires at the top of the hop and lands into state 3.
 */
#include "enemies/akusan3.h"

namespace {

constexpr enemy_constants constants{.hp = 300, .width = 50, .height = 50, .power = 40, .shots = 30};
constexpr image_group sheet = images("Image\\akusan3.png");
constexpr int32_t hopping_ball = 53;
constexpr int32_t rolling_ball = 58;
constexpr int32_t hop_speed = 10;
constexpr dying_sequence dying{.sheet = sheet, .frames = dying_frames::alternating, .cell = 0};

// Where states 1 to 3 end: 60 at full hit points, down to about 20 near
// death (truncated toward zero).
int32_t state_length(int32_t hp, int32_t max_hp) { return 60 + (hp - max_hp) * 40 / max_hp; }

}  // namespace

akusan3::akusan3() { build(constants); }

void akusan3::think(deer& player) {
  start_dying_when_beaten();
  switch (state) {
    case 0:
      image = sheet_cell(sheet, 0);
      break;
    case 1:
      // Example: at hp 150 of 300, (150 - 300) * 40 / 300 = -20, so each of these states ends at
      // 40.
      walk_keeping_distance(player, sheet, state_length(hp, max_hp), reversal::never);
      break;
    case 2:
      stand_facing(player, sheet);
      if (state_timer == fire_timer) fire_ball(hopping_ball);
      if (state_over(state_length(hp, max_hp))) {
        // max_hp / 3 is 100 here, so the hop begins only once hp is under 100.
        if (hp < max_hp / 3) {
          vspeed = hop_speed;
          state = 4;
        } else {
          state = 3;
        }
      }
      break;
    case 3:
      stand_facing(player, sheet);
      if (state_timer == fire_timer) fire_ball(rolling_ball);
      if (state_over(state_length(hp, max_hp))) state = 1;
      break;
    case 4:
      stand_facing(player, sheet);
      // Level and in the air: the top of the hop.
      if (vspeed == 0 && grounded == 0) fire_ball(rolling_ball);
      // The landing zeroes the timer so that state 3 counts from 0 again and reaches fire_timer
      // for its rolling ball.
      if (grounded == 1) {
        state_timer = 0;
        state = 3;
      } else {
        ++state_timer;
      }
      break;
    case 10:
      run_dying(dying);
      break;
    default:
      break;
  }
}
