// An arena for the ground walkers, hoppers and chargers: the ledge room of
// the enemy shape tests with the player placed, helpers that place one
// class in it, follow it frame by frame, touch it, beat it and watch it
// die, and a way to line the random source up with a wanted draw.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "enemies/sample_enemy.h"
#include "fixtures/random_priming.h"

// A class's numbers as its constructor leaves them.
struct built_numbers {
  int32_t hp = 0, width = 0, height = 0, power = 0, shots = 0, flying = 0, contact = 0;
  std::string affinities;  // "element=value" for those other than normal
  bool operator==(const built_numbers&) const = default;
};

inline void PrintTo(const built_numbers& n, std::ostream* os) {
  *os << "{hp " << n.hp << ", " << n.width << "x" << n.height << ", power " << n.power
      << ", shots " << n.shots << ", flying " << n.flying << ", contact " << n.contact
      << ", affinities \"" << n.affinities << "\"}";
}

template <class E>
built_numbers numbers_of() {
  const E e;
  built_numbers n{e.max_hp, e.width, e.height, e.power, e.shot_slots, e.flying, e.has_contact_shot, ""};
  for (int32_t i = 0; i < ENEMY::affinity_count; ++i) {
    if (e.affinity[static_cast<size_t>(i)] == ENEMY::normal) continue;
    if (!n.affinities.empty()) n.affinities += ' ';
    n.affinities += std::to_string(i) + "=" + std::to_string(e.affinity[static_cast<size_t>(i)]);
  }
  return n;
}

// Where a class stands after each frame.
struct walk_track {
  std::vector<int32_t> xs;
  std::vector<int32_t> ys;
  int32_t facing = 0;
  int32_t state = 0;
};

// A dying sequence as a table row: the touch before, the pictures by dying
// frame (1 is the frame after the beating hit; -1 the blank image) and the
// frame in which the body is gone.
struct dying_case {
  int32_t touch_damage = 0;
  int32_t settle_frames = 1;
  int32_t gone_at = 0;
  image_group sheet{};
  std::vector<std::pair<int32_t, int32_t>> cells;
};

class walker_arena : public enemy_shape_test {
 protected:
  static constexpr int32_t blank = -1;
  static constexpr int32_t attack_element = 9;  // normal to every class here

  void TearDown() override {
    free_slots();
    enemy_shape_test::TearDown();
  }

  // The slots forget the arrays of a finished case.
  // Empties the slots and forgets the gauge's last enemy, which the next
  // case's body may outlive.
  void free_slots() {
    for (ENEMY*& s : stage.enemy_slots) s = nullptr;
    stage.last_hit_enemy = nullptr;
  }

  template <class E, size_t N>
  E& place(std::array<E, N>& units, int32_t at_x, int32_t at_y, int32_t facing) {
    const int32_t i = stage.spawn_enemy(units, at_x, at_y, facing);
    EXPECT_GE(i, 0) << "no free slot";
    return units[static_cast<size_t>(std::max(i, 0))];
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) stage.update(player);
  }

  // The player out of every enemy's way, unhurt and not blinking.
  void park_player(int32_t at_x = 20, int32_t at_y = 0) {
    player.x = at_x;
    player.y = at_y;
    player.hp = 1000;
    player.blink = 0;
  }

  // The player's centre on the body's.
  void put_player_on(const UNIT& body) {
    park_player(centre_x(body) - player.width / 2, centre_y(body) - player.height / 2);
  }

  // A shot of the player over the body (and 20 px around it).
  void strike(const UNIT& body, int32_t power) {
    const int32_t size = std::max(body.width, body.height) + 40;
    player.shots[0] = test_shot(2, body.x - 20, body.y - 20, size, power, attack_element);
  }

  // Placed at (x, y), followed for n frames.
  template <class E>
  walk_track track(int32_t at_x, int32_t at_y, int32_t facing, int n) {
    std::array<E, 1> units{};
    E& e = place(units, at_x, at_y, facing);
    walk_track t;
    for (int i = 0; i < n; ++i) {
      frames(1);
      t.xs.push_back(e.x);
      t.ys.push_back(e.y);
    }
    t.facing = e.facing;
    t.state = e.state;
    free_slots();
    return t;
  }

  // Placed standing at x; touched once, then beaten and watched until gone.
  template <class E>
  void expect_dying(const char* name, int32_t at_x, int32_t floor_y, const dying_case& c) {
    SCOPED_TRACE(name);
    std::array<E, 1> units{};
    E& e = place(units, at_x, floor_y - E().height, 1);
    park_player();
    frames(c.settle_frames);
    put_player_on(e);
    frames(1);
    EXPECT_EQ(1000 - player.hp, c.touch_damage) << "touch";

    park_player();
    stage.kill_total = 0;
    headless::clear_sound_log();
    strike(e, e.hp);
    frames(1);
    player.shots[0].reset();
    ASSERT_EQ(e.hp, 0);
    EXPECT_EQ(stage.kill_total, 1);

    const bool had_contact = e.has_contact_shot == 1;
    int32_t gone = 0;
    for (int32_t f = 1; f <= 200 && gone == 0; ++f) {
      frames(1);
      for (const auto& [frame, cell] : c.cells) {
        if (frame != f) continue;
        const kit_handle want = cell == blank ? blank_image() : sheet_cell(c.sheet, cell);
        EXPECT_EQ(e.image, want) << "dying frame " << f;
      }
      if (had_contact) {
        EXPECT_FALSE(e.shots[0].kind == shot::contact_kind && e.shots[0].active == 1.0)
            << "the dying body still hurts in dying frame " << f;
      }
      if (e.alive == 0) gone = f;
    }
    EXPECT_EQ(gone, c.gone_at);
    EXPECT_EQ(count_log("play Sound\\nochi00.wav"), 1);
    EXPECT_EQ(stage.kill_total, 1);
    free_slots();
  }
};
