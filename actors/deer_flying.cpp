// Flying mode: the teacher flies freely, shoots upwards while attack is
// held and fires the element shots of her slots.
#include <array>
#include <cstddef>

#include "actors/angles.h"
#include "actors/deer.h"
#include "actors/deer_arsenal.h"
#include "core/image_catalogue.h"
#include "core/input.h"

using namespace arsenal;

namespace {

constexpr int32_t flying_shot_kind = 5;
constexpr int32_t aqua_kind = 40;
constexpr int32_t wind_kind = 46;
constexpr int32_t earth_kind = 111;
constexpr int32_t spirit_kind = 56;

constexpr int32_t shot_interval = 10;  // frames between the shots of a held attack
constexpr int32_t spirit_force_cost = 90;
constexpr int32_t spirit_force_cutin = 9;
constexpr int32_t spirit_columns = 18;
constexpr int32_t spirit_column_step = 40;

// Cooldowns of the four element shots, in frames.
constexpr std::array<int32_t, 4> flying_cooldowns{750, 600, 500, 30};

}  // namespace

bool deer::can_use_flying_weapon(int32_t slot) const {
  if (!slot_is_ready(slot)) return false;
  const int32_t weapon = flying_slots[static_cast<std::size_t>(slot)];
  if (weapon == aqua_shot || weapon == wind_shot || weapon == earth_shot) return true;
  return weapon == spirit_force && ms >= spirit_force_cost;
}

void deer::update_flying() {
  if (anim_counter > 0) --anim_counter;
  vspeed = 1;  // with the gravity step she hangs in the air
  image = images("Image\\ulvaqsensei.png")[0];

  const int32_t step = game_input.jump ? 2 : accelerated() ? 8 : 4;
  if (game_input.right) move(step, 0);
  if (game_input.left) move(-step, 0);
  // Up stops at the map's top edge; down stops on tiles and platforms.
  if (game_input.up && y > 0) {
    move(0, -step);
  } else if (game_input.down) {
    move(0, step);
  }

  if (game_input.attack && anim_counter == 0) {
    fire_shot(power, x + 3, y, angles::three_half_pi, flying_shot_kind);
    anim_counter = shot_interval;
  }
  if (game_input.mana_weapon_use_pressed) fire_flying_weapon();
}

void deer::fire_flying_weapon() {
  if (!slot_is_ready(current_slot)) return;
  const int32_t weapon = flying_slots[static_cast<std::size_t>(current_slot)];
  switch (weapon) {
    case aqua_shot:
      fire_shot(20 * power, x - 35, y - 35, angles::three_half_pi, aqua_kind);
      break;
    case wind_shot:
      fire_shot(30 * power, x - 10, y - 10, 7 * angles::pi / 6, wind_kind);
      fire_shot(30 * power, x - 10, y - 10, 11 * angles::pi / 6, wind_kind);
      break;
    case earth_shot:
      fire_shot(40 * power, x + width / 2 - 100, y + height / 2 - 100, 0, earth_kind);
      break;
    case spirit_force:
      if (ms < spirit_force_cost) return;
      blink = 120;
      show_move_cutin(spirit_force_cutin);
      bullet_clear_timer = 60;
      // Three rows of rising spirits across the arena, from below it.
      for (int32_t column = 0; column < spirit_columns; ++column) {
        const int32_t at_x = column * spirit_column_step;
        fire_shot_mode(50 * power, at_x, y + 440, 0, spirit_kind, 14);
        fire_shot_mode(50 * power, at_x - 20, y + 500, 0, spirit_kind, 16);
        fire_shot_mode(50 * power, at_x, y + 560, 0, spirit_kind, 18);
      }
      ms -= spirit_force_cost;
      break;
    default:
      return;
  }
  set_slot_cooldown(flying_cooldowns[static_cast<std::size_t>(weapon)]);
}
