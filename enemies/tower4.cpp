/*
 * The third storey's cycle: two 60-frame crosses of four bullets, the first turning one way and
 * the second the other. Then come 90 frames holding two fixed crosses of flames, the second turned
 * by pi/4, and the cycle returns to state 1.
 */
#include "enemies/tower4.h"

#include <cmath>

namespace {

constexpr int32_t place = 2;
constexpr int32_t cross_frames = 60;
constexpr int32_t last_cross_timer = 30;
constexpr int32_t cross_every = 5;
constexpr int32_t flame_frames = 90;
constexpr int32_t second_flames_timer = 30;
constexpr int32_t arms = 4;

}  // namespace

tower4::tower4() { build_storey(300); }

void tower4::think(deer& player) {
  using angles::pi;
  if (start_up_or_vanish()) return;
  const int32_t g = state_timer;
  switch (state) {
    case 1:
    case 2: {
      image = sheet_cell(sheet, 1);
      if (g == 0) {
        // The player's bearing, taken once per cross.
        param_a = centre_y(player) - centre_y(*this);
        param_b = centre_x(player) - centre_x(*this);
        play_attack_sound();
      }
      // Seven crosses fire, at g 0, 5, ..., 30; by g 30 the cross has turned pi/4 from the
      // bearing.
      if (g % cross_every == 0 && g <= last_cross_timer) {
        // The angle is recomputed from the stored offsets, not from where the player stands now.
        const double h = std::atan2(param_a, param_b);
        for (int32_t k = 0; k < arms; ++k) {
          // State 1 turns the cross counter-clockwise, state 2 clockwise.
          fire_bullet(state == 1 ? h - g / 30.0 * pi / 4 - k * pi / 2
                                 : h + g / 30.0 * pi / 4 + k * pi / 2);
        }
      }
      count_phase(cross_frames, state + 1);
      break;
    }
    case 3:
      image = sheet_cell(sheet, 1);
      if (g == 0 || g == second_flames_timer) {
        play_attack_sound();
        // Flames at g 0 point along 0, pi/2, pi and 3pi/2, and those at g 30 along the diagonals.
        // Neither cross is aimed at the player.
        const double first = g == 0 ? 0.0 : pi / 4;
        for (int32_t k = 0; k < arms; ++k) fire_flame(first + k * pi / 2);
      }
      count_phase(flame_frames, 1);
      break;
    default:
      break;
  }
}

void tower4::draw() { draw_column(place); }
