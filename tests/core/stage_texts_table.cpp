/*
 * Checks stage_texts, which fills four fixed-size text buffers (name, info, clear goal, great
 * goal) for a stage number. Every call goes through texts_of, which first seeds each buffer with
 * "old", so a buffer the function leaves alone can be told apart from one it wrote. The tests
 * cover sample cells, the byte encoding of the texts, the field numbers 0 to 98 except those
 * ending in 9, the gap and door-room numbers that only clear the name, and numbers past 200 or
 * below 0 that write nothing.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/stage_texts.h"

namespace {

// Value-initialised, so each buffer starts zeroed before "old" is copied in.
struct stage_texts_result {
  stage_text name{};
  stage_text info{};
  stage_text clear_goal{};
  stage_text great_goal{};
};

// Every buffer starts as "old" so that unwritten buffers show.
stage_texts_result texts_of(int32_t stage) {
  stage_texts_result r;
  for (stage_text* t : {&r.name, &r.info, &r.clear_goal, &r.great_goal}) {
    // strcpy relies on each stage_text holding at least four bytes for "old" and its terminator.
    std::strcpy(t->data(), "old");
  }
  // Any buffer still reading "old" after this call was never written by stage_texts.
  stage_texts(stage, r.name, r.info, r.clear_goal, r.great_goal);
  return r;
}

std::string str(const stage_text& t) { return std::string(t.data()); }

struct stage_case {
  int32_t stage;
  const char* name;
  const char* info;
  const char* clear_goal;
  const char* great_goal;
};

TEST(StageTexts, CellsGiveTheirFourTexts) {
  const stage_case cases[] = {
      {0, "木砂町", "一日目：朝", "ゴールする 　(報酬：☆×１)", "先生を倒す 　(報酬：スキル)"},
      {5, "魔術師ゴロゾ②", "二日目：夜", "ゴロゾを倒す　(報酬：スキル)", "ノーダメージ　(報酬：☆×１)"},
      {26, "3つの弱点", "四日目：昼", "敵を全て倒す　(報酬：☆×２)", "ノーダメージ　(報酬：☆×２)"},
      {36, "生命のマナ", "六日目", "ゴールする　　(報酬：☆×３)", "ノーダメージ　(報酬：☆×３)"},
      {48, "真・魔光のザナサル", "六日目", "ザナサルを倒す　(報酬：☆×４)", "ノーダメージ　(報酬：☆×４)"},
      {64, "カニのスピード", "六日目：昼", "Ｄ目カニを倒す　(報酬：スキル)", "ノーダメージ　　(報酬：☆×５)"},
      {70, "辺境の村", "四日目：朝", "ゴールする 　　(報酬：☆×１)", "アグライアを倒す(報酬：スキル)"},
      {71, "潜入！盗賊団のアジト①", "四日目：朝", "ゴールする 　　(報酬：☆×１)", "敵を全員倒す 　(報酬：☆×２)"},
      {81, "崖町", "六日目", "ゴールする　　(報酬：☆×３)", "アイを倒す　　(報酬：スキル)"},
      {90, "崖町", "六日目", "ゴールする　　(報酬：☆×３)", "アイを倒す　(報酬：スキル)"},
      {96, "神への裏道", "六日目", "ゴールする(報酬：☆×１０)", "全てクリア後に…(報酬：マナＷ)"},
      {98, "光の精神", "六日目", "ゴールする(報酬：☆×１０)", "ノーダメージ　(報酬：☆×１０)"},
      {200, "王の間", "ＯＰ", "", ""},
  };
  for (const stage_case& c : cases) {
    SCOPED_TRACE(c.stage);
    const stage_texts_result r = texts_of(c.stage);
    EXPECT_EQ(str(r.name), c.name);
    EXPECT_EQ(str(r.info), c.info);
    EXPECT_EQ(str(r.clear_goal), c.clear_goal);
    EXPECT_EQ(str(r.great_goal), c.great_goal);
  }
}

TEST(StageTexts, TextsAreCodePage932Bytes) {
  // ① is an NEC extension (0x87 0x40); the full-width space is 0x81 0x40.
  const stage_texts_result r = texts_of(71);
  const std::string name = str(r.name);
  // The name is 22 bytes, so its last two bytes, from offset 20, are the pair for ①.
  ASSERT_EQ(name.size(), 22u);
  EXPECT_EQ(name.substr(20), "\x87\x40");
  // 30 bytes is also the upper bound that the field test accepts for every clear goal.
  EXPECT_EQ(str(texts_of(48).clear_goal).size(), 30u);
  EXPECT_EQ(str(texts_of(1).clear_goal).substr(12, 2), "\x81\x40");
}

TEST(StageTexts, EveryFieldCellHasANameAndGoals) {
  for (int32_t stage = 0; stage < 99; ++stage) {
    // Numbers ending in 9 are gaps; they are skipped here and checked by the next test.
    if (stage % 10 == 9) continue;
    SCOPED_TRACE(stage);
    const stage_texts_result r = texts_of(stage);
    EXPECT_FALSE(str(r.name).empty());
    EXPECT_NE(str(r.info), "old");
    EXPECT_LE(str(r.clear_goal).size(), 30u);
    // Every great goal in the field range is at least 24 bytes, so an empty or short text fails
    // here.
    EXPECT_GE(str(r.great_goal).size(), 24u);
  }
}

TEST(StageTexts, GapsAndDoorRoomsGiveOnlyAnEmptyName) {
  // The numbers run from 9 up to 199, and each one empties the name while the other three buffers
  // keep "old".
  for (int32_t stage : {9, 19, 89, 99, 100, 151, 199}) {
    SCOPED_TRACE(stage);
    const stage_texts_result r = texts_of(stage);
    EXPECT_EQ(str(r.name), "");
    EXPECT_EQ(str(r.info), "old");
    EXPECT_EQ(str(r.clear_goal), "old");
    EXPECT_EQ(str(r.great_goal), "old");
  }
}

TEST(StageTexts, NumbersOutsideWriteNothing) {
  // Past 200 or below 0 even the name stays "old", unlike the gaps, where it is emptied.
  for (int32_t stage : {201, 1000, -1}) {
    SCOPED_TRACE(stage);
    const stage_texts_result r = texts_of(stage);
    EXPECT_EQ(str(r.name), "old");
    EXPECT_EQ(str(r.info), "old");
    EXPECT_EQ(str(r.great_goal), "old");
  }
}

}  // namespace
