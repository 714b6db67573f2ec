// Bodies drawn turned about their centre: the rolling balls of the
// walkers and the bouncers, and the spinning spirits.
#pragma once

#include "actors/enemy.h"
#include "platform/platform.h"

// An image turned about the body's centre, scale 1, full opacity.
void draw_turned(const ENEMY& e, kit_handle image, double angle);
// The rolling bodies: the image turned by anim_counter hundredths of a
// turn, so a ball rolls the way it moves.
void draw_rolling(const ENEMY& e);
