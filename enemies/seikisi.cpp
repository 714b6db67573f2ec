#include "enemies/seikisi.h"

#include <array>

namespace {

constexpr enemy_constants constants{
    .hp = 220, .width = 50, .height = 50, .power = 15, .shots = 100};
constexpr image_group sheet = images("Image\\seikisi.png");
constexpr int32_t fire_bullet = 26;
constexpr int32_t bullet_size = 30;
constexpr std::array<double, 4> spread{angles::pi / 60, -angles::pi / 60, angles::pi / 30,
                                       -angles::pi / 30};
constexpr int32_t raise_shield_timer = 30;
constexpr int32_t guard_last_timer = 119;
constexpr dying_sequence dying{
    .sheet = sheet, .frames = dying_frames::fixed, .cell = 0, .blink_from = 28, .end = 28};

}  // namespace

seikisi::seikisi() { build(constants); }

void seikisi::think(deer& player) {
  // Normal to every element, except while the shield is up.
  affinity.fill(ENEMY::normal);
  start_dying_when_beaten();
  switch (state) {
    case 0:
      fall_creeping(sheet);
      break;
    case 1:
      start_crawl();
      break;
    case 3:
      guard();
      break;
    case 4:
      turn_to_aim(player, sheet);
      break;
    case 2: {
      const int32_t t = aim_frame(player);
      image = sheet_cell(sheet, (t / 5) % 2);
      if (t == aim_frames) {
        end_aim();
        shooters::fire_fan(*this, power, centre_x(*this) - bullet_size / 2,
                           centre_y(*this) - bullet_size / 2, aim_at(player), spread, fire_bullet);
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

// Standing still for 120 frames; from the 31st the shield is up, flashing,
// and nothing hurts it.
void seikisi::guard() {
  const int32_t timer = state_timer;
  if (timer < raise_shield_timer) {
    image = sheet_cell(sheet, 2);
  } else {
    image = sheet_cell(sheet, timer % 8 < 6 ? 4 : 3);
    affinity.fill(ENEMY::immune);
  }
  ++state_timer;
  if (timer == guard_last_timer) {
    state_timer = 0;
    state = 4;
  }
}
