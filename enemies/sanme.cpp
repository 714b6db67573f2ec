#include "enemies/sanme.h"

#include <array>

namespace {

constexpr enemy_constants constants{
    .hp = 220, .width = 50, .height = 50, .power = 30, .shots = 100};
constexpr image_group sheet = images("Image\\sanme.png");
constexpr int32_t bullet_kind = 9;
constexpr int32_t bullet_size = 30;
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
  start_dying_when_beaten();
  switch (state) {
    case 0:
      fall_creeping(sheet);
      break;
    case 1:
      start_crawl();
      break;
    case 3:
      crawl(sheet, 2);
      break;
    case 4:
      turn_to_aim(player, sheet);
      break;
    case 2: {
      const int32_t t = aim_frame(player);
      image = sheet_cell(sheet, (t / 5) % 2);
      if (t == aim_frames) {
        end_aim();
        const double aim = aim_at(player);
        for (const double way : five_ways) {
          shooters::fire_fan(*this, power, centre_x(*this) - bullet_size / 2,
                             centre_y(*this) - bullet_size / 2, aim + way, group, bullet_kind);
        }
      }
      break;
    }
    case 10:
      run_dying(dying);
      break;
    default:
      break;
  }
}
