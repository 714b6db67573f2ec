// Mari's moving states: the normal mode's bodies read through her table of
// speeds, images and sounds, her weapons on the use button and her special
// move; only her walk differs in its steps.
#include "actors/deer.h"
#include "actors/deer_moves.h"
#include "core/image_catalogue.h"
#include "core/input.h"

// No holy charge and no footstep; her walk cell is taken before the keys,
// and a pressed use button ends her frame before the counter wraps.
void deer::mari_state_grounded() {
  air_jump_used = 0;
  air_dash_used = 0;
  walk(mari_moves);
  image = images("Image\\mari01.png")[(anim_counter / 3) % 2];
  if (grounded_keys(mari_moves)) return;
  if (anim_counter > 11) anim_counter = 0;
}

void deer::mari_state_airborne() { airborne_frame(mari_moves); }

void deer::mari_state_dash() { dash_frame(mari_moves); }

void deer::mari_state_glide() { glide_frame(mari_moves); }

void deer::mari_state_dash_jump() { dash_jump_frame(mari_moves); }

void deer::mari_state_air_dash() { air_dash_frame(mari_moves); }

void deer::mari_state_dive() { dive_frame(mari_moves); }
