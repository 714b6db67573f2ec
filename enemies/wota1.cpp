#include "enemies/wota1.h"

#include "enemies/flyer_common.h"

namespace {

constexpr enemy_constants constants{.hp = 180, .width = 100, .height = 100, .power = 30,
                                    .shots = 50, .element = elements::water,
                                    .flags = enemy_flag::flying | enemy_flag::contact};
constexpr image_group sheet = images("Image\\wota01.png");
constexpr dying_sequence dying{
    .sheet = sheet, .frames = dying_frames::alternating, .cell = 0, .blink_from = 28, .end = 28};
constexpr int32_t ring_wait = 20;
constexpr int32_t ring_count = 7;
constexpr int32_t water_bullet = 76;
constexpr int32_t high_above_player = 200;

}  // namespace

wota1::wota1() {
  build(constants, {{elements::fire, ENEMY::weak}, {elements::water, ENEMY::resists}});
}

void wota1::think(deer& player) {
  using angles::pi;
  start_dying_when_beaten();
  switch (state) {
    case 0:
      if (state_timer < ring_wait) {
        ++state_timer;
      } else {
        // Every other direction of fourteen, the whole ring turned a little.
        const int32_t r = random_up_to(100);
        fire_ring(*this, {.power = power, .size = 30, .kind = water_bullet}, ring_count,
                  [&](int32_t i) { return (2 * i) * pi / 7 + r * pi / 700; });
        // A new drift: either way sideways; either way up or down when well
        // above the player, else mostly upward.
        param_a = random_up_to(1);
        if (y < player.y - high_above_player) {
          param_b = random_up_to(1);
        } else {
          param_b = random_up_to(10) >= 8 ? 1 : 0;
        }
        state_timer = 0;
      }
      image = sheet_cell(sheet, state_timer < 10 ? 0 : 1);
      move(param_a * 2 - 1, 0);
      move(0, param_b * 2 - 1);
      if (y < 0 && param_b == 0) param_b = 1;  // never above the top of the map
      break;
    case 10:
      run_dying(dying);
      break;
    default:
      break;
  }
}
