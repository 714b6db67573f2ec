// The direction-command recogniser on the millisecond clock: each step sets
// the pad word at a time (ms from the start of the sequence) and runs the
// recogniser as a poll would.
#include <gtest/gtest.h>

#include <vector>

#include "core/headless_game.h"
#include "core/input.h"
#include "platform/headless.h"
#include "platform/platform.h"

namespace {

// Direction bits in the pad word; a diagonal is their OR, so down | right is 5.
constexpr uint32_t down = 1;
constexpr uint32_t left = 2;
constexpr uint32_t right = 4;
constexpr uint32_t up = 8;

struct step {
  int at_ms;
  uint32_t pad;
  // The command the recogniser should hold right after this step, -1 for none.
  int32_t command;  // expected after this step
};

// Puts the virtual clock on a whole millisecond, so steps land exactly.
int aligned_base_ms() {
  // The 1000 ms wait puts at least a second between successive calls, which HistoryIsForgotten
  // relies on to land more than 300 ms after its entry.
  wait_ms(1000);
  while (now_us() % 1000 != 999) {
  }
  return now_ms();
}

std::vector<int32_t> run_steps(input& in, const std::vector<step>& steps) {
  const int base = aligned_base_ms();
  std::vector<int32_t> seen;
  for (const step& s : steps) {
    // Waits out the rest of the step's offset from base, then sets the pad and polls once.
    wait_ms(base + s.at_ms - now_ms());
    in.pad = s.pad;
    in.track_commands();
    seen.push_back(in.command);
  }
  return seen;
}

std::vector<int32_t> expected_of(const std::vector<step>& steps) {
  std::vector<int32_t> out;
  for (const step& s : steps) out.push_back(s.command);
  return out;
}

class InputCommands : public ::testing::Test {
 protected:
  // Declared before kit, so the kit starts inside the scratch directory and shuts down before that
  // directory is removed.
  headless_game::scoped_workdir dir{false};
  headless_game::scoped_kit kit;
};

TEST_F(InputCommands, TimedSequencesGiveTheirCommands) {
  struct sequence {
    const char* name;
    std::vector<step> steps;
  };
  // Commands: 0 right-right, 1 left-left, 3 up-up, 2 down-down, 5 down-down-down, 4 down-up-down,
  // 6 left-right-left, 7 right-left-right. Presses under 30 ms apart merge, and an entry more than
  // 300 ms old is gone.
  const sequence cases[] = {
      {"double tap right 40 ms apart", {{0, right, -1}, {20, 0, -1}, {40, right, 0}}},
      {"double tap left", {{0, left, -1}, {50, 0, -1}, {100, left, 1}}},
      {"double tap up", {{0, up, -1}, {50, 0, -1}, {100, up, 3}}},
      {"right again 350 ms later: history already empty",
       {{0, right, -1}, {20, 0, -1}, {320, 0, -1}, {350, right, -1}}},
      {"second press exactly 300 ms later still counts",
       {{0, right, -1}, {20, 0, -1}, {300, right, 0}}},
      {"second press 29 ms later merges into the first entry",
       {{0, right, -1}, {10, 0, -1}, {29, right, -1}}},
      {"second press 30 ms later is an entry of its own",
       {{0, right, -1}, {10, 0, -1}, {30, right, 0}}},
      {"down down down: 2 at the second press, 5 at the third",
       {{0, down, -1}, {40, 0, -1}, {80, down, 2}, {120, 0, -1}, {160, down, 5}}},
      {"down up down, no release between", {{0, down, -1}, {40, up, -1}, {80, down, 4}}},
      {"left right left", {{0, left, -1}, {40, right, -1}, {80, left, 6}}},
      {"right left right", {{0, right, -1}, {40, left, -1}, {80, right, 7}}},
      {"holding makes one entry", {{0, right, -1}, {16, right, -1}, {33, right, -1}}},
  };
  for (const sequence& c : cases) {
    SCOPED_TRACE(c.name);
    input in;
    EXPECT_EQ(run_steps(in, c.steps), expected_of(c.steps));
  }
}

TEST_F(InputCommands, DirectionsWithin29MsFormOneDiagonalEntry) {
  input in;
  run_steps(in, {{0, down, -1}, {20, down | right, -1}});
  // Down at 0 and right at 20 fall within 29 ms, so the newest entry becomes 1 | 4 = 5 and no
  // second entry is made.
  EXPECT_EQ(in.history[4], 5);
  EXPECT_EQ(in.history[3], 0);
  EXPECT_EQ(in.match_command(), -1);
}

TEST_F(InputCommands, HistoryIsForgottenAfter300Ms) {
  input in;
  run_steps(in, {{0, right, -1}, {10, 0, -1}, {300, 0, -1}});
  EXPECT_NE(in.last_entry, 0);
  EXPECT_EQ(in.history[4], 4);
  // The new base comes after another second-long wait, so the entry is at least 301 ms old and
  // last_entry and the whole history are cleared.
  run_steps(in, {{1, 0, -1}});  // 301 ms or more after the entry
  EXPECT_EQ(in.last_entry, 0);
  EXPECT_EQ(in.history, (std::array<int32_t, 5>{}));
}

TEST(InputMatch, LongestCommandWinsAndTheEarlierOneOnATie) {
  struct match_case {
    std::array<int32_t, 5> history;  // oldest first
    int32_t expected;
  };
  // History is oldest first: three downs match 5 rather than 2, down-up-down gives 4, and a
  // trailing down-down after an up gives 2; a single press or repeated diagonals match nothing.
  const match_case cases[] = {
      {{0, 0, 0, 4, 4}, 0},
      {{0, 0, 0, 1, 1}, 2},
      {{0, 0, 1, 1, 1}, 5},
      {{0, 1, 1, 1, 1}, 5},
      {{0, 0, 1, 8, 1}, 4},
      {{0, 0, 8, 1, 1}, 2},
      {{0, 0, 0, 0, 4}, -1},
      {{0, 0, 0, 5, 5}, -1},
      {{0, 0, 0, 0, 0}, -1},
  };
  headless_game::scoped_workdir dir(false);
  input in;
  for (const match_case& c : cases) {
    in.history = c.history;
    EXPECT_EQ(in.match_command(), c.expected);
  }
}

}  // namespace
