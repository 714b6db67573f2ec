/*
 * Sells four weapons for stars through a modal window. setup fills each offer's price, name and
 * four description lines from the weapon tables of the given mode. update lets the figure fall and
 * calls act when the player stands at it with up pressed. act freezes a capture of the screen and
 * loops input, handle_input and draw_window until the shop is left or a quit is requested.
 * Ownership is looked up in the table of the player's current mode.
 */
#include "core/skillshop.h"

#include <cstring>

#include "actors/deer.h"
#include "core/draw.h"
#include "core/globals.h"
#include "core/image_catalogue.h"
#include "core/input.h"
#include "core/quit.h"
#include "core/sound_catalogue.h"

namespace {

constexpr int32_t screen_width = 640;
constexpr int32_t screen_height = 480;
constexpr int32_t shop_size = 50;
constexpr int32_t shop_cell = 8;     // of "Image\messe.png", for look 0
constexpr int32_t mari_offers = 2;   // the setup mode that sells Mari weapons
constexpr int32_t settle_ms = 500;   // after closing, before the stage runs again
constexpr int32_t list_top = 130;
constexpr int32_t list_step = 30;
constexpr std::array<int32_t, skillshop::lines_per_offer> description_ys{300, 320, 350, 370};

struct panel {
  int x, y, width, height;
};
constexpr std::array<panel, 5> panels{{
    {40, 20, 260, 40},
    {350, 20, 250, 40},
    {40, 70, 560, 40},
    {40, 110, 560, 180},
    {40, 290, 560, 110},
}};

// The player's ownership flag of weapon w in the table of the current mode;
// null in flying mode (nothing is sold there) and for an id outside it.
template <typename Player>
auto owned_flag(Player& player, int32_t w) -> decltype(&player.weapons_owned[0]) {
  // The table follows the player's mode at the time of the call, not the mode the shop was set up
  // with.
  if (w < 0) return nullptr;
  const int32_t mode = player.get_mode();
  if (mode == deer::normal_mode) {
    return w < static_cast<int32_t>(player.weapons_owned.size()) ? &player.weapons_owned[w] : nullptr;
  }
  if (mode == deer::mari_mode) {
    return w < static_cast<int32_t>(player.mari_weapons_owned.size()) ? &player.mari_weapons_owned[w]
                                                                       : nullptr;
  }
  return nullptr;
}

kit_handle take_capture() {
  // Copies what is on screen now from the front buffer, then drawing returns to the back buffer;
  // act deletes the image.
  const kit_handle capture = make_empty_image(screen_width, screen_height);
  set_draw_target(draw_target_front);
  capture_screen_to_image(0, 0, screen_width, screen_height, capture);
  set_draw_target(draw_target_back);
  return capture;
}

}  // namespace

void skillshop::setup(int32_t at_x, int32_t at_y, int32_t look, const char* shop_title,
                      int32_t weapon1, int32_t weapon2, int32_t weapon3, int32_t weapon4,
                      int32_t mode) {
  x = at_x;
  y = at_y;
  width = shop_size;
  height = shop_size;
  active = 1;
  kind = look;
  // Only look 0 gets a picture; other looks get handle 0.
  image = look == 0 ? images("Image\\messe.png")[shop_cell] : 0;
  weapons = {weapon1, weapon2, weapon3, weapon4};
  for (int32_t i = 0; i < offer_count; ++i) {
    prices[i] = weapon_price(weapons[i], mode);
    std::array<text_line, lines_per_offer>& lines = texts[i];
    if (mode == mari_offers) {
      mari_weapon_texts(weapons[i], names[i], lines[0], lines[1], lines[2], lines[3]);
    } else {
      weapon_texts(weapons[i], names[i], lines[0], lines[1], lines[2], lines[3]);
    }
  }
  // The title is zero-filled first and the copy is capped at 63 bytes, so it always ends in a
  // zero.
  title.fill(0);
  if (shop_title != nullptr) {
    std::memcpy(title.data(), shop_title, text_bytes_within(shop_title, title_bytes - 1));
  }
}

int32_t skillshop::update(deer& player) {
  fall();
  // act runs the whole shop before update returns 2.
  if (touches(player) && game_input.up_pressed && player.state == 1) {
    act(player);
    return update_modal;
  }
  return update_nothing;
}

bool skillshop::can_buy(const deer& player, int32_t i) const {
  if (i < 0 || i >= offer_count) return false;
  const int32_t* owned = owned_flag(player, weapons[i]);
  // An unknown id, an owned weapon or too few stars fails: 120 stars against a price of 150 shows
  // the offer grey, and buying it plays the error sound.
  return owned != nullptr && *owned == 0 && player.get_stars() >= prices[i];
}

void skillshop::buy(deer& player, int32_t i) {
  if (!can_buy(player, i)) {
    play_sound(sound("Sound\\error.wav"), 1, 1);
    return;
  }
  *owned_flag(player, weapons[i]) = 1;
  player.add_stars(-prices[i]);
  play_sound(sound("Sound\\itm00.wav"), 1, 1);
}

bool skillshop::handle_input(deer& player, int32_t& cursor) {
  if (game_input.attack_pressed) {
    if (cursor == leave_entry) {
      play_sound(sound("Sound\\cancel.wav"), 1, 1);
      return false;
    }
    buy(player, cursor);
  } else if (game_input.mana_weapon_change_pressed) {
    play_sound(sound("Sound\\cancel.wav"), 1, 1);
    return false;
  } else if (game_input.down_pressed) {
    // The cursor runs from 0 to 4 without wrapping; the sound plays only on a real move.
    if (cursor < leave_entry) {
      ++cursor;
      play_sound(sound("Sound\\cursor.wav"), 1, 1);
    }
  } else if (game_input.up_pressed) {
    if (cursor > 0) {
      --cursor;
      play_sound(sound("Sound\\cursor.wav"), 1, 1);
    }
  }
  return true;
}

void skillshop::draw_window(const deer& player, kit_handle capture, int32_t cursor) const {
  const uint32_t white = make_colour(255, 255, 255);
  const uint32_t grey = make_colour(150, 150, 150);
  clear_draw_target();
  draw_image(0, 0, capture, 1);
  for (const panel& p : panels) draw_panel(p.x, p.y, p.width, p.height, make_colour(0, 100, 0), 190);

  draw_text_format(60, 30, white, "%s", title.data());
  draw_text_format(370, 30, white, "所持☆:");
  draw_text_format(450, 30, white, "%d", player.get_stars());
  draw_text_format(80, 80, white, "技名");
  draw_text_format(280, 80, white, "必要☆");
  if (cursor < leave_entry) {
    for (int32_t k = 0; k < lines_per_offer; ++k) {
      draw_text_format_font(50, description_ys[k], white, font13, "%s", texts[cursor][k].data());
    }
  } else {
    draw_text_format(50, 300, white, "さようなら！");
  }
  for (int32_t k = 0; k < offer_count; ++k) {
    const int32_t line_y = list_top + list_step * k;
    const uint32_t colour = can_buy(player, k) ? white : grey;
    draw_text_format(80, line_y, colour, "%s", names[k].data());
    draw_text_format(280, line_y, colour, "%d", prices[k]);
  }
  draw_text_format(80, 250, white, "帰る");
  // The marker marks the cursor's row: cursor 4 gives y 130 + 30 * 4 = 250, the row of the leave
  // text.
  draw_image_part(50, list_top + list_step * cursor, 273, 34, 28, 19,
                  images("Image\\stetus.png"), 1);
  flip_screen();
}

void skillshop::act(deer& player) {
  // With a quit pending, no capture is made and the shop never opens.
  if (quit_requested()) return;
  const kit_handle capture = take_capture();
  int32_t cursor = 0;
  bool open = true;
  while (open) {
    if (process_messages() != 0) {
      request_quit();
      break;
    }
    game_input.poll();
    if (key_down(key::escape)) {
      request_quit();
      break;
    }
    open = handle_input(player, cursor);
    // Nothing is drawn on the closing pass.
    if (open) draw_window(player, capture, cursor);
  }
  if (!quit_requested()) {
    wait_ms(settle_ms);
    game_input.poll();  // the key that closed the shop must not act in the stage
  }
  // The capture is freed on every way out, quit included.
  delete_image(capture);
}
