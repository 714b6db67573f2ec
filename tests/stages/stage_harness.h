// A harness for the stage classes: a headless run of the real game loop
// with the placeholder assets, a player preset with its progress, a stage
// entered by number as the field map hands it over, and passes stepped
// one at a time with scripted input. Input scripts count flips; each pass
// of a stage in play flips once, a dialogue or fade flips on its own.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "actors/deer.h"
#include "core/fieldmap.h"
#include "core/globals.h"
#include "core/headless_game.h"
#include "core/main_loop.h"
#include "core/pausemenu.h"
#include "core/stage.h"
#include "core/stagemanager.h"
#include "stages/passage.h"
#include "tools/lib/stage_session.h"

// An active walk-in door as a room sets it: its cell and where it leads.
void expect_walk_in_door(const door& d, const door_record& expected);

// Lines of an input script that press a key (held one flip) count times,
// every `every` flips from flip `from`.
std::string presses(const std::string& key, int from, int count, int every = 2);

class StageHarness : public ::testing::Test {
 private:
  stage_session session_;  // before player, which lives in it

 protected:
  StageHarness();
  ~StageHarness() override;

  // Starts the kit with the input script, without raster, and readies the
  // player; a second start ends the first run.
  void start(const std::string& input, const player_preset& preset = {});
  // Enters a stage as the field map hands it over (the pass runs its
  // first frame), after start.
  void enter(int32_t number) { session_.enter(number); }
  // The same for a field-map cell: the player's map cursor on it first.
  void enter_cell(int32_t number) {
    player.map_row = number / 10;
    player.map_col = number % 10;
    enter(number);
  }
  // One pass of the game loop; false once the run ended (quit, closed).
  bool step() { return session_.step(); }
  // The live room's enemies out of the way, none left as the last one hit.
  void clear_enemies();
  // Door 0 of the live room taken at the next pass, as a static door would
  // be: into a room, at a point.
  void take_door(int32_t number, int32_t x, int32_t y);
  // Puts the player at a point and lets it land: standing after 3 passes.
  void stand_at(int32_t x, int32_t y);
  // The player standing in a walk-in door's cell, up pressed by the input:
  // in the next room within so many passes.
  void walk_in(const door& d, int32_t target_stage, int passes);
  // One kill short of `kills` the room plays on; at `kills` it clears in
  // the next pass.
  void expect_clear_at_kills(int32_t kills);
  // Passes until the condition holds: the passes taken, or -1 after limit.
  int step_until(const std::function<bool()>& condition, int limit);
  // Passes while the stage plays, until it leaves play or limit passes.
  int step_while_playing(int limit);

  STAGE& stage() const { return *current_stage; }
  template <class S>
  S& stage_as() const {
    S* s = dynamic_cast<S*>(current_stage);
    EXPECT_NE(s, nullptr) << "the live stage is not of the expected class";
    return *s;
  }
  // How many sound-log lines end with the event ("play Sound\\page.wav").
  static int count_log(const std::string& event);
  // Dialogue pages read so far in this run.
  static int pages_read() { return count_log("play Sound\\page.wav"); }

  // Ends the run: the stage, the kit, the working folder.
  void stop();

  deer& player = session_.player;

 private:
  std::unique_ptr<headless_game::scoped_workdir> dir_;
};
