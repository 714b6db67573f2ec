// The stage-clear sequence: its length, its end state, its pictures frame
// by frame, and the base awards.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "actors/deer.h"
#include "core/stage_draw_fixture.h"
#include "fixtures/test_stage.h"

namespace {

class ClearSequence : public stage_picture_test {};

TEST_F(ClearSequence, LastsTwoHundredSeventyFramesOrThreeHundredThirtyAfterGreat) {
  const struct {
    int32_t great;
    int32_t frames;
  } cases[] = {{0, 270}, {1, 330}};
  start_raster();
  // The fixture has effects only: a copied effect stands in for the fanfare.
  std::filesystem::copy_file("Sound/page.wav", "Sound/fanfare.wav",
                             std::filesystem::copy_options::overwrite_existing);
  sound_handles[sound_slot("Sound\\fanfa.mp3")] = load_sound_file("Sound\\fanfare.wav");
  for (const auto& c : cases) {
    headless::clear_sound_log();
    test_stage stage;
    stage.clear_state = 1;
    stage.great = c.great;
    int32_t runs = 0;
    kit_handle capture = 0;
    while (stage.clear_state == 1 && runs < 1000) {
      stage.run_clear();
      if (runs == 0) capture = stage.clear_capture;
      ++runs;
      if (runs == c.frames - 1) {
        EXPECT_EQ(stage.clear_state, 1) << "great " << c.great;
      }
    }
    EXPECT_EQ(runs, c.frames) << "great " << c.great;
    EXPECT_EQ(stage.clear_frame, c.frames);
    EXPECT_EQ(stage.clear_state, 2);
    EXPECT_GT(capture, 0);
    int w = 0;
    int h = 0;
    EXPECT_EQ(get_image_size(capture, &w, &h), -1) << "the capture is deleted at the end";
    EXPECT_EQ(stage.clear_capture, 0);
    EXPECT_EQ(count_log("play Sound\\fanfare.wav"), 1);
  }
}

TEST_F(ClearSequence, FirstFrameFreezesTheShownScreen) {
  start_raster();
  // A red frame on show, then a green back buffer.
  draw_box(0, 0, 640, 480, make_colour(200, 0, 0), 1);
  flip_screen();
  draw_box(0, 0, 640, 480, make_colour(0, 200, 0), 1);
  test_stage stage;
  stage.clear_state = 1;
  stage.run_clear();
  clear_draw_target();
  draw_image(0, 0, stage.clear_capture, 0);
  EXPECT_TRUE(near_colour(pixel(320, 240), {200, 0, 0}));
}

// Each case sets the frame and probes one point of the drawn sequence over
// a blue capture.
TEST_F(ClearSequence, DrawsLightBannersGreatSignAndSquaresByFrame) {
  start_raster();
  const rgb_probe blue{0, 0, 200};
  const rgb_probe white{255, 255, 255};
  const rgb_probe black{0, 0, 0};
  const std::array<rgb_probe, 4> cell_colours{{{200, 0, 0}, {0, 200, 0}, {200, 200, 0}, {0, 200, 200}}};
  const kit_handle capture = solid(640, 480, blue);
  image_handles[images("Image\\whitedot.png").first] = solid(1, 1, white);
  for (int i = 0; i < 4; ++i) {
    image_handles[images("Image\\stageclear.png").first + i] = solid(300, 60, cell_colours[i]);
  }
  const auto lit = [&](int32_t f) { return blend(white, blue, std::min(f, 60)); };
  const struct {
    int32_t frame;
    int32_t great;
    int32_t state;
    int x;
    int y;
    rgb_probe want;
  } cases[] = {
      {1, 0, 1, 10, 10, lit(1)},
      {60, 0, 1, 10, 10, lit(60)},
      {100, 0, 1, 10, 10, lit(100)},
      {65, 0, 1, 10, 160, lit(65)},                               // first banner not yet
      {66, 0, 1, 10, 160, blend(cell_colours[0], lit(66), 10)},   // fading in
      {90, 0, 1, 10, 160, blend(cell_colours[0], lit(90), 250)},
      {91, 0, 1, 10, 160, cell_colours[0]},
      {95, 0, 1, 330, 160, lit(95)},                              // second banner not yet
      {96, 0, 1, 330, 160, blend(cell_colours[1], lit(96), 10)},
      {121, 0, 1, 330, 160, cell_colours[1]},
      {182, 0, 1, 200, 250, lit(182)},                            // no GREAT without great
      {182, 1, 1, 200, 250, cell_colours[3]},                     // 182 / 2 is odd
      {184, 1, 1, 200, 250, cell_colours[2]},
      {181, 0, 1, 10, 10, blend(black, lit(181), 25)},            // the first square fades in
      {190, 0, 1, 10, 10, black},                                 // ten frames old: opaque
      {190, 0, 1, 90, 10, blend(black, lit(190), 225)},           // the second, nine frames old
      {241, 1, 1, 10, 10, blend(black, lit(241), 25)},            // after great, 60 frames later
      {240, 1, 1, 10, 10, lit(240)},
      {270, 0, 2, 639, 479, black},                               // the screen is covered
      {270, 0, 2, 320, 240, black},
  };
  for (const auto& c : cases) {
    test_stage stage;
    stage.clear_capture = capture;
    stage.clear_frame = c.frame;
    stage.great = c.great;
    stage.clear_state = c.state;
    clear_draw_target();
    stage.draw_clear();
    EXPECT_TRUE(near_colour(pixel(c.x, c.y), c.want))
        << "frame " << c.frame << " great " << c.great << " at " << c.x << "," << c.y
        << std::hex << " got " << pixel(c.x, c.y);
  }
}

TEST_F(ClearSequence, CaptureIsNotDrawnOnceTheSequenceHasEnded) {
  start_raster();
  image_handles[images("Image\\whitedot.png").first] = solid(1, 1, {255, 255, 255});
  test_stage stage;
  stage.clear_capture = solid(640, 480, {0, 0, 200});
  stage.clear_frame = 100;
  stage.clear_state = 2;
  clear_draw_target();
  stage.draw_clear();
  EXPECT_TRUE(near_colour(pixel(10, 10), {60, 60, 60}));
}

// A base award shows one page, turned by a fresh down press, then gives a star.
void expect_one_star_after_a_page(void (STAGE::*award)(deer&)) {
  test_stage stage;
  deer player;
  player.stars = 4;
  (stage.*award)(player);
  EXPECT_EQ(player.stars, 5);
  EXPECT_GT(headless::flips(), 20) << "the page was shown until it was turned";
}

TEST_F(ClearSequence, BaseClearAwardGivesOneStar) {
  start("0-3 down\n20 down\n");
  expect_one_star_after_a_page(&STAGE::award_clear);
  EXPECT_EQ(count_log("play Sound\\page.wav"), 1);
}

TEST_F(ClearSequence, BaseGreatAwardGivesOneStar) {
  start("0-3 down\n20 down\n");
  expect_one_star_after_a_page(&STAGE::award_great);
  EXPECT_EQ(count_log("play Sound\\page.wav"), 1);
}

}  // namespace
