// What the sorcerer's three duels run alike around their own attacks: the
// drift's aim, the twin spirals, the special attack and the dying, each
// duel with its own numbers. The giant form runs none of them.
#pragma once

#include <cstdint>

#include "enemies/sorcerer_common.h"

class sorcerer_duel : public sorcerer {
 public:
  // State 5: a pair of spirals every `every` frames, turning once in
  // turn_frames; the later duels climb and sway meanwhile.
  struct spiral_attack {
    int32_t every = 1;
    int32_t turn_frames = 1;
    bool climbs = false;
  };
  struct duel_form {
    image_group sheet{};
    spiral_attack spirals;
    special_attack special;
    dying_sequence dying = vanishing;
  };

 protected:
  // States 0 (the drift's aim), 5 (the spirals), 6 (the special attack)
  // and 10 (the dying).
  void run_shared_state(const UNIT& player, const duel_form& form);
  // A frame of the spirals; the frame number, for a duel that adds to it.
  int32_t spiral_frame(const spiral_attack& spirals);
  void end_spirals() { end_attack_after(spirals_last); }

 private:
  static constexpr int32_t spirals_last = 150;
};
static_assert(has_enemy_shape<sorcerer_duel>);
