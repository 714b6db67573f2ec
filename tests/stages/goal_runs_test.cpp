// The goal runs on field-map cells: their builds, the course laid once in
// the first frame in free cells and on floors, the goal touch with each
// cell's great, the awards booked on the field map, cell 10's door, the
// settings of the cannons and the circling spikes, the patrols the grids
// turn back, and the routes of the grids played hop by hop.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "actors/enemy.h"
#include "core/input.h"
#include "enemies/goalkun.h"
#include "fixtures/arena_checks.h"
#include "stages/stage10.h"
#include "stages/stage12.h"
#include "stages/stage21.h"
#include "stages/stage35.h"
#include "stages/stage40.h"
#include "stages/stage41.h"
#include "stages/stage52.h"
#include "stages/stage54.h"
#include "stages/stage73.h"
#include "stages/stage_harness.h"
#include "stages/stage_roster.h"

namespace {

// Skills the player may hold by then: dash, double jump, high jump, air dash.
constexpr int32_t dash = 1;
constexpr int32_t double_jump = 4;
constexpr int32_t high_jump = 5;
constexpr int32_t air_dash = 11;

// Casts the stage to the concrete run type and returns that run's first goal. The cast is on a
// reference, so a wrong Run throws std::bad_cast instead of returning null. Each cell_case stores
// one instantiation, so the table can reach any cell's goal without knowing its type.
template <class Run>
const goalkun& goal_of(const STAGE& stage) {
  return dynamic_cast<const Run&>(stage).goals[0];
}

// The expected build of one cell: music and background ids, the player's start, the map size in
// pixels, the enemy slot count, the placements made, the goal's position, the door count, and
// whether clearing with no damage earns the great.
struct cell_case {
  int32_t number;
  const goalkun& (*goal)(const STAGE&);
  int32_t music, background;
  int32_t start_x, start_y;
  int32_t width, height;
  int32_t slots, placements;
  int32_t goal_x, goal_y;
  int32_t doors;
  bool great_on_no_damage;  // else see the great cases
};

// Worked row: cell 12 plays music 3 on background 1, starts the player at (50, 400) on a 2000 by
// 1000 map, fills all 20 of its slots, and has its goal at (1950, 400). Cells 10 and 73 are the
// only rows with great_on_no_damage false; they get explicit cases in the great test.
const cell_case cells[] = {
    {10, &goal_of<stage10>, 3, 1, 0, 520, 1000, 1000, 50, 35, 450, 100, 1, false},
    {12, &goal_of<stage12>, 3, 1, 50, 400, 2000, 1000, 20, 20, 1950, 400, 0, true},
    {21, &goal_of<stage21>, 3, 2, 0, 750, 2000, 1000, 60, 57, 1200, 650, 0, true},
    {35, &goal_of<stage35>, 3, 1, 0, 200, 2000, 1000, 100, 65, 1900, 750, 0, true},
    {40, &goal_of<stage40>, 3, 2, 0, 1700, 2000, 2000, 80, 79, 50, 100, 0, true},
    {41, &goal_of<stage41>, 3, 2, 50, 650, 2000, 1000, 30, 14, 1950, 200, 0, true},
    {52, &goal_of<stage52>, 13, 4, 0, 1000, 2000, 2000, 80, 61, 250, 0, 0, true},
    {54, &goal_of<stage54>, 3, 2, 0, 200, 2000, 1000, 140, 108, 50, 750, 0, true},
    {73, &goal_of<stage73>, 3, 1, 0, 1700, 2000, 2000, 110, 93, 50, 300, 0, false},
};

using arena_checks::text;

// Goals are found by dynamic type, so a unit of any class derived from goalkun also counts as a
// goal.
bool is_goal(const ENEMY& e) { return dynamic_cast<const goalkun*>(&e) != nullptr; }

// Everything that could hurt or block the player goes; boards, cannons,
// riders and the goal stay.
void clear_hazards(STAGE& stage) {
  // Every slot is dereferenced without a null check, so each slot must hold a unit.
  for (ENEMY* e : stage.enemy_slots) {
    // Only alive is cleared and the unit stays in its slot, so slot and placement counts are
    // unchanged. Later checks for alive == 1 skip the unit.
    if (e->rideable != 1 && !is_goal(*e)) e->alive = 0;
  }
}

// Adds two things to the harness: a fresh player for each run, and a helper that drops the player
// into a goal.
class GoalRuns : public StageHarness {
 protected:
  // The player is replaced and given its skills before start and enter_cell run. Tests call begin
  // once per case in a loop, so nothing from an earlier case carries over.
  void begin(int32_t number, const std::string& input = "", player_preset preset = {},
             std::initializer_list<int32_t> skills = {}) {
    player = deer{};
    // Skills are indexed by the constants above, and a skill counts as held when its entry is 1.
    for (int32_t s : skills) player.skills[static_cast<std::size_t>(s)] = 1;
    start(input, preset);
    enter_cell(number);
  }
  // Puts the player inside the goal.
  void touch(const goalkun& goal) {
    // Offsetting 10 px from the goal's corner puts the player's corner inside the goal. The step
    // that follows runs the frame in which the stage sees the overlap.
    player.x = goal.x + 10;
    player.y = goal.y + 10;
    step();
  }
};

// For each cell, checks the build values right after entry. It also checks that the music is
// logged once, that exactly one live goal exists, and that sixty more frames place nothing new.
TEST_F(GoalRuns, EachCellIsBuiltWithItsValuesAndLaysItsCourseOnce) {
  for (const cell_case& c : cells) {
    SCOPED_TRACE("cell " + std::to_string(c.number));
    begin(c.number);
    const STAGE& s = stage();
    EXPECT_EQ(s.bgm, c.music);
    // A single log entry shows the music is started only once on entry.
    EXPECT_EQ(count_log("music " + std::to_string(c.music)), 1);
    EXPECT_EQ(s.background, c.background);
    EXPECT_EQ(s.start_x, c.start_x);
    EXPECT_EQ(s.start_y, c.start_y);
    EXPECT_EQ(s.map.width, c.width);
    EXPECT_EQ(s.map.height, c.height);
    EXPECT_EQ(s.enemy_slot_count, c.slots);
    EXPECT_EQ(s.door_count, c.doors);
    EXPECT_EQ(s.spawn_count, c.placements);
    const goalkun& goal = c.goal(s);
    EXPECT_EQ(goal.alive, 1);
    EXPECT_EQ(goal.x, c.goal_x);
    EXPECT_EQ(goal.y, c.goal_y);
    // Exactly one live unit is a goal, so goals[0] is the only goal on the field.
    EXPECT_EQ(std::count_if(s.enemy_slots.begin(), s.enemy_slots.end(),
                            [](const ENEMY* e) { return e->alive == 1 && is_goal(*e); }),
              1);
    // Sixty more frames give the stage the chance to lay its course again; an unchanged
    // spawn_count shows it was laid only once.
    for (int i = 0; i < 60; ++i) step();
    EXPECT_EQ(stage().spawn_count, c.placements) << "nothing is placed again";
  }
}

// A placement's box in free cells and, for a unit that falls, the distance
// down to the first solid cell or board top under it.
struct placement_check {
  // True when no pixel of the unit's box falls on a nonzero tile.
  bool free;
  int32_t drop;  // -1: it does not fall
};

placement_check check_placement(const STAGE& s, const UNIT& u, bool falls) {
  placement_check r{true, -1};
  for (int32_t y = u.y; y < u.y + u.height; ++y) {
    for (int32_t x = u.x; x < u.x + u.width; ++x) {
      // Any nonzero tile code counts as solid. The check is per pixel, so a box overlapping a
      // solid cell by one pixel is not free.
      if (s.map.tile_at(x, y) != 0) r.free = false;
    }
  }
  // A unit that does not fall keeps drop at -1.
  if (!falls) return r;
  // r.drop doubles as the loop counter. If the map's bottom is reached with no floor, drop ends as
  // the distance to the bottom edge, not -1.
  for (r.drop = 0; u.y + u.height + r.drop < s.map.height; ++r.drop) {
    const int32_t line = u.y + u.height + r.drop;
    for (int32_t x = u.x; x < u.x + u.width; ++x) {
      // platform_at returning 1 marks a board's top. Either kind of floor stops the walk at the
      // current drop.
      if (s.map.tile_at(x, line) != 0 || s.platform_at(x, line) == 1) return r;
    }
  }
  return r;
}

// Builds each cell directly through a stage manager, without the harness, and checks the start box
// and every live unit against the map. Each unit must stand in free cells unless it is listed in
// inside. Each falling unit must rest on its floor, except spikes, which may hang up to 75 px
// above it, and cell 54's listed long falls.
TEST(GoalRunGrids, TheCourseStandsInFreeCellsAndOnFloors) {
  struct known {
    int32_t number, x, y;
  };
  // Placements that stand inside solid cells.
  const known inside[] = {{10, 150, 500}, {21, 750, 825}, {21, 1150, 825}, {40, 0, 100}};
  // Falls longer than a spike's 75 px: the two riders of the lower corridor
  // and the two spikes over the pit.
  const std::map<std::pair<int32_t, int32_t>, int32_t> long_falls_54{
      {{1150, 500}, 300}, {{500, 500}, 300}, {{1350, 750}, 175}, {{1400, 750}, 175}};
  // create_stage only builds the cell, so place_enemies is called to lay the course before
  // anything is checked.
  deer player;
  stagemanager manager(player);
  for (const cell_case& c : cells) {
    SCOPED_TRACE("cell " + std::to_string(c.number));
    STAGE& s = *manager.create_stage(c.number);
    s.place_enemies();
    // An ASSERT here returns from the whole test body, so a placement mismatch also skips every
    // later cell.
    ASSERT_EQ(s.spawn_count, c.placements);
    // The start is checked as a 30 by 30 box at the cell's start point; it must be free and lie at
    // most 30 px above a floor.
    UNIT start;
    start.x = c.start_x;
    start.y = c.start_y;
    start.width = 30;
    start.height = 30;
    const placement_check at_start = check_placement(s, start, true);
    EXPECT_TRUE(at_start.free);
    EXPECT_LE(at_start.drop, 30) << "the start is over a floor";
    for (const ENEMY* e : s.enemy_slots) {
      if (e->alive != 1) continue;
      SCOPED_TRACE("unit at (" + std::to_string(e->x) + ", " + std::to_string(e->y) + ")");
      // Spikes are told apart from other units by their 50 by 25 size alone.
      const bool spike = e->width == 50 && e->height == 25;
      // Only units with flying == 0 are walked downward for a drop.
      const placement_check p = check_placement(s, *e, e->flying == 0);
      const bool named_inside = std::any_of(std::begin(inside), std::end(inside), [&](const known& k) {
        return k.number == c.number && k.x == e->x && k.y == e->y;
      });
      // A unit must be free exactly when it is not listed. An unlisted unit in solid cells fails,
      // and so does a listed one that turns out to be free.
      EXPECT_EQ(p.free, !named_inside);
      if (e->flying != 0 || named_inside) continue;
      const auto long_fall = long_falls_54.find({e->x, e->y});
      // Cell 54's listed units must fall exactly the listed distance, e.g. 175 px for the spike at
      // (1350, 750). Any other falling unit must sit on its floor, or within 75 px of it if it is
      // a spike.
      if (c.number == 54 && long_fall != long_falls_54.end()) {
        EXPECT_EQ(p.drop, long_fall->second);
      } else {
        EXPECT_LE(p.drop, spike ? 75 : 0);
      }
    }
  }
}

// Starts from the explicit cases for cells 10 and 73. Then each cell with great_on_no_damage adds
// two cases: one with no damage expecting great 1, and one with a single point of damage expecting
// 0.
TEST_F(GoalRuns, TheGoalTouchClearsWithEachCellsGreat) {
  struct great_case {
    int32_t number;
    int32_t damage, kills;
    int32_t great;
  };
  std::vector<great_case> cases{
      {10, 0, 0, 0},    // never, however clean
      {73, 0, 9, 0},    // one shooter left alive
      {73, 40, 10, 1},  // all ten shot down; damage does not count
  };
  for (const cell_case& c : cells) {
    if (!c.great_on_no_damage) continue;
    cases.push_back({c.number, 0, 0, 1});
    cases.push_back({c.number, 1, 0, 0});
  }
  for (const great_case& g : cases) {
    SCOPED_TRACE("cell " + std::to_string(g.number) + " damage " + std::to_string(g.damage) +
                 " kills " + std::to_string(g.kills));
    begin(g.number);
    // Hazards go first so nothing can change damage or kills before the touch; the counters are
    // then set directly.
    clear_hazards(stage());
    stage().set_damage_taken(g.damage);
    stage().set_kill_count(g.kills);
    // Every number in cases comes from cells, so find_if always finds a row here.
    const cell_case& c = *std::find_if(std::begin(cells), std::end(cells),
                                       [&](const cell_case& k) { return k.number == g.number; });
    // One frame with no touch shows the cell is not cleared early.
    step();
    EXPECT_EQ(stage().clear_state, 0);
    touch(c.goal(stage()));
    // Right after the touching frame, clear_state is 1 and great already holds its value.
    EXPECT_EQ(stage().clear_state, 1);
    EXPECT_EQ(stage().great, g.great);
  }
}

// Builds cell 40 apart from the harness's live stage and updates it once, with a player already
// overlapping its goal at (50, 100). That first update must both lay all 79 placements and clear,
// with the great since no damage was taken.
TEST_F(GoalRuns, AGoalOverlappingThePlayerInTheFirstFrameClearsInThatFrame) {
  start("");
  // Cell 12 is entered as the live stage. current_stage is switched to the new run only for its
  // update and restored afterwards, so the live stage is left as it was.
  enter(12);
  std::unique_ptr<STAGE> run = make_stage(40);
  STAGE* live = current_stage;
  current_stage = run.get();
  deer at_goal;
  at_goal.x = 60;
  at_goal.y = 110;
  run->update(at_goal);
  current_stage = live;
  EXPECT_EQ(run->spawn_count, 79);
  EXPECT_EQ(run->clear_state, 1);
  EXPECT_EQ(run->great, 1);
}

TEST_F(GoalRuns, TheAwardBodiesShowTheirTextsAndGrantTheirRewards) {
  // Each row names a cell, whether its great award is the one checked, and the page's two expected
  // text lines. The last three values are checked by expect_award_body against the stage and
  // player.
  const arena_checks::award_body cases[] = {
      {10, false, "クリア特典", "☆1をゲット！", 0, 1, -1},
      {12, false, "クリア特典", "☆1をゲット！", 0, 1, -1},
      {21, true, "グレート特典！", "☆×1をゲット！", 0, 1, -1},
      {35, false, "スキル「二段ジャンプ」を会得した！", "", 1, 0, double_jump},
      {35, true, "グレート特典！", "☆×1をゲット！", 0, 1, -1},
      {40, false, "スキル「ハイジャンプ」を会得した！", "", 1, 0, high_jump},
      {40, true, "グレート特典！", "☆×1をゲット！", 0, 1, -1},
      {41, false, "クリア特典", "☆1をゲット！", 0, 1, -1},
      {52, true, "グレート特典！", "☆×1をゲット！", 0, 1, -1},
      {54, false, "クリア特典", "☆1をゲット！", 0, 1, -1},
      {73, false, "☆×2をゲット！", "", 0, 2, -1},
      {73, true, "グレート特典！", "☆×2をゲット！", 0, 2, -1},
  };
  for (const arena_checks::award_body& a : cases) {
    SCOPED_TRACE("cell " + std::to_string(a.number) + (a.great ? " great" : " clear"));
    begin(a.number, presses("down", 1, 40));
    arena_checks::expect_award_body(stage(), player, a);
    const Messenger& m = stage().messenger;
    // The page's third and fourth lines stay empty, so each award's text fits in its first two
    // lines.
    EXPECT_EQ(text(m.pages[0][2]), "");
    EXPECT_EQ(text(m.pages[0][3]), "");
  }
}

TEST_F(GoalRuns, ASkillAwardCutShortByAClosedWindowTeachesNothing) {
  // The script's close in frame 5 shuts the window. award_clear, called directly afterwards, must
  // then leave high_jump unlearned.
  begin(40, "5 close\n");
  stage().award_clear(player);
  EXPECT_EQ(player.skills[high_jump], 0);
}

TEST_F(GoalRuns, TheFieldMapBooksTheClearAndTheGreatOfEachCell) {
  struct booked_case {
    int32_t number;
    int32_t result;  // 2 cleared, 4 great
    int32_t stars;
    int32_t skill;
  };
  // Results are booked on the field map as 2 for a plain clear and 4 for a great; stars counts
  // what the whole booking adds, including the great's award.
  const booked_case cases[] = {
      {10, 2, 1, -1}, {12, 4, 2, -1},          {21, 4, 2, -1}, {35, 4, 1, double_jump},
      {40, 4, 1, high_jump}, {41, 4, 2, -1},   {52, 4, 2, -1}, {54, 4, 2, -1},
      {73, 4, 4, -1},
  };
  for (const booked_case& b : cases) {
    SCOPED_TRACE("cell " + std::to_string(b.number));
    player_preset preset;
    // The cell's state is preset to 1 in the field map before entry, so the booking has a state to
    // move from.
    preset.cell_states = {{b.number, 1}};
    begin(b.number, presses("down", 1, 1500), preset);
    clear_hazards(stage());
    // Cell 73's great needs all ten shooters down, as the great cases show, so the kill count is
    // set to 10.
    if (b.number == 73) stage().set_kill_count(10);
    const int32_t stars = player.get_stars();
    const cell_case& c = *std::find_if(std::begin(cells), std::end(cells),
                                       [&](const cell_case& k) { return k.number == b.number; });
    touch(c.goal(stage()));
    ASSERT_EQ(stage().clear_state, 1);
    // The harness helpers return a negative number when they time out. Here the stage must stop
    // playing within 400 frames, and the field map must then book the expected result within 300
    // more.
    ASSERT_GE(step_while_playing(400), 0);
    ASSERT_GE(step_until([&] { return player.stage_results[b.number] == b.result; }, 300), 0);
    for (int i = 0; i < 100; ++i) step();  // the last award's page is read
    EXPECT_EQ(player.get_stars(), stars + b.stars);
    if (b.skill >= 0) {
      EXPECT_EQ(player.skills[static_cast<std::size_t>(b.skill)], 1);
    }
    // Once the clear is booked, the cell's best time must be below deer::no_time.
    EXPECT_LT(player.best_times[b.number], deer::no_time);
  }
}

// Sets kill and damage counts, then puts the player just above the boards beside the door and lets
// it land. The door must then take the player to cell 138 at (0, 620) with both counts carried
// over.
TEST_F(GoalRuns, Cell10sDoorLeadsIntoItsRoomWithTheVisitsCounts) {
  // Up is pressed once the player stands on the top boards at the door.
  begin(10, "7 up\n");
  stage10& run = stage_as<stage10>();
  const door& d = run.doors[0];
  EXPECT_EQ(d.active, 1);
  EXPECT_EQ(d.kind, 0);
  EXPECT_EQ(d.x, 300);
  EXPECT_EQ(d.y, 90);
  EXPECT_EQ(d.target_stage, 138);
  run.set_kill_count(2);
  run.set_damage_taken(30);
  player.x = 310;
  player.y = 108;
  // Three frames let the player land: state 1 with its feet on the boards' 140 px line.
  for (int i = 0; i < 3; ++i) step();
  ASSERT_EQ(player.state, 1);
  ASSERT_EQ(player.y + player.height, 140);  // the boards' floor line
  // The scripted up in frame 7 uses the door; the switch to cell 138 must follow within 20 frames.
  ASSERT_GE(step_until([&] { return player.get_stage_no() == 138; }, 20), 0);
  EXPECT_EQ(player.x, 0);
  EXPECT_EQ(player.y, 620);
  EXPECT_EQ(stage().kill_count(), 2);
  EXPECT_EQ(stage().damage_taken(), 30);
}

TEST_F(GoalRuns, CannonsTakeTheirRhythmInTheOrderTheyArePlaced) {
  struct cannon_case {
    int32_t number;
    std::size_t element;
    int32_t x, y, facing;
    int32_t restart, fire_at;
  };
  // Example row: cell 52's cannon 2 stands at (400, 900), faces 1, and has param_a 100 and param_b
  // 300. Cell 52 lists only some of its elements; the others are not checked.
  const cannon_case cases[] = {
      {41, 0, 1900, 550, 0, 0, 100},  {41, 1, 1900, 650, 0, 50, 150},
      {41, 2, 0, 450, 1, 0, 100},     {41, 3, 0, 400, 1, 0, 100},
      {41, 4, 1900, 50, 0, 0, 100},   {41, 5, 1900, 100, 0, 0, 100},
      {41, 6, 1900, 150, 0, 50, 150}, {41, 7, 1900, 200, 0, 50, 150},
      {52, 0, 1950, 1400, 0, 0, 100}, {52, 1, 1950, 1050, 0, 50, 150},
      {52, 2, 400, 900, 1, 100, 300}, {52, 5, 400, 750, 1, 100, 300},
      {52, 6, 400, 700, 1, 0, 200},   {52, 9, 400, 550, 1, 0, 200},
  };
  deer player;
  stagemanager manager(player);
  for (int32_t number : {41, 52}) {
    STAGE& s = *manager.create_stage(number);
    s.place_enemies();
    // Each run keeps its own cannon array, reached through a cast to the concrete type; the cast
    // throws if the cell is built with another type.
    const canon1* cannons = number == 41 ? dynamic_cast<stage41&>(s).cannons.data()
                                         : dynamic_cast<stage52&>(s).cannons.data();
    const std::size_t placed = number == 41 ? 8 : 10;
    // Index placed is the first unused element (8 in cell 41, 10 in cell 52); it must stay dead,
    // which also means the array holds more than placed entries.
    EXPECT_EQ(cannons[placed].alive, 0);
    for (const cannon_case& c : cases) {
      if (c.number != number) continue;
      SCOPED_TRACE("cell " + std::to_string(number) + " cannon " + std::to_string(c.element));
      const canon1& cannon = cannons[c.element];
      EXPECT_EQ(cannon.alive, 1);
      EXPECT_EQ(cannon.x, c.x);
      EXPECT_EQ(cannon.y, c.y);
      EXPECT_EQ(cannon.facing, c.facing);
      EXPECT_EQ(cannon.param_a, c.restart);
      EXPECT_EQ(cannon.param_b, c.fire_at);
    }
  }
}

// The box a moving spike keeps to, frame after frame.
struct bounds {
  // Inclusive limits in pixels on the spike's x and y.
  int32_t min_x, max_x, min_y, max_y;
};

// Cell 52's nine circling spikes. After begin, each has already moved one frame along its starting
// leg. Over 900 frames, each must stay inside its inclusive rectangle and run all four legs
// (param_a 0 to 3).
TEST_F(GoalRuns, CirclingSpikesStartOnTheirLegsAndKeepToTheirRectangles) {
  struct circling_case {
    std::size_t element;
    int32_t x, y, leg;
    bounds keeps;
  };
  constexpr bounds left_room{650, 900, 1100, 1550};
  constexpr bounds right_room{1200, 1450, 1100, 1550};
  const circling_case cases[] = {
      {0, 700, 1700, 0, {600, 1450, 1700, 1750}},  // the bottom corridor's
      {1, 650, 1100, 0, left_room},   {2, 900, 1100, 1, left_room},
      {3, 900, 1550, 2, left_room},   {4, 650, 1550, 3, left_room},
      {5, 1200, 1100, 0, right_room}, {6, 1450, 1200, 1, right_room},
      {7, 1450, 1550, 2, right_room}, {8, 1200, 1450, 3, right_room},
  };
  begin(52);
  const stage52& run = stage_as<stage52>();
  for (const circling_case& c : cases) {
    SCOPED_TRACE("spike " + std::to_string(c.element));
    const hari8& spike = run.circling_spikes[c.element];
    EXPECT_EQ(spike.param_a, c.leg);
    // One frame along its leg: 3 px right, down, left or up.
    const int32_t dx[] = {3, 0, -3, 0};
    const int32_t dy[] = {0, 3, 0, -3};
    EXPECT_EQ(spike.x, c.x + dx[c.leg]);
    EXPECT_EQ(spike.y, c.y + dy[c.leg]);
  }
  std::vector<std::set<int32_t>> legs(std::size(cases));
  for (int frame = 0; frame < 900; ++frame) {
    player.blink = 10;
    step();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
      const hari8& spike = run.circling_spikes[cases[i].element];
      const bounds& b = cases[i].keeps;
      ASSERT_TRUE(spike.x >= b.min_x && spike.x <= b.max_x && spike.y >= b.min_y &&
                  spike.y <= b.max_y)
          << "spike " << i << " at (" << spike.x << ", " << spike.y << ") in frame " << frame;
      legs[i].insert(spike.param_a);
    }
  }
  // Four distinct param_a values seen means the spike ran every leg within 900 frames.
  for (const std::set<int32_t>& l : legs) EXPECT_EQ(l.size(), 4u) << "every leg is run";
}

// Cell 73's single circling spike must keep within x 1750 to 1900 and y 800 to 850 for 600 frames
// and run all four legs.
TEST_F(GoalRuns, Cell73sSpikeCirclesTheRoomUnderTheGap) {
  begin(73);
  const hari8& spike = stage_as<stage73>().circling_spikes[0];
  std::set<int32_t> legs;
  for (int frame = 0; frame < 600; ++frame) {
    player.blink = 10;
    step();
    ASSERT_TRUE(spike.x >= 1750 && spike.x <= 1900 && spike.y >= 800 && spike.y <= 850)
        << "(" << spike.x << ", " << spike.y << ") in frame " << frame;
    legs.insert(spike.param_a);
  }
  EXPECT_EQ(legs.size(), 4u);
}

// Over 600 frames, each listed patrol spike must keep its x while its lowest and highest y are
// recorded. Every spike must reach y 400. One with a top must turn exactly at that top. One with
// top -1 must pass above y -500 and face 0 whenever it is above y 0.
TEST_F(GoalRuns, PatrolSpikesTurnUnderTheirCapsAndTheOneWithoutLeavesForGood) {
  struct patrol_case {
    int32_t number;
    std::size_t element;
    int32_t x;
    int32_t top;  // the highest y it turns at; -1: it leaves through the top
  };
  const patrol_case cases[] = {
      {35, 0, 1100, 50},  {35, 1, 1250, 100}, {35, 2, 1300, 150}, {35, 3, 1350, 200},
      {35, 4, 1400, 250}, {35, 5, 1550, -1},  {35, 6, 1750, 250},
      {54, 0, 1100, 200}, {54, 1, 1100, 200}, {54, 2, 1250, 100}, {54, 3, 1300, 100},
      {54, 4, 1350, 150}, {54, 5, 1400, 200}, {54, 9, 1550, -1},  {54, 10, 1750, 250},
  };
  for (int32_t number : {35, 54}) {
    SCOPED_TRACE("cell " + std::to_string(number));
    begin(number);
    const hari6* spikes = number == 35 ? stage_as<stage35>().patrol_spikes.data()
                                       : stage_as<stage54>().patrol_spikes.data();
    // Keyed by element, since cell 54's elements 0 and 1 share x 1100.
    std::map<std::size_t, std::pair<int32_t, int32_t>> seen;  // element: lowest, highest y
    for (int frame = 0; frame < 600; ++frame) {
      player.blink = 10;
      // The player is held at (0, 200) each frame, far left of every spike's column, which starts
      // at x 1100.
      player.x = 0;
      player.y = 200;
      step();
      for (const patrol_case& c : cases) {
        if (c.number != number) continue;
        const hari6& s = spikes[c.element];
        ASSERT_EQ(s.x, c.x);
        // try_emplace seeds both bounds with the first y seen; each later frame widens them.
        auto& [low, high] = seen.try_emplace(c.element, s.y, s.y).first->second;
        low = std::min(low, s.y);
        high = std::max(high, s.y);
        if (c.top < 0 && s.y < 0) {
          ASSERT_EQ(s.facing, 0) << "it never comes back";
        }
      }
    }
    for (const patrol_case& c : cases) {
      if (c.number != number) continue;
      SCOPED_TRACE("spike at x " + std::to_string(c.x));
      // Every listed spike gets an entry in each frame's loop, so seen already holds this element.
      const auto [low, high] = seen[c.element];
      EXPECT_EQ(high, 400) << "it turns on the floor";
      if (c.top < 0) {
        EXPECT_LT(low, -500);
      } else {
        EXPECT_EQ(low, c.top);
      }
    }
  }
}

// After 59 more frames, every live rising spike must stand at y 1765 with no damage taken yet.
// Within 100 further frames the player must be hit.
TEST_F(GoalRuns, Cell40sSpikeRowRisesAfterThePlayerAndReachesItsWait) {
  begin(40);
  const stage40& run = stage_as<stage40>();
  for (int i = 0; i < 59; ++i) step();
  for (const hari5& s : run.rising_spikes) {
    if (s.alive == 1) {
      EXPECT_EQ(s.y, 1765) << "x " << s.x;
    }
  }
  EXPECT_EQ(run.damage_taken(), 0);
  EXPECT_GE(step_until([&] { return run.damage_taken() > 0; }, 100), 0);
}

// A route of a grid, hop by hop: the player put on a standing point with the
// hazards gone, a few keys, and the floor it must come to stand on (a top
// of -1: the goal is touched). Keys: "FROM[-TO] KEY" in frames from the
// hop's start; "rr" and "ll" are the double taps that dash.
struct hop {
  int32_t number;
  int32_t x, y;
  const char* keys;
  // The y the player's bottom edge must equal on arrival; -1 instead ends the hop as soon as
  // clear_state becomes 1.
  int32_t top;
  // Inclusive range player.x must lie in when it lands.
  int32_t min_x, max_x;
};

using key_schedule = std::map<int, std::set<std::string>>;

// Parses whitespace-separated pairs of a frame span and a key into a map from frame to keys; "A-B"
// covers frames A to B inclusive, and a bare "A" covers one frame. Example: "0 x 0-4 right" gives
// frame 0 {x, right} and frames 1 to 4 {right}. An unpaired last token is dropped, and a span that
// is not a number makes std::stoi throw.
key_schedule schedule_of(const std::string& keys) {
  key_schedule s;
  std::istringstream in(keys);
  std::string span, key;
  while (in >> span >> key) {
    const auto dash_at = span.find('-');
    const int from = std::stoi(span.substr(0, dash_at));
    const int to = dash_at == std::string::npos ? from : std::stoi(span.substr(dash_at + 1));
    for (int f = from; f <= to; ++f) s[f].insert(key);
  }
  return s;
}

// The stage frames with the player's own frame step, the keys set as the
// input poll would set them.
bool play_hop(const hop& h, std::initializer_list<int32_t> skills) {
  // Builds a fresh stage for the hop and swaps it into current_stage, restoring the live stage
  // before returning. Each hop therefore starts from the cell's fresh course and leaves the
  // harness's stage alone.
  std::unique_ptr<STAGE> run = make_stage(h.number);
  STAGE* live = current_stage;
  current_stage = run.get();
  run->place_enemies();
  clear_hazards(*run);
  deer player;
  // A fresh player in normal mode, holding only the route's skills, is put straight on the hop's
  // standing point.
  player.set_mode(deer::normal_mode);
  for (int32_t s : skills) player.skills[static_cast<std::size_t>(s)] = 1;
  player.x = h.x;
  player.y = h.y;
  const key_schedule keys = schedule_of(h.keys);
  std::set<std::string> held_before;
  bool arrived = false;
  // Frames -3 to -1 run with no keys, so the player settles on its point before frame 0. The hop
  // fails if it has not arrived by frame 149.
  for (int frame = -3; frame < 150 && !arrived; ++frame) {
    const auto now_it = keys.find(frame);
    // A frame with no entry holds no keys, so any key not listed for that frame counts as
    // released.
    const std::set<std::string> held = now_it != keys.end() ? now_it->second : std::set<std::string>{};
    game_input.clear();
    // down follows the schedule. pressed is 1 only in the first frame of a hold, because
    // held_before is the previous frame's set. Example: "0 x 6 x" gives two jump presses, but "0-6
    // x" gives one.
    const auto key = [&](const char* name, int32_t& down, int32_t& pressed) {
      down = held.contains(name) ? 1 : 0;
      pressed = down != 0 && !held_before.contains(name) ? 1 : 0;
    };
    key("x", game_input.jump, game_input.jump_pressed);
    key("up", game_input.up, game_input.up_pressed);
    key("left", game_input.left, game_input.left_pressed);
    key("right", game_input.right, game_input.right_pressed);
    // rr and ll set command to 0 or 1 and hold that direction; this is how a double-tap dash
    // reaches the stage in a hop.
    if (held.contains("rr")) {
      game_input.command = 0;
      game_input.right = 1;
    }
    if (held.contains("ll")) {
      game_input.command = 1;
      game_input.left = 1;
    }
    // Saved only after both keys are set, so the next frame compares against this frame's keys.
    held_before = held;
    // Each frame runs the stage's update first and the player's own frame step after it.
    run->update(player);
    player.advance_frame();
    if (h.top < 0) {
      arrived = run->clear_state == 1;
    } else {
      // Landing counts only from frame 0 on, standing and grounded with its feet exactly on top.
      // Example: the first cell 52 hop ends once y + height is 1850 with x between 100 and 1500.
      arrived = frame >= 0 && player.state == 1 && player.grounded == 1 &&
                player.y + player.height == h.top && player.x >= h.min_x && player.x <= h.max_x;
    }
  }
  // Input is cleared so the next hop or test starts with no keys held.
  game_input.clear();
  current_stage = live;
  return arrived;
}

// Each hop plays on its own fresh stage, so a failing hop does not stop later ones. The route's
// order only orders the messages, and one route may mix cells.
class GoalRunRoutes : public StageHarness {
 protected:
  void SetUp() override { start(""); }
  void expect_route(std::initializer_list<hop> route, std::initializer_list<int32_t> skills) {
    for (const hop& h : route) {
      EXPECT_TRUE(play_hop(h, skills)) << "cell " << h.number << ": from (" << h.x << ", " << h.y
                                       << ") to the floor at " << h.top;
    }
  }
};

TEST_F(GoalRunRoutes, Cell52FromTheStartThroughTheMazeAndOverItsRoofToTheGoal) {
  // Hops with two jump keys, such as "0 x 6 x", jump again in the air, which the route's
  // double_jump skill allows.
  expect_route(
      {
          {52, 0, 1000, "0-24 right", 1850, 100, 1500},            // down the drop
          {52, 1400, 1820, "0-52 right", 1850, 1600, 1900},        // under the wall
          {52, 1900, 1820, "0 x 0-8 right", 1750, 1921, 1970},     // the climb on the right
          {52, 1955, 1720, "0 x 0-16 left", 1650, 1771, 1899},
          {52, 1860, 1620, "0 x 0-4 right", 1550, 1871, 1949},
          {52, 1905, 1520, "0-1 up 0 x 0-4 right", 1400, 1921, 1970},
          {52, 1955, 1370, "0-1 up 0 x 0-16 left", 1250, 1721, 1899},
          {52, 1760, 1220, "0-1 up 0 x 0-4 left", 1100, 1671, 1749},
          {52, 1705, 1070, "0 x 4-8 left", 1000, 1600, 1699},
          {52, 1610, 970, "0 x 0-4 left", 950, 1450, 1599},        // out onto the roof
          {52, 460, 920, "0 x 0-4 left", 850, 400, 449},           // up the cannons
          {52, 410, 820, "0 x", 750, 400, 449},
          {52, 410, 720, "0 x", 650, 400, 449},
          {52, 410, 620, "0 x", 550, 400, 449},
          {52, 410, 520, "0 x 6 x", 350, 400, 449},                // the board above
          {52, 410, 320, "0 x 10 x 0-28 left", 100, 350, 420},     // the shaft's wall
          {52, 360, 70, "0 x 0-16 left", -1, 0, 0},                // the goal on the cap
      },
      {double_jump, high_jump});
}

TEST_F(GoalRunRoutes, Cell73FromTheStartUpTheStructureToTheBand) {
  // The first hop dashes twice with rr (frames 2 and 14) and jumps in frames 3 and 34 while
  // holding right; this is why the route is given the dash and air dash skills as well.
  expect_route(
      {
          {73, 10, 1720, "2 rr 3 x 14 rr 34 x 0-68 right", 1600, 471, 549},
          {73, 510, 1570, "0-1 up 0 x 16 x 0-28 right", 1300, 621, 699},
          {73, 660, 1270, "0 x 10 x 0-28 right", 1050, 721, 799},  // onto the first wall
          {73, 770, 1020, "0-60 right 54 rr 74 x", 1450, 1021, 1149},  // under the second
          {73, 1060, 1420, "0 x 6 x 0-28 right", 1250, 1171, 1249},
          {73, 1210, 1220, "0 x 18 x 0-40 right", 1000, 1371, 1449},
          {73, 1410, 970, "0 x 0-16 right", 1000, 1471, 1549},     // onto the third wall
          {73, 1510, 970, "0-4 right", 1000, 1521, 1599},
          {73, 1555, 970, "", 1100, 1521, 1599},                   // down the boards
          {73, 1555, 1070, "", 1200, 1521, 1599},
          {73, 1555, 1170, "", 1300, 1521, 1599},
          {73, 1555, 1270, "", 1400, 1521, 1599},
          {73, 1555, 1370, "", 1500, 1521, 1599},
          {73, 1555, 1470, "0-12 right", 1550, 1600, 1870},        // into the structure
          {73, 1810, 1520, "0 x 0-12 right", 1450, 1830, 1919},    // up its ledges
          {73, 1880, 1420, "0 x 14 x 0-28 left", 1350, 1680, 1779},
          {73, 1720, 1320, "0 x 0-16 right", 1250, 1780, 1879},
          {73, 1830, 1220, "0 x 14 x 0-28 left", 1150, 1650, 1729},
          {73, 1660, 1120, "0 x 0-20 right", 1050, 1730, 1829},
          {73, 1760, 1020, "0 x 0-20 right", 950, 1830, 1969},     // the spike's room
          {73, 1940, 920, "0 x 6 x 0-20 left", 750, 1700, 1899},   // up through the gap
      },
      {dash, double_jump, high_jump, air_dash});
}

TEST_F(GoalRunRoutes, TheCorridorsOfCell41AndTheDropOfCell54) {
  expect_route(
      {
          {41, 1700, 670, "0 x 24 x 0-44 right", 650, 1871, 1949},  // onto the cannons
          {41, 1905, 620, "0 x", 550, 1871, 1949},
          {41, 1905, 520, "0 x 0-16 left", 500, 1700, 1849},        // the middle corridor
          {41, 100, 470, "0 x 0-12 left", 400, 0, 49},              // its cannons
          {41, 10, 370, "0 x 10 x 0-60 right", 250, 171, 400},      // the upper corridor
          {54, 1810, 420, "0-12 right", 600, 1850, 1970},           // down at column 39
      },
      {double_jump, high_jump});
}

}  // namespace

namespace {

// Whole runs through the game loop with scripted keys, flips counted from
// the entry: cell 10 with no skills, up its staircase to the goal; cell 40
// with the dash and the double jump, up the crumbling boards ahead of the
// spikes, through the ceiling's gap and the maze (waiting on a ledge for
// the walker below to pass) to the top corridor.
constexpr const char* cell10_play =
    "1-69 right\n3 x\n44 x\n75-98 right\n75 x\n106-155 right\n124 x\n158-207 right\n176 x\n"
    "210-247 right\n220 x\n249 x\n278-321 left\n290 x\n324-373 left\n342 x\n376-389 left\n";
// Like cell10_play, one "FROM[-TO] KEY" entry per line, in frames from the entry. Cell 40's script
// has long gaps with no keys, such as frames 448 to 711, in which the player waits.
constexpr const char* cell40_play =
    "3 right\n5-12 right\n6 x\n37 right\n39-58 right\n40 x\n74 right\n76-99 right\n77 x\n"
    "106 right\n108-127 right\n109 x\n152 right\n154-173 right\n155 x\n193 right\n"
    "195-202 right\n196 x\n204 x\n231 left\n233-284 left\n234 x\n264 x\n287 right\n"
    "289-332 right\n290 x\n316 x\n337-339 right\n340 x\n356 x\n357-447 right\n401 x\n"
    "712-838 right\n839 x\n840-865 right\n867-876 left\n878 x\n894 x\n895-926 right\n927 x\n"
    "943 x\n944-1006 left\n979 x\n995 x\n1023-1666 left\n";

// step_until must stop on the exact frame the goal is touched: 390 for cell 10 and 1344 for cell
// 40. An hp below 1 would also stop it, and the checks that follow tell the two apart.
TEST_F(GoalRuns, Cells10And40ArePlayedFromTheirStartsToTheGoal) {
  struct play_case {
    int32_t number;
    const char* keys;
    std::initializer_list<int32_t> skills;
    int passes;  // to the goal
    int32_t damage;
  };
  const play_case plays[] = {
      {10, cell10_play, {}, 390, 0},
      {40, cell40_play, {dash, double_jump}, 1344, 60},  // two walkers touched
  };
  // The award's page is turned on the field map; a run that hangs is closed.
  const std::string after_the_goal = presses("down", 1700, 200) + "3000 close\n";
  for (const play_case& p : plays) {
    SCOPED_TRACE("cell " + std::to_string(p.number));
    player_preset preset;
    preset.cell_states = {{p.number, 1}};
    // The play's keys and after_the_goal form one input script, so the award pages are turned and
    // the close comes after the goal.
    begin(p.number, p.keys + after_the_goal, preset, p.skills);
    EXPECT_EQ(step_until([&] { return stage().clear_state != 0 || player.hp < 1; }, 1500),
              p.passes);
    EXPECT_EQ(stage().clear_state, 1);
    EXPECT_GE(player.hp, 1);
    // Cell 40's run is expected to take 60 damage in all, from the two walkers it touches, and
    // still reach the goal.
    EXPECT_EQ(stage().damage_taken(), p.damage);
    ASSERT_GE(step_while_playing(400), 0);
    // clear_state reaches 2 once the stage stops playing; the field map must then book result 2
    // for the cell.
    EXPECT_EQ(stage().clear_state, 2);
    EXPECT_GE(step_until([&] { return player.stage_results[p.number] == 2; }, 1500), 0);
  }
}

}  // namespace
