// The skill shop: its set-up from the weapon tables, and the modal window
// under scripted input (z attack, a mana-weapon change): buying, the
// cursor's ends, closing, and quitting from inside.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

#include "actors/deer.h"
#include "core/globals.h"
#include "core/input.h"
#include "core/quit.h"
#include "core/skillshop.h"
#include "core/texts.h"
#include "fixtures/test_stage.h"
#include "platform/headless.h"

namespace {

TEST(SkillshopSetup, OffersComeFromTheWeaponTablesOfTheMode) {
  skillshop shop;
  // The arguments here are x, y, kind, title, four weapon numbers and a mode. The size is fixed at
  // 50 by 50.
  shop.setup(200, 300, 0, "武器屋", 1, 2, 3, 4, 0);
  EXPECT_EQ(shop.x, 200);
  EXPECT_EQ(shop.y, 300);
  EXPECT_EQ(shop.width, 50);
  EXPECT_EQ(shop.height, 50);
  EXPECT_EQ(shop.active, 1);
  EXPECT_EQ(shop.kind, 0);
  EXPECT_STREQ(shop.title.data(), "武器屋");
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    text_line name{}, d{}, c{}, f4{}, f5{};
    // Each offer's price comes from weapon_price(weapon, mode). Its name and text lines come from
    // weapon_texts, with the first line in slot 0 and the fifth in slot 3.
    weapon_texts(i + 1, name, d, c, f4, f5);
    EXPECT_EQ(shop.weapons[i], i + 1);
    EXPECT_EQ(shop.prices[i], weapon_price(i + 1, 0));
    EXPECT_STREQ(shop.names[i].data(), name.data());
    EXPECT_STREQ(shop.texts[i][0].data(), d.data());
    EXPECT_STREQ(shop.texts[i][3].data(), f5.data());
  }

  // Mode 2 takes its texts from mari_weapon_texts, with the third text in slot 1.
  shop.setup(0, 0, 0, "", 0, 1, 2, 3, 2);
  text_line name{}, d{}, c{}, f4{}, f5{};
  mari_weapon_texts(2, name, d, c, f4, f5);
  EXPECT_EQ(shop.prices[2], weapon_price(2, 2));
  EXPECT_STREQ(shop.names[2].data(), name.data());
  EXPECT_STREQ(shop.texts[2][1].data(), c.data());

  // A title longer than the 64-byte field is cut, zero-terminated.
  const std::string long_title(100, 'x');
  shop.setup(0, 0, 0, long_title.c_str(), 0, 1, 2, 3, 0);
  EXPECT_EQ(std::strlen(shop.title.data()), 63u);
}

class SkillshopRun : public headless_stage_test {
 protected:
  void SetUp() override {
    current_stage = &stage;
    game_input = input{};
    // The shop is placed far off the stage, so it never touches the player unless a test moves it.
    shop.setup(-1000, -1000, 0, "店", 1, 2, 3, 4, 0);
  }
  // Runs the shop; the flips it took.
  int run(const std::string& script) {
    // The script feeds the input that act() reads. act() runs the window as its own loop, so the
    // flips counted while it runs are the frames it took.
    start(script);
    game_input = input{};
    const int before = headless::flips();
    shop.act(player);
    return headless::flips() - before;
  }
  int price(int offer) const { return shop.prices[offer]; }

  test_stage stage;
  deer player;
  skillshop shop;
};

// Buying weapon 1 with exactly its price leaves no stars. It marks weapons_owned[1] and plays the
// item sound. Afterwards can_buy refuses the owned weapon.
TEST_F(SkillshopRun, BuyingWithExactlyThePriceLeavesNoStarsAndGreysTheLine) {
  player.stars = price(0);
  EXPECT_TRUE(shop.can_buy(player, 0));
  run("2 z\n5 a\n");  // buy offer 0, then close
  EXPECT_EQ(player.get_stars(), 0);
  EXPECT_EQ(player.weapons_owned[1], 1);
  EXPECT_EQ(count_log("play Sound\\itm00.wav"), 1);
  EXPECT_EQ(count_log("play Sound\\cancel.wav"), 1);
  EXPECT_FALSE(shop.can_buy(player, 0));
  EXPECT_FALSE(quit_requested());
}

// The second confirm on the owned weapon plays the error sound and takes no stars.
TEST_F(SkillshopRun, SecondPurchaseOfAnOwnedWeaponTakesNoStars) {
  player.stars = 2 * price(0);
  run("2 z\n4 z\n6 a\n");
  EXPECT_EQ(player.get_stars(), price(0));
  EXPECT_EQ(count_log("play Sound\\itm00.wav"), 1);
  EXPECT_EQ(count_log("play Sound\\error.wav"), 1);
}

struct refusal_row {
  const char* name;
  int32_t mode;
  int32_t stars_short;  // stars below the price
};

TEST_F(SkillshopRun, RefusedTooFewStarsOrFlying) {
  const std::array<refusal_row, 2> rows{{
      {"one star short", deer::normal_mode, 1},
      {"flying mode never buys", deer::flying_mode, 0},
  }};
  // can_buy refuses when the player is one star short. In flying mode it refuses whatever the
  // stars, and a confirm there plays the error sound and charges nothing.
  for (const refusal_row& r : rows) {
    SCOPED_TRACE(r.name);
    player.mode = r.mode;
    player.stars = price(0) - r.stars_short;
    EXPECT_FALSE(shop.can_buy(player, 0));
  }
  player.mode = deer::flying_mode;
  player.stars = 1000;
  run("1 z\n3 a\n");
  EXPECT_EQ(player.get_stars(), 1000);
  EXPECT_EQ(count_log("play Sound\\error.wav"), 1);
}

// Two downs reach offer 2, which is weapon 3. In mari mode the purchase goes to
// mari_weapons_owned[3], and weapons_owned is untouched.
TEST_F(SkillshopRun, MariModeBuysIntoTheMariTable) {
  player.mode = deer::mari_mode;
  player.stars = price(2);
  run("1 down\n3 down\n5 z\n7 a\n");
  EXPECT_EQ(player.mari_weapons_owned[3], 1);
  EXPECT_EQ(player.weapons_owned[3], 0);
  EXPECT_EQ(player.get_stars(), 0);
}

// The window has four offers and a leave entry. Up on the first offer and down on the leave entry
// are silent, so only four cursor sounds play. A confirm on the leave entry closes the window with
// the cancel sound.
TEST_F(SkillshopRun, CursorStopsAtBothEndsAndLeaveCloses) {
  // Up on the first offer, four downs to the leave entry, a fifth down, attack.
  run("1 up\n3 down\n5 down\n7 down\n9 down\n11 down\n13 z\n");
  EXPECT_EQ(count_log("play Sound\\cursor.wav"), 4);
  EXPECT_EQ(count_log("play Sound\\cancel.wav"), 1);
  EXPECT_EQ(count_log("play Sound\\error.wav"), 0);
  EXPECT_EQ(count_log("play Sound\\itm00.wav"), 0);
}

class SkillshopClose : public SkillshopRun, public ::testing::WithParamInterface<const char*> {};

// The three scripts close from offer 0, offer 2 and the leave entry. Each must close within 20
// flips, play the cancel sound and not request a quit.
TEST_P(SkillshopClose, ManaWeaponChangeClosesFromAnyEntry) {
  EXPECT_LT(run(GetParam()), 20);
  EXPECT_EQ(count_log("play Sound\\cancel.wav"), 1);
  EXPECT_FALSE(quit_requested());
}

INSTANTIATE_TEST_SUITE_P(SkillshopRun, SkillshopClose,
                         ::testing::Values("2 a\n", "1 down\n3 down\n5 a\n",
                                           "1 down\n3 down\n5 down\n7 down\n9 a\n"));

class SkillshopQuit : public SkillshopRun, public ::testing::WithParamInterface<const char*> {};

// Esc or closing the window at frame 4 ends the loop after four flips and requests a quit, with no
// cancel sound.
TEST_P(SkillshopQuit, EscOrAClosedWindowQuitsFromInside) {
  EXPECT_EQ(run(GetParam()), 4);
  EXPECT_TRUE(quit_requested());
  EXPECT_EQ(count_log("play Sound\\cancel.wav"), 0);
  // With the quit under way the shop does not open again.
  const int before = headless::flips();
  shop.act(player);
  EXPECT_EQ(headless::flips(), before);
}

INSTANTIATE_TEST_SUITE_P(SkillshopRun, SkillshopQuit, ::testing::Values("4 esc\n", "4 close\n"));

TEST_F(SkillshopRun, OpensOnlyForAStandingPlayerPressingUp) {
  // The a key held from frame 0 makes any window that opens close at once, so update() returns
  // quickly.
  start("0-99 a");  // the shop closes on its first pass
  shop.setup(100, 420, 0, "店", 1, 2, 3, 4, 0);
  player.x = 110;
  player.y = 420;
  player.width = 30;
  player.height = 30;
  struct row {
    const char* name;
    int32_t state, up_pressed, at_x, result;
  };
  const std::array<row, 4> rows{{
      {"standing, up pressed", 1, 1, 110, 2},
      {"jumping", 0, 1, 110, 0},
      {"up not pressed", 1, 0, 110, 0},
      {"not touching", 1, 1, 300, 0},
  }};
  // The shop's y and vspeed are reset for each row, so any movement from an earlier update() is
  // undone. update() returns 2 only when the player is standing (state 1), presses up and touches
  // the shop, and returns 0 in every other row.
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    player.state = r.state;
    player.x = r.at_x;
    shop.y = 420;
    shop.vspeed = 0;
    game_input.up_pressed = r.up_pressed;
    EXPECT_EQ(shop.update(player), r.result);
  }
}

}  // namespace
