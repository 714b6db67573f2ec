/*
 * Keeps a spike's touch blink short and its body unhittable while living.
 */
#include "enemies/spike_common.h"

void spike_hazard::hold_spike() {
  if (!shots.empty()) shots[0].blink = touch_blink;
  if (state == 0 || (state == 1 && flying != 1)) hold_unhittable();
}
