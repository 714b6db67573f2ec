/*
 * Builds the 220 HP crawling shooter and gives sanme_cycle a crawl for walking and a callback fed
 * the state timer. Only at t == aim_frames does it end the aim and fire one three-shot fan of
 * kind-9 shots per five_ways entry.
 */
#include "enemies/sanme.h"

#include <array>

namespace {

constexpr enemy_constants constants{
    .hp = 220, .width = 50, .height = 50, .power = 30, .shots = 100};
constexpr image_group sheet = images("Image\\sanme.png");
constexpr int32_t bullet_kind = 9;
constexpr int32_t bullet_size = 30;
// Each fan is the aim itself and 3 degrees to either side of it (pi / 60).
constexpr std::array<double, 3> group{0.0, angles::pi / 60, -angles::pi / 60};
constexpr dying_sequence dying{
    .sheet = sheet, .frames = dying_frames::fixed, .cell = 0, .blink_from = 28, .end = 28};

}  // namespace

sanme::sanme() {
  build(constants, {{elements::strike, ENEMY::resists},
                    {elements::slash, ENEMY::resists},
                    {elements::pierce, ENEMY::weak}});
}

void sanme::think(deer& player) {
  sanme_cycle(player, sheet, dying, [&] { crawl(sheet, 2); }, [&](int32_t t) {
    if (t != aim_frames) return;
    end_aim();
    const double aim = aim_at(player);
    for (const double way : five_ways) {
      shooters::fire_fan_from_centre(*this, bullet_size, aim + way, group, bullet_kind);
    }
  });
}
