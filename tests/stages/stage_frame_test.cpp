// The shared stage frame: the intro forms' opening frames, scripted doors,
// the music switch, the slot fill, bounded map edits and the tile tables.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "actors/deer.h"
#include "core/globals.h"
#include "core/input.h"
#include "fixtures/test_stage.h"
#include "platform/headless.h"
#include "stages/stage_frame.h"
#include "stages/stage_harness.h"

namespace {

// One page whose only text is in its first line, enough for run_intro to show and finish it.
constexpr page_text one_page[] = {{"はじまり", "", "", "", 0, 1}};

// A bare room whose script runs one intro form and notes when it showed.
class intro_stage : public stage_frame {
 public:
  // Form 4 parks the messenger with parked_award and every other form with parked. The map is a
  // 640 by 480 floor room, so update has ground to run on.
  explicit intro_stage(intro_form f, int32_t music = no_music) : form(f), music_(music) {
    park_intro(intro, one_page, f.form == 4 ? parked_award : parked);
    map.load(640, 480, floor_room_table);
  }
  // script_frames counts from 1, so shown_in records the script frame in which run_intro reported
  // shown.
  void script(deer& player) override {
    ++script_frames;
    const intro_step step = run_intro(intro, player, form, music_);
    if (step == intro_step::shown) shown_in.push_back(script_frames);
    if (step == intro_step::counting && modal_ran() != 0) ++modal_counting_frames;
  }
  intro_form form;
  Messenger intro;
  int script_frames = 0;
  int modal_counting_frames = 0;
  std::vector<int> shown_in;

 private:
  int32_t music_ = no_music;
};

class StageFrame : public headless_stage_test {};

// A form 1 limit three lower (20002 against 20005) opens three frames earlier, in frame 3 instead
// of 6. Form 2 opens a frame later than forms 1 and 3. Thirty frames leave room to catch a second
// opening.
TEST_F(StageFrame, IntroFormsOpenInTheirFrameAndOnlyOnce) {
  struct form_case {
    intro_form form;
    int opens_in;
  };
  const form_case cases[] = {
      {{1, 20005, false}, 6}, {{1, 20002, false}, 3}, {{2, 20005, false}, 7},
      {{3, 20005, false}, 6}, {{4, 0, false}, 6},
  };
  start(presses("down", 1, 400));
  for (const form_case& c : cases) {
    SCOPED_TRACE("form " + std::to_string(c.form.form) + " limit " +
                 std::to_string(c.form.limit));
    intro_stage stage(c.form);
    current_stage = &stage;
    deer player;
    // poll before update advances the scripted input once per frame, so the down presses reach the
    // messenger.
    for (int frame = 0; frame < 30; ++frame) {
      game_input.poll();
      stage.update(player);
    }
    ASSERT_EQ(stage.shown_in.size(), 1u);
    EXPECT_EQ(stage.shown_in[0], c.opens_in);
    EXPECT_TRUE(stage.intro.read_through);
  }
}

// bgm starts at 3, so the switch to 12 shows both in the field and in exactly one music log line.
TEST_F(StageFrame, ModalCountingAndTheMusicSwitch) {
  start(presses("down", 1, 100));
  intro_stage stage({1, 20005, true}, 12);
  stage.bgm = 3;
  current_stage = &stage;
  deer player;
  for (int frame = 0; frame < 10; ++frame) {
    game_input.poll();
    stage.update(player);
  }
  // Frames 1-5 count; the fifth also wakes the figure.
  EXPECT_EQ(stage.modal_counting_frames, 5);
  EXPECT_EQ(stage.intro.x, stage_frame::intro_shown);
  EXPECT_EQ(stage.intro.active, 0);
  EXPECT_EQ(stage.bgm, 12);  // stored, so a door compares the right number
  EXPECT_EQ(count_log("music 12"), 1);
}

// A room that opens its doors from the script.
class door_stage : public stage_frame {
 public:
  // The using declarations expose the protected door and map helpers so the test can call them
  // directly.
  door_stage() { map.load(640, 480, floor_room_table); }
  using stage_frame::clear_cell;
  using stage_frame::open_immediate_door;
  using stage_frame::open_walk_in_door;
  using stage_frame::set_map_width;
};

// An immediate door is kind 1 placed at x -100000. Only the first walk-in door registers.
// clear_cell ignores cells outside the store, and the width is capped at 3000.
TEST(StageFrameDoors, ScriptedDoorsAndBoundedMapEdits) {
  door_stage stage;
  stage.open_immediate_door(0, 400, 102);
  EXPECT_EQ(stage.door_count, 1);
  EXPECT_EQ(stage.doors[0].kind, 1);
  EXPECT_EQ(stage.doors[0].x, -100000);
  EXPECT_EQ(stage.doors[0].target_stage, 102);

  door_stage walk;
  walk.open_walk_in_door(500, 400, 10, 20, 140);
  walk.open_walk_in_door(100, 400, 0, 0, 141);  // only the first opens
  EXPECT_EQ(walk.door_count, 1);
  EXPECT_EQ(walk.doors[0].target_stage, 140);
  EXPECT_EQ(walk.doors[0].active, 1);
  EXPECT_EQ(walk.doors[0].kind, 0);

  walk.clear_cell(3, 9);
  EXPECT_EQ(walk.map.code(3, 9), 0);
  walk.clear_cell(60, 0);  // outside the store: nothing
  walk.clear_cell(-1, 9);
  walk.set_map_width(5000);
  EXPECT_EQ(walk.map.width, 3000);
}

// tile_rows stores column-major with 20 rows per column. Row 1 "203" at column 0 gives
// small_table[0*20+1] == 2, and row 0 "010" at column 1 gives small_table[1*20+0] == 1.
constexpr const char* small_rows[] = {"010", "203"};
constexpr auto small_table = tile_rows<3, 20>(small_rows);
static_assert(small_table[0 * 20 + 1] == 2 && small_table[1 * 20 + 0] == 1 &&
              small_table[2 * 20 + 1] == 3 && small_table[1 * 20 + 1] == 0);
// An empty page list never fits.
static_assert(!pages_fit(std::array<page_text, 0>{}));
constexpr page_text too_long[] = {
    {"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほま", "", "", "", 0, 0}};
static_assert(!pages_fit(too_long));  // 31 two-byte characters: 62 bytes

}  // namespace
