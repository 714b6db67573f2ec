// The counter-shot boss in its first three forms, growing from 50x50 to
// 200x200: it stands at the right of its arena, never moves or turns, and
// attacks leftwards only: a long flame, thrown bombs, bombs dropped in a
// line that marches left. Every frame in which player shots hit it, it
// answers at once with one counter volley.
#pragma once

#include <cstdint>
#include <span>

#include "enemies/enemy_common.h"

// A point off the body's top-left corner (or its centre, for the counter).
struct body_offset {
  int32_t dx = 0;
  int32_t dy = 0;
};

// The attack cry and the bomb sound, of every form, the giant's included.
void play_attack_cry();
void play_bomb_sound();

// A state frame's end, in every form: at timer end the next state begins
// from 0 (no growth in that frame); else the timer grows.
void count_state_to(UNIT& u, int32_t end, int32_t next_state);

// What sets a form apart in the states all three share.
struct counter_form {
  image_group sheet{};  // cells 0 and 1 idle, then the two below
  int32_t wind_up_cell = 0;
  int32_t attack_cell = 0;
  std::span<const body_offset> counter;  // off the centre
  // The flame state: winding up until flame_from (the cry then), flames
  // every frame from it while the timer is below flame_until, over at
  // flame_end.
  int32_t flame_from = 0;
  int32_t flame_until = 0;
  int32_t flame_end = 0;
  std::span<const body_offset> flames;  // off the corner
};

class purutin_shooter : public ENEMY {
 public:
  void on_hit() override { raise_hit_flag(); }

 protected:
  static constexpr int32_t bomb_state = 4;
  static constexpr int32_t drop_state = 6;

  // Before the state: dying when beaten; while alive, the counter volley of
  // kind-3 bullets leftwards when a hit raised the flag; the flag cleared
  // in every state, so one volley answers however many hits a frame took.
  void answer_hits(const counter_form& form);
  // States 0 (falling), 1, 3 and 5 (idle), 2 (the flame) and 10.
  void run_shared_state(const counter_form& form);

  // Winding up before until, attacking from it.
  void attack_pose(const counter_form& form, int32_t until);
  void count_to(int32_t end, int32_t next_state) { count_state_to(*this, end, next_state); }

  // Bombs (kind 4) at an angle from points off the corner.
  void fire_bomb(body_offset from, double angle);
  void fire_bombs(std::span<const body_offset> from, double angle);
  // One falling (or rising) bomb, kind 10.
  void drop_bomb(int32_t at_x, int32_t at_y, double angle);

 private:
  void idle(const counter_form& form, int32_t end, int32_t next_state);
  void flame(const counter_form& form);
};
static_assert(has_enemy_shape<purutin_shooter>);
