// The arenas of the giant walker (room 100) and of the strong walker (cell
// 6) played through the game loop: the boss is placed once, acts with its
// shots and sounds in the frames that follow, and its fall clears the room
// with its kill, great only without damage; the giant's room, at the end
// of cell 3's passage, is great only with the chain's seventh kill.
#include <gtest/gtest.h>

#include <string>

#include "fixtures/arena_checks.h"
#include "stages/stage03B.h"
#include "stages/stage06.h"
#include "stages/stage_harness.h"

namespace {

class SmallBossArenas : public StageHarness {
 protected:
  // The boss beaten by one overwhelming slash laid over its body.
  void beat(ENEMY& boss) {
    player.shots[0] = arena_checks::shot_over(boss);
    step();
  }
  bool boss_moved = false;
  // Passes with the player kept at the left end, out of the fight.
  void hold_player_back(int passes, int32_t x) {
    const int32_t first_x = stage().slot(0)->x;
    for (int i = 0; i < passes; ++i) {
      player.x = x;
      player.blink = 10;  // no hit lands on it while it watches
      step();
      const ENEMY* boss = stage().slot(0);
      if (boss != nullptr && boss->x != first_x) boss_moved = true;
    }
  }
};

TEST_F(SmallBossArenas, EachBossActsAndItsFallClearsTheRoom) {
  struct arena_case {
    int32_t number;
    const char* death_sound;
  };
  for (const arena_case c : {arena_case{6, "play Sound\\nochi00.wav"},
                             arena_case{100, "play Sound\\nochi02.wav"}}) {
    SCOPED_TRACE(c.number);
    player = deer{};
    start("");
    enter(c.number);
    ENEMY& boss = *stage().slot(0);
    ASSERT_EQ(boss.alive, 1);
    boss_moved = false;
    hold_player_back(600, 0);
    EXPECT_EQ(stage().spawn_count, 1);  // placed once
    EXPECT_EQ(boss.alive, 1);
    EXPECT_TRUE(boss_moved);
    EXPECT_EQ(stage().damage_taken(), 0);
    beat(boss);
    const int passes = step_until([&] { return stage().clear_state != 0; }, 100);
    ASSERT_GE(passes, 0);
    EXPECT_EQ(stage().kill_count(), 1);
    EXPECT_EQ(stage().clear_state, 1);
    EXPECT_EQ(count_log(c.death_sound), 1);
  }
}

TEST_F(SmallBossArenas, TheGreatComesOnlyWithItsConditionAndBooksItsAwards) {
  struct great_case {
    int32_t number;
    int32_t cell;
    int32_t kills_before;  // carried in from the chain
    int32_t damage;
    bool great;
  };
  const great_case cases[] = {
      {100, 3, 5, 0, false}, {100, 3, 6, 4, true}, {100, 3, 7, 0, false},
      {6, 6, 0, 0, true},    {6, 6, 0, 4, false},
  };
  for (const great_case& c : cases) {
    SCOPED_TRACE("stage " + std::to_string(c.number) + " kills at the clear " +
                 std::to_string(c.kills_before + 1) + " damage " + std::to_string(c.damage));
    player = deer{};
    player_preset preset;
    preset.cell_states = {{c.cell, 1}};
    start(presses("down", 1, 1500), preset);
    player.map_row = c.cell / 10;
    player.map_col = c.cell % 10;
    enter(c.number);
    const int32_t stars = player.get_stars();
    stage().set_kill_count(c.kills_before);
    stage().set_damage_taken(c.damage);
    beat(*stage().slot(0));
    ASSERT_GE(step_until([&] { return stage().clear_state != 0; }, 100), 0);
    EXPECT_EQ(stage().great, c.great ? 1 : 0);
    ASSERT_GE(step_while_playing(500), 0);
    ASSERT_GE(step_until([&] { return player.stage_results[c.cell] == (c.great ? 4 : 2); }, 300),
              0);
    for (int i = 0; i < 100; ++i) step();
    if (c.number == 100) {
      // The dash for the clear, one star for the great.
      EXPECT_EQ(player.skills[1], 1);
      EXPECT_EQ(player.get_stars(), stars + (c.great ? 1 : 0));
    } else {
      // One star for the clear, two for the great.
      EXPECT_EQ(player.get_stars(), stars + 1 + (c.great ? 2 : 0));
    }
  }
}

}  // namespace
