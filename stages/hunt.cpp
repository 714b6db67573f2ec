/*
 * Clears a hunt once its guard holds and the target is dead, after any closing pages.
 */
#include "stages/hunt.h"

#include "actors/enemy.h"
#include "core/messenger.h"

void hunt::clear_at_target(bool guard, const ENEMY& target, deer& player, Messenger* closing) {
  if (!guard || target.alive != 0 || clear_state == 1) return;
  if (closing != nullptr) closing->act(player);
  set_clear();
}
