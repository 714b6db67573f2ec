// Falling, bouncing, ground-bound and area attacks: rocks that break on
// walls, waves that drop and run along floors, bombs, bouncing and hopping
// balls, pillars that stand or fall, explosions and other bursts. The
// tile-aware ones move against the live stage's tile map.
#pragma once

#include "actors/shot.h"

namespace shot_kinds {

void thrown_rock_update(shot& s);       // 13
void earthen_draw(const shot& s);       // 13, 14
void earth_wave_update(shot& s);        // 14
void water_strike_update(shot& s);      // 24
void water_strike_draw(const shot& s);
void fire_wave_update(shot& s);         // 27
void sticking_shot_update(shot& s);     // 31
void sticking_shot_draw(const shot& s);
void explosion_update(shot& s);         // 36
void explosion_draw(const shot& s);
void time_bomb_update(shot& s);         // 42
void time_bomb_draw(const shot& s);
void bouncing_shot_update(shot& s);     // 43
void falling_pillar_update(shot& s);    // 48
void falling_pillar_draw(const shot& s);
void hopping_ball_update(shot& s);      // 53
void hopping_ball_draw(const shot& s);
void water_burst_update(shot& s);       // 57
void water_burst_draw(const shot& s);
void rolling_ball_update(shot& s);      // 58
void rolling_ball_draw(const shot& s);
void fire_pillar_update(shot& s);       // 64
void fire_pillar_draw(const shot& s);
void dropping_pillar_update(shot& s);   // 79
void wall_flame_update(shot& s);        // 85
void wall_flame_draw(const shot& s);
void boulder_update(shot& s);           // 93
void boulder_draw(const shot& s);
void mother_orb_update(shot& s);        // 118
void mother_orb_draw(const shot& s);

}  // namespace shot_kinds
