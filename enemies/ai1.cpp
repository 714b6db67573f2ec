#include "enemies/ai1.h"

#include <array>

namespace {

constexpr enemy_constants constants{.hp = 4000, .width = 200, .height = 200, .power = 30, .shots = 200};
// The second and third strikes come only when it is hurt.
constexpr std::array<strike_time, 3> rain{{{50, 0}, {70, 2}, {90, 4}}};

}  // namespace

ai1::ai1() { build(constants); }

void ai1::think(deer& player) { duel_think(player, {.rain = rain}); }
