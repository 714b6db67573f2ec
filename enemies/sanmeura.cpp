/*
 * Builds the 350 HP crawling shooter on the same crawl and aim cycle, firing single shots, one per
 * five_ways entry, on frames 30, 35 and 39.
 */
#include "enemies/sanmeura.h"

namespace {

constexpr enemy_constants constants{
    .hp = 350, .width = 50, .height = 50, .power = 30, .shots = 100};
constexpr image_group sheet = images("Image\\sanmeura.png");
constexpr int32_t bullet_kind = 9;
constexpr int32_t bullet_size = 30;
constexpr dying_sequence dying{
    .sheet = sheet, .frames = dying_frames::fixed, .cell = 0, .blink_from = 28, .end = 28};

constexpr bool fires_at(int32_t t) { return t == 30 || t == 35 || t == 39; }

}  // namespace

sanmeura::sanmeura() {
  build(constants, {{elements::strike, ENEMY::resists},
                    {elements::slash, ENEMY::resists},
                    {elements::pierce, ENEMY::weak}});
}

void sanmeura::think(deer& player) {
  sanme_cycle(player, sheet, dying, [&] { crawl(sheet, 2); }, [&](int32_t t) {
    // Ending the aim does not return, so the later fire frames still run, and each ring calls
    // aim_at anew for the player's current spot.
    if (t == aim_frames) end_aim();
    if (fires_at(t)) {
      shooters::fire_fan_from_centre(*this, bullet_size, aim_at(player), five_ways, bullet_kind);
    }
  });
}
