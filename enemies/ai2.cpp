/*
 * Builds the second duelist with more hit points and room for 500 shots, then passes duel_think
 * its heavier settings every frame.
 */
#include "enemies/ai2.h"

#include <array>

namespace {

constexpr enemy_constants constants{.hp = 5000, .width = 200, .height = 200, .power = 30, .shots = 500};
constexpr std::array<strike_time, 3> rain{{{50, 0}, {70, 0}, {90, 2}}};

}  // namespace

ai2::ai2() { build(constants); }

void ai2::think(deer& player) {
  duel_think(player, {.volley_count = 7,
                      .volley_step = angles::two_pi / 7,
                      .fans_both_ways = true,
                      .leap_sprays = true,
                      .rain = rain});
}
