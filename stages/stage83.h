// Cell 83, played as Mari: a silent square with a signboard on its raised
// block; reading it brings back old memories and leads on to the arena.
#pragma once

#include "core/messenger.h"
#include "stages/passage.h"

class stage83 : public passage {
 public:
  void build() override;
  void script(deer& player) override;
  void draw_extra() override;

  Messenger signboard;
};
