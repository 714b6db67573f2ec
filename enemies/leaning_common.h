// What the enemies that lean toward the player share: each move starts
// over from state 0 with a facing drawn so that most moves head for the
// player.
#pragma once

#include "enemies/enemy_common.h"

// State 0 from timer 0, facing away from the player 21 times in 51 and
// toward it 30 times in 51; a player at or right of the body's x counts as
// to the right.
void start_leaning_toward(UNIT& body, const UNIT& player);
