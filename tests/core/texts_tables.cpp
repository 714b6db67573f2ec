// The weapon, skill and technique texts: every text fits its 61-byte line,
// the blank and "-" entries, the technique lines and the shop prices.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

#include "actors/deer.h"
#include "core/texts.h"

namespace {

// Every line starts as "old", so a test can tell a line the filler wrote, even with an empty text,
// from one it left alone.
struct five_lines {
  std::array<text_line, 5> line{};
  five_lines() {
    for (text_line& l : line) copy_text(l, "old");
  }
  std::string operator[](int i) const { return line[i].data(); }
};

using five_filler = void (*)(int32_t, text_line&, text_line&, text_line&, text_line&, text_line&);

// Runs one filler for one index into fresh "old" lines.
five_lines fill_five(five_filler fill, int32_t index) {
  five_lines t;
  fill(index, t.line[0], t.line[1], t.line[2], t.line[3], t.line[4]);
  return t;
}

// Counts the bytes of a text as the buffers hold it.
size_t bytes(const std::string& text) { return std::strlen(text.c_str()); }

// Lengths are checked against 60 bytes, leaving the last of the 61 for the terminator; no line may
// stay "old", so each index below the count writes all five lines.
TEST(TextsTables, EveryTextFitsItsLine) {
  struct table {
    five_filler fill;
    int count;
  };
  for (const table& t : std::array<table, 3>{{{weapon_texts, 22},
                                              {mari_weapon_texts, 10},
                                              {element_shot_texts, 10}}}) {
    for (int i = 0; i < t.count; ++i) {
      const five_lines lines = fill_five(t.fill, i);
      for (int k = 0; k < 5; ++k) {
        EXPECT_LE(bytes(lines[k]), 60u) << i << "/" << k;
        EXPECT_NE(lines[k], "old") << i << "/" << k;
      }
    }
  }
  // Skills 0 to 33 each write a non-empty first line.
  for (int skill = 0; skill < 34; ++skill) {
    std::array<text_line, 3> lines{};
    skill_texts(skill, lines[0], lines[1], lines[2]);
    EXPECT_GT(bytes(lines[0].data()), 0u) << skill;
    for (const text_line& l : lines) EXPECT_LE(bytes(l.data()), 60u) << skill;
  }
}

TEST(TextsTables, CodePageBytesOfKnownTexts) {
  const five_lines knife = fill_five(weapon_texts, 0);
  EXPECT_EQ(knife[0], "ナイフ");
  EXPECT_EQ(bytes(knife[0]), 6u);  // three two-byte characters
  // "消費MS:1/6　基本威力:1": 4 + 6 + 2 (the wide space) + 8 + 2 bytes.
  EXPECT_EQ(bytes(knife[2]), 22u);
  EXPECT_EQ(knife[4], "-");
  const five_lines hammer = fill_five(weapon_texts, 14);
  // The fifth line is checked against the byte length of the technique text and must still fit its
  // line.
  EXPECT_EQ(bytes(hammer[4]), std::strlen("「溜め攻撃2」 | コマンド：2回光るまで武ホールド | 威力：33"));
  EXPECT_LE(bytes(hammer[4]), 60u);
}

// These entries are written as empty strings, not "-"; skills 20 to 29 clear a third line that
// held "old".
TEST(TextsTables, EmptyTextsAreNotDashes) {
  EXPECT_EQ(fill_five(weapon_texts, 15)[4], "");
  EXPECT_EQ(fill_five(weapon_texts, 20)[3], "");
  EXPECT_EQ(fill_five(weapon_texts, 21)[4], "");
  std::array<text_line, 3> slow{};
  skill_texts(19, slow[0], slow[1], slow[2]);
  EXPECT_STREQ(slow[1].data(), "");
  for (int skill = 20; skill <= 29; ++skill) {
    std::array<text_line, 3> up{};
    copy_text(up[2], "old");
    skill_texts(skill, up[0], up[1], up[2]);
    EXPECT_STREQ(up[2].data(), "") << skill;
  }
}

// An index past a list's end leaves every line "old", as does weapon -1 and skill 34; the lists
// hold 22, 10 and 10 entries.
TEST(TextsTables, BlankEntriesOfTheShorterLists) {
  struct row {
    five_filler fill;
    int index;
    std::array<const char*, 5> lines;
  };
  const std::array<row, 8> rows{{
      {mari_weapon_texts, 7, {"", "", "", "-", "-"}},
      {mari_weapon_texts, 8, {"", "", "", "-", "-"}},
      {mari_weapon_texts, 9, {"", "", "", "", "-"}},
      {mari_weapon_texts, 10, {"old", "old", "old", "old", "old"}},
      {element_shot_texts, 4, {"", "", "", "-", "-"}},
      {element_shot_texts, 9, {"", "", "", "-", "-"}},
      {element_shot_texts, 10, {"old", "old", "old", "old", "old"}},
      {weapon_texts, 22, {"old", "old", "old", "old", "old"}},
  }};
  for (const row& r : rows) {
    const five_lines t = fill_five(r.fill, r.index);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(t[k], r.lines[k]) << r.index << "/" << k;
  }
  EXPECT_EQ(fill_five(weapon_texts, -1)[0], "old");
  std::array<text_line, 3> none{};
  copy_text(none[0], "old");
  skill_texts(34, none[0], none[1], none[2]);
  EXPECT_STREQ(none[0].data(), "old");
}

TEST(TextsTables, TechniqueLinesOnlyOnceLearned) {
  deer player;
  five_lines gleam = fill_five(weapon_texts, 10);
  technique_texts(10, gleam.line[0], gleam.line[1], gleam.line[2], gleam.line[3], gleam.line[4], player);
  EXPECT_EQ(gleam[4], "-");
  player.techniques[3] = 1;
  technique_texts(10, gleam.line[0], gleam.line[1], gleam.line[2], gleam.line[3], gleam.line[4], player);
  EXPECT_EQ(gleam[4], "「ヒール」 | コマンド：↑＋武 | 回復量：2");
  EXPECT_EQ(gleam[0], "グリーム");

  struct row {
    int weapon, technique, line;
  };
  const std::array<row, 8> rows{{{2, 1, 3}, {5, 2, 3}, {10, 3, 4}, {0, 4, 4},
                                 {9, 5, 4}, {12, 6, 4}, {13, 7, 3}, {1, 8, 3}}};
  for (const row& r : rows) {
    deer learned;
    learned.techniques[r.technique] = 1;
    five_lines t;
    technique_texts(r.weapon, t.line[0], t.line[1], t.line[2], t.line[3], t.line[4], learned);
    for (int k = 0; k < 5; ++k) {
      if (k == r.line) {
        EXPECT_NE(t[k], "old") << r.weapon;
        EXPECT_LE(bytes(t[k]), 60u);
      } else {
        EXPECT_EQ(t[k], "old") << r.weapon << "/" << k;
      }
    }
    learned.techniques[r.technique] = 2;  // only a 1 counts
    five_lines off;
    technique_texts(r.weapon, off.line[0], off.line[1], off.line[2], off.line[3], off.line[4], learned);
    EXPECT_EQ(off[r.line], "old");
  }
  // Weapon 14 has no technique, so even with every flag at 1 all five lines stay "old".
  deer all;
  all.techniques.fill(1);
  five_lines hammer;
  technique_texts(14, hammer.line[0], hammer.line[1], hammer.line[2], hammer.line[3], hammer.line[4], all);
  for (int k = 0; k < 5; ++k) EXPECT_EQ(hammer[k], "old");
}

// Mode 0 prices 22 weapons and mode 2 seven, with 100 for entries not sold; any other weapon index
// or mode also gives 100, while mari weapon 5 costs 10 as in its table.
TEST(TextsTables, PricesAndTheUnsoldHundred) {
  const std::array<int, 22> normal{4, 4, 3, 4, 6, 100, 4, 4, 6, 8, 7, 100, 8, 9, 12, 12, 12, 25, 25, 25, 55, 100};
  for (int w = 0; w < 22; ++w) EXPECT_EQ(weapon_price(w, 0), normal[w]) << w;
  const std::array<int, 7> mari{6, 7, 7, 7, 10, 10, 9};
  for (int w = 0; w < 7; ++w) EXPECT_EQ(weapon_price(w, 2), mari[w]) << w;
  struct row {
    int weapon, mode;
  };
  for (const row& r : std::array<row, 6>{{{22, 0}, {-1, 0}, {7, 2}, {0, 1}, {0, 3}, {5, 2}}}) {
    EXPECT_EQ(weapon_price(r.weapon, r.mode), r.weapon == 5 ? 10 : 100) << r.weapon << "/" << r.mode;
  }
}

// With 59 bytes used, the two-byte character is dropped whole instead of keeping its first byte,
// so the line ends after the 59 'a's; a null text writes an empty line.
TEST(TextsTables, CopyNeverSplitsATwoByteCharacter) {
  text_line line{};
  std::string text(59, 'a');
  text += "あ";  // would need bytes 60 and 61
  copy_text(line, text.c_str());
  EXPECT_EQ(std::strlen(line.data()), 59u);
  copy_text(line, nullptr);
  EXPECT_STREQ(line.data(), "");
}

}  // namespace
