// The skill list and the weapon lists of the field map: their phases, the
// key repeat and scrolling, the wrap at the ends, switching skills and
// equipping weapons, and the skills struck through by area.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <vector>

#include "core/fieldmap_fixture.h"

namespace {

// Tests drive the real update one frame at a time and read the list's progress from map.phase.
// Phases 0 to 9 open the list and 10 to 50 are active; 100 closes it, 200 and 300 leave a list,
// and 400 and 500 enter one.
class FieldMapLists : public field_map_test {
 protected:
  // The skill list open and reading keys.
  void open_skill_list() {
    // The press sets phase 0 and ten more frames reach phase 10, the first active phase. The
    // assertions stop a test whose list never opened.
    frame({&input::mana_weapon_change_pressed});
    frames(10);
    ASSERT_EQ(map.state, fieldmap::state_skill_list);
    ASSERT_EQ(map.phase, 10);
  }
  // Straight into an active list.
  void active_list(int32_t list_state, int32_t cursor) {
    // Skips the ten opening frames by setting the active phase, cursor and scroll directly.
    map.state = list_state;
    map.phase = 10;
    map.list_cursor = cursor;
    map.list_top = 0;
  }
};

TEST_F(FieldMapLists, OpeningSwitchingAndClosingPhases) {
  begin();
  frame({&input::mana_weapon_change_pressed});
  EXPECT_EQ(map.phase, 0);
  // Nothing is read while the list opens.
  frames(9, {&input::attack_pressed});
  EXPECT_EQ(map.phase, 9);
  EXPECT_EQ(count_log("play Sound\\error.wav"), 0);
  frame();
  EXPECT_EQ(map.phase, 10);

  // The active phase cycles 10 to 50.
  frames(40);
  EXPECT_EQ(map.phase, 50);
  frame();
  EXPECT_EQ(map.phase, 10);

  // Right: five frames out, then the weapon list from its first entry.
  frame({&input::down_pressed});
  EXPECT_EQ(map.list_cursor, 1);
  frame({&input::right_pressed});
  EXPECT_EQ(map.phase, 200);
  EXPECT_EQ(count_log("play Sound\\page.wav"), 1);
  frames(4);
  EXPECT_EQ(map.phase, 204);
  EXPECT_EQ(map.state, fieldmap::state_skill_list);
  frame();
  // Switching takes phases 200 to 204 on the skill list, then 400 to 404 on the weapon list: ten
  // frames before phase 10.
  EXPECT_EQ(map.state, fieldmap::state_weapon_list);
  EXPECT_EQ(map.phase, 400);
  // The weapon list starts at entry 0 even though the skill cursor was on 1.
  EXPECT_EQ(map.list_cursor, 0);
  frames(4);
  EXPECT_EQ(map.phase, 404);
  frame();
  EXPECT_EQ(map.phase, 10);

  // Left goes back the other way.
  frame({&input::left_pressed});
  EXPECT_EQ(map.phase, 300);
  frames(5);
  EXPECT_EQ(map.state, fieldmap::state_skill_list);
  EXPECT_EQ(map.phase, 500);
  frames(5);
  EXPECT_EQ(map.phase, 10);

  // Closing from any entry: ten frames, then browsing.
  map.list_cursor = 20;
  frame({&input::mana_weapon_change_pressed});
  EXPECT_EQ(map.phase, 100);
  // The count of two includes the press that opened the list.
  EXPECT_EQ(count_log("play Sound\\menuopen.wav"), 2);
  frames(9);
  EXPECT_EQ(map.state, fieldmap::state_skill_list);
  frame();
  EXPECT_EQ(map.state, fieldmap::state_browse);
  EXPECT_EQ(map.phase, 0);
}

TEST_F(FieldMapLists, HeldDownRepeatsFromThe30thFrameScrollsAndStopsOnTheLast) {
  begin();
  open_skill_list();
  frame({&input::right_pressed});
  frames(10);
  ASSERT_EQ(map.state, fieldmap::state_weapon_list);
  ASSERT_EQ(map.phase, 10);

  struct sample {
    int held;  // frames down has been held
    int32_t cursor;
    int32_t top;
  };
  // Down moves once on the press, then repeats every 5 frames from the 30th held frame: 30 gives
  // 2, 35 gives 3, and 90 gives 2 + 60 / 5 = 14. Cursor 15 pushes list_top to 1, so 15 entries
  // fit. Frame 125 reaches the last weapon, 21, with top 21 - 14 = 7, and holding on to frame 200
  // stays there.
  const std::vector<sample> samples{
      {1, 1, 0},   {29, 1, 0},  {30, 2, 0},  {34, 2, 0},  {35, 3, 0},
      {90, 14, 0}, {95, 15, 1}, {125, 21, 7}, {200, 21, 7},
  };
  int held = 0;
  for (const sample& s : samples) {
    for (; held < s.held; ++held) {
      // Only the first held frame also sets down_pressed; the rest are plain held frames, which is
      // what the repeat counts.
      frame(held == 0 ? std::initializer_list<key_flag>{&input::down, &input::down_pressed}
                      : std::initializer_list<key_flag>{&input::down});
    }
    EXPECT_EQ(map.list_cursor, s.cursor) << "held " << s.held;
    EXPECT_EQ(map.list_top, s.top) << "held " << s.held;
  }
  // There are 21 cursor sounds for 21 moves; the frames stuck on the last entry play none.
  EXPECT_EQ(count_log("play Sound\\cursor.wav"), 21);

  frame();
  // The empty frame releases down, so the next press is fresh and wraps to 0 with the view back at
  // the top.
  frame({&input::down, &input::down_pressed});  // a fresh press wraps
  EXPECT_EQ(map.list_cursor, 0);
  EXPECT_EQ(map.list_top, 0);
  EXPECT_EQ(count_log("play Sound\\cursor.wav"), 22);
}

TEST_F(FieldMapLists, UpWrapsOnAFreshPressOnlyToTheLastEntryOfEachList) {
  struct row {
    const char* name;
    int32_t cell;
    int32_t list_state;
    int32_t last;
  };
  // Cell 0 is in the normal area, 80 in the Mari area and 8 in the flying area, as in
  // AreaVariants. Each list has its own last entry.
  const std::array<row, 4> rows{{
      {"skills", 0, fieldmap::state_skill_list, 33},
      {"normal weapons", 0, fieldmap::state_weapon_list, 21},
      {"Mari weapons", 80, fieldmap::state_weapon_list, 6},
      {"flying shots", 8, fieldmap::state_weapon_list, 3},
  }};
  begin();
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    // A fresh map for each row keeps the previous list's cursor and phase from carrying over.
    map = fieldmap{};
    put_cursor(r.cell);
    active_list(r.list_state, 0);
    frame({&input::up, &input::up_pressed});
    EXPECT_EQ(map.list_cursor, r.last);
    // Down from the last entry wraps back to 0.
    frame({&input::down_pressed});
    EXPECT_EQ(map.list_cursor, 0);
  }

  // Held up walks to entry 0 and stays there.
  map = fieldmap{};
  put_cursor(0);
  active_list(fieldmap::state_skill_list, 2);
  frame({&input::up, &input::up_pressed});
  // The 29 extra held frames reach the repeat, which stops at 0 instead of wrapping.
  frames(29, {&input::up});
  EXPECT_EQ(map.list_cursor, 0);
  frames(20, {&input::up});
  EXPECT_EQ(map.list_cursor, 0);
}

TEST_F(FieldMapLists, AttackSwitchesLearnedSkillsAndEquipsOwnedWeapons) {
  struct row {
    int32_t before;
    int32_t after;
    const char* sound;
  };
  // Attack toggles a learned skill between 1 and 2. An unlearned skill (0) stays 0 and plays the
  // error sound.
  const std::array<row, 3> rows{{
      {1, 2, "play Sound\\equip.wav"},
      {2, 1, "play Sound\\equip.wav"},
      {0, 0, "play Sound\\error.wav"},
  }};
  begin();
  for (const row& r : rows) {
    SCOPED_TRACE(r.before);
    // Clearing the log makes each row's count of one refer to that row's press only.
    headless::clear_sound_log();
    player.skills[12] = r.before;
    active_list(fieldmap::state_skill_list, 12);
    frame({&input::attack_pressed});
    EXPECT_EQ(player.skills[12], r.after);
    EXPECT_EQ(count_log(r.sound), 1);
  }

  headless::clear_sound_log();
  player.weapons_owned[3] = 1;
  active_list(fieldmap::state_weapon_list, 3);
  // The first attack equips weapon 3 into normal slot 0, and the second removes it again.
  frame({&input::attack_pressed});
  EXPECT_EQ(player.find_normal_weapon_slot(3), 0);
  frame({&input::attack_pressed});
  EXPECT_EQ(player.find_normal_weapon_slot(3), -1);
  map.list_cursor = 4;  // not owned
  frame({&input::attack_pressed});
  EXPECT_EQ(player.find_normal_weapon_slot(4), -1);
  // Two equip sounds come from the two toggles, and one error from the weapon not owned.
  EXPECT_EQ(count_log("play Sound\\equip.wav"), 2);
  EXPECT_EQ(count_log("play Sound\\error.wav"), 1);

  // The Mari area equips into the Mari slots.
  put_cursor(80);
  player.mari_weapons_owned[2] = 1;
  active_list(fieldmap::state_weapon_list, 2);
  frame({&input::attack_pressed});
  EXPECT_EQ(player.find_mari_weapon_slot(2), 0);
  // Mari weapon 2 lands in the Mari slots only, not in the normal ones.
  EXPECT_EQ(player.find_normal_weapon_slot(2), -1);
}

TEST_F(FieldMapLists, SkillsStruckThroughByTheArea) {
  struct row {
    const char* name;
    int32_t cell;
    std::set<int32_t> struck;
  };
  const std::array<row, 3> rows{{
      {"normal", 0, {30, 31}},
      {"flying", 8, {0, 1, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 17, 18, 19, 30, 31, 32, 33}},
      {"Mari", 55, {0, 6, 7, 12, 13, 18}},
  }};
  // skill_allowed is called on a plain map and player, with only the cell changed between rows.
  fieldmap m;
  deer p;
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    p.map_row = r.cell / 10;
    p.map_col = r.cell % 10;
    for (int32_t s = 0; s < deer::skill_count; ++s) {
      // Every skill from 0 to skill_count - 1 is checked, so any skill missing from a set must be
      // allowed.
      EXPECT_EQ(m.skill_allowed(s, p), r.struck.count(s) == 0) << "skill " << s;
    }
  }
}

TEST_F(FieldMapLists, ListTextsFilledOnceAndTechniquesAddedEveryFrame) {
  fieldmap m;
  // The name and input columns are already filled when the map is constructed, before any frame.
  EXPECT_STREQ(m.list_texts[fieldmap::skill_name_column][4].data(), "二段ジャンプ");
  EXPECT_STREQ(m.list_texts[fieldmap::skill_input_column][4].data(), "(空中)J");
  EXPECT_STREQ(m.list_texts[fieldmap::normal_weapon_column][1].data(), "鉄球");
  // Column normal_weapon_column + 3 holds a dash until the matching technique is learned.
  EXPECT_STREQ(m.list_texts[fieldmap::normal_weapon_column + 3][1].data(), "-");

  begin();
  player.techniques[8] = 1;  // the iron ball's technique
  // One update frame fills in the technique text now that techniques[8] holds 1.
  frame();
  EXPECT_STREQ(map.list_texts[fieldmap::normal_weapon_column + 3][1].data(),
               "「ショットガン」 | コマンド：↑＋武 | 威力：1×8");
}

}  // namespace
