// The boss arenas of the last chapter: their builds and first-frame
// placements on their grids, the intro's opening frame and the music after
// it, the clear (one or two bosses beaten) and the great with and without
// its condition, the awards booked on the field map, Mari's final phase,
// and the two-boss rooms that bring their second boss where the first fell.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "fixtures/arena_cases.h"
#include "stages/stage92.h"
#include "stages/stage93.h"
#include "stages/stage94.h"
#include "stages/stage95.h"
#include "stages/stage96F.h"
#include "stages/stage97.h"

namespace {

using arena_cases::arena_view;
using arena_cases::as;
using arena_cases::award_case;
using arena_cases::first;
using arena_cases::placement;
using arena_cases::skill;
using arena_checks::text;

struct arena_case {
  int32_t number;
  int32_t cell;  // credited with the result
  arena_view (*view)(STAGE&);
  int32_t bgm, start_x, start_y, background, slots, width;
  std::vector<placement> placements;
  int32_t arrival_x, arrival_y;  // where the player comes in
  int32_t rest_y;                // the surface the player comes to stand on
  int32_t intro_frame;           // 0: no intro
  int32_t intro_pages;
  bool modal_count;
  int32_t music_after;  // heard when the intro closes; -1: none
  int32_t closing_pages;
  // One round of the fight played out (kills and deaths); true when the
  // room is beaten after it, false when a second boss comes first.
  bool (*beat)(STAGE&);
  bool great_always;
  award_case clear;
  award_case great;
};

arena_view view92(STAGE& s) {
  auto& a = as<stage92>(s);
  return {&a.maris[0], {&a.maris[0]}, &a.intro, &a.closing};
}
arena_view view93(STAGE& s) {
  auto& a = as<stage93>(s);
  std::vector<ENEMY*> placed{&a.eaters[0]};
  for (ENEMY* b : first(a.boards, 14)) placed.push_back(b);
  return {&a.eaters[0], placed, &a.intro, &a.closing};
}
arena_view view94(STAGE& s) {
  auto& a = as<stage94>(s);
  return {&a.bosses[0], {&a.bosses[0]}, &a.intro, &a.closing};
}
arena_view view95(STAGE& s) {
  auto& a = as<stage95>(s);
  return {&a.parents[0], {&a.parents[0]}, &a.intro, &a.closing};
}
arena_view view96F(STAGE& s) {
  auto& a = as<stage96F>(s);
  std::vector<ENEMY*> placed{&a.guardians[0]};
  for (ENEMY* b : first(a.boards, 8)) placed.push_back(b);
  return {&a.guardians[0], placed, nullptr, &a.closing};
}
arena_view view97(STAGE& s) {
  auto& a = as<stage97>(s);
  return {&a.gods[0], {&a.gods[0]}, &a.intro, &a.closing};
}

// The one boss falls: its kill counted and its death sequence over.
bool beat_one(STAGE& s) {
  s.set_kill_count(1);
  s.slot(0)->alive = 0;
  return true;
}
// Ai falls, and on the next round her true form.
bool beat_ai(STAGE& s) {
  auto& a = as<stage96F>(s);
  if (a.spawn_count == 9) {
    a.set_kill_count(1);
    a.guardians[0].alive = 0;
    return false;
  }
  a.set_kill_count(2);
  a.true_forms[0].alive = 0;
  return true;
}
// The god spends herself (no kill), then her second form falls.
bool beat_maris(STAGE& s) {
  auto& a = as<stage97>(s);
  if (a.spawn_count == 1) {
    a.gods[0].alive = 0;
    return false;
  }
  a.set_kill_count(1);
  a.second_forms[0].alive = 0;
  return true;
}

constexpr award_case five_clear{"クリア特典！", 5};
constexpr award_case five_great{"グレート特典！", 5};

const std::vector<placement> eater_and_boards = [] {
  std::vector<placement> p{{600, 300, 0}};
  for (const int32_t y : {600, 450}) {
    for (const int32_t x : {900, 750, 600, 450, 300, 150, 0}) p.push_back({x, y, 0});
  }
  return p;
}();

const arena_case arenas[] = {
    {92, 92, &view92, 16, 50, 420, 12, 1, 650, {{600, 420, 0}}, 50, 420, 450, 7, 5, true, 1, 2,
     &beat_one, false,
     {"スキル「アップドラフト」を会得した！", 0, [](deer& p) -> int32_t& { return skill(p, 32); }},
     five_great},
    {93, 93, &view93, 16, 450, 410, 12, 20, 1000, eater_and_boards, 450, 410, 450, 3, 4, true, 18,
     6, &beat_one, false, five_clear, five_clear},
    {94, 94, &view94, 16, 50, 470, 12, 1, 1000, {{500, 350, 0}}, 50, 470, 550, 6, 8, false, 2, 2,
     &beat_one, false, five_clear, five_great},
    {95, 95, &view95, 16, 50, 570, 3, 1, 650, {{400, 450, 0}}, 50, 570, 600, 3, 7, true, 14, 2,
     &beat_one, false, five_clear, five_clear},
    {151, 96, &view96F, 8, 50, 50, 12, 30, 700,
     {{250, 350, 1}, {0, 270, 1}, {650, 270, 1}, {0, 430, 1}, {650, 430, 1}, {250, 550, 1},
      {300, 550, 1}, {350, 550, 1}, {400, 550, 1}},
     0, 400, 430, 0, 0, false, -1, 8, &beat_ai, true, {"クリア特典！", 10},
     {"クリア特典！", 0, [](deer& p) -> int32_t& { return p.weapons_owned[21]; }}},
    {97, 97, &view97, 16, 50, 420, 15, 1, 700, {{600, 420, 0}}, 50, 420, 450, 7, 15, true, 16, 3,
     &beat_maris, false, {"クリア特典！", 10}, {"グレート特典！", 10}},
};
const arena_case& arena(int32_t number) { return arena_cases::by_number(arenas, number); }

// The top of the first surface under a box: a solid row of the map or the
// top of a still board spanning it; -1 when it would fall through.
int32_t surface_under(const tilemap& map, const std::vector<ENEMY*>& boards, int32_t x,
                      int32_t y, int32_t w, int32_t h) {
  const int32_t size = tilemap::cell_size;
  int32_t top = -1;
  for (int32_t r = (y + h - 1) / size + 1; r < map.rows() && top < 0; ++r) {
    for (int32_t c = x / size; c <= (x + w - 1) / size; ++c) {
      if (map.code(c, r) != 0) top = r * size;
    }
  }
  for (const ENEMY* b : boards) {
    const bool spans = b->x < x + w && x < b->x + b->width;
    if (b->rideable == 1 && spans && b->y >= y + h && (top < 0 || b->y < top)) top = b->y;
  }
  return top;
}

class LastChapterArenas : public arena_cases::ArenaHarness {
 protected:
  void begin(const arena_case& a, const std::string& input, const player_preset& preset = {}) {
    enter_arena(a.number, a.cell, input, preset);
    // A door room: put where the door of its cell lets the player in, with
    // the visit's state as it arrives (the cell's figure zeroes the kills).
    player.x = a.arrival_x;
    player.y = a.arrival_y;
  }
  // Passes in which no hit lands on the watching player.
  void watch(int passes) {
    for (int i = 0; i < passes; ++i) {
      player.blink = 10;
      step();
    }
  }
};

TEST_F(LastChapterArenas, EachArenaIsBuiltAndPlacesOnceOnItsGrid) {
  for (const arena_case& a : arenas) {
    SCOPED_TRACE("arena " + std::to_string(a.number));
    begin(a, "");
    const STAGE& s = stage();
    expect_built(view(a), a.bgm, a.background, a.slots, a.width);
    EXPECT_EQ(s.bgm, a.bgm);
    EXPECT_EQ(s.start_x, a.start_x);
    EXPECT_EQ(s.start_y, a.start_y);

    // The first frame of a fresh room: every placement where the grid
    // gives it room and a surface to come down on.
    const arena_cases::fresh_arena f = arena_cases::first_frame(a.number, a.view);
    const tilemap& map = f.stage->map;
    const std::vector<ENEMY*>& placed = f.view.placed;
    arena_cases::expect_placements(f, a.placements, [&](const ENEMY& e, const placement&) {
      EXPECT_TRUE(box_free(map, e.x, e.y, e.width, e.height));
      if (e.rideable == 0) {
        EXPECT_GT(surface_under(map, placed, e.x, e.y, e.width, e.height), e.y);
      }
    });
    EXPECT_TRUE(box_free(map, a.arrival_x, a.arrival_y, 30, 30));
    EXPECT_EQ(surface_under(map, placed, a.arrival_x, a.arrival_y, 30, 30), a.rest_y);
    arena_cases::expect_placed_once(f, a.placements.size());
  }
}

TEST_F(LastChapterArenas, TheIntroOpensInItsFrameAndThePlayerComesToStand) {
  for (const arena_case& a : arenas) {
    SCOPED_TRACE("arena " + std::to_string(a.number));
    begin(a, presses("down", 1, 100));
    const arena_view v = view(a);
    const int32_t parked_x = a.number == 94 ? -10000 : 20000;  // the counter's start
    for (int32_t frame = 1; frame < a.intro_frame; ++frame) {
      EXPECT_EQ(pages_read(), 0) << "frame " << frame;
      // A frame that counted is never skipped where the arena counts modally.
      const bool counted = v.intro->x == parked_x + frame;
      EXPECT_EQ(stage().modal_ran() != 0, counted && a.modal_count) << "frame " << frame;
      player.blink = 10;
      step();
    }
    if (a.intro_frame > 0) {
      EXPECT_EQ(pages_read(), a.intro_pages);
      EXPECT_EQ(v.intro->page_count, a.intro_pages);
      EXPECT_EQ(count_log("music " + std::to_string(a.music_after)), a.music_after == a.bgm ? 2 : 1);
    }
    watch(40);
    EXPECT_EQ(pages_read(), a.intro_pages);  // once a visit
    EXPECT_EQ(stage().clear_state, 0);
    EXPECT_EQ(player.y + player.height, a.rest_y);
    EXPECT_EQ(player.state, 1);
  }
}

TEST_F(LastChapterArenas, TheIntroMusicIsStoredOrOnlyPlayed) {
  // 94: shown in the sixth frame, music 2 stored; 97: silence played again
  // and the dark overlay, the stored number unchanged.
  begin(arena(94), presses("down", 1, 100));
  for (int i = 1; i < 6; ++i) step();
  EXPECT_EQ(stage().bgm, 2);
  EXPECT_EQ(stage_as<stage94>().intro.x, -9994);
  begin(arena(97), presses("down", 1, 200));
  for (int i = 1; i < 7; ++i) step();
  EXPECT_EQ(pages_read(), 15);
  EXPECT_EQ(stage().bgm, 16);
  EXPECT_EQ(stage().darken_request, 1);
}

TEST_F(LastChapterArenas, TheClearComesWhenTheFightIsWonAndTheGreatByItsCondition) {
  for (const arena_case& a : arenas) {
    for (const bool hurt : {false, true}) {
      SCOPED_TRACE("arena " + std::to_string(a.number) + (hurt ? " hurt" : " unhurt"));
      player_preset preset;
      preset.cell_states = {{a.cell, 1}};
      begin(a, presses("down", 1, 1500), preset);
      watch(10);  // the intro read
      const int intro_read = pages_read();
      const int32_t stars = player.get_stars();
      if (hurt) stage().set_damage_taken(4);
      while (!a.beat(stage())) {
        step();
        EXPECT_EQ(stage().clear_state, 0) << "the second boss first";
        step();
      }
      step();
      const bool great = a.great_always || !hurt;
      expect_cleared(view(a), great, intro_read, a.closing_pages);  // all have closing pages
      ASSERT_NO_FATAL_FAILURE(play_out_to_the_map(a.cell, great));
      const award_case& last = great ? a.great : a.clear;
      const int32_t paid = (a.clear.flag == nullptr ? a.clear.stars : 0) +
                     (great && a.great.flag == nullptr ? a.great.stars : 0);
      EXPECT_EQ(player.get_stars(), stars + paid);
      if (a.clear.flag != nullptr) {
        EXPECT_EQ(a.clear.flag(player), 1);
      }
      if (a.great.flag != nullptr) {
        EXPECT_EQ(a.great.flag(player), great ? 1 : 0);
      }
      EXPECT_EQ(text(stage().messenger.pages[0][0]), last.line1);
    }
  }
}

TEST_F(LastChapterArenas, TheClearWaitsForExactlyItsKillsAndTheFallenBoss) {
  struct clear_case {
    const char* name;
    int32_t number;
    int32_t kills;
    bool boss_down;
    int32_t clear_state;
  };
  const clear_case cases[] = {
      {"92: Mari still dying", 92, 1, false, 0},
      {"92: Mari down, no kill needed", 92, 0, true, 1},
      {"93: two kills are not one", 93, 2, true, 0},
      {"95: one kill", 95, 1, false, 1},
      {"95: no kill", 95, 0, true, 0},
      {"96F: Ai alone", 151, 1, true, 0},
      {"96F: three kills are not two", 151, 3, true, 0},
      {"97: the god down, her second form not placed", 97, 1, true, 0},
  };
  for (const clear_case& c : cases) {
    SCOPED_TRACE(c.name);
    begin(arena(c.number), presses("down", 1, 400));
    watch(10);
    stage().set_kill_count(c.kills);
    if (c.boss_down) stage().slot(0)->alive = 0;
    step();
    EXPECT_EQ(stage().clear_state, c.clear_state);
  }
}

TEST_F(LastChapterArenas, MarisFinalPhaseSilencesAndDarkensOnceWithoutPages) {
  begin(arena(92), presses("down", 1, 600));
  watch(10);
  stage92& a = stage_as<stage92>();
  const int read = pages_read();
  a.maris[0].alive = 0;  // dying in the frame the phase begins
  a.maris[0].state = 14;
  step();
  EXPECT_EQ(pages_read(), read);
  EXPECT_EQ(a.warning.active, 0);
  EXPECT_EQ(count_log("music 16"), 2);  // the build's silence, then the phase's
  EXPECT_EQ(a.bgm, 1);                  // the stored music stays
  EXPECT_EQ(a.darken_request, 1);
  EXPECT_EQ(a.clear_state, 0) << "the clear waits for the next frame";
  step();
  EXPECT_EQ(count_log("music 16"), 2);
  EXPECT_EQ(pages_read(), read + 2);
  EXPECT_EQ(a.clear_state, 1);
}

TEST_F(LastChapterArenas, MarisSecondFormTakesTheOneSlotWhereTheGodFell) {
  begin(arena(97), presses("down", 1, 100));
  watch(10);
  stage97& a = stage_as<stage97>();
  a.gods[0].x = 320;
  a.gods[0].y = 380;
  watch(1);
  EXPECT_EQ(a.spawn_count, 1) << "not while the god lives";
  a.gods[0].alive = 0;
  a.place_enemies();  // the next frame's placement, before anything moves
  EXPECT_EQ(a.spawn_count, 2);
  EXPECT_EQ(a.slot(0), &a.second_forms[0]);
  EXPECT_EQ(a.second_forms[0].x, a.gods[0].x);
  EXPECT_EQ(a.second_forms[0].y, a.gods[0].y);
  EXPECT_EQ(a.second_forms[0].facing, 0);
  EXPECT_EQ(a.background, 17);
  EXPECT_EQ(count_log("music 24"), 1);
  EXPECT_EQ(a.bgm, 16);
  watch(5);
  EXPECT_EQ(a.spawn_count, 2);
  EXPECT_EQ(count_log("music 24"), 1);
}

TEST_F(LastChapterArenas, AisMusicStopsOnceAndHerTrueFormComesWhereSheFell) {
  begin(arena(151), "");
  stage96F& a = stage_as<stage96F>();
  ai4& guardian = a.guardians[0];
  EXPECT_EQ(guardian.max_hp, 2000);
  guardian.hp = 1600;  // four fifths: not below
  watch(1);
  EXPECT_EQ(a.bgm, 8);
  guardian.hp = 1599;
  watch(1);
  EXPECT_EQ(a.bgm, 16);
  EXPECT_EQ(count_log("music 16"), 1);
  guardian.hp = 2000;  // never restarted
  watch(3);
  EXPECT_EQ(a.bgm, 16);
  EXPECT_EQ(count_log("music 8"), 1);

  guardian.x = 180;
  a.set_kill_count(1);  // still in her death sequence
  a.script(player);     // the next frame's script, before anything moves
  EXPECT_EQ(a.spawn_count, 10);
  EXPECT_EQ(a.true_forms[0].alive, 1);
  EXPECT_EQ(a.true_forms[0].x, 180);
  EXPECT_EQ(a.true_forms[0].y, guardian.y);
  EXPECT_EQ(a.true_forms[0].facing, 1);
  watch(5);
  EXPECT_EQ(a.spawn_count, 10) << "once";
  EXPECT_EQ(a.clear_state, 0);
}

}  // namespace
