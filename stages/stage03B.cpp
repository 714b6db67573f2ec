#include "stages/stage03B.h"

#include "actors/deer.h"

namespace {

// Only ever entered through the passage's door, so the start is never read.
constexpr arena_plan plan{.bgm = 3, .start_x = 50, .start_y = 50, .background = 1};
// The kills of the whole chain, the passage's included.
constexpr int32_t great_kills = 7;

constexpr auto ground_table = open_field<20>(3, 3);

}  // namespace

void stage03B::build() {
  build_arena(plan);
  use_enemy_slots<1>(giants);
  map.load(1000, 1000, ground_table);
}

void stage03B::place_enemies() {
  if (!first_placement()) return;
  spawn_enemy(giants, 800, 350, 1);
  placed = 1;
}

void stage03B::script(deer& player) {
  clear_when(player, boss_down_after_placing(giants[0], placed), kill_count() == great_kills);
}

void stage03B::award_clear(deer& player) {
  grant_flag(player, "スキル「ダッシュ」を会得した！", "", player.skills[1]);
}
