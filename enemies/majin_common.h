// What the demons share: a square flying body that hurts by touch, weak to
// element 7 and resisting element 8; the band at the top of the stage they
// keep to; their rings of sixteen stars; and the dying.
#pragma once

#include <cstdint>

#include "enemies/enemy_common.h"

class demon : public ENEMY {
 protected:
  // The band of the stage from y 0 down to this.
  static constexpr int32_t band_bottom = 100;
  // A ring: sixteen stars of kind 61, 20 px, an eighth of a half turn apart.
  static constexpr int32_t star_kind = 61;
  static constexpr int32_t star_size = 20;
  static constexpr int32_t ring_stars = 16;
  static constexpr double star_step = 3.1415926205 * 0.125;

  // A demon's body, of power 30, with the hit points, size and shot slots
  // that `kind` gives.
  void build_demon(const enemy_constants& kind);
  static constexpr dying_sequence demon_dying(image_group sheet) {
    return {.sheet = sheet, .frames = dying_frames::alternating, .cell = 0, .blink_from = 28,
            .end = 28};
  }
};
static_assert(has_enemy_shape<demon>);
