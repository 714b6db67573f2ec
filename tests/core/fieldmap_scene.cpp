// The field map's frame: walking from cell to cell, the gates and their
// refusals, entering a stage through the zoom-in, the first visit, the
// return with its times and awards, the reveals and the auto-save.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/fieldmap_fixture.h"
#include "core/quit.h"
#include "core/stage_texts.h"
#include "platform/headless.h"

namespace {

using cell_states = std::vector<std::pair<int32_t, int32_t>>;

// Cell states are set in player.stage_results by cell number, row * 10 + column, and update runs
// one frame at a time.
class FieldMapScene : public field_map_test {
 protected:
  void set_states(const cell_states& states) {
    for (const auto& [cell, s] : states) cell_state(cell) = s;
  }
  // The map as the main loop leaves it after a cleared stage.
  void come_back(int32_t clock, int32_t great) {
    stage.clock = clock;
    stage.great = great;
    map.state = fieldmap::state_return;
  }
  // Collects every cell in state s. With 3, the shown state, this lists what a return revealed.
  std::set<int32_t> cells_in(int32_t s) const {
    std::set<int32_t> cells;
    for (int32_t c = 0; c < deer::cell_count; ++c) {
      if (player.stage_results[c] == s) cells.insert(c);
    }
    return cells;
  }
};

TEST_F(FieldMapScene, CursorWalksOnlyOntoCellsThatAreNotHidden) {
  struct row {
    const char* name;
    int32_t from;
    int32_t target;        // -1: off the grid
    int32_t target_state;
    key_flag key;
    int32_t dir;
    int32_t to;
  };
  // A cell in state 0 refuses the step, and so does the edge of the grid; states 1 to 4 all accept
  // it. Up and down change the column and left and right change the row, so 11 up is 10 and 11
  // left is 1.
  const std::array<row, 8> rows{{
      {"up onto an open cell", 11, 10, 1, &input::up_pressed, fieldmap::slide_up, 10},
      {"down onto a cleared cell", 11, 12, 2, &input::down_pressed, fieldmap::slide_down, 12},
      {"left onto a great cell", 11, 1, 4, &input::left_pressed, fieldmap::slide_left, 1},
      {"right onto a shown cell", 11, 21, 3, &input::right_pressed, fieldmap::slide_right, 21},
      {"right onto a hidden cell", 11, 21, 0, &input::right_pressed, fieldmap::slide_right, 11},
      {"up onto a hidden cell", 11, 10, 0, &input::up_pressed, fieldmap::slide_up, 11},
      {"left off the grid", 5, -1, 0, &input::left_pressed, fieldmap::slide_left, 5},
      {"up off the grid", 30, -1, 0, &input::up_pressed, fieldmap::slide_up, 30},
  }};
  begin();
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    player.reset();
    player.techniques[0] = 1;
    map = fieldmap{};
    headless::clear_sound_log();
    put_cursor(r.from);
    cell_state(r.from) = 1;
    if (r.target >= 0) cell_state(r.target) = r.target_state;
    frame({r.key});
    const bool moved = r.to != r.from;
    EXPECT_EQ(10 * player.map_row + player.map_col, r.to);
    EXPECT_EQ(map.slide_dir, r.dir);  // turned even when refused
    // A step starts a 9-frame slide countdown; a refused step leaves it at 0.
    EXPECT_EQ(map.slide_countdown, moved ? 9 : 0);
    // The walking sound plays only when the step is taken.
    EXPECT_EQ(count_log("play Sound\\ulvaq00.wav"), moved ? 1 : 0);
  }
}

TEST_F(FieldMapScene, NoStepWhileSlidingAndTheBlinkRunsTo64) {
  begin();
  set_states({{0, 1}, {1, 1}, {2, 1}});
  frame({&input::down_pressed});
  // Cells 0, 1 and 2 are open, so down from column 0 reaches column 1.
  EXPECT_EQ(player.map_col, 1);
  // Ten frames of sliding: neither a step nor a turn.
  for (int i = 1; i <= 9; ++i) frame({&input::up_pressed});
  EXPECT_EQ(player.map_col, 1);
  EXPECT_EQ(map.slide_dir, fieldmap::slide_down);
  frame({&input::down_pressed});
  // The tenth frame after the step, with the countdown spent, steps again.
  EXPECT_EQ(player.map_col, 2);

  // blink has risen once per frame, to 11 after 11 frames. It counts on to 64 and then starts
  // again at 0, so a round is 65 frames.
  EXPECT_EQ(map.blink, 11);
  frames(53);
  EXPECT_EQ(map.blink, 64);
  frame();
  EXPECT_EQ(map.blink, 0);
}

TEST_F(FieldMapScene, GatesOpenByTheStatesOfOtherCells) {
  struct row {
    const char* name;
    int32_t cell;
    cell_states states;
    int32_t open;
  };
  // Gates depend on other cells' states. Cell 5 needs 33 great (4) and 22 cleared, 71 needs 70
  // great, and 55 needs 56 cleared. A great 78 passes where cleared is asked, as cell 88 shows.
  const std::vector<row> rows{
      {"a cell without a gate", 14, {}, 1},
      {"5: 33 great and 22 cleared", 5, {{33, 4}, {22, 2}}, 1},
      {"5: 33 only cleared", 5, {{33, 2}, {22, 2}}, 0},
      {"5: 22 only open", 5, {{33, 4}, {22, 1}}, 0},
      {"25: 32 and 61 cleared", 25, {{32, 2}, {61, 4}}, 1},
      {"25: 61 missing", 25, {{32, 2}}, 0},
      {"71: 70 only cleared", 71, {{70, 2}}, 0},
      {"71: 70 great", 71, {{70, 4}}, 1},
      {"88: 78 great counts as cleared", 88, {{78, 4}}, 1},
      {"55: 56 open", 55, {{56, 1}}, 0},
      {"55: 56 cleared", 55, {{56, 2}}, 1},
      {"7: 61 hidden", 7, {}, 0},
  };
  begin();
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    // reset clears the previous row's states, so each row sees only its own.
    player.reset();
    set_states(r.states);
    // gate_open takes the row and column split from the cell number.
    EXPECT_EQ(map.gate_open(r.cell / 10, r.cell % 10, player), r.open);
  }
}

TEST_F(FieldMapScene, ClosedCellShowsQuestionMarksForItsTexts) {
  begin();
  put_cursor(7);
  cell_state(7) = 1;
  // Cell 7 stays gated while 61 is hidden, and all four texts show the placeholder.
  frame();
  for (const stage_text* t : {&map.cell_name, &map.cell_info, &map.cell_clear_goal,
                              &map.cell_great_goal}) {
    EXPECT_STREQ(t->data(), "?????");
  }
  cell_state(61) = 2;
  // With 61 cleared the gate opens, and the next frame loads the cell's real texts.
  frame();
  EXPECT_STREQ(map.cell_name.data(), "マリ②");
  EXPECT_STREQ(map.cell_info.data(), "三日目：夜");
}

TEST_F(FieldMapScene, AttackEntersThroughThirtyFramesOfZoomInTheAreasMode) {
  struct row {
    int32_t cell;
    cell_states states;
    int32_t mode;
  };
  // Each row gives a cell and the mode its area sets. Cells 56 and 55 need their gate cells
  // cleared first.
  const std::vector<row> rows{
      {98, {}, deer::normal_mode},
      {56, {{57, 2}}, deer::flying_mode},
      {8, {}, deer::flying_mode},
      {55, {{56, 2}}, deer::mari_mode},
      {80, {}, deer::mari_mode},
  };
  begin();
  for (const row& r : rows) {
    SCOPED_TRACE(r.cell);
    map = fieldmap{};
    headless::clear_sound_log();
    set_states(r.states);
    put_cursor(r.cell);
    cell_state(r.cell) = 1;
    player.mode = deer::normal_mode;
    player.hp = 3;
    // Only slot 1 holds a weapon, so the current slot after entering must be 1.
    player.normal_slots = {-1, 4, -1};
    frame({&input::attack_pressed});
    EXPECT_EQ(map.state, fieldmap::state_zoom);
    EXPECT_EQ(map.chosen_stage, r.cell);
    // The screen is captured at the press, for the zoom to stretch.
    EXPECT_NE(map.capture, 0);
    EXPECT_EQ(count_log("play Sound\\stageenter.wav"), 1);
    frames(29);
    EXPECT_EQ(map.scene_mode, fieldmap::mode_map);
    EXPECT_EQ(map.phase, 29);  // the 30th picture of the zoom
    frame();
    EXPECT_EQ(map.scene_mode, fieldmap::mode_hand_over);
    EXPECT_EQ(map.state, fieldmap::state_zoom);  // until the stage ends
    // The hand-over resets the phase to 0 and releases the capture.
    EXPECT_EQ(map.phase, 0);
    EXPECT_EQ(map.capture, 0);
    EXPECT_EQ(player.mode, r.mode);
    // Entering restores hp to max_hp from the 3 set above.
    EXPECT_EQ(player.hp, player.max_hp);
    if (r.mode == deer::normal_mode) {
      EXPECT_EQ(player.get_current_slot(), 1);
    }
  }
}

TEST_F(FieldMapScene, RefusedCellsPlayTheErrorSoundAndTellWhy) {
  struct row {
    const char* name;
    int32_t cell;
    const char* line1;  // null: no dialogue
    const char* line3;
  };
  // Cells 7 and 5 refuse with a dialogue of one or three lines. Cells 55 and 39 refuse with only
  // the error sound.
  const std::array<row, 4> rows{{
      {"one line", 7, "ウペペ族のアジト④をクリアしないと入れない！", ""},
      {"three lines", 5, "魔術師ゴロゾ①クリア　かつ", "入れない！"},
      {"cell 55 has nothing to say", 55, nullptr, nullptr},
      {"no stage on row 9", 39, nullptr, nullptr},
  }};
  begin("0-5000 c+down");  // every page read in a frame
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    map = fieldmap{};
    headless::clear_sound_log();
    put_cursor(r.cell);
    cell_state(r.cell) = 1;
    // flips counts screen flips, so a dialogue that draws its pages raises it and a silent refusal
    // leaves it unchanged.
    const int before = headless::flips();
    frame({&input::attack_pressed});
    EXPECT_EQ(count_log("play Sound\\error.wav"), 1);
    EXPECT_EQ(map.state, fieldmap::state_browse);
    EXPECT_EQ(count_log("play Sound\\stageenter.wav"), 0);
    if (r.line1 == nullptr) {
      EXPECT_EQ(headless::flips(), before);
      continue;
    }
    EXPECT_GT(headless::flips(), before);
    EXPECT_STREQ(map.messenger.pages[0][0].data(), r.line1);
    EXPECT_STREQ(map.messenger.pages[0][2].data(), r.line3);
    // The fourth line is empty in both dialogue cases.
    EXPECT_STREQ(map.messenger.pages[0][3].data(), "");
  }
}

TEST_F(FieldMapScene, ManaWeaponChangeOpensTheSkillList) {
  begin();
  // A leftover browse phase of 7 is reset to 0 when the list opens.
  map.phase = 7;
  frame({&input::mana_weapon_change_pressed});
  EXPECT_EQ(map.state, fieldmap::state_skill_list);
  EXPECT_EQ(map.phase, 0);
  EXPECT_EQ(count_log("play Sound\\menuopen.wav"), 1);
}

TEST_F(FieldMapScene, EscRequestsTheQuitAndEndsTheFrame) {
  begin("0-9 esc");
  frame({&input::attack_pressed});
  // The frame stops at the quit request: the attack is not acted on and blink does not advance.
  EXPECT_TRUE(quit_requested());
  EXPECT_EQ(map.state, fieldmap::state_browse);
  EXPECT_EQ(map.blink, 0);
}

TEST_F(FieldMapScene, NewGameZoomsIntoTheOpeningStageAndItsReturnOnlyMarksTheVisit) {
  begin();
  // With techniques[0] at 0 the game is new, so the mana key zooms straight into the opening stage
  // without the menu sound.
  player.techniques[0] = 0;
  frame({&input::mana_weapon_change_pressed});
  EXPECT_EQ(map.state, fieldmap::state_zoom);
  EXPECT_EQ(map.chosen_stage, fieldmap::opening_stage);
  EXPECT_EQ(map.blink, 0);
  EXPECT_EQ(count_log("play Sound\\stageenter.wav"), 1);
  EXPECT_EQ(count_log("play Sound\\menuopen.wav"), 0);
  frames(30);
  EXPECT_EQ(map.scene_mode, fieldmap::mode_hand_over);

  come_back(100, 1);
  frame();
  // The return from the opening stage only marks it visited: no awards, no best time and no
  // reveal.
  EXPECT_EQ(player.techniques[0], 1);
  EXPECT_EQ(map.state, fieldmap::state_browse);
  EXPECT_TRUE(stage.awards.empty());
  EXPECT_EQ(player.best_times[0], deer::no_time);
  EXPECT_EQ(cells_in(0).size(), 99u);  // nothing revealed
}

TEST_F(FieldMapScene, ReturnBooksStrictlyBetterTimesThenTheAwardsInOrder) {
  struct row {
    const char* name;
    int32_t before;
    int32_t great;
    int32_t clock;
    int32_t best;
    int32_t best_great;
    std::vector<std::string> awards;
    int32_t after;
    int32_t best_after;
    int32_t best_great_after;
  };
  constexpr int32_t none = deer::no_time;
  // Times are booked only when strictly better: 4999 beats 5000, while an equal 5000 changes
  // nothing. A clear awards "clear" and moves state 1 to 2. A great awards "great" after that,
  // sets state 4 and records the great time, for example 6000 on a cell with no great time yet.
  const std::vector<row> rows{
      {"first clear", 1, 0, 5000, none, none, {"clear"}, 2, 5000, none},
      {"first clear with great", 1, 1, 4000, none, none, {"clear", "great"}, 4, 4000, 4000},
      {"great on a cleared cell", 2, 1, 6000, 5000, none, {"great"}, 4, 5000, 6000},
      {"a great cell again, equal times", 4, 1, 5000, 5000, 5000, {}, 4, 5000, 5000},
      {"a faster clear without great", 2, 0, 4999, 5000, 4000, {}, 2, 4999, 4000},
  };
  begin();
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    map = fieldmap{};
    stage.awards.clear();
    put_cursor(44);
    set_states({{44, r.before}, {34, 1}, {43, 1}, {45, 1}, {54, 1}});  // nothing to reveal
    player.best_times[44] = r.best;
    player.best_great_times[44] = r.best_great;
    come_back(r.clock, r.great);
    // The first 50 frames of the return change nothing; all booking happens on the 51st.
    frames(50);
    EXPECT_EQ(map.state, fieldmap::state_return);
    EXPECT_TRUE(stage.awards.empty());
    EXPECT_EQ(player.best_times[44], r.best);
    frame();
    EXPECT_EQ(map.state, fieldmap::state_browse);
    EXPECT_EQ(map.phase, 0);
    EXPECT_EQ(stage.awards, r.awards);
    EXPECT_EQ(cell_state(44), r.after);
    EXPECT_EQ(player.best_times[44], r.best_after);
    EXPECT_EQ(player.best_great_times[44], r.best_great_after);
  }
}

TEST_F(FieldMapScene, ReturnRevealsHiddenNeighboursWithTheExceptions) {
  struct row {
    int32_t cell;
    std::set<int32_t> revealed;
  };
  const std::vector<row> rows{
      {46, {36, 45, 47}},          // never 56
      {77, {67, 76, 80, 8}},       // not 78 below, not 87 to the right
      {36, {26, 35, 37, 46, 90}},
      {54, {44, 53, 64}},          // not 55 below
      {87, {77, 86, 88}},          // below from 87, never right from column 8
      {68, {58, 67, 78}},          // row 8 reveals nothing below
      {97, {87, 96, 98}},
      {0, {1, 10}},
  };
  // Each row lists the hidden neighbours that a return from the cell sets to state 3. Some cells
  // also reveal distant cells, such as 80 and 8 from 77, and 90 from 36.
  begin();
  for (const row& r : rows) {
    SCOPED_TRACE(r.cell);
    player.reset();
    player.techniques[0] = 1;
    map = fieldmap{};
    cell_state(0) = 0;
    put_cursor(r.cell);
    cell_state(r.cell) = 1;
    come_back(300, 0);
    // The 50 quiet frames and the 51st, which books the return, leave the map in state_reveal.
    frames(51);
    EXPECT_EQ(cells_in(3), r.revealed);
    EXPECT_EQ(map.state, fieldmap::state_reveal);
  }

  // A neighbour that is not hidden keeps its state.
  player.reset();
  player.techniques[0] = 1;
  map = fieldmap{};
  put_cursor(46);
  // Cell 45 is cleared, so only the hidden 36 and 47 turn to 3.
  set_states({{46, 1}, {45, 2}});
  come_back(300, 0);
  frames(51);
  EXPECT_EQ(cells_in(3), (std::set<int32_t>{36, 47}));
  EXPECT_EQ(cell_state(45), 2);
}

TEST_F(FieldMapScene, RevealSoundsTwiceThenOpensTheShownCells) {
  begin();
  put_cursor(77);
  // Cell 67 is already cleared, so from 77 only 76, 80 and 8 are revealed.
  set_states({{77, 1}, {67, 2}});
  come_back(300, 0);
  frames(51);
  ASSERT_EQ(map.state, fieldmap::state_reveal);
  // The first reveal frame sounds once, and 20 frames later the second sound plays.
  frame();
  EXPECT_EQ(count_log("play Sound\\stageopen.wav"), 1);
  frames(20);
  EXPECT_EQ(count_log("play Sound\\stageopen.wav"), 2);
  frames(28);
  EXPECT_EQ(map.state, fieldmap::state_reveal);
  EXPECT_EQ(cells_in(3), (std::set<int32_t>{76, 80, 8}));
  // The 50th reveal frame opens every shown cell to state 1 and returns to browsing, with no third
  // sound.
  frame();
  EXPECT_EQ(map.state, fieldmap::state_browse);
  EXPECT_TRUE(cells_in(3).empty());
  for (const int32_t c : {76, 80, 8}) EXPECT_EQ(cell_state(c), 1) << c;
  EXPECT_EQ(count_log("play Sound\\stageopen.wav"), 2);
}

TEST_F(FieldMapScene, AutoSaveOnEntryAndAtTheEndOfAReturnOrReveal) {
  begin();
  // Entering a stage saves before the zoom.
  auto_save = 1;
  frame({&input::attack_pressed});
  EXPECT_TRUE(saved());
  std::filesystem::remove("save.dat");

  // A return that reveals nothing saves on its last frame.
  map = fieldmap{};
  // Neighbours 1 and 10 of cell 0 are open, so this return has nothing to reveal.
  set_states({{1, 1}, {10, 1}});
  come_back(300, 0);
  frames(50);
  EXPECT_FALSE(saved());
  frame();
  // The save is written on the 51st frame, together with the return's booking.
  EXPECT_TRUE(saved());
  std::filesystem::remove("save.dat");

  // A return that reveals saves at the end of the reveal.
  map = fieldmap{};
  // Cell 10 still has hidden neighbours, so the return goes on to reveal.
  put_cursor(10);
  come_back(300, 0);
  frames(51);
  ASSERT_EQ(map.state, fieldmap::state_reveal);
  frames(49);
  EXPECT_FALSE(saved());
  frame();
  // The 50th reveal frame, which ends the reveal, writes the save.
  EXPECT_TRUE(saved());
  std::filesystem::remove("save.dat");

  // Switched off, nothing is ever written.
  auto_save = 0;
  map = fieldmap{};
  put_cursor(20);
  come_back(300, 0);
  // The 101 frames cover the whole return and reveal, so both save points have passed.
  frames(101);
  frame({&input::attack_pressed});
  EXPECT_EQ(map.state, fieldmap::state_zoom);
  EXPECT_FALSE(saved());
}

TEST_F(FieldMapScene, AreaVariants) {
  // Cells 55, 80 and 88 are Mari, 56, 8 and 78 are flying, and the rest are normal, the same split
  // the entry test's modes follow.
  const std::array<std::pair<int32_t, int32_t>, 10> rows{{
      {55, fieldmap::variant_mari},   {80, fieldmap::variant_mari},
      {88, fieldmap::variant_mari},   {56, fieldmap::variant_flying},
      {8, fieldmap::variant_flying},  {78, fieldmap::variant_flying},
      {98, fieldmap::variant_normal}, {57, fieldmap::variant_normal},
      {0, fieldmap::variant_normal},  {89, fieldmap::variant_normal},
  }};
  fieldmap m;
  deer p;
  for (const auto& [cell, variant] : rows) {
    p.map_row = cell / 10;
    p.map_col = cell % 10;
    EXPECT_EQ(m.area_variant(p), variant) << cell;
  }
}

}  // namespace
