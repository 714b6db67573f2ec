// Behind cell 44: three closed arches with a crawler or walker shut in
// each, and a chamber at the right climbed from below to the door.
#pragma once

#include <array>

#include "enemies/mimizu2.h"
#include "enemies/nochi1.h"
#include "enemies/torisu1.h"
#include "stages/passage.h"

class stage44B : public passage {
 public:
  void build() override;
  void place_enemies() override;

  std::array<torisu1, 20> birds{};
  std::array<nochi1, 20> walkers{};
  std::array<mimizu2, 20> crawlers{};
};
