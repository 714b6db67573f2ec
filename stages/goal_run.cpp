/*
 * Runs a goal course from its plan. build_run sets the stage values and loads the map, and script
 * tests reaches_goal every frame. On the first touch, clear_at_goal sets the clear and judges the
 * great by the plan's rule.
 */
#include "stages/goal_run.h"

#include "actors/deer.h"

namespace {

// Maps up to this height keep 20 codes a column; taller ones 40.
constexpr int32_t short_map_height = 1000;

}  // namespace

void goal_run::script(deer& player) {
  if (reaches_goal(player)) clear_at_goal();
}

bool goal_run::great_due() const {
  switch (plan_.great.rule) {
    case great_rule::never:
      return false;
    case great_rule::no_damage:
      return damage_taken() == 0;
    case great_rule::kills_at_least:
      return kill_count() >= plan_.great.kills;
    case great_rule::always:
      return true;
  }
  // Reached only for a rule value outside the enum's four.
  return false;
}

void goal_run::build_run(std::span<const int32_t> tiles) {
  bgm = plan_.music;
  door_count = 0;
  start_x = plan_.start_x;
  start_y = plan_.start_y;
  background = plan_.background;
  // Example: a 2000 x 1000 map loads at 20 codes a column, and one 1001 px high or more goes
  // through load_tall.
  if (plan_.map_height > short_map_height) {
    map.load_tall(plan_.map_width, plan_.map_height, tiles);
  } else {
    map.load(plan_.map_width, plan_.map_height, tiles);
  }
}

bool goal_run::reaches_goal(const deer& player) const {
  // The clear_state test keeps a second clear from firing while the player stays on the goal.
  return touches_goal(goal(), player) && clear_state != 1;
}

void goal_run::clear_at_goal() {
  clear_state = 1;
  if (great_due()) great = 1;
}

void goal_run::grant_skill(deer& player, const char* line, int32_t skill) {
  // A skill index outside the player's skill array grants nothing.
  if (skill < 0 || skill >= deer::skill_count) return;
  grant_own_flag(player, line, "", player.skills[static_cast<std::size_t>(skill)]);
}
