// Cell 78: the seat of the gods, where the teacher faces the one who sowed
// the chaos: the final boss of the main story and its two pairs of side
// parts, fought on an invisible floor.
#pragma once

#include <array>

#include "core/ending.h"
#include "core/messenger.h"
#include "enemies/dulvaq2.h"
#include "enemies/dulvaq_l.h"
#include "enemies/dulvaq_r.h"
#include "enemies/step.h"
#include "stages/finale.h"

class stage78 : public finale {
 public:
  void script(deer& player) override;
  void award_clear(deer& player) override;
  void award_great(deer& player) override;
  void place_enemies() override;
  void build() override;

  Ending ending;
  Messenger closing;
  Messenger intro;
  std::array<dulvaq2, 25> bosses{};
  std::array<dulvaq_r, 25> right_parts{};
  std::array<dulvaq_l, 25> left_parts{};
  std::array<step, 25> floor_steps{};

 private:
  struct part_place {
    int32_t x = 0;
    int32_t y = 0;
    int32_t facing = 0;
  };
  void bring_side_parts(part_place right, part_place left);
};
