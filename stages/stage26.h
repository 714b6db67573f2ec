// Cell 26: four groups on flat ground, each coming from the side walls or
// the top once the one before is down.
#pragma once

#include <array>

#include "enemies/gan.h"
#include "enemies/paper.h"
#include "enemies/sanme.h"
#include "stages/kill_quota.h"

class stage26 : public kill_quota {
 public:
  void build() override;
  void place_enemies() override;
  void script(deer& player) override;
  void award_clear(deer& player) override;
  void award_great(deer& player) override;

  std::array<paper, 6> flyers{};
  std::array<gan, 6> hoppers{};
  std::array<sanme, 6> shooters{};
};
