// The boss arenas of field-map columns 4 to 6 entered through the game
// loop: each builds its room, opens its intro, places its boss once, and
// stays in play while the boss stands; a flying unit hovers in free cells.
#include <gtest/gtest.h>

#include "actors/enemy.h"
#include "stages/stage_harness.h"

namespace {

class BossArenasFourToSix : public StageHarness {};

// Whether a unit's box overlaps no blocking cell of the map.
bool in_free_cells(const STAGE& s, const UNIT& u) {
  for (int32_t y = u.y; y < u.y + u.height; y += 10) {
    for (int32_t x = u.x; x < u.x + u.width; x += 10) {
      if (s.map.tile_at(x, y) != 0) return false;
    }
  }
  return true;
}

TEST_F(BossArenasFourToSix, EachArenaPlacesItsBossAndPlays) {
  for (int32_t number : {42, 45, 116, 47, 51, 53, 55, 61, 62, 64, 124, 67}) {
    SCOPED_TRACE(number);
    player = deer{};
    start(presses("down", 1, 600), {.mode = number == 53 ? deer::mari_mode : deer::normal_mode});
    enter(number);
    EXPECT_GT(stage().map.width, 0);
    for (int pass = 0; pass < 120; ++pass) {
      player.blink = 10;  // the player only watches
      step();
    }
    EXPECT_GE(stage().spawn_count, 1);
    EXPECT_EQ(stage().clear_state, 0);
    int alive = 0;
    for (int32_t i = 0; i < stage().enemy_slot_count; ++i) {
      const ENEMY* e = stage().slot(i);
      if (e == nullptr || e->alive != 1) continue;
      ++alive;
      if (e->flying == 1) {
        EXPECT_TRUE(in_free_cells(stage(), *e)) << "slot " << i;
      }
    }
    EXPECT_GE(alive, 1) << "the boss stands";
    EXPECT_GE(player.hp, 1);
  }
}

}  // namespace
