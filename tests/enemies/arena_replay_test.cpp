// One class of every ordinary family together in a drawn arena, stepped by
// the stage as a game would: each shows in the frames where it stands, the
// cannon and the tower sound in the log, and a beaten walker dies with its
// sound, each death counted once.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <typeinfo>
#include <vector>

#include "actors/deer.h"
#include "core/globals.h"
#include "core/headless_game.h"
#include "core/image_catalogue.h"
#include "core/input.h"
#include "core/quit.h"
#include "core/sound_catalogue.h"
#include "core/statusbar.h"
#include "enemies/akusan.h"
#include "enemies/alt.h"
#include "enemies/canon1.h"
#include "enemies/gan.h"
#include "enemies/hari9.h"
#include "enemies/nochi1.h"
#include "enemies/step2.h"
#include "enemies/torisu1.h"
#include "enemies/tower1.h"
#include "fixtures/test_stage.h"
#include "platform/headless.h"
#include "stages/stage_frame.h"

namespace {

// A 2000x1000 hall with a floor at y 900 and a wall at each end.
constexpr auto hall_table = [] {
  std::array<int32_t, 40 * 20> table{};
  for (int c = 0; c < 40; ++c) {
    for (int r = 18; r < 20; ++r) table[c * 20 + r] = 3;
  }
  for (int r = 0; r < 20; ++r) table[r] = table[39 * 20 + r] = 3;
  return table;
}();

class arena : public stage_frame {
 public:
  arena() {
    set_enemy_slots(9);
    enemy_slots = {&boards[0], &spikes[0], &walkers[0], &hoppers[0], &birds[0],
                   &shooters[0], &towers[0], &cannons[0], &casters[0]};
    map.load(2000, 1000, hall_table);
  }
  void place_enemies() override {
    if (!first_placement()) return;
    spawn_enemy(boards, 100, 700, 1);
    spawn_enemy(spikes, 300, 850, 1);
    spawn_enemy(walkers, 500, 850, 0);
    spawn_enemy(hoppers, 700, 850, 0);
    spawn_enemy(birds, 900, 300, 0);
    spawn_enemy(shooters, 1100, 850, 0);
    spawn_enemy(towers, 1300, 800, 0);
    spawn_enemy(cannons, 1600, 850, 0);
    cannons[0].set_params(0, 60);
    spawn_enemy(casters, 1750, 850, 0);
  }
  std::array<step2, 1> boards{};
  std::array<hari9, 1> spikes{};
  std::array<nochi1, 1> walkers{};
  std::array<gan, 1> hoppers{};
  std::array<torisu1, 1> birds{};
  std::array<akusan, 1> shooters{};
  std::array<tower1, 1> towers{};
  std::array<canon1, 1> cannons{};
  std::array<alt, 1> casters{};
};

TEST(ArenaReplay, EveryFamilyShowsInTheFramesAndTheLog) {
  headless_game::scoped_workdir dir;
  headless::options opts;
  opts.seed = 7;
  headless_game::scoped_kit kit(opts);
  ASSERT_TRUE(kit.started());
  clear_quit_request();
  game_input.clear();
  load_images();
  load_sounds();
  headless::clear_sound_log();

  arena hall;
  current_stage = &hall;
  deer player;
  player.x = 20;
  player.y = 100;  // far above the fight, on no floor's way
  player.hp = 100000;
  frame_counter = 0;
  std::vector<ENEMY*> bodies(hall.enemy_slots.begin(), hall.enemy_slots.end());

  // A body's centre in a frame drawn through a camera on it, and the same
  // point with the body left out: they differ where the body is drawn.
  const auto centre_pixel = [&](const ENEMY& e) {
    const int32_t cx = e.x + e.width / 2;
    const int32_t cy = e.y + e.height / 2;
    camera_x = std::clamp(cx - 320, 0, hall.map.width - 640);
    camera_y = std::clamp(cy - 240, 0, hall.map.height - 480);
    clear_draw_target();
    hall.draw(player, status_bar);
    return headless::read_back_buffer().at(static_cast<std::size_t>(cy - camera_y) * 640 +
                                           static_cast<std::size_t>(cx - camera_x));
  };
  const auto shows_at_its_place = [&](ENEMY& e) {
    const uint32_t with = centre_pixel(e);
    e.alive = 0;
    const uint32_t without = centre_pixel(e);
    e.alive = 1;
    return with != without;
  };

  for (int frame = 0; frame < 240; ++frame) {
    hall.update(player);
    player.y = 100;  // kept out of the fight
    player.vspeed = 0;
    clear_draw_target();
    hall.draw(player, status_bar);
    flip_screen();
    ++frame_counter;
  }
  for (ENEMY* e : bodies) {
    SCOPED_TRACE(typeid(*e).name());
    EXPECT_EQ(e->alive, 1);
    EXPECT_TRUE(shows_at_its_place(*e));
  }
  const auto logged = [](const std::string& sound) {
    for (const std::string& line : headless::sound_log()) {
      if (line.ends_with("play " + sound)) return true;
    }
    return false;
  };
  EXPECT_TRUE(logged("Sound\\e_canon.wav"));
  EXPECT_TRUE(logged("Sound\\tower2.wav"));
  EXPECT_TRUE(logged("Sound\\tower1.wav"));

  // The walker beaten by a strong slash: its death sound and its kill.
  nochi1& walker = hall.walkers[0];
  player.shots[0] = test_shot(1, walker.x, walker.y, 50, 1000, 1, 30);
  for (int frame = 0; frame < 40; ++frame) {
    hall.update(player);
    player.y = 100;
    ++frame_counter;
  }
  EXPECT_EQ(walker.alive, 0);
  // The slash also takes the hopper that has come up beside the walker:
  // each death counts once.
  const auto dead = std::count_if(bodies.begin(), bodies.end(), [](const ENEMY* e) { return e->alive == 0; });
  EXPECT_GE(dead, 1);
  EXPECT_EQ(hall.kill_count(), dead);
  EXPECT_TRUE(logged("Sound\\nochi00.wav"));
  current_stage = nullptr;
}

}  // namespace
