#include "enemies/leaning_common.h"

int32_t facing_leaning_toward(const UNIT& body, const UNIT& player) {
  if (player.x < body.x) return random_up_to(50) < 21 ? 1 : 0;
  return random_up_to(50) > 20 ? 1 : 0;
}
