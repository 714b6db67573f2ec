/*
 * Gives stage objects gravity, pixel-by-pixel movement against the live stage's tile map and an
 * overlap test, and defines the pickup built on them. fall feeds move, which hands the horizontal
 * part and then the vertical part to the step functions. Each step function walks one pixel at a
 * time and tests the two tiles at the corners of the leading edge. It stops at anything but a pair
 * of empty cells or a pair of slowing cells.
 */
#include "core/object.h"

#include "actors/deer.h"
#include "actors/unit.h"
#include "core/draw.h"
#include "core/globals.h"
#include "core/image_catalogue.h"
#include "core/sound_catalogue.h"
#include "core/stage.h"

namespace {

constexpr int32_t fastest_fall = -11;

// The live stage's map; without a stage nothing is open.
const tilemap& live_map() {
  static const tilemap no_map{};
  return current_stage != nullptr ? current_stage->map : no_map;
}

int32_t tile(int32_t x, int32_t y) { return live_map().tile_at(x, y); }

constexpr int32_t slow = tilemap::slowing_code;

}  // namespace

void OBJECT::act(deer& /*player*/) {}

int32_t OBJECT::update(deer& player) {
  fall();
  if (touches(player)) {
    act(player);
    return update_pickup;
  }
  return update_nothing;
}

void OBJECT::draw() const { draw_world_image(x, y, image, 1); }

void OBJECT::place(int32_t at_x, int32_t at_y, int32_t new_image, int32_t new_active) {
  x = at_x;
  y = at_y;
  image = new_image;
  active = new_active;
}

int32_t OBJECT::fall() {
  // vspeed loses 1 a frame, down to -11; y grows downwards, so -vspeed is the number of pixels to
  // drop. A resting object goes to -1, is blocked and is set back to 0 each frame.
  if (vspeed > fastest_fall) --vspeed;
  const int32_t blocked = move(0, -vspeed);
  if (blocked) vspeed = 0;
  return blocked;
}

int32_t OBJECT::touches(const UNIT& unit) const {
  // Inclusive ranges: a box at x 0 with width 20 covers 0 to 19, so a unit at x 19 touches it and
  // one at x 20 does not.
  return x <= unit.x + unit.width - 1 && unit.x <= x + width - 1 &&
         y <= unit.y + unit.height - 1 && unit.y <= y + height - 1;
}

// A step through slowing cells costs more of the move than one pixel; the
// horizontal part runs in the direction it starts in, and a block there
// ends the whole move.
int32_t OBJECT::move(int32_t dx, int32_t dy) {
  if (dx < 0) {
    if (step_left(dx)) return 1;
  } else if (dx > 0) {
    if (step_right(dx)) return 1;
  }
  if (dy < 0) {
    if (step_up(dy)) return 1;
  } else if (dy > 0) {
    if (step_down(dy)) return 1;
  }
  return 0;
}

int32_t OBJECT::step_left(int32_t& dx) {
  while (dx < 0) {
    const int32_t top = tile(x - 1, y);
    const int32_t bottom = tile(x - 1, y + height - 1);
    if (x < 1) return 1;
    if (top == 0 && bottom == 0) {
      --x;
      ++dx;
    } else if (top == slow && bottom == slow) {
      --x;
      // Sideways, slowing cells cost 2 units per pixel, so dx = -5 moves 3 pixels.
      dx += 2;
    } else {
      return 1;
    }
  }
  return 0;
}

int32_t OBJECT::step_right(int32_t& dx) {
  while (dx > 0) {
    const int32_t top = tile(x + width, y);
    const int32_t bottom = tile(x + width, y + height - 1);
    // The box's right edge may not pass the map's width.
    if (x + width >= live_map().width) return 1;
    if (top == 0 && bottom == 0) {
      ++x;
      --dx;
    } else if (top == slow && bottom == slow) {
      ++x;
      dx -= 2;
    } else {
      return 1;
    }
  }
  return 0;
}

int32_t OBJECT::step_up(int32_t& dy) {
  while (dy < 0) {
    const int32_t left = tile(x, y - 1);
    const int32_t right = tile(x + width - 1, y - 1);
    // Upwards, slowing cells cost one unit, the same as empty ones, and there is no map-edge test.
    if (!((left == 0 && right == 0) || (left == slow && right == slow))) return 1;
    --y;
    ++dy;
  }
  return 0;
}

int32_t OBJECT::step_down(int32_t& dy) {
  while (dy > 0) {
    const int32_t left = tile(x, y + height);
    const int32_t right = tile(x + width - 1, y + height);
    if (y + height >= live_map().height) return 1;
    if (left == 0 && right == 0) {
      ++y;
      --dy;
    } else if (left == slow && right == slow) {
      ++y;
      // Falling through slowing cells costs 4 per pixel: a drop of 11 moves 3 pixels, as dy runs
      // 11, 7, 3, -1.
      dy -= 4;
    } else {
      return 1;
    }
  }
  return 0;
}

void ITEM::place(int32_t at_x, int32_t at_y, int32_t new_kind, int32_t new_amount) {
  x = at_x;
  y = at_y;
  kind = new_kind;
  amount = new_amount;
  width = 20;
  height = 20;
  age = 0;
  active = 1;
  // Every item kind shares cell 1; money uses cell 0.
  image = images("Image\\object.png")[kind != 0 ? 1 : 0];
}

int32_t ITEM::update(deer& player) {
  ++age;
  fall();
  // The touch is tested first, so a pickup is still collected on the frame it would vanish.
  if (touches(player)) {
    act(player);
    return update_pickup;
  }
  if (age >= vanish_age) active = 0;
  return update_nothing;
}

void ITEM::act(deer& player) {
  if (kind == 0) {
    player.add_score(amount);
    play_sound(sound("Sound\\itm00.wav"), 1, 1);
  } else {
    // An item adds one of kind - 1 to the stock; amount is only read for money.
    player.add_item_stock(kind - 1, 1);
    play_sound(sound("Sound\\itm01.wav"), 1, 1);
  }
  active = 0;
}

// From frame 240 it shows 4 frames out of every 8.
void ITEM::draw() const {
  // It blinks before it vanishes.
  if (age < blink_age || age % 8 < 4) draw_world_image(x, y, image, 1);
}
