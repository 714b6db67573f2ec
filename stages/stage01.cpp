/*
 * Cell 1 as a kill-quota room. Two walkers are placed in the first frame, the room clears at its
 * quota, and the clear grants the Research skill.
 */
#include "stages/stage01.h"

#include "actors/deer.h"

namespace {

constexpr passage_plan plan{.music = 3, .background = 1, .start_x = 50, .start_y = 420,
                            .map_width = 650, .map_height = 1000};

// quota_of receives 0 and 2, matching the two walker points.
constexpr int32_t quota = quota_of(0, 2);
// Index into player.skills of the flag that award_clear sets.
constexpr int32_t research_skill = 2;

// Both walkers start at y 350, above the floor at 450, on the room's right.
constexpr unit_at walker_points[] = {{600, 350, 1}, {500, 350, 1}};

constexpr const char* rows[] = {
    "0000000000000", "0000000000000", "0000000000000", "0000000000000", "0000000000000",
    "0000000000000", "0000000000000", "0000000000000", "0000000000000", "3333333333333",
    "3333333333333", "3333333333333", "3333333333333", "3333333333333", "3333333333333",
    "3333333333333", "3333333333333", "3333333333333", "3333333333333", "3333333333333",
};
constexpr auto table = tile_rows<13, 20>(rows);

}  // namespace

void stage01::build() {
  build_quota(plan, table);
  use_enemy_slots<2>(walkers);
}

void stage01::place_enemies() {
  if (!first_placement()) return;
  place_all(walkers, walker_points);
}

void stage01::script(deer&) { clear_at_quota(quota); }

void stage01::award_clear(deer& player) {
  // Passes the player's Research skill flag along with the message lines.
  grant_own_flag(player, "スキル「リサーチ」を会得した！", "", player.skills[research_skill]);
}
