// Headless mode: the virtual clock and its 60 Hz flips, chance, the input
// script and the window's close.
#include <fstream>
#include <sstream>

#include "platform/headless_kit.h"

namespace {

// All three fixtures start the kit headless with default options; a test that needs other options
// calls start again.
class PlatformClock : public test_kit::HeadlessKit {};
class PlatformInput : public test_kit::HeadlessKit {};
class PlatformWindow : public test_kit::HeadlessKit {};

TEST_F(PlatformClock, ReadsWaitsAndFlipsMoveTheVirtualClock) {
  const int64_t start = now_us();
  EXPECT_EQ(now_us(), start + 1);  // every read moves on by one microsecond
  wait_ms(5);
  // There have been two reads since start plus a 5 ms wait: start + 1 + 1 + 5000.
  EXPECT_EQ(now_us(), start + 2 + 5000);
  wait_ms(0);
  wait_ms(-3);
  // Zero and negative waits leave the clock alone, so only this third read adds one.
  EXPECT_EQ(now_us(), start + 3 + 5000);
  // flip_screen waits for the next tick of the 60 Hz blank: ceil(k * 10^6 / 60).
  flip_screen();
  // The clock is near 5000 µs, so the next tick is k = 1: ceil(10^6 / 60) = 16667.
  EXPECT_EQ(headless::virtual_us(), 16667);
  flip_screen();
  EXPECT_EQ(headless::virtual_us(), 33334);
  wait_ms(20);
  flip_screen();
  // The 20 ms wait takes the clock from 33334 to 53334, past tick 3 (50000), so the flip waits for
  // tick 4: ceil(4 * 10^6 / 60) = 66667.
  EXPECT_EQ(headless::virtual_us(), 66667);
  EXPECT_EQ(headless::flips(), 3);
  EXPECT_EQ(now_ms(), 66);
}

TEST_F(PlatformClock, APacedLoopRunsSixtyFlipsASecond) {
  int64_t reference = now_us();
  for (int pass = 0; pass < 60; ++pass) {
    const double elapsed = static_cast<double>(now_us() - reference);
    // The wait rounds the rest of a 1/60 s frame down to whole milliseconds, and the flip then
    // waits out the remainder to the next tick, so 60 passes end exactly on tick 60, which is 10^6
    // µs.
    wait_ms(static_cast<int>((16666.66666666 - elapsed) / 1000));
    reference = now_us();
    flip_screen();
  }
  EXPECT_EQ(headless::flips(), 60);
  EXPECT_EQ(headless::virtual_us(), 1000000);
}

TEST_F(PlatformClock, RandomUpToIsInclusiveAndRepeatsWithTheSeed) {
  std::array<int, 5> seen{};
  for (int i = 0; i < 4000; ++i) {
    const int value = random_up_to(3);
    ASSERT_GE(value, 0);
    ASSERT_LE(value, 3);
    ++seen[value];
  }
  // 4000 draws over four values average 1000 each; 800 leaves room for spread.
  for (int v = 0; v <= 3; ++v) EXPECT_GT(seen[v], 800) << v;
  EXPECT_EQ(random_up_to(0), 0);

  // Restarting with a seed must give the same 20 values for seed 7 and different ones for seed 8.
  auto sequence = [this](uint32_t seed) {
    headless::options opts;
    opts.seed = seed;
    start(opts);
    std::vector<int> values;
    for (int i = 0; i < 20; ++i) values.push_back(random_up_to(1000));
    return values;
  };
  const auto first = sequence(7);
  EXPECT_EQ(sequence(7), first);
  EXPECT_NE(sequence(8), first);
}

TEST_F(PlatformClock, RandomUpToTakesOneTwisterOutputPerCall) {
  // The 10000th output of a 32-bit Mersenne Twister seeded with 5489 is
  // 4123659995; a maximum of 2^31 - 1 scales it to half. Calls with a
  // maximum of 0 or below take their output too.
  headless::options opts;
  opts.seed = 5489;
  start(opts);
  for (int call = 1; call < 10000; ++call) {
    // Calls 1 to 9999 use maxima of 1000, -5 and 0 in turn, so 9999 outputs are consumed and the
    // next call takes output 10000; half of 4123659995, rounded down, is 2061829997.
    const int max = call % 3 == 0 ? 0 : call % 3 == 1 ? -5 : 1000;
    const int value = random_up_to(max);
    ASSERT_TRUE(max > 0 || value == 0) << call;
  }
  EXPECT_EQ(random_up_to(2147483647), 2061829997);
}

TEST_F(PlatformInput, ScriptParserAcceptsSpansCommentsAndSeveralKeys) {
  // Accepted forms are a single flip, a range, comment lines and trailing comments, blank lines,
  // many keys, close, spaces around +, and an empty script.
  const std::vector<std::string> good{
      "0 z",
      "5-10 left+z",
      "# a comment line\n\n  7-7 esc   # and a trailing one\n",
      "1-2 num2+num4+num6+num8+space+q+w+a+s+d+c+x",
      "20 close",
      "3 up + down",
      "",
  };
  for (const std::string& script : good) {
    std::string error;
    EXPECT_TRUE(headless::parse_input_script(script, &error)) << script << ": " << error;
  }
  struct bad_case {
    std::string script;
    std::string message;
  };
  const std::vector<bad_case> bad{
      {"z", "line 1"},
      {"0 z\n5", "line 2"},
      {"5-3 z", "range ends before it starts"},
      {"-1 z", "bad flip range"},
      {"4 jump", "unknown key \"jump\""},
      {"4 z+", "unknown key \"\""},
      {"x-5 z", "bad flip range"},
      {"3- z", "bad flip range"},
      {"99999999999 z", "bad flip number"},
      {"4 Z", "unknown key"},
  };
  for (const bad_case& c : bad) {
    std::string error;
    EXPECT_FALSE(headless::parse_input_script(c.script, &error)) << c.script;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.script << " gave " << error;
  }
}

TEST_F(PlatformInput, JoypadBitsFollowTheScriptFlipByFlip) {
  headless::options opts;
  opts.input_script =
      "0 down+z\n"
      "1 num4+space\n"
      "2-3 esc+up+right\n"
      "4 num8+num6+x+c+a+s+d+q+w\n";
  start(opts);
  // Flips 2 and 3 share the 2-3 range line, so they give the same bits, and flip 5 is in no line,
  // so it gives 0.
  const std::array<uint32_t, 6> expected{0x11u, 0x2002u, 0x100Cu, 0x100Cu, 0xFECu, 0u};
  for (size_t flip = 0; flip < expected.size(); ++flip) {
    EXPECT_EQ(joypad_state(pad1_and_keyboard), expected[flip]) << "flip " << flip;
    // Reading twice gives the same bits, so reading consumes nothing within a flip.
    EXPECT_EQ(joypad_state(pad1_and_keyboard), expected[flip]) << "read twice, flip " << flip;
    if (flip == 0) {
      EXPECT_EQ(key_down(key::z), 1);
      EXPECT_EQ(key_down(key::down), 1);
      EXPECT_EQ(key_down(key::num2), 0);
    }
    flip_screen();
  }
  EXPECT_EQ(joypad_state(1), 0u);  // only pad 1 merged with the keyboard is read
}

TEST_F(PlatformWindow, ACloseIsLatchedForEver) {
  headless::options opts;
  opts.input_script = "3 close\n";
  start(opts);
  // close is scripted for flip 3, so flips 0 to 2 report nothing.
  for (int flip = 0; flip < 3; ++flip) {
    EXPECT_EQ(process_messages(), 0) << flip;
    flip_screen();
  }
  EXPECT_NE(process_messages(), 0);
  // Once seen, close stays set after more flips and more calls.
  flip_screen();
  EXPECT_NE(process_messages(), 0);
  EXPECT_NE(process_messages(), 0);
  EXPECT_STREQ(headless::exit_reason(), "closed");
}

TEST_F(PlatformWindow, ExitReasonIsWhatEndedTheRunFirst) {
  struct run_case {
    std::string script;
    int max_flips;
    std::string reason;
  };
  // Runs end on the flip limit of 2, on esc from flip 1, and on close at flip 5; with no script
  // and a limit of 9, the six flips end with the reason "closed".
  for (const run_case& c : std::vector<run_case>{{"", 2, "flips"},
                                                 {"1-9 esc", 2, "esc"},
                                                 {"5 close", 9, "closed"},
                                                 {"", 9, "closed"}}) {
    headless::options opts;
    opts.input_script = c.script;
    opts.max_flips = c.max_flips;
    start(opts);
    // The loop stops at the first of three things: process_messages reporting an end, escape down,
    // or six flips.
    for (int flip = 0; flip < 6 && !process_messages() && !key_down(key::escape); ++flip) {
      flip_screen();
    }
    EXPECT_STREQ(headless::exit_reason(), c.reason.c_str()) << c.script;
  }
}

TEST_F(PlatformWindow, SoundLogLinesAreStampedWithTheFlip) {
  headless::options opts;
  opts.write_sound_log = true;
  start(opts);
  // An event logged before any flip is stamped 0 and the line after two flips is stamped 2; both
  // are kept in memory and also written to sound.log in the scratch folder, one per line.
  headless::log_event("music 6");
  flip_screen();
  flip_screen();
  platform_internal::log_sound_line("play Sound\\enter.wav");
  const std::vector<std::string> expected{"0 music 6", "2 play Sound\\enter.wav"};
  EXPECT_EQ(headless::sound_log(), expected);
  std::ifstream file(path("sound.log"));
  std::stringstream text;
  text << file.rdbuf();
  EXPECT_EQ(text.str(), "0 music 6\n2 play Sound\\enter.wav\n");
}

}  // namespace
