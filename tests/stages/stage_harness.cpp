/*
 * Runs the harness's helpers over a stage_session: it starts and stops a headless run in its own
 * working folder, builds input scripts, and forces doors, kill counts and positions on the live
 * stage. It also steps passes until a condition holds. start calls stop first, so a previous run's
 * session and folder end before the new ones begin, and the destructor stops as well. Helpers that
 * read stage() need start and an enter first.
 */
#include "stages/stage_harness.h"

#include "actors/enemy.h"
#include "platform/headless.h"

// Each line is "<flip> <key>". For example, from 1, count 3, every 2 gives "1 key\n3 key\n5
// key\n"; a count of zero or less gives an empty script.
std::string presses(const std::string& key, int from, int count, int every) {
  std::string script;
  for (int i = 0; i < count; ++i) script += std::to_string(from + i * every) + " " + key + "\n";
  return script;
}

// Besides matching the record, the door must be active with kind 0, where forced doors such as
// take_door's use kind 1.
void expect_walk_in_door(const door& d, const door_record& expected) {
  EXPECT_EQ(d.x, expected.x);
  EXPECT_EQ(d.y, expected.y);
  EXPECT_EQ(d.target_x, expected.to.x);
  EXPECT_EQ(d.target_y, expected.to.y);
  EXPECT_EQ(d.target_stage, expected.to.stage);
  EXPECT_EQ(d.active, 1);
  EXPECT_EQ(d.kind, 0);
}

StageHarness::StageHarness() = default;

StageHarness::~StageHarness() { stop(); }

void StageHarness::stop() {
  // The session stops before the folder is reset, so the run ends while its working folder still
  // exists.
  session_.stop();
  dir_.reset();
}

void StageHarness::start(const std::string& input, const player_preset& preset) {
  stop();
  dir_ = std::make_unique<headless_game::scoped_workdir>();
  headless::options opts = headless_game::scoped_kit::no_raster_options();
  opts.input_script = input;
  ASSERT_TRUE(session_.start(opts, preset));
}

void StageHarness::clear_enemies() {
  stage().last_hit_enemy = nullptr;
  for (ENEMY* e : stage().enemy_slots) e->alive = 0;
}

void StageHarness::take_door(int32_t number, int32_t x, int32_t y) {
  // The point (-100000, -100000) is far from any cell, and kind 1 makes the door be taken at the
  // next pass without the player standing in it.
  stage().doors[0].set(-100000, -100000, x, y, number);
  stage().doors[0].kind = 1;
  stage().door_count = 1;
  step();
  ASSERT_EQ(player.get_stage_no(), number);
}

void StageHarness::stand_at(int32_t x, int32_t y) {
  player.x = x;
  player.y = y;
  // Three passes to fall and land; state 1 is what the assertion takes as standing.
  for (int i = 0; i < 3; ++i) step();
  ASSERT_EQ(player.state, 1);
}

void StageHarness::expect_clear_at_kills(int32_t kills) {
  // For kills 10, the pass at 9 must leave clear_state 0 and the pass at 10 must set it to 1.
  stage().set_kill_count(kills - 1);
  step();
  EXPECT_EQ(stage().clear_state, 0) << "one kill short";
  stage().set_kill_count(kills);
  step();
  EXPECT_EQ(stage().clear_state, 1);
}

void StageHarness::walk_in(const door& d, int32_t target_stage, int passes) {
  const int32_t x = d.x;  // the room, and its doors, may be gone once left
  const int32_t y = d.y;
  // The offsets put the player inside the door's cell rather than on its corner.
  player.x = x + 10;
  player.y = y + 20;
  ASSERT_GE(step_until([&] { return player.get_stage_no() == target_stage; }, passes), 0)
      << "through the door at (" << x << ", " << y << ")";
}

int StageHarness::step_until(const std::function<bool()>& condition, int limit) {
  // The condition is checked before each pass, so one that already holds returns 0. If step
  // reports the run ended, one last check picks passes + 1 or -1. After limit passes a final check
  // returns limit or -1.
  for (int passes = 0; passes < limit; ++passes) {
    if (condition()) return passes;
    if (!step()) return condition() ? passes + 1 : -1;
  }
  return condition() ? limit : -1;
}

int StageHarness::step_while_playing(int limit) {
  // Done as soon as the field map's mode is anything but mode_stage.
  return step_until([] { return field_map.mode() != fieldmap::mode_stage; }, limit);
}

int StageHarness::count_log(const std::string& event) {
  int n = 0;
  for (const std::string& line : headless::sound_log()) {
    // Shorter lines are skipped before compare, which would otherwise throw out_of_range; an empty
    // event matches every line.
    if (line.size() >= event.size() &&
        line.compare(line.size() - event.size(), event.size(), event) == 0) {
      ++n;
    }
  }
  return n;
}
