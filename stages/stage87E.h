// The last room of cell 87's chain, played as Mari: three ledges rising to
// the right, each held by heavy walkers, and the goal at the top ledge's
// right end. The last room behind cell 96 repeats its grid, its arrays and
// its course; both take them from here.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "enemies/goalkun.h"
#include "enemies/meka1.h"
#include "stages/goal_run.h"

namespace walker_climb {

inline constexpr std::size_t slots = 6;

// The room's table, 20 codes a column.
std::span<const int32_t> tiles();
// The walkers on the ledges, then the goal.
void place_course(STAGE& stage, std::array<goalkun, slots>& goals,
                  std::array<meka1, slots>& walkers);

}  // namespace walker_climb

class stage87E : public goal_run {
 public:
  stage87E();
  void build() override;
  void place_enemies() override;
  void award_clear(deer& player) override;
  void award_great(deer& player) override;

  std::array<goalkun, walker_climb::slots> goals{};
  std::array<meka1, walker_climb::slots> walkers{};

 protected:
  const goalkun& goal() const override { return goals[0]; }
};
