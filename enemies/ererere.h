// The hero's double: a hero-sized fighter drawn with the hero's own images
// that runs, dashes, leaps and uses the hero's attacks, choosing its next
// move at random by how far away the player stands, and twice in the fight
// (at two thirds and at one third of its hit points) the hero's special
// move behind its cut-in.
#pragma once

#include "enemies/enemy_common.h"
#include "enemies/faded_duelist.h"

class ererere : public faded_duelist {
 public:
  ererere();
  void think(deer& player) override;
  // The trail, the body (faded in by its timer during the special move,
  // whatever the blink), then the shots. The later duelists draw the same way.
  void draw() override;

 private:
  void airborne();
  void run(const UNIT& player);
  void choose(const UNIT& player);
  void dash();
  void turn_dash();
  void jump_slash();
  void jump();
  void ground_slash();
  void rune();
  void boomerang(const UNIT& player);
  void air_slash();
  void dash_attack();
  void special(const UNIT& player);
  void leap();

  // The sword's arc over the head at frame p of the jump slash's count.
  void place_sword(int32_t p);
  void record_dash_trail(int32_t counter);
  void end_move(int32_t next_state);
};
static_assert(has_enemy_shape<ererere>);
