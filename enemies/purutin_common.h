// The counter-shot boss in its first three forms, growing from 50x50 to
// 200x200: it stands at the right of its arena, never moves or turns, and
// attacks leftwards only: a long flame, thrown bombs, bombs dropped in a
// line that marches left. Every frame in which player shots hit it, it
// answers at once with one counter volley.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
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

// The frames of a barrage: first, then every period frames up to last.
struct bomb_beats {
  int32_t first = 0;
  int32_t period = 1;
  int32_t last = 0;

  // The beat's number from 0 at frame t, none off the beats.
  constexpr std::optional<int32_t> at(int32_t t) const {
    if (t < first || t > last || (t - first) % period != 0) return std::nullopt;
    return (t - first) / period;
  }
};

// On a beat of frame t, the bomb sound, then volley(n) for the beat's
// number n.
template <class Volley>
void on_bomb_beat(const bomb_beats& beats, int32_t t, Volley volley) {
  if (const std::optional<int32_t> n = beats.at(t)) {
    play_bomb_sound();
    volley(*n);
  }
}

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
  static constexpr int32_t attack_wind_up = 20;  // of every attack after the flame

  // A form's own attack state and the member that runs its frame.
  template <class Form>
  struct attack_state {
    int32_t state = 0;
    void (Form::*run)() = nullptr;
  };

  // A form's frame: the hit answer, then its own attack states, any other
  // state as every form runs it.
  template <class Form>
  static void run_frame(Form& self, const counter_form& form,
                        std::initializer_list<attack_state<Form>> attacks);

  // Before the state: dying when beaten; while alive, the counter volley of
  // kind-3 bullets leftwards when a hit raised the flag; the flag cleared
  // in every state, so one volley answers however many hits a frame took.
  void answer_hits(const counter_form& form);
  // States 0 (falling), 1, 3 and 5 (idle), 2 (the flame) and 10.
  void run_shared_state(const counter_form& form);

  // Winding up before until, attacking from it.
  void attack_pose(const counter_form& form, int32_t until);
  // Winding up, the cry as the attack starts.
  void wind_up_and_cry(const counter_form& form);
  // A frame of the bomb state: winding up with the cry, volley(n) on each
  // beat n, state 5 after end.
  template <class Volley>
  void throw_on_beats(const counter_form& form, const bomb_beats& beats, int32_t end,
                      Volley volley);
  void idle_pose(const counter_form& form);
  void count_to(int32_t end, int32_t next_state) { count_state_to(*this, end, next_state); }

  // Bombs (kind 4) at an angle from points off the corner.
  void fire_bomb(body_offset from, double angle);
  void fire_bombs(std::span<const body_offset> from, double angle);
  // One falling (or rising) bomb, kind 10.
  void drop_bomb(int32_t at_x, int32_t at_y, double angle);
  // The marching line of the first two forms: every 20 frames from 20 to
  // 140 a bomb falling from 225 px above, each 75 px further left; in
  // pairs, one rising from as far below with it.
  void march_drops(bool in_pairs);

 private:
  void idle(const counter_form& form, int32_t end, int32_t next_state);
  void flame(const counter_form& form);
};
static_assert(has_enemy_shape<purutin_shooter>);

template <class Volley>
void purutin_shooter::throw_on_beats(const counter_form& form, const bomb_beats& beats,
                                     int32_t end, Volley volley) {
  wind_up_and_cry(form);
  on_bomb_beat(beats, state_timer, volley);
  count_to(end, 5);
}

template <class Form>
void purutin_shooter::run_frame(Form& self, const counter_form& form,
                                std::initializer_list<attack_state<Form>> attacks) {
  self.answer_hits(form);
  for (const attack_state<Form>& attack : attacks) {
    if (self.state == attack.state) {
      (self.*attack.run)();
      return;
    }
  }
  self.run_shared_state(form);
}
