// What the paper spirits share: a 50x100 body that flies and hurts by
// touch, torn by slashes while strikes and thrusts glance off it, and a
// dying held on its second cell.
#pragma once

#include "enemies/flyer_common.h"

class paper_spirit : public drifting_flyer {
 protected:
  // The paper body with the hit points, power and shot slots that
  // `spirit` gives.
  void build_paper(const enemy_constants& spirit);
  static constexpr dying_sequence paper_dying(image_group sheet) {
    return {.sheet = sheet, .frames = dying_frames::fixed, .cell = 1, .blink_from = 1};
  }
  // The weavers' whole think: the weave toward the player, then the dying.
  void think_weaver(const UNIT& player, image_group sheet);
};
static_assert(has_enemy_shape<paper_spirit>);
