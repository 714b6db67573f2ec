/*
 * A walker driven by state and param_a. In state 1 with param_a 0 it walks small, answering a flag
 * in param_b with a ring of five. After 120 walking frames it rises tall to attack in state 2.
 * Once param_a is 1 it runs wild in the tall form. think clears param_b every frame, so a hit
 * counts only once. stand_to changes height while keeping the bottom edge, and resizes the contact
 * shot with it.
 */
#include "enemies/nochi00.h"

#include <array>

namespace {

constexpr enemy_constants constants{
    .hp = 1000, .width = 50, .height = 50, .power = 30, .shots = 200, .flags = enemy_flag::contact};
constexpr image_group small_sheet = images("Image\\nochi01.png");
constexpr image_group tall_sheet = images("Image\\nochi00.png");
// No picture: the beaten body vanishes at once.
constexpr dying_sequence dying{.sheet = {}, .frames = dying_frames::fixed, .end = 30};

constexpr int32_t small_height = 50;
constexpr int32_t tall_height = 150;
constexpr int32_t walk_speed = 3;
constexpr int32_t wild_speed = 8;
constexpr int32_t last_walking_timer = 119;  // the rise starts once the timer exceeds it
constexpr int32_t jump_speed = 17;
constexpr int32_t bullet_kind = 3;
constexpr int32_t wave_kind = 10;

// The tall form's cells by frame of the rise: up to frame 2 cell 0, to 5
// cell 1, and so on; from frame 46 cell 0 again.
struct pose_step {
  int32_t last_frame = 0;
  int32_t cell = 0;
};
constexpr std::array<pose_step, 6> rising_poses{{{2, 0}, {5, 1}, {8, 2}, {39, 3}, {42, 2}, {45, 1}}};

// Example: frame 20 is past 8 but not past 39, so it gets cell 3. Frame 46 falls through to 0.
int32_t rising_cell(int32_t n) {
  for (const pose_step& step : rising_poses) {
    if (n <= step.last_frame) return step.cell;
  }
  return 0;
}

}  // namespace

nochi00::nochi00() {
  build(constants, {{elements::strike, ENEMY::resists}, {elements::slash, ENEMY::weak}});
}

// Only a hit while it walks (or runs) is answered.
void nochi00::on_hit() {
  if (state == 1) raise_hit_flag();
}

void nochi00::think(deer& player) {
  start_dying_when_beaten();
  switch (state) {
    case 0:
      image = sheet_cell(small_sheet, 0);
      break;
    case 1:
      if (param_a == 1) {
        run_wild();
      } else {
        walk(player);
      }
      break;
    case 2:
      tall_attack(player);
      break;
    case 10:
      run_dying(dying);
      break;
    default:
      break;
  }
  param_b = 0;
}

void nochi00::walk(const UNIT& player) {
  if (param_b == 1) fire_ring_of_five(*this, player);
  walk_step(walk_speed, ledge_rule::none, turn_rule::same_frame);
  animate(small_sheet, 10, 19);
  // The timer counts 0 through 119, so the rise begins on the 121st frame of walking.
  if (state_timer > last_walking_timer) {
    state = 2;
    state_timer = 0;
  } else {
    ++state_timer;
  }
}

void nochi00::run_wild() {
  image = sheet_cell(tall_sheet, 2 + (anim_counter / 2) % 2);
  walk_step(wild_speed, ledge_rule::none, turn_rule::same_frame);
  // The counter wraps after 60, and the cell alternates between 2 and 3 every two counts.
  anim_counter = anim_counter >= 60 ? 0 : anim_counter + 1;
}

void nochi00::tall_attack(const UNIT& player) {
  // With 1000 max hp this is 750, while the half is 500 and the quarter 250.
  const int32_t three_quarters = 3 * max_hp / 4;
  if (state_timer == 0) {
    stand_to(tall_height);
    if (hp < three_quarters) vspeed = jump_speed;
  }
  const int32_t n = ++state_timer;
  image = sheet_cell(tall_sheet, rising_cell(n));
  // Below half hp, frames 1 to 10 each fire an aimed bullet.
  if (n <= 10 && hp < max_hp / 2) fire_from_centre(power, 30, aim_at(player), bullet_kind);
  const auto fire_ahead = [&] {
    fire_shot(power, centre_x(*this) - 50, centre_y(*this) - 30,
              angles::pi - facing * angles::pi, wave_kind);
  };
  // Frame 20 always fires ahead, and frame 40 fires again below three quarters.
  if (n == 20) fire_ahead();
  if (n == 40 && hp < three_quarters) {
    fire_ahead();
    // Enraged, it keeps the tall form for the rest of its life.
    if (hp < max_hp / 4) {
      state = 1;
      param_a = 1;
    }
  }
  // At frame 50 it shrinks back and leaves state 2.
  if (n == 50) {
    stand_to(small_height);
    image = sheet_cell(small_sheet, 0);
    state = 0;
    state_timer = 0;
  }
}

void nochi00::stand_to(int32_t new_height) {
  // Growing from 50 to 150 moves y up by 100, so the feet stay put. Shrinking moves it down by the
  // same amount.
  y -= new_height - height;
  height = new_height;
  if (shot* contact = shot_at(0)) contact->height = new_height;
}
