// What the enemies that lean toward the player share: the facing of their
// next move, drawn so that most moves head for the player.
#pragma once

#include <cstdint>

#include "enemies/enemy_common.h"

// Away from the player 21 times in 51, toward it 30 times in 51; a player
// at or right of the body's x counts as to the right.
int32_t facing_leaning_toward(const UNIT& body, const UNIT& player);
