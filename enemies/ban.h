// The swordsman: a small, fast duellist that dashes, turns up beside the
// player to cut at him, vanishes to one of three fixed points of the arena,
// fires lasers and homing orbs, and calls up fans of fire from the arena's
// lower corners. Below half its hit points its volleys grow. Its second
// fight, ban2, is built from these moves and drawn by the same draw.
#pragma once

#include "enemies/enemy_common.h"

class ban : public ENEMY {
 public:
  ban();
  void think(deer& player) override;
  // The trail; the body shrinking away and growing back while it vanishes,
  // growing in as it appears for the cut, else drawn as usual; then the
  // shots, once more.
  void draw() override;

 protected:
  // A fighter of these moves with other numbers.
  explicit ban(const enemy_constants& constants);

  // The homing orbs that are due turn towards the player.
  void steer_homing_orbs(const UNIT& player);
  // One frame of the moves both fights share (states 0 to 7 and 10), the
  // pictures taken from sheet. Where second_fight is set, the first vanish
  // below half the hit points changes the form instead of jumping.
  void fight(image_group sheet, bool second_fight, const UNIT& player);
  // The second form's picture at the state's count.
  kit_handle second_form_pose() const;
  // The laser's five shots (eight below half the hit points) and its sound.
  void fire_laser(const UNIT& player);
  // The orbs that burst along their angle and turn home when due.
  void fire_orb(int32_t orb_power, int32_t at_x, int32_t at_y, double angle);
  void corner_fans(image_group sheet, int32_t next_state);
  void trail_pose();
  bool below_half() const;
  void end_attack(int32_t next_state);

 private:
  void choose_attack();
  void dash(image_group sheet);
  void flank_cut(image_group sheet, const UNIT& player);
  void laser(image_group sheet, const UNIT& player);
  void vanish(image_group sheet, bool second_fight);
  void jump_to_next_point();
  void take_second_form();
  void homing_trio(image_group sheet, const UNIT& player);
  void dying(image_group sheet);
  // The pose of the casting moves: growing to cell 3 over 100 frames, or
  // the second form's.
  kit_handle casting_pose(image_group sheet) const;

  // A copy of the body at a scale and opacity about a point jittered
  // around its centre (two draws: y first).
  void draw_jittered_copy(double scale, int32_t opacity);
  void draw_scaled_body(double scale);
};
static_assert(has_enemy_shape<ban>);
