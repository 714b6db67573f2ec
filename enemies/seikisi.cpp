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
  sanme_cycle(player, sheet, dying, [&] { guard(); }, [&](int32_t t) {
    if (t != aim_frames) return;
    end_aim();
    shooters::fire_fan_from_centre(*this, bullet_size, aim_at(player), spread, fire_bullet);
  });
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
