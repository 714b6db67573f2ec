// The kill-quota rooms behind doors and the cells with waves, shafts and
// caves: their builds, the first frame's placements on their grids, the
// waves (whole even when the slots run short), the clears at their quotas
// with great only without damage, the award bodies, the door chains from
// their cells, and one cell played to its clear through the game loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fixtures/arena_checks.h"
#include "fixtures/array_view.h"
#include "fixtures/test_stage.h"
#include "stages/grid_reach.h"
#include "stages/stage01.h"
#include "stages/stage02B.h"
#include "stages/stage11.h"
#include "stages/stage17.h"
#include "stages/stage26.h"
#include "stages/stage27C.h"
#include "stages/stage34.h"
#include "stages/stage65C.h"
#include "stages/stage_harness.h"
#include "stages/stage_roster.h"

namespace {

template <class S>
const S& as(const STAGE& s) {
  return dynamic_cast<const S&>(s);
}

// The arrays of each class, in construction order.
std::vector<array_view> arrays_02B(const STAGE& s) {
  const auto& r = as<stage02B>(s);
  return {view("nochi1", r.walkers), view("torisu1", r.birds)};
}
std::vector<array_view> arrays_11(const STAGE& s) {
  const auto& r = as<stage11>(s);
  return {view("nochi2", r.walkers), view("hari", r.spikes), view("step2", r.boards),
          view("step3", r.wide_boards)};
}
std::vector<array_view> arrays_17(const STAGE& s) {
  const auto& r = as<stage17>(s);
  return {view("nochi1", r.walkers), view("rnochi", r.runners), view("hari", r.spikes)};
}
std::vector<array_view> arrays_26(const STAGE& s) {
  const auto& r = as<stage26>(s);
  return {view("paper", r.flyers), view("gan", r.hoppers), view("sanme", r.shooters)};
}
std::vector<array_view> arrays_27C(const STAGE& s) {
  const auto& r = as<stage27C>(s);
  return {view("mimizu2", r.worms), view("nochi1", r.walkers), view("step4", r.boards)};
}
std::vector<array_view> arrays_34(const STAGE& s) {
  return {view("mimizu1", as<stage34>(s).worms)};
}
std::vector<array_view> arrays_65C(const STAGE& s) {
  const auto& r = as<stage65C>(s);
  return {view("akusan4", r.walkers), view("paper", r.flyers), view("tantan", r.chargers)};
}

struct placed {
  std::size_t slot;
  const char* element;
  int32_t x, y, facing;
};

// The rooms before a door room, each entered through its door from the
// one before; the first is the field-map cell credited with the clear.
struct hop {
  int32_t number;
  int32_t x, y;  // the arrival point
};

struct quota_case {
  int32_t number;
  std::vector<array_view> (*arrays)(const STAGE&);
  std::vector<hop> chain;  // empty for a field-map cell
  int32_t music, background, width, height;
  int32_t enter_x, enter_y;  // the start point, or a door room's arrival
  int32_t slots;
  const char* fill;  // the array the slot table starts on
  int32_t first_frame;  // units placed in the first frame
  int32_t quota;     // -1: cleared when its walkers are gone
  int32_t carried;   // the kills a door room is entered with
  std::vector<placed> samples;
  std::vector<std::size_t> in_solid;  // placements that start over solid cells
};

const std::vector<quota_case>& quotas() {
  static const std::vector<quota_case> cases = {
      {137, &arrays_02B, {{2, 0, 420}}, 3, 1, 1000, 1000, 0, 420, 4, "nochi1", 3, 7, 3,
       {{0, "nochi1 0", 200, 100, 1}, {1, "nochi1 1", 600, 100, 1}, {2, "torisu1 0", 300, 100, 1}},
       {}},
      {11, &arrays_11, {}, 3, 1, 1000, 2000, 0, 1470, 60, "hari", 43, 8, 0,
       {{0, "hari 0", 0, 1725, 1},       {12, "hari 12", 600, 1725, 1},
        {13, "hari 13", 600, 1725, 1},   {20, "hari 20", 950, 1725, 1},
        {21, "step2 0", 100, 1600, 1},   {22, "step3 0", 300, 1500, 1},
        {31, "step2 5", 600, 650, 1},    {33, "step3 6", 220, 450, 1},
        {34, "step3 7", 120, 350, 1},    {35, "nochi2 0", 400, 1450, 1},
        {38, "nochi2 3", 300, 850, 1},   {42, "nochi2 7", 120, 300, 1}},
       {33}},  // the board starts over the single block it turns back at
      {17, &arrays_17, {}, 3, 2, 2000, 1000, 975, 300, 60, "hari", 44, 10, 0,
       {{0, "hari 0", 0, 825, 1},         {1, "hari 1", 1950, 825, 1},
        {2, "hari 2", 50, 425, 1},        {17, "hari 17", 800, 425, 1},
        {18, "hari 18", 1150, 425, 1},    {33, "hari 33", 1900, 425, 1},
        {34, "nochi1 0", 600, 350, 1},    {36, "nochi1 2", 400, 350, 1},
        {37, "nochi1 3", 1200, 350, 0},   {39, "nochi1 5", 1700, 350, 0},
        {40, "rnochi 0", 950, 0, 1},      {43, "rnochi 3", 1700, 0, 1}},
       {}},
      {26, &arrays_26, {}, 2, 1, 1000, 1000, 500, 400, 6, "paper", 2, 9, 0,
       {{0, "paper 0", 0, 400, 1}, {1, "paper 1", 950, 200, 0}},
       {0}},  // a flyer, passing through the ground
      {112, &arrays_27C, {{27, 0, 0}, {111, 300, 0}}, 4, 11, 650, 2000, 300, 0, 35, "step4",
       35, -1, 0,
       {{0, "step4 0", 0, 1600, 1},      {12, "step4 12", 600, 1600, 1},
        {13, "nochi1 0", 0, 1650, 1},    {14, "nochi1 1", 20, 1650, 1},
        {32, "nochi1 19", 380, 1650, 1}, {33, "mimizu2 0", 0, 1400, 1},
        {34, "mimizu2 1", 550, 1400, 1}},
       {}},
      {34, &arrays_34, {}, 3, 1, 1000, 1000, 50, 400, 12, "mimizu1", 6, 12, 0,
       {{0, "mimizu1 0", 50, 200, 0},  {1, "mimizu1 1", 300, 200, 0},
        {2, "mimizu1 2", 600, 200, 0}, {3, "mimizu1 3", 850, 300, 0},
        {4, "mimizu1 4", 400, 750, 0}, {5, "mimizu1 5", 650, 700, 0}},
       {}},
      {119, &arrays_65C, {{65, 0, 0}, {118, 0, 400}}, 3, 8, 2000, 1000, 0, 400, 20, "tantan",
       5, 23, 18,
       {{0, "paper 0", 1150, 400, 1},   {1, "tantan 0", 1000, 350, 1},
        {2, "akusan4 0", 950, 500, 1},  {3, "akusan4 1", 300, 400, 1},
        {4, "akusan4 2", 1800, 400, 1}},
       {}},
  };
  return cases;
}

const quota_case& quota_of_room(int32_t number) {
  const auto& all = quotas();
  return *std::find_if(all.begin(), all.end(),
                       [&](const quota_case& q) { return q.number == number; });
}

std::string named(int32_t number) { return "stage No. " + std::to_string(number); }

using arena_checks::text;

// The grid as a unit meets it: the map's sides and bottom block, its top
// is open.
using grid_reach::ground;

// Something to land on below the box: a solid cell under its columns or
// a board's top under its span.
bool floor_below(const STAGE& s, int32_t x, int32_t y, int32_t w, int32_t h) {
  return grid_reach::board_below(s, x, y, w, h) || ground(s.map).floor_below(x, y, w, h);
}

class KillQuotas2 : public StageHarness {
 protected:
  // Enters a room as play reaches it: a cell from the field map, a door
  // room through the doors of its chain (the rooms before it emptied).
  void begin(const quota_case& q, const std::string& input = "", player_preset preset = {}) {
    player = deer{};
    if (preset.hp < 0) preset.hp = 100000;
    const int32_t cell = q.chain.empty() ? q.number : q.chain.front().number;
    preset.cell_states.push_back({cell, 1});
    start(input, preset);
    enter_cell(cell);
    for (std::size_t i = 1; i <= q.chain.size(); ++i) {
      const bool last = i == q.chain.size();
      if (last) stage().set_kill_count(q.carried);
      pass_door(last ? q.number : q.chain[i].number, last ? q.enter_x : q.chain[i].x,
                last ? q.enter_y : q.chain[i].y);
    }
  }
  // Door 0 taken at the next door check, into the next room of the chain
  // (the room's enemies out of the way; nothing is placed again unless a
  // wave is due).
  void pass_door(int32_t number, int32_t x, int32_t y) {
    clear_enemies();
    take_door(number, x, y);
  }
  // The test's stand-in for a kill: the hit that takes the last hit
  // point, counted; the enemy then plays its death.
  void kill(ENEMY& e) {
    e.hp = 0;
    stage().set_kill_count(stage().kill_count() + 1);
  }
};

TEST_F(KillQuotas2, EachRoomIsBuiltWithItsValues) {
  start("");
  for (const quota_case& q : quotas()) {
    SCOPED_TRACE(named(q.number));
    const std::unique_ptr<STAGE> s = make_stage(q.number);
    EXPECT_EQ(s->bgm, q.music);
    EXPECT_EQ(s->background, q.background);
    EXPECT_EQ(s->map.width, q.width);
    EXPECT_EQ(s->map.height, q.height);
    EXPECT_EQ(s->start_x, q.chain.empty() ? q.enter_x : 0);
    EXPECT_EQ(s->start_y, q.chain.empty() ? q.enter_y : 0);
    EXPECT_EQ(s->door_count, 0);
    ASSERT_EQ(s->enemy_slot_count, q.slots);
    const std::vector<array_view> arrays = q.arrays(*s);
    for (int32_t i = 0; i < q.slots; ++i) {
      EXPECT_EQ(label(arrays, s->enemy_slots[static_cast<std::size_t>(i)]),
                std::string(q.fill) + " " + std::to_string(i));
    }
    for (const array_view& a : arrays) EXPECT_EQ(a.count, arrays.front().count);
    EXPECT_GE(arrays.front().count, static_cast<std::size_t>(q.slots));
    for (std::size_t i = 0; i < s->objects.size(); ++i) EXPECT_EQ(s->objects[i], &s->items[i]);
  }
}

TEST_F(KillQuotas2, TheFirstFramePlacesTheListedUnitsOnce) {
  start("");
  for (const quota_case& q : quotas()) {
    SCOPED_TRACE(named(q.number));
    const std::unique_ptr<STAGE> s = make_stage(q.number);
    s->place_enemies();
    ASSERT_EQ(s->spawn_count, q.first_frame);
    s->place_enemies();
    EXPECT_EQ(s->spawn_count, q.first_frame);
    const std::vector<array_view> arrays = q.arrays(*s);
    for (const placed& p : q.samples) {
      SCOPED_TRACE("slot " + std::to_string(p.slot));
      const ENEMY& e = *s->enemy_slots[p.slot];
      EXPECT_EQ(label(arrays, &e), p.element);
      EXPECT_EQ(e.alive, 1);
      EXPECT_EQ(e.x, p.x);
      EXPECT_EQ(e.y, p.y);
      EXPECT_EQ(e.facing, p.facing);
    }
    for (std::size_t i = 0; i < s->enemy_slots.size(); ++i) {
      EXPECT_EQ(s->enemy_slots[i]->alive, i < static_cast<std::size_t>(q.first_frame) ? 1 : 0) << i;
    }
  }
}

// Every unit in free cells (but those listed), every spike lying on its
// floor line, every walker over a floor or a board, the start or arrival
// point free with a floor below.
TEST_F(KillQuotas2, TheGridsHoldTheirUnits) {
  start("");
  for (const quota_case& q : quotas()) {
    SCOPED_TRACE(named(q.number));
    const std::unique_ptr<STAGE> s = make_stage(q.number);
    s->place_enemies();
    const std::vector<array_view> arrays = q.arrays(*s);
    const ground g(s->map);
    for (std::size_t i = 0; i < static_cast<std::size_t>(q.first_frame); ++i) {
      const ENEMY& e = *s->enemy_slots[i];
      SCOPED_TRACE("slot " + std::to_string(i) + " " + label(arrays, &e));
      const bool listed = std::find(q.in_solid.begin(), q.in_solid.end(), i) != q.in_solid.end();
      EXPECT_EQ(g.box_free(e.x, e.y, e.width, e.height), !listed);
      if (label(arrays, &e).starts_with("hari ")) {
        EXPECT_EQ((e.y + e.height) % 50, 0);
        EXPECT_TRUE(g.solid(e.x / 50, (e.y + e.height) / 50)) << "a spike on its floor";
      } else if (e.flying == 0 && e.rideable == 0) {
        EXPECT_TRUE(floor_below(*s, e.x, e.y, e.width, e.height));
      }
    }
    const deer body{};
    EXPECT_TRUE(g.box_free(q.enter_x, q.enter_y, body.width, body.height));
    EXPECT_TRUE(floor_below(*s, q.enter_x, q.enter_y, body.width, body.height));
  }
}

TEST_F(KillQuotas2, EachQuotaClearsAtItsCountWithGreatOnlyWithoutDamage) {
  for (const quota_case& q : quotas()) {
    if (q.quota < 0) continue;
    for (const int32_t damage : {0, 3}) {
      SCOPED_TRACE(named(q.number) + " damage " + std::to_string(damage));
      begin(q);
      EXPECT_EQ(stage().kill_count(), q.carried);
      EXPECT_EQ(stage().spawn_count, q.first_frame);
      stage().set_damage_taken(damage);
      expect_clear_at_kills(q.quota);
      EXPECT_EQ(stage().great, damage == 0 ? 1 : 0);
    }
  }
}

TEST_F(KillQuotas2, CellSeventeenClearsAtTenKillsOrMore) {
  begin(quota_of_room(17));
  stage().set_kill_count(11);
  step();
  EXPECT_EQ(stage().clear_state, 1);
}

TEST_F(KillQuotas2, TheRoomBehindCellTwoWritesItsClearInEveryFrameAtSeven) {
  begin(quota_of_room(137));
  stage().set_kill_count(7);
  stage().clear_state = 1;  // already clearing, great not yet written
  stage().script(player);
  EXPECT_EQ(stage().great, 1);
  stage().set_kill_count(8);
  stage().clear_state = 0;
  stage().great = 0;
  stage().script(player);
  EXPECT_EQ(stage().clear_state, 0) << "equality, not at least";
}

TEST_F(KillQuotas2, TheShaftRoomClearsWhenItsWalkersAreGoneWhateverElseLives) {
  start("");
  const std::unique_ptr<STAGE> unplaced = make_stage(112);
  unplaced->script(player);
  EXPECT_EQ(unplaced->clear_state, 0) << "nothing placed yet";

  for (const int32_t damage : {0, 3}) {
    SCOPED_TRACE("damage " + std::to_string(damage));
    begin(quota_of_room(112));
    auto& room = stage_as<stage27C>();
    stage().set_damage_taken(damage);
    for (std::size_t i = 0; i < 19; ++i) room.walkers[i].alive = 0;
    step();
    EXPECT_EQ(stage().clear_state, 0);
    room.walkers[19].alive = 0;
    step();
    EXPECT_EQ(stage().clear_state, 1);
    EXPECT_EQ(stage().great, damage == 0 ? 1 : 0);
    EXPECT_EQ(room.worms[0].alive + room.worms[1].alive, 2);
  }
}

// Each wave comes in the first frame its placements and kills hold, at
// its listed points; the groups before it emptied all at once.
TEST_F(KillQuotas2, TheWavesComeWithTheKillsThatEmptyTheRoom) {
  struct wave_case {
    int32_t number;
    int32_t kills;
    int32_t spawn_after;
    std::vector<placed> units;  // by slot, after the wave
  };
  const wave_case waves[] = {
      {137, 6, 4, {{0, "torisu1 1", 600, 100, 1}}},
      {26, 2, 4, {{0, "gan 0", 0, 0, 0}, {1, "gan 1", 950, 0, 1}}},
      {26, 4, 6, {{0, "sanme 0", 0, 300, 1}, {1, "sanme 1", 950, 300, 0}}},
      {26, 6, 9, {{0, "sanme 0", 0, 300, 1}, {1, "gan 0", 950, 300, 1}, {2, "paper 0", 500, 0, 0}}},
      {34, 6, 12,
       {{0, "mimizu1 0", 50, 200, 0}, {3, "mimizu1 3", 850, 300, 0}, {4, "mimizu1 4", 400, 750, 0},
        {5, "mimizu1 5", 650, 700, 0}}},
  };
  int32_t last = 0;
  for (const wave_case& w : waves) {
    SCOPED_TRACE(named(w.number) + " at " + std::to_string(w.kills));
    const quota_case& q = quota_of_room(w.number);
    if (w.number != last) begin(q);
    last = w.number;
    clear_enemies();
    stage().set_kill_count(w.kills - 1);
    step();
    const int32_t before = stage().spawn_count;
    EXPECT_LT(before, w.spawn_after) << "not before its kill count";
    stage().set_kill_count(w.kills);
    stage().place_enemies();
    EXPECT_EQ(stage().spawn_count, w.spawn_after);
    const std::vector<array_view> arrays = q.arrays(stage());
    for (const placed& p : w.units) {
      const ENEMY& e = *stage().enemy_slots[p.slot];
      EXPECT_EQ(label(arrays, &e), p.element);
      EXPECT_EQ(e.alive, 1);
      EXPECT_EQ(e.x, p.x);
      EXPECT_EQ(e.y, p.y);
      EXPECT_EQ(e.facing, p.facing);
    }
    stage().place_enemies();
    EXPECT_EQ(stage().spawn_count, w.spawn_after) << "once";
  }
}

// Killed quickly, the hoppers still play their death when the last
// shooters fall: the last wave finds two free slots for its three units.
// The third comes as soon as a slot is free, and the room still clears.
TEST_F(KillQuotas2, ALastWaveShortOfSlotsComesWholeOnceTheDeadAreGone) {
  begin(quota_of_room(26));
  auto& room = stage_as<stage26>();
  for (paper& p : room.flyers) {
    if (p.alive == 1) kill(p);
  }
  step();
  ASSERT_EQ(stage().spawn_count, 4);
  for (int i = 0; i < 10; ++i) step();
  kill(room.hoppers[0]);
  kill(room.hoppers[1]);
  step();
  ASSERT_EQ(stage().spawn_count, 6);
  ASSERT_GE(step_until([&] { return room.flyers[0].alive + room.flyers[1].alive == 0; }, 40), 0);
  ASSERT_EQ(room.hoppers[0].alive + room.hoppers[1].alive, 2) << "still dying";
  kill(room.shooters[0]);
  kill(room.shooters[1]);
  step();
  EXPECT_EQ(stage().spawn_count, 8) << "no slot for the flyer yet";
  EXPECT_EQ(stage().enemy_slots[0], &room.shooters[2]);
  EXPECT_EQ(stage().enemy_slots[1], &room.hoppers[2]);
  ASSERT_GE(step_until([&] { return stage().spawn_count == 9; }, 40), 0);
  // The first hopper's slot came free: the flyer at the top, after one
  // frame of its flight.
  ASSERT_EQ(stage().enemy_slots[2], &room.flyers[0]);
  const paper& flyer = room.flyers[0];
  EXPECT_EQ(flyer.alive, 1);
  EXPECT_EQ(flyer.facing, 0);
  EXPECT_NEAR(flyer.x, 500, 10);
  EXPECT_NEAR(flyer.y, 0, 10);
  for (ENEMY* e : stage().enemy_slots) {
    if (e->alive == 1 && e->hp >= 1) kill(*e);
  }
  step();
  EXPECT_EQ(stage().kill_count(), 9);
  EXPECT_EQ(stage().clear_state, 1);
}

TEST_F(KillQuotas2, TheAwardBodiesShowTheirTextsAndGrantTheirRewards) {
  const arena_checks::award_body cases[] = {
      {1, false, "スキル「リサーチ」を会得した！", "", 1, 0, 2},
      {137, false, "クリア特典", "☆1をゲット！", 0, 1, -1},
      {137, true, "グレート特典！", "☆×1をゲット！", 0, 1, -1},
      {11, false, "クリア特典", "☆1をゲット！", 0, 1, -1},
      {17, false, "クリア特典！", "☆×2をゲット！", 1, 2, -1},
      {17, true, "グレート特典！", "☆×2をゲット！", 0, 2, -1},
      {26, false, "☆×2をゲット！", "", 0, 2, -1},
      {26, true, "グレート特典！", "☆×2をゲット！", 0, 2, -1},
      {112, false, "☆×2をゲット！", "", 0, 2, -1},
      {112, true, "グレート特典！", "☆×1をゲット！", 0, 1, -1},
      {34, true, "グレート特典！", "☆×1をゲット！", 0, 1, -1},
      {119, false, "クリア特典！", "☆×4をゲット！", 0, 4, -1},
      {119, true, "グレート特典！", "☆×4をゲット！", 0, 4, -1},
  };
  int32_t entered = -1;
  for (const arena_checks::award_body& a : cases) {
    SCOPED_TRACE(named(a.number) + (a.great ? " great" : " clear"));
    if (a.number != entered) {  // a room's two bodies in one visit
      player = deer{};
      start(presses("down", 1, 40));
      enter(a.number);
      entered = a.number;
    }
    arena_checks::expect_award_body(stage(), player, a);
  }
}

// Each door room from its cell: the chain's kills, damage, clock and name
// carried room to room, the music of the room before playing on, the
// clear at the chain's count and the result booked on the cell.
TEST_F(KillQuotas2, EachDoorRoomClearsForTheCellItsChainBeganIn) {
  struct chain_case {
    int32_t number;
    int32_t cell;
    int32_t kills_before;  // the kills of the rooms before, set in the cell
    int32_t damage;
    int32_t result;  // 2 cleared, 4 great
    int32_t stars;
    const char* music;  // the music line heard once in the whole chain
  };
  const chain_case chains[] = {
      {137, 2, 3, 5, 2, 1, "music 3"},
      {112, 27, 0, 0, 4, 3, "music 4"},
      {119, 65, 18, 0, 4, 8, "music 3"},
  };
  for (const chain_case& c : chains) {
    SCOPED_TRACE(named(c.number));
    const quota_case& q = quota_of_room(c.number);
    player = deer{};
    player_preset preset;
    preset.hp = 100000;
    preset.cell_states = {{c.cell, 1}};
    start(presses("down", 1, 2000), preset);
    enter_cell(c.cell);
    char name[STAGE::name_bytes] = {};
    stage().get_name(name);
    const std::string cell_name = name;
    stage().set_kill_count(c.kills_before);
    stage().set_damage_taken(c.damage);
    for (int i = 0; i < 5; ++i) step();
    const int32_t clock_before = stage().clock;
    for (std::size_t i = 1; i < q.chain.size(); ++i) {
      pass_door(q.chain[i].number, q.chain[i].x, q.chain[i].y);
    }
    pass_door(c.number, q.enter_x, q.enter_y);
    EXPECT_EQ(stage().kill_count(), c.kills_before);
    EXPECT_EQ(stage().damage_taken(), c.damage);
    EXPECT_GT(stage().clock, clock_before);
    stage().get_name(name);
    EXPECT_EQ(name, cell_name);
    EXPECT_EQ(count_log(c.music), 1);
    EXPECT_EQ(player.x, q.enter_x);
    EXPECT_NEAR(player.y, q.enter_y, 1);

    const int32_t stars = player.get_stars();
    if (q.quota < 0) {
      clear_enemies();
      step();
    } else {
      // Everything placed is killed, the wave's unit as it comes.
      ASSERT_GE(step_until(
                    [&] {
                      for (ENEMY* e : stage().enemy_slots) {
                        if (e->alive == 1 && e->hp >= 1) kill(*e);
                      }
                      return stage().clear_state != 0;
                    },
                    40),
                0);
      EXPECT_EQ(stage().kill_count(), q.quota);
    }
    ASSERT_EQ(stage().clear_state, 1);
    EXPECT_EQ(stage().great, c.damage == 0 ? 1 : 0);
    ASSERT_GE(step_while_playing(400), 0);
    ASSERT_GE(step_until([&] { return player.stage_results[c.cell] == c.result; }, 300), 0);
    for (int i = 0; i < 100; ++i) step();  // the last award's page is read
    EXPECT_EQ(player.get_stars(), stars + c.stars);
    EXPECT_LT(player.best_times[c.cell], deer::no_time);
  }
}

// One cell played through the game loop: each unit it places is struck
// by a shot of the player's as it appears, the waves come, the last kill
// clears the cell, the clear sequence runs and the field map books the
// clear and the great with their stars.
TEST_F(KillQuotas2, CellTwentySixIsClearedByKillingWhatItPlaces) {
  player_preset preset;
  preset.hp = 100000;
  preset.cell_states = {{26, 1}};
  start(presses("down", 1, 3000), preset);
  player.map_row = 2;
  player.map_col = 6;
  enter(26);
  const int32_t stars = player.get_stars();
  const int frames = step_until(
      [&] {
        if (stage().clear_state != 0) return true;
        std::size_t k = 0;
        for (ENEMY* e : stage().enemy_slots) {
          if (e->alive == 1 && e->hp >= 1 && k < player.shots.size()) {
            constexpr int32_t unnamed_element = 9;
            player.shots[k++] = test_shot(2, e->x, e->y, std::max(e->width, e->height), 100000,
                                          unnamed_element);
          }
        }
        return false;
      },
      600);
  ASSERT_GE(frames, 0);
  EXPECT_EQ(stage().kill_count(), 9);
  EXPECT_EQ(stage().spawn_count, 9);
  EXPECT_EQ(stage().clear_state, 1);
  EXPECT_EQ(stage().great, 1);
  ASSERT_GE(step_while_playing(400), 0);
  ASSERT_GE(step_until([&] { return player.stage_results[26] == 4; }, 300), 0);
  for (int i = 0; i < 100; ++i) step();
  EXPECT_EQ(player.get_stars(), stars + 4);
}

}  // namespace
