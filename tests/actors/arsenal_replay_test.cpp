// Scripted plays of the test room in each of the three modes, with two
// weapons owned and equipped: the use button fires the first slot, the
// change button selects the second, and the use button fires that. Each
// weapon shows in the sound log at its frame and its shot in the frame
// drawn.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "actors/deer.h"
#include "core/globals.h"
#include "core/headless_game.h"
#include "core/image_catalogue.h"
#include "core/input.h"
#include "core/stage_draw_fixture.h"
#include "core/statusbar.h"
#include "fixtures/test_stage.h"
#include "platform/headless.h"

namespace {

constexpr rgb_probe white{255, 255, 255};

// Use at flip 10, change at 60, use at 70.
constexpr const char* two_slot_script = "10 s\n60 a\n70 s\n";

class ArsenalReplay : public stage_picture_test {
 protected:
  // The player as the field map and the stage manager leave it on entry.
  void enter(int32_t mode, int32_t first, int32_t second) {
    if (mode == deer::normal_mode) {
      player.weapons_owned[first] = player.weapons_owned[second] = 1;
      player.toggle_normal_weapon(first);
      player.toggle_normal_weapon(second);
    } else if (mode == deer::mari_mode) {
      player.mari_weapons_owned[first] = player.mari_weapons_owned[second] = 1;
      player.toggle_mari_weapon(first);
      player.toggle_mari_weapon(second);
    } else {
      player.flying_weapons_owned[first] = player.flying_weapons_owned[second] = 1;
      player.toggle_flying_weapon(first);
      player.toggle_flying_weapon(second);
    }
    player.set_mode(mode);
    player.select_first_slot();
    player.prepare_for_stage();
    player.x = stage.start_x;
    player.y = mode == deer::flying_mode ? 200 : stage.start_y;
    current_stage = &stage;
  }

  // Frames of the game loop's stage pass; look(f) runs on each drawn frame
  // before its flip.
  void play(int frames, const std::function<void(int)>& look) {
    for (int f = 0; f < frames; ++f) {
      game_input.poll();
      stage.update(player);
      player.advance_frame();
      clear_draw_target();
      stage.draw(player, status_bar);
      look(f);
      flip_screen();
    }
  }

  // The first shot of a kind, or null.
  const shot* first_of(int32_t kind) const {
    for (const shot& s : player.shots) {
      if (s.kind == kind) return &s;
    }
    return nullptr;
  }

  // Whether anything was drawn at the middle of the shot's box.
  static bool shows(const shot& s) {
    const int px = static_cast<int>(s.x + s.width / 2) - camera_x;
    const int py = static_cast<int>(s.y + s.height / 2) - camera_y;
    return px >= 0 && px < 640 && py >= 0 && py < 480 && pixel(px, py) != pixel(0, 0);
  }

  static int flip_of(const std::string& event) {
    return headless_game::first_flip_of(headless::sound_log(), event);
  }

  test_stage stage;
  deer player;
};

TEST_F(ArsenalReplay, NormalModeLightSwordThenKnife) {
  start_raster(two_slot_script);
  fill_group(images("Image\\efect20.png"), solid(100, 100, white));
  fill_group(images("Image\\efect33.png"), solid(30, 30, white));
  enter(deer::normal_mode, 5, 0);
  bool blade_seen = false;
  bool knife_seen = false;
  play(100, [&](int f) {
    if (const shot* blade = first_of(19); blade != nullptr && f == 20) blade_seen = shows(*blade);
    if (const shot* knife = first_of(34); knife != nullptr && f == 75) knife_seen = shows(*knife);
  });
  EXPECT_EQ(flip_of("play Sound\\e_blade.wav"), 11);
  EXPECT_EQ(flip_of("play Sound\\ulvaq01.wav"), 71);
  EXPECT_TRUE(blade_seen);
  EXPECT_TRUE(knife_seen);
  EXPECT_EQ(player.ms, 120 - 15 - 5);
  EXPECT_EQ(player.current_slot, 1);
}

TEST_F(ArsenalReplay, MariModeScytheThenRegeneration) {
  start_raster(two_slot_script);
  fill_group(images("Image\\efect36.png"), solid(60, 60, white));
  fill_group(images("Image\\efect84.png"), solid(30, 30, white));
  enter(deer::mari_mode, 4, 3);
  player.hp = 20;
  bool scythe_seen = false;
  bool sparkle_seen = false;
  play(110, [&](int f) {
    // High on its circle, 17 frames into the weapon.
    if (const shot* scythe = first_of(37); scythe != nullptr && f == 27) scythe_seen = shows(*scythe);
    if (const shot* sparkle = first_of(98); sparkle != nullptr && f == 75) {
      // The sparkle is drawn centred on its point.
      const int px = static_cast<int>(sparkle->x) - camera_x;
      const int py = static_cast<int>(sparkle->y) - camera_y;
      sparkle_seen = pixel(px, py) != pixel(0, 0);
    }
  });
  EXPECT_EQ(flip_of("play Sound\\e_swing.wav"), 14);
  EXPECT_EQ(flip_of("play Sound\\e_mari.wav"), 71);
  EXPECT_EQ(flip_of("play Sound\\recovor.wav"), 86);
  EXPECT_TRUE(scythe_seen);
  EXPECT_TRUE(sparkle_seen);
  EXPECT_EQ(player.hp, 20 + 90);
  EXPECT_EQ(player.ms, 120 - 45 - 30);
}

TEST_F(ArsenalReplay, FlyingModeWindShotThenSpiritForce) {
  start_raster(two_slot_script);
  fill_group(images("Image\\efect44.png"), solid(50, 50, white));
  enter(deer::flying_mode, 1, 3);
  bool wind_seen = false;
  int spirits = 0;
  play(71, [&](int f) {
    if (const shot* wind = first_of(46); wind != nullptr && f == 15) wind_seen = shows(*wind);
    if (f == 70) {
      for (const shot& s : player.shots) spirits += s.kind == 56 ? 1 : 0;
    }
  });
  EXPECT_TRUE(wind_seen);
  EXPECT_EQ(player.cooldown_total[0], 600);
  EXPECT_EQ(flip_of("play Sound\\e_cutin.wav"), 75) << "fired at 70, sounding after the zoom";
  EXPECT_EQ(spirits, 54);
  EXPECT_EQ(player.ms, 120 - 90);
  EXPECT_EQ(player.bullet_clear_timer, 60);
}

}  // namespace
