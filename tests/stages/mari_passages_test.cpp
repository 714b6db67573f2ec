// The passages of the chapter played as Mari (chains of cells 80, 82, 83
// and 87): their builds, the first frame's placements on their grids, the
// doors and figures in reach, the pages of the three figures; each chain
// entered from its cell and walked room after room with the clock, kills
// and damage carried and the music as it is pinned; the talk of cell 83
// and the big walker's door of the last hall.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "enemies/alt.h"
#include "enemies/banuan2.h"
#include "enemies/barumu.h"
#include "enemies/ganura.h"
#include "enemies/hono1.h"
#include "enemies/linekun1.h"
#include "enemies/paperura.h"
#include "enemies/sanmeura.h"
#include "enemies/torisu2.h"
#include "enemies/torisu3.h"
#include "enemies/uranochi.h"
#include "enemies/wind1.h"
#include "stages/grid_reach.h"
#include "stages/stage80.h"
#include "stages/stage80C.h"
#include "stages/stage83.h"
#include "stages/stage87.h"
#include "stages/stage87D.h"
#include "stages/stage87E.h"
#include "stages/stage_harness.h"
#include "stages/stage_roster.h"

namespace {

using grid_reach::cell;
using grid_reach::cell_of;
using grid_reach::ground;

// An expected first-frame unit, compared slot by slot against the stage's enemy slots: its dynamic
// type, position and facing.
struct placed {
  const std::type_info* kind;
  int32_t x, y, facing;
};

// One room of a chain, holding every value the tests check. Each room's arrival equals the
// previous room's door target: room 80's door leads to 125 at 0,400, which is room 125's
// arrive_x/arrive_y.
struct room_case {
  int32_t number;
  const char* name;
  int32_t chain;  // the field-map cell the chain starts from
  int32_t music, background, width, height;
  int32_t arrive_x, arrive_y;  // a cell's start point, a room's arrival
  int32_t slots;
  // Every slot, even an unused one, must already have this dynamic type when the stage is built.
  // Only room 83 leaves it null, and it has zero slots.
  const std::type_info* fill;  // the array the slot table starts on
  // False means no door exists at build. door_x/door_y then name only the goal of the reach test,
  // as for room 134, whose door opens in play.
  bool static_door;
  int32_t door_x, door_y;  // a walk-in door's cell, static or opened in play
  int32_t target_stage, target_x, target_y;
  std::vector<placed> placements;
  // Indices into placements, which are also slot indices, whose boxes the grid test expects not to
  // be free. For example, room 125's {5} is the walker at 200,700.
  std::vector<std::size_t> inside_solid;  // placements that start in solid cells
};

// The two kinds most rooms place: walkers and hoppers.
const auto& U = typeid(uranochi);
const auto& L = typeid(linekun1);

// Built once, on the first call, as a function-local static, so references from room() stay valid
// for the whole run.
const std::vector<room_case>& rooms() {
  static const std::vector<room_case> cases = {
      {80, "stage80", 80, 10, 12, 2000, 1000, 0, 420, 12, &L, true, 1950, 100, 125, 0, 400,
       {{&L, 600, 400, 1}, {&L, 450, 400, 1}, {&L, 300, 400, 1}, {&L, 600, 250, 1},
        {&L, 750, 250, 1}, {&L, 950, 100, 1}, {&L, 1600, 400, 1}, {&L, 1450, 400, 1},
        {&L, 1300, 400, 1}, {&L, 1600, 250, 1}, {&L, 1750, 250, 1}, {&L, 1950, 100, 1}},
       {}},
      {125, "stage80B", 80, 10, 12, 2000, 1000, 0, 400, 18, &U, true, 1950, 500, 126, 0, 400,
       {{&U, 600, 400, 1}, {&U, 450, 400, 1}, {&U, 300, 400, 1}, {&U, 600, 250, 1},
        {&U, 750, 250, 1}, {&U, 200, 700, 1}, {&U, 1600, 400, 1}, {&U, 1450, 100, 1},
        {&U, 1300, 400, 1}, {&U, 1600, 250, 1}, {&U, 1750, 250, 1}, {&U, 1950, 100, 1},
        {&L, 500, 100, 1}, {&L, 1000, 100, 1}, {&L, 1500, 100, 1}, {&L, 1900, 100, 1}},
       {5}},
      {82, "stage82", 82, 10, 12, 3000, 1000, 0, 420, 12, &U, true, 2950, 450, 128, 0, 400,
       {{&U, 150, 400, 1}, {&U, 550, 400, 1}, {&U, 1050, 400, 1}, {&L, 1950, 400, 1},
        {&L, 1550, 400, 1}, {&L, 550, 400, 1}, {&U, 2800, 400, 1}, {&U, 2250, 400, 1},
        {&L, 2850, 400, 1}},
       {}},
      {128, "stage82B", 82, 4, 11, 3000, 1000, 0, 400, 17, &typeid(alt), true, 0, 750, 129,
       2950, 300,
       {{&typeid(alt), 600, 300, 1}, {&typeid(alt), 1300, 300, 1}, {&typeid(alt), 2750, 150, 1},
        {&U, 300, 400, 1}, {&U, 550, 400, 1}, {&U, 1050, 400, 1}, {&L, 1950, 400, 1},
        {&L, 1550, 400, 1}, {&L, 550, 400, 1}, {&U, 2800, 400, 1}, {&U, 2250, 400, 1},
        {&L, 2850, 400, 1}, {&U, 250, 750, 1}, {&U, 750, 750, 1}, {&U, 1250, 750, 1},
        {&U, 1850, 750, 1}, {&typeid(alt), 1550, 700, 1}},
       {}},
      {129, "stage82C", 82, 4, 11, 3000, 1000, 2950, 300, 17, &typeid(alt), true, 2950, 850,
       130, 50, 500,
       {{&typeid(alt), 600, 300, 1}, {&typeid(alt), 2500, 100, 1}, {&U, 150, 400, 1},
        {&U, 550, 400, 1}, {&U, 1050, 400, 1}, {&L, 1950, 400, 1}, {&L, 1550, 400, 1},
        {&L, 550, 400, 1}, {&U, 2250, 400, 1}, {&typeid(sanmeura), 1200, 400, 1},
        {&typeid(sanmeura), 1300, 750, 1}},
       {1, 5, 8}},
      {83, "stage83", 83, 16, 12, 1000, 1000, 0, 400, 0, nullptr, false, 0, 0, 131, 0, 500, {},
       {}},
      {87, "stage87", 87, 10, 12, 2000, 1000, 0, 720, 20, &typeid(hono1), true, 1950, 100, 132,
       0, 670,
       {{&typeid(hono1), 850, 550, 1}, {&typeid(wind1), 800, 500, 0},
        {&typeid(hono1), 1900, 200, 0}, {&U, 1350, 350, 1}, {&U, 1600, 150, 1},
        {&typeid(sanmeura), 1900, 100, 1}},
       {0}},
      {132, "stage87B", 87, 0, 6, 2000, 1000, 0, 670, 20, &U, true, 0, 50, 133, 0, 1820,
       {{&typeid(sanmeura), 0, 300, 1}, {&typeid(ganura), 650, 100, 1},
        {&typeid(paperura), 1050, 100, 1}, {&U, 1650, 150, 1}, {&U, 1500, 150, 1},
        {&U, 1000, 150, 1}, {&U, 900, 50, 1}, {&U, 500, 50, 1}, {&U, 0, 50, 1}},
       {1}},
      {133, "stage87C", 87, 0, 6, 1000, 2000, 0, 1820, 20, &typeid(torisu3), true, 500, 50, 134,
       0, 520,
       {{&typeid(torisu3), 650, 100, 1}, {&typeid(torisu3), 0, 200, 1},
        {&typeid(torisu3), 0, 300, 1}, {&typeid(torisu3), 900, 700, 1},
        {&typeid(torisu2), 200, 1100, 1}, {&typeid(torisu2), 800, 1100, 1},
        {&typeid(torisu2), 0, 1600, 1}, {&typeid(torisu2), 900, 1600, 1},
        {&typeid(banuan2), 300, 1050, 1}, {&typeid(banuan2), 550, 550, 1}},
       {}},
      {134, "stage87D", 87, 0, 12, 700, 1000, 0, 520, 4, &typeid(barumu), false, 600, 500, 135,
       0, 620,
       {{&U, 450, 500, 1}, {&U, 500, 500, 1}, {&U, 550, 500, 1}, {&typeid(barumu), 450, 300, 1}},
       {}},
  };
  return cases;
}

// Nothing checks for end(), so callers pass only numbers listed in rooms(); any other number would
// dereference end().
const room_case& room(int32_t number) {
  const auto& all = rooms();
  return *std::ranges::find_if(all, [&](const room_case& r) { return r.number == number; });
}

// A chain's first room carries its cell's number and keeps its start point in the stage.
// Door-reached rooms expect a start of 0,0 and rely on the door's target instead.
bool entered_from_cell(const room_case& r) { return r.number == r.chain; }

std::string named(const room_case& r) { return r.name; }

// A single place_enemies call stands in for the first frame's placement, with no game loop run;
// the caller owns the returned stage.
std::unique_ptr<STAGE> laid_out(int32_t number) {
  std::unique_ptr<STAGE> s = make_stage(number);
  s->place_enemies();
  return s;
}

class MariPassages : public StageHarness {
 protected:
  // Starts the player in Mari's mode with the entered cell's state set to 1.
  static player_preset as_mari(int32_t cell) {
    player_preset preset;
    preset.mode = deer::mari_mode;
    preset.cell_states = {{cell, 1}};
    return preset;
  }
  void begin(int32_t cell, const std::string& input) {
    start(input, as_mari(cell));
    enter_cell(cell);
  }
  // Standing in a walk-in door's cell with up pressed: the next room.
  void walk_through(int32_t next) {
    EXPECT_EQ(stage().clear_state, 0);  // a passage never clears
    // Uses the first door, since each passage room has exactly one.
    walk_in(stage().doors[0], next, 30);
  }
  // Just arrived: at the door's target point, fallen at most a pixel.
  void expect_arrival(const room_case& r) const {
    EXPECT_EQ(player.x, r.arrive_x);
    EXPECT_NEAR(player.y, r.arrive_y, 1);
  }
  // Pages are counted by plays of the page sound in the log, so a page shown again counts again;
  // the "once a visit" checks rely on this.
  int pages_shown() const { return count_log("play Sound\\page.wav"); }
};

TEST_F(MariPassages, EachRoomIsBuiltWithItsValuesAndDoor) {
  start("");
  for (const room_case& r : rooms()) {
    SCOPED_TRACE(named(r));
    // An ASSERT returns from the whole test body, so a wrong roster entry stops the checks of
    // every later room too.
    ASSERT_STREQ(find_stage(r.number)->class_name, r.name);
    const std::unique_ptr<STAGE> s = make_stage(r.number);
    EXPECT_EQ(s->bgm, r.music);
    EXPECT_EQ(s->background, r.background);
    EXPECT_EQ(s->map.width, r.width);
    EXPECT_EQ(s->map.height, r.height);
    // A door-reached room's own start is 0,0.
    EXPECT_EQ(s->start_x, entered_from_cell(r) ? r.arrive_x : 0);
    EXPECT_EQ(s->start_y, entered_from_cell(r) ? r.arrive_y : 0);
    ASSERT_EQ(s->enemy_slot_count, r.slots);
    // Slots are checked before place_enemies, so all must still be dead.
    for (const ENEMY* e : s->enemy_slots) {
      EXPECT_EQ(typeid(*e), *r.fill);
      EXPECT_EQ(e->alive, 0);
    }
    // Neighbouring slots must lie exactly sizeof(ENEMY) bytes apart, so the table walks one
    // contiguous run of ENEMY-sized storage from its first element.
    for (std::size_t i = 1; i < s->enemy_slots.size(); ++i) {
      EXPECT_EQ(reinterpret_cast<const char*>(s->enemy_slots[i]) -
                    reinterpret_cast<const char*>(s->enemy_slots[i - 1]),
                static_cast<std::ptrdiff_t>(sizeof(ENEMY)))
          << "slot " << i << " on the next element";
    }
    // Nothing is registered among the stage's objects.
    for (std::size_t i = 0; i < s->objects.size(); ++i) EXPECT_EQ(s->objects[i], &s->items[i]);
    EXPECT_EQ(s->door_count, r.static_door ? 1 : 0);
    if (r.static_door) {
      // The expected door is given as {cell x, cell y, {target x, target y, target stage}}.
      expect_walk_in_door(s->doors[0],
                          {r.door_x, r.door_y, {r.target_x, r.target_y, r.target_stage}});
    }
  }
}

TEST_F(MariPassages, TheFirstFramePlacesEveryUnitInItsListedOrderOnce) {
  start("");
  std::map<int32_t, int32_t> per_chain;  // placements by chain
  for (const room_case& r : rooms()) {
    SCOPED_TRACE(named(r));
    const std::unique_ptr<STAGE> s = laid_out(r.number);
    // laid_out has already placed once, so this count is the first pass's.
    ASSERT_EQ(s->spawn_count, static_cast<int32_t>(r.placements.size()));
    // The two extra passes must not spawn again: spawn_count stays at the list's size, so each
    // stage places its units once.
    s->place_enemies();
    s->place_enemies();
    EXPECT_EQ(s->spawn_count, static_cast<int32_t>(r.placements.size()));
    for (std::size_t i = 0; i < r.placements.size(); ++i) {
      SCOPED_TRACE("slot " + std::to_string(i));
      const ENEMY& e = *s->enemy_slots[i];
      EXPECT_EQ(typeid(e), *r.placements[i].kind);
      EXPECT_EQ(e.alive, 1);
      EXPECT_EQ(e.x, r.placements[i].x);
      EXPECT_EQ(e.y, r.placements[i].y);
      EXPECT_EQ(e.facing, r.placements[i].facing);
    }
    for (std::size_t i = r.placements.size(); i < s->enemy_slots.size(); ++i) {
      EXPECT_EQ(s->enemy_slots[i]->alive, 0);
    }
    // Sums each chain's listed rooms: 80 gives 12+16=28, 82 gives 9+17+11=37, and 87 gives
    // 6+9+10+4=29.
    per_chain[r.chain] += s->spawn_count;
  }
  // The kills a chain can carry into its last room.
  EXPECT_EQ(per_chain[80], 28);
  EXPECT_EQ(per_chain[82], 37);
  EXPECT_EQ(per_chain[87], 29);
}

TEST_F(MariPassages, EveryGridHoldsItsUnitsAndItsDoorsAndFiguresAreInReach) {
  start("");
  for (const room_case& r : rooms()) {
    SCOPED_TRACE(named(r));
    const std::unique_ptr<STAGE> s = laid_out(r.number);
    // ground wraps the map for the box, floor and standing queries below.
    const ground g(s->map);
    for (std::size_t i = 0; i < r.placements.size(); ++i) {
      const ENEMY& e = *s->enemy_slots[i];
      SCOPED_TRACE("placement " + std::to_string(i));
      const bool in_solid = std::ranges::find(r.inside_solid, i) != r.inside_solid.end();
      // A box is expected free unless it is listed in inside_solid.
      EXPECT_EQ(g.box_free(e.x, e.y, e.width, e.height), !in_solid);
      // Flying units are exempt from needing a floor under them.
      if (e.flying == 0) {
        EXPECT_TRUE(g.floor_below(e.x, e.y, e.width, e.height)) << "nothing under it";
      }
    }
    const cell from = cell_of(r.arrive_x, r.arrive_y);
    // The arrival must be free for a 30-pixel square box.
    ASSERT_TRUE(g.box_free(r.arrive_x, r.arrive_y, 30, 30));
    const std::set<cell> reach = grid_reach::standing_cells(g, from, true);
    // Room 83 has no static door, so its goal is the signboard's point 900,350, the same as in the
    // figure cases. Room 134 aims at 600,500, where its door later opens, as the guard test
    // asserts.
    const cell goal = r.number == 83 ? cell_of(900, 350) : cell_of(r.door_x, r.door_y);
    EXPECT_TRUE(g.stands(goal.first, goal.second)) << "the door or figure stands on a floor";
    EXPECT_TRUE(reach.contains(goal)) << "and is in reach";
  }
}

// The intro figures of cells 80 and 87 and the signboard of cell 83.
const Messenger& figure_of(const STAGE& s) {
  // Tries stage80 and then stage83; anything else goes to a reference cast to stage87, which
  // throws std::bad_cast for any other stage.
  if (const auto* land = dynamic_cast<const stage80*>(&s)) return land->intro;
  if (const auto* square = dynamic_cast<const stage83*>(&s)) return square->signboard;
  return dynamic_cast<const stage87&>(s).intro;
}

TEST_F(MariPassages, TheFiguresPagesHaveTheirCountsFacesAndSides) {
  struct figure_case {
    int32_t number;
    int32_t pages;
    int32_t x, y;
    int32_t active;
  };
  // The figures of 80 and 87 start inactive and parked at 20000,20000, while the signboard sits
  // active at its own point.
  const figure_case figures[] = {
      {80, 3, 20000, 20000, 0}, {83, 3, 900, 350, 1}, {87, 1, 20000, 20000, 0}};
  start("");
  for (const figure_case& f : figures) {
    SCOPED_TRACE("stage " + std::to_string(f.number));
    const std::unique_ptr<STAGE> s = make_stage(f.number);
    const Messenger& m = figure_of(*s);
    ASSERT_EQ(m.page_count, f.pages);
    EXPECT_EQ(m.x, f.x);
    EXPECT_EQ(m.y, f.y);
    EXPECT_EQ(m.active, f.active);
    for (int32_t p = 0; p < m.page_count; ++p) {
      // Mari on the left, but for the signboard's own words.
      EXPECT_EQ(m.faces[p], f.number == 83 && p == 0 ? 0 : 7) << "page " << p;
      // Every page of all three figures has side 0.
      EXPECT_EQ(m.sides[p], 0) << "page " << p;
    }
    if (f.number == 83) {
      // Reads page 0's first line through its buffer, up to the first NUL.
      EXPECT_EQ(std::string_view(m.pages[0][0].data()), "ヘドロ広場");
    }
  }
}

TEST_F(MariPassages, TheChainOfCellEightyRunsToTheLongDropWithItsMusicOn) {
  begin(80, presses("down", 1, 40) + presses("up", 100, 600));
  // Removes the units so nothing interferes with the walk.
  clear_enemies();
  EXPECT_EQ(count_log("music 10"), 1);
  // Frames two to five show no page; all three pages are then logged in the sixth frame.
  for (int frame = 2; frame < 6; ++frame) step();
  EXPECT_EQ(pages_shown(), 0);
  step();  // the sixth frame
  EXPECT_EQ(pages_shown(), 3);
  for (int i = 0; i < 60; ++i) step();
  EXPECT_EQ(pages_shown(), 3);  // once a visit
  // The kills and damage are set before the door, so their carried values can be checked in the
  // next room; the clock is kept to check that it runs on.
  stage().set_kill_count(12);
  stage().set_damage_taken(30);
  const int32_t clock = stage().clock;

  walk_through(125);
  expect_arrival(room(125));
  // Room 125 places its 16 units on arrival.
  EXPECT_EQ(stage().spawn_count, 16);
  EXPECT_EQ(stage().kill_count(), 12);
  EXPECT_EQ(stage().damage_taken(), 30);
  // Strictly greater: the clock keeps running across the door rather than restarting.
  EXPECT_GT(stage().clock, clock);
  clear_enemies();
  // 28 is the 12 carried plus room 125's 16, the most the chain can carry.
  stage().set_kill_count(28);

  walk_through(126);
  // Stage 126 is not in rooms(), so its arrival is checked against the literal 0,400 of room 125's
  // door target.
  EXPECT_NE(dynamic_cast<const stage80C*>(&stage()), nullptr);
  EXPECT_EQ(player.x, 0);
  EXPECT_NEAR(player.y, 400, 1);
  EXPECT_EQ(stage().kill_count(), 28);
  EXPECT_EQ(stage().damage_taken(), 30);
  // Three rooms share music 10, so the log holds a single start.
  EXPECT_EQ(count_log("music 10"), 1);  // one number through the chain
  EXPECT_EQ(player.mode, deer::mari_mode);
}

TEST_F(MariPassages, TheChainOfCellEightyTwoGoesDownIntoTheCaveToTheArenaDoor) {
  begin(82, presses("up", 10, 600));
  clear_enemies();
  stage().set_kill_count(9);
  stage().set_damage_taken(12);
  const int32_t clock = stage().clock;
  walk_through(128);
  expect_arrival(room(128));
  EXPECT_EQ(stage().enemy_slot_count, 17);
  // Room 128 fills all 17 of its slots with live units.
  for (const ENEMY* e : stage().enemy_slots) EXPECT_EQ(e->alive, 1);  // every slot in use
  EXPECT_EQ(count_log("music 4"), 1);  // a new number restarts the music
  clear_enemies();
  // 26 is the 9 carried plus room 128's 17.
  stage().set_kill_count(26);

  walk_through(129);
  expect_arrival(room(129));
  EXPECT_EQ(stage().kill_count(), 26);
  EXPECT_EQ(stage().damage_taken(), 12);
  EXPECT_GT(stage().clock, clock);
  // Room 129 keeps music 4, so there is no second start, and music 10 was started only by cell 82.
  EXPECT_EQ(count_log("music 4"), 1);  // and plays on
  EXPECT_EQ(count_log("music 10"), 1);
  // The arena is built elsewhere: the door leads to its number.
  const door& d = stage().doors[0];
  // Stage 130 is checked only by its roster class name.
  EXPECT_EQ(d.target_stage, 130);
  EXPECT_STREQ(find_stage(130)->class_name, "stage82D");
}

TEST_F(MariPassages, TheChainOfCellEightySevenClimbsToTheBigWalkersHall) {
  begin(87, presses("down", 1, 20) + presses("up", 60, 800));
  clear_enemies();
  step();
  EXPECT_EQ(pages_shown(), 0);
  step();  // the third frame
  // One page is shown at once in the third frame, and no more through the next 40 frames.
  EXPECT_EQ(pages_shown(), 1);
  stage().set_kill_count(6);
  stage().set_damage_taken(7);
  const int32_t clock = stage().clock;
  for (int i = 0; i < 40; ++i) step();
  EXPECT_EQ(pages_shown(), 1);

  walk_through(132);
  expect_arrival(room(132));
  // Room 132's bgm 0 starts once, and the later rooms of the chain keep it.
  EXPECT_EQ(count_log("music 0"), 1);  // the cavern's own music
  clear_enemies();
  walk_through(133);
  expect_arrival(room(133));
  clear_enemies();
  walk_through(134);
  expect_arrival(room(134));
  // Room 134 places its four units on arrival.
  EXPECT_EQ(stage().spawn_count, 4);
  EXPECT_EQ(stage().kill_count(), 6);
  EXPECT_EQ(stage().damage_taken(), 7);
  EXPECT_GT(stage().clock, clock);
  EXPECT_EQ(count_log("music 0"), 1);

  // The big walker's end opens the door.
  EXPECT_EQ(stage().door_count, 0);
  clear_enemies();
  // 10 is the 6 carried plus room 134's four units.
  stage().set_kill_count(10);
  step();
  ASSERT_EQ(stage().door_count, 1);
  walk_through(135);
  EXPECT_NE(dynamic_cast<const stage87E*>(&stage()), nullptr);
  EXPECT_EQ(player.x, 0);
  EXPECT_NEAR(player.y, 620, 1);
  EXPECT_EQ(stage().kill_count(), 10);
  EXPECT_EQ(stage().damage_taken(), 7);
  EXPECT_EQ(count_log("music 0"), 1);
  // Music 0 stays at one start through room 135, and music 10 only comes from cell 87's entry.
  EXPECT_EQ(count_log("music 10"), 1);
}

TEST_F(MariPassages, TheBigWalkersDoorWaitsForItAloneAndNoFifthUnitComes) {
  struct guard_case {
    bool small_ones_gone;
    bool big_one_gone;
    bool opens;
  };
  const guard_case cases[] = {{true, false, false}, {false, true, true}, {true, true, true}};
  start("");
  // A fresh local deer shadows the harness's player and is fed straight to the hall's script, with
  // no game loop.
  deer player;
  for (const guard_case& c : cases) {
    SCOPED_TRACE(std::to_string(c.small_ones_gone) + std::to_string(c.big_one_gone));
    std::unique_ptr<STAGE> s = make_stage(134);
    auto& hall = dynamic_cast<stage87D&>(*s);
    hall.script(player);
    // The script runs before any placement, and the door stays shut.
    EXPECT_EQ(hall.door_count, 0);  // nothing placed yet: nothing gone
    hall.place_enemies();
    // Slot 3 holds the big walker, matching placement 3 of room 134 in rooms().
    ASSERT_EQ(hall.enemy_slots[3], &hall.big_walkers[0]);
    for (int i = 0; i < 3; ++i) hall.walkers[i].alive = c.small_ones_gone ? 0 : 1;
    hall.big_walkers[0].alive = c.big_one_gone ? 0 : 1;
    // A second pass after the units die must not refill them: spawn_count stays at 4, so no fifth
    // unit comes.
    hall.place_enemies();
    EXPECT_EQ(hall.spawn_count, 4);
    hall.script(player);
    // The door opens in both cases where the big walker is gone and stays shut when only the small
    // ones are gone, so it depends on the big walker alone.
    ASSERT_EQ(hall.door_count, c.opens ? 1 : 0);
    if (!c.opens) continue;
    const door& d = hall.doors[0];
    // Same cell as room 134's door_x/door_y in rooms(); kind 0 here, unlike the kind-1 door of the
    // signboard.
    EXPECT_EQ(d.x, 600);
    EXPECT_EQ(d.y, 500);
    EXPECT_EQ(d.target_stage, 135);
    EXPECT_EQ(d.target_x, 0);
    EXPECT_EQ(d.target_y, 620);
    EXPECT_EQ(d.kind, 0);
  }
}

class SludgeSquare : public MariPassages {
 protected:
  // Puts the player at 910,370 beside the signboard at 900,350 and lets three frames pass. It then
  // asserts player state 1, which the mid-air case asserts the player is not in.
  void stand_at_signboard() {
    player.x = 910;
    player.y = 370;
    for (int i = 0; i < 3; ++i) step();
    ASSERT_EQ(player.state, 1);
  }
};

TEST_F(SludgeSquare, TouchingTheSignboardWithoutUpOrInTheAirDoesNothing) {
  // Up is pressed in frame 3 only.
  begin(83, "3 up\n");
  // Up pressed while falling past the board.
  player.x = 910;
  player.y = 330;
  for (int i = 0; i < 3; ++i) step();
  ASSERT_NE(player.state, 1);
  stand_at_signboard();
  for (int i = 0; i < 30; ++i) step();
  // Nothing follows the touch: no pages, no door and no units, and stage 83 has no slots.
  EXPECT_EQ(pages_shown(), 0);
  EXPECT_EQ(stage().door_count, 0);
  EXPECT_EQ(stage().spawn_count, 0);
  EXPECT_EQ(stage().enemy_slot_count, 0);
}

TEST_F(SludgeSquare, ReadingTheSignboardLeadsOnToTheArenaInSilence) {
  begin(83, "20 up\n" + presses("down", 21, 40));
  // Music 16 starts once on entering the square.
  EXPECT_EQ(count_log("music 16"), 1);
  stand_at_signboard();
  // step_until returns a negative value when the door does not come within 30 frames.
  ASSERT_GE(step_until([&] { return stage().door_count == 1; }, 30), 0);
  EXPECT_EQ(pages_shown(), 3);
  const door& d = stage().doors[0];
  // A kind-1 door at -100000,-100000, outside the map's cells, leading to stage 131 at 0,500.
  EXPECT_EQ(d.kind, 1);
  EXPECT_EQ(d.x, -100000);
  EXPECT_EQ(d.y, -100000);
  EXPECT_EQ(d.target_x, 0);
  EXPECT_EQ(d.target_y, 500);
  EXPECT_EQ(d.target_stage, 131);
  EXPECT_STREQ(find_stage(131)->class_name, "stage83B");
  // Reading the signboard does not clear the square.
  EXPECT_EQ(stage().clear_state, 0);
}

}  // namespace
