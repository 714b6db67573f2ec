// The hunts: their builds and first placements on their grids, the hunt
// test (the guard, the target's death, the clear once, great only without
// damage, the closing pages), the awards booked; the boy's story and the
// towers of cell 16, the waves of cell 60, the worm's room entered through
// cell 15's door, and one hunt played through the game loop.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "actors/deer.h"
#include "fixtures/arena_checks.h"
#include "fixtures/stage_grid.h"
#include "stages/stage15B.h"
#include "stages/stage16.h"
#include "stages/stage30.h"
#include "stages/stage31.h"
#include "stages/stage60.h"
#include "stages/stage_harness.h"
#include "stages/stage_roster.h"

namespace {

template <class S>
S& as(STAGE& s) {
  return dynamic_cast<S&>(s);
}

struct hunt_case {
  int32_t number;
  int32_t cell;            // the field-map cell credited
  int32_t entered_from;    // the room whose door leads in, or 0
  int32_t slots, music, background, start_x, start_y;
  int32_t placed;          // in the first frame
  ENEMY& (*target)(STAGE&);
  void (*guard)(STAGE&, bool holds);
  int32_t closing_pages;
  const char* clear_text;  // the clear award's page
  int32_t skill;           // the skill it teaches, or -1 for a star
};

void kills_at_least(STAGE& s, int32_t n, bool holds) { s.set_kill_count(holds ? n : n - 1); }

const hunt_case hunts[] = {
    {108, 15, 15, 20, 3, 1, 0, 0, 5, [](STAGE& s) -> ENEMY& { return as<stage15B>(s).worms[0]; },
     [](STAGE& s, bool h) { kills_at_least(s, 1, h); }, 1, "クリア特典", -1},
    {16, 16, 0, 20, 3, 1, 950, 750, 1,
     [](STAGE& s) -> ENEMY& { return as<stage16>(s).last_towers[0]; },
     [](STAGE& s, bool h) { kills_at_least(s, 5, h); }, 2, "スキル「グライド」を会得した！", 10},
    {30, 30, 0, 30, 3, 2, 0, 750, 29,
     [](STAGE& s) -> ENEMY& { return as<stage30>(s).boxed_shooters[0]; },
     [](STAGE& s, bool h) { kills_at_least(s, 1, h); }, 0,
     "スキル「バックキャンセル」を会得した！", 0},
    {31, 31, 0, 30, 3, 2, 0, 750, 28,
     [](STAGE& s) -> ENEMY& { return as<stage31>(s).boxed_imps[0]; },
     [](STAGE& s, bool h) { kills_at_least(s, 1, h); }, 0, "スキル「ロージャンプ」を会得した！", 3},
    {60, 60, 0, 20, 3, 1, 0, 50, 14, [](STAGE& s) -> ENEMY& { return as<stage60>(s).giants[0]; },
     [](STAGE& s, bool h) { s.spawn_count = h ? 23 : 22; }, 0, "クリア特典", -1},
};

std::string named(const hunt_case& h) { return "stage No. " + std::to_string(h.number); }
using arena_checks::text;

class Hunts : public StageHarness {
 protected:
  void begin(const hunt_case& h, const std::string& input, player_preset preset = {}) {
    player = deer{};
    start(input, preset);
    const int32_t first = h.entered_from == 0 ? h.number : h.entered_from;
    enter_cell(first);
    if (h.entered_from == 0) return;
    take_door(h.number, 500, 750);  // the room before's, as its static door would be
  }
  // Past any intro, so that the script runs its hunt test.
  void past_intro(const hunt_case& h) {
    for (int i = 0; i < (h.number == 108 ? 8 : 1); ++i) step();
  }
};

TEST_F(Hunts, EachHuntIsBuiltWithItsValuesAndPlacesItsUnitsOnTheGrid) {
  for (const hunt_case& h : hunts) {
    SCOPED_TRACE(named(h));
    begin(h, "");
    const STAGE& s = stage();
    EXPECT_EQ(s.enemy_slot_count, h.slots);
    EXPECT_EQ(s.bgm, h.music);
    EXPECT_EQ(s.background, h.background);
    EXPECT_EQ(s.map.width, 1000);
    EXPECT_EQ(s.map.height, 1000);
    EXPECT_EQ(s.door_count, 0);
    if (h.entered_from == 0) {
      EXPECT_EQ(s.start_x, h.start_x);
      EXPECT_EQ(s.start_y, h.start_y);
      EXPECT_TRUE(rests_on_floor(s.map, h.start_x, h.start_y, 50, 50) || h.number == 60);
    }
    EXPECT_EQ(s.spawn_count, h.placed);
    for (const ENEMY* e : placed(stage())) {
      SCOPED_TRACE("unit at " + std::to_string(e->x) + "," + std::to_string(e->y));
      if (e->rideable == 1) continue;  // still platforms stand in the air
      EXPECT_TRUE(box_free(s.map, e->x, e->y, e->width, e->height));
      EXPECT_GE(floor_row_under(s.map, e->x, e->y, e->width, e->height), 0);
    }
  }
}

TEST_F(Hunts, TheLedgesAndTheFloorHoldWhatStandsOnThem) {
  start("");
  for (const int32_t number : {108, 30, 31}) {
    SCOPED_TRACE("stage No. " + std::to_string(number));
    const std::unique_ptr<STAGE> fresh = make_stage(number);
    fresh->place_enemies();
    for (const ENEMY* e : fresh->enemy_slots) {
      if (e == nullptr || e->alive == 0 || e->rideable == 1) continue;
      if (number != 108 && e->y == 100) continue;  // the box's own falls to its floor
      EXPECT_TRUE(rests_on_floor(fresh->map, e->x, e->y, e->width, e->height))
          << e->x << "," << e->y;
    }
    if (number == 108) continue;
    // The box is closed but at column 19, where the ladder's top step is.
    for (int32_t c = 0; c < 19; ++c) EXPECT_NE(fresh->map.code(c, 5), 0);
    EXPECT_EQ(fresh->map.code(19, 5), 0);
    for (int32_t r = 1; r < 5; ++r) EXPECT_NE(fresh->map.code(0, r), 0);
  }
}

TEST_F(Hunts, TheTargetsDeathClearsOnceTheGuardHoldsGreatOnlyWithoutDamage) {
  for (const hunt_case& h : hunts) {
    for (const int32_t damage : {0, 3}) {
      SCOPED_TRACE(named(h) + " damage " + std::to_string(damage));
      begin(h, presses("down", 1, 400));
      past_intro(h);
      const int before = pages_read();
      stage().set_damage_taken(damage);
      ENEMY& target = h.target(stage());
      target.alive = 1;
      h.guard(stage(), true);
      step();
      EXPECT_EQ(stage().clear_state, 0) << "the target still lives";
      target.alive = 0;
      h.guard(stage(), false);
      step();
      EXPECT_EQ(stage().clear_state, 0) << "the guard fails";
      h.guard(stage(), true);
      step();
      EXPECT_EQ(stage().clear_state, 1);
      EXPECT_EQ(stage().great, damage == 0 ? 1 : 0);
      EXPECT_EQ(pages_read() - before, h.closing_pages);
    }
  }
}

TEST_F(Hunts, TheAwardsAreBookedOnTheCell) {
  for (const hunt_case& h : hunts) {
    SCOPED_TRACE(named(h));
    player_preset open_cell;
    open_cell.cell_states = {{h.cell, 1}};
    begin(h, presses("down", 1, 1500), open_cell);
    past_intro(h);
    const int32_t stars = player.get_stars();
    h.target(stage()).alive = 0;
    h.guard(stage(), true);
    step();
    ASSERT_EQ(stage().clear_state, 1);
    ASSERT_GE(step_while_playing(500), 0);
    ASSERT_GE(step_until([&] { return player.stage_results[h.cell] == 4; }, 300), 0);
    for (int i = 0; i < 100; ++i) step();
    if (h.skill >= 0) {
      EXPECT_EQ(player.skills[static_cast<std::size_t>(h.skill)], 1);
      EXPECT_EQ(player.get_stars(), stars + 1);  // the default great
    } else {
      EXPECT_EQ(player.get_stars(), stars + 2);
    }
    EXPECT_EQ(text(stage().messenger.pages[0][0]), "グレート特典！");
  }
}

class TheBoysErrand : public Hunts {
 protected:
  stage16& room() { return stage_as<stage16>(); }
  void kill(ENEMY& e, int32_t kills) {
    e.alive = 0;
    stage().set_kill_count(kills);
    step();
  }
};

TEST_F(TheBoysErrand, TheTalkBringsTheFirstTowerAndEachDeathTheNext) {
  // A few steps left onto the boy, then up.
  begin(hunts[1], presses("left", 1, 6, 1) + presses("down", 9, 1500) + presses("up", 10, 1500));
  EXPECT_EQ(room().boy.x, 900);
  EXPECT_EQ(room().boy.y, 750);
  EXPECT_EQ(room().boy.kind, 4);
  for (const OBJECT* o : stage().objects) EXPECT_NE(o, &room().boy);
  ASSERT_GE(step_until([&] { return room().boy.active == 0; }, 100), 0);
  EXPECT_EQ(pages_read(), 4);  // the boy's two pages, then his turn's two
  EXPECT_EQ(count_log("music 16"), 1);
  EXPECT_EQ(stage().bgm, 2);
  EXPECT_EQ(room().first_towers[0].alive, 1);
  EXPECT_EQ(room().first_towers[0].x, 800);
  EXPECT_EQ(room().first_towers[0].y, 700);
  EXPECT_EQ(stage().spawn_count, 2);

  struct next_tower {
    ENEMY* dying;
    ENEMY* next;
    int32_t y;
  };
  const next_tower chain[] = {{&room().first_towers[0], &room().second_towers[0], 400},
                              {&room().second_towers[0], &room().third_towers[0], 600},
                              {&room().third_towers[0], &room().fourth_towers[0], 500},
                              {&room().fourth_towers[0], &room().last_towers[0], 300}};
  int32_t kills = 0;
  for (const next_tower& t : chain) {
    kill(*t.dying, ++kills);
    EXPECT_EQ(t.next->alive, 1) << "after kill " << kills;
    EXPECT_EQ(t.next->x, 800);
    EXPECT_EQ(t.next->y, t.y);
  }
  for (int i = 0; i < 10; ++i) step();
  EXPECT_EQ(stage().spawn_count, 6) << "one tower at a time";
  EXPECT_EQ(count_log("play Sound\\page.wav"), 4);
}

TEST_F(TheBoysErrand, TheLastTowerCallsBirdsOnlyWhileItLives) {
  begin(hunts[1], "");
  stage().spawn_count = 6;
  ENEMY& last = room().last_towers[0];
  last.alive = 1;
  last.x = 799;
  last.state = 10;  // held still: the test sets its x
  stage().set_kill_count(5);
  stage().place_enemies();
  ASSERT_EQ(room().birds[0].alive, 1);
  EXPECT_EQ(room().birds[0].x, 875);
  EXPECT_EQ(room().birds[0].y, 325);
  EXPECT_EQ(room().birds[0].hp, 50);
  EXPECT_EQ(room().birds[0].power, 30);
  EXPECT_EQ(stage().spawn_count, 7);
  last.alive = 0;  // beaten in its step-left frame, it keeps x 799
  stage().place_enemies();
  EXPECT_EQ(stage().spawn_count, 7);
  last.alive = 1;
  last.x = 800;
  stage().place_enemies();
  EXPECT_EQ(stage().spawn_count, 7);
}

TEST_F(TheBoysErrand, StandingAtTheBoyWithoutUpStartsNothing) {
  begin(hunts[1], presses("down", 1, 200));
  for (int i = 0; i < 60; ++i) step();
  EXPECT_EQ(room().boy.active, 1);
  EXPECT_EQ(pages_read(), 0);
  EXPECT_EQ(stage().spawn_count, 1);
  stage().set_kill_count(5);  // no tower fought: the last tower was never placed
  step();
  EXPECT_EQ(stage().clear_state, 1) << "the guard and a never-placed target";
}

TEST_F(Hunts, TheGiantsHallComesInGroupsThenABomberAtATime) {
  begin(hunts[4], "");
  auto& hall = stage_as<stage60>();
  const auto kill_all = [&](int32_t kills) {
    for (ENEMY* e : stage().enemy_slots) {
      if (e != nullptr && e->rideable == 0) e->alive = 0;
    }
    stage().set_kill_count(kills);
    step();
  };
  struct group {
    int32_t kills, spawn_after;
  };
  for (const group g : {group{2, 17}, group{5, 21}, group{9, 23}}) {
    kill_all(g.kills);
    EXPECT_EQ(stage().spawn_count, g.spawn_after) << "after " << g.kills << " kills";
  }
  EXPECT_EQ(hall.giants[0].alive, 1);
  EXPECT_EQ(hall.giants[0].x, 350);
  // The giant lives; a bomber at a time, its side by the kill count's parity.
  const auto bomber_x_after = [&](int32_t kills) {
    for (kibaku& b : hall.bombers) b.alive = 0;
    stage().set_kill_count(kills);
    const int32_t before = stage().spawn_count;
    stage().place_enemies();
    EXPECT_EQ(stage().spawn_count, before + 1);
    for (const kibaku& b : hall.bombers) {
      if (b.alive == 1) return b.x;
    }
    return -1;
  };
  EXPECT_EQ(bomber_x_after(10), 850);
  EXPECT_EQ(bomber_x_after(11), 100);
  const int32_t spawns = stage().spawn_count;
  stage().place_enemies();  // one still alive: none more
  EXPECT_EQ(stage().spawn_count, spawns);
}

TEST_F(Hunts, TheWormsRoomOpensItsDialogueInTheSeventhFrameAndCountsTheCarriedKills) {
  begin(hunts[0], presses("down", 1, 400));
  auto& room = stage_as<stage15B>();
  EXPECT_EQ(player.x, 500);
  for (int frame = 1; frame < 7; ++frame) {
    EXPECT_EQ(pages_read(), 0) << frame;
    step();
  }
  EXPECT_EQ(pages_read(), 1);
  EXPECT_EQ(room.intro.active, 0);
  EXPECT_EQ(room.intro.x, 20006);
  EXPECT_EQ(stage().clear_state, 0);
  // Three kills carried from the boy's pocket; the worm's death alone clears.
  stage().set_kill_count(3);
  room.worms[0].alive = 0;
  step();
  EXPECT_EQ(stage().clear_state, 1);
  EXPECT_EQ(pages_read(), 2);
}

TEST_F(Hunts, TheWormIsBeatenWithTheSwordAndTheChainIsCreditedToCell15) {
  // Into the room through cell 15's door; the worm weakened to one blow,
  // the player walks up to it and swings.
  std::string input = presses("down", 1, 12) + presses("right", 14, 50, 1) +
                      presses("z", 20, 300, 3) + presses("down", 21, 600, 3);
  begin(hunts[0], input);
  auto& room = stage_as<stage15B>();
  for (ENEMY& s : room.shooters) s.alive = 0;
  room.worms[0].hp = 1;
  ASSERT_GE(step_until([&] { return stage().clear_state == 1; }, 400), 0);
  EXPECT_EQ(room.worms[0].alive, 0);
  EXPECT_GE(stage().kill_count(), 1);
  ASSERT_GE(step_while_playing(500), 0);
  ASSERT_GE(step_until([&] { return player.stage_results[15] >= 2; }, 300), 0);
}

}  // namespace
