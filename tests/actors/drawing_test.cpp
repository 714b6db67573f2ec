// What the actors draw, counted and looked at through the headless kit:
// the blinking body, the trail behind an enemy, the blade trails and swings,
// the default drawing's mirroring, and the target sign's two sounds.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "actors/angles.h"
#include "actors/shot_forms.h"
#include "core/globals.h"
#include "core/sound_catalogue.h"
#include "fixtures/test_enemy.h"
#include "platform/headless.h"
#include "platform/internal.h"
#include "platform/platform.h"
#include "shot_bullets_drawing.h"

namespace {

// Each test opens the headless drawing kit through start, which also makes a blank 20x20 picture
// to serve as every drawable's image, and TearDown closes the kit again. Most tests count the draw
// calls a drawing makes through draw_calls_of: the unit's blinking body, an enemy's trail and body
// kept apart from its shots, the copies of blade trails, arc swings and effect kinds. One test
// opens the kit with raster output and reads pixels back to check the default drawing's mirroring.
// The target-sign test counts plays in the headless sound log.
class ActorsDrawing : public ::testing::Test {
 protected:
  void start(bool raster) {
    // Only the mirroring test passes true, because it is the only test that reads the back buffer.
    ASSERT_NO_FATAL_FAILURE(kit.open(raster));
    picture = make_empty_image(20, 20);
    ASSERT_GT(picture, 0);
  }
  void TearDown() override { kit.close(); }

  drawing_kit kit;
  kit_handle picture = 0;
};

TEST_F(ActorsDrawing, BodyBlinksTwoFramesOnTwoOff) {
  start(false);
  UNIT u;
  u.image = picture;
  u.width = u.height = 20;
  const bool shown[] = {true, true, false, false, true, true, false, false, true, true};
  // Blink counts down from 9 to 0 and shown is read at 9 - blink, so blinks 9 and 8 draw, 7 and 6
  // do not, 5 and 4 draw, 3 and 2 do not, and 1 and 0 draw.
  for (int32_t blink = 9; blink >= 0; --blink) {
    u.blink = blink;
    EXPECT_EQ(draw_calls_of([&] { u.draw(); }), shown[9 - blink] ? 1 : 0) << "blink " << blink;
    u.facing = 1 - u.facing;  // both facings follow the same rule
  }
}

TEST_F(ActorsDrawing, EnemyDrawsItsTrailAndBodyButNotItsShots) {
  start(false);
  test_enemy e;
  e.image = picture;
  for (int32_t counter = 0; counter <= 9; ++counter) {
    // Ten records are made, but the assertion below expects only three of them to be kept in the
    // trail.
    e.record(3, counter, 5, counter, 0, picture, 1);
  }
  ASSERT_EQ(e.trail_count, 3);
  const int32_t index = e.fire_shot(0, 0, 0, 1.0, 113);
  ASSERT_EQ(index, 0);
  // The picture is assigned after update, so it replaces whatever image update chose and gives a
  // countable draw.
  e.shots[0].update();
  e.shots[0].image = picture;
  // The enemy's own draw counts 3 trail entries and 1 body but leaves out the shot. Calling
  // UNIT::draw directly bypasses that override and counts the body plus the one shot.
  EXPECT_EQ(draw_calls_of([&] { e.draw(); }), 3 + 1);
  EXPECT_EQ(draw_calls_of([&] { e.draw_shots(); }), 1);
  UNIT& as_unit = e;
  EXPECT_EQ(draw_calls_of([&] { as_unit.UNIT::draw(); }), 1 + 1)
      << "a plain unit draws its shots too";
}

TEST_F(ActorsDrawing, SwordTrailsAndArcSwingsDrawTheirCopies) {
  start(false);
  EXPECT_EQ(shot_forms::linear_trail_copies(shot_forms::sword_trail), 11);
  EXPECT_EQ(shot_forms::linear_trail_copies(shot_forms::heavy_sword_trail), 23);
  shot s;
  s.image = picture;
  s.angle = 1;
  // A linear trail draws the shot itself once and then its copies, so the totals are 1 + 11 and 1
  // + 23.
  EXPECT_EQ(draw_calls_of([&] { shot_forms::draw_linear_trail(s, 0, 0, shot_forms::sword_trail); }),
            1 + 11);
  EXPECT_EQ(
      draw_calls_of([&] { shot_forms::draw_linear_trail(s, 0, 0, shot_forms::heavy_sword_trail); }),
      1 + 23);

  shot_forms::arc_swing swing;
  swing.radius = 40;
  swing.rate = angles::two_pi / 24;
  swing.start = -angles::half_pi;
  swing.lag = 0.3;
  swing.highest_copy = 11;
  swing.copy_opacity_start = 120;
  swing.copy_opacity_step = 10;
  swing.copy_image = picture;
  swing.blade_opacity = 250;
  swing.blade_image = picture;
  // With highest_copy 11 the swing draws 12 copies, and a blade_opacity of 250 adds the blade. The
  // -1 below drops the blade draw.
  EXPECT_EQ(draw_calls_of([&] { shot_forms::draw_arc_swing(s, swing, 3); }), 12 + 1);
  swing.blade_opacity = -1;
  EXPECT_EQ(draw_calls_of([&] { shot_forms::draw_arc_swing(s, swing, 3); }), 12);
}

TEST_F(ActorsDrawing, EffectDrawingsDrawTheirCopies) {
  start(false);
  const struct {
    int32_t kind;
    double angle;
    int64_t draws;
  } cases[] = {
      {114, 1, 6},   // three pairs circling the point
      {77, 1, 6},    // the sheet, then five grown copies
      {92, 1, 11},   // eleven copies facing right
      {92, 0, 6},    // six copies facing left
      {98, 1, 1},
  };
  for (const auto& c : cases) {
    shot s;
    s.kind = c.kind;
    s.angle = c.angle;
    // As with the enemy's shot, the image is set after update so that each kind draws the test
    // picture.
    s.update();
    s.image = picture;
    EXPECT_EQ(draw_calls_of([&] { s.draw(); }), c.draws) << "kind " << c.kind;
  }
}

// A picture 2 pixels wide: red on the left, blue on the right.
kit_handle two_colour_picture(const std::string& folder) {
  const std::vector<uint32_t> pixels{0xFFFF0000u, 0xFF0000FFu, 0xFFFF0000u, 0xFF0000FFu};
  const std::string file = folder + "/two.png";
  EXPECT_TRUE(platform_internal::write_png_file(file, pixels, 2, 2));
  return load_image_file(file.c_str());
}

TEST_F(ActorsDrawing, DefaultDrawingMirrorsExactlyAtAngleZero) {
  start(true);
  const kit_handle two = two_colour_picture(kit.folder());
  ASSERT_GT(two, 0);
  const struct {
    double angle;
    bool mirrored;
  } cases[] = {{0.0, true}, {1.0, false}, {angles::pi, false}};
  for (const auto& c : cases) {
    clear_draw_target();
    shot s;
    s.image = two;
    // At column 100, row 50 the drawing's left pixel lands in the 640-wide buffer at index 50 *
    // 640 + 100, with the right pixel at the next index.
    s.x = 100.7;  // truncated to 100
    s.y = 50;
    s.angle = c.angle;
    shot_forms::draw_default(s);
    const std::vector<uint32_t> frame = headless::read_back_buffer();
    ASSERT_EQ(frame.size(), 640u * 480u);
    const uint32_t left = frame[50 * 640 + 100];
    const uint32_t right = frame[50 * 640 + 101];
    // Drawn at opacity 190 over black: the stronger channel tells the side.
    const bool left_is_blue = (left & 0xFF) > ((left >> 16) & 0xFF);
    const bool right_is_red = ((right >> 16) & 0xFF) > (right & 0xFF);
    EXPECT_EQ(left_is_blue && right_is_red, c.mirrored) << "angle " << c.angle;
  }
}

// A short silent WAV the platform can load.
std::string write_wav(const std::string& folder) {
  const std::string file = folder + "/target.wav";
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  const uint32_t samples = 441;
  out.write("RIFF", 4);
  // The RIFF size counts the 36 header bytes after this field plus 2 bytes per 16-bit sample.
  u32(36 + samples * 2);
  out.write("WAVEfmt ", 8);
  // The fmt chunk is 16 bytes: PCM, mono, 22050 Hz, a byte rate of 22050 * 2, a block of 2 bytes
  // and 16 bits, so 441 samples last 20 ms.
  u32(16);
  u16(1);
  u16(1);
  u32(22050);
  u32(44100);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(samples * 2);
  for (uint32_t i = 0; i < samples; ++i) u16(0);
  return file;
}

TEST_F(ActorsDrawing, TargetSignSoundsAtItsSetupAndAtAge15) {
  start(false);
  const std::string wav = write_wav(kit.folder());
  // The catalogue slot for the target sound is pointed at the loadable silent file and restored at
  // the end, so that plays reach the log.
  kit_handle& slot = sound_handles[sound_slot("Sound\\e_target.wav")];
  const kit_handle saved = slot;
  slot = load_sound_file(wav.c_str());
  ASSERT_GT(slot, 0);
  headless::clear_sound_log();
  shot s;
  s.kind = 119;
  int32_t plays_by_age_14 = 0;
  // The loop runs until update clears kind. The snapshot taken at age 14 must hold only the setup
  // play, and the second play must come by the end.
  while (s.kind != 0) {
    s.update();
    if (s.age == 14) plays_by_age_14 = static_cast<int32_t>(headless::sound_log().size());
  }
  EXPECT_EQ(plays_by_age_14, 1);
  EXPECT_EQ(headless::sound_log().size(), 2u);
  slot = saved;
}

}  // namespace
