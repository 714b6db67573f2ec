// The boss arenas of field-map columns 4 to 6 and the two rooms that end
// the chains of cells 46 and 66: their builds and first-frame placements
// on the grid, the pages and who speaks them, the intro's opening frame
// and the music after it, the clear on exactly its kills or its fallen
// boss, the great with and without its condition, the closing pages, the
// awards booked on the field map, and the rooms' own edge cases: the two
// foes between cannons, the curse in its box, the giant sunk in its slab,
// the village-eater's boards and Mari's silent final phase.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fixtures/arena_cases.h"
#include "stages/stage42.h"
#include "stages/stage45.h"
#include "stages/stage46C.h"
#include "stages/stage46D.h"
#include "stages/stage47.h"
#include "stages/stage51.h"
#include "stages/stage53.h"
#include "stages/stage55.h"
#include "stages/stage61.h"
#include "stages/stage62.h"
#include "stages/stage64.h"
#include "stages/stage66E.h"
#include "stages/stage67.h"

namespace {

using arena_cases::arena_view;
using arena_cases::as;
using arena_cases::first;
using arena_checks::box_free;
using arena_checks::floor_row_under;
using arena_checks::text;

// Where a unit stands and the grid row that holds it up (-1: the room puts
// it partly inside solid cells).
struct placement {
  // floor_row -1 marks a unit the room places partly inside solid cells, so the placement test
  // expects an occupied box instead of a floor row.
  int32_t x, y, facing, floor_row;
};

// A page by its speaker, side and the lines it fills (0: not counted).
struct page_shape {
  // A lines value of 0 skips the line count for that page in expect_pages.
  int32_t face, side, lines;
};

// Skill awards carry 0 stars, a skill index and an empty second line, as built by skill() below.
struct award_case {
  const char* line1;
  const char* line2;
  int32_t stars;      // 0: a skill instead
  int32_t skill = -1;
};

// One visit brought to its clear: the kills counted and the damage taken.
struct clear_run {
  int32_t kills, damage;
};

// A frame of the clear test: the kills, whether the foes are down, and
// what the script makes of it (great -1: not read).
struct clear_probe {
  // Each probe is run in a fresh visit, so the probes of a case do not affect one another.
  int32_t kills;
  bool down;
  int32_t clear_state;
  int32_t great = -1;
};

// The built stage and the credited cell differ for two rooms: stage 116 credits cell 46 and stage
// 124 credits cell 66.
struct arena_case {
  int32_t number;  // the stage built
  int32_t cell;    // the field-map cell credited
  arena_view (*view)(STAGE&);
  int32_t bgm, start_x, start_y, background, slots, width;
  int32_t mode;
  std::vector<placement> placements;
  int32_t intro_frame;  // 0: no intro
  bool modal_count;
  int32_t music_after;  // -1: no switch
  std::vector<page_shape> intro_pages, closing_pages;
  std::vector<clear_probe> probes;
  clear_run great_run, plain_run;
  award_case clear, great;
};

// Placed order matches the placements row: both cannons, then the bouncer and the shooter. Only
// the two foes are what beat() fells; the cannons never die.
arena_view view42(STAGE& s) {
  auto& a = as<stage42>(s);
  return {.boss = &a.bouncers[0],
          .placed = {&a.cannons[0], &a.cannons[1], &a.bouncers[0], &a.shooters[0]},
          .foes = {&a.bouncers[0], &a.shooters[0]}};
}
arena_view view45(STAGE& s) {
  auto& a = as<stage45>(s);
  return {.boss = &a.creatures[0],
          .placed = {&a.creatures[0]},
          .intro = &a.intro,
          .foes = {&a.creatures[0]}};
}
arena_view view46D(STAGE& s) {
  auto& a = as<stage46D>(s);
  return {.boss = &a.giants[0], .placed = {&a.giants[0]}, .foes = {&a.giants[0]}};
}
arena_view view47(STAGE& s) {
  auto& a = as<stage47>(s);
  std::vector<ENEMY*> placed{&a.eaters[0]};
  // The eater and the first 14 boards give the 15 placements of the table's stage-47 row.
  for (ENEMY* b : first(a.boards, 14)) placed.push_back(b);
  return {.boss = &a.eaters[0],
          .placed = placed,
          .intro = &a.intro,
          .closing = &a.closing,
          .foes = {&a.eaters[0]}};
}
arena_view view51(STAGE& s) {
  auto& a = as<stage51>(s);
  std::vector<ENEMY*> placed{&a.spikes[0], &a.curses[0]};
  // The spike, the curse and four boards make six placements, but only the curse is the boss and
  // foe.
  for (ENEMY* b : first(a.boards, 4)) placed.push_back(b);
  return {.boss = &a.curses[0], .placed = placed, .intro = &a.intro, .foes = {&a.curses[0]}};
}
arena_view view53(STAGE& s) {
  auto& a = as<stage53>(s);
  return {.boss = &a.maris[0],
          .placed = {&a.maris[0]},
          .intro = &a.intro,
          .closing = &a.closing,
          .foes = {&a.maris[0]}};
}
arena_view view55(STAGE& s) {
  auto& a = as<stage55>(s);
  return {.boss = &a.spinners[0],
          .placed = {&a.spinners[0]},
          .intro = &a.intro,
          .closing = &a.closing,
          .foes = {&a.spinners[0]}};
}
arena_view view61(STAGE& s) {
  auto& a = as<stage61>(s);
  // The hermit and two boards, placed at the three spots of upepe_hall_units; view62 shares that
  // layout.
  return {.boss = &a.hermits[0],
          .placed = {&a.hermits[0], &a.boards[0], &a.boards[1]},
          .intro = &a.intro,
          .closing = &a.closing,
          .foes = {&a.hermits[0]}};
}
arena_view view62(STAGE& s) {
  auto& a = as<stage62>(s);
  return {.boss = &a.robots[0],
          .placed = {&a.robots[0], &a.boards[0], &a.boards[1]},
          .foes = {&a.robots[0]}};
}
arena_view view64(STAGE& s) {
  auto& a = as<stage64>(s);
  return {.boss = &a.crabs[0],
          .placed = {&a.crabs[0]},
          .intro = &a.intro,
          .foes = {&a.crabs[0]}};
}
arena_view view66E(STAGE& s) {
  auto& a = as<stage66E>(s);
  return {.boss = &a.shooters[0], .placed = {&a.shooters[0]}, .foes = {&a.shooters[0]}};
}
arena_view view67(STAGE& s) {
  auto& a = as<stage67>(s);
  // The only view with a warning figure, read by the page and final-phase tests.
  return {.boss = &a.maris[0],
          .placed = {&a.maris[0]},
          .intro = &a.intro,
          .closing = &a.closing,
          .warning = &a.warning,
          .foes = {&a.maris[0]}};
}

constexpr award_case default_clear{"クリア特典", "☆1をゲット！", 1};
constexpr award_case default_great{"グレート特典！", "☆×1をゲット！", 1};
constexpr award_case great_2{"グレート特典！", "☆×2をゲット！", 2};
constexpr award_case great_4{"グレート特典！", "☆×4をゲット！", 4};
constexpr award_case great_5{"グレート特典！", "☆×5をゲット！", 5};
// Builds a skill award: no stars, the skill's index, and an empty second line.
constexpr award_case skill(const char* line, int32_t index) { return {line, "", 0, index}; }

// One kill clears, none or two do not; the great is no damage.
const std::vector<clear_probe> one_kill{{0, true, 0}, {2, true, 0}, {1, false, 1}};
// The same single kill, with 0 and with 4 damage taken: only the unhurt run is great.
constexpr clear_run unhurt{1, 0};
constexpr clear_run hurt{1, 4};

constexpr int32_t normal = deer::normal_mode;

const std::vector<placement> upepe_hall_units{
    {375, 200, 0, 11}, {100, 400, 0, 11}, {520, 400, 0, 11}};

// Stage 42 clears on exactly 2 kills. Stages 116 and 124 clear only with the boss down, and their
// great depends on kills, not damage: at least 22 kills for 116, exactly 27 for 124. Stages 64 and
// 67 clear on the fallen boss with any kill count. The rest use one_kill.
const arena_case arenas[] = {
    {42, 42, &view42, 2, 350, 400, 3, 4, 750, normal,
     {{50, 400, 1, 9}, {700, 400, 0, 9}, {100, 350, 1, 9}, {650, 350, 1, 9}}, 0, false, -1, {}, {},
     {{1, true, 0}, {3, true, 0}, {2, false, 1}}, {2, 0}, {2, 4},
     skill("スキル「ロングレンジ」を会得した！", 7), default_great},
    {45, 45, &view45, 20, 50, 400, 3, 1, 650, normal, {{600, 350, 1, 9}}, 7, false, -1,
     {{10, 1, 1}, {1, 0, 0}}, {}, one_kill, unhurt, hurt, default_clear, default_great},
    {116, 46, &view46D, 4, 50, 50, 6, 1, 1000, normal, {{800, 350, 1, -1}}, 0, false, -1, {}, {},
     {{30, false, 0},
      {0, true, 1, 0},
      {21, true, 1, 0},
      {22, true, 1, 1},
      {40, true, 1, 1}},
     {22, 4}, {21, 0}, {"☆×3をゲット！", "", 3}, {"グレート特典！", "☆×3をゲット！", 3}},
    {47, 47, &view47, 4, 450, 410, 6, 20, 1000, normal,
     {{600, 300, 0, 16}, {900, 600, 0, 16}, {900, 450, 0, 16}, {750, 600, 0, 16},
      {750, 450, 0, 16}, {600, 600, 0, 16}, {600, 450, 0, 16}, {450, 600, 0, 16},
      {450, 450, 0, 16}, {300, 450, 0, 16}, {300, 600, 0, 16}, {150, 600, 0, 16},
      {150, 450, 0, 16}, {0, 450, 0, 16}, {0, 600, 0, 16}},
     3, true, 18,
     {{14, 1, 3}, {1, 0, 0}, {1, 0, 0}, {14, 1, 2}, {1, 0, 0}, {14, 1, 2}, {14, 1, 4}, {1, 0, 2}},
     {{14, 1, 3}, {1, 0, 2}, {14, 1, 0}, {14, 1, 3}, {14, 1, 4}}, one_kill, unhurt, hurt,
     skill("スキル「エコノミー」を会得した！", 14), great_4},
    {51, 51, &view51, 13, 50, 500, 4, 6, 650, normal,
     {{50, 50, 0, 11}, {200, 200, 0, 8}, {50, 400, 0, 11}, {100, 200, 0, 11}, {50, 200, 0, 11},
      {100, 400, 0, 11}},
     3, true, -1, {{1, 0, 3}}, {}, one_kill, unhurt, hurt, default_clear, default_great},
    {53, 53, &view53, 16, 50, 420, 3, 1, 650, normal, {{600, 420, 0, 9}}, 7, false, 1,
     {{0, 0, 2}, {1, 0, 0}, {7, 1, 1}, {1, 0, 0}, {7, 1, 3}, {1, 0, 2}, {7, 1, 2}, {1, 0, 0},
      {0, 0, 3}},
     {{7, 1, 2}, {1, 0, 2}}, one_kill, unhurt, hurt, skill("スキル「スラッシュ」を会得した！", 6),
     great_2},
    {55, 55, &view55, 16, 50, 500, 8, 3, 800, deer::mari_mode, {{400, 400, 1, 11}}, 3, true, 18,
     {{7, 0, 0}, {16, 1, 0}, {7, 0, 1}, {7, 0, 0}, {16, 1, 3}, {7, 0, 0}, {16, 1, 2}, {7, 0, 0},
      {0, 1, 4}, {0, 1, 3}},
     {{7, 0, 0}, {16, 1, 2}, {7, 0, 0}}, one_kill, unhurt, hurt,
     skill("スキル「急降下」を会得した！", 15), great_5},
    {61, 61, &view61, 13, 50, 500, 5, 6, 650, normal, upepe_hall_units, 7, false, 2,
     {{1, 0, 0}, {9, 1, 3}, {1, 0, 3}, {9, 1, 4}, {1, 0, 4}, {9, 1, 2}, {1, 0, 1}},
     {{9, 1, 2}, {1, 0, 1}}, one_kill, unhurt, hurt,
     skill("スキル「トリプルウェポン」を会得した！", 8), great_2},
    {62, 62, &view62, 13, 50, 500, 5, 6, 650, normal, upepe_hall_units, 0, false, -1, {}, {},
     one_kill, unhurt, hurt, default_clear, default_great},
    {64, 64, &view64, 2, 50, 420, 1, 1, 650, normal, {{600, 400, 0, 9}}, 7, true, -1,
     {{1, 0, 0}}, {}, {{1, false, 0}, {0, true, 1}, {3, true, 1}}, unhurt, hurt,
     skill("スキル「アクセラレート」を会得した！", 16), great_5},
    {124, 66, &view66E, 2, 50, 50, 6, 20, 650, normal, {{450, 250, 0, 17}}, 0, false, -1, {}, {},
     {{5, false, 0},
      {0, true, 0},
      {1, true, 1, 0},
      {26, true, 1, 0},
      {27, true, 1, 1},
      {28, true, 1, 0}},
     {27, 4}, {26, 0}, {"クリア特典！", "☆×5をゲット！", 5}, great_5},
    {67, 67, &view67, 16, 50, 420, 10, 1, 650, normal, {{600, 420, 0, 9}}, 7, true, 1,
     {{1, 0, 0}, {7, 1, 1}, {1, 0, 1}, {7, 1, 2}, {1, 0, 3}, {7, 1, 1}, {1, 0, 1}},
     {{7, 1, 0}, {1, 0, 3}, {1, 0, 1}}, {{1, false, 0}, {0, true, 1}}, unhurt, hurt,
     skill("スキル「MSアップ4」を会得した！", 28), great_5},
};

// Finds a case by its built stage number, so 116 and 124 are looked up by stage, not by cell.
const arena_case& arena(int32_t number) { return arena_cases::by_number(arenas, number); }

int32_t filled_lines(const Messenger::page& p) {
  int32_t n = 0;
  // Only lines with text count toward a page's filled lines.
  for (const text_line& line : p) n += text(line).empty() ? 0 : 1;
  return n;
}

void expect_pages(const Messenger* figure, const std::vector<page_shape>& shapes,
                  const char* which) {
  SCOPED_TRACE(which);
  // No expected pages means the room must have no such figure at all.
  if (shapes.empty()) {
    EXPECT_EQ(figure, nullptr);
    return;
  }
  ASSERT_NE(figure, nullptr);
  ASSERT_EQ(figure->page_count, static_cast<int32_t>(shapes.size()));
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    SCOPED_TRACE("page " + std::to_string(i + 1));
    EXPECT_EQ(figure->faces[i], shapes[i].face);
    EXPECT_EQ(figure->sides[i], shapes[i].side);
    if (shapes[i].lines > 0) {
      EXPECT_EQ(filled_lines(figure->pages[i]), shapes[i].lines);
    }
  }
}

class BossArenasFourToSix : public arena_cases::ArenaHarness {
 protected:
  void begin(const arena_case& a, const std::string& input, player_preset preset = {}) {
    // The case's mode overrides the preset's, so stage 55 is always entered in mari_mode.
    preset.mode = a.mode;
    enter_arena(a.number, a.cell, input, preset);
  }
  // The test's stand-in for a fight played out: the kills counted and the
  // foes through their death sequences.
  void beat(const arena_case& a, int32_t kills, bool down = true) {
    // Kills and the foes' fall are set separately, so a probe can test a kill count with the foes
    // still standing.
    stage().set_kill_count(kills);
    if (!down) return;
    for (ENEMY* e : view(a).foes) e->alive = 0;
  }
  // One overwhelming slash laid over a unit, for a frame.
  void strike(const ENEMY& target) {
    // The shot lies over the target for exactly one step and is removed right after, so each
    // strike hits in a single frame.
    player.shots[0] = arena_checks::shot_over(target);
    player.blink = 10;
    step();
    player.shots[0] = shot{};  // gone after its frame
  }
};

TEST_F(BossArenasFourToSix, EachArenaIsBuiltWithItsValues) {
  for (const arena_case& a : arenas) {
    SCOPED_TRACE("arena " + std::to_string(a.number));
    begin(a, "");
    const STAGE& s = stage();
    expect_built(view(a), a.bgm, a.background, a.slots, a.width);
    EXPECT_EQ(s.bgm, a.bgm);
    EXPECT_EQ(s.start_x, a.start_x);
    EXPECT_EQ(s.start_y, a.start_y);
  }
}

// Each room's first frame is checked on a fresh stage: a unit with a floor row must stand in free
// cells over that row, and a -1 unit must overlap solid cells.
TEST_F(BossArenasFourToSix, TheFirstFramePlacesEveryUnitOnceOnTheGrid) {
  begin(arenas[0], "");
  for (const arena_case& a : arenas) {
    SCOPED_TRACE("arena " + std::to_string(a.number));
    const arena_cases::fresh_arena f = arena_cases::first_frame(a.number, a.view);
    const tilemap& map = f.stage->map;
    arena_cases::expect_placements(f, a.placements, [&](const ENEMY& e, const placement& p) {
      if (p.floor_row >= 0) {
        EXPECT_TRUE(box_free(map, e.x, e.y, e.width, e.height));
        EXPECT_EQ(floor_row_under(map, e.x, e.y, e.width, e.height), p.floor_row);
      } else {
        EXPECT_FALSE(box_free(map, e.x, e.y, e.width, e.height));
      }
    });
    // Every placement has a slot of its own; the rest stay free.
    int32_t alive = 0;
    // Slots beyond the placements must stay free, so the count of living slots equals the number
    // of placements.
    for (int32_t i = 0; i < f.stage->enemy_slot_count; ++i) alive += f.stage->slot(i)->alive;
    EXPECT_EQ(alive, static_cast<int32_t>(a.placements.size()));
    arena_cases::expect_placed_once(f, a.placements.size());
  }
}

TEST_F(BossArenasFourToSix, ThePlayerArrivesInFreeCellsOverAFloor) {
  struct arrival {
    int32_t number, x, y, floor_row;
  };
  begin(arenas[0], "");
  // The rooms are entered only through their doors; the cells at the start.
  const arrival arrivals[] = {{42, 350, 400, 9}, {45, 50, 400, 9},   {116, 0, 400, 9},
                              {47, 450, 410, 16}, {51, 50, 500, 11}, {53, 50, 420, 9},
                              {55, 50, 500, 11}, {61, 50, 500, 11},  {62, 50, 500, 11},
                              {64, 50, 420, 9},  {124, 0, 800, 17},  {67, 50, 420, 9}};
  for (const arrival& a : arrivals) {
    SCOPED_TRACE("arena " + std::to_string(a.number));
    std::unique_ptr<STAGE> room = make_stage(a.number);
    // 30×30 is the player's box used for these arrival checks.
    EXPECT_TRUE(box_free(room->map, a.x, a.y, 30, 30));
    EXPECT_EQ(floor_row_under(room->map, a.x, a.y, 30, 30), a.floor_row);
  }
  // The passage's walk-in door leads to the giant's room.
  std::unique_ptr<STAGE> passage = make_stage(115);
  bool leads = false;
  for (int32_t i = 0; i < passage->door_count; ++i) {
    const door& d = passage->doors[static_cast<std::size_t>(i)];
    // The passage, stage 115, must have a door whose target matches the giant room's arrival at
    // (0, 400).
    if (d.target_stage == 116 && d.target_x == 0 && d.target_y == 400) leads = true;
  }
  EXPECT_TRUE(leads);
}

TEST_F(BossArenasFourToSix, EachFigureHoldsItsPagesBySpeakerAndSide) {
  begin(arenas[0], "");
  for (const arena_case& a : arenas) {
    SCOPED_TRACE("arena " + std::to_string(a.number));
    std::unique_ptr<STAGE> fresh = make_stage(a.number);
    const arena_view v = a.view(*fresh);
    expect_pages(v.intro, a.intro_pages, "intro");
    expect_pages(v.closing, a.closing_pages, "closing");
    if (v.intro != nullptr) {
      // A fresh intro is inactive at x 20000, while a closing figure is already active.
      EXPECT_EQ(v.intro->active, 0);
      EXPECT_EQ(v.intro->x, 20000);
    }
    if (v.closing != nullptr) {
      EXPECT_EQ(v.closing->active, 1);
    }
  }
  // The lines given word for word.
  struct quote {
    int32_t number;
    // A member pointer selects which figure of the view the quote is read from.
    Messenger* arena_view::*figure;
    int32_t page, line;
    const char* text;
  };
  const quote quotes[] = {
      {45, &arena_view::intro, 0, 0, "プルチン！"},
      {47, &arena_view::closing, 4, 0, "ニンゲンの拠点付近に、あと3人のゴロゾ四天王がいる。"},
      {47, &arena_view::closing, 4, 1, "どいつも屈強な奴ばかりだ。"},
      {47, &arena_view::closing, 4, 2, "気をつけるがよい。"},
      {47, &arena_view::closing, 4, 3, "豚骨・・・？"},
      {53, &arena_view::intro, 2, 0, "ん"},
      {55, &arena_view::intro, 2, 0, "！"},
      {55, &arena_view::intro, 8, 0, "マリモード"},
      {55, &arena_view::intro, 8, 1, "基本的な動作はエレレレと同じです"},
      {55, &arena_view::intro, 8, 2, "ダッシュ等の移動スキルは大体使えるぞ！"},
      {55, &arena_view::intro, 8, 3, "でもエレレレのマナウェポンは使用できない！"},
      {55, &arena_view::intro, 9, 0, "特殊技"},
      {55, &arena_view::intro, 9, 1, "攻、攻、攻：三連槍。2、3発目は威力が増す"},
      {55, &arena_view::intro, 9, 2, "↑＋攻：上攻撃"},
      {61, &arena_view::intro, 6, 0, "なんでや。"},
      {61, &arena_view::closing, 1, 0, "やったぁー。"},
      {67, &arena_view::intro, 1, 0, "あ。"},
      {67, &arena_view::intro, 2, 0, "あ・・・"},
      {67, &arena_view::intro, 5, 0, "？"},
      {67, &arena_view::intro, 6, 0, "・・・。"},
      {67, &arena_view::closing, 2, 0, "(その前に逃げよう！)"},
      {67, &arena_view::warning, 0, 0, "気をつけろ！"},
      {67, &arena_view::warning, 0, 1, "マリが殺陣を発動するぞ！"},
      {67, &arena_view::warning, 1, 0, "殺陣中はヤツに攻撃は通らない！"},
      {67, &arena_view::warning, 1, 1, "避けて凌ぐのだ！"},
      {67, &arena_view::warning, 2, 0, "誰や。"},
  };
  for (const quote& q : quotes) {
    SCOPED_TRACE("arena " + std::to_string(q.number) + ": " + q.text);
    std::unique_ptr<STAGE> fresh = make_stage(q.number);
    // The view is built on the fresh stage and `.*` picks the quoted figure from it.
    const Messenger* figure = arena(q.number).view(*fresh).*q.figure;
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(text(figure->pages[static_cast<std::size_t>(q.page)]
                       [static_cast<std::size_t>(q.line)]),
              q.text);
  }
  std::unique_ptr<STAGE> fresh = make_stage(67);
  // Stage 67's warning has three pages, the last by a different speaker on the other side.
  expect_pages(arena(67).view(*fresh).warning, {{2, 1, 2}, {2, 1, 2}, {1, 0, 1}}, "warning");
}

TEST_F(BossArenasFourToSix, TheIntroOpensInItsFrameAndSwitchesTheMusic) {
  for (const arena_case& a : arenas) {
    if (a.intro_frame == 0) continue;
    SCOPED_TRACE("arena " + std::to_string(a.number));
    begin(a, presses("down", 1, 100));
    // Only rooms with an intro are checked: it must open in its frame with its page count, and the
    // music must switch from the room's own to music_after.
    expect_intro_opens(view(a), a.intro_frame, a.modal_count,
                       static_cast<int32_t>(a.intro_pages.size()), a.bgm, a.music_after);
  }
}

TEST_F(BossArenasFourToSix, TheClearWaitsForExactlyItsKillsOrItsFallenBoss) {
  for (const arena_case& a : arenas) {
    for (const clear_probe& p : a.probes) {
      SCOPED_TRACE("arena " + std::to_string(a.number) + " kills " + std::to_string(p.kills) +
                   (p.down ? " down" : " standing"));
      begin(a, presses("down", 1, 400));
      // Ten steps let the intro finish before the fight is decided.
      for (int i = 0; i < 10; ++i) step();  // the intro read
      beat(a, p.kills, p.down);
      // One step lets the room's script read the kills and the foes' state.
      step();
      EXPECT_EQ(stage().clear_state, p.clear_state);
      if (p.great != -1) {
        EXPECT_EQ(stage().great, p.great);
      }
    }
  }
}

TEST_F(BossArenasFourToSix, TheClearIsGreatOnlyWithItsConditionAndBooksTheAwards) {
  for (const arena_case& a : arenas) {
    for (const bool great : {true, false}) {
      SCOPED_TRACE("arena " + std::to_string(a.number) + (great ? " great" : " plain"));
      const clear_run run = great ? a.great_run : a.plain_run;
      player_preset preset;
      // The cell's state is preset to 1 so the visit can book its awards on the field map.
      preset.cell_states = {{a.cell, 1}};
      begin(a, presses("down", 1, 1500), preset);
      for (int i = 0; i < 10; ++i) step();  // the intro read
      const int intro_read = pages_read();
      // Stars are read before the clear so that expect_awards_paid can compare the paid amount
      // against them.
      const int32_t stars = player.get_stars();
      if (a.clear.skill >= 0) {
        // A skill award must not be owned before the clear, so the later flag can only come from
        // this visit.
        EXPECT_EQ(player.skills[static_cast<std::size_t>(a.clear.skill)], 0);
      }
      stage().set_damage_taken(run.damage);
      beat(a, run.kills);
      step();
      expect_cleared(view(a), great, intro_read, static_cast<int32_t>(a.closing_pages.size()));
      ASSERT_NO_FATAL_FAILURE(play_out_to_the_map(a.cell, great));
      expect_awards_paid(stars, arena_cases::skill_flag(player, a.clear.skill), a.clear.stars,
                         great ? a.great.stars : 0);
      // The last award shown: the great's when there is one.
      const award_case& shown = great ? a.great : a.clear;
      const Messenger& m = stage().messenger;
      EXPECT_EQ(text(m.pages[0][0]), shown.line1);
      EXPECT_EQ(text(m.pages[0][1]), shown.line2);
      EXPECT_EQ(m.page_count, 1);
    }
  }
}

TEST_F(BossArenasFourToSix, TheTwoFoesBetweenTheCannonsClearInEitherOrder) {
  const arena_case& a = arena(42);
  for (const bool bouncer_first : {true, false}) {
    SCOPED_TRACE(bouncer_first ? "bouncer first" : "shooter first");
    begin(a, "");
    auto& room = stage_as<stage42>();
    // Each tuned as placed: the cannons' rhythms, the foes' strength.
    EXPECT_EQ(room.cannons[0].param_a, 50);
    EXPECT_EQ(room.cannons[0].param_b, 350);
    EXPECT_EQ(room.cannons[1].param_a, 150);
    EXPECT_EQ(room.cannons[1].param_b, 450);
    for (const ENEMY* foe : {static_cast<ENEMY*>(&room.bouncers[0]),
                             static_cast<ENEMY*>(&room.shooters[0])}) {
      EXPECT_EQ(foe->max_hp, 250);
      EXPECT_EQ(foe->power, 40);
    }
    strike(room.cannons[0]);
    strike(room.cannons[1]);
    for (int i = 0; i < 5; ++i) step();
    EXPECT_EQ(room.cannons[0].alive, 1);
    EXPECT_EQ(room.cannons[1].alive, 1);
    // Strikes leave the cannons alive and add no kills, so the two foes alone count toward the 2
    // needed.
    EXPECT_EQ(room.kill_count(), 0) << "the cannons never die";
    EXPECT_EQ(room.bouncers[0].alive + room.shooters[0].alive, 2);
    strike(bouncer_first ? static_cast<ENEMY&>(room.bouncers[0]) : room.shooters[0]);
    for (int i = 0; i < 5; ++i) step();
    EXPECT_EQ(room.kill_count(), 1);
    // One of the two foes is not enough, since stage 42 needs exactly 2 kills.
    EXPECT_EQ(room.clear_state, 0) << "one of the two";
    strike(bouncer_first ? static_cast<ENEMY&>(room.shooters[0]) : room.bouncers[0]);
    EXPECT_GE(step_until([&] { return room.clear_state == 1; }, 5), 0);
    EXPECT_EQ(room.kill_count(), 2);
  }
}

TEST_F(BossArenasFourToSix, TheCannonsFireOnTheirOwnRhythmsFromTheFirstFrame) {
  player_preset preset;
  // The large HP and the blink set each frame keep the player alive through the 700 frames of
  // cannon fire.
  preset.hp = 1000000;
  begin(arena(42), "", preset);
  auto& room = stage_as<stage42>();
  std::vector<int32_t> shot_frames;
  // The loop stops at three shots or frame 700, whichever comes first.
  for (int32_t frame = 2; frame <= 700 && shot_frames.size() < 3; ++frame) {
    // Comparing counts before and after each step records the number of every frame that fired.
    const int before = count_log("play Sound\\e_canon.wav");
    player.blink = 10;
    step();
    if (count_log("play Sound\\e_canon.wav") > before) shot_frames.push_back(frame);
  }
  // The first at 350 frames and 450, then every 300.
  EXPECT_EQ(shot_frames, (std::vector<int32_t>{351, 451, 652}));
  EXPECT_EQ(room.cannons[0].alive + room.cannons[1].alive, 2);
}

TEST_F(BossArenasFourToSix, OnlyTheCurseInItsBoxCountsAsTheKill) {
  const arena_case& a = arena(51);
  begin(a, presses("down", 1, 20));
  for (int i = 0; i < 5; ++i) step();
  auto& room = stage_as<stage51>();
  // The spike and the boards survive strikes and count no kill, so the room's single kill can only
  // be the curse.
  strike(room.spikes[0]);
  for (std::size_t i = 0; i < 4; ++i) strike(room.boards[i]);
  for (int i = 0; i < 5; ++i) step();
  EXPECT_EQ(room.spikes[0].alive, 1);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(room.boards[i].alive, 1);
  EXPECT_EQ(room.kill_count(), 0);
  EXPECT_EQ(room.clear_state, 0);
  strike(room.curses[0]);
  EXPECT_GE(step_until([&] { return room.clear_state == 1; }, 5), 0);
  EXPECT_EQ(room.kill_count(), 1);
}

TEST_F(BossArenasFourToSix, TheGiantSunkInItsSlabClimbsOntoIt) {
  player_preset preset;
  preset.hp = 1000000;
  begin(arena(116), "", preset);
  auto& room = stage_as<stage46D>();
  // The giant is placed once, sunk in its slab as its -1 floor row shows.
  EXPECT_EQ(room.placed, 1);
  const ENEMY& giant = room.giants[0];
  // Within 600 frames the giant must stand on the slab, its bottom at 450 and grounded, and it
  // must still be alive.
  EXPECT_GE(step_until([&] {
              player.blink = 10;
              return giant.y + giant.height == 450 && giant.is_grounded() == 1;
            }, 600),
            0);
  EXPECT_EQ(giant.alive, 1);
}

TEST_F(BossArenasFourToSix, TheVillageEatersFiguresWaitWhereTheRoomPutsThem) {
  begin(arena(47), "");
  const auto& room = stage_as<stage47>();
  // The intro's x is counted up from 20000 once in the first frame.
  EXPECT_EQ(room.intro.x, 20000 + 1);  // counted once in the first frame
  EXPECT_EQ(room.intro.y, 0);
  EXPECT_EQ(room.intro.kind, 4);
  EXPECT_EQ(room.closing.x, 900);
  EXPECT_EQ(room.closing.y, 750);
  EXPECT_EQ(room.closing.kind, 4);
  EXPECT_EQ(room.closing.active, 1);
  int32_t free_slots = 0;
  for (int32_t i = 0; i < room.enemy_slot_count; ++i) free_slots += room.slot(i)->alive == 0;
  // Five of the room's slots stay free after its 15 placements.
  EXPECT_EQ(free_slots, 5);
}

// The crab's clear is looked at only in frames in which the intro does
// nothing; Mari's in the frame the intro closes as well.
TEST_F(BossArenasFourToSix, AFallenBossClearsOnlyOnceTheIntroIsDone) {
  struct case_ {
    int32_t number;
    int32_t clear_frame;
  };
  for (const case_ c : {case_{64, 8}, case_{67, 7}}) {
    SCOPED_TRACE("arena " + std::to_string(c.number));
    const arena_case& a = arena(c.number);
    begin(a, presses("down", 1, 100));
    // Set before the first step, so the clear can only come from the fallen boss.
    view(a).boss->alive = 0;  // down before the intro opens
    int32_t frame = 1;
    while (stage().clear_state == 0 && frame < 20) {
      step();
      ++frame;
    }
    EXPECT_EQ(frame, c.clear_frame);
    EXPECT_EQ(view(a).intro->x, 20006);
  }
}

TEST_F(BossArenasFourToSix, MarisFinalPhaseComesInSilenceAndDarkness) {
  const arena_case& a = arena(67);
  begin(a, presses("down", 1, 600));
  for (int i = 0; i < 10; ++i) step();
  auto& room = stage_as<stage67>();
  const int read = pages_read();
  // State 14 is set while Mari is dying, so the final phase and the death land in the same frame.
  room.maris[0].alive = 0;  // dying in the frame the phase begins
  room.maris[0].state = 14;
  step();
  EXPECT_EQ(pages_read(), read) << "no warning is shown";
  EXPECT_EQ(room.warning.active, 0);
  // The phase plays music 16 once more without changing the stored bgm, and asks for the room to
  // darken.
  EXPECT_EQ(count_log("music 16"), 2);  // the build's silence, then the phase's
  EXPECT_EQ(room.bgm, 1);               // the stored music stays
  EXPECT_EQ(room.darken_request, 1);
  EXPECT_EQ(room.clear_state, 0) << "the clear waits for the next frame";
  step();
  // The next frame shows the 3 closing pages and sets the clear.
  EXPECT_EQ(pages_read() - read, 3);
  EXPECT_EQ(room.clear_state, 1);
  EXPECT_EQ(count_log("music 16"), 2) << "the phase comes once";
}

// The counter-shooter's room sets its clear again in every frame its test
// holds (kept: nothing changes once set); a player who falls in the frame
// of the clear still ends the visit without awards.
TEST_F(BossArenasFourToSix, TheShootersRoomSetsItsClearEachFrameHarmlessly) {
  const arena_case& a = arena(124);
  player_preset preset;
  preset.cell_states = {{66, 1}};
  begin(a, "", preset);
  // One kill with the counter-shooter down, and in the same frame the player falls.
  beat(a, 1);
  player.hp = 0;
  step();
  EXPECT_EQ(stage().clear_state, 1);
  // Until the field map takes over, each frame must leave the clear at 1.
  for (int i = 0; i < 5 && field_map.mode() == fieldmap::mode_stage; ++i) {
    step();
    EXPECT_EQ(stage().clear_state, 1);
  }
  for (int i = 0; i < 200 && field_map.mode() == fieldmap::mode_stage; ++i) step();
  EXPECT_EQ(stage().great, 0);
  // The fall ends the visit without a great, and cell 66 is left at state 1.
  EXPECT_EQ(player.stage_results[66], 1) << "still open";
}

}  // namespace
