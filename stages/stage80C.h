// The last room of cell 80's chain, played as Mari: a long drop past
// ledges, a bowl and a hook, among pairs of hoppers, to the goal above the
// floor at the left edge. The last room of cell 36's chain repeats its
// grid, its values and its hoppers; both take them from here.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "enemies/goalkun.h"
#include "enemies/linekun1.h"
#include "enemies/uranochi.h"
#include "stages/goal_run.h"

namespace hopper_room {

inline constexpr goal_run_plan plan{.music = 10, .background = 12, .start_x = 50, .start_y = 50,
                                    .map_width = 1000, .map_height = 2000,
                                    .great = {great_rule::no_damage}};
inline constexpr std::size_t slots = 25;

// The room's table, 40 codes a column.
std::span<const int32_t> tiles();
// The eighteen hoppers, two on each of five points.
void place_hoppers(STAGE& stage, std::array<linekun1, slots>& hoppers);

}  // namespace hopper_room

class stage80C : public goal_run {
 public:
  stage80C();
  void build() override;
  void place_enemies() override;
  void award_clear(deer& player) override;
  void award_great(deer& player) override;

  std::array<linekun1, hopper_room::slots> hoppers{};
  std::array<uranochi, hopper_room::slots> reverse_walkers{};  // built, never placed
  std::array<goalkun, hopper_room::slots> goals{};

 protected:
  const goalkun& goal() const override { return goals[0]; }
};
