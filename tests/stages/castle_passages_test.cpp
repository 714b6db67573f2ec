// The castle chain of cell 66 and the room before the hideout of cell 71:
// their builds and placements over the grids, the guard doors and the
// castle's barriers opening with their own guards, the chains carried room
// after room into the arena and the goal run, and one play of the castle
// chain from the field map to its booked awards.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "stages/grid_reach.h"
#include "stages/stage66.h"
#include "stages/stage66B.h"
#include "stages/stage66C.h"
#include "stages/stage66D.h"
#include "stages/stage66E.h"
#include "stages/stage71.h"
#include "stages/stage71B.h"
#include "stages/stage_harness.h"
#include "stages/stage_roster.h"

namespace {

template <class S>
bool is(const STAGE& s) {
  return dynamic_cast<const S*>(&s) != nullptr;
}

struct placed {
  int32_t x, y, facing;
};

struct castle_case {
  int32_t number;
  bool (*built_as)(const STAGE&);
  int32_t music, background, width, height;
  int32_t entered_from;      // the room before, 0 for a field-map cell
  int32_t enter_x, enter_y;  // the start point, or where the door before puts the player
  bool static_door;          // door 0 set in the build (else a guard door)
  int32_t door_x, door_y, target_x, target_y, target_stage;
  std::vector<placed> placements;  // slot by slot, in the listed order
  std::vector<std::size_t> inside_solid;
  int32_t killable;  // what the chain counts of the room's placements
  int32_t rise;      // rows the player climbs in one go (a double jump at 71)
};

const std::vector<castle_case>& rooms() {
  static const std::vector<castle_case> cases = {
      {66, &is<stage66>, 3, 10, 1000, 1000, 0, 50, 420, false, 900, 350, 0, 400, 121,
       {{750, 250, 1}, {550, 100, 1}, {300, 300, 1}, {750, 200, 0}}, {}, 4, 2},
      {121, &is<stage66B>, 4, 6, 1000, 1000, 66, 0, 400, true, 950, 800, 0, 400, 122,
       {{950, 200, 0}, {750, 200, 0}, {550, 200, 0}, {350, 200, 0}, {350, 550, 0},
        {350, 550, 0}},
       {0, 4, 5}, 6, 2},
      {122, &is<stage66C>, 4, 6, 1000, 1000, 121, 0, 400, false, 950, 800, 0, 800, 123,
       {{300, 200, 0}, {350, 250, 0}, {800, 200, 0}, {750, 250, 1}, {300, 700, 0},
        {350, 800, 0}, {800, 800, 0}, {900, 800, 1}},
       {}, 8, 2},
      {123, &is<stage66D>, 4, 10, 2000, 1000, 122, 0, 800, true, 1950, 200, 0, 800, 124,
       {{450, 350, 0}, {750, 350, 0}, {1050, 350, 0}, {1350, 150, 0}, {1650, 150, 0},
        {50, 600, 1}, {300, 350, 1}, {1250, 350, 0}},
       {}, 8, 2},
      {71, &is<stage71>, 3, 1, 2000, 1000, 0, 0, 700, true, 0, 400, 650, 700, 110,
       {{1800, 500, 1}, {1850, 500, 1}, {1900, 500, 1}, {1950, 500, 1}, {300, 350, 1},
        {600, 300, 1}, {900, 250, 1}, {1600, 250, 0}, {1800, 250, 0}, {600, 700, 1},
        {1200, 700, 1}, {1800, 700, 1}},
       {}, 8, 5},
  };
  return cases;
}

const castle_case& room(int32_t number) {
  for (const castle_case& c : rooms()) {
    if (c.number == number) return c;
  }
  return rooms().front();
}

std::string named(int32_t number) { return "stage No. " + std::to_string(number); }

using grid_reach::cell;
using grid_reach::cell_of;
using grid_reach::ground;

// The player's reach over a grid, one cell big: the map's sides and bottom
// block, its top is open, still boards are floors that a jump passes from
// below (a board holds the cell over its top left cell).
ground ground_of(const STAGE& stage) {
  std::set<cell> boards;
  for (const ENEMY* e : stage.enemy_slots) {
    if (e == nullptr || e->alive != 1 || e->rideable != 1) continue;
    const cell board = cell_of(e->x, e->y);
    boards.insert({board.first, board.second - 1});
  }
  return ground(stage.map, boards);
}

// The player walks a column aside, or jumps: it rises up to `rise` rows in
// its take-off column and crosses up to three columns at its top, then
// falls to the first floor.
std::set<cell> reach_from(const ground& g, cell from, int32_t rise) {
  return grid_reach::reach_with(g, from, [&](cell at, const auto& land) {
           const auto [c, r] = at;
           for (const int32_t dir : {-1, 1}) land({c + dir, r});
           for (int32_t up = 1; up <= rise && g.free(c, r - up); ++up) {
             for (const int32_t dir : {-1, 1}) {
               for (int32_t a = 1; a <= 3 && g.free(c + dir * a, r - up); ++a) {
                 land({c + dir * a, r - up});
               }
             }
           }
         })
      .stands;
}

class CastlePassages : public StageHarness {
 protected:
  // Enters a room as the game hands it over: a field-map cell from the
  // map, a door room through a door of the room before it.
  void begin(const castle_case& c, const std::string& input = "", player_preset preset = {}) {
    player = deer{};
    if (preset.hp < 0) preset.hp = 100000;
    start(input, preset);
    const int32_t first = c.entered_from == 0 ? c.number : c.entered_from;
    enter_cell(first);
    if (c.entered_from == 0) return;
    clear_enemies();
    take_door(c.number, c.enter_x, c.enter_y);
  }
  // Every unit the room placed is gone, each counted as a kill.
  void kill_room(int32_t killable) {
    clear_enemies();
    stage().set_kill_count(stage().kill_count() + killable);
  }
  // The player standing in a walk-in door's cell, up pressed (the input
  // presses it every other flip): the next room.
  void walk_through(int32_t target_stage) { walk_in(stage().doors[0], target_stage, 30); }
};

TEST_F(CastlePassages, EachIsBuiltWithItsValuesAndDoor) {
  start("");
  for (const castle_case& c : rooms()) {
    SCOPED_TRACE(named(c.number));
    const std::unique_ptr<STAGE> s = make_stage(c.number);
    EXPECT_TRUE(c.built_as(*s));
    EXPECT_EQ(s->enemy_slot_count, 20);
    EXPECT_EQ(s->bgm, c.music);
    EXPECT_EQ(s->background, c.background);
    EXPECT_EQ(s->map.width, c.width);
    EXPECT_EQ(s->map.height, c.height);
    EXPECT_EQ(s->start_x, c.entered_from == 0 ? c.enter_x : 0);
    EXPECT_EQ(s->start_y, c.entered_from == 0 ? c.enter_y : 0);
    ASSERT_EQ(s->door_count, c.static_door ? 1 : 0);
    if (!c.static_door) continue;
    expect_walk_in_door(s->doors[0],
                        {c.door_x, c.door_y, {c.target_x, c.target_y, c.target_stage}});
  }
}

// Every placement at its point and in free cells (but those listed as
// starting in solid ones), every falling unit over a floor of the grid,
// the start or arrival point free, the door's cell on a floor and within
// reach (at cell 66's third room once its barriers are down).
TEST_F(CastlePassages, TheGridsHoldTheirUnitsAndTheirDoorsAreInReach) {
  start("");
  for (const castle_case& c : rooms()) {
    SCOPED_TRACE(named(c.number));
    const std::unique_ptr<STAGE> s = make_stage(c.number);
    s->place_enemies();
    ASSERT_EQ(s->spawn_count, static_cast<int32_t>(c.placements.size()));
    s->place_enemies();
    EXPECT_EQ(s->spawn_count, static_cast<int32_t>(c.placements.size()));  // once
    if (c.number == 122) {
      for (ENEMY* e : s->enemy_slots) e->alive = 0;
      s->set_kill_count(8);
      s->script(player);
    }
    const ground g = ground_of(*s);
    for (std::size_t i = 0; i < c.placements.size(); ++i) {
      SCOPED_TRACE("slot " + std::to_string(i));
      const ENEMY& e = *s->enemy_slots[i];
      EXPECT_EQ(e.x, c.placements[i].x);
      EXPECT_EQ(e.y, c.placements[i].y);
      EXPECT_EQ(e.facing, c.placements[i].facing);
      const bool in_solid = std::find(c.inside_solid.begin(), c.inside_solid.end(), i) !=
                            c.inside_solid.end();
      EXPECT_EQ(g.box_free(e.x, e.y, e.width, e.height), !in_solid);
      if (e.flying == 0) {
        EXPECT_TRUE(g.floor_under_box(e.x, e.y, e.width, e.height));
      }
    }
    const cell from = cell_of(c.enter_x, c.enter_y);
    ASSERT_TRUE(g.free(from.first, from.second));
    const cell d = cell_of(c.door_x, c.door_y);
    EXPECT_EQ(c.door_x % 50 + c.door_y % 50, 0);
    EXPECT_TRUE(g.stands(d.first, d.second)) << "a walk-in door stands on a floor";
    EXPECT_TRUE(reach_from(g, from, c.rise).contains(d)) << "the door is in reach";
  }
}

// The upper floor of cell 71 lies five rows over the lower one: a single
// jump falls short of the boards, the double jump reaches them.
TEST_F(CastlePassages, TheWayUpAtCellSeventyOneTakesADoubleJump) {
  start("");
  const std::unique_ptr<STAGE> s = make_stage(71);
  s->place_enemies();
  const ground g = ground_of(*s);
  EXPECT_FALSE(reach_from(g, cell_of(0, 700), 3).contains(cell_of(0, 400)));
  EXPECT_TRUE(reach_from(g, cell_of(0, 700), 5).contains(cell_of(0, 400)));
}

// Each barrier of the third room closes the way by itself: with the
// others down, the door is out of reach until it falls as well.
TEST_F(CastlePassages, EachBarrierOfTheThirdRoomShutsTheWay) {
  start("");
  for (std::size_t standing = 0; standing < 3; ++standing) {
    SCOPED_TRACE("guard " + std::to_string(standing) + " standing");
    const std::unique_ptr<STAGE> s = make_stage(122);
    auto& hall = dynamic_cast<stage66C&>(*s);
    hall.place_enemies();
    for (ENEMY* e : hall.enemy_slots) e->alive = 0;
    const std::array<ENEMY*, 3> guards = {&hall.shield_knights[0], &hall.gate_guards[0],
                                          &hall.strong_gunners[0]};
    guards[standing]->alive = 1;
    hall.set_kill_count(7);
    hall.script(player);
    EXPECT_FALSE(reach_from(ground_of(hall), cell_of(0, 400), 2).contains(cell_of(950, 800)));
  }
}

TEST_F(CastlePassages, TheThirdRoomWatchesTheElementsItsPlacementsTake) {
  start("");
  const std::unique_ptr<STAGE> s = make_stage(122);
  auto& hall = dynamic_cast<stage66C&>(*s);
  hall.place_enemies();
  const std::vector<const ENEMY*> expected = {
      &hall.zigzaggers[0], &hall.shield_knights[0], &hall.zigzaggers[1], &hall.gate_guards[0],
      &hall.zigzaggers[2], &hall.strong_gunners[0], &hall.bouncers[0],   &hall.bouncers[1]};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(hall.enemy_slots[i], expected[i]) << "slot " << i;
  }
}

// The gate's door waits for the guard's death sequence to end, whatever
// else has fallen; up in the niche then leads on with the next music.
TEST_F(CastlePassages, TheGateOpensTheFrameAfterTheGuardsDeathEnds) {
  begin(room(66), presses("up", 1, 300));
  auto& gate = stage_as<stage66>();
  for (laly3& s : gate.shooters) s.alive = 0;
  gate.set_kill_count(3);
  for (int i = 0; i < 5; ++i) step();
  EXPECT_EQ(gate.door_count, 0);
  gate.gate_guards[0].hp = 0;  // beaten by the last hit
  gate.set_kill_count(4);
  ASSERT_GT(step_until([&] { return gate.gate_guards[0].alive == 0; }, 150), 0);
  EXPECT_EQ(gate.door_count, 0);  // the script of the next frame sees it
  step();
  ASSERT_EQ(gate.door_count, 1);
  const door& d = gate.doors[0];
  EXPECT_EQ(d.x, 900);
  EXPECT_EQ(d.y, 350);
  EXPECT_EQ(d.kind, 0);
  EXPECT_EQ(d.target_stage, 121);
  walk_through(121);
  EXPECT_EQ(player.x, 0);
  EXPECT_NEAR(player.y, 400, 1);
  EXPECT_EQ(stage().bgm, 4);
  EXPECT_EQ(count_log("music 4"), 1);
}

TEST_F(CastlePassages, TheGateStaysShutWithoutAKill) {
  begin(room(66));
  auto& gate = stage_as<stage66>();
  clear_enemies();  // gone, but no kill counted
  for (int i = 0; i < 5; ++i) step();
  EXPECT_EQ(gate.door_count, 0);
}

TEST_F(CastlePassages, TheSecondRoomsKnightDropsIntoTheLowerCorridor) {
  begin(room(121));
  const auto& corridor = stage_as<stage66B>();
  const seikisi& knight = corridor.shield_knights[0];
  ASSERT_EQ(knight.alive, 1);
  ASSERT_GE(step_until([&] { return knight.y + knight.height == 850; }, 60), 0);
}

// The four switches of the third room: each opens with its own guards
// gone, whatever the order, and stays open.
TEST_F(CastlePassages, TheThirdRoomsSwitchesOpenEachWithItsOwnGuards) {
  struct switch_case {
    const char* gone;  // u upper knight, f floor guard, l lower gunner, 1 2 bouncers
    int32_t kills;     // the chain's count when they are gone
    bool upper, hole, lower, door;
  };
  const switch_case cases[] = {
      {"", 8, false, false, false, false},   {"u", 5, true, false, false, false},
      {"f", 5, false, true, false, false},   {"l", 5, false, false, true, false},
      {"1", 5, false, false, false, false},  {"12", 6, false, false, false, true},
      {"12", 1, false, false, false, false}, {"l2u", 7, true, false, true, false},
      {"u", 0, false, false, false, false},  {"uflf12", 9, true, true, true, true},
  };
  start("");
  for (const switch_case& c : cases) {
    SCOPED_TRACE(std::string("gone: ") + c.gone + ", kills " + std::to_string(c.kills));
    const std::unique_ptr<STAGE> s = make_stage(122);
    auto& hall = dynamic_cast<stage66C&>(*s);
    hall.place_enemies();
    for (const char* g = c.gone; *g != '\0'; ++g) {
      ENEMY* e = *g == 'u'   ? static_cast<ENEMY*>(&hall.shield_knights[0])
                 : *g == 'f' ? static_cast<ENEMY*>(&hall.gate_guards[0])
                 : *g == 'l' ? static_cast<ENEMY*>(&hall.strong_gunners[0])
                 : *g == '1' ? static_cast<ENEMY*>(&hall.bouncers[0])
                             : static_cast<ENEMY*>(&hall.bouncers[1]);
      e->alive = 0;
    }
    hall.set_kill_count(c.kills);
    for (int i = 0; i < 2; ++i) hall.script(player);  // a second pass changes nothing
    EXPECT_EQ(hall.map.code(11, 8) == 0, c.upper);
    EXPECT_NE(hall.map.code(11, 7), 0);  // the wall above its foot stands
    EXPECT_EQ(hall.map.code(18, 9) == 0, c.hole);
    for (int32_t r = 12; r <= 16; ++r) EXPECT_EQ(hall.map.code(11, r) == 0, c.lower);
    EXPECT_EQ(hall.door_count == 1, c.door);
    if (c.door) {
      const door& d = hall.doors[0];
      EXPECT_EQ(d.x, 950);
      EXPECT_EQ(d.y, 800);
      EXPECT_EQ(d.target_x, 0);
      EXPECT_EQ(d.target_y, 800);
      EXPECT_EQ(d.target_stage, 123);
      EXPECT_EQ(d.kind, 0);
    }
    EXPECT_EQ(hall.clear_state, 0);
    EXPECT_EQ(hall.great, 0);
  }
}

// From the field map room after room into the arena: the clock, the kills
// and the damage run on, music 3 at the gate and 4 from the first door on,
// and the counter-shooter's fall clears with great on the 27th kill.
TEST_F(CastlePassages, TheCastleChainCarriesItsCountsIntoTheArena) {
  player_preset preset;
  preset.cell_states = {{66, 1}};
  begin(room(66), presses("up", 1, 1000), preset);
  char name[STAGE::name_bytes] = {};
  stage().get_name(name);
  const std::string cell_name = name;
  stage().set_damage_taken(30);
  int32_t kills = 0;
  for (const int32_t number : {66, 121, 122, 123}) {
    SCOPED_TRACE(named(number));
    const castle_case& c = room(number);
    ASSERT_TRUE(c.built_as(stage()));
    EXPECT_EQ(stage().kill_count(), kills);
    EXPECT_EQ(stage().damage_taken(), 30);
    EXPECT_EQ(stage().spawn_count, static_cast<int32_t>(c.placements.size()));
    stage().get_name(name);
    EXPECT_EQ(name, cell_name);
    EXPECT_EQ(stage().bgm, c.music);
    if (number == 122) {
      // The carried kills are there, but the first frame placed all eight
      // before the script looked: every barrier and the door stay shut.
      EXPECT_EQ(stage().door_count, 0);
      EXPECT_NE(stage().map.code(11, 8), 0);
      EXPECT_NE(stage().map.code(18, 9), 0);
      EXPECT_NE(stage().map.code(11, 12), 0);
    }
    kill_room(c.killable);
    kills += c.killable;
    step();
    const int32_t clock_before = stage().clock;
    walk_through(c.target_stage);
    EXPECT_GT(stage().clock, clock_before);  // the clock runs on
    EXPECT_EQ(player.x, c.target_x);
    EXPECT_NEAR(player.y, c.target_y, 1);
  }
  EXPECT_EQ(kills, 26);
  auto& arena = stage_as<stage66E>();
  EXPECT_EQ(arena.kill_count(), 26);
  EXPECT_EQ(arena.damage_taken(), 30);
  EXPECT_EQ(count_log("music 3"), 1);
  EXPECT_EQ(count_log("music 4"), 1);  // restarted once, at the first door
  EXPECT_EQ(count_log("music 2"), 1);  // the arena's own
  arena.last_hit_enemy = nullptr;
  arena.shooters[0].alive = 0;
  arena.set_kill_count(27);
  step();
  EXPECT_EQ(arena.clear_state, 1);
  EXPECT_EQ(arena.great, 1);
}

// Into the goal run with the eight the room before it places, the goal
// touched on the run's eighth kill: sixteen in all, the great.
TEST_F(CastlePassages, CellSeventyOneCarriesItsKillsIntoTheGoalRunWithItsMusic) {
  player_preset preset;
  preset.cell_states = {{71, 1}};
  begin(room(71), presses("up", 1, 300), preset);
  EXPECT_EQ(player.x, 0);
  stage().set_damage_taken(12);
  kill_room(8);
  walk_through(110);
  auto& run = stage_as<stage71B>();
  EXPECT_EQ(player.x, 650);
  EXPECT_NEAR(player.y, 700, 1);
  EXPECT_EQ(run.kill_count(), 8);
  EXPECT_EQ(run.damage_taken(), 12);
  EXPECT_EQ(count_log("music 3"), 1);  // the same number plays on
  run.last_hit_enemy = nullptr;
  for (ENEMY* e : run.enemy_slots) {
    if (e != &run.goals[0]) e->alive = 0;
  }
  run.set_kill_count(16);
  player.x = run.goals[0].x;
  player.y = run.goals[0].y;
  ASSERT_GE(step_until([&] { return run.clear_state == 1; }, 5), 0);
  EXPECT_EQ(run.great, 1);
}

// One play of the castle chain from the field map: the cell chosen with
// the attack key, each room's units gone and its door taken with up, the
// counter-shooter down, the clear sequence, and both of the arena's
// awards booked for cell 66 on the way back.
TEST_F(CastlePassages, APlayFromTheFieldMapClearsTheCastleWithGreat) {
  player_preset preset;
  preset.cell_states = {{66, 1}, {76, 2}};  // the gate of 66 asks for 76 cleared
  preset.hp = 100000;
  player = deer{};
  // z enters the cell; up is pressed at every door; down turns the award pages.
  start("2 z\n" + presses("up", 40, 400) + presses("down", 301, 600), preset);
  player.map_row = 6;
  player.map_col = 6;
  field_map.show();
  ASSERT_GE(step_until([] { return field_map.mode() == fieldmap::mode_stage; }, 200), 0);
  ASSERT_TRUE(is<stage66>(stage()));
  const int32_t stars = player.stars;
  for (const int32_t number : {66, 121, 122, 123}) {
    SCOPED_TRACE(named(number));
    const castle_case& c = room(number);
    ASSERT_EQ(player.get_stage_no(), number);
    kill_room(c.killable);
    step();
    walk_through(c.target_stage);
  }
  auto& arena = stage_as<stage66E>();
  arena.last_hit_enemy = nullptr;
  arena.shooters[0].alive = 0;
  arena.set_kill_count(arena.kill_count() + 1);  // the 26 carried and the shooter
  ASSERT_GE(step_until([&] { return field_map.mode() == fieldmap::mode_map; }, 600), 0);
  ASSERT_GE(step_until([&] { return player.stars == stars + 10; }, 600), 0);
  EXPECT_EQ(player.stage_results.at(66), 4);  // cleared with great
}

}  // namespace
