/*
 * A demon that loops through four states: casting (0), fading out (2), gone (3) and fading in (4).
 * While gone it is unhittable and, on its 30th frame, jumps 200 px and is clamped to the map and
 * the top band. param_a and param_b keep the jump's direction, scaled to integers, and the next
 * cast aims both of its rings along it. Fading out lasts 61 frames and fading in 41.
 */
#include "enemies/majin3.h"

#include <algorithm>
#include <cmath>

#include "core/globals.h"
#include "core/stage.h"
#include "enemies/flyer_common.h"

namespace {

constexpr enemy_constants kind{.hp = 3000, .width = 100, .height = 100, .shots = 400};
constexpr image_group sheet = images("Image\\majin3.png");
constexpr int32_t cast_frames = 60;
constexpr int32_t fade_out_frames = 60;  // ends when the timer exceeds these
constexpr int32_t fade_in_frames = 40;
constexpr int32_t gone_frames = 30;
constexpr double direction_scale = 10000;
constexpr double jump_per_unit = 0.02;  // 200 px for the whole unit vector

}  // namespace

majin3::majin3() { build_demon(kind); }

void majin3::think(deer&) {
  start_dying_when_beaten();
  switch (state) {
    case 0: {  // cast, along the last jump
      const int32_t t = ++state_timer;
      // Cells 0 and 1, ten frames each.
      image = sheet_cell(sheet, (t % 20) / 10);
      if (t == 30 || t == 40) {
        // Rebuilds the stored direction's angle; before any jump both are 0, and atan2(0, 0) gives
        // 0.
        const double theta = std::atan2(static_cast<double>(param_b), static_cast<double>(param_a));
        for (int32_t i = 0; i < ring_stars; ++i) {
          const double angle = theta + i * star_step;
          // Two shots per star; random_up_to(2) gives 0 to 2, so modes 3 to 5 here and 4 to 6 for
          // the second.
          fire_ring_shot(
              *this,
              {.power = power, .size = star_size, .kind = star_kind, .mode = 3 + random_up_to(2)},
              angle);
          fire_ring_shot(
              *this,
              {.power = power, .size = star_size, .kind = star_kind, .mode = 4 + random_up_to(2)},
              angle + 0.19634953878125);
        }
      }
      if (t == cast_frames) {
        state = 2;
        state_timer = 0;
      }
      break;
    }
    case 2:    // fading out
    case 4: {  // fading in
      const int32_t t = ++state_timer;
      // Blank on timers 5 to 9, 15 to 19 and so on, cell 2 otherwise, giving a blink.
      image = (t / 5) % 2 == 1 ? blank_image() : sheet_cell(sheet, 2);
      // Strictly greater, so fading out ends on frame 61 and fading in on frame 41.
      if (t > (state == 2 ? fade_out_frames : fade_in_frames)) {
        state = state == 2 ? 3 : 0;
        state_timer = 0;
      }
      break;
    }
    case 3: {  // gone, then a jump of 200 px
      hold_unhittable();
      image = blank_image();
      if (++state_timer == gone_frames) {
        // Draws 0 to 1000 times pi/500, an angle from 0 to a full turn.
        const double angle = random_up_to(1000) * 3.1415926205 / 500;
        // Scaled by 10000 so the unit vector survives as integers; angle 0 gives param_a 10000 and
        // param_b 0.
        param_a = static_cast<int32_t>(std::cos(angle) * direction_scale);
        param_b = static_cast<int32_t>(std::sin(angle) * direction_scale);
        // Moves against the stored direction by 10000 * 0.02 = 200 px; angle 0 moves 200 px left.
        // The next cast aims along the direction, back toward where it stood.
        x = static_cast<int32_t>(x - param_a * jump_per_unit);
        y = static_cast<int32_t>(y - param_b * jump_per_unit);
        // With no stage the width is 0, so the clamp below pins x to 0.
        const int32_t map_width = current_stage != nullptr ? current_stage->map.width : 0;
        x = std::max(0, std::min(x, map_width - width));
        // Keeps y between 0 and band_bottom, the band the demons use.
        y = std::max(0, std::min(y, band_bottom));
        state = 4;
        state_timer = 0;
      }
      break;
    }
    case 10:
      run_dying(demon_dying(sheet));
      break;
    default:
      break;
  }
}
