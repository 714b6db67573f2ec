// Cell 88: the end of Mari's chapter. The teacher waits in his last shape
// behind a rainbow barrier, then fights in his true form as the creator
// god; beating him makes Mari a god.
#pragma once

#include <array>

#include "core/ending.h"
#include "core/messenger.h"
#include "enemies/horigod3.h"
#include "enemies/sensei5.h"
#include "enemies/step.h"
#include "stages/finale.h"

class stage88 : public finale {
 public:
  void script(deer& player) override;
  void award_clear(deer& player) override;
  void award_great(deer& player) override;
  void place_enemies() override;
  void build() override;

  Messenger intro;
  Messenger true_form_talk;  // active until it has been shown
  Messenger closing;
  std::array<sensei5, 5> teachers{};
  std::array<step, 5> boards{};
  std::array<horigod3, 5> gods{};
  Ending ending;
};
