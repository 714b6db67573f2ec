// Steps shared by the hero's double, the final boss with its side parts and
// the parents: a slot they keep and steer, forward and backward steps, the
// final boss's bob, sound effects and opacities.
#pragma once

#include <cstdint>

#include "core/sound_catalogue.h"
#include "enemies/enemy_common.h"

namespace finale_bosses {

// The shot kept in a slot, while the slot still holds the kind fired there;
// null for -1, a slot outside the table, a freed slot or one that a later
// shot of another kind has taken.
shot* kept_shot(UNIT& owner, int32_t slot, int32_t kind);

// A step of speed pixels the facing's way (forward) or against it
// (backward); 1 when a wall stopped it.
int32_t step_forward(UNIT& body, int32_t speed);
int32_t step_backward(UNIT& body, int32_t speed);

// One frame n of the final boss's bob over a two-cell sheet: cell
// (n modulo 20) / 10, 5 px down in frames 10-19 and back up in 40-49.
void bob(UNIT& body, image_group sheet, int32_t n);
// One 5 px step up, as a barrage ends by rising back to the bob's top.
void bob_up(UNIT& body);

void play_effect(sound_ref effect);

// An opacity as drawn: at most opaque, never wrapped.
int32_t opacity(int32_t value);

}  // namespace finale_bosses
