// The phantom duelist: a flying figure drawn half-transparent that fades
// out and reappears near the player, circles the player's spot in hops
// while firing at it, and fires rings, bursts and drops from above; at
// half its hit points its volleys grow. Its facing holds the body's
// opacity (200 at rest), never a direction: the body is never mirrored.
#pragma once

#include "enemies/enemy_common.h"

class agra : public ENEMY {
 public:
  agra();
  void think(deer& player) override;
  // The trail, the body at its opacity, then the shots once more.
  void draw() override;

 private:
  void choose();                                // 0
  void fade_and_reappear(const UNIT& player);   // 1
  void ring(const UNIT& player);                // 2
  void circling(const UNIT& player);            // 3
  void drop(const UNIT& player);                // 4
  void burst(const UNIT& player);               // 5

  // The end of the ring, the drop and the burst: winding down from cell 3
  // to cell 0, then the choice.
  void standard_tail();
  // A hop to a point 210 px from the remembered spot.
  void hop(double angle, const UNIT& player);
  // From the centre to the middle of the remembered spot.
  double at_remembered_spot(const UNIT& player) const;
  void fire_drop(const UNIT& player);
  // A draw of 0 to n, kept in scratch as all its draws are.
  int32_t draw_up_to(int32_t n);
  bool at_most_half() const;
  void end_state(int32_t next_state);
};
static_assert(has_enemy_shape<agra>);
