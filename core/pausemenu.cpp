/*
 * Runs the pause menu as a state machine that advances by one run call per frame, with draw
 * painting the current state. phase counts frames within a state and also drives the cursor
 * animations. The states go opening, main page, closing; the options page is entered from the main
 * page and returns to it. Variant 0 gives four entries, including save and options; any other
 * variant gives two, and variant 1 also shows the frozen screen beneath. run gives -1 until
 * closing ends, then the confirmed entry's index.
 */
#include "core/pausemenu.h"

#include <algorithm>
#include <array>

#include "actors/deer.h"
#include "core/draw.h"
#include "core/game_main.h"
#include "core/image_catalogue.h"
#include "core/input.h"
#include "core/sound_catalogue.h"

namespace {

constexpr int play_type_back = 1;
constexpr int animation_steps = 30;  // opening and closing run 31 calls each
constexpr int page_cycle = 80;
constexpr int hold_limit = 30;
constexpr int darkening = 120;
constexpr int last_option = 7;

struct menu_line {
  const char* text;
  int x;
  int y;
};

// These are variant 0's entries; run returns the index of the one confirmed, 0 to 3.
constexpr std::array<menu_line, 4> field_map_entries{{
    {"ゲームにもどる", 280, 135},
    {"セーブする", 295, 205},
    {"オプション", 295, 275},
    {"現実に帰る", 295, 345},
}};

constexpr std::array<menu_line, 2> stage_entries{{
    {"ゲームにもどる", 280, 135},
    {"命を投げ捨てる", 280, 205},
}};

// The four switches of options 2 to 5, with their ON and OFF texts.
struct switch_line {
  // This points to the settings_block field that the line shows and toggles; option cursor c uses
  // entry c - 2.
  int32_t settings_block::*value;
  const char* on_text;
  const char* off_text;
  int x;
  int y;
};

constexpr std::array<switch_line, 4> switch_lines{{
    {&settings_block::auto_save, "オートセーブ　ON", "オートセーブ　OFF", 253, 150},
    {&settings_block::frame_skip, "フレームスキップ　ON", "フレームスキップ　OFF", 238, 200},
    {&settings_block::screen_mode, "ウインドウモード　ON", "ウインドウモード　OFF", 238, 250},
    {&settings_block::time_view, "ステージ時間表示　ON", "ステージ時間表示　OFF", 238, 300},
}};

void play(kit_handle handle) { play_sound(handle, play_type_back, 1); }

// Only a save that reached the disk is announced as one.
void announce_save(bool saved) {
  play(saved ? sound("Sound\\enter.wav") : sound("Sound\\error.wav"));
}

uint32_t white() { return make_colour(255, 255, 255); }

void draw_darkening(int alpha) {
  draw_image_stretched_alpha(0, 0, 640, 480, images("Image\\blackdot.png"), 0, alpha);
}

// Horizontal offset of the cursor trail at step s of its 80-step lap.
int trail_x(int s) {
  // Together with wave(s, 5, 1), this laps a 155 by 35 rectangle clockwise. It runs right along
  // the top for s 2 to 31, down the right side for 34 to 40, left along the bottom for 42 to 71,
  // and up the left side for 74 to 79.
  if (s <= 1) return 0;
  if (s <= 31) return 5 * (s - 1);
  if (s <= 41) return 155;
  if (s <= 71) return 5 * (72 - s);
  return 0;
}

// This is the index of the last main-page entry: 3 of four for variant 0, otherwise 1 of two.
int last_main_entry(int32_t variant) { return variant == 0 ? 3 : 1; }

}  // namespace

pausemenu::pausemenu() { reset(); }

void pausemenu::reset() {
  variant = 0;
  cursor = 0;
  phase = 0;
  state = state_opening;
}

int32_t pausemenu::wave(int32_t t, int32_t amplitude, int32_t direction) {
  // Adding 80 keeps any t from -80 up non-negative, and direction 0 mirrors the lap. The offset
  // stays 0 for u 0 to 33, climbs to 6 × amplitude by 39, holds 7 × amplitude for 40 to 73, and
  // falls back over 74 to 79.
  int32_t u = (t + page_cycle) % page_cycle;
  if (direction == 0) u = page_cycle - u;
  if (u >= 0 && u <= 33) return 0;
  if (u >= 34 && u <= 39) return amplitude * (u - 33);
  if (u >= 40 && u <= 73) return 7 * amplitude;
  if (u >= 74 && u <= 79) return amplitude * (page_cycle - u);
  return 0;
}

int32_t pausemenu::run(int32_t chosen_variant, deer& player) {
  switch (state) {
    case state_opening:
      // The variant is only taken on the first opening call, so it holds until the menu closes.
      if (phase == 0) variant = chosen_variant;
      open_step();
      return -1;
    case state_main:
      main_step(player);
      return -1;
    case state_closing:
      return close_step();
    case state_options:
      options_step();
      return -1;
    default:
      return -1;
  }
}

void pausemenu::open_step() {
  if (phase == 0) {
    cursor = 0;
    if (variant == 1) {
      // Variant 1 freezes the shown frame so that draw can paint it under the menu every frame.
      capture = make_empty_image(640, 480, 0);
      set_draw_target(draw_target_front);
      const int copied = capture_screen_to_image(0, 0, 640, 480, capture, 1);
      set_draw_target(draw_target_back);
      // A failed copy shows nothing rather than a blank picture.
      if (copied == -1 && capture != -1) {
        delete_image(capture);
        capture = -1;
      }
    }
  }
  if (++phase > animation_steps) {
    phase = 0;
    state = state_main;
  }
}

void pausemenu::main_step(deer& player) {
  if (++phase > page_cycle) phase = 0;
  if (game_input.up_pressed == 1) {
    if (cursor > 0) {
      --cursor;
      play(sound("Sound\\cursor.wav"));
    }
  } else if (game_input.down_pressed == 1) {
    if (cursor < last_main_entry(variant)) {
      ++cursor;
      play(sound("Sound\\cursor.wav"));
    }
  } else if (game_input.attack_pressed == 1) {
    // Closing is set before the entry acts so that the options entry can override it; save and the
    // other entries close the menu and return their index.
    phase = 0;
    state = state_closing;
    confirm_main_entry(player);
  } else if (game_input.pause_pressed == 1) {
    play(sound("Sound\\cancel.wav"));
    // Cancelling with pause returns 0, the back-to-game entry.
    cursor = 0;
    state = state_closing;
    phase = 0;
  }
}

void pausemenu::confirm_main_entry(deer& player) {
  if (variant != 0) {
    if (cursor == 0) play(sound("Sound\\cancel.wav"));
    return;
  }
  switch (cursor) {
    case 0:
      play(sound("Sound\\cancel.wav"));
      break;
    case 1:
      announce_save(player.write_save() == 0);
      break;
    case 2:
      // The backup lets cancel undo every edit made on the options page.
      settings_backup = settings;
      left_hold = 0;
      right_hold = 0;
      state = state_options;
      phase = 0;
      cursor = 0;
      break;
    default:
      break;
  }
}

int32_t pausemenu::close_step() {
  if (++phase <= animation_steps) return -1;
  state = state_opening;
  phase = 0;
  if (variant == 1) {
    delete_image(capture);
    capture = -1;
  }
  // A button still held must not count as just pressed for the rest of the frame.
  game_input.poll();
  // This gives the chosen entry's index, or 0 after a cancel; the state is back to opening, ready
  // for the next pause.
  return cursor;
}

void pausemenu::options_step() {
  if (++phase > page_cycle) phase = 0;
  if (game_input.up_pressed == 1) {
    left_hold = 0;
    right_hold = 0;
    if (cursor > 0) {
      --cursor;
      play(sound("Sound\\cursor.wav"));
    }
  } else if (game_input.down_pressed == 1) {
    left_hold = 0;
    right_hold = 0;
    if (cursor < last_option) {
      ++cursor;
      play(sound("Sound\\cursor.wav"));
    }
  } else if (game_input.pause_pressed == 1) {
    left_hold = 0;
    right_hold = 0;
    leave_options(true);
    return;
  } else {
    track_holds();
  }
  options_entry_reacts();
}

void pausemenu::track_holds() {
  if (game_input.left != 0) {
    // Left wins over right; a held direction counts up to 30 and stays there.
    left_hold = std::min(left_hold + 1, hold_limit);
    right_hold = 0;
  } else {
    left_hold = 0;
    right_hold = game_input.right != 0 ? std::min(right_hold + 1, hold_limit) : 0;
  }
}

void pausemenu::options_entry_reacts() {
  // A direction acts on its press, then on every frame once it has been held for 30 frames.
  const bool left_acts = game_input.left_pressed == 1 || left_hold >= hold_limit;
  const bool right_acts = game_input.right_pressed == 1 || right_hold >= hold_limit;
  if (cursor == 0 || cursor == 1) {
    int32_t& volume = cursor == 0 ? bgm_volume : sound_volume;
    if (left_acts) {
      if (volume > 0) --volume;
    } else if (right_acts) {
      // Volumes stay within 0 to 255; only the effect volume is pushed to the sound system here.
      if (volume < 255) ++volume;
    }
    if (cursor == 1 && (left_acts || right_acts)) set_effect_volume(sound_volume);
  } else if (cursor >= 2 && cursor <= 5) {
    // Switches flip only on a fresh press, with no repeat; any value other than 1 becomes 1.
    if (game_input.left_pressed == 1 || game_input.right_pressed == 1) {
      int32_t& value = settings.*switch_lines[static_cast<size_t>(cursor - 2)].value;
      value = value == 1 ? 0 : 1;
    }
  } else if (game_input.attack_pressed == 1) {
    // Cursor 6, save, keeps the edits; cursor 7, cancel, restores the backup.
    leave_options(cursor == last_option);
  }
}

// Back to the main page on "オプション", keeping the edited settings (saved)
// or putting the backup back (cancelled).
void pausemenu::leave_options(bool restore) {
  if (restore) settings = settings_backup;
  state = state_main;
  phase = 0;
  cursor = 2;
  if (restore) {
    play(sound("Sound\\cancel.wav"));
    // The effect volume is reset too, since edits to it were heard as they were made.
    set_effect_volume(sound_volume);
    return;
  }
  announce_save(save_settings());
  set_effect_volume(sound_volume);
  // The window mode is only reapplied when it changed.
  if (screen_mode != settings_backup.screen_mode) apply_window_mode();
}

void pausemenu::draw() {
  if (variant == 1) draw_image(0, 0, capture, 0);
  switch (state) {
    case state_opening:
      // Opening darkens from 0 to 120 as phase goes from 0 to 30; closing runs the reverse.
      draw_darkening(4 * phase);
      break;
    case state_closing:
      draw_darkening(4 * (animation_steps - phase));
      break;
    case state_main:
      draw_darkening(darkening);
      draw_main_page();
      break;
    case state_options:
      draw_darkening(darkening);
      draw_options_page();
      break;
    default:
      break;
  }
}

void pausemenu::draw_main_page() const {
  // Entry rows are 70 pixels apart, and the trail sits 9 pixels above each text, at 126, 196, 266
  // and 336.
  draw_cursor_trail(258, 126 + 70 * cursor);
  const auto draw_lines = [](const auto& lines) {
    for (const menu_line& line : lines) draw_text_format(line.x, line.y, white(), "%s", line.text);
  };
  if (variant == 0) {
    draw_lines(field_map_entries);
  } else {
    draw_lines(stage_entries);
  }
}

void pausemenu::draw_options_page() const {
  draw_text_format(260, 50, white(), "ＢＧＭ音量　%d", bgm_volume);
  draw_text_format(260, 100, white(), "効果音音量　%d", sound_volume);
  for (const switch_line& line : switch_lines) {
    const char* text = settings.*line.value != 0 ? line.on_text : line.off_text;
    draw_text_format(line.x, line.y, white(), "%s", text);
  }
  draw_text_format(280, 350, white(), "%s", "設定を保存");
  draw_text_format(280, 400, white(), "%s", "キャンセル");
  if (cursor <= 5) {
    // The arrows blink 20 frames on and 20 off, beside rows 50 pixels apart from y 50.
    if (phase % 40 < 20) {
      const auto arrows = images("Image\\nextmenu.png");
      draw_image(200, 50 * (cursor + 1), arrows[2], 1);
      draw_image(425, 50 * (cursor + 1), arrows[4], 1);
    }
  } else {
    // Save and cancel, cursor 6 and 7, get the trail at 340 and 390, 10 pixels above their texts.
    draw_cursor_trail(242, 40 + 50 * cursor);
  }
}

// Two chains of twenty squares, brightest at their heads, half a lap apart.
void pausemenu::draw_cursor_trail(int left, int top) const {
  const kit_handle square = images("Image\\whitedot.png");
  for (int k = 0; k < 20; ++k) {
    const int alpha = 10 * (k + 1);
    for (const int offset : {42, 2}) {
      // Squares are 2 steps apart, so each chain spans 40 steps, half of the 80-step lap. A higher
      // k is further ahead and is drawn brighter, with alpha from 10 to 200.
      const int s = (phase + offset + 2 * k) % page_cycle;
      draw_image_rotated_mirror_alpha(left + trail_x(s), top + wave(s, 5, 1), 10.0, 0.0,
                                      square, alpha, 0);
    }
  }
}
