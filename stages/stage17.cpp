#include "stages/stage17.h"

#include <iterator>

namespace {

// A spike at each edge pit's bottom, then the lower floor spiked but for
// x 850-1149 under the middle gap.
constexpr auto spike_points = spiked_floor_spikes<850, 1150>();
constexpr unit_at walker_points[] = {{600, 350, 1},  {500, 350, 1},  {400, 350, 1},
                                     {1200, 350, 0}, {1500, 350, 0}, {1700, 350, 0}};
// Dropped from the top edge onto the ceiling strip.
constexpr unit_at runner_points[] = {{950, 0, 1}, {1000, 0, 1}, {1250, 0, 1}, {1700, 0, 1}};

constexpr int32_t quota = quota_of(0, std::size(walker_points) + std::size(runner_points));

constexpr star_award clear_award{"クリア特典！", "☆×2をゲット！", 2};

// A ceiling strip, a stair of single blocks down the right edge, an open
// box over the middle gap of the upper floor (a second gap further right),
// and the lower floor with a one-cell pit at each edge.
constexpr const char* upper_rows[] = {
    "0000000000000000000000000000000000000000",
    "0000000000000003333333333333333333333300",
    "0000000000000000000000000000000000000003",
    "0000000000000000000000000000000000000030",
    "0000000000000000033333300000000000000300",
    "0000000000000000030000300000000000003000",
    "3333333333333333330000333333333333003333",
};
constexpr auto table = spiked_floor_room(upper_rows);

}  // namespace

void stage17::build() {
  build_quota(spiked_floor_plan, table);
  use_enemy_slots<60>(spikes);
}

void stage17::place_enemies() {
  if (!first_placement()) return;
  place_all(spikes, spike_points);
  place_all(walkers, walker_points);
  place_all(runners, runner_points);
}

void stage17::script(deer&) { clear_at_least(quota); }

void stage17::award_clear(deer& player) { grant_own(player, clear_award); }

void stage17::award_great(deer& player) { grant(player, awards::great_2); }
