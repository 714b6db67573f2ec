/*
 * Runs the speed crab as a small state machine. State 1 runs for 100 frames, recording afterimage
 * poses, and then choose_attack picks state 2, 3 or 4 from the crab's hp third. States 2 and 4
 * fire once on their first frame and then stand for 40 frames through pause. State 3 dashes for
 * 140 frames. All three set state 0 when they end, and state 0 only shows cell 0.
 */
#include "enemies/speedkani.h"

#include <array>

#include "core/sound_catalogue.h"

namespace {

constexpr enemy_constants constants{.hp = 2400, .width = 50, .height = 50, .power = 40,
                                    .shots = 100, .flags = enemy_flag::contact};
constexpr image_group sheet = images("Image\\mekani02.png");

constexpr sound_ref shot_sound = sound("Sound\\e_mekani.wav");
constexpr sound_ref dash_sound = sound("Sound\\e_warp.wav");

constexpr int32_t claw_kind = 15;
constexpr int32_t bubble_kind = 76;

constexpr int32_t run_speed = 14;
constexpr int32_t dash_speed = 25;
constexpr int32_t run_frames = 100;
constexpr int32_t pause_frames = 40;
constexpr int32_t dash_frames = 140;

// Where the nine bubbles of the burst start, from the body's corner.
struct offset {
  int32_t dx = 0;
  int32_t dy = 0;
};
constexpr std::array<offset, 9> burst_points{{{10, 10}, {20, 10}, {10, 20}, {0, 10}, {10, 0},
                                              {15, 15}, {5, 5}, {15, 5}, {5, 15}}};

// Blinking from the first frame on cell 2, with the death sound; gone at 30.
constexpr dying_sequence dying{.sheet = sheet, .frames = dying_frames::fixed, .cell = 2,
                               .blink_from = 1, .end = 30};

}  // namespace

speedkani::speedkani() {
  build(constants, {{elements::strike, ENEMY::weak},
                    {elements::slash, ENEMY::resists},
                    {elements::pierce, ENEMY::weak}});
}

void speedkani::think(deer& player) {
  start_dying_when_beaten();
  switch (state) {
    case 0: image = sheet_cell(sheet, 0); break;  // falling
    case 1: run(); break;
    case 2: twin_shots(); break;
    case 3: dash(); break;
    case 4: burst(player); break;
    case 10: run_dying(dying); break;
    default: break;
  }
}

void speedkani::trail_pose() { record(3, state_timer, 5, x, y, image, facing); }

void speedkani::run() {
  // anim_counter cycles 0 to 19, so this flips between cells 0 and 1 every 10 frames.
  image = sheet_cell(sheet, anim_counter / 10);
  // The timer-99 frame only picks the attack, so the run steps on timers 0 to 98.
  if (state_timer == run_frames - 1) {
    state_timer = 0;
    choose_attack();
    return;
  }
  ++state_timer;
  trail_pose();
  walk_step(run_speed, ledge_rule::tile_or_slowing);
  if (++anim_counter >= 20) anim_counter = 0;
}

void speedkani::choose_attack() {
  // With max_hp 2400: above 1600 picks the twin shots, above 800 the burst, otherwise a coin
  // between dash and burst.
  if (hp > 2 * max_hp / 3) {
    state = 2;
  } else if (hp > max_hp / 3) {
    state = 4;
  } else {
    state = random_up_to(1) == 0 ? 3 : 4;
  }
}

void speedkani::pause() {
  const int32_t before = state_timer++;
  image = sheet_cell(sheet, 0);
  // Compares the value before the increment, so the state ends on its 40th call.
  if (before == pause_frames - 1) {
    state = 0;  // landing hands back to the run
    state_timer = 0;
  }
}

void speedkani::twin_shots() {
  if (state_timer == 0) {
    fire_shot(power, x + width, y, 1.0, claw_kind);
    fire_shot(power, x - 40, y, 0.0, claw_kind);
    play_sound(shot_sound, 1, 1);
  }
  pause();
}

void speedkani::dash() {
  trail_pose();
  if (state_timer == 0) play_sound(dash_sound, 1, 1);
  // Only timers 31 to 119 move the crab: 89 frames of dashing between a still wind-up and a still
  // end.
  if (state_timer >= 31 && state_timer <= 119) walk_step(dash_speed);
  const int32_t before = state_timer++;
  image = sheet_cell(sheet, 0);
  if (before == dash_frames - 1) {
    state = 0;
    state_timer = 0;
  }
}

void speedkani::burst(const UNIT& player) {
  if (state_timer == 0) {
    const double aim = aim_at(player);
    for (const offset& at : burst_points) {
      // Integer fifth of power: 40 gives 8 per bubble, all nine aimed the same way.
      fire_shot(power / 5, x + at.dx, y + at.dy, aim, bubble_kind);
    }
    play_sound(shot_sound, 1, 1);
  }
  pause();
}
