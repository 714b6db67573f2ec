// The towns after the first: their builds, every figure on a floor and in
// reach, the goal and its award booked on the field map, the duel doors,
// the signboards at their limits and the other world's stacked placements.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "fixtures/arena_checks.h"
#include "stages/grid_reach.h"
#include "stages/stage33.h"
#include "stages/stage50.h"
#include "stages/stage57.h"
#include "stages/stage70.h"
#include "stages/stage81.h"
#include "stages/stage85.h"
#include "stages/stage90.h"
#include "stages/stage_harness.h"

namespace {

// What the tests read of a town, whatever its class.
struct town_view {
  // Only townsfolk with at least one page are kept, in array order, which the build test matches
  // against objects from entry 0.
  std::vector<const Messenger*> folk;  // the townsfolk that were set up
  const Messenger* duel_giver = nullptr;
  std::vector<const Messenger*> signboards;
  const skillshop* shop = nullptr;
  const goalkun* goal = nullptr;
};

template <class Town>
town_view view_of(const STAGE& stage) {
  // A reference dynamic_cast throws std::bad_cast if the live stage is not of this class.
  const auto& town = dynamic_cast<const Town&>(stage);
  town_view v;
  for (const Messenger& m : town.townsfolk) {
    if (m.page_count > 0) v.folk.push_back(&m);
  }
  v.duel_giver = &town.duel_giver;
  for (const Messenger& m : town.signboards) v.signboards.push_back(&m);
  v.shop = &town.shop;
  // Only the first goal is read; the goal tests place the player on it.
  v.goal = &town.goals[0];
  return v;
}

struct town_case {
  int32_t number;
  // Picks the view_of instantiation for the town's class, so one table serves every class.
  town_view (*view)(const STAGE&);
  int32_t mode;
  int32_t start_x, start_y;
  int32_t background;
  int32_t slots;
  int32_t width;
  int32_t folk;        // townsfolk set up, registered from entry 0 in order
  // The objects entry that must hold the shop; entries from folk up to it keep their own items.
  int32_t shop_entry;
  // Where the duel-giver's door leads: stage and point.
  int32_t duel_stage, duel_x, duel_y;
  // The clear award's two message lines and its stars, read from the messenger's first page after
  // the field map books the result.
  const char* award_line1;
  const char* award_line2;
  int32_t award_stars;
};

// One row per town. Town 57, for example, has background 8, width 2000 and a one-line award worth
// two stars, while 81 and 85 are played in mari_mode.
const town_case towns[] = {
    {33, &view_of<stage33>, deer::normal_mode, 0, 550, 1, 1, 650, 7, 7, 103, 0, 400,
     "クリア特典", "☆1をゲット！", 1},
    {50, &view_of<stage50>, deer::normal_mode, 0, 550, 1, 1, 650, 7, 7, 107, 50, 400,
     "クリア特典", "☆1をゲット！", 1},
    {57, &view_of<stage57>, deer::normal_mode, 0, 550, 8, 1, 2000, 7, 7, 117, 50, 400,
     "☆×２をゲット！", "", 2},
    {70, &view_of<stage70>, deer::normal_mode, 0, 550, 1, 1, 1000, 4, 7, 109, 0, 400,
     "クリア特典", "☆1をゲット！", 1},
    {81, &view_of<stage81>, deer::mari_mode, 0, 400, 12, 5, 1000, 5, 5, 127, 0, 400,
     "クリア特典！", "☆×3をゲット！", 3},
    {85, &view_of<stage85>, deer::mari_mode, 0, 400, 12, 5, 1000, 5, 5, 139, 0, 400,
     "クリア特典！", "☆×5をゲット！", 5},
    {90, &view_of<stage90>, deer::normal_mode, 0, 400, 12, 5, 1000, 5, 5, 144, 0, 400,
     "クリア特典！", "☆×3をゲット！", 3},
};

using grid_reach::cell;
using grid_reach::cell_of;
using grid_reach::ground;
using grid_reach::jump;

// A town's ground cell by cell, with the still boards as floors: a board
// holds the cell over its left end.
ground ground_of(const STAGE& stage) {
  const int32_t size = tilemap::cell_size;
  std::set<cell> boards;
  for (const ENEMY* e : stage.enemy_slots) {
    // Only live, rideable units whose top lies on a cell line count as boards; null slots are
    // skipped.
    if (e == nullptr || e->alive != 1 || e->rideable != 1 || e->y % size != 0) continue;
    // A board at x, y marks the row above it, y / size - 1, at its left column x / size.
    boards.insert({e->x / size, e->y / size - 1});
  }
  return ground(stage.map, boards);
}

// A 50x50 figure stands exactly on a floor: its box in free cells, its
// bottom edge on the line of a solid cell.
::testing::AssertionResult on_floor(const ground& g, int32_t x, int32_t y) {
  const std::string at = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
  // Off-line positions fail before any cell lookup.
  if (x % tilemap::cell_size != 0 || y % tilemap::cell_size != 0) {
    return ::testing::AssertionFailure() << at << " is off the cell lines";
  }
  // The figure's own cell must be free and the cell straight below it solid.
  const auto [c, r] = cell_of(x, y);
  if (!g.free(c, r)) return ::testing::AssertionFailure() << at << " is inside the ground";
  if (!g.solid(c, r + 1)) return ::testing::AssertionFailure() << at << " has no floor under it";
  return ::testing::AssertionSuccess();
}

// The player's reach, one cell big: walking and falling, and a dash-started
// double jump, which rises five rows and crosses one column, or rises three
// rows and crosses four (a jump rises straight, crosses at its height and
// falls to the first floor).
constexpr jump double_jump[] = {{5, 1}, {3, 4}};

std::set<cell> reach_from(const ground& g, cell from) {
  // Only the cells where the player can stand are kept from the reach result.
  return grid_reach::reach_by(g, from, double_jump).stands;
}

class Towns : public StageHarness {
 protected:
  void begin(const town_case& t, const std::string& input, player_preset preset = {}) {
    // A default deer before start, so nothing from a previous town's run carries into this one.
    player = deer{};
    // The table's mode overrides whatever the preset carried.
    preset.mode = t.mode;
    start(input, preset);
    // For town 81 the map cursor goes to row 8, column 1.
    enter_cell(t.number);
  }
  town_view view(const town_case& t) const { return t.view(stage()); }
};

using arena_checks::text;

TEST_F(Towns, EachTownIsBuiltWithItsValues) {
  for (const town_case& t : towns) {
    SCOPED_TRACE("town " + std::to_string(t.number));
    begin(t, "");
    const STAGE& s = stage();
    const town_view v = view(t);
    EXPECT_EQ(s.bgm, 7);
    // Every town plays music 7, logged once on entry.
    EXPECT_EQ(count_log("music 7"), 1);
    EXPECT_EQ(s.start_x, t.start_x);
    EXPECT_EQ(s.start_y, t.start_y);
    EXPECT_EQ(s.background, t.background);
    EXPECT_EQ(s.enemy_slot_count, t.slots);
    EXPECT_EQ(s.map.width, t.width);
    EXPECT_EQ(s.map.height, 1000);
    EXPECT_EQ(s.door_count, 0);
    EXPECT_EQ(s.clear_state, 0);
    for (const ENEMY* e : s.enemy_slots) EXPECT_NE(e, nullptr);
    ASSERT_EQ(static_cast<int32_t>(v.folk.size()), t.folk);
    // Townsfolk occupy objects from entry 0 in their array order.
    for (std::size_t i = 0; i < v.folk.size(); ++i) EXPECT_EQ(s.objects[i], v.folk[i]) << i;
    // Town 70, for example, has 4 folk and its shop at 7, so entries 4, 5 and 6 must keep their
    // items.
    for (int32_t i = t.folk; i < t.shop_entry; ++i) {
      const auto entry = static_cast<std::size_t>(i);
      EXPECT_EQ(s.objects[entry], &s.items[entry]) << "entry " << i << " keeps its item";
    }
    EXPECT_EQ(s.objects[static_cast<std::size_t>(t.shop_entry)], v.shop);
    // The duel-giver and the signboards are the script's own.
    for (const OBJECT* o : s.objects) {
      EXPECT_NE(o, v.duel_giver);
      for (const Messenger* board : v.signboards) EXPECT_NE(o, board);
    }
  }
}

TEST_F(Towns, EveryFigureStandsOnAFloorAndIsInReach) {
  for (const town_case& t : towns) {
    SCOPED_TRACE("town " + std::to_string(t.number));
    begin(t, "");
    for (int i = 0; i < 60; ++i) step();  // boards placed, signboards set up, the shop landed
    const town_view v = view(t);
    std::vector<std::pair<int32_t, int32_t>> figures;
    for (const Messenger* m : v.folk) figures.push_back({m->x, m->y});
    figures.push_back({v.duel_giver->x, v.duel_giver->y});
    for (const Messenger* m : v.signboards) figures.push_back({m->x, m->y});
    figures.push_back({v.shop->x, v.shop->y});
    const std::pair<int32_t, int32_t> goal{v.goal->x, v.goal->y};

    // The ground is read after the 60 passes, so the boards' settled positions count as floors.
    const ground g = ground_of(stage());
    const auto [sc, sr] = cell_of(t.start_x, t.start_y);
    // The start cell only has to be free; the player falls to a floor from it.
    EXPECT_TRUE(g.free(sc, sr));
    EXPECT_TRUE(on_floor(g, goal.first, goal.second));
    const std::set<cell> from_start = reach_from(g, {sc, sr});
    EXPECT_TRUE(from_start.contains(cell_of(goal.first, goal.second)));
    for (const auto& [x, y] : figures) {
      SCOPED_TRACE("figure at (" + std::to_string(x) + ", " + std::to_string(y) + ")");
      EXPECT_TRUE(on_floor(g, x, y));
      EXPECT_TRUE(from_start.contains(cell_of(x, y)));
      // No figure strands the player: the goal is still in reach from it.
      EXPECT_TRUE(reach_from(g, cell_of(x, y)).contains(cell_of(goal.first, goal.second)));
    }
  }
}

TEST_F(Towns, TheGoalClearsTheTownAndTheFieldMapBooksItsAward) {
  for (const town_case& t : towns) {
    SCOPED_TRACE("town " + std::to_string(t.number));
    player_preset preset;
    // The town's cell is preset to state 1 so the field map can book the result as 2.
    preset.cell_states = {{t.number, 1}};
    // Down is tapped every other flip to page through the award dialogue.
    begin(t, presses("down", 1, 1500), preset);
    const town_view v = view(t);
    const int32_t stars = player.get_stars();
    // The offsets put the player inside the goal's box, so the very next pass clears.
    player.x = v.goal->x + 10;
    player.y = v.goal->y + 20;
    step();
    EXPECT_EQ(stage().clear_state, 1);
    EXPECT_EQ(stage().great, 0);
    ASSERT_GE(step_while_playing(400), 0);
    // Leaving play and booking the result are separate steps: first the stage leaves mode_stage,
    // then stage_results turns 2.
    ASSERT_GE(step_until([&] { return player.stage_results[t.number] == 2; }, 200), 0);
    EXPECT_EQ(player.get_stars(), stars + t.award_stars);
    EXPECT_EQ(text(stage().messenger.pages[0][0]), t.award_line1);
    EXPECT_EQ(text(stage().messenger.pages[0][1]), t.award_line2);
    EXPECT_EQ(stage().messenger.page_count, 1);
    EXPECT_EQ(player.best_great_times[t.number], deer::no_time);  // a town is never great
  }
}

TEST_F(Towns, TheDuelGiversTalkOpensTheDoorIntoTheDuelRoom) {
  for (const town_case& t : towns) {
    SCOPED_TRACE("town " + std::to_string(t.number));
    // Up at flip 100 talks to the duel-giver; the downs page through what it says.
    begin(t, presses("down", 1, 400) + "100 up\n");
    const town_view v = view(t);
    stand_at(v.duel_giver->x + 10, v.duel_giver->y + 20);
    ASSERT_GE(step_until([&] { return stage().door_count == 1; }, 200), 0);
    // Every page of the duel-giver is read exactly once before the door appears.
    EXPECT_EQ(count_log("play Sound\\page.wav"), v.duel_giver->page_count);
    const door& d = stage().doors[0];
    EXPECT_EQ(d.kind, 1);
    // A forced door off the map, taken at the next pass, as the step below shows.
    EXPECT_EQ(d.x, -100000);
    EXPECT_EQ(d.y, -100000);
    EXPECT_EQ(d.target_stage, t.duel_stage);
    EXPECT_EQ(d.target_x, t.duel_x);
    EXPECT_EQ(d.target_y, t.duel_y);
    step();
    EXPECT_EQ(player.get_stage_no(), t.duel_stage);
  }
}

TEST_F(Towns, SignboardsGrantOnlyWhatTheirOwnTargetsEarn) {
  struct sign_case {
    const char* name;
    const town_case& town;
    std::size_t board;
    std::vector<std::pair<int32_t, int32_t>> clear_times;
    std::vector<std::pair<int32_t, int32_t>> great_times;
    int32_t pages;
    std::vector<int32_t> granted;  // techniques learned after the reading
  };
  const town_case& t33 = towns[0];
  const town_case& t50 = towns[1];
  const town_case& t90 = towns[6];
  // Pairs are (cell, frames). The village board grants technique 3 at limits 1560, 1800 and 6900,
  // but at 1561 only one page is read and nothing is learned. A great time for cell 34 does not
  // stand for the central town's clear time. The cliff boards each check only their own cells, so
  // board A grants 6 despite cell 28 at 1741.
  const sign_case cases[] = {
      {"village: every great at its limit", t50, 0, {}, {{52, 1560}, {61, 1800}, {44, 6900}}, 2,
       {3}},
      {"village: one frame over", t50, 0, {}, {{52, 1561}, {61, 1800}, {44, 6900}}, 1, {}},
      {"central town: a clear time meets the first target", t33, 0, {{34, 1260}},
       {{42, 960}, {43, 1260}}, 2, {2}},
      {"central town: a great time does not stand for the clear time", t33, 0, {},
       {{34, 1260}, {42, 960}, {43, 1260}}, 1, {}},
      {"central town: the clear time one frame over", t33, 0, {{34, 1261}},
       {{42, 960}, {43, 1260}}, 1, {}},
      {"cliff town: board C at its limit", t90, 2, {}, {{16, 2640}}, 2, {8}},
      {"cliff town: board C one frame over", t90, 2, {}, {{16, 2641}}, 1, {}},
      {"cliff town: board A alone", t90, 0, {}, {{91, 5400}, {28, 1741}}, 2, {6}},
      {"cliff town: board B alone", t90, 1, {}, {{28, 1740}, {16, 2641}}, 2, {7}},
  };
  for (const sign_case& c : cases) {
    SCOPED_TRACE(c.name);
    player_preset preset;
    preset.best_great_times = c.great_times;
    preset.best_times = c.clear_times;
    begin(c.town, presses("down", 1, 400) + "100 up\n", preset);
    // Without this pass the board's page count would not be set yet.
    step();  // the boards get their pages in the first script frame
    const Messenger& board = *view(c.town).signboards[c.board];
    // Kind 6 is the signboard kind every case's board must have.
    EXPECT_EQ(board.kind, 6);
    stand_at(board.x + 10, board.y + 20);
    // Enough passes for the talk at flip 100 and its pages to finish.
    for (int i = 0; i < 150; ++i) step();
    EXPECT_EQ(board.page_count, c.pages);
    EXPECT_EQ(count_log("play Sound\\page.wav"), c.pages);
    // All eight techniques are checked, so a board that grants an extra one fails.
    for (int32_t technique = 1; technique <= 8; ++technique) {
      const bool expected = std::find(c.granted.begin(), c.granted.end(), technique) != c.granted.end();
      EXPECT_EQ(player.techniques[technique], expected ? 1 : 0) << "technique " << technique;
    }
  }
}

// Two frames of the cliff towns: goal, board, board, then goal and board
// again, all on the same points; then every slot is taken.
template <class Town>
void expect_boarded_fill(const Town& town) {
  // The expected slot order is goal, board, board, goal, board.
  const std::array<const ENEMY*, 5> slots{&town.goals[0], &town.steps[0], &town.steps[1],
                                          &town.goals[1], &town.steps[2]};
  const std::array<std::pair<int32_t, int32_t>, 5> points{
      {{950, 650}, {950, 600}, {950, 400}, {950, 650}, {950, 600}}};
  for (std::size_t i = 0; i < slots.size(); ++i) {
    SCOPED_TRACE("slot " + std::to_string(i));
    ASSERT_EQ(town.enemy_slots[i], slots[i]);
    EXPECT_EQ(slots[i]->alive, 1);
    EXPECT_EQ(slots[i]->x, points[i].first);
    EXPECT_EQ(slots[i]->y, points[i].second);
  }
  // The third goal and the fourth step must stay unplaced, since the five slots are all taken.
  EXPECT_EQ(town.goals[2].alive, 0);
  EXPECT_EQ(town.steps[3].alive, 0);
}

TEST_F(Towns, TheCliffTownsStackGoalsAndBoardsInTwoFrames) {
  // Rows 4 and 6 are towns 81 and 90.
  for (const town_case& t : {towns[4], towns[6]}) {
    SCOPED_TRACE("town " + std::to_string(t.number));
    begin(t, "");
    // Three placed in the first frame and two in the second; then ten more passes add nothing.
    EXPECT_EQ(stage().spawn_count, 3);
    step();
    EXPECT_EQ(stage().spawn_count, 5);
    for (int i = 0; i < 10; ++i) step();
    EXPECT_EQ(stage().spawn_count, 5);
    if (t.number == 81) {
      expect_boarded_fill(stage_as<stage81>());
      // A full set of slots makes spawn_enemy return -1 and leaves spawn_count at 5.
      EXPECT_EQ(stage_as<stage81>().spawn_enemy(stage_as<stage81>().steps, 950, 400, 1), -1);
    } else {
      expect_boarded_fill(stage_as<stage90>());
      EXPECT_EQ(stage_as<stage90>().spawn_enemy(stage_as<stage90>().goals, 950, 650, 1), -1);
    }
    EXPECT_EQ(stage().spawn_count, 5);
  }
}

TEST_F(Towns, TheCapitalStacksAGoalAFrameUntilItsSlotsAreFull) {
  begin(towns[5], "");
  stage85& town = stage_as<stage85>();
  // One goal a frame: spawn_count equals the frame number, 1 through 5.
  for (int32_t frame = 1; frame <= 5; ++frame) {
    EXPECT_EQ(town.spawn_count, frame);
    step();
  }
  EXPECT_EQ(town.spawn_count, 5);
  for (std::size_t i = 0; i < town.goals.size(); ++i) {
    EXPECT_EQ(town.enemy_slots[i], &town.goals[i]);
    EXPECT_EQ(town.goals[i].alive, 1);
    EXPECT_EQ(town.goals[i].x, 950);
    EXPECT_EQ(town.goals[i].y, 650);
  }
  // A sixth goal gets -1, and the count stays 5.
  EXPECT_EQ(town.spawn_enemy(town.goals, 950, 650, 1), -1);
  EXPECT_EQ(town.spawn_count, 5);
}

}  // namespace
