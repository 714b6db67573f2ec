// What the nochi bosses share: the ring of five aimed shots that the strong
// nochi and the giant nochi fire, and the giants' roll-driven walk, idle and
// jump with their dying.
#pragma once

#include <cstdint>

#include "enemies/enemy_common.h"

// Five kind-3 shots of the body's power from its centre, the first at the
// player and the others a fifth of a turn apart.
void fire_ring_of_five(UNIT& body, const UNIT& player);

// One giant's numbers.
struct giant_numbers {
  image_group sheet{};
  int32_t air_speed = 0;   // carried forward while airborne
  int32_t walk_speed = 0;
  int32_t jump_from = 0;   // rolls from it to 100 jump
  int32_t jump_speed = 0;
  bool rings_at_top = false;  // a ring of five whenever vspeed is 0 in the air
};

// The giants: 200x200 walkers that act by a roll of 0 to 100 each frame.
class giant_nochi : public ENEMY {
 protected:
  // The whole think: prologue, the frame's roll kept in scratch, the
  // airborne, landed and dying states.
  void roll_and_act(const UNIT& player, const giant_numbers& numbers);

 private:
  void on_the_ground(int32_t roll, const giant_numbers& numbers);
  // Cell 2, then cell 3 blinking with the blank image; gone at timer 30.
  void die_as_giant(image_group sheet);
};
static_assert(has_enemy_shape<giant_nochi>);
