/*
 * Wraps the platform kit's drawing calls with the adjustments the game repeats: world forms
 * subtract the global camera_x and camera_y as they stand at each call, alpha forms go through
 * with_alpha, and facing picks a plain or mirrored draw. Number drawing from digit pictures,
 * framed panels, fill gauges, a blocking fade to black and font creation build on these. Because
 * with_alpha returns the kit to opaque after every draw, callers can mix these helpers with plain
 * kit draws without tracking blend state.
 */
#include "core/draw.h"

#include "core/globals.h"

namespace {

// Upper bound on the places draw_number counts; a 32-bit int has at most ten digits, so positive
// values never reach it.
constexpr int max_digits = 15;
// Brightness 232, 224, ..., 0: thirty flips.
constexpr int fade_steps = 30;
constexpr int fade_step = 8;
constexpr int fade_start = 240;

// Alpha blending for exactly one draw; the kit is left opaque.
template <typename Draw>
void with_alpha(int alpha, Draw draw) {
  // The restore is unconditional, so after any helper here the blend mode is opaque with parameter
  // 0, whatever it was before the call.
  set_blend_mode(blend_alpha, alpha);
  draw();
  set_blend_mode(blend_opaque, 0);
}

// Only facing 1 draws the picture as it is; every other value mirrors it. Transparency is always
// on.
void draw_facing(int x, int y, int facing, kit_handle image) {
  if (facing == 1) {
    draw_image(x, y, image, 1);
  } else {
    draw_image_mirrored(x, y, image, 1);
  }
}

uint32_t white() { return make_colour(255, 255, 255); }

}  // namespace

void draw_image_alpha(int x, int y, int facing, kit_handle image, int alpha) {
  with_alpha(alpha, [&] { draw_facing(x, y, facing, image); });
}

void draw_world_image_alpha(int x, int y, int facing, kit_handle image, int alpha) {
  draw_image_alpha(x - camera_x, y - camera_y, facing, image, alpha);
}

void draw_world_image(int x, int y, kit_handle image, int transparent) {
  draw_image(x - camera_x, y - camera_y, image, transparent);
}

void draw_image_rotated_alpha(int x, int y, double scale, double angle,
                              kit_handle image, int alpha) {
  with_alpha(alpha, [&] { draw_image_rotated(x, y, scale, angle, image, 1, 0); });
}

void draw_image_rotated_mirror_alpha(int x, int y, double scale, double angle,
                                     kit_handle image, int alpha, uint8_t mirror) {
  with_alpha(alpha, [&] { draw_image_rotated(x, y, scale, angle, image, 1, mirror); });
}

void draw_world_image_rotated_alpha(int x, int y, double scale, double angle,
                                    kit_handle image, int alpha) {
  draw_image_rotated_alpha(x - camera_x, y - camera_y, scale, angle, image, alpha);
}

void draw_world_image_rotated_mirror_alpha(int x, int y, double scale,
                                           double angle, kit_handle image,
                                           int alpha, uint8_t mirror) {
  draw_image_rotated_mirror_alpha(x - camera_x, y - camera_y, scale, angle, image,
                                  alpha, mirror);
}

// Only the position follows the camera; pivot_x and pivot_y pass to the kit unchanged.
void draw_world_image_rotated_about(int x, int y, int pivot_x, int pivot_y,
                                    double scale, double angle,
                                    kit_handle image, int alpha, uint8_t mirror) {
  with_alpha(alpha, [&] {
    draw_image_rotated_about(x - camera_x, y - camera_y, pivot_x, pivot_y, scale,
                             angle, image, 1, mirror);
  });
}

void draw_image_stretched_alpha(int x1, int y1, int x2, int y2,
                                kit_handle image, int transparent, int alpha) {
  with_alpha(alpha, [&] { draw_image_stretched(x1, y1, x2, y2, image, transparent); });
}

void draw_world_image_stretched_alpha(int x1, int y1, int x2, int y2,
                                      kit_handle image, int transparent, int alpha) {
  draw_image_stretched_alpha(x1 - camera_x, y1 - camera_y, x2 - camera_x,
                             y2 - camera_y, image, transparent, alpha);
}

void draw_world_image_quad(int x1, int y1, int x2, int y2, int x3, int y3,
                           int x4, int y4, kit_handle image, int transparent) {
  draw_image_quad(x1 - camera_x, y1 - camera_y, x2 - camera_x, y2 - camera_y,
                  x3 - camera_x, y3 - camera_y, x4 - camera_x, y4 - camera_y,
                  image, transparent);
}

void draw_world_image_quad_alpha(int x1, int y1, int x2, int y2, int x3, int y3,
                                 int x4, int y4, kit_handle image,
                                 int transparent, int alpha) {
  with_alpha(alpha, [&] {
    draw_world_image_quad(x1, y1, x2, y2, x3, y3, x4, y4, image, transparent);
  });
}

void draw_image_part_alpha(int x, int y, int source_x, int source_y, int width,
                           int height, kit_handle image, int transparent,
                           uint8_t mirror, int alpha) {
  with_alpha(alpha, [&] {
    draw_image_part(x, y, source_x, source_y, width, height, image, transparent,
                    mirror);
  });
}

// Places the mirrored picture so its right edge sits at x + width. Example: x 100, width 64 and a
// picture 48 wide draw at x 116, ending at 164.
void draw_image_mirrored_right(int x, int y, kit_handle image, int width) {
  int image_width = 0;
  int image_height = 0;
  get_image_size(image, &image_width, &image_height);
  draw_image_mirrored(x + width - image_width, y, image, 1);
}

void draw_world_image_mirrored_right(int x, int y, kit_handle image, int width) {
  draw_image_mirrored_right(x - camera_x, y - camera_y, image, width);
}

// The whole stage position, camera shift included, is divided, so divisor 2 moves the picture half
// as far as the camera; x 0 with camera_x 300 and divisor 3 gives screen x -100.
void draw_parallax_image(int x, int y, kit_handle image, int transparent, int divisor) {
  draw_image((x - camera_x) / divisor, (y - camera_y) / divisor, image, transparent);
}

void draw_world_circle(int x, int y, int radius, uint32_t colour, int fill) {
  draw_circle(x - camera_x, y - camera_y, radius, colour, fill, 1);
}

void draw_number(int x, int y, int spacing, const kit_handle* digits, int value,
                 int alpha) {
  int count = 1;
  // A 64-bit power keeps 10 to the tenth from overflowing while counting the digits of a value
  // near the int maximum.
  int64_t power = 10;
  // Counts places: 345 grows power to 10, 100, 1000 and stops with count 3; 0 and any negative
  // value keep count 1.
  while (power <= value && count < max_digits) {
    ++count;
    power *= 10;
  }
  // Draws from the highest place down, each digit being (value / 10^place) % 10, stepping right by
  // spacing; 345 gives 3, 4, 5.
  for (int place = count - 1; place >= 0; --place) {
    int64_t divisor = 1;
    for (int i = 0; i < place; ++i) divisor *= 10;
    const int64_t digit = (value / divisor) % 10;
    // A negative value has no digit picture.
    if (digit >= 0) {
      with_alpha(alpha, [&] { draw_image(x, y, digits[digit], 1); });
    }
    x += spacing;
  }
}

void draw_world_number(int x, int y, int spacing, const kit_handle* digits,
                       int value, int alpha) {
  draw_number(x - camera_x, y - camera_y, spacing, digits, value, alpha);
}

// Fills inside with alpha, then adds two opaque white outlines just outside the fill. Example: x
// 10, width 100 fills 10..108 and outlines 9..109 and 8..110.
void draw_panel(int x, int y, int width, int height, uint32_t colour, int alpha) {
  with_alpha(alpha, [&] { draw_box(x, y, x + width - 2, y + height - 2, colour, 1); });
  draw_box(x - 1, y - 1, x + width - 1, y + height - 1, white(), 0);
  draw_box(x - 2, y - 2, x + width, y + height, white(), 0);
}

// Same look as draw_panel, but the outlines lie on and one pixel inside the given rectangle and
// the fill starts two pixels in.
void draw_panel_rect(int x1, int y1, int x2, int y2, uint32_t colour, int alpha) {
  with_alpha(alpha, [&] { draw_box(x1 + 2, y1 + 2, x2 - 2, y2 - 2, colour, 1); });
  draw_box(x1, y1, x2, y2, white(), 0);
  draw_box(x1 + 1, y1 + 1, x2 - 1, y2 - 1, white(), 0);
}

// empty_part counts down from the top: height 100, empty_part 25, maximum 100 fills from y + 25 to
// y + 100. Nothing is drawn for maximum 0 or a gauge already empty; the 64-bit product keeps
// height * empty_part from overflowing.
void draw_gauge_vertical(int x, int y, int width, int height, int empty_part,
                         int maximum, uint32_t colour) {
  if (maximum == 0 || empty_part >= maximum) return;
  const int64_t top = static_cast<int64_t>(height) * empty_part / maximum;
  draw_box(x, y + static_cast<int>(top), x + width, y + height, colour, 1);
}

// Fills from the left by value / maximum of width; maximum 0 or a value of zero or less draws
// nothing.
void draw_gauge_horizontal(int x, int y, int width, int height, int value,
                           int maximum, uint32_t colour) {
  if (maximum == 0 || value <= 0) return;
  const int64_t filled = static_cast<int64_t>(width) * value / maximum;
  draw_box(x, y, x + static_cast<int>(filled), y + height, colour, 1);
}

// Blocks for thirty flips: the picture last shown is captured once and redrawn darker each flip,
// then brightness returns to full so later drawing is not dimmed, and the capture is freed.
void fade_out_screen() {
  const kit_handle image = make_empty_image(640, 480, 0);
  set_draw_target(draw_target_front);
  capture_screen_to_image(0, 0, 640, 480, image, 1);
  set_draw_target(draw_target_back);
  for (int step = 1; step <= fade_steps; ++step) {
    const int brightness = fade_start - fade_step * step;
    clear_draw_target();
    set_draw_brightness(brightness, brightness, brightness);
    draw_image(0, 0, image, 1);
    flip_screen();
  }
  set_draw_brightness(255, 255, 255);
  delete_image(image);
}

// Sets the kit's default size to 16 and stores handles in the shared globals font29, font20,
// font13 and font10.
void create_fonts() {
  set_default_font_size(16);
  font29 = create_font(nullptr, 29, -1, -1, -1, -1, 0);
  font20 = create_font(nullptr, 20, -1, -1, -1, -1, 0);
  font13 = create_font(nullptr, 13, -1, -1, -1, -1, 0);
  font10 = create_font(nullptr, 10, -1, -1, -1, -1, 0);
}
