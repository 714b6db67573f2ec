// Missiles that leave their owner and fly on their own: the player's mana
// weapons in normal mode, the flying mode's shots and Mari's second weapon.
// Several enemies fire them too. Some test the tile map and end or turn at
// walls.
#pragma once

#include "actors/shot.h"

namespace shot_kinds {

void flying_shot_update(shot& s);   // 5
void flying_shot_draw(const shot& s);
void star_bow_update(shot& s);      // 11
void star_bow_draw(const shot& s);
void knife_update(shot& s);         // 34
void knife_draw(const shot& s);
void boomerang_update(shot& s);     // 35
void boomerang_draw(const shot& s);
void aqua_shot_update(shot& s);     // 40
void aqua_shot_draw(const shot& s);
void wind_shot_update(shot& s);     // 46
void wind_shot_draw(const shot& s);
void iron_ball_update(shot& s);     // 52
void iron_ball_draw(const shot& s);
void spirit_force_update(shot& s);  // 56
void spirit_force_draw(const shot& s);
void stroll_saw_update(shot& s);    // 69
void stroll_saw_draw(const shot& s);
void wood_chip_update(shot& s);     // 73
void wood_chip_draw(const shot& s);
void arrow_update(shot& s);         // 75
void arrow_draw(const shot& s);
void pellet_update(shot& s);        // 80
void pellet_draw(const shot& s);
void mari_orb_update(shot& s);      // 83
void mari_orb_draw(const shot& s);
void earth_shot_update(shot& s);    // 111
void earth_shot_draw(const shot& s);
void falling_star_update(shot& s);  // 115
void falling_star_draw(const shot& s);
void yagrush_update(shot& s);       // 117
void yagrush_draw(const shot& s);
void eden_update(shot& s);          // 120
void eden_draw(const shot& s);

}  // namespace shot_kinds
