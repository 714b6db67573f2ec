// The passages of cells 2, 3, 4, 15, 20, 27 and 65 and the rooms of the
// chains of 27 and 65: their builds, the placements of the first frame on
// their grids, the doors within reach and where they lead, the kill-count
// and depth doors at their thresholds, the talk that drops the barrier,
// the chains carried room to room; and the passage frame's own openers.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/input.h"
#include "fixtures/array_view.h"
#include "fixtures/test_enemy.h"
#include "fixtures/test_stage.h"
#include "stages/grid_reach.h"
#include "stages/passage.h"
#include "stages/stage02.h"
#include "stages/stage03.h"
#include "stages/stage04.h"
#include "stages/stage15.h"
#include "stages/stage20.h"
#include "stages/stage27.h"
#include "stages/stage27B.h"
#include "stages/stage65.h"
#include "stages/stage65B.h"
#include "stages/stage_harness.h"
#include "stages/stage_roster.h"

namespace {

// dynamic_cast to a reference throws std::bad_cast when the stage is not of class S, so a table
// row naming the wrong class fails loudly instead of reading another class's members.
template <class S>
const S& as(const STAGE& s) {
  return dynamic_cast<const S&>(s);
}

// The arrays of each class, in construction order.
std::vector<array_view> arrays_02(const STAGE& s) {
  // Each view pairs a name with one array of the stage, so label can report a slot pointer as
  // "name index", the form compared with fill and with placed::element below.
  return {view("nochi1", as<stage02>(s).walkers)};
}
std::vector<array_view> arrays_03(const STAGE& s) {
  return {view("nochi2", as<stage03>(s).walkers)};
}
std::vector<array_view> arrays_04(const STAGE& s) {
  const auto& r = as<stage04>(s);
  return {view("mimizu1", r.worms), view("hari2", r.spikes), view("tintara2", r.sprinters),
          view("nochi2", r.walkers)};
}
std::vector<array_view> arrays_15(const STAGE& s) {
  const auto& r = as<stage15>(s);
  return {view("mentai1", r.shooters), view("rnochi", r.runners), view("tintara1", r.sprinters)};
}
std::vector<array_view> arrays_20(const STAGE& s) {
  const auto& r = as<stage20>(s);
  return {view("hari", r.spikes), view("step4", r.crumbling), view("step2", r.moving)};
}
std::vector<array_view> arrays_27(const STAGE& s) {
  const auto& r = as<stage27>(s);
  return {view("hari", r.spikes), view("paper", r.flyers), view("mimizu2", r.worms),
          view("gaburahamu", r.beasts)};
}
std::vector<array_view> arrays_27B(const STAGE& s) {
  const auto& r = as<stage27B>(s);
  return {view("hari7", r.spikes), view("step4", r.boards)};
}
std::vector<array_view> arrays_65(const STAGE& s) {
  const auto& r = as<stage65>(s);
  return {view("bnochi", r.walkers), view("laly3", r.shooters), view("tantan", r.chargers)};
}
std::vector<array_view> arrays_65B(const STAGE& s) {
  const auto& r = as<stage65B>(s);
  return {view("paper", r.flyers), view("bnochi", r.walkers), view("laly3", r.shooters)};
}

// One expected unit after the first place_enemies: its "array index" label, such as "nochi1 0",
// its point and its facing.
struct placed {
  const char* element;
  int32_t x, y, facing;
};

// Chooses the jump table reach_from uses: normal_jumps or the longer dash_jumps.
enum class moves { normal, dash };

// One row per passage. A row with depth 0 has a walk-in door at door_x, door_y. A row with a depth
// has a door that opens when the player falls that deep, and door_x, door_y stay 0. For example,
// stage 27 opens at depth 850 and leads to 111 at (300, 0).
struct passage_case {
  int32_t number;
  std::vector<array_view> (*arrays)(const STAGE&);
  int32_t music, background;
  int32_t width, height;
  int32_t entered_from;      // a door room's previous room, 0 for a field-map cell
  int32_t enter_x, enter_y;  // the start point, or a door room's arrival point
  int32_t slots;
  const char* fill;         // the array the slot table starts on
  bool static_door;         // door 0 set in the build
  int32_t door_x, door_y;   // a walk-in door's cell (kill-count or static)
  int32_t depth;            // a depth door's depth, or 0
  int32_t target_stage, target_x, target_y;
  const char* target_class;
  // Indices into placements whose boxes are expected to overlap solid cells: 11 to 13 of stage 15
  // at (0, 300), and 8 of stage 27 at (500, 900). For these the floor check is skipped.
  std::vector<placed> placements;  // empty: checked by its own test
  std::vector<std::size_t> inside_solid;
  // Stage 4 alone uses dash jumps; its door at (950, 350) is checked against that reach.
  moves reach;
  int32_t moving_floor_y;  // the track of a moving board, or -1
};

// The table is a function-local static, built once on the first call. References from passage_of
// therefore stay valid for the whole run.
const std::vector<passage_case>& passages() {
  static const std::vector<passage_case> cases = {
      {2, &arrays_02, 3, 1, 1000, 1000, 0, 0, 420, 4, "nochi1", false, 950, 400, 0, 137, 0,
       420, "stage02B",
       {{"nochi1 0", 200, 100, 1}, {"nochi1 1", 600, 100, 1}, {"nochi1 2", 400, 100, 1}},
       {}, moves::normal, -1},
      {3, &arrays_03, 3, 1, 1000, 1000, 0, 50, 420, 6, "nochi2", true, 950, 100, 0, 100, 0,
       400, "stage03B",
       {{"nochi2 0", 600, 400, 1}, {"nochi2 1", 450, 400, 1}, {"nochi2 2", 300, 400, 1},
        {"nochi2 3", 600, 250, 1}, {"nochi2 4", 750, 250, 1}, {"nochi2 5", 950, 100, 1}},
       {}, moves::normal, -1},
      {4, &arrays_04, 3, 1, 1000, 1000, 0, 950, 150, 10, "nochi2", true, 950, 350, 0, 105, 0,
       50, "stage04B",
       {{"tintara2 0", 850, 100, 0}, {"tintara2 1", 500, 100, 1}, {"tintara2 2", 100, 100, 0},
        {"mimizu1 0", 0, 800, 0}, {"mimizu1 1", 150, 800, 0}, {"mimizu1 2", 550, 800, 0},
        {"nochi2 0", 500, 500, 1}, {"nochi2 1", 650, 500, 1}, {"hari2 0", 250, 500, 1}},
       {}, moves::dash, -1},
      {15, &arrays_15, 3, 1, 2000, 1000, 0, 1950, 750, 20, "mentai1", true, 1950, 150, 0, 108,
       500, 750, "stage15B",
       {{"mentai1 0", 1200, 500, 0}, {"mentai1 1", 1000, 500, 1}, {"mentai1 2", 1400, 500, 0},
        {"mentai1 3", 1700, 300, 0}, {"mentai1 4", 0, 450, 1}, {"mentai1 5", 0, 700, 1},
        {"mentai1 6", 0, 200, 1}, {"rnochi 0", 1400, 750, 1}, {"rnochi 1", 1200, 750, 1},
        {"rnochi 2", 1000, 750, 1}, {"rnochi 3", 800, 750, 1}, {"tintara1 0", 0, 300, 1},
        {"tintara1 1", 0, 300, 1}, {"tintara1 2", 0, 300, 1}},
       {11, 12, 13}, moves::normal, -1},
      {20, &arrays_20, 3, 2, 650, 1000, 0, 300, 750, 30, "hari", true, 0, 0, 0, 101, 0, 600,
       "stage20B",
       {{"hari 0", 0, 825, 1},     {"hari 1", 50, 825, 1},    {"hari 2", 100, 825, 1},
        {"hari 3", 150, 825, 1},   {"hari 4", 200, 825, 1},   {"hari 5", 250, 825, 1},
        {"hari 6", 350, 825, 1},   {"hari 7", 400, 825, 1},   {"hari 8", 450, 825, 1},
        {"hari 9", 500, 825, 1},   {"hari 10", 550, 825, 1},  {"hari 11", 600, 825, 1},
        {"step4 0", 400, 700, 1},  {"step4 1", 500, 600, 1},  {"step4 2", 600, 500, 1},
        {"step2 0", 0, 400, 1},    {"step4 3", 550, 300, 1},  {"step4 4", 450, 250, 1},
        {"step4 5", 350, 200, 1},  {"step4 6", 250, 150, 1},  {"step4 7", 150, 100, 1},
        {"step4 8", 50, 50, 1}},
       {}, moves::normal, 400},
      {27, &arrays_27, 3, 2, 2000, 1000, 0, 0, 400, 10, "gaburahamu", false, 0, 0, 850, 111,
       300, 0, "stage27B",
       {{"hari 0", 400, 400, 0}, {"hari 1", 800, 400, 0}, {"hari 2", 1200, 400, 0},
        {"hari 3", 1600, 400, 0}, {"gaburahamu 0", 850, 400, 0}, {"gaburahamu 1", 350, 400, 0},
        {"mimizu2 0", 1900, 400, 0}, {"paper 0", 1900, 0, 0}, {"paper 1", 500, 900, 0}},
       {8}, moves::normal, -1},
      {111, &arrays_27B, 4, 11, 650, 2000, 27, 300, 0, 100, "step4", false, 0, 0, 1900, 112,
       300, 0, "stage27C", {}, {}, moves::normal, -1},
      {65, &arrays_65, 3, 8, 2000, 1000, 0, 50, 420, 20, "bnochi", false, 1950, 350, 0, 118,
       0, 400, "stage65B",
       {{"tantan 0", 1800, 200, 1}, {"bnochi 0", 600, 400, 1}, {"bnochi 1", 450, 400, 1},
        {"bnochi 2", 300, 400, 1}, {"bnochi 3", 600, 250, 1}, {"bnochi 4", 750, 250, 1},
        {"laly3 0", 950, 100, 1}, {"laly3 1", 300, 300, 1}, {"laly3 2", 1800, 200, 1},
        {"bnochi 5", 1800, 400, 1}},
       {}, moves::normal, -1},
      {118, &arrays_65B, 3, 8, 2000, 1000, 65, 0, 400, 20, "bnochi", false, 1950, 650, 0, 119,
       0, 400, "stage65C",
       {{"paper 0", 1150, 400, 1}, {"bnochi 0", 450, 400, 1}, {"bnochi 1", 300, 400, 1},
        {"bnochi 2", 1000, 400, 1}, {"bnochi 3", 750, 250, 1}, {"laly3 0", 950, 500, 1},
        {"laly3 1", 300, 400, 1}, {"bnochi 4", 1800, 400, 1}},
       {}, moves::normal, -1},
  };
  return cases;
}

// A linear search by stage number. A number not in the table returns the first row, stage 2,
// rather than failing.
const passage_case& passage_of(int32_t number) {
  for (const passage_case& p : passages()) {
    if (p.number == number) return p;
  }
  return passages().front();
}

using grid_reach::cell;
using grid_reach::cell_of;
using grid_reach::ground;
using grid_reach::jump;

// The player's reach over a passage's grid, one cell big: the map's sides
// and bottom block, its top is open; boards of still or crumbling platforms
// are floors, and a moving board a floor along its whole track. A jump
// rises so many rows in its take-off column and crosses so many columns
// (the columns passed free from its floor up to its height), then falls to
// the first floor: a normal jump rises 136 px, a dash jump 153 px at
// 7 px a frame.
constexpr jump normal_jumps[] = {{2, 3}, {1, 3}, {0, 4}};
// Each entry is {rise, across}. {2, 3} needs the two rows above the take-off cell free, then
// crosses up to three columns at that height. The lower rises still reach landings when a low
// ceiling blocks the full rise, and {0, 4} crosses at the take-off row itself. Dash adds the same
// three rises with two more columns each.
constexpr jump dash_jumps[] = {{2, 3}, {1, 3}, {0, 4}, {2, 5}, {1, 5}, {0, 6}};

// A board holds the cell over its left end; a moving board's track every
// cell of its row.
ground ground_of(const STAGE& stage, int32_t moving_floor_y) {
  // Pixel coordinates map to cells by division by cell_size, as in cell_of and the 50-pixel door
  // checks.
  const int32_t size = tilemap::cell_size;
  std::set<cell> boards;
  for (const ENEMY* e : stage.enemy_slots) {
    // Empty slots, dead or non-rideable units, and boards whose top is not on a cell boundary are
    // skipped. A board at (300, 200) with 50-pixel cells makes cell (6, 3), the cell above its
    // top, a standing cell.
    if (e == nullptr || e->alive != 1 || e->rideable != 1 || e->y % size != 0) continue;
    boards.insert({e->x / size, e->y / size - 1});
  }
  // A negative track means no moving board. Stage 20's track at 400 makes row 7 a floor across
  // every column, since the board itself is rarely on a cell boundary.
  if (moving_floor_y >= 0 && moving_floor_y % size == 0) {
    for (int32_t c = 0; c < stage.map.columns(); ++c) boards.insert({c, moving_floor_y / size - 1});
  }
  return ground(stage.map, boards);
}

// reach_with starts from the given cell and calls the lambda for each cell the player stands in.
// The lambda hands every airborne cell a jump can end over to land, and only the set of standing
// cells is returned.
std::set<cell> reach_from(const ground& g, cell from, moves kind) {
  const std::span<const jump> jumps =
      kind == moves::dash ? std::span<const jump>(dash_jumps) : std::span<const jump>(normal_jumps);
  return grid_reach::reach_with(g, from, [&](cell at, const auto& land) {
           const auto [c, r] = at;
           for (const jump& j : jumps) {
             bool rises = true;
             // The take-off column must be free for every row from r - 1 up to r - rise. A rise of
             // 0 checks nothing.
             for (int32_t k = 1; k <= j.rise; ++k) rises = rises && g.free(c, r - k);
             if (!rises) continue;
             const int32_t top = r - j.rise;
             for (const int32_t dir : {-1, 1}) {
               // The search steps outward one column at a time along the top row and stops at the
               // first solid cell. Each free cell is handed to land before the band check, so a
               // jump can end over a column it cannot pass. For example, {2, 3} from (10, 15)
               // tries row 13 at columns 11, 12 and 13, in each direction.
               for (int32_t a = 1; a <= j.across; ++a) {
                 const int32_t col = c + dir * a;
                 if (!g.free(col, top)) break;
                 land({col, top});
                 bool band_free = true;  // the column is passed on the way up and down
                 for (int32_t k = top; k <= r; ++k) band_free = band_free && g.free(col, k);
                 // Going on to the next column needs the whole band from the top row down to the
                 // take-off row free in this one.
                 if (!band_free) break;
               }
             }
           }
         })
      .stands;
}

// Runs passage_case rows through the full game loop; the tests above build stages directly with
// make_stage.
class Passages : public StageHarness {
 protected:
  // Enters a passage as the field map hands it over, a door room through
  // a door of the room before it.
  void begin(const passage_case& p, const std::string& input, player_preset preset = {}) {
    // Resets the player, so position, hp or stage set by an earlier row of a looped test do not
    // carry into the next.
    player = deer{};
    start(input, preset);
    // A door room is reached by entering the room before it and taking a door from there. This is
    // how chain values such as kill count, damage and clock come along in the later tests.
    const int32_t cell = p.entered_from == 0 ? p.number : p.entered_from;
    enter_cell(cell);
    if (p.entered_from == 0) return;
    clear_enemies();
    take_door(p.number, p.enter_x, p.enter_y);
  }
  // Just arrived through a door: at its target point, fallen at most a
  // pixel in the frame of the arrival.
  void expect_arrival(int32_t x, int32_t y) const {
    EXPECT_EQ(player.x, x);
    EXPECT_NEAR(player.y, y, 1);
  }
  // The player standing in a walk-in door's cell, up pressed: the next room.
  void walk_through(const door& d, int32_t target_stage) { walk_in(d, target_stage, 20); }
};

// Builds each stage without entering it, so a door room's start point reads 0, 0. Its arrival
// point lives only in the previous room's door.
TEST_F(Passages, EachIsBuiltWithItsValues) {
  for (const passage_case& p : passages()) {
    SCOPED_TRACE("stage " + std::to_string(p.number));
    start("");
    const std::unique_ptr<STAGE> s = make_stage(p.number);
    EXPECT_EQ(s->bgm, p.music);
    EXPECT_EQ(s->background, p.background);
    EXPECT_EQ(s->map.width, p.width);
    EXPECT_EQ(s->map.height, p.height);
    EXPECT_EQ(s->start_x, p.entered_from == 0 ? p.enter_x : 0);
    EXPECT_EQ(s->start_y, p.entered_from == 0 ? p.enter_y : 0);
    ASSERT_EQ(s->enemy_slot_count, p.slots);
    const std::vector<array_view> arrays = p.arrays(*s);
    // Before placement, slot i points at element i of the fill array. Stage 4's ten slots all read
    // "nochi2 0" to "nochi2 9", even though its placements come from four arrays.
    for (int32_t i = 0; i < p.slots; ++i) {
      EXPECT_EQ(label(arrays, s->enemy_slots[i]), std::string(p.fill) + " " + std::to_string(i));
    }
    // Every array must hold at least as many elements as there are slots, so any of them could
    // back the full slot table.
    for (const array_view& a : arrays) EXPECT_GE(a.count, static_cast<std::size_t>(p.slots));
    EXPECT_EQ(s->door_count, p.static_door ? 1 : 0);
    if (p.static_door) {
      const door& d = s->doors[0];
      EXPECT_EQ(d.x, p.door_x);
      EXPECT_EQ(d.y, p.door_y);
      EXPECT_EQ(d.kind, 0);
      EXPECT_EQ(d.active, 1);
    }
    // The door's target number must resolve in the roster to the class named in the row, for
    // example 137 to stage02B.
    const roster_entry* target = find_stage(p.target_stage);
    ASSERT_NE(target, nullptr);
    EXPECT_STREQ(target->class_name, p.target_class);
  }
}

// place_enemies repoints the slots in placement order. After it, stage 4's slot 0 is "tintara2 0"
// rather than "nochi2 0".
TEST_F(Passages, TheFirstFramePlacesEveryUnitInItsListedOrder) {
  for (const passage_case& p : passages()) {
    if (p.placements.empty()) continue;
    SCOPED_TRACE("stage " + std::to_string(p.number));
    start("");
    const std::unique_ptr<STAGE> s = make_stage(p.number);
    s->place_enemies();
    ASSERT_EQ(s->spawn_count, static_cast<int32_t>(p.placements.size()));
    // A second call must add nothing; the spawn count stays at the number of listed placements.
    s->place_enemies();  // the first frame only
    EXPECT_EQ(s->spawn_count, static_cast<int32_t>(p.placements.size()));
    const std::vector<array_view> arrays = p.arrays(*s);
    for (std::size_t i = 0; i < p.placements.size(); ++i) {
      SCOPED_TRACE("slot " + std::to_string(i));
      const ENEMY& e = *s->enemy_slots[i];
      EXPECT_EQ(label(arrays, &e), p.placements[i].element);
      EXPECT_EQ(e.alive, 1);
      EXPECT_EQ(e.x, p.placements[i].x);
      EXPECT_EQ(e.y, p.placements[i].y);
      EXPECT_EQ(e.facing, p.placements[i].facing);
    }
    // Slots past the listed placements stay dead. Stage 2 has four slots and three placements, so
    // slot 3 keeps alive 0.
    for (std::size_t i = p.placements.size(); i < s->enemy_slots.size(); ++i) {
      EXPECT_EQ(s->enemy_slots[i]->alive, 0);
    }
  }
}

// The counts fit together: 89 spawns with one board leave 88 spikes, elements 0 to 87, which is
// why element 88 is expected dead at the end.
TEST_F(Passages, TheShaftBelowCellTwentySevenHangsItsSpikesAndOneBoard) {
  start("");
  const std::unique_ptr<STAGE> s = make_stage(111);
  const auto& shaft = as<stage27B>(*s);
  s->place_enemies();
  EXPECT_EQ(s->spawn_count, 89);
  int32_t boards = 0;
  for (const ENEMY* e : s->enemy_slots) boards += e->alive == 1 && e->rideable == 1 ? 1 : 0;
  EXPECT_EQ(boards, 1);
  // The board is the seventeenth placement, slot 16. It sits at (300, 200), below the arrival
  // point (300, 0).
  EXPECT_EQ(s->enemy_slots[16], &shaft.boards[0]);
  EXPECT_EQ(shaft.boards[0].x, 300);
  EXPECT_EQ(shaft.boards[0].y, 200);
  // The ceiling's gap where the player arrives.
  for (int32_t i = 0; i < 12; ++i) EXPECT_NE(shaft.spikes[i].x, 300) << i;
  struct spike_at {
    std::size_t element;
    int32_t x, y;
  };
  // Placement 25 + n is the wall's n-th spike; the second wall follows 32 later.
  const spike_at samples[] = {
      {12, 250, 50},   {15, 350, 100},  {16, 350, 150},  {23, 50, 350},   {24, 100, 400},
      {31, 240, 750},  {32, 240, 800},  {39, 100, 1150}, {40, 100, 1200}, {45, 200, 1450},
      {46, 180, 1500}, {51, 80, 1750},  {52, 100, 1800}, {53, 120, 1850}, {55, 120, 1950},
      {56, 300, 400},  {64, 420, 800},  {72, 260, 1200}, {78, 340, 1500}, {87, 280, 1950},
  };
  for (const spike_at& a : samples) {
    SCOPED_TRACE("spike " + std::to_string(a.element));
    EXPECT_EQ(shaft.spikes[a.element].alive, 1);
    EXPECT_EQ(shaft.spikes[a.element].x, a.x);
    EXPECT_EQ(shaft.spikes[a.element].y, a.y);
  }
  EXPECT_EQ(shaft.spikes[88].alive, 0);
}

// Every placement in free cells (but those listed as starting in solid
// ones), every falling unit over a floor of the grid, the start or arrival
// point free, every walk-in door on a floor and within reach, every depth
// door's depth reachable by falling.
TEST_F(Passages, TheGridsHoldTheirUnitsAndTheirDoorsAreInReach) {
  // Uses ground_of after placement, so placed boards and stage 20's moving track count as floors
  // for both the unit checks and the reach.
  for (const passage_case& p : passages()) {
    SCOPED_TRACE("stage " + std::to_string(p.number));
    start("");
    const std::unique_ptr<STAGE> s = make_stage(p.number);
    s->place_enemies();
    const ground g = ground_of(*s, p.moving_floor_y);
    for (std::size_t i = 0; i < p.placements.size(); ++i) {
      const ENEMY& e = *s->enemy_slots[i];
      SCOPED_TRACE("placement " + std::to_string(i));
      const bool in_solid = std::find(p.inside_solid.begin(), p.inside_solid.end(), i) !=
                            p.inside_solid.end();
      // Freedom must match the inside_solid listing both ways: a listed unit in free cells fails
      // as well.
      EXPECT_EQ(g.box_free(e.x, e.y, e.width, e.height), !in_solid);
      if (e.flying == 1 || in_solid) continue;
      EXPECT_TRUE(g.floor_under_box(e.x, e.y, e.width, e.height)) << "nothing of the grid under it";
    }
    // Reach starts from the field-map start, or from a door room's arrival point, which must
    // itself be a free cell.
    const cell from = cell_of(p.enter_x, p.enter_y);
    ASSERT_TRUE(g.free(from.first, from.second));
    const std::set<cell> reach = reach_from(g, from, p.reach);
    if (p.depth == 0) {
      const cell d = cell_of(p.door_x, p.door_y);
      // A walk-in door's coordinates must lie on cell boundaries, so cell_of names exactly the
      // cell tested.
      EXPECT_EQ(p.door_x % 50 + p.door_y % 50, 0);
      EXPECT_TRUE(g.stands(d.first, d.second)) << "a walk-in door stands on a floor";
      if (p.number != 15) {  // the pocket's door: after the talk (below)
        EXPECT_TRUE(reach.contains(d)) << "the door is in reach";
      }
    } else {
      bool deep = false;
      // A standing row r counts as deep when r * 50 + 20 reaches the depth. For depth 850, row 17
      // gives 870 and passes, while row 16 gives 820 and does not.
      for (const auto& [c, r] : reach) deep = deep || r * 50 + 20 >= p.depth;
      EXPECT_TRUE(deep);
    }
  }
}

// Even with the longer dash jumps, every standing cell deep enough for the 850 door lies in
// columns 34 to 36. That band is where the fall test drops the player at x 1760.
TEST_F(Passages, OnlyTheShaftTakesThePlayerDownToTheDepthDoor) {
  start("");
  const std::unique_ptr<STAGE> s = make_stage(27);
  const ground g = ground_of(*s, -1);
  const std::set<cell> reach = reach_from(g, cell_of(0, 400), moves::dash);
  for (const auto& [c, r] : reach) {
    if (r * 50 + 20 >= 850) {
      EXPECT_TRUE(c >= 34 && c <= 36) << c << ", " << r;
    }
  }
  // The pockets under the ground are closed.
  EXPECT_FALSE(reach.contains({3, 16}));
  EXPECT_FALSE(reach.contains({28, 17}));
}

// The door opens in the step where the count equals the threshold and stays open afterwards. A
// count that starts above it never opens the door, so the check is for equality. The thresholds
// are 3, 10 and 18.
TEST_F(Passages, KillCountDoorsOpenAtTheirCountExactly) {
  struct kill_case {
    int32_t number;
    int32_t kills;
  };
  for (const kill_case k : {kill_case{2, 3}, kill_case{65, 10}, kill_case{118, 18}}) {
    SCOPED_TRACE("stage " + std::to_string(k.number));
    const passage_case& p = passage_of(k.number);
    begin(p, "");
    clear_enemies();
    stage().set_kill_count(k.kills - 1);
    step();
    EXPECT_EQ(stage().door_count, 0);
    stage().set_kill_count(k.kills);
    step();
    ASSERT_EQ(stage().door_count, 1);
    expect_walk_in_door(stage().doors[0],
                        {p.door_x, p.door_y, {p.target_x, p.target_y, p.target_stage}});
    stage().set_kill_count(k.kills + 1);  // open for good
    step();
    EXPECT_EQ(stage().door_count, 1);
    EXPECT_EQ(stage().doors[0].active, 1);

    // A count that jumps past the number never opens it.
    begin(p, "");
    clear_enemies();
    stage().set_kill_count(k.kills + 1);
    for (int i = 0; i < 5; ++i) step();
    EXPECT_EQ(stage().door_count, 0);
  }
}

TEST_F(Passages, StaticDoorsLeadWhereTheRosterSays) {
  for (const int32_t number : {3, 4, 15, 20}) {
    SCOPED_TRACE("stage " + std::to_string(number));
    const passage_case& p = passage_of(number);
    begin(p, presses("up", 1, 400));
    clear_enemies();
    // The door is copied by value because walk_through moves the player to another stage.
    const door d = stage().doors[0];
    walk_through(d, p.target_stage);
    expect_arrival(p.target_x, p.target_y);
  }
}

// Both depth doors open at their depth exactly, one pixel short opens nothing, and a player with
// hp 0 below the depth opens nothing either. Both chains arrive at (300, 0).
TEST_F(Passages, DepthDoorsWaitForALivePlayerAtTheirDepth) {
  struct depth_case {
    int32_t number;
    int32_t x, y;
    bool alive;
    bool opens;
  };
  const depth_case cases[] = {
      {27, 1750, 849, true, false}, {27, 1750, 850, true, true},   {27, 1750, 900, false, false},
      {111, 300, 1899, true, false}, {111, 300, 1900, true, true}, {111, 300, 1970, false, false},
  };
  for (const depth_case& c : cases) {
    SCOPED_TRACE("stage " + std::to_string(c.number) + " y " + std::to_string(c.y));
    const passage_case& p = passage_of(c.number);
    begin(p, "");
    clear_enemies();
    player.x = c.x;
    player.y = c.y;
    if (!c.alive) player.hp = 0;
    step();
    ASSERT_EQ(stage().door_count, c.opens ? 1 : 0);
    if (!c.opens) continue;
    const door& d = stage().doors[0];
    EXPECT_EQ(d.kind, 1);
    // Kind 1 at (100000, 100000): in the following step the player is already in the target stage,
    // with no walking into the door.
    EXPECT_EQ(d.x, 100000);
    EXPECT_EQ(d.y, 100000);
    EXPECT_EQ(d.target_stage, p.target_stage);
    step();
    EXPECT_EQ(player.get_stage_no(), p.target_stage);
    expect_arrival(300, 0);
  }
}

// The loop stops once x reaches 1600. The final check shows the walk really covered the ground, so
// the absence of a door means something.
TEST_F(Passages, WalkingTheGroundOfCellTwentySevenOpensNothing) {
  begin(passage_of(27), "1-500 right\n");
  clear_enemies();
  for (int i = 0; i < 500 && player.x < 1600; ++i) {
    step();
    EXPECT_EQ(stage().door_count, 0);
  }
  EXPECT_GE(player.x, 1550);
}

TEST_F(Passages, TheChainOfCellTwentySevenFallsIntoTheShaftWithItsMusic) {
  player_preset preset;
  preset.cell_states = {{27, 1}};
  begin(passage_of(27), "", preset);
  clear_enemies();
  stage().set_damage_taken(40);
  player.x = 1760;  // over the shaft
  player.y = 420;
  // step_until is bounded by 200 frames, and a negative result means the depth was never reached.
  ASSERT_GE(step_until([&] { return player.y >= 850; }, 200), 0);
  EXPECT_EQ(stage().door_count, 0);  // the script sees the depth next frame
  step();
  EXPECT_EQ(stage().door_count, 1);
  step();
  ASSERT_EQ(player.get_stage_no(), 111);
  expect_arrival(300, 0);
  EXPECT_EQ(stage().damage_taken(), 40);
  EXPECT_EQ(count_log("music 3"), 1);
  // Room 111 plays music 4, so a second music line is logged. Compare stage 118, whose music 3
  // matches 65's and is logged only once.
  EXPECT_EQ(count_log("music 4"), 1);  // a new number restarts the music
  EXPECT_EQ(stage().bgm, 4);
}

// Kill count, damage taken and name stay the same across the door, while the clock only has to
// have advanced.
TEST_F(Passages, TheChainOfCellSixtyFiveCarriesItsKillsDamageClockAndName) {
  player_preset preset;
  preset.cell_states = {{65, 1}};
  begin(passage_of(65), presses("up", 1, 1000), preset);
  char name[STAGE::name_bytes] = {};
  stage().get_name(name);
  const std::string cell_name = name;
  clear_enemies();
  stage().set_kill_count(10);
  stage().set_damage_taken(25);
  step();
  const int32_t clock_before = stage().clock;
  walk_through(stage().doors[0], 118);
  expect_arrival(0, 400);
  EXPECT_EQ(stage().kill_count(), 10);
  EXPECT_EQ(stage().damage_taken(), 25);
  EXPECT_GT(stage().clock, clock_before);  // the clock runs on
  stage().get_name(name);
  EXPECT_EQ(name, cell_name);
  EXPECT_EQ(count_log("music 3"), 1);  // the same number plays on

  // The room places its own eight; the door waits for the chain's 18.
  EXPECT_EQ(stage().spawn_count, 8);
  clear_enemies();
  stage().set_kill_count(17);
  step();
  EXPECT_EQ(stage().door_count, 0);
  stage().set_kill_count(18);
  step();
  ASSERT_EQ(stage().door_count, 1);
  walk_through(stage().doors[0], 119);
  EXPECT_EQ(stage().kill_count(), 18);
  EXPECT_EQ(stage().damage_taken(), 25);
  expect_arrival(0, 400);
}

TEST_F(Passages, APassageNeverClearsWhateverItsKills) {
  for (const passage_case& p : passages()) {
    SCOPED_TRACE("stage " + std::to_string(p.number));
    begin(p, "");
    clear_enemies();
    // Each count is at or past every kill door's threshold, so an open door is expected but
    // clear_state and great must stay 0.
    stage().set_kill_count(p.number == 118 ? 18 : 10);
    for (int i = 0; i < 20; ++i) step();
    EXPECT_EQ(stage().clear_state, 0);
    EXPECT_EQ(stage().great, 0);
  }
}

// Helpers for stage 15's pocket. barrier_code reads column 36 of the map. door_in_reach asks
// whether normal jumps from the start (1950, 750) reach the door cell (1950, 150) on the current
// grid, so clearing barrier cells changes its answer.
class TowersPocket : public Passages {
 protected:
  const stage15& room() const { return stage_as<stage15>(); }
  int32_t barrier_code(int32_t row) const { return stage().map.code(36, row); }
  bool door_in_reach() const {
    const ground g = ground_of(stage(), -1);
    return reach_from(g, cell_of(1950, 750), moves::normal).contains(cell_of(1950, 150));
  }
};

TEST_F(TowersPocket, TheTalkDropsTheBarrierAndTheSecondFigureTakesOver) {
  begin(passage_of(15), presses("down", 1, 1500) + presses("up", 2, 1500));
  clear_enemies();
  EXPECT_EQ(room().tower_asks.x, 1900);
  EXPECT_EQ(room().tower_asks.y, 750);
  EXPECT_EQ(room().tower_asks.kind, 4);
  EXPECT_EQ(room().tower_asks.page_count, 4);
  EXPECT_EQ(room().tower_urges.page_count, 1);
  // Cell (38, 15) is the figure's point (1900, 750) divided by 50. The player must be able to
  // stand there to talk.
  EXPECT_TRUE(ground_of(stage(), -1).stands(38, 15));  // beside the start, on the ground
  // Neither figure is in the stage's object list.
  for (const OBJECT* o : stage().objects) {
    EXPECT_NE(o, &room().tower_asks);
    EXPECT_NE(o, &room().tower_urges);
  }
  // Before the talk: the door is open but out of the pocket's reach.
  EXPECT_EQ(stage().door_count, 1);
  for (int32_t row = 12; row <= 14; ++row) EXPECT_NE(barrier_code(row), 0);
  EXPECT_FALSE(door_in_reach());

  // Up pressed while falling past the figure starts nothing.
  player.x = 1910;
  player.y = 600;
  for (int i = 0; i < 4; ++i) step();
  ASSERT_NE(player.state, 1);
  EXPECT_EQ(count_log("play Sound\\page.wav"), 0);

  // Once the player lands and talks, the four pages play, the first figure goes inactive and the
  // second becomes active. Rows 12 to 14 of column 36 are emptied while rows 11 and 15 stay solid,
  // which opens the door's reach.
  ASSERT_GE(step_until([&] { return room().tower_urges.active == 1; }, 100), 0);
  EXPECT_EQ(count_log("play Sound\\page.wav"), 4);
  EXPECT_EQ(room().tower_asks.active, 0);
  for (int32_t row = 12; row <= 14; ++row) EXPECT_EQ(barrier_code(row), 0);
  EXPECT_NE(stage().map.code(36, 11), 0);
  EXPECT_NE(stage().map.code(36, 15), 0);
  EXPECT_TRUE(door_in_reach());

  // Talking again shows the second figure's one page.
  const int pages = count_log("play Sound\\page.wav");
  ASSERT_GE(step_until([&] { return count_log("play Sound\\page.wav") > pages; }, 20), 0);
  EXPECT_EQ(count_log("play Sound\\page.wav"), pages + 1);
  EXPECT_EQ(room().tower_urges.active, 1);
  EXPECT_EQ(room().tower_asks.active, 0);
}

// Standing beside the figure with only down pressed plays no page, keeps the first figure active
// and leaves the barrier in place.
TEST_F(TowersPocket, StandingAtTheFigureWithoutUpStartsNothing) {
  begin(passage_of(15), presses("down", 1, 300));
  stand_at(1910, 770);
  for (int i = 0; i < 60; ++i) step();
  EXPECT_EQ(count_log("play Sound\\page.wav"), 0);
  EXPECT_EQ(room().tower_asks.active, 1);
  EXPECT_NE(barrier_code(13), 0);
}

constexpr page_text one_page[] = {{"やあ", "", "", "", 0, 1}};

// The passage frame on a room of its own: the openers the rooms above do
// not use, and the intro forms.
class frame_room : public passage {
 public:
  // Only the first three of the four guards are put in slots, so guards[3] is never reachable
  // through enemy_slots.
  frame_room() {
    set_enemy_slots(3);
    for (int32_t i = 0; i < 3; ++i) enemy_slots[i] = &guards[i];
    map.load(640, 480, floor_room_table);
    park_intro(intro, one_page);
  }
  // script_frames counts calls to script, and shown_in records the call in which run_intro reports
  // intro_step::shown.
  void script(deer& player) override {
    ++script_frames;
    if (run_intro(intro, player, form) == intro_step::shown) shown_in = script_frames;
  }
  using passage::guards_gone;
  using passage::open_after_talk;
  using passage::write_guard_door;

  std::array<test_enemy, 4> guards{};
  Messenger intro;
  Messenger figure;
  intro_form form{};
  int script_frames = 0;
  int shown_in = 0;
};

class PassageFrame : public headless_stage_test {};

// The sequence shows that guards_gone needs every listed guard to have been placed and be dead,
// and the kill count to reach the given number. Both guards dead with one kill still fail a demand
// for two.
TEST_F(PassageFrame, GuardDoorsWaitForPlacedGuardsToBeGone) {
  frame_room room;
  const door_record exit{.x = 600, .y = 400, .to = {.x = 0, .y = 620, .stage = 135}};
  EXPECT_FALSE(room.guards_gone({&room.guards[0]}));  // never placed reads not alive
  room.spawn_enemy(room.guards, 100, 420, 1);
  room.spawn_enemy(room.guards, 200, 420, 1);
  EXPECT_FALSE(room.guards_gone({&room.guards[0]}));
  room.guards[0].alive = 0;
  EXPECT_TRUE(room.guards_gone({&room.guards[0]}));
  EXPECT_FALSE(room.guards_gone({&room.guards[0]}, 1));  // a kill needed as well
  room.set_kill_count(1);
  EXPECT_TRUE(room.guards_gone({&room.guards[0]}, 1));
  EXPECT_FALSE(room.guards_gone({&room.guards[0], &room.guards[1]}, 1));
  room.guards[1].alive = 0;
  EXPECT_FALSE(room.guards_gone({&room.guards[0], &room.guards[1]}, 2));

  // Writing the door again replaces door 0 rather than adding one. The changed x returns to 600
  // and door_count stays 1.
  room.write_guard_door(exit);
  room.doors[0].x = 0;
  room.write_guard_door(exit);  // written again each frame
  EXPECT_EQ(room.door_count, 1);
  EXPECT_EQ(room.doors[0].x, 600);
  EXPECT_EQ(room.doors[0].y, 400);
  EXPECT_EQ(room.doors[0].kind, 0);
  EXPECT_EQ(room.doors[0].target_stage, 135);
}

// With up pressed, open_after_talk writes nothing while the player is airborne (state 0). Standing
// (state 1), it returns true and writes a kind 1 door at (-100000, -100000) toward the given
// target.
TEST_F(PassageFrame, ATalkDoorIsWrittenInTheFrameTheDialogueRan) {
  start(presses("down", 1, 40));
  frame_room room;
  // Pointing current_stage at the local room makes game code that reads the global use this room;
  // it must not outlive the room.
  current_stage = &room;
  room.figure.set_text_face(100, 420, 1, "やあ", "", "", "", 0, 1);
  deer player;
  player.x = 110;
  player.y = 420;
  player.state = 1;
  const door_target to{.x = 0, .y = 500, .stage = 131};
  game_input.up = 1;
  game_input.up_pressed = 1;
  player.state = 0;  // airborne
  EXPECT_FALSE(room.open_after_talk(room.figure, player, to));
  EXPECT_EQ(room.door_count, 0);
  player.state = 1;
  ASSERT_TRUE(room.open_after_talk(room.figure, player, to));
  EXPECT_EQ(room.door_count, 1);
  EXPECT_EQ(room.doors[0].kind, 1);
  EXPECT_EQ(room.doors[0].x, -100000);
  EXPECT_EQ(room.doors[0].y, -100000);
  EXPECT_EQ(room.doors[0].target_y, 500);
  EXPECT_EQ(room.doors[0].target_stage, 131);
}

// A fresh room for each form starts script_frames at 0, so shown_in is the frame named by the
// form: 3, 6 or 7. These are the same frames the chain's intros use.
TEST_F(PassageFrame, TheIntroFormsOpenInTheFramesTheyAreNamedFor) {
  struct form_case {
    intro_form form;
    int opens_in;
  };
  const form_case cases[] = {{passage_intro::third_frame, 3},
                             {passage_intro::sixth_frame, 6},
                             {passage_intro::seventh_frame, 7}};
  start(presses("down", 1, 200));
  for (const form_case& c : cases) {
    SCOPED_TRACE("form " + std::to_string(c.form.form));
    frame_room room;
    current_stage = &room;
    room.form = c.form;
    deer player;
    for (int frame = 0; frame < 20; ++frame) {
      game_input.poll();
      room.update(player);
    }
    EXPECT_EQ(room.shown_in, c.opens_in);
  }
}

TEST(PassageFrameCounts, KillCountDoorsSitAtTheChainsPlacements) {
  // The kill thresholds follow the chain's placements: stage 2's three placements give 3, and
  // stage 65's 10 plus room 118's eight placements give 18.
  static_assert(chain_kills(0, 3) == stage02::kills_at_door);
  static_assert(chain_kills(stage65::kills_at_door, 8) == stage65B::kills_at_door);
  EXPECT_EQ(stage65B::kills_at_door, 18);
}

}  // namespace
