// The stage-clear sequence: the frozen last picture, white light, the two
// banners (and the blinking GREAT one), black squares closing the screen;
// and the base awards for a first clear and a first great clear.
#include <algorithm>
#include <array>

#include "actors/deer.h"
#include "core/draw.h"
#include "core/image_catalogue.h"
#include "core/sound_catalogue.h"
#include "core/stage.h"

namespace {

constexpr int32_t clear_frames = 270;
constexpr int32_t great_extra_frames = 60;
constexpr int play_without_waiting = 1;

constexpr int32_t light_full = 60;
constexpr int32_t squares_from = 180;  // after the banners have stood a while
constexpr int32_t square_size = 80;
constexpr int32_t squares_per_row = 8;
constexpr int32_t fading_squares = 10;
constexpr int32_t square_fade_step = 25;

// A banner fades in over 25 frames, then stands: drawn plainly from
// plain_from, at 10 f - offset while f is within the 25 frames before.
struct banner {
  int cell = 0;
  int x = 0;
  int y = 0;
  int32_t plain_from = 0;
  int32_t offset = 0;
};
constexpr std::array<banner, 2> banners{{
    {0, 0, 150, 91, 650},
    {1, 320, 150, 121, 950},
}};
constexpr int great_x = 170;
constexpr int great_y = 220;

void draw_banner(const banner& b, int32_t f) {
  const kit_handle image = images("Image\\stageclear.png")[b.cell];
  if (f >= b.plain_from) {
    draw_image(b.x, b.y, image, 1);
  } else if (f >= b.plain_from - 25) {
    draw_image_alpha(b.x, b.y, 1, image, 10 * f - b.offset);
  }
}

// One square per frame, row by row from the top left; the newest fade in.
void draw_black_squares(int32_t n) {
  const uint32_t black = make_colour(0, 0, 0);
  for (int32_t i = 0; i < n; ++i) {
    const int x = (i % squares_per_row) * square_size;
    const int y = (i / squares_per_row) * square_size;
    const int32_t age = n - i;
    if (age < fading_squares) set_blend_mode(blend_alpha, square_fade_step * age);
    draw_box(x, y, x + square_size, y + square_size, black, 1);
    if (age < fading_squares) set_blend_mode(blend_opaque, 0);
  }
}

}  // namespace

void STAGE::run_clear() {
  if (clear_frame == 0) {
    clear_capture = make_empty_image(640, 480, 0);
    set_draw_target(draw_target_front);
    capture_screen_to_image(0, 0, 640, 480, clear_capture);
    set_draw_target(draw_target_back);
    stop_music();
    play_sound(sound("Sound\\fanfa.mp3"), play_without_waiting, 1);
  }
  const int32_t before = clear_frame;
  ++clear_frame;
  if (before == clear_frames - 1 + great_extra_frames * great) {
    delete_image(clear_capture);
    clear_capture = 0;
    clear_state = 2;
  }
}

void STAGE::draw_clear() {
  const int32_t f = clear_frame;
  if (clear_state == 1) draw_image(0, 0, clear_capture, 0);
  draw_image_stretched_alpha(0, 0, 640, 480, images("Image\\whitedot.png"), 0,
                             std::min(f, light_full));
  for (const banner& b : banners) draw_banner(b, f);
  if (f > squares_from && great == 1) {
    draw_image(great_x, great_y, images("Image\\stageclear.png")[2 + (f / 2) % 2], 1);
  }
  draw_black_squares(f - squares_from - great_extra_frames * great);
}

void STAGE::award_clear(deer& player) { grant_stars(player, "クリア特典", "☆1をゲット！", 1); }

void STAGE::award_great(deer& player) { grant_stars(player, "グレート特典！", "☆×1をゲット！", 1); }

// A figure far outside the view shows one page without a face; the reward
// follows only when the page was read, never after a closed window, except
// when a run that ends books its win before it goes.
bool STAGE::show_award(deer& player, const char* line1, const char* line2, int32_t look) {
  messenger.set_text(-10000, -10000, look, line1, line2, "", "");
  if (awards_unseen != 0) return true;
  return messenger.show(player);
}

void STAGE::grant_stars(deer& player, const char* line1, const char* line2, int32_t stars,
                        int32_t look) {
  if (show_award(player, line1, line2, look)) player.add_stars(stars);
}

void STAGE::grant_flag(deer& player, const char* line1, const char* line2, int32_t& flag,
                       int32_t look) {
  if (show_award(player, line1, line2, look)) flag = 1;
}
