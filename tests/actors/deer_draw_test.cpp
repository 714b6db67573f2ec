// What the player draws, looked at through the raster headless kit: the
// body by facing and blink, the trail's tint, the auras, the barrier growing
// with its charges, the flying mode's hit indicator, the accelerate glow,
// and which random numbers the wing, the glow and the red death burst take.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "actors/angles.h"
#include "actors/deer.h"
#include "core/globals.h"
#include "core/input.h"
#include "core/stage_draw_fixture.h"
#include "platform/internal.h"

namespace {

constexpr rgb_probe black{0, 0, 0};
constexpr rgb_probe white{255, 255, 255};
constexpr rgb_probe red{255, 0, 0};
constexpr rgb_probe green{0, 255, 0};
constexpr rgb_probe blue{0, 0, 255};

// The tolerance of 0 means a pixel counts as drawn as soon as any channel differs from pure black.
bool lit(uint32_t pixel) { return !near_colour(pixel, black, 0); }

class DeerDraw : public stage_picture_test {
 protected:
  // Each test starts from a default-constructed player at (300, 200) in state 1 and grounded. Jump
  // and action are zeroed next to clear() because the wing and glow tables depend on them.
  void SetUp() override {
    start_raster();
    game_input.clear();
    game_input.jump = game_input.action = 0;
    p = deer();
    p.x = 300;
    p.y = 200;
    p.state = 1;
    p.grounded = 1;
  }
  // Held buttons are released here as well, so a test that sets jump or action cannot leak them
  // into the next one.
  void TearDown() override {
    game_input.clear();
    game_input.jump = game_input.action = 0;
    stage_picture_test::TearDown();
  }

  // A picture red on its left half and blue on its right half.
  static kit_handle red_left_blue_right(int width, int height) {
    // The draw target is switched to the new image and then back to the back buffer. Without the
    // switch back, every later draw in the test would land in this image instead of on screen.
    const kit_handle image = make_empty_image(width, height, 0);
    set_draw_target(image);
    draw_box(0, 0, width / 2, height, make_colour(255, 0, 0), 1);
    draw_box(width / 2, 0, width, height, make_colour(0, 0, 255), 1);
    set_draw_target(draw_target_back);
    return image;
  }

  // Draws the player on a cleared screen.
  void draw_fresh() {
    clear_draw_target();
    p.draw();
  }

  // How many random numbers the drawing took and how many draw calls it made.
  std::pair<int, int> randoms_and_calls() {
    // The drawing's random use is measured by rewinding the generator, drawing, and noting the
    // next number it gives. After rewinding again, the loop counts how many numbers come out
    // before that one. The count is how many the drawing consumed; -1 means none matched within
    // 2000.
    platform_internal::clock_start();
    const int64_t before = headless::draw_calls();
    draw_fresh();
    const auto calls = static_cast<int>(headless::draw_calls() - before);
    const int next = random_up_to(INT_MAX);
    platform_internal::clock_start();
    for (int taken = 0; taken < 2000; ++taken) {
      if (random_up_to(INT_MAX) == next) return {taken, calls};
    }
    return {-1, calls};
  }

  deer p;
};

TEST_F(DeerDraw, BodyFacingRightAtXFacingLeftMirroredToTheRightEdge) {
  // A 42-pixel swing image on a 30-pixel body.
  p.image = red_left_blue_right(42, 30);
  // Facing right, the 42-pixel image starts at x = 300 and covers 300..341. Facing left, it is
  // mirrored so its right edge stays at the body's right edge, 300 + 30 = 330, covering 288..329
  // with blue first.
  const struct {
    int32_t facing;
    int x;
    rgb_probe colour;
  } cases[] = {
      {1, 299, black}, {1, 300, red}, {1, 341, blue}, {1, 342, black},
      {0, 287, black}, {0, 288, blue}, {0, 329, red}, {0, 330, black},
  };
  for (const auto& c : cases) {
    p.facing = c.facing;
    draw_fresh();
    EXPECT_TRUE(near_colour(pixel(c.x, 210), c.colour)) << "facing " << c.facing << " x " << c.x;
  }
}

TEST_F(DeerDraw, BodyBlinksTwoOnTwoOffButTrailAndAurasDoNot) {
  p.image = solid(30, 30, white);
  p.trail_count = 1;
  p.trail_x[0] = 400;
  p.trail_y[0] = 200;
  p.trail_facing[0] = 1;
  p.trail_image[0] = p.image;
  p.strike_shield = 1;
  image_handles[images("Image\\efect57.png").first] = solid(100, 100, green);
  // Blinks 9 down to 0 show the body when blink % 4 < 2: 9 and 8 show, 7 and 6 hide, and so on.
  // The trail and aura checks must pass on every one of these frames.
  const bool shown[] = {true, true, false, false, true, true, false, false, true, true};
  for (int32_t blink = 9; blink >= 0; --blink) {
    p.blink = blink;
    draw_fresh();
    EXPECT_EQ(near_colour(pixel(310, 210), white), shown[9 - blink]) << "blink " << blink;
    // White tinted (100, 100, 255) at opacity 110.
    EXPECT_TRUE(near_colour(pixel(410, 210), {43, 43, 110})) << "blink " << blink;
    // Below the body and away from the trail, (315, 250) can only be lit by the strike shield's
    // green aura, which is 100 pixels wide and centred on (315, 215).
    EXPECT_TRUE(lit(pixel(315, 250))) << "blink " << blink;
  }
}

TEST_F(DeerDraw, AurasDrawThreeLayersEachButNotWhileDying) {
  // Every image is a 4x4 white square, so each aura layer costs exactly one draw call whatever its
  // picture. Each shield and the holy timer add 3 layers, and each barrier charge adds 3. The
  // mixed row in state 14 therefore gives 3 + 3 + 3 + 3 + 2×3 + 3 = 21, and state 39 draws no aura
  // at all.
  image_handles.fill(solid(4, 4, white));
  p.image = image_handles[0];
  const struct {
    int32_t charged, strike, slash, magic, barrier, holy, state;
    int layers;
  } cases[] = {
      {0, 0, 0, 0, 0, 0, 1, 0},  {1, 0, 0, 0, 0, 0, 1, 3},  {0, 1, 0, 0, 0, 0, 1, 3},
      {0, 0, 1, 0, 0, 0, 1, 3},  {0, 0, 0, 1, 0, 0, 1, 3},  {0, 0, 0, 0, 3, 0, 1, 9},
      {0, 0, 0, 0, 0, 90, 1, 3}, {1, 1, 1, 1, 2, 90, 14, 21}, {1, 1, 1, 1, 2, 90, 39, 0},
  };
  for (const auto& c : cases) {
    p.charged = c.charged;
    p.strike_shield = c.strike;
    p.slash_shield = c.slash;
    p.magic_shield = c.magic;
    p.barrier_charges = c.barrier;
    p.holy_brave_timer = c.holy;
    p.state = c.state;
    // No aura draws a random number; the 1 counts the body's own draw call.
    EXPECT_EQ(randoms_and_calls(), std::make_pair(0, 1 + c.layers)) << "state " << c.state;
  }
}

TEST_F(DeerDraw, EachBarrierChargeDrawsALargerAura) {
  image_handles[images("Image\\efect57.png").first + 3] = solid(100, 100, blue);
  // At frame 0 the widest layer of charge i reaches (10 + i) / 9 x 50 pixels
  // below the centre (315, 215).
  const struct {
    int32_t charges;
    bool at_58, at_64;
  } cases[] = {{0, false, false}, {1, false, false}, {2, true, false}, {3, true, true}};
  // Worked through the formula: charge 0 reaches 10/9 × 50 ≈ 55.6, charge 1 reaches ≈ 61.1 and
  // charge 2 reaches ≈ 66.7. So 58 is first reached with two charges and 64 with three.
  for (const auto& c : cases) {
    p.barrier_charges = c.charges;
    draw_fresh();
    EXPECT_EQ(lit(pixel(315, 215 + 58)), c.at_58) << c.charges << " charges";
    EXPECT_EQ(lit(pixel(315, 215 + 64)), c.at_64) << c.charges << " charges";
  }
}

TEST_F(DeerDraw, FlyingHitIndicatorCyclesCellsZeroOneTwoOne) {
  const image_group cells = images("Image\\senseihit.png");
  image_handles[cells.first] = solid(8, 8, red);
  image_handles[cells.first + 1] = solid(8, 8, green);
  image_handles[cells.first + 2] = solid(8, 8, blue);
  p.mode = deer::flying_mode;
  const rgb_probe by_frame[] = {red, green, blue, green, red};
  // The counters 4, 9, 14, 19 and 24 each fall in a successive five-frame step, so the cells run
  // 0, 1, 2, 1, 0.
  for (int f = 0; f < 5; ++f) {
    frame_counter = 5 * f + 4;
    draw_fresh();
    // Opacity 150, centred on the body: (311, 211) to (318, 218).
    EXPECT_TRUE(near_colour(pixel(311, 218), blend(by_frame[f], black, 150))) << frame_counter;
    EXPECT_FALSE(lit(pixel(310, 210)));
  }
  // With hp 0 the indicator is gone; the centre pixel of its 8x8 square stays dark.
  p.hp = 0;
  draw_fresh();
  EXPECT_FALSE(lit(pixel(314, 214))) << "not once beaten";
  p.hp = 10;
  p.mode = deer::normal_mode;
  draw_fresh();
  EXPECT_FALSE(lit(pixel(314, 214))) << "flying mode only";
}

TEST_F(DeerDraw, WingTakesOneRandomNumberOnlyWhileItShows) {
  image_handles.fill(solid(4, 4, white));
  p.image = image_handles[0];
  const struct {
    int32_t state, vspeed, grounded, wing_skill;
    bool jump, action;
    bool shown;
  } cases[] = {
      {0, -1, 0, 1, true, false, true},  {5, -1, 0, 1, true, false, true},
      {0, 0, 0, 1, true, false, true},   {0, 1, 0, 1, true, false, false},
      {0, -1, 1, 1, true, false, false}, {0, -1, 0, 2, true, false, false},
      {0, -1, 0, 1, false, false, false}, {0, -1, 0, 1, true, true, false},
      {1, -1, 0, 1, true, false, false}, {9, -1, 0, 1, true, false, false},
      {39, -1, 0, 1, true, false, false},
  };
  // The first row shows the wing: state 0, rising or level, airborne, skill 17 at exactly 1, jump
  // held and action not. Every other row changes one of those, and only state 5 and vspeed 0 still
  // show it. When shown, the wing takes one random number and ten draw calls on top of the body's.
  for (const auto& c : cases) {
    p.state = c.state;
    p.vspeed = c.vspeed;
    p.grounded = c.grounded;
    p.skills[17] = c.wing_skill;
    game_input.jump = c.jump;
    game_input.action = c.action;
    // Five pairs of wings around the body.
    EXPECT_EQ(randoms_and_calls(), std::make_pair(c.shown ? 1 : 0, c.shown ? 1 + 10 : 1))
        << "state " << c.state << " vspeed " << c.vspeed;
  }
}

TEST_F(DeerDraw, AccelerateGlowTakesOneRandomNumberInItsStates) {
  image_handles.fill(solid(4, 4, white));
  p.image = image_handles[0];
  const struct {
    int32_t state, skill, blink;
    bool action, shown;
  } cases[] = {
      {0, 1, 0, true, true},  {1, 1, 0, true, true},  {4, 1, 0, true, true},
      {5, 1, 0, true, true},  {8, 1, 0, true, true},  {9, 1, 0, true, true},
      {2, 1, 0, true, false}, {6, 1, 0, true, false}, {13, 1, 0, true, false},
      {1, 1, 0, false, false}, {1, 2, 0, true, false},
      {1, 1, 2, true, true},  // the body is hidden this frame, the glow is not
  };
  for (const auto& c : cases) {
    p.state = c.state;
    p.skills[16] = c.skill;
    p.blink = c.blink;
    game_input.action = c.action;
    // The body is hidden when blink % 4 >= 2, as in the blink test. With blink 2 only the glow's
    // two draw calls remain.
    const int body = c.blink % 4 < 2 ? 1 : 0;
    EXPECT_EQ(randoms_and_calls(), std::make_pair(c.shown ? 1 : 0, body + (c.shown ? 2 : 0)))
        << "state " << c.state;
  }
}

TEST_F(DeerDraw, AccelerateGlowIsMirroredFacingLeft) {
  p.image = red_left_blue_right(30, 30);
  p.skills[16] = 1;
  game_input.action = 1;
  // Just left of the body lies only the glow when it grows by at least one.
  for (const int32_t facing : {1, 0}) {
    p.facing = facing;
    // The number of skipped values is raised until the first value random_up_to(4) would give the
    // glow is at least 1. The generator is then rewound and the same values skipped again, so
    // draw_fresh starts on that value.
    for (int skipped = 0;; ++skipped) {
      platform_internal::clock_start();
      for (int i = 0; i < skipped; ++i) random_up_to(4);
      if (random_up_to(4) < 1) continue;
      platform_internal::clock_start();
      for (int i = 0; i < skipped; ++i) random_up_to(4);
      break;
    }
    draw_fresh();
    // x = 299 is one pixel left of the body, so only a glow grown by at least one pixel reaches
    // it. Its colour shows which half of the image faces that side: red facing right and blue when
    // mirrored.
    const uint32_t glow = pixel(299, 215);
    const int r = static_cast<int>((glow >> 16) & 0xFF);
    const int g = static_cast<int>((glow >> 8) & 0xFF);
    const int b = static_cast<int>(glow & 0xFF);
    EXPECT_EQ(g, 0);
    if (facing == 1) {
      EXPECT_GT(r, 20);
      EXPECT_EQ(b, 0);
    } else {
      EXPECT_GT(b, 20);
      EXPECT_EQ(r, 0);
    }
  }
}

TEST_F(DeerDraw, RedBurstTakesAngleThenTwoRadiiPerDot) {
  image_handles[images("Image\\reddot.png").first] = solid(1, 1, red);
  p.state = 39;
  p.hp = 0;
  p.image = 0;
  const struct {
    int32_t variant, timer;
    int dots_lit;  // -1: every dot where the draws put it
  } cases[] = {{6, 40, -1}, {6, 1, -1}, {6, 128, 0}, {5, 40, 0}, {7, 40, 0}};
  for (const auto& c : cases) {
    p.anim_counter = c.variant;
    p.state_timer = c.timer;
    const bool burst = c.variant == 6;
    EXPECT_EQ(randoms_and_calls().first, burst ? 900 : 0) << "variant " << c.variant;

    platform_internal::clock_start();
    std::set<std::pair<int, int>> expected;
    // The draw's dots are replayed from the same rewound sequence. The angle uses 400 steps of
    // π/200 around the circle, and x and y each take their own radius 5·√(random_up_to(10·timer)).
    // For timer 40 that is at most 5·√400 = 100 pixels from the body's centre (315, 215),
    // truncated toward zero.
    for (int i = 0; burst && i < 300; ++i) {
      const double a = random_up_to(400) * angles::pi / 200;
      const int dx = static_cast<int>(5 * std::sqrt(random_up_to(10 * c.timer)) * std::cos(a));
      const int dy = static_cast<int>(5 * std::sqrt(random_up_to(10 * c.timer)) * std::sin(a));
      expected.insert({315 + dx, 215 + dy});
    }
    platform_internal::clock_start();
    draw_fresh();
    const std::vector<uint32_t> frame = headless::read_back_buffer();
    std::set<std::pair<int, int>> seen;
    for (int y = 0; y < 480; ++y) {
      for (int x = 0; x < 640; ++x) {
        if (lit(frame[static_cast<std::size_t>(y) * 640 + static_cast<std::size_t>(x)])) {
          seen.insert({x, y});
        }
      }
    }
    if (c.dots_lit < 0) {
      EXPECT_EQ(seen, expected) << "timer " << c.timer;
    } else {
      EXPECT_EQ(static_cast<int>(seen.size()), c.dots_lit)
          << "variant " << c.variant << " timer " << c.timer;
    }
  }
}

}  // namespace
