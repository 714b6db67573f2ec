/*
 * Restarts a move at state 0 and timer 0 with a facing biased toward the player.
 */
#include "enemies/leaning_common.h"

void start_leaning_toward(UNIT& body, const UNIT& player) {
  if (player.x < body.x) {
    body.facing = random_up_to(50) < 21 ? 1 : 0;
  } else {
    body.facing = random_up_to(50) > 20 ? 1 : 0;
  }
  body.state = 0;
  body.state_timer = 0;
}
