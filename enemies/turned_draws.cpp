/*
 * Draws an enemy's image rotated about its centre. The rolling draw turns it by anim_counter
 * hundredths of a full turn, so a counter of 25 gives a quarter turn.
 */
#include "enemies/turned_draws.h"

#include "actors/angles.h"
#include "core/draw.h"
#include "enemies/enemy_common.h"

void draw_turned(const ENEMY& e, kit_handle image, double angle) {
  draw_world_image_rotated_alpha(centre_x(e), centre_y(e), 1.0, angle, image, 255);
}

void draw_rolling(const ENEMY& e) {
  draw_turned(e, e.image, e.anim_counter * angles::two_pi / 100);
}
