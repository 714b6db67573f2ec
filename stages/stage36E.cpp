/*
 * Runs the hopper room's plan and tiles as a goal run with a closing scene. Once the goal is
 * reached, script clears the run and then shows the closing pages, and the two awards grant
 * clear_3 and great_3.
 */
#include "stages/stage36E.h"

namespace {

constexpr page_text closing_pages[] = {
    {"どうやら、別の世界に飛ばされてしまったようだ・・。", "とりあえず、このあたりを調べてみよう。", "", "",
     1, 0},
    {"こうしてエレレレは、裏世界へと飛ばされてしまった。", "いったい、この先どうなってしまうのか・・・。", "", "",
     0, 0},
};
static_assert(pages_fit(closing_pages));

}  // namespace

stage36E::stage36E() : goal_run(hopper_room::plan) {}

void stage36E::build() {
  build_run(hopper_room::tiles());
  use_enemy_slots<hopper_room::slots>(hoppers);
  set_pages(closing, {parked, parked, 0}, closing_pages);
}

void stage36E::place_enemies() {
  if (!first_placement()) return;
  hopper_room::place_hoppers(*this, hoppers);
  spawn_enemy(goals, 650, 1150, 1);  // on the hook's lower arm
}

void stage36E::script(deer& player) {
  if (!reaches_goal(player)) return;
  clear_at_goal();
  closing.show(player);
}

void stage36E::award_clear(deer& player) { grant(player, awards::clear_3); }

void stage36E::award_great(deer& player) { grant(player, awards::great_3); }
