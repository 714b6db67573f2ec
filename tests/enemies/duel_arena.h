// A boss arena: a 640x480 room (700 wide for the last boss) walled by the
// map's edges, with a floor whose top is y 450 and the player placed; one
// boss fielded at a time, stepped by its own tick or by the stage, and the
// shots each frame fired read back by kind.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <span>
#include <vector>

#include "enemies/flyer_arena.h"
#include "platform/headless.h"

class duel_arena : public flyer_arena {
 protected:
  static constexpr int32_t arena_floor = 450;

  void SetUp() override {
    flyer_arena::SetUp();
    load_room(640);
    place_player(300, arena_floor - 30);
  }

  // The walled room, width pixels wide, its floor the bottom row.
  void load_room(int32_t room_width) {
    stage.map.load(room_width, 480, std::span<const int32_t>{});
    for (int32_t c = 0; c * tilemap::cell_size < room_width; ++c) stage.map.set_code(c, 9, 1);
  }

  // The player's blink held high: no shot of the boss reaches it, so no
  // hit spark takes a random number.
  void shelter_player() { player.blink = 1 << 20; }

  // The shots that one step took into slots that were free or held
  // another kind before it.
  static std::vector<shot> fired_by(ENEMY& e, const std::function<void()>& step) {
    std::vector<int32_t> kinds(e.shots.size());
    for (std::size_t i = 0; i < e.shots.size(); ++i) kinds[i] = e.shots[i].kind;
    step();
    std::vector<shot> fresh;
    for (std::size_t i = 0; i < e.shots.size(); ++i) {
      const shot& s = e.shots[i];
      if (s.kind != shot::free_kind && s.kind != kinds[i]) fresh.push_back(s);
    }
    return fresh;
  }
  // One think of the boss without the stage (no shot moves, no hits).
  std::vector<shot> tick_fired(ENEMY& e) {
    return fired_by(e, [&] { e.tick(player); });
  }
  // One stage frame.
  std::vector<shot> frame_fired(ENEMY& e) {
    return fired_by(e, [&] { stage.update(player); });
  }

  static int32_t count_kind(const std::vector<shot>& shots, int32_t kind) {
    int32_t n = 0;
    for (const shot& s : shots) n += s.kind == kind ? 1 : 0;
    return n;
  }

  // A state run from its first frame by ticks until the boss leaves it.
  struct state_run {
    int32_t frames = 0;        // ticks spent in the state
    int32_t next_state = 0;
    std::vector<int32_t> fire_frames;  // the frames that fired, once each
    std::vector<shot> shots;   // everything fired, in order
    int32_t casts = 0;         // plays of the given sound
  };
  state_run run_state(ENEMY& e, int32_t s, const char* sound_name = "Sound\\bmimi01.wav",
                      int32_t limit = 2000) {
    e.state = s;
    e.state_timer = 0;
    for (shot& earlier : e.shots) earlier.reset();
    headless::clear_sound_log();
    state_run run;
    while (e.state == s && run.frames < limit) {
      const std::vector<shot> fresh = tick_fired(e);
      ++run.frames;
      if (!fresh.empty()) run.fire_frames.push_back(run.frames);
      run.shots.insert(run.shots.end(), fresh.begin(), fresh.end());
    }
    run.next_state = e.state;
    run.casts = count_log(std::string("play ") + sound_name);
    return run;
  }
};
