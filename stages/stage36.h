// Cell 36: a silent slope of spikes where the hero senses evil after the
// war; the door on the high block at the right leads into the cave.
#pragma once

#include <array>

#include "core/messenger.h"
#include "enemies/hari.h"
#include "stages/passage.h"

class stage36 : public passage {
 public:
  void build() override;
  void place_enemies() override;
  void script(deer& player) override;

  std::array<hari, 50> spikes{};
  Messenger intro;
};
