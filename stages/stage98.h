// Cell 98: the end of the last chapter. Mari, a god now, fights the deer in
// the dark: first a form that cannot be hurt and runs its own course,
// then her second form in an arena opened 50 px wider.
#pragma once

#include <array>

#include "core/ending.h"
#include "core/messenger.h"
#include "enemies/godmari.h"
#include "enemies/godmari2.h"
#include "enemies/step.h"
#include "stages/finale.h"

class stage98 : public finale {
 public:
  void script(deer& player) override;
  void award_clear(deer& player) override;
  void award_great(deer& player) override;
  void place_enemies() override;
  void build() override;

  Ending ending;
  Messenger intro;
  Messenger closing;
  std::array<godmari, 3> first_forms{};
  std::array<godmari2, 3> second_forms{};
  std::array<step, 3> ledges{};
};
