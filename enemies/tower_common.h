// The storeys of the five-storey tower. A stage stands one storey of each
// class in a column, 100 px apart; each storey is an enemy of its own with
// its own attack cycle, and each draws the whole column with its own storey
// lit, so the tower looks whole whichever storeys still stand.
#pragma once

#include <cstdint>

#include "enemies/enemy_common.h"

class tower_storey : public ENEMY {
 public:
  static constexpr int32_t storeys = 5;
  static constexpr int32_t storey_height = 100;
  static constexpr image_group sheet = images("Image\\tower.png");  // 0 idle, 1 active
  // The start-up runs through timer 100 and is never hit.
  static constexpr int32_t last_start_up_timer = 100;

 protected:
  // The storeys differ only in their hit points.
  void build_storey(int32_t storey_hp);

  // State 0: the start-up ticks, then state 1.
  void run_start_up();
  // The column: the trail, five storeys with this one's place lit (a light
  // runs up the column during the start-up), then the shots.
  void draw_column(int32_t place);

  // The waves of aimed fire: every 150 frames, the last one starting
  // before frame 300.
  static constexpr int32_t wave_period = 150;
  static constexpr int32_t last_wave_before = 300;

  // The frame's opening: a beaten storey is gone at once, and state 0 runs
  // the start-up. True when that was the whole frame; otherwise the state
  // belongs to the storey's own attack cycle.
  bool start_up_or_vanish();

  // One frame of an attack phase: the timer grows, and at the phase's
  // length the next phase starts from timer 0.
  void count_phase(int32_t frames, int32_t next_state);
  // The aimed stream's window of a 150-frame wave at timer t: inside it the
  // storey flickers (true), outside it shows cell 0.
  bool in_stream_window(int32_t t);

  // How one storey's stream differs from another's.
  struct aimed_stream {
    int32_t every = 1;             // a shot at every t divisible by this
    bool sound_each_wave = false;  // "Sound\tower3.wav" with a wave's first shot
    bool within_sixty = false;     // spread about the aim, not straight at it
  };
  // One frame of a stream phase: with t the new timer it faces the player
  // and fires inside the window; after `frames` the next phase.
  void run_aimed_stream(const UNIT& player, const aimed_stream& stream, int32_t frames,
                        int32_t next_state);

  // A random direction within 60 degrees either side of the aim.
  static double within_sixty_degrees(double aim);
  // "Sound\tower3.wav".
  static void play_attack_sound();

  // The three sizes of shot the storeys fire from their centre.
  int32_t fire_bullet(double angle);  // kind 3
  int32_t fire_flame(double angle);   // kind 4
  int32_t fire_shell(double angle);   // kind 85
};
static_assert(has_enemy_shape<tower_storey>);
