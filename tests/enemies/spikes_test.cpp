// The spikes: their numbers, how each moves in its first frames and where
// it turns, that no attack harms them, their touch of 6000 pierce that hits
// again after 2 frames, and the large spike's rectangle through platforms.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/globals.h"
#include "core/input.h"
#include "enemies/hari.h"
#include "enemies/hari2.h"
#include "enemies/hari5.h"
#include "enemies/hari6.h"
#include "enemies/hari7.h"
#include "enemies/hari8.h"
#include "enemies/hari9.h"
#include "enemies/sample_enemy.h"
#include "enemies/step.h"
#include "fixtures/enemy_bench.h"

namespace {

// The arrays a stage would hold, built once the pictures are loaded (a
// spike takes its picture when it is built).
struct spike_arrays {
  // One slot of each spike kind is enough, because each row of the first test calls clear_field
  // before it spawns into these arrays.
  std::array<hari, 1> hari1{};
  std::array<hari2, 1> hari2s{};
  std::array<hari5, 1> hari5s{};
  std::array<hari6, 1> hari6s{};
  std::array<hari7, 1> hari7s{};
  std::array<hari8, 1> hari8s{};
  std::array<hari9, 1> hari9s{};
  // The boards array is used only by the bridge row and by the board that lies across the large
  // spike's way down.
  std::array<step, 1> boards{};
};

using spawner = array_spawner<spike_arrays>;

// The ledge room: floor top 200 with a gap at x 300-399, a wall at
// x 550-599 over y 150-199, the map 600x300.
class Spikes : public array_field_test<spike_arrays> {};

// Each row spawns one spike and checks its built numbers. It then runs `frames` stage updates with
// a player shot laid over the spike every frame, and finally compares the spike's position and
// facing with the row's end values.
TEST_F(Spikes, EachMovesItsWayAndNothingHarmsIt) {
  const kit_handle small = images("Image\\hari.png");
  const kit_handle square = images("Image\\hari2.png");
  const kit_handle large = images("Image\\hari3.png");
  // `leg` goes in as the first argument of set_params; only the hari8 rows give it a value other
  // than 0. `player_y` matters to the kinds that steer by the player: with 0 the player is above a
  // hari5 at y 100, and with 250 the player is below it.
  const struct {
    const char* name;
    spawner place;
    int32_t width, height, flying;
    kit_handle picture;
    int32_t x, y, facing, leg;
    bool bridge;  // a board over the gap's first half, top 200
    int32_t player_y;
    int frames;
    int32_t end_x, end_y, end_facing;
  } rows[] = {
      {"hari falls and lies", spawn<&spike_arrays::hari1>, 50, 25, 0, small, 100, 100, 1, 0,
       false, 0, 20, 100, 175, 1},
      {"hari2 lands, then crawls right", spawn<&spike_arrays::hari2s>, 50, 25, 0, small, 100,
       175, 1, 0, false, 0, 5, 108, 175, 1},
      {"hari2 crawls left", spawn<&spike_arrays::hari2s>, 50, 25, 0, small, 100, 175, 0, 0,
       false, 0, 5, 92, 175, 0},
      {"hari2 turns at the gap and steps back that frame", spawn<&spike_arrays::hari2s>, 50, 25,
       0, small, 246, 175, 1, 0, false, 0, 3, 248, 175, 0},
      {"hari2 turns at the gap though a board bridges it", spawn<&spike_arrays::hari2s>, 50, 25,
       0, small, 246, 175, 1, 0, true, 0, 3, 248, 175, 0},
      {"hari2 turns at the wall and steps back that frame", spawn<&spike_arrays::hari2s>, 50,
       25, 0, small, 497, 175, 1, 0, false, 0, 3, 498, 175, 0},
      {"hari2 turns at the map's left edge", spawn<&spike_arrays::hari2s>, 50, 25, 0, small, 2,
       175, 0, 0, false, 0, 4, 2, 175, 1},
      {"hari5 rises to a player above", spawn<&spike_arrays::hari5s>, 50, 25, 1, small, 100,
       100, 1, 0, false, 0, 5, 100, 95, 1},
      {"hari5 sinks to a player below", spawn<&spike_arrays::hari5s>, 50, 25, 1, small, 100,
       100, 1, 0, false, 250, 5, 100, 105, 1},
      {"hari5 level with the player trembles", spawn<&spike_arrays::hari5s>, 50, 25, 1, small,
       100, 100, 1, 0, false, 97, 3, 100, 101, 1},  // centres 112: 101, 100, 101
      {"hari5 goes through the wall", spawn<&spike_arrays::hari5s>, 50, 25, 1, small, 550, 160,
       1, 0, false, 250, 5, 550, 165, 1},
      {"hari6 goes down and turns at the floor", spawn<&spike_arrays::hari6s>, 50, 50, 1, square,
       100, 147, 1, 0, false, 0, 3, 100, 148, 0},  // 149, 150 stopped, 148
      {"hari6 rises above the map", spawn<&spike_arrays::hari6s>, 50, 50, 1, square, 100, 1, 0,
       0, false, 250, 3, 100, -5, 0},
      {"hari7 hangs still", spawn<&spike_arrays::hari7s>, 50, 50, 1, square, 100, 100, 1, 0,
       false, 0, 10, 100, 100, 1},
      {"hari8 starts on the right leg", spawn<&spike_arrays::hari8s>, 100, 100, 1, large, 100,
       50, 1, 0, false, 250, 3, 109, 50, 1},
      {"hari8 set to the left leg", spawn<&spike_arrays::hari8s>, 100, 100, 1, large, 100, 50,
       1, 2, false, 250, 3, 91, 50, 1},
      {"hari9 goes right", spawn<&spike_arrays::hari9s>, 50, 50, 1, square, 100, 100, 1, 0,
       false, 0, 3, 112, 100, 1},
      {"hari9 turns at the wall, stepping back the next frame", spawn<&spike_arrays::hari9s>,
       50, 50, 1, square, 497, 150, 1, 0, false, 0, 2, 496, 150, 0},
  };
  // Each row starts from a cleared field, so the rows do not interfere with one another. The kill
  // count is checked once, after every row has run.
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    clear_field();
    if (r.bridge) {
      // The board's left edge is at x 300 and its top is at 200, which puts it level with the
      // floor over the first half of the gap. The bridged row still expects the same turn and end
      // position as the open-gap row.
      ASSERT_NE(spawn<&spike_arrays::boards>(*arrays, stage, 300, 200, 1), nullptr);
    }
    ENEMY* spike = r.place(*arrays, stage, r.x, r.y, r.facing);
    ASSERT_NE(spike, nullptr);
    // The second parameter is always 0 here. A nonzero first parameter is only exercised by the
    // hari8 "left leg" row.
    spike->set_params(r.leg, 0);
    EXPECT_EQ(spike->width, r.width);
    EXPECT_EQ(spike->height, r.height);
    EXPECT_EQ(spike->flying, r.flying);
    // Every spike kind is expected to carry the same numbers: 9999 hit points and one contact shot
    // of power 6000 with the pierce element.
    EXPECT_EQ(spike->max_hp, 9999);
    EXPECT_EQ(spike->shot_slots, 1);
    EXPECT_EQ(spike->shots[0].kind, shot::contact_kind);
    EXPECT_EQ(spike->shots[0].power, 6000);
    EXPECT_EQ(spike->shots[0].element, elements::pierce);
    // The player stands at x 20, away from every spike's path. Only its y changes from row to row.
    player.x = 20;
    player.y = r.player_y;
    for (int f = 1; f <= r.frames; ++f) {
      // Slot 0 of the player's shots is rebuilt every frame at the spike's current top-left
      // corner, so it overlaps the spike wherever the spike has moved. Its last argument cycles
      // through seven values with the frame.
      player.shots[0] = test_shot(2, spike->x, spike->y, 50, 40, f % 7);
      stage.update(player);
      // A shot that overlaps the spike every frame must leave its hit points untouched. The spike
      // must also never start to flicker.
      EXPECT_EQ(spike->hp, 9999) << "frame " << f;
      EXPECT_EQ(spike->blink, 1) << "never hit, never flickering; frame " << f;
      EXPECT_EQ(spike->shots[0].blink, spike_hazard::touch_blink) << "frame " << f;
      EXPECT_EQ(spike->image, r.picture) << "frame " << f;
    }
    EXPECT_EQ(spike->x, r.end_x);
    EXPECT_EQ(spike->y, r.end_y);
    EXPECT_EQ(spike->facing, r.end_facing);
  }
  // A kill count of 0 across all the rows confirms that no spike was removed by the shots laid on
  // it.
  EXPECT_EQ(stage.kill_count(), 0);
}

TEST_F(Spikes, TouchHitsForSixThousandAndAgainAfterTwoFrames) {
  ENEMY* spike = spawn<&spike_arrays::hari1>(*arrays, stage, 100, 175, 1);
  ASSERT_NE(spike, nullptr);
  // The contact box starts armed with blink 60.
  EXPECT_EQ(spike->shots[0].blink, 60) << "armed as every contact box";
  // The player stands on the floor over the spike.
  player.x = 110;
  player.y = 170;
  player.state = 1;
  player.grounded = 1;
  // The player starts with 100000 hit points so that three hits of 6000 leave it alive. Blink 0
  // lets the first touch land in frame 1.
  player.hp = 100000;
  player.blink = 0;
  // The first touch takes 100000 to 94000 in frame 1. Frame 2 is covered, so the hit points hold.
  // The touch lands again in frame 3 (88000) and in frame 5 (82000), which means one hit every
  // other frame.
  const std::array<int32_t, 6> hp_after{94000, 94000, 88000, 88000, 82000, 82000};
  for (size_t f = 0; f < hp_after.size(); ++f) {
    stage.update(player);
    EXPECT_EQ(player.hp, hp_after[f]) << "frame " << f + 1;
    if (f == 0) {
      // The first hit sets the player's blink to 2. That is why frame 2 is spared and frame 3 is
      // hit.
      EXPECT_EQ(player.blink, 2);
    }
    player.advance_frame();
  }
  // The total of 18000 is three hits of 6000, one each in frames 1, 3 and 5.
  EXPECT_EQ(stage.damage_taken(), 18000);
}

TEST_F(Spikes, LargeSpikeTracesItsRectangleThroughPlatforms) {
  // A 400x300 room with a ceiling over y 0-49: one lap round it is 100
  // frames right, 50 down, 100 left, 50 up, each leg ending with one frame
  // stopped. A board lies across the way down.
  std::array<int32_t, 8 * 20> ceiling_room{};
  // The table holds 20 entries per column. Marking entry 0 of each of the 8 columns makes the top
  // 50 px solid across the 400 px width, and nothing else is solid.
  for (int c = 0; c < 8; ++c) ceiling_room[static_cast<size_t>(c * 20)] = 1;
  stage.map.load(400, 300, ceiling_room);
  // The spike is 100 px wide and goes down at x 300, so it spans x 300-399 on the way down. The
  // board at x 320, top 200, lies inside that span.
  ASSERT_NE(spawn<&spike_arrays::boards>(*arrays, stage, 320, 200, 1), nullptr);
  // The spike starts at the top-left corner just under the ceiling and begins on leg 0, going
  // right.
  ENEMY* spike = spawn<&spike_arrays::hari8s>(*arrays, stage, 0, 50, 1);
  ASSERT_NE(spike, nullptr);
  player.x = 180;
  player.y = 160;
  struct checkpoint {
    int frame;
    int32_t x, y, leg;
  };
  // The checkpoints trace a lap at 3 px a frame. Frames 1-100 take x from 0 to 300, and frame 101
  // is the stop that switches to leg 1. Frames 102-151 take y from 50 to 200, and frame 152
  // switches to leg 2. Frames 153-252 bring x back to 0, and frame 253 switches to leg 3. Frames
  // 254-303 return y to 50, and frame 304 switches to leg 0. Frame 305 moves the spike right again
  // to x 3.
  const std::vector<checkpoint> checkpoints{
      {100, 300, 50, 0}, {101, 300, 50, 1}, {151, 300, 200, 1}, {152, 300, 200, 2},
      {253, 0, 200, 3},  {303, 0, 50, 3},   {304, 0, 50, 0},    {305, 3, 50, 0},
  };
  // The checkpoints are in rising frame order, so `done` only has to run the frames between one
  // checkpoint and the next.
  int done = 0;
  for (const checkpoint& c : checkpoints) {
    while (done < c.frame) {
      stage.update(player);
      ++done;
    }
    EXPECT_EQ(spike->x, c.x) << "frame " << c.frame;
    EXPECT_EQ(spike->y, c.y) << "frame " << c.frame;
    // By the checkpoints, param_a holds the current leg: 0 right, 1 down, 2 left and 3 up.
    EXPECT_EQ(spike->param_a, c.leg) << "frame " << c.frame;
  }
}

}  // namespace
