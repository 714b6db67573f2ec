// The village-eater of its second fight: twice the hit points, two charges
// besides its three attacks, and once, at its first choice at or below
// half its hit points, a long desperation attack behind a cut-in. Its
// animation counter says that the desperation is over.
#pragma once

#include "enemies/matosu_common.h"

class matosu2 : public village_eater {
 public:
  static constexpr int32_t desperation_state = 7;

  matosu2();
  void think(deer& player) override;

 private:
  struct charge_move {
    bool rises = false;
    int32_t wind_up_last = 0;  // the last frame facing the player
    int32_t charge_last = 0;   // the last frame of the charge steps
  };
  void charge(const UNIT& player, const charge_move& numbers);  // 5 and 6
  void desperation(const UNIT& player);                      // 7
  bool desperation_done() const;
};
static_assert(has_enemy_shape<matosu2>);
