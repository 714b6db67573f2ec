// The special-move, portrait and flash cut-ins: each freezes the game, draws
// its own frames over a capture of the last screen and returns when done.
// A closed window sets the quit request; the loops return through it.
#include "actors/cutin.h"

#include <algorithm>
#include <cstring>

#include "actors/unit.h"
#include "core/draw.h"
#include "core/globals.h"
#include "core/image_catalogue.h"
#include "core/quit.h"
#include "core/sound_catalogue.h"
#include "core/stage.h"
#include "platform/platform.h"

namespace {

constexpr int view_w = 640;
constexpr int view_h = 480;
constexpr int cutin_passes = 70;
constexpr int flash_passes = 25;
constexpr int flash_rings = 11;
constexpr std::array<double, 5> zoom_in_steps{0.0, 0.3, 0.6, 0.9, 1.2};
constexpr std::array<double, 5> zoom_out_steps{1.5, 1.2, 0.9, 0.6, 0.3};
constexpr double held_zoom = 1.5;

// How far the picture may grow on each side of the point it grows about.
struct zoom_margins {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
};

kit_handle take_capture() {
  const kit_handle capture = make_empty_image(view_w, view_h, 0);
  set_draw_target(draw_target_front);
  capture_screen_to_image(0, 0, view_w, view_h, capture);
  set_draw_target(draw_target_back);
  return capture;
}

void draw_zoomed(kit_handle capture, const zoom_margins& m, double s) {
  draw_image_stretched(static_cast<int>(-m.left * s), static_cast<int>(-m.top * s),
                       static_cast<int>(view_w + m.right * s),
                       static_cast<int>(view_h + m.bottom * s), capture, 0);
}

template <size_t N>
void run_zoom(kit_handle capture, const zoom_margins& m, const std::array<double, N>& steps) {
  for (const double s : steps) {
    draw_zoomed(capture, m, s);
    flip_screen();
  }
}

void draw_veil(int alpha) {
  draw_image_stretched_alpha(0, 0, view_w, view_h, images("Image\\blackdot.png"), 0, alpha);
}

// The veil of the 70-pass cut-ins: up to 80 in ten passes, held, down again.
int long_veil_alpha(int j) {
  if (j < 10) return 8 * j;
  if (j < 60) return 80;
  return 560 - 8 * j;
}

int flash_veil_alpha(int i) {
  if (i < 5) return 16 * i;
  if (i < 20) return 80;
  return 480 - 16 * i;
}

// True when the window was closed; the quit request is then set.
bool window_closed() {
  if (process_messages() == 0) return false;
  request_quit();
  return true;
}

void finish(kit_handle capture = 0) {
  if (current_stage != nullptr) current_stage->note_modal();
  if (capture != 0) delete_image(capture);
}

int half_width(const char* name, kit_handle font) {
  return text_width_font(name, static_cast<int>(std::strlen(name)), font) / 2;
}

const char* move_name(int32_t id) {
  return id >= 0 && id < move_cutin_count ? move_cutin_names[id] : "";
}

const char* portrait_name(int32_t index) {
  return index >= 0 && index < portrait_cutin_count ? portrait_cutin_names[index] : "";
}

// Where the portrait and the name stand in pass j of the move cut-in.
struct move_placement {
  int portrait_x = 0;
  int alpha = 0;
  int name_x = 0;  // before the name's half width is taken off
};

move_placement place_move(int j, bool facing_right) {
  if (facing_right) {
    if (j < 20) return {6 * j, 12 * j, 6 * j + 225};
    if (j < 60) return {120, 240, 345};
    return {13 * j - 660, 960 - 12 * j, 13 * j - 435};
  }
  if (j < 20) return {190 - 6 * j, 12 * j, 415 - 6 * j};
  if (j < 60) return {70, 240, 295};
  return {850 - 13 * j, 960 - 12 * j, 1075 - 13 * j};
}

}  // namespace

void UNIT::show_move_cutin(int32_t move_id) {
  if (quit_requested()) {  // the game is on its way out: show nothing
    finish();
    return;
  }
  const kit_handle capture = take_capture();
  const int cx = x + width / 2 - camera_x;
  const int cy = y + height / 2 - camera_y;
  const zoom_margins m{std::max(0, cx), std::max(0, view_w - cx), std::max(0, cy),
                       std::max(0, view_h - cy)};
  run_zoom(capture, m, zoom_in_steps);
  play_sound(sound("Sound\\e_cutin.wav"), 1, 1);

  const char* name = move_name(move_id);
  const kit_handle portrait = move_portraits[move_id];
  const bool facing_right = facing == 1;
  const uint32_t white = make_colour(255, 255, 255);
  for (int j = 0; j < cutin_passes; ++j) {
    if (window_closed()) break;
    draw_zoomed(capture, m, held_zoom);
    draw_veil(long_veil_alpha(j));
    const int w = half_width(name, font20);
    const move_placement p = place_move(j, facing_right);
    draw_image_alpha(p.portrait_x, 100, facing_right ? 1 : 0, portrait, p.alpha);
    draw_text_format_font(p.name_x - w, 250, white, font20, "%s", name);
    flip_screen();
  }

  run_zoom(capture, m, zoom_out_steps);
  finish(capture);
}

void UNIT::show_portrait_cutin(int32_t index) {
  if (quit_requested()) {  // the game is on its way out: show nothing
    finish();
    return;
  }
  const kit_handle capture = take_capture();
  const zoom_margins m{std::max(0, x - camera_x), std::max(0, camera_x + view_w - width - x),
                       std::max(0, y - camera_y), std::max(0, camera_y + view_h - height - y)};
  run_zoom(capture, m, zoom_in_steps);
  play_sound(sound("Sound\\e_cutin.wav"), 1, 1);

  const char* name = portrait_name(index);
  const kit_handle portrait = special_portraits[index];
  const uint32_t white = make_colour(255, 255, 255);
  for (int j = 0; j < cutin_passes; ++j) {
    if (window_closed()) break;
    draw_zoomed(capture, m, held_zoom);
    draw_veil(long_veil_alpha(j));
    if (j < 20) {
      draw_image_rotated_alpha(320, 220, 1.0, 0.0, portrait, 20 * j);
    } else if (j < 60) {
      draw_image_rotated_alpha(320, 220, 1.0, 0.0, portrait, 240);
    } else {
      // The portrait swells as it fades.
      draw_image_rotated_alpha(320, 220, 1.0 + (j - 60) / 10.0, 0.0, portrait, 840 - 10 * j);
    }
    if (j < 60) {
      draw_text_format_font(320 - half_width(name, font29), 420, white, font29, "%s", name);
    }
    flip_screen();
  }

  run_zoom(capture, m, zoom_out_steps);
  finish(capture);
}

void UNIT::show_flash_cutin() {
  if (quit_requested()) {  // the game is on its way out: show nothing
    finish();
    return;
  }
  const kit_handle capture = take_capture();
  play_sound(sound("Sound\\e_cutin.wav"), 1, 1);

  const int cx = x + width / 2;
  const int cy = y + height / 2;
  for (int i = 0; i < flash_passes; ++i) {
    if (window_closed()) break;
    draw_image_stretched(0, 0, view_w, view_h, capture, 0);
    draw_veil(flash_veil_alpha(i));
    const int cell = (i - 5) / 2;
    if (cell >= 0) {
      for (int k = flash_rings - 1; k >= 0; --k) {
        draw_world_image_rotated_alpha(cx, cy, (i - 5) / 3.0 + 1 + 0.1 * k, 0.0,
                                       images("Image\\efect77.png")[cell], k * (22 - i) / 16);
      }
    }
    flip_screen();
  }

  finish(capture);
}
