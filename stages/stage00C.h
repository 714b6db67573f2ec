// The opening stage: the king's hall where the story begins.
#pragma once

#include <array>

#include "core/messenger.h"
#include "stages/stage_frame.h"

class stage00C : public stage_frame {
 public:
  void script(deer& player) override;
  void draw_extra() override;
  void build() override;

  // The controls page, then figures A, C and B.
  std::array<Messenger, 4> hall{};
  Messenger king;
};
