// The pause menu step by step under scripted presses: the animations, the
// cursor, the main page's entries with their sounds, the save, and the
// options page with its holds, switches, saving and cancelling.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>

#include "actors/deer.h"
#include "core/headless_game.h"
#include "core/image_catalogue.h"
#include "core/input.h"
#include "core/pausemenu.h"
#include "core/settings.h"
#include "core/sound_catalogue.h"
#include "platform/headless.h"
#include "platform/internal.h"

namespace {

using flag = int32_t input::*;
// These are the values passed to menu.run as the variant. The field menu has four entries and the
// in-stage menu has two.
constexpr int field = 0;
constexpr int in_stage = 1;

// Compares the six values one by one, because the tests need to check a whole settings block
// against another.
bool same_settings(const settings_block& a, const settings_block& b) {
  return a.bgm_volume == b.bgm_volume && a.sound_volume == b.sound_volume &&
         a.screen_mode == b.screen_mode && a.auto_save == b.auto_save &&
         a.frame_skip == b.frame_skip && a.time_view == b.time_view;
}

class PauseMenu : public ::testing::Test {
 protected:
  // SetUp loads images and sounds so that the sound("...") lookups and draw counts have real
  // handles. Windowed mode starts off, so any window switch the menu makes can be seen.
  void SetUp() override {
    ASSERT_TRUE(kit.started());
    reset_settings();
    game_input.clear();
    load_images();
    load_sounds();
    platform_internal::kit().windowed = false;
    headless::clear_sound_log();
  }
  // TearDown zeroes the sound handles loaded in SetUp, so no later test sees them.
  void TearDown() override {
    reset_settings();
    game_input.clear();
    sound_handles.fill(0);
  }

  // One pass with exactly these flags set (held and just-pressed flags alike).
  int32_t step(std::initializer_list<flag> flags = {}) {
    // Clearing the input first keeps flags from one pass out of the next. run() returns -1 while
    // the menu is still open.
    game_input.clear();
    for (const flag f : flags) game_input.*f = 1;
    return menu.run(variant, player);
  }
  int32_t press(flag pressed) { return step({pressed}); }

  void open(int chosen) {
    variant = chosen;
    // The opening takes 30 calls, and the 31st enters the main page. Clearing the log afterwards
    // means each sound count starts on the main page.
    for (int call = 0; call < 31; ++call) ASSERT_EQ(step(), -1);
    ASSERT_EQ(menu.state, pausemenu::state_main);
    headless::clear_sound_log();
  }
  // Runs the closing animation out; the value the last call returned.
  int32_t finish_closing() {
    EXPECT_EQ(menu.state, pausemenu::state_closing);
    int32_t result = -1;
    // The loop stops at the first result other than -1. In the confirm tests that result is the
    // chosen cursor.
    for (int call = 0; call < 31 && result == -1; ++call) result = step();
    return result;
  }
  // Options is entry 2 of the field menu, so two downs and a confirm open it.
  void open_options() {
    open(field);
    press(&input::down_pressed);
    press(&input::down_pressed);
    press(&input::attack_pressed);
    ASSERT_EQ(menu.state, pausemenu::state_options);
    headless::clear_sound_log();
  }
  // Moves one press at a time, then clears the cursor sounds this made so the caller counts only
  // its own sounds.
  void move_to_option(int entry) {
    while (menu.cursor < entry) press(&input::down_pressed);
    while (menu.cursor > entry) press(&input::up_pressed);
    ASSERT_EQ(menu.cursor, entry);
    headless::clear_sound_log();
  }

  // Matches on the end of each log line, so any text before "play <name>" is ignored.
  static int plays(const std::string& name) {
    int n = 0;
    const std::string event = "play " + name;
    for (const std::string& line : headless::sound_log()) {
      if (line.size() >= event.size() &&
          line.compare(line.size() - event.size(), event.size(), event) == 0) {
        ++n;
      }
    }
    return n;
  }
  // Reads the mixer level of the enter sound on channel 0. The tests use it to see which effect
  // volume was last applied.
  static int effect_level() {
    return platform_internal::sound_channel_level(sound("Sound\\enter.wav"), 0);
  }

  // The scoped working directory is where save.dat and setting.dat are written and checked.
  headless_game::scoped_workdir dir;
  headless_game::scoped_kit kit;
  deer player;
  pausemenu menu;
  int variant = field;
};

TEST_F(PauseMenu, OpeningAndClosingRunThirtyOneCallsEach) {
  for (const int chosen : {field, in_stage}) {
    SCOPED_TRACE(chosen);
    menu.cursor = 1;  // left over from an earlier opening
    variant = chosen;
    // Phase counts 1 to 30 during the opening. The 31st call moves to the main page with phase 0,
    // cursor 0 and, only for in_stage, a capture.
    for (int call = 1; call <= 30; ++call) {
      ASSERT_EQ(step(), -1);
      ASSERT_EQ(menu.state, pausemenu::state_opening) << call;
      ASSERT_EQ(menu.phase, call);
    }
    EXPECT_EQ(menu.variant, chosen);
    EXPECT_EQ(menu.cursor, 0);
    EXPECT_EQ(menu.capture != -1, chosen == in_stage);
    EXPECT_EQ(step(), -1);
    EXPECT_EQ(menu.state, pausemenu::state_main);
    EXPECT_EQ(menu.phase, 0);

    for (int i = 0; i < 7; ++i) step();  // the pause closes whatever the phase
    press(&input::down_pressed);
    headless::clear_sound_log();
    EXPECT_EQ(press(&input::pause_pressed), -1);
    EXPECT_EQ(plays("Sound\\cancel.wav"), 1);
    EXPECT_EQ(menu.cursor, 0);
    // Down is held through the whole closing to show that input is ignored there. The single
    // logged sound is the cancel. The 31st call returns 0, the cursor after the pause reset it,
    // and leaves the menu in its opening state with the capture released.
    for (int call = 1; call <= 30; ++call) ASSERT_EQ(step({&input::down_pressed}), -1) << call;
    EXPECT_EQ(step(), 0);
    EXPECT_EQ(menu.state, pausemenu::state_opening);
    EXPECT_EQ(menu.phase, 0);
    EXPECT_EQ(menu.capture, -1);
    EXPECT_EQ(headless::sound_log().size(), 1u);
  }
}

TEST_F(PauseMenu, MainPagePhaseCountsToEightyAndStartsAgain) {
  open(field);
  // The phase counts 1 to 80 on the main page, and the 81st call wraps it to 0.
  for (int call = 1; call <= 80; ++call) step();
  EXPECT_EQ(menu.phase, 80);
  step();
  EXPECT_EQ(menu.phase, 0);
}

TEST_F(PauseMenu, CursorStaysWithinTheEntries) {
  struct cursor_case {
    int variant;
    flag direction;
    int presses;
    int cursor;
    int sounds;
  };
  const cursor_case cases[] = {
      {field, &input::up_pressed, 1, 0, 0},
      {field, &input::down_pressed, 5, 3, 3},
      {in_stage, &input::down_pressed, 3, 1, 1},
      {in_stage, &input::up_pressed, 2, 0, 0},
  };
  // The cursor stops at the last entry without a sound, so five downs on the field menu leave it
  // at 3 with three cursor sounds. Up on entry 0 is silent too, and no other sound is logged.
  for (const cursor_case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.variant << " " << c.presses);
    menu.reset();
    open(c.variant);
    for (int i = 0; i < c.presses; ++i) EXPECT_EQ(press(c.direction), -1);
    EXPECT_EQ(menu.cursor, c.cursor);
    EXPECT_EQ(plays("Sound\\cursor.wav"), c.sounds);
    EXPECT_EQ(headless::sound_log().size(), static_cast<size_t>(c.sounds));
  }
  // Up wins over a confirm in the same pass.
  press(&input::down_pressed);
  // After the last case the cursor is 0 on the in-stage menu. The down moves it to 1, and the pass
  // with both up and confirm moves it back to 0 and stays on the main page.
  EXPECT_EQ(step({&input::up_pressed, &input::attack_pressed}), -1);
  EXPECT_EQ(menu.state, pausemenu::state_main);
  EXPECT_EQ(menu.cursor, 0);
}

TEST_F(PauseMenu, ConfirmedEntriesCloseWithTheirSounds) {
  struct confirm_case {
    int variant;
    int cursor;
    const char* sound;  // nullptr: silent
  };
  const confirm_case cases[] = {
      {field, 0, "Sound\\cancel.wav"},
      {field, 3, nullptr},  // quit
      {in_stage, 0, "Sound\\cancel.wav"},
      {in_stage, 1, nullptr},  // give up
  };
  // A confirm sets the phase to 0 and starts closing, and the closing call returns the entry
  // number. Entry 0 plays the cancel sound, while quit (field 3) and give up (in_stage 1) are
  // silent.
  for (const confirm_case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.variant << " " << c.cursor);
    menu.reset();
    open(c.variant);
    for (int i = 0; i < c.cursor; ++i) press(&input::down_pressed);
    headless::clear_sound_log();
    EXPECT_EQ(press(&input::attack_pressed), -1);
    EXPECT_EQ(menu.phase, 0);
    EXPECT_EQ(finish_closing(), c.cursor);
    EXPECT_EQ(headless::sound_log().size(), c.sound != nullptr ? 1u : 0u);
    if (c.sound != nullptr) {
      EXPECT_EQ(plays(c.sound), 1);
    }
  }
}

// Save is field entry 1. A folder named save.dat.tmp makes the write fail, which plays the error
// sound instead of enter and leaves save.dat absent.
TEST_F(PauseMenu, SaveIsAnnouncedOnlyWhenItReachedTheDisk) {
  struct save_case {
    bool blocked;
    const char* sound;
  };
  for (const save_case& c : {save_case{false, "Sound\\enter.wav"},
                             save_case{true, "Sound\\error.wav"}}) {
    SCOPED_TRACE(c.blocked);
    std::filesystem::remove_all("save.dat");
    std::filesystem::remove_all("save.dat.tmp");
    if (c.blocked) std::filesystem::create_directory("save.dat.tmp");
    menu.reset();
    open(field);
    press(&input::down_pressed);
    headless::clear_sound_log();
    press(&input::attack_pressed);
    EXPECT_EQ(headless::sound_log().size(), 1u);
    EXPECT_EQ(plays(c.sound), 1);
    EXPECT_EQ(std::filesystem::exists("save.dat"), !c.blocked);
    EXPECT_EQ(finish_closing(), 1);  // the menu closes either way
  }
}

TEST_F(PauseMenu, OptionsEntryBacksTheSettingsUpAndOpensThePage) {
  bgm_volume = 77;
  time_view = 2;
  open(field);
  press(&input::down_pressed);
  press(&input::down_pressed);
  menu.left_hold = 9;
  headless::clear_sound_log();
  // The confirm copies the live settings into settings_backup and opens the options page. It
  // resets phase, cursor and left_hold and makes no sound.
  EXPECT_EQ(press(&input::attack_pressed), -1);
  EXPECT_EQ(menu.state, pausemenu::state_options);
  EXPECT_EQ(menu.phase, 0);
  EXPECT_EQ(menu.cursor, 0);
  EXPECT_EQ(menu.left_hold, 0);
  EXPECT_TRUE(same_settings(menu.settings_backup, settings));
  EXPECT_TRUE(headless::sound_log().empty());
  // Nine downs stop at entry 7 with seven sounds, because the options page has entries 0 to 7.
  for (int i = 0; i < 9; ++i) press(&input::down_pressed);
  EXPECT_EQ(menu.cursor, 7);
  EXPECT_EQ(plays("Sound\\cursor.wav"), 7);
}

TEST_F(PauseMenu, HeldRightRaisesTheEffectVolumeOnceThenEveryFrameFromTheThirtieth) {
  sound_volume = 250;
  set_effect_volume(sound_volume);
  open_options();
  move_to_option(1);
  // The press gives one step, from 250 to 251, and applies it to the mixer right away.
  step({&input::right, &input::right_pressed});
  EXPECT_EQ(sound_volume, 251);
  EXPECT_EQ(effect_level(), platform_internal::mixer_level(251));
  // Holding without a press counts right_hold up to 29 and leaves the volume alone. On the 30th
  // held frame and every frame after it, the volume rises by 1 up to its cap of 255, while
  // right_hold stays at 30.
  for (int frame = 2; frame <= 29; ++frame) step({&input::right});
  EXPECT_EQ(sound_volume, 251);
  EXPECT_EQ(menu.right_hold, 29);
  const int expected[] = {252, 253, 254, 255, 255, 255};
  for (const int volume : expected) {
    step({&input::right});
    EXPECT_EQ(sound_volume, volume);
  }
  EXPECT_EQ(menu.right_hold, 30);
  // At the limit the volume is applied still, whatever set it meanwhile.
  set_effect_volume(0);
  step({&input::right});
  EXPECT_EQ(effect_level(), platform_internal::mixer_level(255));
  // Letting go resets the hold; left takes over and clears the right hold.
  step({&input::left, &input::left_pressed});
  EXPECT_EQ(sound_volume, 254);
  EXPECT_EQ(menu.right_hold, 0);
  EXPECT_EQ(menu.left_hold, 1);
  EXPECT_TRUE(headless::sound_log().empty());
}

// Entry 0 is the music volume. Its changes never reapply the effect volume, so the probe that was
// set to 0 stays at 0.
TEST_F(PauseMenu, MusicVolumeStopsAtZeroAndLeavesTheEffectsAlone) {
  bgm_volume = 1;
  sound_volume = 100;
  set_effect_volume(sound_volume);
  open_options();
  set_effect_volume(0);
  step({&input::left, &input::left_pressed});
  EXPECT_EQ(bgm_volume, 0);
  step({&input::left, &input::left_pressed});
  EXPECT_EQ(bgm_volume, 0);
  EXPECT_EQ(effect_level(), 0);
  step({&input::right, &input::right_pressed});
  EXPECT_EQ(bgm_volume, 1);
}

TEST_F(PauseMenu, SwitchesToggleOnEitherPress) {
  struct switch_case {
    int entry;
    int32_t* value;
    int32_t before;
    flag pressed;
    int32_t after;
  };
  const switch_case cases[] = {
      {2, &auto_save, 1, &input::left_pressed, 0},
      {3, &frame_skip, 0, &input::right_pressed, 1},
      {4, &screen_mode, 0, &input::left_pressed, 1},
      {5, &time_view, 2, &input::right_pressed, 1},  // hand-edited value
  };
  // The toggle fires on a left or right press alone. A hand-edited 2 becomes 1. Restoring the
  // switched value and then comparing the whole block shows that no other setting changed, and a
  // held left without a press changes nothing.
  for (const switch_case& c : cases) {
    SCOPED_TRACE(c.entry);
    reset_settings();
    *c.value = c.before;
    const settings_block others = settings;
    menu.reset();
    open_options();
    move_to_option(c.entry);
    step({c.pressed});
    EXPECT_EQ(*c.value, c.after);
    *c.value = c.before;
    EXPECT_TRUE(same_settings(settings, others));
    step({&input::left});  // held only: no change
    EXPECT_EQ(*c.value, c.before);
  }
}

TEST_F(PauseMenu, CancelAndPauseRestoreTheWholeBlock) {
  struct leave_case {
    const char* name;
    int entry;
    std::initializer_list<flag> leave;
  };
  const leave_case cases[] = {
      {"cancel", 7, {&input::attack_pressed}},
      // The pause changes nothing else in its pass.
      {"pause", 0, {&input::pause_pressed, &input::right_pressed, &input::right}},
  };
  // Every one of the six settings is changed first. Leaving through cancel (entry 7) or through
  // the pause restores the whole block from the backup and returns to the main page on entry 2. It
  // plays only the cancel sound and applies the restored effect volume, which the probe set to 0
  // proves. It does not switch the window or write setting.dat.
  for (const leave_case& c : cases) {
    SCOPED_TRACE(c.name);
    reset_settings();
    sound_volume = 120;
    const settings_block before = settings;
    menu.reset();
    open_options();
    step({&input::right, &input::right_pressed});  // music volume
    move_to_option(1);
    step({&input::left, &input::left_pressed});
    for (int entry = 2; entry <= 5; ++entry) {
      press(&input::down_pressed);
      press(&input::right_pressed);
    }
    ASSERT_FALSE(same_settings(settings, before));
    for (int entry = 5; entry > c.entry; --entry) press(&input::up_pressed);
    for (int entry = 5; entry < c.entry; ++entry) press(&input::down_pressed);
    ASSERT_EQ(menu.cursor, c.entry);
    menu.left_hold = 12;
    headless::clear_sound_log();
    set_effect_volume(0);
    EXPECT_EQ(step(c.leave), -1);
    EXPECT_TRUE(same_settings(settings, before));
    EXPECT_EQ(menu.state, pausemenu::state_main);
    EXPECT_EQ(menu.phase, 0);
    EXPECT_EQ(menu.cursor, 2);
    EXPECT_EQ(menu.left_hold, 0);
    EXPECT_EQ(headless::sound_log().size(), 1u);
    EXPECT_EQ(plays("Sound\\cancel.wav"), 1);
    EXPECT_EQ(effect_level(), platform_internal::mixer_level(120));
    EXPECT_FALSE(platform_internal::kit().windowed);  // no switch on leaving
    EXPECT_FALSE(std::filesystem::exists("setting.dat"));
  }
}

// Entry 6 keeps the changed values and writes setting.dat. It plays the error sound when a folder
// takes the temporary name. The window switches only when screen_mode was changed, and the effect
// volume is applied either way.
TEST_F(PauseMenu, SavingTheSettingsWritesThemAndSwitchesAChangedWindowMode) {
  struct save_case {
    const char* name;
    bool toggle_window;
    bool blocked;
    const char* sound;
  };
  const save_case cases[] = {
      {"unchanged window", false, false, "Sound\\enter.wav"},
      {"changed window", true, false, "Sound\\enter.wav"},
      {"unwritable file", false, true, "Sound\\error.wav"},
  };
  for (const save_case& c : cases) {
    SCOPED_TRACE(c.name);
    reset_settings();
    std::filesystem::remove_all("setting.dat");
    std::filesystem::remove_all("setting.dat.tmp");
    if (c.blocked) std::filesystem::create_directory("setting.dat.tmp");
    platform_internal::kit().windowed = false;
    menu.reset();
    open_options();
    move_to_option(1);
    step({&input::left, &input::left_pressed});  // 254
    if (c.toggle_window) {
      move_to_option(4);
      press(&input::right_pressed);
    }
    move_to_option(6);
    headless::clear_sound_log();
    set_effect_volume(0);
    EXPECT_EQ(press(&input::attack_pressed), -1);
    EXPECT_EQ(menu.state, pausemenu::state_main);
    EXPECT_EQ(menu.cursor, 2);
    EXPECT_EQ(sound_volume, 254);  // kept
    EXPECT_EQ(screen_mode, c.toggle_window ? 1 : 0);
    EXPECT_EQ(headless::sound_log().size(), 1u);
    EXPECT_EQ(plays(c.sound), 1);
    EXPECT_EQ(effect_level(), platform_internal::mixer_level(254));
    EXPECT_EQ(std::filesystem::exists("setting.dat"), !c.blocked);
    EXPECT_EQ(platform_internal::kit().windowed, c.toggle_window);
  }
}

TEST_F(PauseMenu, WaveShapesTheTrail) {
  struct wave_case {
    int32_t t;
    int32_t amplitude;
    int32_t direction;
    int32_t offset;
  };
  const wave_case cases[] = {
      {0, 5, 1, 0},   {33, 5, 1, 0},  {34, 5, 1, 5},  {39, 5, 1, 30},
      {40, 5, 1, 35}, {73, 5, 1, 35}, {74, 5, 1, 30}, {79, 5, 1, 5},
      {80, 5, 1, 0},  {-41, 3, 1, 18}, {1, 5, 0, 5},   {47, 5, 0, 0},
      {0, 5, 0, 0},   {10, 2, 0, 14},
  };
  // The rows fit a cycle of 80. With direction 1 the offset is 0 up to t 33, then rises by the
  // amplitude each step to 7 times the amplitude at t 40, stays there until 73, and falls back by
  // t 80. For example, t 39 with amplitude 5 gives (39 - 33) * 5 = 30. t -41 with amplitude 3
  // gives 18, the same as t 39. Direction 0 at t matches direction 1 at 80 - t, so t 1 gives 5.
  for (const wave_case& c : cases) {
    EXPECT_EQ(pausemenu::wave(c.t, c.amplitude, c.direction), c.offset)
        << c.t << " " << c.amplitude << " " << c.direction;
  }
}

TEST_F(PauseMenu, DrawShowsTheCaptureDarkeningTrailAndBlinkingArrows) {
  const auto draws = [this] {
    const int64_t before = headless::draw_calls();
    menu.draw();
    return headless::draw_calls() - before;
  };
  step();  // opening on the field map: the darkening alone
  EXPECT_EQ(draws(), 1);
  open(field);
  // Each count is the number of draw calls one menu.draw() makes. The field page draws the
  // darkening, two chains of 20 squares and one call per entry, so four entries give 1 + 40 + 4.
  EXPECT_EQ(draws(), 1 + 40 + 4);  // two chains of twenty squares, four entries
  menu.reset();
  variant = in_stage;
  step();
  EXPECT_EQ(draws(), 2);  // the capture under the darkening
  open(in_stage);
  EXPECT_EQ(draws(), 1 + 1 + 40 + 2);
  // Once closing has started, only the capture and the darkening are drawn.
  press(&input::attack_pressed);
  EXPECT_EQ(draws(), 2);

  menu.reset();
  open_options();
  struct blink_case {
    int cursor;
    int32_t phase;
    int64_t draws;
  };
  const blink_case cases[] = {
      // the darkening and eight lines, then the arrows or the trail
      {0, 19, 9 + 2}, {0, 20, 9}, {5, 59, 9 + 2}, {5, 79, 9}, {6, 25, 9 + 40}, {7, 0, 9 + 40},
  };
  // On entries 0 to 5 the two arrows blink. They show at phases 19 and 59 and are hidden at 20 and
  // 79. Entries 6 and 7 draw the 40-square trail instead.
  for (const blink_case& c : cases) {
    menu.cursor = c.cursor;
    menu.phase = c.phase;
    EXPECT_EQ(draws(), c.draws) << c.cursor << " " << c.phase;
  }
}

}  // namespace
