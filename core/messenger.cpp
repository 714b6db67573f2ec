/*
 * Runs a figure's dialogue modally. act copies the front buffer into an image, then for each page
 * runs open_page, which animates the window or the face and bubble into place, and read_page,
 * which redraws the page with a blinking next-page sign until down is pressed. Every frame is
 * drawn over that frozen image through begin_frame and end_frame. anim is shared: it counts the
 * frames of an opening up to 10, then serves as the blink counter. update starts a dialogue only
 * on a touch with up just pressed.
 */
#include "core/messenger.h"

#include "actors/deer.h"
#include "core/draw.h"
#include "core/globals.h"
#include "core/image_catalogue.h"
#include "core/input.h"
#include "core/quit.h"
#include "core/sound_catalogue.h"
#include "core/stage.h"

namespace {

constexpr int32_t screen_width = 640;
constexpr int32_t screen_height = 480;
constexpr int32_t opened = 10;        // anim value that ends an opening
constexpr int32_t sign_cycle = 30;    // the next-page sign blinks over 31 frames
constexpr int32_t sign_shown = 15;
constexpr int32_t face_box = 90;
constexpr int32_t bubble_box = 490;

enum class layout { plain, face_left, face_right };

// Face n is cell n - 1; it is only reached with a non-zero face.
kit_handle face_image(int32_t face) { return images("Image\\face.png")[face - 1]; }

// Clears the back buffer and puts the frozen screen behind a frame.
void begin_frame(kit_handle capture) {
  clear_draw_target();
  draw_image(0, 0, capture, 0);
}

// Ends a pass: flip and pump; false once the window was closed.
bool end_frame() {
  flip_screen();
  if (process_messages() != 0) {
    request_quit();
    return false;
  }
  return true;
}

}  // namespace

// Clears every face, side and page before adding the lines, so each call starts a new dialogue,
// with a 50 by 50 box.
void Messenger::set_text(int32_t at_x, int32_t at_y, int32_t look, const char* line1,
                         const char* line2, const char* line3, const char* line4) {
  x = at_x;
  y = at_y;
  kind = look;
  width = 50;
  height = 50;
  image = images("Image\\messe.png")[look];
  active = 1;
  faces.fill(0);
  sides.fill(0);
  page_count = 0;
  add_text(line1, line2, line3, line4);
  anim = 0;
}

void Messenger::set_text_face(int32_t at_x, int32_t at_y, int32_t look, const char* line1,
                              const char* line2, const char* line3, const char* line4,
                              int32_t face, int32_t side) {
  // set_text clears faces and sides, so the first page's face and side must be written after it.
  set_text(at_x, at_y, look, line1, line2, line3, line4);
  faces[0] = face;
  sides[0] = side;
}

void Messenger::add_text(const char* line1, const char* line2, const char* line3,
                         const char* line4) {
  if (page_count < 0 || page_count >= max_pages) return;
  page& p = pages[page_count];
  copy_text(p[0], line1);
  copy_text(p[1], line2);
  copy_text(p[2], line3);
  copy_text(p[3], line4);
  ++page_count;
}

void Messenger::add_text_face(const char* line1, const char* line2, const char* line3,
                              const char* line4, int32_t face, int32_t side) {
  // The guard is repeated because faces and sides are indexed by page_count before add_text checks
  // it; they fill the slot that add_text is about to fill.
  if (page_count < 0 || page_count >= max_pages) return;
  faces[page_count] = face;
  sides[page_count] = side;
  add_text(line1, line2, line3, line4);
}

int32_t Messenger::update(deer& player) {
  // Unlike the base update, a figure does not fall.
  if (touches(player) && game_input.up_pressed && player.state == 1) {
    return show(player) ? update_modal : update_nothing;
  }
  return update_nothing;
}

bool Messenger::show(deer& player) {
  act(player);
  return read_through;
}

int32_t Messenger::face_of(int32_t i) const {
  return i >= 0 && i < max_pages ? faces[i] : 0;
}

int32_t Messenger::side_of(int32_t i) const {
  return i >= 0 && i < max_pages ? sides[i] : 0;
}

void Messenger::act(deer& /*player*/) {
  const kit_handle capture = make_empty_image(screen_width, screen_height);
  set_draw_target(draw_target_front);
  capture_screen_to_image(0, 0, screen_width, screen_height, capture);
  set_draw_target(draw_target_back);

  read_through = false;
  bool running = !quit_requested();
  // page_count is a public field, so the loop is clamped to the 20 slots.
  const int32_t count = page_count < max_pages ? page_count : max_pages;
  for (int32_t i = 0; i < count && running; ++i) {
    if (process_messages() != 0) {
      request_quit();
      break;
    }
    running = open_page(i, capture) && read_page(i, capture);
    if (!running) break;
    // The next page opens from its first frame; the page sound plays after every page read, the
    // last one included.
    anim = 0;
    play_sound(sound("Sound\\page.wav"), 1, 1);
  }
  // A window closed between pages breaks out with running still true, so the quit request decides
  // the result. With no pages the run counts as read through.
  read_through = running && !quit_requested();

  // Flipping the frozen picture back leaves the screen as the dialogue found it.
  if (!quit_requested()) {
    draw_image(0, 0, capture, 1);
    flip_screen();
  }
  delete_image(capture);
  if (current_stage != nullptr) current_stage->note_modal();
}

bool Messenger::open_page(int32_t i, kit_handle capture) {
  game_input.poll();
  while (anim < opened) {
    ++anim;
    // The same face on the same side keeps the window open.
    if (anim < 5 && i > 0 && face_of(i) == face_of(i - 1) && side_of(i) == side_of(i - 1)) {
      // A page with the same face on the same side as the page before skips the slide-in and
      // starts at frame 5. Two faceless pages in a row match too, and the second then opens in a
      // single frame.
      anim = 5;
    }
    begin_frame(capture);
    draw_opening(i);
    // At frame 5 a faceless window spans 120 ± 16 × 5, that is 40 to 200, where draw_page puts it,
    // so its opening ends there.
    if (face_of(i) == 0 && anim == 5) anim = opened;
    if (!end_frame()) return false;
  }
  return true;
}

void Messenger::draw_opening(int32_t i) const {
  const int32_t a = anim;
  const int32_t face = face_of(i);
  if (face == 0) {
    draw_image_stretched(40, 120 - 16 * a, 600, 120 + 16 * a,
                         images("Image\\messewindow.png"), 1);
  } else if (side_of(i) == 0) {
    if (a < 5) {
      // The face slides in 22 pixels a frame: x is -68 at frame 1 and -2 at frame 4, then it rests
      // at 20.
      draw_image(22 * a - 90, 20, face_image(face), 1);
    } else {
      draw_image(20, 20, face_image(face), 1);
      // The bubble grows from an empty box at (120, 30) at frame 5 to 120..610 by 30..190 at frame
      // 10.
      draw_image_stretched(120, 30, 98 * a - 370, 32 * a - 130, images("Image\\hukidasi.png"), 1);
    }
  } else {
    if (a < 5) {
      draw_image_mirrored_right(640 - 22 * a, 20, face_image(face), face_box);
    } else {
      draw_image_mirrored_right(530, 20, face_image(face), face_box);
      // The reversed rectangle mirrors the bubble as it grows leftwards.
      draw_image_stretched(520, 30, 1010 - 98 * a, 32 * a - 130, images("Image\\hukidasi.png"), 1);
    }
  }
}

bool Messenger::read_page(int32_t i, kit_handle capture) {
  anim = 0;
  // Escape quits only on plain pages and right-side face pages.
  const bool esc_ends = face_of(i) == 0 || side_of(i) != 0;
  for (;;) {
    // Counts 1 to 30, then 0; the sign shows while anim is below 15.
    anim = anim < sign_cycle ? anim + 1 : 0;
    game_input.poll();
    begin_frame(capture);
    draw_page(i);
    // Tested before the flip, so this frame is never shown.
    if (esc_ends && key_down(key::escape)) {
      request_quit();
      return false;
    }
    if (!end_frame()) return false;
    if (game_input.down_pressed || (game_input.action && game_input.down)) return true;
  }
}

void Messenger::draw_page(int32_t i) const {
  const int32_t face = face_of(i);
  const uint32_t black = make_colour(0, 0, 0);
  const uint32_t white = make_colour(255, 255, 255);
  const bool sign = anim < sign_shown;
  const page& lines = pages[i];
  if (face == 0) {
    draw_image(40, 40, images("Image\\messewindow.png"), 1);
    for (int32_t j = 0; j < lines_per_page; ++j) {
      draw_text_format(60, 50 + 40 * j, white, "%s", lines[j].data());
    }
    if (sign) draw_image(565, 175, images("Image\\nextmenu.png")[0], 1);
  } else if (side_of(i) == 0) {
    draw_image(120, 30, images("Image\\hukidasi.png"), 1);
    for (int32_t j = 0; j < lines_per_page; ++j) {
      draw_text_format(150, 45 + 40 * j, black, "%s", lines[j].data());
    }
    if (sign) draw_image(575, 170, images("Image\\nextmenu.png")[1], 1);
    draw_image(20, 20, face_image(face), 1);
  } else {
    draw_image_mirrored_right(30, 30, images("Image\\hukidasi.png"), bubble_box);
    for (int32_t j = 0; j < lines_per_page; ++j) {
      draw_text_format(50, 45 + 40 * j, black, "%s", lines[j].data());
    }
    if (sign) draw_image(470, 170, images("Image\\nextmenu.png")[1], 1);
    draw_image_mirrored_right(530, 20, face_image(face), face_box);
  }
}
