// Straight bullets: constant speed along the angle, no tile test, two or
// three animation cells, a fixed life or (some kinds) the first hit.
#pragma once

#include "actors/shot.h"

namespace shot_kinds {

// One update serves every straight kind; it reads the kind's row.
void straight_bullet_update(shot& s);

void earth_bullet_draw(const shot& s);     // 3, 9: never mirrored by its angle
void fire_ball_draw(const shot& s);        // 4
void dart_draw(const shot& s);             // 7
void great_earth_ball_draw(const shot& s); // 10
void spark_draw(const shot& s);            // 44
void wide_orb_draw(const shot& s);         // 51
void star_draw(const shot& s);             // 60, 61
void burst_draw(const shot& s);            // 71
void water_bullet_draw(const shot& s);     // 76
void dark_ball_draw(const shot& s);        // 78
void needle_draw(const shot& s);           // 81
void fire_bullet_draw(const shot& s);      // 26
void element_orb_draw(const shot& s);      // 101-104

}  // namespace shot_kinds
