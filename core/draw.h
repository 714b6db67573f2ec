// Drawing helpers over the platform's drawing. Functions named draw_world_*
// take stage coordinates and subtract camera_x / camera_y. The alpha forms
// set alpha blending for their one draw and leave the kit opaque.
#pragma once

#include <cstdint>

#include "platform/platform.h"

// facing 1 draws the picture as it is, any other value mirrored; alpha is the blend parameter for
// this one draw.
void draw_image_alpha(int x, int y, int facing, kit_handle image, int alpha);
void draw_world_image_alpha(int x, int y, int facing, kit_handle image, int alpha);
void draw_world_image(int x, int y, kit_handle image, int transparent);
void draw_image_rotated_alpha(int x, int y, double scale, double angle,
                              kit_handle image, int alpha);
void draw_image_rotated_mirror_alpha(int x, int y, double scale, double angle,
                                     kit_handle image, int alpha, uint8_t mirror);
void draw_world_image_rotated_alpha(int x, int y, double scale, double angle,
                                    kit_handle image, int alpha);
void draw_world_image_rotated_mirror_alpha(int x, int y, double scale,
                                           double angle, kit_handle image,
                                           int alpha, uint8_t mirror);
// Only x and y take the camera shift; the pivot is passed on unchanged.
void draw_world_image_rotated_about(int x, int y, int pivot_x, int pivot_y,
                                    double scale, double angle,
                                    kit_handle image, int alpha, uint8_t mirror);
void draw_image_stretched_alpha(int x1, int y1, int x2, int y2,
                                kit_handle image, int transparent, int alpha);
void draw_world_image_stretched_alpha(int x1, int y1, int x2, int y2,
                                      kit_handle image, int transparent, int alpha);
void draw_world_image_quad(int x1, int y1, int x2, int y2, int x3, int y3,
                           int x4, int y4, kit_handle image, int transparent);
void draw_world_image_quad_alpha(int x1, int y1, int x2, int y2, int x3, int y3,
                                 int x4, int y4, kit_handle image,
                                 int transparent, int alpha);
void draw_image_part_alpha(int x, int y, int source_x, int source_y, int width,
                           int height, kit_handle image, int transparent,
                           uint8_t mirror, int alpha);
// Draws the mirrored picture with its right edge at x + width, whatever the picture's own width.
void draw_image_mirrored_right(int x, int y, kit_handle image, int width);
void draw_world_image_mirrored_right(int x, int y, kit_handle image, int width);
// Divides the camera-shifted position by divisor, so larger divisors move the picture less with
// the camera.
void draw_parallax_image(int x, int y, kit_handle image, int transparent, int divisor);
void draw_world_circle(int x, int y, int radius, uint32_t colour, int fill);
// digits: ten handles for 0..9.
void draw_number(int x, int y, int spacing, const kit_handle* digits, int value, int alpha);
// Digits are drawn from the highest place rightwards, spacing apart; a negative value leaves its
// one place blank.
void draw_world_number(int x, int y, int spacing, const kit_handle* digits, int value, int alpha);
// A fill of width - 2 by height - 2 drawn with alpha, framed by two opaque white outlines outside
// it.
void draw_panel(int x, int y, int width, int height, uint32_t colour, int alpha);
// Outlines on and just inside the rectangle, with the fill starting two pixels in.
void draw_panel_rect(int x1, int y1, int x2, int y2, uint32_t colour, int alpha);
// empty_part is measured from the top; the rest, down to the bottom, is filled.
void draw_gauge_vertical(int x, int y, int width, int height, int empty_part,
                         int maximum, uint32_t colour);
// Filled from the left in proportion to value over maximum.
void draw_gauge_horizontal(int x, int y, int width, int height, int value,
                           int maximum, uint32_t colour);
// Fades the shown screen to black over thirty flips before returning.
void fade_out_screen();
// Fills the globals font29, font20, font13 and font10.
void create_fonts();
