// The close attacks: when each blade can hit, how long it lives, where it
// stands against its firing point in both facings, and how many copies its
// drawing lays down.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "actors/shot.h"
#include "core/globals.h"
#include "core/image_catalogue.h"
#include "fixtures/shot_timeline.h"
#include "fixtures/test_stage.h"
#include "platform/headless.h"
#include "platform/internal.h"
#include "platform/platform.h"
#include "shot_bullets_drawing.h"

namespace {

shot fired(int32_t kind, double angle, int32_t mode = 0) {
  // Blades here are fired from (300, 200) with power 100, the figure the rapier check below starts
  // from.
  return fired_shot(kind, angle, mode, 300, 200, 100);
}

TEST(ActorsShotSlashes, HitBoxTimelinesAndLifetimes) {
  const shot_case cases[] = {
      {1, 1, 0, 18, 1, 17, 17, 60, 30, 7, 0, 18},
      {1, 3, 0, 18, 101, 117, 17, 60, 30, 7, 0, 18},  // long variant, ages 100-117
      {2, 1, 0, 40, 5, 39, 35, 140, 80, 3, 2, 10},
      {12, 0, 0, 18, 1, 17, 17, 120, 60, 7, 0, 9},
      {15, 1, 0, 18, 5, 17, 13, 40, 50, 4, 0, 18},
      {19, 1, 0, 24, 6, 21, 16, 100, 100, 1, 30, 30},
      {22, 0, 0, 12, 1, 11, 11, 40, 40, 0, 12, 12},
      {30, 1, 0, 28, 1, 27, 27, 14, 100, 2, 5, 30},
      {30, 1, 1, 14, 2, 26, 13, 28, 100, 9, 5, 30},   // charged: two steps a frame
      {30, 1.5, 0, 31, 500, 529, 30, 70, 70, 2, 5, 30},  // thrust
      {33, 1, 0, 25, 10, 23, 14, 150, 30, 2, 10, 30},
      {37, 1, 0, 20, 1, 19, 19, 150, 150, 1, 0, 20},
      {37, 3, 0, 20, 1, 19, 19, 300, 300, 1, 0, 20},
      {49, 0, 0, 21, 3, 20, 18, 150, 150, 0, 0, 20},
      {54, 1, 0, 20, 1, 19, 19, 100, 100, 7, 0, 20},
      {54, 3, 0, 20, 1, 19, 19, 100, 100, 7, 0, 6},
      {62, 1, 0, 60, 1, 59, 59, 60, 60, 0, 3, 9},
      {90, 1, 0, 18, 1, 17, 17, 120, 120, 7, 1, 4},
      {91, 1, 0, 24, 1, 23, 23, 287, 33, 1, 20, 25},
      {91, 1, 1, 24, 1, 23, 23, 287, 33, 1, 20, 6},
      {94, 1, 0, 19, 5, 19, 15, 70, 25, 2, 12, 20},   // its setup starts the age at 1
      {94, 2, 0, 19, -1, -1, 0, 70, 25, 2, 12, 20},   // only shown
      {100, 0, 0, 25, 1, 24, 24, 240, 60, 2, 10, 15},
      {106, 1, 0, 91, 21, 90, 70, 600, 240, 7, 12, 12},
      {109, 1, 0, 50, 5, 49, 45, 70, 300, 2, 50, 50},
      {116, 1, 0, 13, 7, 29, 12, 150, 150, 1, 20, 35},
  };
  for (const shot_case& c : cases) {
    // Each row is compared by expect_timeline with what run_to_end records over the whole life of
    // a freshly fired shot.
    expect_timeline(c, run_to_end(fired(c.kind, c.angle, c.mode)));
  }
}

// Fired at (300, 200): where the box stands after a number of updates.
TEST(ActorsShotSlashes, PositionsAgainstTheFiringPointInBothFacings) {
  // The sword's box moves 4 px a frame: 304 after one update, 300 + 17 x 4 = 368 after seventeen;
  // the long sword's 8 a frame gives 300 + 17 x 8 = 436.
  const place_case cases[] = {
      {"sword right", 1, 1, 0, 1, 304, 200},
      {"sword left lies in front", 1, 0, 0, 1, 236, 200},
      {"sword right at the end", 1, 1, 0, 17, 368, 200},
      {"long sword right, 8 a frame", 1, 3, 0, 17, 436, 200},
      {"long sword left", 1, 2, 0, 2, 224, 200},
      {"charged sword left starts 120 to the left", 12, 0, 0, 1, 176, 200},
      {"dash sword left", 90, 0, 0, 1, 176, 200},
      {"flame claw right", 2, 1, 0, 1, 340, 185},
      {"flame claw left", 2, 0, 0, 1, 170, 185},
      {"flame claw drifts 3", 2, 0, 0, 3, 164, 185},
      {"water claw still in its setup frame", 15, 1, 0, 1, 300, 200},
      {"water claw darts", 15, 0, 0, 3, 284, 200},
      {"flying knife lunges only at ages 10-14", 91, 1, 0, 9, 300, 200},
      {"flying knife after its lunge", 91, 0, 0, 23, 275, 200},
      {"rapier thrust", 100, 1, 0, 2, 310, 200},
      {"light sword stands", 19, 0, 0, 10, 300, 200},
      {"swing left grows leftwards", 30, 0, 0, 15, 90, 200},
      {"swing left shrinks back", 30, 0, 0, 16, 104, 200},
      {"swing right keeps its point", 30, 1, 0, 16, 300, 200},
      {"thrust right rises forward", 30, 1.5, 0, 1, 310, 190},
      {"thrust left starts 70 further left", 30, 0.5, 0, 1, 220, 190},
      {"thrust right at its peak", 30, 1.5, 0, 16, 460, 40},
      {"thrust right drawn back", 30, 1.5, 0, 30, 320, 180},
  };
  for (const place_case& c : cases) expect_place(c, fired(c.kind, c.angle, c.mode));
}

TEST(ActorsShotSlashes, SwingWidthOpensAndClosesAndTheAngleLosesItsOffsets) {
  shot swing = fired(30, 1);
  const struct {
    int updates;
    double width;
  } widths[] = {{1, 14}, {15, 210}, {16, 196}, {27, 42}};
  // done carries over between rows, so one swing is updated 27 times in all and each row reads it
  // at its running count.
  int done = 0;
  for (const auto& w : widths) {
    for (; done < w.updates; ++done) swing.update();
    // The width opens 14 a frame to 15 x 14 = 210, then closes 14 a frame: 196 after 16 updates
    // and 196 - 11 x 14 = 42 after 27.
    EXPECT_EQ(swing.width, w.width) << "after " << w.updates;
  }
  for (const double angle : {0.5, 1.5, 2.0, 3.0}) {
    // Angles 0.5 and 1.5 go to kind 30 and lose 0.5; 2.0 and 3.0 go to kind 1 and lose 2, so 3.0
    // leaves 1.0 after the first update.
    shot s = fired(angle < 2 ? 30 : 1, angle);
    s.update();
    EXPECT_EQ(s.angle, angle < 2 ? angle - 0.5 : angle - 2) << angle;
  }
}

TEST(ActorsShotSlashes, WhirlAndRapierPower) {
  // Mode 1 puts the whirl 22 px off the firing point at an angle of 2 pi / 18; the mirrored whirl
  // negates the x offset, and mode 0 leaves x at 300.
  shot whirl = fired(62, 1, 1);
  whirl.update();
  EXPECT_NEAR(whirl.x, 300 + 22 * std::sin(-6.283185307 / 18), 1e-9);
  EXPECT_NEAR(whirl.y, 200 + 22 * std::cos(6.283185307 / 18), 1e-9);
  shot mirrored = fired(62, 0, 1);
  mirrored.update();
  EXPECT_NEAR(mirrored.x, 300 - 22 * std::sin(-6.283185307 / 18), 1e-9);
  shot held = fired(62, 1, 0);
  held.update();
  EXPECT_EQ(held.x, 300);

  shot rapier = fired(100, 1);
  // Thirteen updates bring the rapier to age 13 with its power still 100.
  for (int i = 0; i < 13; ++i) rapier.update();
  EXPECT_EQ(rapier.power, 100);
  rapier.update();
  EXPECT_EQ(rapier.power, 50) << "halved at age 14";
  for (int i = 0; i < 5; ++i) rapier.update();
  EXPECT_EQ(rapier.power, 50) << "halved once";

  shot gram = fired(116, 1);
  // Kind 116's first update leaves its age at 7, and each further update adds 2.
  for (const int32_t age : {7, 9, 11, 13}) {
    gram.update();
    EXPECT_EQ(gram.age, age);
  }
}

// Draw calls of each blade's drawing, every picture a valid handle.
class ActorsShotSlashesDrawing : public ::testing::Test {
 protected:
  void SetUp() override { start(false); }
  void start(bool raster) {
    ASSERT_NO_FATAL_FAILURE(kit.open(raster));
    // A small opaque white square, so a raster shows where each copy went.
    const std::string file = kit.folder() + "/dot.png";
    // Sixteen 0xFFFFFFFF pixels make the 4 x 4 square; the file goes into the kit's scratch
    // folder, which close() removes.
    ASSERT_TRUE(platform_internal::write_png_file(file, std::vector<uint32_t>(16, 0xFFFFFFFFu),
                                                  4, 4));
    const kit_handle picture = load_image_file(file.c_str());
    ASSERT_GT(picture, 0);
    // Every slot gets the same handle, so whichever picture a kind picks draws something and
    // counts as a call.
    image_handles.fill(picture);
  }
  void TearDown() override { kit.close(); }

  drawing_kit kit;
};

TEST_F(ActorsShotSlashesDrawing, CopiesDrawnPerFrame) {
  // Each row is kind, angle, updates, draws; facing matters, as kind 22 makes 0 calls at angle 0
  // but 13 at angles 1 and -2, and kind 33 goes from 1 call after 5 updates to 21 after 21.
  const draw_case cases[] = {
      {1, 1, 3, 12},    {12, 0, 3, 24},  {90, 1, 3, 24},   {2, 1, 3, 1},     {22, 0, 3, 0},
      {22, 1, 3, 13},   {22, -2, 3, 13}, {30, 0, 3, 12},   {30, 1.5, 3, 12}, {33, 1, 5, 1},
      {33, 0, 12, 11},  {33, 1, 21, 21}, {37, 1, 3, 13},   {37, 2, 3, 22},   {49, 1, 3, 3},
      {49, 0, 6, 1},    {49, 1, 15, 11}, {54, 0, 3, 21},   {54, 3, 3, 31},   {62, 1, 3, 12},
      {91, 1, 3, 11},   {94, 1, 3, 1},   {94, 2, 3, 1},    {100, 0, 3, 9},   {106, 1, 19, 1},
      {106, 0, 20, 25}, {109, 1, 3, 10}, {109, 1, 10, 10}, {116, 1, 1, 9},   {116, 0, 5, 41},
      {116, 1, 12, 1},  {19, 0, 3, 1},
  };
  // expect_draws fails the row outright if the shot has already ended by then, rather than
  // counting calls on an ended shot.
  for (const draw_case& c : cases) expect_draws(c, fired(c.kind, c.angle));
}

// The mean position of the lit pixels of the back buffer.
struct centroid {
  double x = 0, y = 0;
  int lit = 0;
};

centroid lit_centroid() {
  // The buffer is read as 640 x 480 pixels, row after row, so pixel (x, y) sits at y * 640 + x.
  const std::vector<uint32_t> frame = headless::read_back_buffer();
  centroid c;
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      // A pixel counts as lit when its low 8 bits are nonzero.
      if ((frame[y * 640 + x] & 0xFFu) == 0) continue;
      c.x += x;
      c.y += y;
      ++c.lit;
    }
  }
  // With no lit pixel the centroid stays at (0, 0) with lit 0, which the caller rejects before
  // comparing.
  if (c.lit > 0) {
    c.x /= c.lit;
    c.y /= c.lit;
  }
  return c;
}

class ActorsShotSlashesMirror : public ActorsShotSlashesDrawing {
 protected:
  // Raster on, so draw calls leave pixels in the back buffer for lit_centroid to read.
  void SetUp() override { start(true); }
};

// Facing left draws the same picture turned over about the box's centre
// (to within the pixels lost to truncation and scaling).
TEST_F(ActorsShotSlashesMirror, FacingLeftMirrorsTheDrawingAboutTheBoxCentre) {
  const struct {
    int32_t kind;
    double right, left;
    int updates;
  } cases[] = {{116, 1, 0, 3},  {116, 1, 0, 8}, {49, 1, 0, 5}, {54, 1, 0, 6},
               {54, 3, 2, 6},   {37, 1, 0, 4},  {37, 3, 2, 4}, {62, 1, 0, 7},
               {91, 1, 0, 3},   {100, 1, 0, 3}};
  for (const auto& c : cases) {
    centroid seen[2];
    double box_centre_x[2] = {0, 0};
    // Index 0 is the right-facing angle and index 1 the left-facing one, e.g. 3 and 2 for the long
    // forms of kinds 54 and 37.
    const double angles[2] = {c.right, c.left};
    for (int side = 0; side < 2; ++side) {
      shot s = fired(c.kind, angles[side]);
      for (int i = 0; i < c.updates; ++i) s.update();
      // Moving the box after the updates puts both facings on the same spot, so only the drawing's
      // offset from the box centre (320, 240) can differ.
      s.x = 320 - s.width / 2;  // the box centred on the screen
      s.y = 240 - s.height / 2;
      box_centre_x[side] = s.x + s.width / 2;
      // Cleared before each drawing so the centroid sees only this shot's pixels.
      clear_draw_target();
      s.draw();
      seen[side] = lit_centroid();
      ASSERT_GT(seen[side].lit, 0) << "kind " << c.kind;
    }
    // Mirroring means the right drawing lies as far to one side of its box centre as the left one
    // lies to the other, within 4 px.
    EXPECT_NEAR(seen[0].x - box_centre_x[0], box_centre_x[1] - seen[1].x, 4.0)
        << "kind " << c.kind << " after " << c.updates;
    EXPECT_NEAR(seen[0].y, seen[1].y, 4.0) << "kind " << c.kind << " after " << c.updates;
    // A drawing centred on its box would pass the mirror checks trivially, so the right-facing
    // centroid must stand more than 10 px (x plus y distance) off the centre.
    EXPECT_GT(std::abs(seen[0].x - box_centre_x[0]) + std::abs(seen[0].y - 240), 10.0)
        << "kind " << c.kind << ": the drawing is not merely centred";
  }
}

class ActorsShotSlashesSounds : public headless_stage_test {};

TEST_F(ActorsShotSlashesSounds, SoundsOverALifetime) {
  start("");
  const struct {
    int32_t kind;
    double angle;
    int32_t mode;
    const char* sound;
    int plays;
  } cases[] = {
      {2, 1, 0, "ulvaq04", 1},
      {30, 1, 0, "e_swing", 1},
      {30, 1.5, 1, "e_swing", 1},
      {37, 3, 0, "e_swing", 1},
      {62, 1, 1, "ulvaq01", 6},  // at ages 0, 10, ..., 50
  };
  for (const auto& c : cases) {
    // Cleared per case so the counts below belong to this shot only.
    headless::clear_sound_log();
    shot s = fired(c.kind, c.angle, c.mode);
    // Runs until the shot ends or 1000 updates pass.
    for (int i = 0; i < 1000 && s.kind != 0; ++i) s.update();
    EXPECT_EQ(count_log(std::string("play Sound\\") + c.sound + ".wav"), c.plays)
        << "kind " << c.kind;
    // The whole log must be this sound's plays, so no other sound was played.
    EXPECT_EQ(headless::sound_log().size(), static_cast<size_t>(c.plays)) << "kind " << c.kind;
  }
}

}  // namespace
