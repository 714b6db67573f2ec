// The boss arenas: their builds and first-frame placements on the grid,
// the intro's opening frame and the music after it, the clear by the kill
// or by the boss's finished death, the great, the awards booked on the
// field map, and the final-phase warning.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "fixtures/arena_cases.h"
#include "stages/stage05.h"
#include "stages/stage07.h"
#include "stages/stage22.h"
#include "stages/stage23.h"
#include "stages/stage24.h"
#include "stages/stage25.h"
#include "stages/stage32.h"

namespace {

using arena_cases::arena_view;
using arena_cases::as;
using arena_cases::award_case;
using arena_cases::placement;
using arena_cases::skill;
using arena_checks::box_free;
using arena_checks::floor_row_under;
using arena_checks::text;

// One row per arena, read by every test below. A zero intro_frame makes the intro test skip the
// row, and a closing_pages of 0 goes with a null closing in the arena's view.
struct arena_case {
  int32_t number;
  // Turns the built stage into what the checks read: the boss, then the units in the same order as
  // placements, then the intro and closing. A nullptr marks a missing intro or closing.
  arena_view (*view)(STAGE&);
  int32_t bgm, start_x, start_y, background, slots, width;
  std::vector<placement> placements;
  int32_t intro_frame;  // 0: no intro
  int32_t intro_pages;
  bool modal_count;
  int32_t music_after;  // -1: no switch
  // The clear test sets kills - 1 first, but only when kills is over 1 (arena 24). It then beats
  // kills units, or one when kills is 0 (arena 07).
  int32_t kills;        // kills the clear asks for
  int32_t closing_pages;
  // The flag returns a reference into the player, so the test can read the award after play-out.
  // Awards built from two values, like the defaults, leave flag null.
  award_case clear;
  award_case great;
};

arena_view view05(STAGE& s) {
  auto& a = as<stage05>(s);
  return {&a.sorcerers[0], {&a.sorcerers[0]}, &a.intro, &a.closing};
}
arena_view view07(STAGE& s) {
  auto& a = as<stage07>(s);
  return {&a.maris[0], {&a.maris[0]}, &a.intro, &a.closing};
}
arena_view view22(STAGE& s) {
  auto& a = as<stage22>(s);
  // The boards follow the sorcerer so that slots 1 and 2 meet the second and third of arena 22's
  // three placements.
  return {&a.sorcerers[0], {&a.sorcerers[0], &a.boards[0], &a.boards[1]}, &a.intro, &a.closing};
}
arena_view view23(STAGE& s) {
  auto& a = as<stage23>(s);
  return {&a.creatures[0], {&a.creatures[0]}, &a.intro, nullptr};
}
arena_view view24(STAGE& s) {
  auto& a = as<stage24>(s);
  // Arena 24 has neither intro nor closing, which is why its row has 0 for intro_frame and for
  // closing_pages.
  return {&a.greater_beasts[0], {&a.greater_beasts[0], &a.beasts[0]}, nullptr, nullptr};
}
arena_view view25(STAGE& s) {
  auto& a = as<stage25>(s);
  return {&a.warriors[0], {&a.warriors[0]}, &a.intro, nullptr};
}
arena_view view32(STAGE& s) {
  auto& a = as<stage32>(s);
  return {&a.warriors[0], {&a.warriors[0]}, &a.intro, nullptr};
}

// Awards with a line and one star but no flag, so no flag is checked for the arenas that use them.
constexpr award_case default_clear{"クリア特典", 1};
constexpr award_case default_great{"グレート特典！", 1};

// The order matters: the later tests take arenas[0], [1] and [4] as arenas 05, 07 and 24.
const arena_case arenas[] = {
    {5, &view05, 16, 50, 520, 16, 3, 700, {{400, 400, 1}}, 6, 6, false, 9, 1, 2,
     {"スキル「MSアップ2」を会得した！", 0, [](deer& p) -> int32_t& { return skill(p, 26); }},
     default_great},
    {7, &view07, 16, 50, 420, 3, 1, 650, {{600, 420, 0}}, 7, 5, true, 1, 0, 2,
     {"スキル「マナドレイン」を会得した！", 0, [](deer& p) -> int32_t& { return skill(p, 9); }},
     {"グレート特典！", 3}},
    {22, &view22, 16, 50, 520, 16, 3, 700, {{400, 400, 1}, {250, 500, 1}, {400, 500, 1}}, 3, 5,
     true, 9, 1, 3,
     {"スキル「MSアップ」を会得した！", 0, [](deer& p) -> int32_t& { return skill(p, 25); }},
     default_great},
    {23, &view23, 20, 50, 420, 3, 1, 650, {{600, 400, 1}}, 7, 2, false, -1, 1, 0, default_clear,
     default_great},
    {24, &view24, 2, 500, 400, 3, 2, 1000, {{700, 400, 0}, {0, 400, 0}}, 0, 0, false, -1, 2, 0,
     default_clear, default_great},
    {25, &view25, 3, 50, 420, 3, 1, 650, {{600, 400, 0}}, 7, 3, false, 5, 1, 0,
     {"マナウェポン「ソニックスピア」を会得した！", 0,
      [](deer& p) -> int32_t& { return p.weapons_owned[11]; }},
     default_great},
    {32, &view32, 3, 50, 420, 3, 1, 650, {{600, 400, 0}}, 7, 6, false, 5, 1, 0,
     {"マナウェポン「ライトソード」を会得した！", 0,
      [](deer& p) -> int32_t& { return p.weapons_owned[5]; }},
     default_great},
};

class BossArenas : public arena_cases::ArenaHarness {
 protected:
  void begin(const arena_case& a, const std::string& input, const player_preset& preset = {}) {
    // Passes the arena number as both of enter_arena's first two arguments.
    enter_arena(a.number, a.number, input, preset);
  }
};

TEST_F(BossArenas, EachArenaIsBuiltWithItsValues) {
  for (const arena_case& a : arenas) {
    SCOPED_TRACE("arena " + std::to_string(a.number));
    begin(a, "");
    expect_built(view(a), a.bgm, a.background, a.slots, a.width);
    EXPECT_EQ(stage().start_x, a.start_x);
    EXPECT_EQ(stage().start_y, a.start_y);
  }
}

TEST_F(BossArenas, TheFirstFramePlacesEveryUnitOnceOnTheGrid) {
  for (const arena_case& a : arenas) {
    SCOPED_TRACE("arena " + std::to_string(a.number));
    begin(a, "");
    const arena_cases::fresh_arena f = arena_cases::first_frame(a.number, a.view);
    const tilemap& map = f.stage->map;
    arena_cases::expect_placements(f, a.placements, [&](const ENEMY& e, const placement&) {
      EXPECT_TRUE(box_free(map, e.x, e.y, e.width, e.height));
      // Arenas 5 and 22 stand their units on floor row 11; every other arena uses row 9.
      EXPECT_EQ(floor_row_under(map, e.x, e.y, e.width, e.height),
                a.number == 5 || a.number == 22 ? 11 : 9);
    });
    // The player's 30 by 30 box at the start point must also be clear of the grid.
    EXPECT_TRUE(box_free(map, a.start_x, a.start_y, 30, 30));
    arena_cases::expect_placed_once(f, a.placements.size());
  }
}

TEST_F(BossArenas, TheIntroOpensInItsFrameAndSwitchesTheMusic) {
  for (const arena_case& a : arenas) {
    // Skips arena 24, whose intro_frame is 0.
    if (a.intro_frame == 0) continue;
    SCOPED_TRACE("arena " + std::to_string(a.number));
    begin(a, presses("down", 1, 100));
    expect_intro_opens(view(a), a.intro_frame, a.modal_count, a.intro_pages, a.bgm,
                       a.music_after);
  }
}

TEST_F(BossArenas, TheClearComesWithItsKillsAndTheGreatWithoutDamage) {
  for (const arena_case& a : arenas) {
    // Each arena runs twice. In the hurt run, 4 damage is set, so only the clear's stars are due
    // and its line opens the messages. In the unhurt run, the great's stars and line are expected.
    // For example, arena 07 unhurt expects 0 clear stars plus 3 great stars.
    for (const bool hurt : {false, true}) {
      SCOPED_TRACE("arena " + std::to_string(a.number) + (hurt ? " hurt" : " unhurt"));
      player_preset preset;
      preset.cell_states = {{a.number, 1}};
      begin(a, presses("down", 1, 1500), preset);
      for (int i = 0; i < 10; ++i) step();  // the intro read
      const int intro_read = pages_read();
      const int32_t stars = player.get_stars();
      if (hurt) stage().set_damage_taken(4);
      if (a.kills > 1) {
        stage().set_kill_count(a.kills - 1);
        step();
        // With one kill short, the clear must stay at 0 after a full step.
        EXPECT_EQ(stage().clear_state, 0) << "one kill short";
      }
      beat(view(a), a.kills == 0 ? 1 : a.kills);
      step();
      expect_cleared(view(a), !hurt, intro_read, a.closing_pages);
      // If the play-out to the map fails fatally, the case stops before the award checks.
      ASSERT_NO_FATAL_FAILURE(play_out_to_the_map(a.number, !hurt));
      expect_awards_paid(stars, a.clear.flag != nullptr ? &a.clear.flag(player) : nullptr,
                         a.clear.stars, hurt ? 0 : a.great.stars);
      EXPECT_EQ(text(stage().messenger.pages[0][0]), hurt ? a.clear.line1 : a.great.line1);
    }
  }
}

TEST_F(BossArenas, TheClearWaitsForExactlyItsKillsAndTheFallenBoss) {
  // Each case sets the kill count and, when boss_down is set, zeroes the boss's alive. Then one
  // step is run and clear_state is compared.
  struct clear_case {
    const char* name;
    const arena_case& arena;
    int32_t kills;
    bool boss_down;
    int32_t clear_state;
  };
  const arena_case& a05 = arenas[0];
  const arena_case& a07 = arenas[1];
  const arena_case& a24 = arenas[4];
  // Arena 05 clears only with exactly one kill and its sorcerer down. Arena 24 has no boss set
  // down and clears on exactly two kills, not one or three.
  const clear_case cases[] = {
      {"05: the sorcerer down after one kill", a05, 1, true, 1},
      {"05: one kill, the sorcerer still dying", a05, 1, false, 0},
      {"05: the sorcerer down but two kills", a05, 2, true, 0},
      {"07: Mari down", a07, 0, true, 1},
      {"07: Mari dying", a07, 1, false, 0},
      {"24: one beast of two", a24, 1, false, 0},
      {"24: both beasts", a24, 2, false, 1},
      {"24: three kills are not two", a24, 3, false, 0},
  };
  for (const clear_case& c : cases) {
    SCOPED_TRACE(c.name);
    begin(c.arena, presses("down", 1, 400));
    for (int i = 0; i < 10; ++i) step();
    stage().set_kill_count(c.kills);
    if (c.boss_down) view(c.arena).boss->alive = 0;
    step();
    EXPECT_EQ(stage().clear_state, c.clear_state);
  }
}

TEST_F(BossArenas, TheSorcerersClosingShowsOnceWhenThePlayerFallsInTheSameFrame) {
  const arena_case& a = arenas[0];
  begin(a, presses("down", 1, 600));
  for (int i = 0; i < 10; ++i) step();
  const int intro_read = pages_read();
  beat(view(a), 1);
  // The boss is beaten and the player falls before the same step. The clear still comes, and the
  // two closing pages are read only once.
  player.hp = 0;
  step();
  EXPECT_EQ(stage().clear_state, 1);
  EXPECT_EQ(pages_read() - intro_read, 2);
  // Runs up to 60 more frames, stopping early once the field map leaves stage mode. No further
  // page may be read, and stage_results[5] stays 0.
  for (int i = 0; i < 60 && field_map.mode() == fieldmap::mode_stage; ++i) step();
  EXPECT_EQ(pages_read() - intro_read, 2);
  EXPECT_EQ(player.stage_results[5], 0);
}

TEST_F(BossArenas, MarisFinalPhaseWarnsOnceSilencesAndDarkens) {
  const arena_case& a = arenas[1];
  begin(a, presses("down", 1, 600));
  for (int i = 0; i < 10; ++i) step();
  stage07& arena = stage_as<stage07>();
  const int intro_read = pages_read();
  arena.maris[0].alive = 0;  // dying in the frame the phase begins
  arena.maris[0].state = 14;
  step();
  // The three phase-warning pages are read in this one step, and by its end the warning is no
  // longer active.
  EXPECT_EQ(pages_read() - intro_read, 3);
  EXPECT_EQ(arena.warning.active, 0);
  EXPECT_EQ(count_log("music 16"), 2);  // the build's silence, then the phase's
  EXPECT_EQ(arena.bgm, 1);              // the stored music stays
  EXPECT_EQ(arena.darken_request, 1);
  EXPECT_EQ(arena.clear_state, 0) << "the clear waits for the next frame";
  step();
  // One frame later the clear comes, and the two closing pages add to the three already read.
  EXPECT_EQ(pages_read() - intro_read, 3 + 2);
  EXPECT_EQ(arena.clear_state, 1);
}

}  // namespace
