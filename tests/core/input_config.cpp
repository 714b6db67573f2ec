// "KeyConfig.ini", the ten flags of a poll and input::clear.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <cstdio>
#include <string>

#include "core/headless_game.h"
#include "core/input.h"

namespace {

using headless_game::scoped_kit;
using headless_game::scoped_workdir;

// Packs the six button indices in one fixed order (attack, jump, action, mana-weapon change,
// mana-weapon use, pause), so a whole configuration is checked with one EXPECT_EQ. The defaults
// read as {0, 1, 2, 3, 4, 5}.
std::array<int32_t, 6> buttons_of(const input& in) {
  return {in.attack_button, in.jump_button, in.action_button,
          in.mana_weapon_change_button, in.mana_weapon_use_button, in.pause_button};
}

TEST(InputConfig, FileContentsGiveTheButtonIndices) {
  struct config_case {
    const char* name;
    const char* text;  // nullptr: no file
    std::array<int32_t, 6> expected;
  };
  // Each case starts from the defaults. A rejected value drops only its own key: in "28 is out of
  // range", Pause:9 still applies. Lowercase "attack" with a leading space is not matched. A last
  // line without a newline is still read.
  const config_case cases[] = {
      {"missing file keeps the defaults", nullptr, {0, 1, 2, 3, 4, 5}},
      {"every key", "Attack:6\nJump:7\nAction:8\nManaWeaponChange:9\nManaWeaponUse:10\nPause:27\n",
       {6, 7, 8, 9, 10, 27}},
      {"jump and action share a button", "Jump:7\nAction:7\n", {0, 7, 7, 3, 4, 5}},
      {"28 is out of range", "Attack:28\nPause:9\n", {0, 1, 2, 3, 4, 9}},
      {"-1 is out of range", "Attack:-1\n", {0, 1, 2, 3, 4, 5}},
      {"no number leaves the index", "Attack:\nJump:x\n", {0, 1, 2, 3, 4, 5}},
      {"last value wins", "Attack:3\nAttack:6\n", {6, 1, 2, 3, 4, 5}},
      {"text after the number", "ManaWeaponUse:11 (S)\r\n", {0, 1, 2, 3, 11, 5}},
      {"other lines are ignored", "[keys]\n attack:9\nPause:12", {0, 1, 2, 3, 4, 12}},
      {"a number beyond 32 bits does not parse", "Jump:99999999999\n", {0, 1, 2, 3, 4, 5}},
      {"a byte-order mark before the first key", "\xEF\xBB\xBF" "Attack:6\r\nJump:7\r\n",
       {6, 7, 2, 3, 4, 5}},
      {"the mark counts only at the start", "Attack:6\n\xEF\xBB\xBF" "Jump:7\n",
       {6, 1, 2, 3, 4, 5}},
  };
  for (const config_case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a fresh working directory, so no case sees a file from an earlier one.
    scoped_workdir dir(false);
    if (c.text != nullptr) dir.write_file("KeyConfig.ini", c.text);
    // The constructor reads the file, so the input is built only after the file is written.
    const input in;
    EXPECT_EQ(buttons_of(in), c.expected);
  }
}

TEST(InputConfig, FifoOrFolderNamedLikeTheFileGivesTheDefaults) {
  scoped_workdir dir(false);
  ASSERT_EQ(mkfifo("KeyConfig.ini", 0644), 0);
  // With a FIFO under the file's name, construction is expected to return the defaults rather than
  // block on the pipe.
  EXPECT_EQ(buttons_of(input{}), (std::array<int32_t, 6>{0, 1, 2, 3, 4, 5}));  // not waited on
  // The FIFO is removed so that the same name can be reused for a directory.
  ASSERT_EQ(std::remove("KeyConfig.ini"), 0);
  ASSERT_EQ(mkdir("KeyConfig.ini", 0755), 0);
  EXPECT_EQ(buttons_of(input{}), (std::array<int32_t, 6>{0, 1, 2, 3, 4, 5}));
}

TEST(InputConfig, TablesAreBuiltByTheConstructor) {
  scoped_workdir dir(false);
  const input in;
  // The indices 0, 5 and 27 give 16, 512 and 0x80000000. This fits one bit per button, at bit
  // index plus 4.
  EXPECT_EQ(in.button_bits[0], 16u);
  EXPECT_EQ(in.button_bits[5], 512u);
  EXPECT_EQ(in.button_bits[27], 0x80000000u);
  EXPECT_EQ(in.commands[0], (std::array<int32_t, 5>{4, 4, -1, 0, 0}));
  EXPECT_EQ(in.commands[4], (std::array<int32_t, 5>{1, 8, 1, -1, 0}));
  EXPECT_EQ(in.commands[8][0], -1);
  // These starting values are the ones clear() is expected to restore later in this file.
  EXPECT_EQ(in.history, (std::array<int32_t, 5>{}));
  EXPECT_EQ(in.last_entry, 0);
  EXPECT_EQ(in.command, -1);
}

// W is button 7 on the kit's keyboard map; both keys read it.
TEST(InputPoll, SharedButtonFiresBothInputs) {
  scoped_workdir dir(false);
  dir.write_file("KeyConfig.ini", "Jump:7\nAction:7\n");
  headless::options opts = scoped_kit::no_raster_options();
  opts.input_script = "0-5 w\n";
  scoped_kit kit(opts);
  ASSERT_TRUE(kit.started());
  input in;
  in.poll();
  // Jump and action are both set to button 7, so one held W sets both their held and just-pressed
  // flags. Attack stays on button 0 and reads 0.
  EXPECT_EQ(in.jump, 1);
  EXPECT_EQ(in.jump_pressed, 1);
  EXPECT_EQ(in.action, 1);
  EXPECT_EQ(in.action_pressed, 1);
  EXPECT_EQ(in.attack, 0);
}

TEST(InputPoll, PressShowsAsJustPressedInOnePollOnly) {
  scoped_workdir dir(false);
  headless::options opts = scoped_kit::no_raster_options();
  opts.input_script = "0-5 up+z\n";
  scoped_kit kit(opts);
  ASSERT_TRUE(kit.started());
  input in;
  in.poll();
  EXPECT_EQ(in.up, 1);
  EXPECT_EQ(in.up_pressed, 1);
  EXPECT_EQ(in.attack_pressed, 1);
  // Held up also shows in pad as the bit with value 8.
  EXPECT_EQ(in.pad & 8u, 8u);
  in.poll();
  EXPECT_EQ(in.up, 1);
  EXPECT_EQ(in.up_pressed, 0);
  EXPECT_EQ(in.attack, 1);
  EXPECT_EQ(in.attack_pressed, 0);
}

TEST(InputPoll, ClearReportsHeldButtonsAgainButManaWeaponUse) {
  scoped_workdir dir(false);
  headless::options opts = scoped_kit::no_raster_options();
  opts.input_script = "0-5 z+s+right\n";  // attack, mana-weapon use, right
  scoped_kit kit(opts);
  ASSERT_TRUE(kit.started());
  input in;
  in.poll();
  // The second poll leaves attack held but no longer freshly pressed, so the test can see clear
  // bring the press back.
  in.poll();
  ASSERT_EQ(in.attack_pressed, 0);
  ASSERT_EQ(in.mana_weapon_use, 1);
  // clear zeroes attack and right but keeps mana_weapon_use. On the next poll, attack and right
  // count as fresh presses, but mana-weapon use does not.
  in.clear();
  EXPECT_EQ(in.attack, 0);
  EXPECT_EQ(in.right, 0);
  EXPECT_EQ(in.mana_weapon_use, 1);
  EXPECT_EQ(in.command, -1);
  EXPECT_EQ(in.last_entry, 0);
  in.poll();
  EXPECT_EQ(in.attack_pressed, 1);
  EXPECT_EQ(in.right_pressed, 1);
  EXPECT_EQ(in.mana_weapon_use_pressed, 0);
}

}  // namespace
