// The chain of cell 36 and the passages of field-map columns 3 and 4:
// their builds, every placement on a floor in free cells, the intros in
// their frames, the talk that banishes the hero, the fort's doors with
// the music playing on, and the pit's empty clear award.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "enemies/stalker.h"
#include "stages/grid_reach.h"
#include "stages/stage36.h"
#include "stages/stage36B.h"
#include "stages/stage36C.h"
#include "stages/stage36D.h"
#include "stages/stage37.h"
#include "stages/stage43.h"
#include "stages/stage44.h"
#include "stages/stage44B.h"
#include "stages/stage46.h"
#include "stages/stage46B.h"
#include "stages/stage46C.h"
#include "stages/stage_harness.h"

namespace {

template <class S>
bool is(const STAGE& s) {
  return dynamic_cast<const S*>(&s) != nullptr;
}

struct passage_case {
  int32_t number;
  bool (*built_as)(const STAGE&);
  int32_t slots, music, background, width, height;
  int32_t start_x, start_y;  // field-map cells only; door rooms keep 0, 0
  int32_t door_count;        // 0: the door opens in play
  int32_t door_x, door_y, target_x, target_y, target_stage;
  int32_t placed;              // units placed in the first frame
  int32_t inside_solid = -1;   // slot of a unit placed inside a solid cell
};

const passage_case passages[] = {
    {36, &is<stage36>, 50, 16, 16, 1000, 1000, 50, 420, 1, 950, 50, 0, 400, 140, 7},
    {140, &is<stage36B>, 50, 16, 16, 2000, 1000, 0, 0, 0, 0, 0, 0, 0, 0, 39},
    {141, &is<stage36C>, 12, 10, 12, 2000, 1000, 0, 0, 1, 1950, 100, 0, 400, 142, 12},
    {142, &is<stage36D>, 18, 10, 12, 2000, 1000, 0, 0, 1, 1950, 500, 0, 400, 143, 16, 5},
    {37, &is<stage37>, 35, 4, 11, 650, 2000, 0, 1670, 1, 0, 100, 0, 1670, 113, 24},
    {43, &is<stage43>, 20, 3, 1, 1000, 1000, 0, 700, 1, 0, 100, 0, 650, 104, 17},
    {44, &is<stage44>, 20, 3, 1, 2000, 1000, 0, 700, 1, 450, 700, 0, 650, 106, 9},
    {106, &is<stage44B>, 20, 3, 1, 2000, 1000, 0, 0, 1, 1950, 100, 0, 620, 136, 9, 5},
    {46, &is<stage46>, 30, 4, 6, 2000, 1000, 50, 650, 1, 1950, 150, 0, 650, 114, 10},
    {114, &is<stage46B>, 30, 4, 6, 2000, 1000, 0, 0, 1, 0, 250, 0, 650, 115, 11},
    {115, &is<stage46C>, 30, 4, 6, 2000, 1000, 0, 0, 1, 0, 250, 0, 400, 116, 5},
};

std::string named(int32_t number) { return "stage No. " + std::to_string(number); }

// The map's sides and bottom block; above the top is open.
using grid_reach::ground;

// Straight below a unit in free cells, in a column it covers, a floor
// comes before the map's bottom edge: a solid cell or a still board.
bool floor_below(const STAGE& stage, const ENEMY& unit) {
  return grid_reach::board_below(stage, unit.x, unit.y, unit.width, unit.height, &unit) ||
         ground(stage.map).floor_below(unit.x, unit.y, unit.width, unit.height);
}

class Passages36To46 : public StageHarness {
 protected:
  void begin(int32_t number, const std::string& input = "") {
    start(input);
    enter_cell(number);
  }
};

TEST_F(Passages36To46, EachPassageIsBuiltWithItsValuesAndDoor) {
  for (const passage_case& p : passages) {
    SCOPED_TRACE(named(p.number));
    begin(p.number);
    const STAGE& s = stage();
    EXPECT_TRUE(p.built_as(s));
    EXPECT_EQ(s.enemy_slot_count, p.slots);
    EXPECT_EQ(s.bgm, p.music);
    EXPECT_EQ(s.background, p.background);
    EXPECT_EQ(s.map.width, p.width);
    EXPECT_EQ(s.map.height, p.height);
    EXPECT_EQ(s.start_x, p.start_x);
    EXPECT_EQ(s.start_y, p.start_y);
    EXPECT_EQ(s.door_count, p.door_count);
    if (p.door_count == 1) {
      const door& d = s.doors[0];
      expect_walk_in_door(d, {p.door_x, p.door_y, {p.target_x, p.target_y, p.target_stage}});
      // A walk-in door stands in a free cell on a solid one.
      EXPECT_FALSE(ground(s.map).solid(d.x / 50, d.y / 50));
      EXPECT_TRUE(ground(s.map).solid(d.x / 50, d.y / 50 + 1));
    }
    EXPECT_EQ(s.clear_state, 0);
    EXPECT_EQ(s.great, 0);
  }
}

TEST_F(Passages36To46, EveryPlacementIsInFreeCellsOverAFloor) {
  for (const passage_case& p : passages) {
    SCOPED_TRACE(named(p.number));
    begin(p.number);
    const STAGE& s = stage();
    const ground g(s.map);
    EXPECT_EQ(s.spawn_count, p.placed);
    step();
    EXPECT_EQ(s.spawn_count, p.placed);  // placed once
    if (p.start_y != 0) {
      EXPECT_TRUE(g.box_free(p.start_x, p.start_y, 30, 30));
    }
    for (int32_t i = 0; i < p.placed; ++i) {
      const ENEMY& e = *s.enemy_slots[static_cast<std::size_t>(i)];
      SCOPED_TRACE("slot " + std::to_string(i) + " at (" + std::to_string(e.x) + ", " +
                   std::to_string(e.y) + ")");
      EXPECT_EQ(e.alive, 1);
      // The pursuer of the pit goes through walls from its first frame.
      if (dynamic_cast<const stalker*>(&e) != nullptr) continue;
      if (i == p.inside_solid) {
        EXPECT_FALSE(g.box_free(e.x, e.y, e.width, e.height));
        continue;
      }
      EXPECT_TRUE(g.box_free(e.x, e.y, e.width, e.height));
      if (e.flying == 0) {
        EXPECT_TRUE(floor_below(s, e));
      }
    }
  }
}

TEST_F(Passages36To46, PlacementsTakeTheirListedPointsInOrder) {
  struct point_case {
    int32_t number, slot, x, y;
  };
  // Spikes and boards do not move; the others are read in the first frame.
  const point_case points[] = {
      {36, 0, 650, 625},     {36, 6, 950, 725},     {140, 15, 800, 675},
      {140, 16, 850, 675},   {140, 20, 1050, 425},  {140, 35, 1800, 675},
      {140, 37, 1900, 675},  {140, 38, 950, 575},   {37, 12, 600, 1600},
      {37, 15, 450, 1450},   {37, 20, 600, 250},    {46, 4, 1900, 450},
      {46, 5, 1950, 450},    {114, 5, 1900, 500},   {114, 6, 1950, 500},
      {115, 4, 1950, 500},
  };
  for (const point_case& p : points) {
    SCOPED_TRACE(named(p.number) + " slot " + std::to_string(p.slot));
    begin(p.number);
    const ENEMY& e = *stage().enemy_slots[static_cast<std::size_t>(p.slot)];
    EXPECT_EQ(e.x, p.x);
    EXPECT_EQ(e.y, p.y);
  }
  begin(140);
  const auto& cave = stage_as<stage36B>();
  EXPECT_EQ(cave.enemy_slots[38], &cave.walking_spikes[0]);
  EXPECT_EQ(cave.enemy_slots[37], &cave.spikes[37]);
  begin(37);
  const auto& pit = stage_as<stage37>();
  EXPECT_EQ(pit.enemy_slots[23], &pit.pursuers[0]);
  EXPECT_EQ(pit.enemy_slots[13], &pit.crawlers[0]);
  begin(43);
  const auto& field = stage_as<stage43>();
  // One spot, opposite facings.
  EXPECT_EQ(field.bombers[2].facing, 0);
  EXPECT_EQ(field.bombers[3].facing, 1);
  EXPECT_EQ(field.bombers[9].facing, 0);
}

TEST_F(Passages36To46, IntrosOpenInTheirFrameOnceWithoutMusic) {
  struct intro_case {
    int32_t number;
    int32_t frame;  // the script frame of the visit in which the pages show
    int32_t pages;
  };
  const intro_case intros[] = {{36, 3, 1}, {141, 6, 3}, {37, 7, 2}, {46, 3, 1}};
  for (const intro_case& c : intros) {
    SCOPED_TRACE(named(c.number));
    begin(c.number, presses("down", 1, 200));
    const int32_t music_before = stage().bgm;
    for (int32_t frame = 2; frame < c.frame; ++frame) step();
    EXPECT_EQ(count_log("play Sound\\page.wav"), 0);
    step();
    EXPECT_EQ(count_log("play Sound\\page.wav"), c.pages);
    for (int i = 0; i < 60; ++i) step();
    EXPECT_EQ(count_log("play Sound\\page.wav"), c.pages);
    EXPECT_EQ(stage().bgm, music_before);
  }
}

TEST_F(Passages36To46, TheChainsFiguresHoldTheirPagesFacesSidesAndLines) {
  struct page_shape {
    int32_t face, side, lines;
  };
  struct figure_case {
    int32_t number;
    const Messenger& (*figure)(const STAGE&);
    std::vector<page_shape> pages;
  };
  const figure_case figures[] = {
      {36, [](const STAGE& s) -> const Messenger& { return dynamic_cast<const stage36&>(s).intro; },
       {{1, 0, 2}}},
      {140,
       [](const STAGE& s) -> const Messenger& { return dynamic_cast<const stage36B&>(s).gorozo; },
       {{1, 0, 3}, {4, 1, 1}, {1, 0, 3}, {4, 1, 3}, {1, 0, 3}, {4, 1, 3}, {1, 0, 3}, {4, 1, 3}}},
      {141, [](const STAGE& s) -> const Messenger& { return dynamic_cast<const stage36C&>(s).intro; },
       {{1, 0, 1}, {1, 0, 1}, {1, 0, 1}}},
  };
  for (const figure_case& f : figures) {
    SCOPED_TRACE(named(f.number));
    begin(f.number);
    const Messenger& m = f.figure(stage());
    ASSERT_EQ(m.page_count, static_cast<int32_t>(f.pages.size()));
    for (std::size_t i = 0; i < f.pages.size(); ++i) {
      SCOPED_TRACE("page " + std::to_string(i + 1));
      EXPECT_EQ(m.faces[i], f.pages[i].face);
      EXPECT_EQ(m.sides[i], f.pages[i].side);
      int32_t lines = 0;
      for (const text_line& line : m.pages[i]) lines += line[0] != '\0' ? 1 : 0;
      EXPECT_EQ(lines, f.pages[i].lines);
    }
  }
}

TEST_F(Passages36To46, WalkingPastGorozoOpensNothing) {
  begin(140, "8 right\n9 right\n10 left\n");
  stand_at(1950, 670);
  for (int i = 0; i < 30; ++i) step();
  EXPECT_EQ(stage().door_count, 0);
  EXPECT_TRUE(is<stage36B>(stage()));
  EXPECT_EQ(count_log("play Sound\\page.wav"), 0);
}

TEST_F(Passages36To46, GorozosTalkSendsTheHeroIntoTheStrangeLandWithMusic10) {
  begin(140, "10 up\n" + presses("down", 11, 100));
  stand_at(1950, 670);
  ASSERT_GE(step_until([&] { return stage().door_count == 1; }, 20), 0);
  EXPECT_EQ(count_log("play Sound\\page.wav"), 8);
  EXPECT_EQ(stage().doors[0].kind, 1);
  EXPECT_EQ(stage().doors[0].x, -100000);
  EXPECT_EQ(count_log("music 10"), 0);
  ASSERT_GE(step_until([] { return is<stage36C>(*current_stage); }, 60), 0);
  EXPECT_EQ(player.x, 0);
  EXPECT_EQ(player.y, 420);
  EXPECT_EQ(count_log("music 10"), 1);
}

TEST_F(Passages36To46, TheFortsMusicPlaysOnThroughBothDoors) {
  // Pages turned first, then up pressed again and again at the doors.
  begin(46, presses("down", 1, 15) + presses("up", 31, 200));
  EXPECT_EQ(count_log("music 4"), 1);
  for (int i = 0; i < 30; ++i) step();  // past the intro
  // Standing on the roof at the door; up takes it at once.
  player.x = 1960;
  player.y = 170;
  ASSERT_GE(step_until([] { return is<stage46B>(*current_stage); }, 60), 0);
  EXPECT_EQ(player.x, 0);
  EXPECT_GE(player.y, 650);  // arrived at (0, 650) and landing
  EXPECT_LT(player.y, 671);
  player.x = 5;
  player.y = 270;
  ASSERT_GE(step_until([] { return is<stage46C>(*current_stage); }, 60), 0);
  EXPECT_EQ(player.x, 0);
  EXPECT_GE(player.y, 650);
  EXPECT_LT(player.y, 671);
  EXPECT_EQ(count_log("music 4"), 1);
  EXPECT_EQ(count_log("play Sound\\page.wav"), 1);
}

TEST_F(Passages36To46, ThePitsClearAwardShowsAndGrantsNothing) {
  begin(37, presses("down", 1, 50));
  for (int i = 0; i < 20; ++i) step();
  const int32_t stars = player.stars;
  const int pages = count_log("play Sound\\page.wav");
  stage().award_clear(player);
  EXPECT_EQ(player.stars, stars);
  EXPECT_EQ(count_log("play Sound\\page.wav"), pages);
  // The cell before it keeps the default bodies.
  begin(36, presses("down", 1, 50));
  stage().award_clear(player);
  EXPECT_EQ(player.stars, stars + 1);
}

}  // namespace
