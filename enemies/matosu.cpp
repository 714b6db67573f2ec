/*
 * Runs the first fight on the shared village-eater moves: fall, walk 30 frames, then draw one of
 * three attacks, each ending back in the walk.
 */
#include "enemies/matosu.h"

namespace {

constexpr enemy_constants constants{.hp = 1500, .width = 200, .height = 400, .power = 45,
                                    .shots = 100, .flags = enemy_flag::contact};

// Rock column, boulder spread, rise and fan.
constexpr eater_choice<3> player_higher{{{25, 2}, {65, 3}, {101, 4}}};
// A level or lower player gets rock columns on 35 of 101 draws instead of 25, and the fan on 26
// instead of 36.
constexpr eater_choice<3> player_not_higher{{{35, 2}, {75, 3}, {101, 4}}};

}  // namespace

matosu::matosu() { build(constants, {{elements::strike, ENEMY::resists}}); }

void matosu::think(deer& player) {
  begin_frame();
  switch (state) {
    case 0: falling(); break;
    case 1:
      // The walk counts its steps, for nothing.
      if (walk(true)) choose(player, player_higher, player_not_higher);
      break;
    case 2: rock_column(); break;
    case 3: boulder_spread(player); break;
    case 4: rise_and_fan(player); break;
    case dying_state: dying(); break;
    default: break;
  }
}
