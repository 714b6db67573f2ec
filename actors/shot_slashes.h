// Close attacks: blade swings, thrusts and large slashes that stand at or
// near their owner. Most are bound to the owner's facing (angle 0 left,
// 1 right, plus 2 for the player's long-range variants).
#pragma once

#include "actors/shot.h"

namespace shot_kinds {

void sword_update(shot& s);          // 1
void sword_draw(const shot& s);
void flame_claw_update(shot& s);     // 2
void flame_claw_draw(const shot& s);
void heavy_sword_update(shot& s);    // 12
void heavy_sword_draw(const shot& s);
void water_claw_update(shot& s);     // 15
void water_claw_draw(const shot& s);
void light_sword_update(shot& s);    // 19
void light_sword_draw(const shot& s);
void staff_update(shot& s);          // 22
void staff_draw(const shot& s);
void mari_swing_update(shot& s);     // 30
void mari_swing_draw(const shot& s);
void spear_update(shot& s);          // 33
void spear_draw(const shot& s);
void deathlash_update(shot& s);      // 37
void deathlash_draw(const shot& s);
void hammer_update(shot& s);         // 49
void hammer_draw(const shot& s);
void air_slash_update(shot& s);      // 54
void air_slash_draw(const shot& s);
void tonfa_update(shot& s);          // 62
void tonfa_draw(const shot& s);
void dash_sword_update(shot& s);     // 90
void dash_sword_draw(const shot& s);
void flying_knife_update(shot& s);   // 91
void flying_knife_draw(const shot& s);
void rapier_update(shot& s);         // 94
void rapier_draw(const shot& s);
void rapier_thrust_update(shot& s);  // 100
void rapier_thrust_draw(const shot& s);
void special_slash_update(shot& s);  // 106
void special_slash_draw(const shot& s);
void rune_update(shot& s);           // 109
void rune_draw(const shot& s);
void gram_update(shot& s);           // 116
void gram_draw(const shot& s);

}  // namespace shot_kinds
