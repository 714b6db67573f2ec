// The duel rooms: their builds and the opponent placed on the grid in the
// first frame, the clear and the great together at the first kill
// (damage or not), the closing pages, the awards booked on the town's
// cell, the slow-movement skill of the second rival's room and the
// tougher rival of the bridge room.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fixtures/arena_checks.h"
#include "fixtures/stage_grid.h"
#include "stages/stage00B.h"
#include "stages/stage33B.h"
#include "stages/stage50B.h"
#include "stages/stage57B.h"
#include "stages/stage70B.h"
#include "stages/stage81B.h"
#include "stages/stage85B.h"
#include "stages/stage90B.h"
#include "stages/stage_harness.h"
#include "stages/stage_roster.h"

namespace {

// The expected spot and facing of one placed enemy. floor_row is compared with floor_row_under
// only when it is 0 or more, so -1 skips the floor check.
struct placement {
  int32_t x, y, facing, floor_row;  // floor_row -1: a board in the air
};

// Pointers into one stage object, valid only while that stage lives. placed[i] is checked against
// placements[i] of the same duel_case, so the order here must follow the table.
struct duel_view {
  std::vector<const ENEMY*> placed;  // in placement order, the opponent first
  Messenger* closing = nullptr;
};

// One row per duel room. The number goes to make_stage and enter, the cell gives the map position
// and the result slot, and the rest are the values the tests expect.
struct duel_case {
  int32_t number;
  int32_t cell;  // the town's cell, where the results are booked
  duel_view (*view)(STAGE&);
  int32_t bgm, background, slots;
  std::vector<placement> placements;
  int32_t closing_pages;
  const char* closing_first;  // the first line of the first closing page
  const char* clear_line1;
  int32_t clear_stars;
  const char* great_line1;
  const char* great_line2;
  // Index into player.skills that must read 1 once the great award is paid.
  std::size_t great_skill;
};

// Casts the stage to D; a dynamic_cast to a reference throws std::bad_cast when the stage is
// another class. The requires-expression is checked at compile time: it picks teachers[0] when D
// has a member named teachers, otherwise rivals[0]. The placed list then holds only the opponent.
template <class D>
duel_view one(STAGE& s) {
  auto& d = dynamic_cast<D&>(s);
  if constexpr (requires { d.teachers; }) {
    return {{&d.teachers[0]}, &d.closing};
  } else {
    return {{&d.rivals[0]}, &d.closing};
  }
}
// Puts the teacher first and then four boards, in the same order as the five placements listed for
// duel 107.
duel_view view50(STAGE& s) {
  auto& d = dynamic_cast<stage50B&>(s);
  return {{&d.teachers[0], &d.boards[0], &d.boards[1], &d.boards[2], &d.boards[3]}, &d.closing};
}
// Puts the rival first and then four boards, matching the five placements of duel 144.
duel_view view90(STAGE& s) {
  auto& d = dynamic_cast<stage90B&>(s);
  return {{&d.rivals[0], &d.boards[0], &d.boards[1], &d.boards[2], &d.boards[3]}, &d.closing};
}

// The shared first closing line of the rooms with a teacher (102, 103, 107, 117).
constexpr const char* teacher_word = "やるようになったのう！";

// Tests below pick rows by index: duels[0] is room 102, duels[6] is room 139 on cell 85, and
// duels[7] is room 144. Fields follow the duel_case order.
const duel_case duels[] = {
    {102, 0, &one<stage00B>, 22, 1, 1, {{200, 150, 1, 11}}, 1, teacher_word, "クリア特典", 1,
     "スキル「HPアップ」を会得した！", "", 20},
    {103, 33, &one<stage33B>, 22, 1, 1, {{200, 150, 1, 11}}, 1, teacher_word, "クリア特典", 1,
     "スキル「HPアップ2」を会得した！", "", 21},
    {107, 50, &view50, 22, 1, 5,
     {{200, 150, 1, 11}, {100, 400, 1, -1}, {100, 200, 1, -1}, {500, 400, 1, -1},
      {500, 200, 1, -1}},
     1, teacher_word, "クリア特典", 1, "スキル「HPアップ3」を会得した！", "", 22},
    {117, 57, &one<stage57B>, 22, 8, 1, {{200, 150, 1, 11}}, 1, teacher_word, "☆×２をゲット！",
     2, "グレート特典！", "スキル「HPアップ4」を会得した！", 23},
    {109, 70, &one<stage70B>, 14, 1, 1, {{200, 150, 1, 5}}, 4, "はいおしまい。", "クリア特典", 1,
     "スキル「空中ダッシュ」を会得した！", "", 11},
    {127, 81, &one<stage81B>, 8, 12, 1, {{200, 150, 1, 11}}, 3, "ふーん、あなたなかなか強いのね。",
     "クリア特典！", 3, "スキル「ウィング」を会得した！", "", 17},
    {139, 85, &one<stage85B>, 8, 12, 1, {{200, 150, 1, 11}}, 2, "やっぱりマリは強いね。",
     "クリア特典", 1, "スキル「低速移動」を会得した！", "", 19},
    {144, 90, &view90, 8, 12, 30,
     {{200, 350, 1, 11}, {0, 270, 1, -1}, {650, 270, 1, -1}, {0, 430, 1, -1}, {650, 430, 1, -1}},
     2, "あなた、なかなかやるじゃない。", "クリア特典！", 3, "クリア特典！",
     "スキル「マナシャーク」をゲット！", 33},
};

using arena_checks::text;

class DuelRooms : public StageHarness {
 protected:
  // Resets the player first so no state carries over between loop passes. The map position is set
  // from the cell after start, e.g. cell 57 gives row 5 and column 7, and then the room is
  // entered.
  void begin(const duel_case& d, const std::string& input, player_preset preset = {}) {
    player = deer{};
    start(input, preset);
    player.map_row = d.cell / 10;
    player.map_col = d.cell % 10;
    enter(d.number);
  }
};

// The closing messenger starts active, is parked at -10000, -10000, and must not appear in the
// stage's object list.
TEST_F(DuelRooms, EachRoomIsBuiltWithItsValues) {
  for (const duel_case& d : duels) {
    SCOPED_TRACE("duel " + std::to_string(d.number));
    std::unique_ptr<STAGE> s = make_stage(d.number);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->bgm, d.bgm);
    EXPECT_EQ(s->start_x, 50);
    EXPECT_EQ(s->start_y, 50);
    EXPECT_EQ(s->background, d.background);
    EXPECT_EQ(s->enemy_slot_count, d.slots);
    EXPECT_EQ(s->door_count, 0);
    EXPECT_EQ(s->map.width, 700);
    EXPECT_EQ(s->map.height, 1000);
    const duel_view v = d.view(*s);
    EXPECT_EQ(v.closing->page_count, d.closing_pages);
    EXPECT_EQ(v.closing->active, 1);
    EXPECT_EQ(v.closing->x, -10000);
    EXPECT_EQ(v.closing->y, -10000);
    EXPECT_EQ(text(v.closing->pages[0][0]), d.closing_first);
    for (const OBJECT* o : s->objects) EXPECT_NE(o, v.closing);
  }
}

// place_enemies is called twice on purpose: spawn_count must not grow on the second call.
TEST_F(DuelRooms, TheFirstFramePlacesTheOpponentOnceOnTheGrid) {
  for (const duel_case& d : duels) {
    SCOPED_TRACE("duel " + std::to_string(d.number));
    std::unique_ptr<STAGE> s = make_stage(d.number);
    s->place_enemies();
    const duel_view v = d.view(*s);
    ASSERT_EQ(v.placed.size(), d.placements.size());
    EXPECT_EQ(s->spawn_count, static_cast<int32_t>(d.placements.size()));
    for (std::size_t i = 0; i < v.placed.size(); ++i) {
      SCOPED_TRACE("placement " + std::to_string(i));
      const ENEMY& e = *v.placed[i];
      const placement& p = d.placements[i];
      EXPECT_EQ(e.alive, 1);
      EXPECT_EQ(e.x, p.x);
      EXPECT_EQ(e.y, p.y);
      EXPECT_EQ(e.facing, p.facing);
      // The placed box must lie in free map cells. The floor check then runs only for opponents
      // that stand.
      EXPECT_TRUE(box_free(s->map, e.x, e.y, e.width, e.height));
      if (p.floor_row >= 0) {
        EXPECT_EQ(floor_row_under(s->map, e.x, e.y, e.width, e.height), p.floor_row);
      }
    }
    s->place_enemies();
    EXPECT_EQ(s->spawn_count, static_cast<int32_t>(d.placements.size())) << "placed once";
  }
}

// Each arrival is checked with a 30 by 30 box, the size the finale tests also use for the player.
TEST_F(DuelRooms, ThePlayerArrivesThroughTheTownsDoorInFreeCellsOverAFloor) {
  struct arrival {
    int32_t number, x, y, floor_row;
  };
  // The bridge room's arrival drops onto the lower board of its shaft (y 430).
  const arrival arrivals[] = {{102, 0, 400, 9},  {103, 0, 400, 9},  {107, 50, 400, 11},
                              {117, 50, 400, 11}, {109, 0, 400, 12}, {127, 0, 400, 11},
                              {139, 0, 400, 11}, {144, 0, 400, 14}};
  for (const arrival& a : arrivals) {
    SCOPED_TRACE("duel " + std::to_string(a.number));
    std::unique_ptr<STAGE> s = make_stage(a.number);
    EXPECT_TRUE(box_free(s->map, a.x, a.y, 30, 30));
    EXPECT_EQ(floor_row_under(s->map, a.x, a.y, 30, 30), a.floor_row);
  }
}

// Each room runs twice, once unhurt and once with damage 7. The five idle frames show that nothing
// clears without a kill, and the great is expected either way.
TEST_F(DuelRooms, TheFirstKillClearsWithTheGreatWhateverTheDamage) {
  for (const duel_case& d : duels) {
    for (const bool hurt : {false, true}) {
      SCOPED_TRACE("duel " + std::to_string(d.number) + (hurt ? " hurt" : " unhurt"));
      player_preset preset;
      preset.cell_states = {{d.cell, 1}};  // open, not yet cleared
      begin(d, presses("down", 1, 1500), preset);
      for (int i = 0; i < 5; ++i) step();
      EXPECT_EQ(stage().clear_state, 0);
      EXPECT_EQ(pages_read(), 0);
      // Stars are taken after the idle frames, so the later difference is only the clear award.
      const int32_t stars = player.get_stars();
      if (hurt) stage().set_damage_taken(7);
      stage().set_kill_count(1);
      // A single frame after the kill must both clear and read every closing page, leaving the
      // closing inactive.
      step();
      EXPECT_EQ(stage().clear_state, 1);
      EXPECT_EQ(stage().great, 1);
      EXPECT_EQ(pages_read(), d.closing_pages);
      EXPECT_EQ(d.view(stage()).closing->active, 0);
      step();
      EXPECT_EQ(pages_read(), d.closing_pages) << "the closing shows once";
      ASSERT_GE(step_while_playing(500), 0);
      // The cell's result reaches 4 only after play ends; the extra 100 frames let the award pages
      // appear.
      ASSERT_GE(step_until([&] { return player.stage_results[d.cell] == 4; }, 300), 0);
      for (int i = 0; i < 100; ++i) step();
      // A town not yet cleared: the clear award first, then the skill.
      EXPECT_EQ(player.skills[d.great_skill], 1);
      EXPECT_EQ(player.get_stars(), stars + d.clear_stars);
      EXPECT_EQ(text(stage().messenger.pages[0][0]), d.great_line1);
      EXPECT_EQ(text(stage().messenger.pages[0][1]), d.great_line2);
    }
  }
}

// Room 139 on cell 85 starts with state 2: the star count must stay the same while the skill is
// still granted.
TEST_F(DuelRooms, ATownClearedThroughItsGoalGetsOnlyTheSkill) {
  const duel_case& d = duels[6];  // the clear award differs from the skill's page
  player_preset preset;
  preset.cell_states = {{d.cell, 2}};
  begin(d, presses("down", 1, 1500), preset);
  step();
  const int32_t stars = player.get_stars();
  stage().set_kill_count(1);
  ASSERT_GE(step_until([&] { return player.stage_results[d.cell] == 4; }, 800), 0);
  for (int i = 0; i < 100; ++i) step();
  EXPECT_EQ(player.get_stars(), stars);
  EXPECT_EQ(player.skills[d.great_skill], 1);
  EXPECT_EQ(text(stage().messenger.pages[0][0]), d.great_line1);
}

// Both 0 and 2 kills must leave the room uncleared, so the clear needs a count of exactly 1.
TEST_F(DuelRooms, TheClearWaitsForExactlyOneKill) {
  for (const int32_t kills : {0, 2}) {
    SCOPED_TRACE(kills);
    begin(duels[0], presses("down", 1, 200));
    stage().set_kill_count(kills);
    for (int i = 0; i < 3; ++i) step();
    EXPECT_EQ(stage().clear_state, 0);
    EXPECT_EQ(pages_read(), 0);
  }
}

// Skill 19 is also this room's great_skill. Zeroing it and stepping once shows it is written
// again, without any clear.
TEST_F(DuelRooms, TheSecondRivalsRoomTeachesSlowMovementFromTheFirstFrame) {
  begin(duels[6], "");
  EXPECT_EQ(player.skills[19], 1);
  player.skills[19] = 0;
  step();
  EXPECT_EQ(player.skills[19], 1) << "set again every frame";
  EXPECT_EQ(stage().clear_state, 0);
}

// The rival is read through stage_as<stage90B>, the class that holds the rivals array of room 144.
TEST_F(DuelRooms, TheBridgeRivalHas3000HitPointsAndPower30) {
  begin(duels[7], "");
  const ai1& rival = stage_as<stage90B>().rivals[0];
  EXPECT_EQ(rival.alive, 1);
  EXPECT_EQ(rival.hp, 3000);
  EXPECT_EQ(rival.power, 30);
}

}  // namespace
