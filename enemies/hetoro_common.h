// The warrior: a player-sized fighter under gravity who walks, strikes with
// a sword or a spear that he holds as one of his own shots, jumps at the
// player, rises to shoot rings and fans, and plunges or dashes back down.
// `hetoro`, `hetoro2` and `hetoro3` share these pieces and run them in
// cycles of their own. Within a state, s is the timer as the frame begins;
// the frame's end adds 1 to it.
#pragma once

#include <cstdint>

#include "enemies/enemy_common.h"

class warrior : public ENEMY {
 public:
  // A leap to a random side at speed px a frame, rising by rise, for
  // leaping of its frames; then turned back into next_state.
  struct leap_move {
    int32_t speed = 0;
    int32_t rise = 0;
    int32_t leaping = 0;
    int32_t frames = 0;
    int32_t next_state = 0;
  };

 protected:
  static constexpr int32_t standing_cell = 3;  // standing and in the air
  static constexpr int32_t sword_frames = 40;
  static constexpr int32_t spear_frames = 30;

  // The states every duel runs alike: 0 falling, 1 the walk, 10 the dying
  // with its own end.
  void run_shared_state(const UNIT& player, image_group sheet, int32_t dying_end);

  // State 1, 60 frames: in each half a walk of 20 frames and a stand of
  // 10, facing the player at 25; then state 4 when param_a is 1, else 2.
  void walk(const UNIT& player, image_group sheet);
  // State 2: 10 frames standing; then param_a 1 and next_state.
  void stand(image_group sheet, int32_t next_state);
  // State 4 of the first two fights: facing the player, then a jump of
  // jump_speed into state 3, after 20 frames or at once below half the hit
  // points.
  void crouch_and_jump(const UNIT& player, image_group sheet, int32_t jump_speed);
  // Where a strike state 3 leads: after_first from the standing strike;
  // then jump strikes up to the third, then the rise. The first two duels
  // rise at once while at half their hit points or more.
  int32_t after_strike(int32_t after_first, bool rises_while_strong) const;
  // State 3 with the sword, backing off in the air; true at its end.
  bool strike_with_sword(const UNIT& player, image_group sheet);

  // The held weapons: fired at s 0, the slot kept in param_b, carried
  // along the swing each frame while the slot still holds the weapon.
  void swing_sword(image_group sheet);
  void thrust_spear(image_group sheet);
  // The timer grows; at the weapon state's end the held slot is let go.
  bool weapon_done(int32_t frames);

  // Only in the air: backing off from or closing on the player, by the
  // horizontal distance of the centres.
  void keep_distance(const UNIT& player, int32_t fast, int32_t slow);
  void keep_close(const UNIT& player);
  // Level with the player's centre within 5 px.
  void track_height(const UNIT& player, int32_t speed);
  void leave_trail();

  // A frame held in the air: step(s), then the standing cell; true when
  // the state's frames are over, the timer back at 0.
  template <class Step>
  bool air_frame(image_group sheet, int32_t frames, Step step);
  void leap(image_group sheet, const leap_move& plan);

  // The air states of the sword fights: rising 200 px; hovering with rings
  // of ring_count aimed bullets; the plunge with the sword, into
  // after_plunge.
  void rise(image_group sheet);
  void hover_with_rings(const UNIT& player, image_group sheet, int32_t ring_count);
  void plunge(const UNIT& player, image_group sheet, bool keeps_close, int32_t after_plunge);
  // The spear with a dash of speed px a frame from s 10 to 24, held in the
  // air or not; then state 1.
  void spear_dash(image_group sheet, int32_t speed, bool held_in_air);

  // The timer grows; true when it reaches frames, the timer back at 0.
  bool ran(int32_t frames);
  void enter(int32_t next_state);
  bool below_half() const { return hp < max_hp / 2; }
  // 1 every frame: the gravity step lowers it to 0 and moves by nothing.
  void hold_in_air() { vspeed = 1; }

  // The death sound; the dying cells alternate for 15 frames, then blink.
  void run_warrior_dying(image_group sheet, int32_t end);

  // The held weapon, only while its kept slot still holds the kind fired:
  // a weapon that ended itself is never carried on.
  shot* held_weapon(int32_t kind);

 private:
  void carry_held(int32_t kind, int32_t at_x, int32_t at_y);
};
static_assert(has_enemy_shape<warrior>);

template <class Step>
bool warrior::air_frame(image_group sheet, int32_t frames, Step step) {
  hold_in_air();
  step(state_timer);
  image = sheet_cell(sheet, standing_cell);
  return ran(frames);
}
