#include "stages/stage65C.h"

#include <iterator>

#include "stages/stage65B.h"

namespace {

// A door room: the player arrives at the door's target point. The music of
// the room before, so it plays on.
constexpr passage_plan plan{.music = 3, .background = 8, .map_width = 2000, .map_height = 1000};

constexpr unit_at flyer_point{1150, 400, 1};
constexpr unit_at charger_point{1000, 350, 1};
constexpr unit_at walker_points[] = {{950, 500, 1}, {300, 400, 1}, {1800, 400, 1}};

// The flyer, the charger and the walkers, on top of the chain's kills.
constexpr int32_t quota = quota_of(stage65B::kills_at_door, 2 + std::size(walker_points));

}  // namespace

void stage65C::build() {
  build_quota(plan, stage65B::slope_grid());
  use_enemy_slots<20>(chargers);
}

void stage65C::place_enemies() {
  if (!first_placement()) return;
  spawn_enemy(flyers, flyer_point.x, flyer_point.y, flyer_point.facing);
  spawn_enemy(chargers, charger_point.x, charger_point.y, charger_point.facing);
  place_all(walkers, walker_points);
}

void stage65C::script(deer&) { clear_at_quota(quota); }

void stage65C::award_clear(deer& player) { grant(player, awards::clear_4); }

void stage65C::award_great(deer& player) { grant(player, awards::great_4); }
