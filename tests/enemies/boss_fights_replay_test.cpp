// One fight of each boss family played through the stage in a walled arena,
// drawn every frame, with a fixed seed: the boss fires and sounds in the
// log, and, beaten by a run of overwhelming blows of every element, falls
// with exactly one kill.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "actors/deer.h"
#include "core/globals.h"
#include "core/headless_game.h"
#include "core/image_catalogue.h"
#include "core/input.h"
#include "core/quit.h"
#include "core/sound_catalogue.h"
#include "core/statusbar.h"
#include "enemies/gorozo1.h"
#include "enemies/gorozo4.h"
#include "enemies/hetoro.h"
#include "enemies/master.h"
#include "enemies/purutin.h"
#include "enemies/purutin4.h"
#include "enemies/sensei.h"
#include "enemies/sensei5.h"
#include "enemies/siramu.h"
#include "enemies/zanasaru.h"
#include "fixtures/test_stage.h"
#include "platform/headless.h"

namespace {

// 1400x1000, walled on every side, the floor's top at y 900.
constexpr auto arena_table = [] {
  // The table is 28 columns by 20 rows indexed column * 20 + row, so each cell spans 50 px: rows
  // 18 and 19 mark the floor, whose top is 18 * 50 = 900, and columns 0 and 27 and row 0 mark the
  // walls.
  std::array<int32_t, 28 * 20> table{};
  for (int c = 0; c < 28; ++c) {
    for (int r = 0; r < 20; ++r) {
      if (c == 0 || c == 27 || r == 0 || r >= 18) table[c * 20 + r] = 1;
    }
  }
  return table;
}();

// The stage holds only a pointer to the boss in its single slot, so the boss must outlive it; the
// test declares the boss's owner before the stage for that reason.
class arena : public STAGE {
 public:
  explicit arena(ENEMY& boss) {
    set_enemy_slots(1);
    enemy_slots[0] = &boss;
    map.load(1400, 1000, arena_table);
  }
};

// One row per boss: a name for the trace, a factory and the spawn point.
struct fight {
  const char* name;
  std::function<std::unique_ptr<ENEMY>()> make;
  int32_t x;
  int32_t y;
};

template <class E>
std::unique_ptr<ENEMY> make() {
  return std::make_unique<E>();
}

// Empty slots (kind 0) and the body's contact box are left out, so only real projectiles count as
// the boss having fired.
int shots_in_play(const ENEMY& e) {
  return static_cast<int>(std::count_if(e.shots.begin(), e.shots.end(), [](const shot& s) {
    return s.kind != 0 && s.kind != shot::contact_kind;
  }));
}

TEST(BossFightsReplay, EachFamilyFightsAndFallsWithOneKill) {
  const fight fights[] = {
      {"master", make<master>, 600, 300},     {"sensei", make<sensei>, 600, 300},
      {"sensei5", make<sensei5>, 600, 300},   {"gorozo1", make<gorozo1>, 600, 300},
      {"siramu", make<siramu>, 600, 300},     {"zanasaru", make<zanasaru>, 600, 300},
      {"hetoro", make<hetoro>, 600, 800},     {"purutin", make<purutin>, 600, 700},
      {"purutin4", make<purutin4>, 500, 500}, {"gorozo4", make<gorozo4>, 400, 200},
  };
  headless_game::scoped_workdir dir;
  headless::options opts;
  opts.seed = 11;
  opts.no_raster = true;  // every draw call runs; no pixels are needed here
  headless_game::scoped_kit kit(opts);
  ASSERT_TRUE(kit.started());
  clear_quit_request();
  game_input.clear();
  load_images();
  load_sounds();

  for (const fight& f : fights) {
    SCOPED_TRACE(f.name);
    headless::clear_sound_log();
    const std::unique_ptr<ENEMY> boss = f.make();
    arena hall(*boss);
    current_stage = &hall;
    ASSERT_EQ(hall.spawn_enemy(boss.get(), 1, f.x, f.y, 0), 0);
    deer player;
    player.x = 60;
    player.y = 870;
    player.hp = 1000000;
    frame_counter = 0;
    camera_x = camera_y = 0;

    int most_shots = 0;
    // The opening phase lasts at most 900 frames and ends early only if the boss dies.
    for (int frame = 0; frame < 900 && boss->alive == 1; ++frame) {
      hall.update(player);
      // The player is pinned at x 60 and its hp is topped up every frame, so the fight never ends
      // on the player's side.
      player.x = 60;
      player.hp = 1000000;
      most_shots = std::max(most_shots, shots_in_play(*boss));
      // The camera is centred on the boss and clamped to the map: 1400 - 640 = 760 and 1000 - 480
      // = 520; a centre at x 700 gives camera x 380.
      camera_x = std::clamp(boss->x + boss->width / 2 - 320, 0, 760);
      camera_y = std::clamp(boss->y + boss->height / 2 - 240, 0, 520);
      clear_draw_target();
      hall.draw(player, status_bar);
      flip_screen();
      ++frame_counter;
    }
    EXPECT_EQ(boss->alive, 1);
    EXPECT_GT(most_shots, 0) << "it fired";
    const auto plays = std::count_if(headless::sound_log().begin(), headless::sound_log().end(),
                                     [](const std::string& l) { return l.find(" play ") != std::string::npos; });
    EXPECT_GT(plays, 0) << "it sounded";

    // Blows of every element in turn, over the whole body, until it is gone.
    int32_t frame = 0;
    for (; frame < 6000 && boss->alive == 1; ++frame) {
      shot& blow = player.shots[0];
      // The blow is rebuilt from a default shot each frame, so no field left from the last hit
      // carries over.
      blow = shot{};
      blow.kind = 1;
      blow.active = 1;
      blow.x = boss->x;
      blow.y = boss->y;
      blow.width = boss->width;
      blow.height = boss->height;
      blow.power = 100000;
      // The element cycles through 0 to 9, so frame 13 strikes with element 3.
      blow.element = frame % 10;
      blow.blink = 0;
      hall.update(player);
      player.hp = 1000000;
      ++frame_counter;
    }
    EXPECT_EQ(boss->alive, 0) << "still standing after " << frame << " frames";
    // Blows keep landing until alive drops to 0, yet the death must be counted once.
    EXPECT_EQ(hall.kill_count(), 1);
    current_stage = nullptr;
  }
}

}  // namespace
