// The boards and the walker with a board on its back: how they move and
// what they hand their riders, that nothing hurts a board, the crumbling
// boards' frames, riding (the lowest slot carries), and the walker's chase,
// ledges and death.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/globals.h"
#include "core/input.h"
#include "enemies/hari.h"
#include "enemies/sample_enemy.h"
#include "enemies/step.h"
#include "enemies/step2.h"
#include "enemies/step3.h"
#include "enemies/step4.h"
#include "enemies/step5.h"
#include "enemies/stepnochi.h"
#include "fixtures/enemy_bench.h"
#include "platform/headless.h"

namespace {

// The arrays a stage would hold.
struct board_arrays {
  std::array<step, 2> steps{};
  std::array<step2, 2> step2s{};
  std::array<step3, 1> step3s{};
  std::array<step4, 1> step4s{};
  std::array<step5, 2> step5s{};
  std::array<stepnochi, 1> walkers{};
  std::array<hari, 1> spikes{};
};

using spawner = array_spawner<board_arrays>;

// The ledge room of the enemy shape: floor top 200 with a gap at x 300-399,
// a wall at x 550-599 over y 150-199, the map 600 wide.
class Platforms : public array_field_test<board_arrays> {
 protected:
  void SetUp() override {
    array_field_test::SetUp();
    camera_x = camera_y = 0;
  }

  // The player (30x30) standing with its top-left at (x, y).
  void stand_player(int32_t x, int32_t y) {
    player.x = x;
    player.y = y;
    player.state = 1;
    player.grounded = 1;
    player.vspeed = 0;
    player.hp = 500;
    player.blink = 0;
  }
  // One stage frame, then the player's own step (no key held).
  void frame() {
    stage.update(player);
    player.advance_frame();
  }
};

TEST_F(Platforms, BoardsHoverUnhurtAndHandTheirStepToRiders) {
  const kit_handle plain = board_sheet[0];
  const kit_handle crumbling = board_sheet[1];
  const kit_handle wide = images("Image\\step3.png");
  const kit_handle blank = blank_image();
  const struct {
    const char* name;
    spawner place;
    int32_t x, y, facing, param_a, width;
    std::array<int32_t, 3> xs;       // after frames 1, 2, 3
    std::array<int32_t, 3> carries;  // carry_dx in those frames
    int32_t end_facing;
    kit_handle image;
  } rows[] = {
      {"step stands still", spawn<&board_arrays::steps>, 100, 100, 1, 0, 50,
       {100, 100, 100}, {0, 0, 0}, 1, plain},
      {"step with param_a is blank", spawn<&board_arrays::steps>, 100, 100, 1, 1, 50,
       {100, 100, 100}, {0, 0, 0}, 1, blank},
      {"step2 right", spawn<&board_arrays::step2s>, 100, 100, 1, 0, 50,
       {102, 104, 106}, {2, 2, 2}, 1, plain},
      {"step2 left, its stage value overwritten", spawn<&board_arrays::step2s>, 100, 100, 0, 77,
       50, {98, 96, 94}, {-2, -2, -2}, 0, plain},
      {"step2 reaches the wall part way and turns", spawn<&board_arrays::step2s>, 497, 160, 1, 0,
       50, {499, 500, 498}, {2, 1, -2}, 0, plain},
      {"step2 at the map's left edge", spawn<&board_arrays::step2s>, 1, 100, 0, 0, 50,
       {0, 2, 4}, {-1, 2, 2}, 1, plain},
      {"step3 right", spawn<&board_arrays::step3s>, 100, 100, 1, 0, 300, {101, 102, 103},
       {1, 1, 1}, 1, wide},
      {"step3 stopped at once hands nothing", spawn<&board_arrays::step3s>, 248, 160, 1, 0, 300,
       {249, 250, 250}, {1, 1, 0}, 0, wide},
      {"step4 stands still", spawn<&board_arrays::step4s>, 100, 100, 1, 0, 50, {100, 100, 100},
       {0, 0, 0}, 1, crumbling},
      {"step5 right", spawn<&board_arrays::step5s>, 100, 100, 1, 0, 50, {103, 106, 109},
       {3, 3, 3}, 1, crumbling},
      {"step5 at the wall", spawn<&board_arrays::step5s>, 496, 160, 1, 0, 50, {499, 500, 497},
       {3, 1, -3}, 0, crumbling},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    clear_field();
    ENEMY* board = r.place(*arrays, stage, r.x, r.y, r.facing);
    ASSERT_NE(board, nullptr);
    board->set_params(r.param_a, 0);
    EXPECT_EQ(board->width, r.width);
    EXPECT_EQ(board->height, 6);
    EXPECT_EQ(board->max_hp, 10);
    EXPECT_EQ(board->rideable, 1);
    EXPECT_EQ(board->flying, 1);
    EXPECT_EQ(board->shot_slots, 0);
    for (size_t f = 0; f < 3; ++f) {
      player.shots[0] = test_shot(2, board->x, board->y, 50, 25, elements::slash);
      stage.update(player);
      EXPECT_EQ(board->x, r.xs[f]) << "frame " << f + 1;
      EXPECT_EQ(board->y, r.y) << "frame " << f + 1;
      EXPECT_EQ(board->carry_dx, r.carries[f]) << "frame " << f + 1;
      EXPECT_EQ(board->blink, 1) << "never hit, never flickering";
      EXPECT_EQ(board->hp, 10);
    }
    EXPECT_EQ(board->facing, r.end_facing);
    EXPECT_EQ(board->image, r.image);
  }
  EXPECT_EQ(stage.kill_count(), 0);
}

TEST_F(Platforms, TheLowestSlotCarriesTheRider) {
  // Two boards with their tops at y 100 under the player: step2 moving
  // right, step5 moving left. Whichever holds the lower slot carries.
  const struct {
    const char* name;
    bool step2_first;
    int32_t player_x;  // after five frames
  } rows[] = {
      {"step2 in slot 0", true, 130},
      {"step5 in slot 0", false, 105},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    clear_field();
    if (r.step2_first) {
      ASSERT_NE(spawn<&board_arrays::step2s>(*arrays, stage, 100, 100, 1), nullptr);
      ASSERT_NE(spawn<&board_arrays::step5s>(*arrays, stage, 110, 100, 0), nullptr);
    } else {
      ASSERT_NE(spawn<&board_arrays::step5s>(*arrays, stage, 110, 100, 0), nullptr);
      ASSERT_NE(spawn<&board_arrays::step2s>(*arrays, stage, 100, 100, 1), nullptr);
    }
    stand_player(120, 70);
    for (int f = 0; f < 5; ++f) frame();
    EXPECT_EQ(player.x, r.player_x);
    EXPECT_EQ(player.y, 70);
    EXPECT_EQ(player.grounded, 1);
  }
}

TEST_F(Platforms, RidersOnBoardsAndTheInvisibleFloor) {
  // The player dropped over an invisible step lands on it and stays.
  ENEMY* hidden = spawn<&board_arrays::steps>(*arrays, stage, 100, 100, 1);
  ASSERT_NE(hidden, nullptr);
  hidden->set_params(1, 0);
  stand_player(110, 20);
  player.state = 0;
  player.grounded = 0;
  for (int f = 0; f < 30; ++f) frame();
  EXPECT_EQ(player.y, 70);
  EXPECT_EQ(player.grounded, 1);
  EXPECT_EQ(hidden->image, blank_image());

  // An enemy rides too: a spike that fell onto the wide board goes with it.
  clear_field();
  ENEMY* wide = spawn<&board_arrays::step3s>(*arrays, stage, 100, 100, 1);
  ENEMY* spike = spawn<&board_arrays::spikes>(*arrays, stage, 150, 60, 1);
  ASSERT_NE(wide, nullptr);
  ASSERT_NE(spike, nullptr);
  for (int f = 0; f < 40; ++f) stage.update(player);
  EXPECT_EQ(wide->x, 140);
  EXPECT_EQ(spike->y, 75);
  // Its fall reaches the board in frame 5 (1 + 2 + 3 + 4 + 5 = 15); stopped
  // on it in frame 6, it rides from then on.
  EXPECT_EQ(spike->x, 150 + 35);
}

TEST_F(Platforms, CrumblingBoardsGiveWayAfterElevenFramesForTwentyOne) {
  // The player stands on the board from frame 0. Frame 1 finds it; the
  // board stays solid through frame 12 and is gone from 13 to 33, when it
  // turns solid again (rideable from frame 34 on).
  struct checkpoint {
    int frame;
    int32_t state, timer, rideable;
    bool player_on_top;
  };
  const std::vector<checkpoint> checkpoints{
      {1, 2, 0, 1, true},   {11, 2, 10, 1, true}, {12, 3, 0, 1, true},  {13, 3, 1, 0, false},
      {32, 3, 20, 0, false}, {33, 0, 0, 0, false}, {34, 0, 0, 1, false}, {60, 0, 0, 1, false},
  };
  const struct {
    const char* name;
    spawner place;
    int32_t speed;
  } boards[] = {
      {"step4", spawn<&board_arrays::step4s>, 0},
      {"step5", spawn<&board_arrays::step5s>, 3},
  };
  for (const auto& b : boards) {
    SCOPED_TRACE(b.name);
    clear_field();
    ENEMY* board = b.place(*arrays, stage, 100, 100, 1);
    ASSERT_NE(board, nullptr);
    stand_player(110, 70);
    int done = 0;
    for (const checkpoint& c : checkpoints) {
      while (done < c.frame) {
        frame();
        ++done;
      }
      EXPECT_EQ(board->state, c.state) << "frame " << c.frame;
      EXPECT_EQ(board->state_timer, c.timer) << "frame " << c.frame;
      EXPECT_EQ(board->rideable, c.rideable) << "frame " << c.frame;
      EXPECT_EQ(player.y == 70, c.player_on_top) << "frame " << c.frame;
      EXPECT_EQ(board->x, 100 + b.speed * c.frame) << "frame " << c.frame;
    }
    EXPECT_GT(player.y, 150) << "fell through to the floor";
  }

  // Another rider never starts it.
  clear_field();
  ENEMY* board = spawn<&board_arrays::step4s>(*arrays, stage, 100, 100, 1);
  ENEMY* spike = spawn<&board_arrays::spikes>(*arrays, stage, 100, 75, 1);
  ASSERT_NE(board, nullptr);
  ASSERT_NE(spike, nullptr);
  player.x = 20;
  player.y = 0;
  for (int f = 0; f < 40; ++f) stage.update(player);
  EXPECT_EQ(board->state, 0);
  EXPECT_EQ(spike->y, 75);
}

TEST_F(Platforms, StandingOnACrumblingBoard) {
  // The board at x 100, top 100, 50 wide; the player 30x30. The edges
  // count inclusively; step5 tests where its slide left it (x 103).
  const struct {
    const char* name;
    spawner place;
    int32_t player_x, player_y, grounded;
    int32_t state;
  } rows[] = {
      {"on top", spawn<&board_arrays::step4s>, 110, 70, 1, 2},
      {"right edge on its left end", spawn<&board_arrays::step4s>, 70, 70, 1, 2},
      {"a pixel short of its left end", spawn<&board_arrays::step4s>, 69, 70, 1, 0},
      {"left edge on its right end", spawn<&board_arrays::step4s>, 150, 70, 1, 2},
      {"a pixel past its right end", spawn<&board_arrays::step4s>, 151, 70, 1, 0},
      {"a pixel above", spawn<&board_arrays::step4s>, 110, 69, 1, 0},
      {"a pixel into it", spawn<&board_arrays::step4s>, 110, 71, 1, 0},
      {"not grounded", spawn<&board_arrays::step4s>, 110, 70, 0, 0},
      {"step5 moved to reach it", spawn<&board_arrays::step5s>, 153, 70, 1, 2},
      {"step5 moved away from it", spawn<&board_arrays::step5s>, 70, 70, 1, 0},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    clear_field();
    ENEMY* board = r.place(*arrays, stage, 100, 100, 1);
    ASSERT_NE(board, nullptr);
    stand_player(r.player_x, r.player_y);
    player.grounded = r.grounded;
    board->tick(player);
    EXPECT_EQ(board->state, r.state);
  }
}

TEST_F(Platforms, WalkerChasesThePlayerTwoPixelsAFrame) {
  // Landed at x 100 (centre 125), one frame of walking. The player is
  // high above, out of reach of its touch.
  const struct {
    const char* name;
    int32_t x, player_x;
    int32_t end_x, facing, carry_dx;
  } rows[] = {
      {"player far right", 100, 400, 102, 1, 2},
      {"centres level: it goes left", 100, 110, 98, 0, -2},  // 125 and 125
      {"player a pixel right", 100, 111, 102, 1, 2},
      {"player left", 100, 0, 98, 0, -2},
      {"a wall part way: nothing handed over", 499, 560, 500, 1, 0},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    clear_field();
    ENEMY* walker = spawn<&board_arrays::walkers>(*arrays, stage, r.x, standing_y, 0);
    ASSERT_NE(walker, nullptr);
    player.x = 20;
    player.y = 0;
    stage.update(player);  // lands
    ASSERT_EQ(walker->state, 1);
    EXPECT_EQ(walker->carry_dx, 0);
    player.x = r.player_x;
    stage.update(player);
    EXPECT_EQ(walker->x, r.end_x);
    EXPECT_EQ(walker->facing, r.facing);
    EXPECT_EQ(walker->carry_dx, r.carry_dx);
    EXPECT_EQ(walker->image, images("Image\\nochi01.png")[0]);
  }
}

TEST_F(Platforms, WalkerCarriesItsRiderOffTheLedge) {
  ENEMY* walker = spawn<&board_arrays::walkers>(*arrays, stage, 200, standing_y, 0);
  ASSERT_NE(walker, nullptr);
  EXPECT_EQ(walker->rideable, 1);
  EXPECT_EQ(walker->flying, 0);
  // On its back, a little right of its centre: it walks right under the
  // player, toward the gap at x 300.
  stand_player(212, standing_y - 30);
  for (int f = 1; f <= 50; ++f) frame();  // lands, then 49 steps
  EXPECT_EQ(walker->x, 298);
  EXPECT_EQ(walker->state, 1);
  EXPECT_EQ(player.x, 310);
  EXPECT_EQ(player.y, standing_y - 30);
  EXPECT_EQ(player.hp, 500) << "standing on it does not touch its box";
  frame();
  EXPECT_EQ(walker->x, 300);
  EXPECT_EQ(walker->state, 0) << "nothing under it: it falls";
  EXPECT_GT(walker->y, standing_y);
}

TEST_F(Platforms, WalkerHurtsOnTouchDiesAndStopsBeingSolid) {
  ENEMY* walker = spawn<&board_arrays::walkers>(*arrays, stage, 100, standing_y, 0);
  ASSERT_NE(walker, nullptr);
  EXPECT_EQ(walker->affinity[elements::strike], ENEMY::resists);
  EXPECT_EQ(walker->affinity[elements::slash], ENEMY::weak);
  EXPECT_EQ(walker->shots[0].kind, shot::contact_kind);

  // Touched from the side: 30.
  stand_player(140, standing_y + 10);
  stage.update(player);
  EXPECT_EQ(player.hp, 470);

  // On its back, level with its centre: it walks left with the player.
  stand_player(walker->x + 10, standing_y - 30);
  frame();
  frame();
  EXPECT_EQ(walker->x, 96);
  EXPECT_EQ(player.x, 106);
  // Slashed for 27, weak: 41 of its 40, in a frame it still walks.
  player.shots[0] = test_shot(2, walker->x, walker->y, 50, 27, elements::slash);
  frame();
  EXPECT_EQ(walker->hp, 0);
  EXPECT_EQ(stage.kill_count(), 1);
  EXPECT_EQ(player.x, 104);
  player.shots[0].reset();
  const int32_t body_x = walker->x;
  const int32_t rider_x = player.x;
  headless::clear_sound_log();

  // Timers 0 to 30 of its dying: solid and still, then gone.
  for (int f = 0; f < 30; ++f) {
    frame();
    ASSERT_EQ(walker->alive, 1) << "dying frame " << f;
    EXPECT_EQ(walker->x, body_x);
    EXPECT_EQ(player.x, rider_x) << "a dying body carries nobody along";
    EXPECT_EQ(player.y, standing_y - 30) << "still solid while dying";
  }
  EXPECT_EQ(walker->image, blank_image()) << "timer 29 blinks";
  frame();
  EXPECT_EQ(walker->alive, 0);
  EXPECT_GT(player.y, standing_y - 30) << "the player falls where it stood";
  EXPECT_EQ(count_log("play Sound\\nochi00.wav"), 1);
  EXPECT_EQ(stage.kill_count(), 1);
}

// Pictures drawn for real: a spinning crumbling board and the walker's
// board over its body.
class PlatformPictures : public headless_stage_test {
 protected:
  void SetUp() override {
    start("", true);
    stage.map.load(600, 300, ledge_room_table);
    current_stage = &stage;
    camera_x = camera_y = 0;
    player.x = 500;
    player.y = 0;
  }
  void TearDown() override {
    image_handles.fill(0);
    headless_stage_test::TearDown();
  }
  static kit_handle filled(int32_t width, int32_t height, uint32_t colour) {
    const kit_handle picture = make_empty_image(width, height);
    set_draw_target(picture);
    draw_box(0, 0, width, height, colour, 1);
    set_draw_target(draw_target_back);
    return picture;
  }
  static uint32_t pixel(int32_t x, int32_t y) {
    return headless::read_back_buffer()[static_cast<size_t>(y * 640 + x)] & 0xFFFFFFu;
  }

  test_stage stage;
  deer player;
};

TEST_F(PlatformPictures, SpinningBoardAndTheBoardOnTheWalkersBack) {
  const uint32_t green = make_colour(0, 255, 0);
  const uint32_t blue = make_colour(0, 0, 255);
  const uint32_t red = make_colour(255, 0, 0);
  image_handles[board_sheet.first + 0] = filled(50, 6, blue);
  image_handles[board_sheet.first + 1] = filled(50, 6, green);
  image_handles[images("Image\\nochi01.png").first] = filled(50, 50, red);

  std::array<step4, 1> boards{};
  ASSERT_EQ(stage.spawn_enemy(boards, 100, 100, 1), 0);
  boards[0].tick(player);
  const struct {
    int32_t state, timer;
    bool upright;  // a quarter turn stands the board on end about (125, 103)
  } rows[] = {{0, 0, false}, {2, 5, false}, {3, 0, false}, {3, 5, true}, {3, 15, true}};
  for (const auto& r : rows) {
    boards[0].state = r.state;
    boards[0].state_timer = r.timer;
    clear_draw_target();
    boards[0].draw();
    EXPECT_EQ(pixel(125, 85) == (green & 0xFFFFFFu), r.upright) << r.state << "/" << r.timer;
    EXPECT_EQ(pixel(105, 102) == (green & 0xFFFFFFu), !r.upright) << r.state << "/" << r.timer;
  }

  std::array<stepnochi, 1> walkers{};
  ASSERT_EQ(stage.spawn_enemy(walkers, 200, 150, 1), 0);
  walkers[0].tick(player);
  clear_draw_target();
  walkers[0].draw();
  EXPECT_EQ(pixel(225, 152), blue & 0xFFFFFFu) << "the board over its top";
  EXPECT_EQ(pixel(225, 180), red & 0xFFFFFFu);
}

}  // namespace
