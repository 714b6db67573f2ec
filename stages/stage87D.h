// The last passage of cell 87's chain: a closed hall where the big walker
// stands among three small ones; its door opens once the big one is gone,
// whether the small ones live or not. The last chapter's hall behind
// cell 96 repeats its grid and takes it from here.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "enemies/barumu.h"
#include "enemies/uranochi.h"
#include "stages/passage.h"

namespace walker_hall {

// The hall's table, 20 codes a column.
std::span<const int32_t> tiles();

}  // namespace walker_hall

class stage87D : public passage {
 public:
  void build() override;
  void place_enemies() override;
  void script(deer& player) override;

  // Only elements 0-3 of either array can ever be placed: a placement
  // looks at no more elements than there are slots.
  std::array<uranochi, 40> walkers{};
  std::array<barumu, 40> big_walkers{};
};
