// A small enemy class for tests, written as every enemy class is: its
// constants through build, a think with the prologue, the airborne state 0,
// a walking state 1 and the standard dying state 10. What it walks like and
// how it dies are switches of the test, so one class covers the idioms.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "core/image_catalogue.h"
#include "enemies/enemy_common.h"
#include "fixtures/test_stage.h"

class sample_walker : public ENEMY {
 public:
  static constexpr image_group sheet = images("Image\\nochi01.png");
  static constexpr dying_sequence standard_dying{
      .sheet = sheet, .frames = dying_frames::five_each, .cell = 2};

  // The test's switches; static, so the class keeps ENEMY's layout.
  static inline int32_t speed = 3;
  static inline ledge_rule ledge = ledge_rule::probe;
  static inline turn_rule turn = turn_rule::next_frame;
  static inline dying_sequence dying = standard_dying;

  static void restore_switches() {
    speed = 3;
    ledge = ledge_rule::probe;
    turn = turn_rule::next_frame;
    dying = standard_dying;
  }

  sample_walker() {
    build({.hp = 40, .width = 50, .height = 50, .power = 20, .shots = 2,
           .flags = enemy_flag::contact},
          {{elements::strike, ENEMY::resists}, {elements::slash, ENEMY::weak}});
  }

  void think(deer&) override {
    start_dying_when_beaten();
    switch (state) {
      case 0:
        image = sheet_cell(sheet, 0);
        break;
      case 1:
        walk_step(speed, ledge, turn);
        animate(sheet, 10, 19);
        break;
      case 10:
        run_dying(dying);
        break;
      default:
        break;
    }
  }
  void on_hit() override { raise_hit_flag(); }

  using ENEMY::aim_at;
  using ENEMY::animate;
  using ENEMY::face_player;
  using ENEMY::fire_from_centre;
  using ENEMY::run_dying;
  using ENEMY::walk_step;
};
static_assert(has_enemy_shape<sample_walker>);

// 600x300 with a floor whose top is y 200 (row 4): solid in columns 0-5
// (x 0-299), a gap over columns 6-7 (x 300-399), a code-5 cell in column 8
// (x 400-449), solid again in columns 9-11, and a wall standing on the floor
// in column 11 (x 550-599, y 150-199). A 50x50 body stands on it at y 150.
inline constexpr std::array<int32_t, 12 * 20> ledge_room_table = [] {
  std::array<int32_t, 12 * 20> table{};
  for (int c = 0; c < 12; ++c) {
    if (c == 6 || c == 7) continue;
    table[c * 20 + 4] = c == 8 ? 5 : 1;
  }
  table[11 * 20 + 3] = 1;
  return table;
}();

// The test stage with the ledge room, the kit's sounds, and distinct
// stand-in handles in every image slot, so a test can tell pictures apart.
class enemy_shape_test : public headless_stage_test {
 protected:
  static constexpr int32_t floor_top = 200;
  static constexpr int32_t standing_y = floor_top - 50;

  void SetUp() override {
    start("");
    stage.map.load(600, 300, ledge_room_table);
    current_stage = &stage;
    for (int i = 0; i < image_slot_count; ++i) image_handles[i] = 1000 + i;
    sample_walker::restore_switches();
    player.x = 20;  // out of every enemy's way
    player.y = 0;
  }
  void TearDown() override {
    image_handles.fill(0);
    sample_walker::restore_switches();
    headless_stage_test::TearDown();
  }

  test_stage stage;
  deer player;
};
