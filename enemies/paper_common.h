// What the paper spirits share: a 50x100 body that flies and hurts by
// touch, torn by slashes while strikes and thrusts glance off it, and a
// dying held on its second cell.
#pragma once

#include <cstdint>

#include "enemies/flyer_common.h"

// The numbers by which one paper spirit differs from another.
struct paper_body {
  int32_t hp = 0;
  int32_t power = 0;
  int32_t shots = 0;
};

class paper_spirit : public drifting_flyer {
 protected:
  void build_paper(const paper_body& body);
  static constexpr dying_sequence paper_dying(image_group sheet) {
    return {.sheet = sheet, .frames = dying_frames::fixed, .cell = 1, .blink_from = 1};
  }
  // The weavers' whole think: the weave toward the player, then the dying.
  void think_weaver(const UNIT& player, image_group sheet);
};
static_assert(has_enemy_shape<paper_spirit>);
