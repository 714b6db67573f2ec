/*
 * Sends the four states the duels share to their helpers; any other state is left to each duel's
 * own code. A spiral frame climbs and sways first when asked, then fires a pair turning once per
 * turn_frames.
 */
#include "enemies/gorozo_common.h"

void sorcerer_duel::run_shared_state(const UNIT& player, const duel_form& form) {
  switch (state) {
    case 0:
      aim_drift(player, form.sheet);
      break;
    case 5:
      spiral_frame(form.spirals);
      end_spirals();
      break;
    case 6:
      run_special_attack(form.special);
      break;
    case 10:
      run_dying(form.dying);
      break;
    default:
      break;
  }
}

int32_t sorcerer_duel::spiral_frame(const spiral_attack& spirals) {
  if (spirals.climbs) climb_swaying();
  const int32_t t = count_frame();
  if (t % spirals.every == 0) fire_spiral_pair(t * angles::two_pi / spirals.turn_frames);
  return t;
}
