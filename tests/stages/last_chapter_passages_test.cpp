// The passages of the last chapter: chains 91 and 96. Their builds and
// doors, every unit standing where the grid puts it, every door in reach
// from where the player comes in, the giant's guard door, Ai's figure and
// talk door once cell 98 is cleared, and both chains walked through from
// their field-map cells with the clock, kills, damage and music carried.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "fixtures/array_view.h"
#include "fixtures/stage_grid.h"
#include "stages/grid_reach.h"
#include "stages/stage91.h"
#include "stages/stage91B.h"
#include "stages/stage91C.h"
#include "stages/stage96.h"
#include "stages/stage96B.h"
#include "stages/stage96C.h"
#include "stages/stage96D.h"
#include "stages/stage96E.h"
#include "stages/stage_harness.h"
#include "stages/stage_roster.h"

namespace {

using grid_reach::cell;
using grid_reach::cell_of;
using grid_reach::jump;

// The jumps the player has there, in cells: rise straight, then across.
// The normal jump alone (about 136 px up).
constexpr std::span<const jump> normal_jumps = grid_reach::single_jumps;
// The last chapter's: the dash jump (about 190 px up, far across), and the
// high jump with the double jump after it (about 300 px up).
constexpr jump last_chapter_jumps[] = {{3, 4}, {2, 5}, {0, 6}, {6, 1}, {5, 2}, {4, 4}};

struct room_case {
  const char* name;
  int32_t number;
  int32_t slots, music, background, width, height;
  point start;         // field-map cells only; door rooms keep 0, 0
  point arrival;       // where the player comes in: the start or a door's target
  int32_t door_count;  // at the build; 0: the door opens in play
  door_record door;
  int32_t placed;
  const ENEMY* (*fill)(const STAGE&, std::size_t);  // element i of the fill array
  std::span<const jump> reach;
  std::vector<point> inside_solid;
  std::vector<drop> drops;
};


const room_case rooms[] = {
    {"stage91", 91, 12, 10, 12, 2000, 1000, {0, 420}, {0, 420}, 1,
     {1950, 500, {0, 400, 145}}, 6, &element<stage91, &stage91::hoppers>, normal_jumps, {},
     {{1600, 400, 500}, {1950, 100, 350}}},
    {"stage91B", 145, 17, 10, 11, 3000, 1000, {0, 0}, {0, 400}, 1,
     {2950, 450, {0, 400, 146}}, 9, &element<stage91B, &stage91B::casters>, normal_jumps,
     {{600, 250}},
     {{1300, 250, 500}, {2000, 250, 500}, {2750, 250, 500}, {2800, 400, 500}}},
    {"stage96", 96, 20, 10, 12, 2000, 1000, {0, 720}, {0, 720}, 1,
     {1950, 100, {0, 520, 147}}, 4, &element<stage96, &stage96::fire_spirits>,
     last_chapter_jumps, {{850, 550}}, {}},
    {"stage96B", 147, 4, 0, 12, 700, 1000, {0, 0}, {0, 520}, 0,
     {600, 500, {250, 1820, 148}}, 4, &element<stage96B, &stage96B::giants>,
     last_chapter_jumps, {}, {}},
    {"stage96C", 148, 100, 0, 6, 1000, 2000, {0, 0}, {250, 1820}, 1,
     {500, 50, {250, 1820, 149}}, 52, &element<stage96C, &stage96C::birds>,
     last_chapter_jumps, {}, {{300, 1050, 1300}, {550, 550, 700}}},
    {"stage96D", 149, 100, 0, 12, 1000, 2000, {0, 0}, {250, 1820}, 1,
     {500, 50, {0, 620, 150}}, 48, &element<stage96D, &stage96D::boards>,
     last_chapter_jumps, {}, {}},
};

std::string named(int32_t number) { return "stage No. " + std::to_string(number); }

// A room built by the factory with its first frame's placements made.
std::unique_ptr<STAGE> placed_room(int32_t number) {
  std::unique_ptr<STAGE> s = make_stage(number);
  s->place_enemies();
  return s;
}

// A room's ground: the tiles, with the boards as floors the player can
// pass up through.
grid_reach::ground ground_of(const STAGE& s) {
  std::set<cell> boards;
  for (const ENEMY* e : placed(s)) {
    if (e->rideable != 1) continue;
    for (int32_t c = e->x / 50; c <= (e->x + e->width - 1) / 50; ++c) {
      boards.insert({c, e->y / 50 - 1});
    }
  }
  return grid_reach::ground(s.map, boards);
}

// Every cell the player touches from a cell, jumping and falling.
std::set<cell> reached_from(const grid_reach::ground& g, cell from, std::span<const jump> jumps) {
  return grid_reach::reach_by(g, from, jumps).touched;
}

TEST(LastChapterPassages, EachRoomIsBuiltWithItsValuesAndDoor) {
  for (const room_case& r : rooms) {
    SCOPED_TRACE(r.name);
    ASSERT_STREQ(find_stage(r.number)->class_name, r.name);
    const std::unique_ptr<STAGE> s = make_stage(r.number);
    EXPECT_EQ(s->bgm, r.music);
    EXPECT_EQ(s->background, r.background);
    EXPECT_EQ(s->map.width, r.width);
    EXPECT_EQ(s->map.height, r.height);
    EXPECT_EQ(s->start_x, r.start.x);
    EXPECT_EQ(s->start_y, r.start.y);
    ASSERT_EQ(s->enemy_slot_count, r.slots);
    for (std::size_t i = 0; i < s->enemy_slots.size(); ++i) {
      EXPECT_EQ(s->enemy_slots[i], r.fill(*s, i)) << "slot " << i;
    }
    EXPECT_EQ(s->door_count, r.door_count);
    if (r.door_count == 1) expect_walk_in_door(s->doors[0], r.door);
    EXPECT_EQ(s->clear_state, 0);
    EXPECT_EQ(s->spawn_count, 0);
    // Nothing of a passage stands among the stage's objects.
    for (std::size_t i = 0; i < s->objects.size(); ++i) EXPECT_EQ(s->objects[i], &s->items[i]);
  }
}

TEST(LastChapterPassages, EveryUnitStandsOnItsFloorOrDropsToIt) {
  for (const room_case& r : rooms) {
    SCOPED_TRACE(r.name);
    const std::unique_ptr<STAGE> s = placed_room(r.number);
    EXPECT_EQ(s->spawn_count, r.placed);
    s->place_enemies();
    EXPECT_EQ(s->spawn_count, r.placed) << "placed once";
    const units_met met = expect_units_stand(*s, r.inside_solid, r.drops);
    EXPECT_EQ(met.in_solid, static_cast<int32_t>(r.inside_solid.size()));
    EXPECT_GE(met.on_drops, r.drops.size()) << "every drop is placed";
  }
}

TEST(LastChapterPassages, EveryDoorStandsOnAFloorInReachOfTheArrival) {
  for (const room_case& r : rooms) {
    SCOPED_TRACE(r.name);
    const std::unique_ptr<STAGE> s = placed_room(r.number);
    const grid_reach::ground g = ground_of(*s);
    const cell arrival = cell_of(r.arrival.x, r.arrival.y);
    ASSERT_TRUE(g.free(arrival.first, arrival.second));
    // The player (30 x 30) arrives standing on a floor line.
    EXPECT_TRUE(g.stands(arrival.first, (r.arrival.y + 29) / 50));
    const cell door_cell = cell_of(r.door.x, r.door.y);
    EXPECT_TRUE(g.stands(door_cell.first, door_cell.second));
    EXPECT_TRUE(reached_from(g, arrival, r.reach).contains(door_cell));
  }
}

TEST(LastChapterPassages, AiStandsOnTheHallFloorInReachOfTheStart) {
  const std::unique_ptr<STAGE> s = placed_room(96);
  const Messenger& ai = dynamic_cast<const stage96&>(*s).ai;
  EXPECT_EQ(ai.x, 700);
  EXPECT_EQ(ai.y, 700);
  EXPECT_EQ(ai.active, 0) << "not shown before the script says so";
  const grid_reach::ground g = ground_of(*s);
  EXPECT_TRUE(g.stands(14, 14));
  EXPECT_TRUE(reached_from(g, cell_of(0, 720), normal_jumps).contains(cell_of(700, 700)));
}

TEST(LastChapterPassages, PlacementsTakeTheirElementsInOrder) {
  const std::unique_ptr<STAGE> tunnel = placed_room(145);
  const auto& t = dynamic_cast<const stage91B&>(*tunnel);
  // One point, two units in two slots.
  EXPECT_EQ(t.enemy_slots[7], &t.walkers[3]);
  EXPECT_EQ(t.enemy_slots[8], &t.walkers[4]);
  EXPECT_EQ(t.walkers[4].x, 2800);
  EXPECT_EQ(t.casters[0].facing, 0);
  EXPECT_EQ(t.walkers[0].facing, 1);

  const std::unique_ptr<STAGE> hall = placed_room(147);
  const auto& h = dynamic_cast<const stage96B&>(*hall);
  EXPECT_EQ(h.enemy_slots[3], &h.giants[0]);
  EXPECT_EQ(h.enemy_slots[2], &h.walkers[2]);
  EXPECT_EQ(h.giants[0].hp, 2000) << "weaker than its kind's 3500";
  EXPECT_EQ(h.giants[0].max_hp, 2000);
  EXPECT_EQ(h.giants[0].power, 30);

  const std::unique_ptr<STAGE> gate = placed_room(96);
  const auto& g = dynamic_cast<const stage96&>(*gate);
  EXPECT_EQ(g.fire_spirits[1].facing, 0);
  EXPECT_EQ(g.enemy_slots[2], &g.walkers[0]);

  // Across the shaft column by column, each from the lowest floor up.
  for (const int32_t number : {148, 149}) {
    SCOPED_TRACE(named(number));
    const std::unique_ptr<STAGE> s = placed_room(number);
    const std::size_t first = number == 148 ? 4 : 0;
    const ENEMY& lowest = *s->enemy_slots[first];
    const ENEMY& top = *s->enemy_slots[first + 5];
    const ENEMY& next = *s->enemy_slots[first + 6];
    const ENEMY& last = *s->enemy_slots[first + 47];
    EXPECT_EQ(std::make_pair(lowest.x, lowest.y), std::make_pair(250, 1600));
    EXPECT_EQ(std::make_pair(top.x, top.y), std::make_pair(250, 100));
    EXPECT_EQ(std::make_pair(next.x, next.y), std::make_pair(300, 1600));
    EXPECT_EQ(std::make_pair(last.x, last.y), std::make_pair(600, 100));
    EXPECT_EQ(last.facing, 0);
  }
}

class LastChapterVisits : public StageHarness {
 protected:
  // Up just pressed every other flip, down on the flips between: pages
  // turn and doors and figures answer as soon as the player stands there.
  static std::string keys() { return presses("down", 1, 1500) + presses("up", 2, 1500); }

  void begin(int32_t cell, const player_preset& preset = {}) {
    start(keys(), preset);
    enter_cell(cell);
  }
  // Puts the player standing at a point and lets it land.
  void stand_at(int32_t x, int32_t y) {
    player.x = x;
    player.y = y;
    ASSERT_GE(step_until([&] { return player.state == 1; }, 10), 0);
  }
  // Stands the player in door 0 and passes until the next room is live.
  void through_door(int32_t next) {
    const door& d = stage().doors[0];
    stand_at(d.x + 10, d.y + 20);
    ASSERT_GE(step_until([&] { return player.get_stage_no() == next; }, 60), 0);
    EXPECT_EQ(player.get_stage_no(), next);
  }
  void expect_at(int32_t x, int32_t y) {
    EXPECT_EQ(player.x, x);
    EXPECT_GE(player.y, y);  // arrived there, perhaps landing
    EXPECT_LT(player.y, y + 31);
  }
  // Music starts in the sound log.
  static int starts(int32_t music) { return count_log("music " + std::to_string(music)); }
};

TEST_F(LastChapterVisits, Chain91RunsToItsGoalRoomWithTheClockKillsDamageAndMusic) {
  begin(91);
  ASSERT_EQ(player.get_stage_no(), 91);
  EXPECT_EQ(stage().spawn_count, 6);
  stage().set_kill_count(6);
  stage().set_damage_taken(40);
  for (int i = 0; i < 10; ++i) step();
  const int32_t clock = stage().clock;
  through_door(145);
  expect_at(0, 400);
  EXPECT_EQ(stage().kill_count(), 6);
  EXPECT_EQ(stage().damage_taken(), 40);
  EXPECT_GT(stage().clock, clock) << "the clock runs on";
  EXPECT_EQ(stage().spawn_count, 9);
  stage().set_kill_count(15);
  through_door(146);
  expect_at(0, 400);
  // 6 and 9 here, and the goal room's own four spirits: its great's 19.
  EXPECT_EQ(stage_as<stage91C>().spawn_count, 4 + 1);
  EXPECT_EQ(stage().kill_count(), 15);
  EXPECT_EQ(stage().damage_taken(), 40);
  EXPECT_EQ(starts(10), 1) << "one track from the cell to the goal room";
  EXPECT_EQ(count_log("play Sound\\page.wav"), 0);
}

TEST_F(LastChapterVisits, Chain96RunsThroughTheHallAndBothShaftsToItsGoalRoom) {
  begin(96);
  for (int i = 0; i < 10; ++i) step();
  EXPECT_EQ(count_log("play Sound\\page.wav"), 1) << "the intro";
  stage().set_kill_count(3);
  stage().set_damage_taken(25);
  const int32_t clock = stage().clock;
  through_door(147);
  expect_at(0, 520);
  EXPECT_EQ(starts(0), 1) << "the door starts the castle's music";
  EXPECT_EQ(stage().kill_count(), 3);
  EXPECT_EQ(stage().damage_taken(), 25);
  EXPECT_GT(stage().clock, clock);

  // The walkers gone, the giant still up: no door.
  auto& hall = stage_as<stage96B>();
  for (int i = 0; i < 3; ++i) hall.walkers[static_cast<std::size_t>(i)].alive = 0;
  for (int i = 0; i < 5; ++i) step();
  EXPECT_EQ(stage().door_count, 0);
  stage().last_hit_enemy = nullptr;
  hall.giants[0].alive = 0;  // its death sequence has ended
  step();
  ASSERT_EQ(stage().door_count, 1);
  const door& d = stage().doors[0];
  EXPECT_EQ(std::make_pair(d.x, d.y), std::make_pair(600, 500));
  EXPECT_EQ(d.kind, 0);
  through_door(148);
  expect_at(250, 1820);

  // The door is let through only from the top floor.
  stand_at(510, 370);
  for (int i = 0; i < 6; ++i) step();
  EXPECT_EQ(player.get_stage_no(), 148);
  through_door(149);
  expect_at(250, 1820);
  EXPECT_EQ(stage().spawn_count, 48);
  through_door(150);
  EXPECT_NE(dynamic_cast<const stage96E*>(&stage()), nullptr);
  expect_at(0, 620);
  EXPECT_EQ(stage().kill_count(), 3);
  EXPECT_EQ(stage().damage_taken(), 25);
  EXPECT_EQ(starts(0), 1) << "the music plays on through the shafts";
  EXPECT_EQ(starts(10), 1);
  EXPECT_EQ(count_log("play Sound\\page.wav"), 1);
}

TEST_F(LastChapterVisits, TheIntroOpensInTheThirdFrameOnce) {
  begin(96);
  EXPECT_EQ(count_log("play Sound\\page.wav"), 0);
  step();
  EXPECT_EQ(count_log("play Sound\\page.wav"), 0);
  step();
  EXPECT_EQ(count_log("play Sound\\page.wav"), 1);
  for (int i = 0; i < 60; ++i) step();
  EXPECT_EQ(count_log("play Sound\\page.wav"), 1);
  EXPECT_EQ(stage().bgm, 10);
  EXPECT_EQ(stage_as<stage96>().intro.x, stage_frame::intro_shown);
}

TEST_F(LastChapterVisits, BeforeCell98IsClearedAiIsNotThere) {
  player_preset preset;
  preset.cell_states = {{98, 1}};
  begin(96, preset);
  for (int i = 0; i < 10; ++i) step();
  stand_at(710, 720);
  for (int i = 0; i < 20; ++i) step();
  EXPECT_EQ(stage_as<stage96>().ai.active, 0);
  EXPECT_EQ(count_log("play Sound\\page.wav"), 1) << "the intro alone";
  EXPECT_EQ(stage().door_count, 1);
  EXPECT_EQ(stage().doors[0].target_stage, 147) << "only the door leads on";
  EXPECT_EQ(player.get_stage_no(), 96);
}

TEST_F(LastChapterVisits, OnceCell98IsClearedAiTalksAndHerDoorLeadsToHerArena) {
  for (const int32_t state : {2, 4}) {
    SCOPED_TRACE("cell 98 in state " + std::to_string(state));
    player_preset preset;
    preset.cell_states = {{98, state}};
    begin(96, preset);
    EXPECT_EQ(stage_as<stage96>().ai.active, 1) << "shown from the first frame";
    for (int i = 0; i < 10; ++i) step();
    stage().set_kill_count(2);
    stage().set_damage_taken(30);
    stand_at(710, 720);
    ASSERT_GE(step_until([&] { return stage().doors[0].kind == 1; }, 20), 0);
    EXPECT_EQ(count_log("play Sound\\page.wav"), 1 + 6);
    const door& d = stage().doors[0];
    EXPECT_EQ(stage().door_count, 1);
    EXPECT_EQ(std::make_pair(d.x, d.y), std::make_pair(-100000, -100000));
    EXPECT_EQ(d.target_stage, 151);
    EXPECT_EQ(stage().kill_count(), 0) << "her arena counts only its own kills";
    ASSERT_GE(step_until([&] { return player.get_stage_no() == 151; }, 60), 0);
    EXPECT_EQ(player.x, 0);
    EXPECT_EQ(player.y, 400);
    EXPECT_EQ(stage().kill_count(), 0);
    EXPECT_EQ(stage().damage_taken(), 30);
  }
}

TEST(LastChapterPassages, AisPagesAlternateHerFaceAndTheHerosSides) {
  const std::unique_ptr<STAGE> s = make_stage(96);
  const auto& gate = dynamic_cast<const stage96&>(*s);
  ASSERT_EQ(gate.ai.page_count, 6);
  for (int32_t i = 0; i < 6; ++i) {
    SCOPED_TRACE("page " + std::to_string(i + 1));
    const bool hers = i % 2 == 0;
    EXPECT_EQ(gate.ai.faces[static_cast<std::size_t>(i)], hers ? 19 : 1);
    EXPECT_EQ(gate.ai.sides[static_cast<std::size_t>(i)], hers ? 1 : 0);
  }
  EXPECT_STREQ(gate.ai.pages[5][0].data(), "なんで！");
  EXPECT_STREQ(gate.ai.pages[2][1].data(), "あなたは身も心も美しい鹿ね・・・。");
  ASSERT_EQ(gate.intro.page_count, 1);
  EXPECT_EQ(gate.intro.faces[0], 1);
  EXPECT_STREQ(gate.intro.pages[0][0].data(), "ここが神の居城・・・。");
  EXPECT_EQ(gate.intro.x, stage_frame::parked);
  EXPECT_EQ(gate.intro.active, 0);
}

}  // namespace
