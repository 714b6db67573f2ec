// Cell 87, played as Mari: the way to the god's sanctuary. From the low
// ground at the left through a passage under a great rock into a hall of
// ledges, to the door at its top right. The last chapter's first room
// behind cell 96 repeats its grid and takes it from here.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "core/messenger.h"
#include "enemies/hono1.h"
#include "enemies/sanmeura.h"
#include "enemies/uranochi.h"
#include "enemies/wind1.h"
#include "stages/passage.h"

namespace sanctuary_way {

// The room's table, 20 codes a column.
std::span<const int32_t> tiles();

}  // namespace sanctuary_way

class stage87 : public passage {
 public:
  void build() override;
  void place_enemies() override;
  void script(deer& player) override;

  std::array<hono1, 40> flames{};
  std::array<wind1, 40> winds{};
  std::array<uranochi, 40> walkers{};
  Messenger intro;
  std::array<sanmeura, 40> crawlers{};
};
