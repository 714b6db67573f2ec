/*
 * The top storey's cycle. A 90-frame shudder shows the active cell through timer 30 and steps one
 * pixel left at 29 and back at 30. Then come 400 frames whose first 61 fire spread bullets every 5
 * frames, and the shudder again.
 */
#include "enemies/tower5.h"

namespace {

constexpr int32_t place = 4;
constexpr int32_t shudder_frames = 90;
constexpr int32_t last_active_timer = 30;
// One pixel left for exactly one frame: a stage times an event on it.
constexpr int32_t step_left_timer = 29;
constexpr int32_t step_back_timer = 30;
constexpr int32_t burst_frames = 400;
constexpr int32_t last_shot_timer = 60;
constexpr int32_t shot_every = 5;

}  // namespace

tower5::tower5() { build_storey(400); }

void tower5::think(deer& player) {
  if (start_up_or_vanish()) return;
  const int32_t g = state_timer;
  switch (state) {
    case 1:
      image = sheet_cell(sheet, g <= last_active_timer ? 1 : 0);
      if (g == 0) play_attack_sound();
      if (g == step_left_timer) move(-1, 0);
      // The step back restores its x, so the storey is displaced for that single frame only.
      if (g == step_back_timer) move(1, 0);
      count_phase(shudder_frames, 2);
      break;
    case 2:
      if (g == 0) play_attack_sound();
      image = sheet_cell(sheet, 1);
      // Thirteen shots fire, at g 0, 5, ..., 60, each in a random direction about the player's
      // bearing.
      if (g % shot_every == 0 && g <= last_shot_timer) {
        fire_bullet(within_sixty_degrees(aim_at(player)));
      }
      count_phase(burst_frames, 1);
      break;
    default:
      break;
  }
}

void tower5::draw() { draw_column(place); }
