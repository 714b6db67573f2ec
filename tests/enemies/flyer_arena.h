// An open room for the flying enemies and the ring casters: 1200x600 with
// only a floor whose top is y 550, the player placed in it, a way to field
// one enemy of any class for a case of a table, and one to beat it and
// watch it die.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "enemies/sample_enemy.h"
#include "fixtures/enemy_maker.h"
#include "fixtures/random_priming.h"
#include "platform/headless.h"

class flyer_arena : public enemy_shape_test {
 protected:
  static constexpr int32_t room_width = 1200;
  static constexpr int32_t room_height = 600;
  static constexpr int32_t floor_top = 550;

  void SetUp() override {
    enemy_shape_test::SetUp();
    stage.map.load(room_width, room_height, std::span<const int32_t>{});
    for (int32_t c = 0; c < room_width / tilemap::cell_size; ++c) stage.map.set_code(c, 11, 1);
    place_player(300, 300);
  }

  void place_player(int32_t x, int32_t y) {
    player.x = x;
    player.y = y;
    player.hp = player.max_hp;
    player.blink = 0;
  }

  // One enemy spawned into the stage for as long as the value lives.
  class fielded {
   public:
    fielded(STAGE& stage, std::unique_ptr<ENEMY> enemy, int32_t x, int32_t y, int32_t facing)
        : stage_(stage), enemy_(std::move(enemy)) {
      EXPECT_EQ(stage_.spawn_enemy(enemy_.get(), 1, x, y, facing), 0);
    }
    ~fielded() {
      for (ENEMY*& held : stage_.enemy_slots) {
        if (held == enemy_.get()) held = nullptr;
      }
      // The stage's gauge remembers the last enemy hit; it must not outlive it.
      if (stage_.last_hit_enemy == enemy_.get()) stage_.last_hit_enemy = nullptr;
    }
    fielded(const fielded&) = delete;
    fielded& operator=(const fielded&) = delete;
    ENEMY& operator*() const { return *enemy_; }
    ENEMY* operator->() const { return enemy_.get(); }

   private:
    STAGE& stage_;
    std::unique_ptr<ENEMY> enemy_;
  };

  fielded field(maker make_enemy, int32_t x, int32_t y, int32_t facing = 1) {
    return fielded(stage, make_enemy(), x, y, facing);
  }

  // Stage frames until the enemy is gone, at most limit.
  int32_t frames_until_gone(const ENEMY& e, int32_t limit = 200) {
    int32_t frames = 0;
    while (e.alive == 1 && frames < limit) {
      stage.update(player);
      ++frames;
    }
    return frames;
  }

  // A player's shot over the whole of a body, of an element no class
  // resists or fears.
  void strike(const ENEMY& e, int32_t power) {
    constexpr int32_t unnamed_element = 9;
    player.shots[0] =
        test_shot(2, e.x, e.y, e.width > e.height ? e.width : e.height, power, unnamed_element);
  }

  // The kill count and the sound log from nothing, then one stage frame
  // with a strike of `power` over the body.
  void strike_down(const ENEMY& e, int32_t power) {
    stage.set_kill_count(0);
    headless::clear_sound_log();
    strike(e, power);
    stage.update(player);
    player.shots[0].reset();
  }

  // A beaten body watched until it is gone.
  struct dying_watch {
    int32_t frames = 0;                // stage frames it took, at most 100
    std::vector<kit_handle> pictures;  // its image after each of them
  };

  // Stage frames while the body is in play; after_frame sees each of them
  // by its number, from 1.
  dying_watch watch_dying(const ENEMY& e,
                          const std::function<void(int32_t frame)>& after_frame = {}) {
    dying_watch watch;
    while (e.alive == 1 && watch.frames < 100) {
      stage.update(player);
      ++watch.frames;
      watch.pictures.push_back(e.image);
      if (after_frame) after_frame(watch.frames);
    }
    return watch;
  }

  static int32_t shots_of_kind(const ENEMY& e, int32_t kind) {
    int32_t n = 0;
    for (const shot& s : e.shots) n += s.kind == kind ? 1 : 0;
    return n;
  }
};
