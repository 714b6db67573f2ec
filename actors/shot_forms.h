// The drawing forms the shot kinds share, and the two afterimage patterns
// of the blades: the linear trail and the arc swing. Positions are truncated
// to whole pixels when they are handed to the drawing helpers.
#pragma once

#include <cstdint>

#include "actors/shot.h"
#include "platform/platform.h"

namespace shot_forms {

// The image at the box's top-left corner; facing 1 as drawn, 0 mirrored.
void draw_plain(const shot& s, int32_t facing, int32_t opacity);
// The image centred on the box's centre.
void draw_centred(const shot& s, double scale, double rotation, int32_t opacity);
// The image centred on the box's top-left point.
void draw_point_centred(const shot& s, double scale, double rotation,
                        int32_t opacity);
// Mirrored exactly when the angle is 0, at opacity 190.
void draw_default(const shot& s);

// The image at the anchor, then copies 4 pixels apart against the facing,
// fading from start by step while above floor.
struct linear_trail {
  int32_t start = 0;
  int32_t step = 0;
  int32_t floor = 0;
};
inline constexpr linear_trail sword_trail{147, 13, 4};        // 11 copies
inline constexpr linear_trail heavy_sword_trail{163, 7, 2};   // 23 copies
void draw_linear_trail(const shot& s, double anchor_x, double anchor_y,
                       const linear_trail& trail);
// Copies the trail draws behind the image.
int32_t linear_trail_copies(const linear_trail& trail);

// A blade swept about a pivot at a radius while the hit box stays put.
// The swing angle is start + turn * rate * t; copy i lags lag * i behind.
// Copies are drawn from highest_copy down to 0 (copy 0 is the blade at t),
// then, when blade_opacity is not negative, the blade once more.
struct arc_swing {
  double radius = 0.0;
  double rate = 0.0;
  double start = 0.0;
  double turn = 1.0;  // +1 or -1
  double lag = 0.0;
  int32_t highest_copy = 0;
  int32_t copy_opacity_start = 0;
  int32_t copy_opacity_step = 0;
  double copy_scale = 1.0;
  kit_handle copy_image = 0;
  int32_t blade_opacity = -1;
  double blade_scale = 1.0;
  kit_handle blade_image = 0;
  bool mirrored = false;  // the other facing: position angle pi - a, rotation -a
};
double arc_swing_angle(const arc_swing& swing, double t);
void draw_arc_swing(const shot& s, const arc_swing& swing, double t);

}  // namespace shot_forms
