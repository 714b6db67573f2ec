// A field map and a player past the opening stage on the headless kit with
// the placeholder sounds, a live stage that records the awards it pays,
// and field-map frames driven one at a time with the keys of that frame.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "actors/deer.h"
#include "core/fieldmap.h"
#include "core/globals.h"
#include "core/input.h"
#include "core/settings.h"
#include "fixtures/test_stage.h"

class award_stage : public test_stage {
 public:
  void award_clear(deer&) override { awards.push_back("clear"); }
  void award_great(deer&) override { awards.push_back("great"); }
  std::vector<std::string> awards;
};

using key_flag = int32_t input::*;

class field_map_test : public headless_stage_test {
 protected:
  // Starts the kit (a modal dialogue reads the script's keys).
  void begin(const std::string& script = "") {
    start(script);
    std::filesystem::remove("save.dat");
    auto_save = 0;
    game_input.clear();
    current_stage = &stage;
    player.techniques[0] = 1;  // the opening stage is behind us
  }
  void TearDown() override {
    std::filesystem::remove("save.dat");
    auto_save = 1;
    game_input.clear();
    headless_stage_test::TearDown();
  }

  // One field-map frame with these flags set (just-pressed or held).
  void frame(std::initializer_list<key_flag> keys = {}) {
    game_input.clear();
    for (const key_flag k : keys) game_input.*k = 1;
    map.update(player);
  }
  void frames(int n, std::initializer_list<key_flag> keys = {}) {
    for (int i = 0; i < n; ++i) frame(keys);
  }

  void put_cursor(int32_t cell) {
    player.map_row = cell / 10;
    player.map_col = cell % 10;
  }
  int32_t& cell_state(int32_t cell) { return player.stage_results.at(cell); }
  static bool saved() { return std::filesystem::exists("save.dat"); }

  award_stage stage;
  deer player;
  fieldmap map;
};
