/*
 * Drives the rising zombie. param_a gates a rise stage in which it cannot hurt or be hurt, and
 * after that it walks and pauses, turning toward the player before each new walk.
 */
#include "enemies/nukezonbi.h"

namespace {

constexpr enemy_constants constants{
    .hp = 100, .width = 50, .height = 150, .power = 50, .shots = 1, .flags = enemy_flag::contact};
constexpr image_group sheet = images("Image\\nukezonbi.png");
constexpr dying_sequence dying{
    .sheet = sheet, .frames = dying_frames::fixed, .cell = 2, .blink_from = 1};
constexpr int32_t rising_blink = 120;
constexpr int32_t last_rising_frame = 119;
constexpr int32_t walk_frames = 101;
constexpr int32_t last_pause_frame = 59;

// The shuffle: cells 0, 1, 2 for six frames each, then 1 for seven.
int32_t shuffle_cell(int32_t anim) {
  if (anim < 6) return 0;
  if (anim < 12) return 1;
  if (anim < 18) return 2;
  return 1;
}

}  // namespace

nukezonbi::nukezonbi() { build(constants, {{7, ENEMY::weak}}); }

void nukezonbi::think(deer& player) {
  // param_a is 0 while it rises: unhittable, and its touch harmless.
  if (param_a == 0) {
    if (state_timer == 0) {
      image = sheet_cell(sheet, 3);
      blink = rising_blink;
    }
    // The flag and shot 0 are switched off on every rising frame, and both are switched on
    // together when the rise ends.
    has_contact_shot = 0;
    if (shot* contact = shot_at(0)) contact->active = 0;
    // The timer goes 0 to 120 and the end is taken when it exceeds 119, so the rise takes 121
    // calls, with blink set to 120 on the first call.
    if (state_timer > last_rising_frame) {
      has_contact_shot = 1;
      if (shot* contact = shot_at(0)) contact->active = 1;
      state_timer = 0;
      param_a = 1;
    } else {
      ++state_timer;
    }
    return;
  }
  start_dying_when_beaten();
  switch (state) {
    case 0:
      image = sheet_cell(sheet, 0);
      break;
    case 1:
      // A wall starts the pause at once; this frame still counts, so that
      // pause starts from 1.
      if (walk_step(1) == 1) {
        state = 2;
        state_timer = 0;
      }
      image = sheet_cell(sheet, shuffle_cell(anim_counter));
      // The counter runs 0 to 24, so the shuffle loops every 25 frames: cell 0, 1 and 2 for 6
      // frames each, then cell 1 for 7.
      anim_counter = anim_counter >= 24 ? 0 : anim_counter + 1;
      ++state_timer;
      // This is checked after the increment, so a walk that no wall cuts short lasts 101 frames.
      if (state_timer == walk_frames) {
        anim_counter = 0;
        state_timer = 0;
        state = 2;
      }
      break;
    case 2:
      image = sheet_cell(sheet, 2);
      if (count_rest(last_pause_frame)) {
        anim_counter = 0;
        // facing becomes 1 when the player is to the right, so the next walk heads toward the
        // player's x as it was when the pause ended.
        facing = x < player.x ? 1 : 0;
        state = 1;
      }
      break;
    case 10:
      run_dying(dying);
      break;
    default:
      break;
  }
}
