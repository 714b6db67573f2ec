// The goal-run rooms that end the door chains: their builds, every unit
// standing where its course puts it, the goal in reach from the arrival
// point, the arrival through the door with the chain's music, kills and
// damage, the clear and great at the goal and the awards booked on the
// field map; the closing scenes, the bombing beat, the door that cannot be
// entered, a chain entered from its cell and two rooms walked through.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "enemies/step2.h"
#include "enemies/step4.h"
#include "enemies/step5.h"
#include "enemies/walker_arena.h"
#include "fixtures/arena_checks.h"
#include "fixtures/array_view.h"
#include "fixtures/random_priming.h"
#include "fixtures/stage_grid.h"
#include "stages/grid_reach.h"
#include "stages/stage04B.h"
#include "stages/stage10.h"
#include "stages/stage10B.h"
#include "stages/stage20B.h"
#include "stages/stage36E.h"
#include "stages/stage37B.h"
#include "stages/stage43B.h"
#include "stages/stage44C.h"
#include "stages/stage71B.h"
#include "stages/stage80C.h"
#include "stages/stage87E.h"
#include "stages/stage91C.h"
#include "stages/stage96E.h"
#include "stages/stage_harness.h"
#include "stages/stage_roster.h"

namespace {

enum class great_kind { no_damage, kills, always, never };

// The jumps a player has at that point of the story, in cells: the normal
// jump alone, with the dash jump, or with both and the double jump.
enum class moves { normal, dash, double_jump };

struct award_text {
  const char* line1 = "";
  const char* line2 = "";
  int32_t stars = 0;  // 0: no award
};

struct room_case {
  const char* name;
  int32_t number;
  int32_t cell;      // the field-map cell the chain starts from
  int32_t previous;  // the room whose door leads here
  int32_t mode;
  point arrival;
  int32_t music, background, slots, width, height;
  point start;
  int32_t placements;
  point goal;
  great_kind great;
  int32_t kills;  // the great's threshold
  moves reach;
  const ENEMY* (*fill)(const STAGE&, std::size_t);  // element i of the fill array
  const goalkun& (*goal_of)(const STAGE&);
  award_text clear_award;
  award_text great_award;
  std::vector<point> inside_solid;  // placed in solid cells on purpose
  std::vector<drop> drops;
};

template <class S>
const goalkun& goal_in(const STAGE& s) {
  return dynamic_cast<const S&>(s).goals[0];
}

constexpr award_text default_clear{"クリア特典", "☆1をゲット！", 1};
constexpr award_text default_great{"グレート特典！", "☆×1をゲット！", 1};

// Hoppers that fall from where they start to the ledges, the hook and the
// mass below.
const std::vector<drop> hopper_drops{
    {600, 400, 1150}, {300, 400, 700}, {600, 250, 1150}, {750, 250, 1200}, {450, 100, 450},
    {950, 100, 800},  {500, 100, 450}, {250, 100, 700},  {900, 100, 800},  {300, 1300, 1450},
    {500, 1300, 1450},
};
// Each of the heavy walkers drops the last 10 px onto its ledge.
const std::vector<drop> walker_drops{{200, 440, 550}, {400, 240, 350}, {600, 90, 200},
                                     {650, 90, 200}};

const room_case rooms[] = {
    {"stage04B", 105, 4, 4, deer::normal_mode, {0, 50}, 3, 1, 10, 1000, 1000, {50, 50}, 6,
     {50, 800}, great_kind::no_damage, 0, moves::normal,
     &element<stage04B, &stage04B::beasts>, &goal_in<stage04B>, default_clear, default_great,
     {}, {}},
    {"stage10B", 138, 10, 10, deer::normal_mode, {0, 620}, 3, 1, 100, 2000, 1000, {0, 0}, 55,
     {1500, 0}, great_kind::always, 0, moves::dash, &element<stage10B, &stage10B::spikes>,
     &goal_in<stage10B>, default_clear, default_great, {}, {}},
    {"stage20B", 101, 20, 20, deer::normal_mode, {0, 600}, 3, 2, 60, 2000, 1000, {0, 600}, 54,
     {0, 100}, great_kind::no_damage, 0, moves::normal, &element<stage20B, &stage20B::spikes>,
     &goal_in<stage20B>, default_clear, default_great, {}, {{1350, 575, 850}}},
    {"stage37B", 113, 37, 37, deer::normal_mode, {0, 1670}, 4, 11, 35, 1000, 2000, {0, 1670},
     34, {950, 50}, great_kind::no_damage, 0, moves::double_jump,
     &element<stage37B, &stage37B::boards>, &goal_in<stage37B>, {"☆×3をゲット！", "", 3},
     {"グレート特典！", "☆×3をゲット！", 3}, {{250, 1150}}, {}},
    {"stage43B", 104, 43, 43, deer::normal_mode, {0, 650}, 3, 1, 15, 2000, 1000, {50, 50}, 3,
     {1950, 650}, great_kind::no_damage, 0, moves::normal,
     &element<stage43B, &stage43B::bombs>, &goal_in<stage43B>, default_clear, default_great, {},
     {{300, 0, 500}, {500, 0, 550}}},
    {"stage44C", 136, 44, 106, deer::normal_mode, {0, 620}, 3, 1, 80, 2000, 1000, {0, 700}, 51,
     {1950, 200}, great_kind::kills, 28, moves::dash, &element<stage44C, &stage44C::birds>,
     &goal_in<stage44C>, default_clear, default_great, {}, {}},
    {"stage71B", 110, 71, 71, deer::normal_mode, {650, 700}, 3, 1, 30, 2000, 1000, {400, 700},
     24, {1950, 150}, great_kind::kills, 16, moves::double_jump,
     &element<stage71B, &stage71B::spreaders>, &goal_in<stage71B>, default_clear,
     {"グレート特典！", "☆×2をゲット！", 2}, {}, {{1800, 250, 750}}},
    {"stage36E", 143, 36, 142, deer::normal_mode, {0, 400}, 10, 12, 25, 1000, 2000, {50, 50},
     19, {650, 1150}, great_kind::no_damage, 0, moves::normal,
     &element<stage36E, &stage36E::hoppers>, &goal_in<stage36E>,
     {"クリア特典！", "☆×3をゲット！", 3}, {"グレート特典！", "☆×3をゲット！", 3}, {{200, 700}},
     hopper_drops},
    {"stage80C", 126, 80, 125, deer::mari_mode, {0, 400}, 10, 12, 25, 1000, 2000, {50, 50}, 19,
     {0, 1300}, great_kind::no_damage, 0, moves::normal,
     &element<stage80C, &stage80C::hoppers>, &goal_in<stage80C>,
     {"クリア特典！", "☆×3をゲット！", 3}, {"グレート特典！", "☆×3をゲット！", 3}, {{200, 700}},
     hopper_drops},
    {"stage87E", 135, 87, 134, deer::mari_mode, {0, 620}, 0, 12, 6, 1000, 1000, {0, 0}, 5,
     {950, 150}, great_kind::no_damage, 0, moves::double_jump,
     &element<stage87E, &stage87E::walkers>, &goal_in<stage87E>,
     {"クリア特典！", "☆×5をゲット！", 5}, {"グレート特典！", "☆×5をゲット！", 5}, {},
     walker_drops},
    {"stage91C", 146, 91, 145, deer::normal_mode, {0, 400}, 10, 11, 17, 3000, 1000, {0, 420}, 5,
     {2950, 450}, great_kind::kills, 19, moves::normal,
     &element<stage91C, &stage91C::water_spirits>, &goal_in<stage91C>,
     {"クリア特典！", "☆×5をゲット！", 5}, {"クリア特典！", "☆×5をゲット！", 5}, {}, {}},
    {"stage96E", 150, 96, 149, deer::normal_mode, {0, 620}, 0, 15, 6, 1000, 1000, {0, 0}, 5,
     {950, 150}, great_kind::never, 0, moves::double_jump,
     &element<stage96E, &stage96E::walkers>, &goal_in<stage96E>,
     {"クリア特典！", "☆×10をゲット！", 10}, {}, {}, walker_drops},
};

const room_case& room(int32_t number) {
  for (const room_case& r : rooms) {
    if (r.number == number) return r;
  }
  ADD_FAILURE() << "no goal-run room " << number;
  return rooms[0];
}

// A room built by the factory with its course laid, before any frame ran.
std::unique_ptr<STAGE> laid_course(int32_t number) {
  std::unique_ptr<STAGE> s = make_stage(number);
  frame_counter = 1;  // off the bombing beat
  s->place_enemies();
  frame_counter = 0;
  return s;
}

using grid_reach::cell;
using grid_reach::cell_of;
using grid_reach::jump;

// A room's ground cell by cell: the tiles, and the boards as floors, the
// sliding ones along the whole track they slide on; a crumbling board
// gives way under a player who waits on it.
grid_reach::ground ground_of(const STAGE& s) {
  const grid_reach::ground tiles(s.map);
  std::set<cell> boards;
  std::set<cell> crumbling;
  for (const ENEMY* e : placed(s)) {
    if (e->rideable != 1) continue;
    const int32_t row = e->y / tilemap::cell_size;
    const int32_t stand = (e->y + tilemap::cell_size - 1) / tilemap::cell_size - 1;
    int32_t first = e->x / tilemap::cell_size;
    int32_t last = (e->x + e->width - 1) / tilemap::cell_size;
    if (dynamic_cast<const step5*>(e) != nullptr || dynamic_cast<const step2*>(e) != nullptr) {
      while (tiles.free(first - 1, row)) --first;
      while (tiles.free(last + 1, row)) ++last;
    }
    const bool crumbles =
        dynamic_cast<const step4*>(e) != nullptr || dynamic_cast<const step5*>(e) != nullptr;
    for (int32_t c = first; c <= last; ++c) (crumbles ? crumbling : boards).insert({c, stand});
  }
  return grid_reach::ground(s.map, boards, crumbling);
}

// The player's reach, one cell big: a jump rises straight, crosses at its
// height and falls to the first floor; every cell on the way is touched.
constexpr jump dash_jumps[] = {{2, 3}, {1, 4}, {0, 5}};
constexpr jump double_jumps[] = {{2, 3}, {1, 4}, {0, 5}, {5, 1}, {4, 2}, {3, 4}};

std::span<const jump> jumps_of(moves m) {
  switch (m) {
    case moves::normal:
      return grid_reach::single_jumps;
    case moves::dash:
      return dash_jumps;
    case moves::double_jump:
      return double_jumps;
  }
  return grid_reach::single_jumps;
}

using arena_checks::text;

int count_music() {
  int n = 0;
  for (const std::string& line : headless::sound_log()) {
    if (line.find(" music ") != std::string::npos) ++n;
  }
  return n;
}

TEST(GoalRunRooms, EachRoomIsBuiltWithItsValues) {
  for (const room_case& r : rooms) {
    SCOPED_TRACE(r.name);
    ASSERT_STREQ(find_stage(r.number)->class_name, r.name);
    const std::unique_ptr<STAGE> s = make_stage(r.number);
    EXPECT_EQ(s->bgm, r.music);
    EXPECT_EQ(s->background, r.background);
    EXPECT_EQ(s->start_x, r.start.x);
    EXPECT_EQ(s->start_y, r.start.y);
    EXPECT_EQ(s->map.width, r.width);
    EXPECT_EQ(s->map.height, r.height);
    EXPECT_EQ(s->door_count, r.number == 105 ? 1 : 0);
    EXPECT_EQ(s->clear_state, 0);
    EXPECT_EQ(s->spawn_count, 0);
    ASSERT_EQ(s->enemy_slot_count, r.slots);
    ASSERT_EQ(static_cast<int32_t>(s->enemy_slots.size()), r.slots);
    for (std::size_t i = 0; i < s->enemy_slots.size(); ++i) {
      EXPECT_EQ(s->enemy_slots[i], r.fill(*s, i)) << "slot " << i;
    }
    // Nothing of a goal run stands among the stage's objects.
    for (std::size_t i = 0; i < s->objects.size(); ++i) EXPECT_EQ(s->objects[i], &s->items[i]);
  }
}

TEST(GoalRunRooms, EveryUnitStandsWhereItsCoursePutsIt) {
  for (const room_case& r : rooms) {
    SCOPED_TRACE(r.name);
    const std::unique_ptr<STAGE> s = laid_course(r.number);
    EXPECT_EQ(s->spawn_count, r.placements);
    const goalkun& goal = r.goal_of(*s);
    EXPECT_EQ(goal.alive, 1);
    EXPECT_EQ(goal.x, r.goal.x);
    EXPECT_EQ(goal.y, r.goal.y);
    const units_met met = expect_units_stand(*s, r.inside_solid, r.drops);
    EXPECT_EQ(met.in_solid, static_cast<int32_t>(r.inside_solid.size()));
    EXPECT_EQ(met.drops_seen.size(), r.drops.size()) << "every drop is placed";
  }
}

TEST(GoalRunRooms, TheGoalIsInReachFromTheArrivalPoint) {
  for (const room_case& r : rooms) {
    SCOPED_TRACE(r.name);
    const std::unique_ptr<STAGE> s = laid_course(r.number);
    const grid_reach::ground g = ground_of(*s);
    const cell arrival = cell_of(r.arrival.x, r.arrival.y);
    ASSERT_TRUE(g.free(arrival.first, arrival.second));
    const std::set<cell> touched = grid_reach::reach_by(g, arrival, jumps_of(r.reach)).touched;
    EXPECT_TRUE(touched.contains(cell_of(r.goal.x, r.goal.y)));
  }
}

// Rooms on the door of the room before, as in play.
class GoalRunRoomVisits : public StageHarness {
 protected:
  // The room before hands over kills and damage through its door to the
  // room, taken at the next pass: its own door where it has one (a room
  // not written yet stands in with the room's music and a door of the
  // test's).
  void arrive(const room_case& r, int32_t kills, int32_t damage, const std::string& input = "",
              player_preset preset = {}) {
    player = deer{};
    preset.mode = r.mode;
    start(input, preset);
    player.map_row = r.cell / 10;
    player.map_col = r.cell % 10;
    enter(r.previous);
    STAGE& before = stage();
    before.set_kill_count(kills);
    before.set_damage_taken(damage);
    door* way = nullptr;
    for (int32_t i = 0; i < before.doors_in_use(); ++i) {
      door& d = before.doors[static_cast<std::size_t>(i)];
      if (d.target_stage == r.number) way = &d;
    }
    if (way != nullptr) {
      EXPECT_EQ(way->target_x, r.arrival.x) << "the room before's door";
      EXPECT_EQ(way->target_y, r.arrival.y) << "the room before's door";
    } else {
      before.doors[0].set(stage_frame::hidden_door, stage_frame::hidden_door, r.arrival.x,
                          r.arrival.y, r.number);
      before.door_count = 1;
      way = &before.doors[0];
    }
    way->kind = 2;  // taken at the next door check
    music_before_ = count_music();
    step();
  }
  int music_before_ = 0;

  void touch_goal(const room_case& r) {
    const goalkun& goal = r.goal_of(stage());
    player.x = goal.x + 10;
    player.y = goal.y + 10;
    step();
  }

  // Arrives with the counts, the room's cell in the given state, and
  // touches the goal; the stars held before the touch.
  int32_t arrive_and_touch_goal(const room_case& r, int32_t cell_state, int32_t kills,
                                int32_t damage) {
    player_preset preset;
    preset.cell_states = {{r.cell, cell_state}};
    arrive(r, kills, damage, presses("down", 1, 2000), preset);
    const int32_t stars = player.get_stars();
    touch_goal(r);
    return stars;
  }
};

TEST_F(GoalRunRoomVisits, TheChainsDoorBringsThePlayerInWithItsCountsAndMusic) {
  for (const room_case& r : rooms) {
    SCOPED_TRACE(r.name);
    arrive(r, 7, 12);
    ASSERT_EQ(player.get_stage_no(), r.number);
    EXPECT_EQ(player.mode, r.mode);
    EXPECT_EQ(stage().kill_count(), 7);
    EXPECT_EQ(stage().damage_taken(), 12);
    EXPECT_EQ(count_music(), music_before_) << "the music plays on through the door";
    EXPECT_EQ(stage().spawn_count, r.placements);
    EXPECT_EQ(stage().clear_state, 0);
    for (int i = 0; i < 5; ++i) step();
    EXPECT_EQ(player.get_stage_no(), r.number);
    EXPECT_GT(stage().clock, 0);
  }
}

// Per room: the great's condition missed, and met.
struct counts {
  int32_t kills;
  int32_t damage;
};
counts without_great(const room_case& r) {
  switch (r.great) {
    case great_kind::no_damage:
    case great_kind::always:
      return {0, 5};
    case great_kind::kills:
      return {r.kills - 1, 0};
    case great_kind::never:
      return {0, 0};
  }
  return {};
}
counts with_great(const room_case& r) {
  return r.great == great_kind::kills ? counts{r.kills, 7} : counts{0, 0};
}

TEST_F(GoalRunRoomVisits, TheGoalClearsTheRoomAndItsCellIsBookedWithTheClearAward) {
  for (const room_case& r : rooms) {
    SCOPED_TRACE(r.name);
    const counts c = without_great(r);
    const int32_t stars = arrive_and_touch_goal(r, 1, c.kills, c.damage);
    ASSERT_EQ(stage().clear_state, 1);
    const bool great = r.great == great_kind::always;
    EXPECT_EQ(stage().great, great ? 1 : 0);
    ASSERT_GE(step_while_playing(500), 0);
    ASSERT_GE(step_until([&] { return player.stage_results[r.cell] != 1; }, 300), 0);
    EXPECT_EQ(player.stage_results[r.cell], great ? 4 : 2);
    const award_text& last = great ? r.great_award : r.clear_award;
    EXPECT_EQ(player.get_stars(), stars + r.clear_award.stars + (great ? r.great_award.stars : 0));
    EXPECT_EQ(stage().messenger.page_count, 1);
    EXPECT_EQ(text(stage().messenger.pages[0][0]), last.line1);
    EXPECT_EQ(text(stage().messenger.pages[0][1]), last.line2);
    EXPECT_LT(player.best_times[r.cell], deer::no_time);
  }
}

TEST_F(GoalRunRoomVisits, TheGreatIsEarnedAtTheGoalAndBookedOnACellAlreadyCleared) {
  for (const room_case& r : rooms) {
    SCOPED_TRACE(r.name);
    const counts c = with_great(r);
    const int32_t stars = arrive_and_touch_goal(r, 2, c.kills, c.damage);
    ASSERT_EQ(stage().clear_state, 1);
    const bool great = r.great != great_kind::never;
    EXPECT_EQ(stage().great, great ? 1 : 0);
    ASSERT_GE(step_while_playing(500), 0);
    ASSERT_GE(step_until([&] { return player.best_times[r.cell] < deer::no_time; }, 300), 0);
    EXPECT_EQ(player.stage_results[r.cell], great ? 4 : 2);
    EXPECT_EQ(player.get_stars(), stars + r.great_award.stars);
    if (great) {
      EXPECT_LT(player.best_great_times[r.cell], deer::no_time);
      EXPECT_EQ(text(stage().messenger.pages[0][0]), r.great_award.line1);
      EXPECT_EQ(text(stage().messenger.pages[0][1]), r.great_award.line2);
    } else {
      EXPECT_EQ(player.best_great_times[r.cell], deer::no_time);
      EXPECT_EQ(stage().messenger.page_count, 0) << "no award is shown";
    }
  }
}

template <class S>
const Messenger& closing_of(const STAGE& s) {
  return dynamic_cast<const S&>(s).closing;
}

TEST_F(GoalRunRoomVisits, TheClosingScenesShowInTheFrameOfTheTouch) {
  struct scene_case {
    int32_t number;
    const Messenger& (*closing)(const STAGE&);
  };
  const scene_case scenes[] = {{113, &closing_of<stage37B>}, {143, &closing_of<stage36E>}};
  for (const scene_case& sc : scenes) {
    const room_case& r = room(sc.number);
    SCOPED_TRACE(r.name);
    arrive(r, 0, 0, presses("down", 1, 400));
    const Messenger& closing = sc.closing(stage());
    EXPECT_EQ(closing.x, stage_frame::parked);
    EXPECT_EQ(closing.y, stage_frame::parked);
    ASSERT_EQ(closing.page_count, 2);
    EXPECT_EQ(closing.faces[0], 1);
    EXPECT_EQ(closing.faces[1], 0);
    EXPECT_EQ(closing.sides[0], 0);
    EXPECT_EQ(closing.sides[1], 0);
    for (int i = 0; i < 5; ++i) step();
    EXPECT_EQ(count_log("play Sound\\page.wav"), 0) << "nothing before the goal";
    touch_goal(r);
    EXPECT_EQ(count_log("play Sound\\page.wav"), 2);
    EXPECT_EQ(stage().clear_state, 1);
    EXPECT_EQ(stage().great, 1);
  }
}

TEST_F(GoalRunRoomVisits, AGoalTouchedWhileDyingShowsItsSceneOnceAndClearsNothing) {
  const room_case& r = room(113);
  player_preset preset;
  preset.cell_states = {{37, 1}};
  arrive(r, 0, 0, presses("down", 1, 400), preset);
  player.hp = 0;
  touch_goal(r);
  EXPECT_EQ(stage().clear_state, 1);
  const goalkun& goal = r.goal_of(stage());
  for (int i = 0; i < 20 && field_map.mode() == fieldmap::mode_stage; ++i) {
    player.x = goal.x + 10;  // still on the goal
    player.y = goal.y + 10;
    step();
  }
  EXPECT_EQ(count_log("play Sound\\page.wav"), 2);
  ASSERT_GE(step_while_playing(600), 0);
  for (int i = 0; i < 100; ++i) step();
  EXPECT_EQ(player.stage_results[37], 1) << "a death books no clear";
  EXPECT_EQ(player.best_times[37], deer::no_time);
}

TEST_F(GoalRunRoomVisits, TheDoorBackFromTheRoomBehindCell4CanNeverBeEntered) {
  const room_case& r = room(105);
  arrive(r, 0, 0, presses("up", 1, 200, 3));
  const door& back = stage().doors[0];
  EXPECT_EQ(stage().door_count, 1);
  EXPECT_EQ(back.x, 0);
  EXPECT_EQ(back.y, 50);
  EXPECT_EQ(back.target_stage, 4);
  EXPECT_EQ(back.target_x, 950);
  EXPECT_EQ(back.target_y, 350);
  EXPECT_EQ(back.active, 1);
  EXPECT_EQ(back.kind, 0);
  EXPECT_EQ(stage().map.code(0, 2), 0) << "nothing under the door's floor line";
  for (int i = 0; i < 300; ++i) step();
  EXPECT_EQ(player.get_stage_no(), 105);
  EXPECT_EQ(player.x, 0);
  EXPECT_EQ(player.y, 420) << "the player fell down the shaft to the corridor";
}

TEST_F(GoalRunRoomVisits, CellTensDoorLeadsIntoItsRoomWhoseGoalBooksTheCellsGreat) {
  player_preset preset;
  preset.cell_states = {{10, 1}};
  player = deer{};
  start("30 up\n" + presses("down", 60, 2000), preset);
  player.map_row = 1;
  player.map_col = 0;
  enter(10);
  ASSERT_NE(dynamic_cast<stage10*>(current_stage), nullptr);
  stage().set_kill_count(3);
  stage().set_damage_taken(40);
  player.x = 310;  // on the top boards, in front of the door
  player.y = 110;
  ASSERT_GE(step_until([&] { return player.get_stage_no() == 138; }, 80), 0);
  EXPECT_EQ(player.x, 0);
  EXPECT_EQ(player.y, 620);
  EXPECT_EQ(stage().kill_count(), 3);
  EXPECT_EQ(stage().damage_taken(), 40);
  EXPECT_EQ(count_log("music 3"), 1) << "both rooms play music 3";
  const int32_t stars = player.get_stars();
  touch_goal(room(138));
  EXPECT_EQ(stage().great, 1) << "whatever the damage";
  ASSERT_GE(step_while_playing(500), 0);
  ASSERT_GE(step_until([&] { return player.stage_results[10] == 4; }, 300), 0);
  EXPECT_EQ(player.get_stars(), stars + 2);
}

// The bombs of the room behind cell 43 drop on the visit's beat.
class BombingBeat : public GoalRunRoomVisits {
 protected:
  stage43B& room43() { return stage_as<stage43B>(); }
  int32_t live_bombs() {
    return static_cast<int32_t>(std::count_if(room43().bombs.begin(), room43().bombs.end(),
                                              [](const kibaku2& b) { return b.alive == 1; }));
  }
};

TEST_F(BombingBeat, TheFirstDropFollowsTheVisitsFrameCountNotTheArrival) {
  struct beat_case {
    int32_t frame_at_arrival;
    int32_t placed;
  };
  for (const beat_case& b : {beat_case{29, 4}, beat_case{30, 3}, beat_case{44, 4}}) {
    SCOPED_TRACE(b.frame_at_arrival);
    player = deer{};
    start("");
    enter(43);
    STAGE& before = stage();
    before.doors[0].set(stage_frame::hidden_door, stage_frame::hidden_door, 0, 650, 104);
    before.doors[0].kind = 2;
    before.door_count = 1;
    frame_counter = b.frame_at_arrival;
    step();
    ASSERT_EQ(player.get_stage_no(), 104);
    EXPECT_EQ(stage().spawn_count, b.placed);
  }
}

TEST_F(BombingBeat, EachDropDrawsItsFacingThenItsPlace) {
  arrive(room(104), 0, 0);
  const int32_t placed = stage().spawn_count;
  frame_counter = 45;
  const int facing = draw_after(0, 1);
  const int x = draw_after(1, 1950);
  room43().place_enemies();
  EXPECT_EQ(stage().spawn_count, placed + 1);
  const kibaku2& bomb = room43().bombs[0];
  EXPECT_EQ(bomb.alive, 1);
  EXPECT_EQ(bomb.x, x);
  EXPECT_EQ(bomb.y, 0);
  EXPECT_EQ(bomb.facing, facing);
  frame_counter = 46;
  room43().place_enemies();
  EXPECT_EQ(stage().spawn_count, placed + 1) << "off the beat";
}

TEST_F(BombingBeat, WithEverySlotTakenADropPlacesNothingButStillDraws) {
  arrive(room(104), 0, 0);
  ASSERT_EQ(stage().spawn_count, 3);
  for (int32_t k = 1; k <= 12; ++k) {
    frame_counter = 15 * k;
    room43().place_enemies();
  }
  ASSERT_EQ(stage().spawn_count, 15);
  ASSERT_EQ(live_bombs(), 12);
  rewind_random();
  frame_counter = 15 * 13;
  room43().place_enemies();
  EXPECT_EQ(stage().spawn_count, 15);
  EXPECT_EQ(live_bombs(), 12);
  const int next = random_up_to(1950);
  EXPECT_EQ(next, draw_after(2, 1950)) << "the facing and the place were drawn";

  // A bomb gone frees its slot, and the next drop takes slot and element.
  kibaku2& gone = room43().bombs[4];
  gone.alive = 0;
  frame_counter = 15 * 14;
  room43().place_enemies();
  EXPECT_EQ(stage().spawn_count, 16);
  EXPECT_EQ(gone.alive, 1);
  EXPECT_EQ(live_bombs(), 12);
}

// Two rooms played through: the player holds right from the arrival.
TEST_F(GoalRunRoomVisits, TheBombedFloorAndTheSpiritCorridorAreWalkedToTheirGoals) {
  struct walk {
    int32_t number;
    int flips;       // right held this long, released during the clear sequence
    int32_t result;  // no hit lands; the corridor's great needs the chain's kills
  };
  for (const walk w : {walk{104, 600, 4}, walk{146, 850, 2}}) {
    const room_case& r = room(w.number);
    SCOPED_TRACE(r.name);
    player_preset preset;
    preset.cell_states = {{r.cell, 1}};
    arrive(r, 0, 0, "1-" + std::to_string(w.flips) + " right\n" + presses("down", 1, 3000),
           preset);
    // The walk, not the fight: no hit lands on the player.
    for (int i = 0; i < 1200 && stage().clear_state != 1; ++i) {
      player.blink = 2;
      step();
    }
    ASSERT_EQ(stage().clear_state, 1);
    EXPECT_GT(player.x, r.goal.x - 50);
    ASSERT_GE(step_while_playing(500), 0);
    ASSERT_GE(step_until([&] { return player.stage_results[r.cell] != 1; }, 300), 0);
    EXPECT_EQ(player.stage_results[r.cell], w.result);
  }
}

}  // namespace
