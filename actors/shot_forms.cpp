/*
 * Implements the shared drawing forms and the two blade afterimage patterns, truncating every real
 * position toward zero before passing it to the world drawing calls. The linear trail draws the
 * image at an anchor, then a run of fading copies whose count comes from stepping the opacity down
 * to the floor. The arc swing derives a moving pivot each frame so that the blade at time t lands
 * exactly on the box's centre, then draws lagging copies around that pivot, oldest first.
 */
#include "actors/shot_forms.h"

#include <cmath>

#include "actors/angles.h"
#include "core/draw.h"

namespace shot_forms {
namespace {

// Truncation toward zero: 3.9 gives 3 and -3.9 gives -3.
int32_t whole(double v) { return static_cast<int32_t>(v); }

}  // namespace

void draw_plain(const shot& s, int32_t facing, int32_t opacity) {
  draw_world_image_alpha(whole(s.x), whole(s.y), facing, s.image, opacity);
}

void draw_centred(const shot& s, double scale, double rotation, int32_t opacity) {
  draw_world_image_rotated_alpha(whole(s.x + s.width / 2), whole(s.y + s.height / 2),
                                 scale, rotation, s.image, opacity);
}

void draw_point_centred(const shot& s, double scale, double rotation,
                        int32_t opacity) {
  draw_world_image_rotated_alpha(whole(s.x), whole(s.y), scale, rotation, s.image,
                                 opacity);
}

void draw_default(const shot& s) { draw_plain(s, s.angle == 0 ? 0 : 1, 190); }

int32_t linear_trail_copies(const linear_trail& trail) {
  // A step of 0 or less would never drop the opacity to the floor, so it yields no copies.
  if (trail.step < 1) return 0;
  int32_t copies = 0;
  // sword_trail traced: 147, 134, …, 17 pass and 4 does not, so 11 copies; heavy_sword_trail: 163
  // down to 9, so 23.
  for (int32_t opacity = trail.start; opacity > trail.floor; opacity -= trail.step) {
    ++copies;
  }
  return copies;
}

void draw_linear_trail(const shot& s, double anchor_x, double anchor_y,
                       const linear_trail& trail) {
  // Facing 0 or 1 comes straight from the angle, so this expects an angle of exactly 0 or 1.
  const int32_t facing = whole(s.angle);
  draw_world_image_alpha(whole(anchor_x), whole(anchor_y), facing, s.image, 190);
  // Facing 1 gives -4 and facing 0 gives +4. Copy 3 of a right-facing trail therefore sits 12
  // pixels left of the anchor.
  const double spacing = 4.0 - 8.0 * s.angle;
  const int32_t copies = linear_trail_copies(trail);
  for (int32_t i = 1; i <= copies; ++i) {
    // Copy 1 takes the start opacity and each later copy loses one step, matching the count above,
    // so the last copy stays above the floor.
    const int32_t opacity = trail.start - trail.step * (i - 1);
    draw_world_image_alpha(whole(anchor_x + spacing * i), whole(anchor_y), facing,
                           s.image, opacity);
  }
}

double arc_swing_angle(const arc_swing& swing, double t) {
  // Linear in t. Example: start -pi/2, turn 1, rate 2pi/24 and t 6 give angle 0.
  return swing.start + swing.turn * swing.rate * t;
}

void draw_arc_swing(const shot& s, const arc_swing& swing, double t) {
  const double centre_x = s.x + s.width / 2;
  const double centre_y = s.y + s.height / 2;
  // The sense of the other facing turns positions and rotations over.
  auto position_angle = [&](double a) { return swing.mirrored ? angles::pi - a : a; };
  auto rotation = [&](double a) { return swing.mirrored ? -a : a; };
  const double now = arc_swing_angle(swing, t);
  // The pivot sits one radius back from the centre along the current angle, so copy 0, placed one
  // radius forward from it, lands on the centre.
  const double pivot_x = centre_x - swing.radius * std::cos(position_angle(now));
  const double pivot_y = centre_y - swing.radius * std::sin(position_angle(now));
  // The highest copy is the oldest and faintest, and it is drawn first so newer copies lie over
  // it; its opacity is copy_opacity_start - copy_opacity_step * i.
  for (int32_t i = swing.highest_copy; i >= 0; --i) {
    const double a = arc_swing_angle(swing, t - swing.lag * i);
    const double px = pivot_x + swing.radius * std::cos(position_angle(a));
    const double py = pivot_y + swing.radius * std::sin(position_angle(a));
    draw_world_image_rotated_alpha(whole(px), whole(py), swing.copy_scale,
                                   rotation(a), swing.copy_image,
                                   swing.copy_opacity_start - swing.copy_opacity_step * i);
  }
  // The default of -1 skips the final blade, so only the copies appear.
  if (swing.blade_opacity >= 0) {
    draw_world_image_rotated_alpha(whole(centre_x), whole(centre_y), swing.blade_scale,
                                   rotation(now), swing.blade_image, swing.blade_opacity);
  }
}

}  // namespace shot_forms
