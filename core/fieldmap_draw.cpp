// The field map's picture: the drifting backdrop, the framed map with its
// cells shaded by state, the walking character, the star balance, the
// cursor cell's texts and times, the squares that lift after a return,
// and the zoom into the captured map while a stage is entered.
#include <array>
#include <cmath>

#include "actors/deer.h"
#include "core/draw.h"
#include "core/fieldmap.h"
#include "core/globals.h"
#include "core/image_catalogue.h"

namespace {

constexpr int32_t cell_size = 50;
constexpr int32_t backdrop_columns = 14;
constexpr int32_t backdrop_rows = 11;
constexpr int32_t square = 80;  // the return's black squares

// Where the map and its cells stand.
struct map_shape {
  bool big = false;
  bool wide = false;
  int32_t columns = 8;
  int32_t rows = 8;
  int32_t bx = 0;  // the big map moves up-left by (bx, by)
  int32_t by = 0;
};

map_shape shape_of(const deer& player) {
  map_shape shape;
  shape.big = fieldmap::map_big(player);
  shape.wide = fieldmap::map_wide(player);
  if (shape.big) {
    shape.columns = 9;
    shape.rows = 9;
    shape.bx = 10;
    shape.by = 20;
  }
  if (shape.wide) ++shape.columns;
  return shape;
}

uint32_t white() { return make_colour(255, 255, 255); }

// A stage time as minutes, seconds and hundredths.
void draw_time(int32_t x, int32_t y, const char* label, int32_t c) {
  draw_text_format_font(x, y, white(), font10, "%s:%02d:%02d:%02d", label, c / 3600,
                        (c % 3600) / 60, (c % 60) * 100 / 60);
}

}  // namespace

bool fieldmap::map_big(const deer& player) {
  const int32_t s = player.get_stage_result(7, 7);
  return s == 2 || s == 4;
}

bool fieldmap::map_wide(const deer& player) {
  const int32_t s = player.get_stage_result(3, 6);
  return s == 2 || s == 4;
}

void fieldmap::draw(deer& player) {
  if (state == state_zoom) {
    draw_zoom(player);
    return;
  }
  if (scene_mode != mode_map) return;
  draw_backdrop(player);
  draw_frame_and_map(player);
  draw_cells(player);
  draw_character(player);
  draw_lists(player);
  draw_star_balance(player);
  if (state == state_browse) draw_cell_panels(player);
  if (state == state_return) draw_return_squares();
}

// The captured map grows around the cursor's cell and darkens to black.
void fieldmap::draw_zoom(const deer& player) const {
  const int32_t a = phase;
  const int32_t t = player.map_row;
  const int32_t u = player.map_col;
  const bool big = map_big(player);
  const double s = std::pow(1.03, a) - 1.0;
  const int32_t e = big ? 10 : 0;
  const int32_t f = big ? 20 : 0;
  const int32_t h = big ? 610 : 600;
  const auto grown = [s](int32_t v) { return 2 * static_cast<int32_t>(v * s); };
  const int32_t brightness = static_cast<int32_t>(255 - a / 30.0 * 255);
  set_draw_brightness(brightness, brightness, brightness);
  draw_image_stretched(grown(e - 50 * t - 40), grown(f - 50 * u - 70), grown(h - 50 * t) + 640,
                       grown(f - 50 * u + 410) + 480, capture, 0);
  set_draw_brightness(255, 255, 255);
}

// One pixel a frame, in a direction that tells the mode of the last stage.
void fieldmap::draw_backdrop(const deer& player) const {
  const int32_t f = frame_counter % cell_size;
  const int32_t forward = f - cell_size;  // drifting right or down
  const int32_t backward = -f;            // drifting left or up
  int32_t cell = 0;
  int32_t x0 = forward;
  int32_t y0 = forward;
  if (player.get_mode() == deer::mari_mode) {
    cell = 1;
    y0 = backward;
  } else if (player.get_mode() == deer::flying_mode) {
    cell = 2;
    x0 = backward;
  }
  const kit_handle tile = images("Image\\fieldback.png")[cell];
  for (int32_t i = 0; i < backdrop_columns; ++i) {
    for (int32_t j = 0; j < backdrop_rows; ++j) {
      draw_image(x0 + cell_size * i, y0 + cell_size * j, tile, 0);
    }
  }
}

void fieldmap::draw_frame_and_map(const deer& player) const {
  const map_shape m = shape_of(player);
  const int32_t w = (m.big ? 40 : 0) + (m.wide ? 50 : 0);
  const int32_t h = m.big ? 30 : 0;
  const uint32_t grey = make_colour(150, 150, 150);
  draw_box(14 - m.bx, 44 - m.by, 416 + w, 446 + h, white(), 0);
  draw_box(13 - m.bx, 43 - m.by, 417 + w, 447 + h, grey, 0);
  draw_box(12 - m.bx, 42 - m.by, 418 + w, 448 + h, grey, 0);

  const kit_handle picture = images("Image\\fieldmap.png");
  const int32_t x = 15 - m.bx;
  const int32_t y = 45 - m.by;
  if (m.wide) draw_image_part(x, y, 0, 0, 500, 450, picture, 0);
  const int32_t side = m.big ? 450 : 400;
  draw_image_part(x, y, 0, 0, side, side, picture, 0);
}

void fieldmap::draw_cells(const deer& player) const {
  const map_shape m = shape_of(player);
  const kit_handle cover = images("Image\\fieldblack.png");
  const image_group marks = images("Image\\great.png");
  for (int32_t t = 0; t < m.columns; ++t) {
    for (int32_t u = 0; u < m.rows; ++u) {
      const int32_t x = cell_size * t + 15 - m.bx;
      const int32_t y = cell_size * u + 45 - m.by;
      switch (player.get_stage_result(t, u)) {
        case 0: draw_image_alpha(x, y, 1, cover, 150); break;
        case 1: draw_image_alpha(x, y, 1, cover, 50); break;
        case 2: draw_image(x, y, marks[2], 1); break;
        case 3: {
          // A cell the latest return revealed flickers through the reveal.
          if (phase % 8 < 4) set_draw_brightness(50, 50, 50);
          draw_image(x, y, cover, 1);
          set_draw_brightness(255, 255, 255);
          break;
        }
        case 4: {
          const int32_t b = blink % 30;
          const bool twinkle = b == 0 || b == 1 || b == 4 || b == 5;
          draw_image(x, y, marks[twinkle ? 1 : 0], 1);
          break;
        }
        default: break;
      }
    }
  }
}

// 5 pixels a frame back toward the cell it came from while it slides.
void fieldmap::draw_character(const deer& player) const {
  const map_shape m = shape_of(player);
  int32_t x = cell_size * player.map_row + 25 - m.bx;
  int32_t y = cell_size * player.map_col + 55 - m.by;
  const int32_t c = slide_countdown;
  if (c > 0) {
    switch (slide_dir) {
      case slide_up: y += 5 * c; break;
      case slide_down: y -= 5 * c; break;
      case slide_left: x += 5 * c; break;
      case slide_right: x -= 5 * c; break;
      default: break;
    }
  }
  draw_image(x, y, chara_images[(blink % 16) / 4], 1);
}

void fieldmap::draw_star_balance(const deer& player) const {
  set_blend_mode(blend_alpha, 140);
  draw_box(13, 3, 80, 20, make_colour(0, 0, 0), 1);
  set_blend_mode(blend_opaque, 0);
  draw_text_format_font(15, 5, white(), font13, "☆：%d", player.get_stars());
}

void fieldmap::draw_cell_panels(const deer& player) const {
  const uint32_t green = make_colour(0, 100, 0);
  draw_panel_rect(440, 357, 630, 387, green, 190);
  draw_text_format_font(445, 365, white(), font13, "%s", cell_name.data());
  draw_panel_rect(440, 390, 630, 470, green, 190);
  draw_text_format_font(445, 400, white(), font10, "%s", cell_info.data());
  draw_text_format_font(445, 417, white(), font10, "C:%s", cell_clear_goal.data());
  draw_text_format_font(445, 434, white(), font10, "G:%s", cell_great_goal.data());
  const int32_t cell = 10 * player.map_row + player.map_col;
  const int32_t s = player.get_stage_result(player.map_row, player.map_col);
  if (s > 1) draw_time(445, 451, "CTime", player.best_times[cell]);
  if (s > 3) draw_time(535, 451, "GTime", player.best_great_times[cell]);
}

// The clear sequence's squares go again from the top left, one a frame,
// the newest fading out over ten.
void fieldmap::draw_return_squares() const {
  const int32_t p = phase;
  const uint32_t black = make_colour(0, 0, 0);
  for (int32_t v = 70 - p; v >= 0; --v) {
    const int32_t k = 70 - p - v;
    const int32_t x = 560 - square * (v % 8);
    const int32_t y = square * (7 - v / 8);
    if (k < 10) set_blend_mode(blend_alpha, 25 * k);
    draw_box(x, y, x + square, y + square, black, 1);
    set_blend_mode(blend_opaque, 0);
  }
}
