// The castle's shaft behind cell 96: a closed shaft climbed floor by
// floor over six rows of boards, birds and a pillar carrier on the way,
// the door on the top floor. The room after it repeats the shaft and its
// boards, and takes them from here.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "enemies/banuan2.h"
#include "enemies/step.h"
#include "enemies/torisu3.h"
#include "stages/passage.h"

namespace castle_shaft {

// The shaft's table, 40 codes a column.
std::span<const int32_t> tiles();
// The 48 boards in their order: six floors of eight, 300 px apart.
std::span<const unit_at> boards();
// Door 0 on the top floor, whose boards are its floor line.
door_record top_door(door_target to);

}  // namespace castle_shaft

class stage96C : public passage {
 public:
  void build() override;
  void place_enemies() override;

  std::array<torisu3, 100> birds{};
  std::array<banuan2, 100> carriers{};
  std::array<step, 100> boards{};
};
