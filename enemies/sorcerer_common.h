// What the sorcerer's duels and his giant form share: the drift with its
// reversing moves, the attack states' timer and ending, the ice burst, the
// twin spirals, spokes of shots, the timed special attack along the floor,
// his sounds and the dying that leaves nothing to see. The base adds no
// members; each duel keeps its own numbers.
#pragma once

#include <cstdint>
#include <span>

#include "enemies/enemy_common.h"

class sorcerer : public ENEMY {
 public:
  static constexpr int32_t drift_frames = 180;

  // The special attack: moves in set frames, beams along the floor at set
  // frames, its end; every frame counted after the timer's increment.
  struct sweep {
    int32_t first = 0;
    int32_t last = 0;
    int32_t dx = 0;
    int32_t dy = 0;
  };
  enum class beam { a, b };  // a rightwards from the right side, b leftwards
  struct strike {
    int32_t frame = 0;
    beam side = beam::a;
  };
  struct special_attack {
    std::span<const sweep> sweeps;
    std::span<const strike> strikes;
    int32_t end = 0;  // the frame that ends it
  };

 protected:
  // How the drift counts its pose: anim_counter 0 to 39, a cell every 20
  // frames (and cleared when the drift ends), or the state timer.
  enum class drift_pose { counter, timer };

  // State 0: the drift's step, 4 px a frame towards the player turned by
  // up to 45 degrees either way; cell 0; state 1 next.
  void aim_drift(const UNIT& player, image_group sheet);
  // State 1: the drift; after drift_frames frames one of the attack states
  // 2 to 6, drawn evenly.
  void drift(image_group sheet, drift_pose pose);
  // One move per axis by param_a and param_b, each reversing when blocked.
  void drift_moves();

  // The attack states count their first frame from timer 0.
  bool opening_frame() const { return state_timer == 0; }
  int32_t count_frame() { return ++state_timer; }
  // Past the last frame the state is over: back to state 0, which aims a
  // new drift.
  void end_attack_after(int32_t last_frame);

  // State 2's six kind-40 shots, one outwards from each corner and from
  // the middle of the top and bottom edges, with "Sound\e_freeze.wav".
  void fire_ice_burst(int32_t shot_power);
  // count shots from a point, shot k at k·π/divisor.
  void fire_spokes(int32_t shot_power, int32_t at_x, int32_t at_y, int32_t count,
                   int32_t divisor, int32_t kind);
  // The same from the centre less 15 px, for 30 px shots.
  void fire_spokes_from_centre(int32_t shot_power, int32_t count, int32_t divisor, int32_t kind);

  // The aimed spray of the first two duels: the cast and a kind-20 shot at
  // the player's corner from this one's, spread by r·π/divisor − half_spread.
  void fire_aimed_spray(const UNIT& player, int32_t divisor, double half_spread);
  // The later duels' spirals climb 2 px a frame and sway 1 px either way,
  // reversing at walls; the sway's side is drawn on the opening frame.
  void climb_swaying();

  // A frame of the bombing run: on its opening frame a run of 7 px either
  // way; a climb of 15 px in its first 29 frames where the duel climbs;
  // the run reversing at walls. True in the frames of a drop (every 30),
  // whose sound it plays.
  bool bombing_run_frame(bool climbs);
  // Where the aimed spray starts: beside the body on the side it faces.
  int32_t spray_x() const { return x - 30 + (width + 30) * facing; }
  // The cast and a pair of kind-3 shots, from the top-right corner at the
  // angle and from the top-left one mirrored.
  void fire_spiral_pair(double angle);

  // The special attack of a duel.
  void run_special_attack(const special_attack& plan);

  static void play_cast();  // "Sound\ulvaq09.wav"
  static void play_call();  // "Sound\ulvaq08.wav", the special attack's

  // The second and third duels vanish at once when beaten: no sheet, so
  // every dying frame is the blank image; silent, gone at 28.
  static constexpr dying_sequence vanishing{
      .sheet = {}, .frames = dying_frames::fixed, .blink_from = 28, .end = 28,
      .death_sound = false};
};
static_assert(has_enemy_shape<sorcerer>);
