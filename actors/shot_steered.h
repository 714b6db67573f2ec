// Steered and patterned bullets: speed or direction change on a fixed
// timetable (circles, spirals, wait-and-dart, staged acceleration, scripted
// paths); a few report a phase to their owner through the mode. None of
// them reads the tile map.
#pragma once

#include "actors/shot.h"

namespace shot_kinds {

void darting_star_update(shot& s);     // 18
void darting_star_draw(const shot& s);
void gust_bullet_update(shot& s);     // 20
void gust_bullet_draw(const shot& s);
void whirlwind_update(shot& s);       // 29
void whirlwind_draw(const shot& s);
void great_whirl_update(shot& s);     // 59
void great_whirl_draw(const shot& s);
void patrol_orb_update(shot& s);      // 82
void patrol_orb_draw(const shot& s);
void rebound_shot_update(shot& s);    // 84
void rebound_shot_draw(const shot& s);
void rising_pillar_update(shot& s);   // 86
void rising_pillar_draw(const shot& s);
void dash_blade_update(shot& s);      // 87
void dash_blade_draw(const shot& s);
void thrown_blade_update(shot& s);    // 105
void thrown_blade_draw(const shot& s);
void shadow_dash_update(shot& s);     // 107
void shadow_dash_draw(const shot& s);
void spiral_update(shot& s);          // 110

}  // namespace shot_kinds
