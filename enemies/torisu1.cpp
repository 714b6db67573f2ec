/*
 * A flying bird of 60 hp that hurts on touch and is weak to earth. All of its behaviour is the
 * shared bird routine, fed this file's sheet, its flight numbers (60-frame glides, climb 3, speed
 * 7, no trail) and its dying sequence.
 */
#include "enemies/torisu1.h"

namespace {

constexpr enemy_constants constants{.hp = 60, .width = 50, .height = 50, .power = 30, .shots = 1,
                                    .flags = enemy_flag::flying | enemy_flag::contact};
constexpr image_group sheet = images("Image\\torisu01.png");
constexpr bird_flight flight{
    .glide_frames = 60, .climb = 3, .aim_at = 90, .speed = 7, .trail = false};
constexpr dying_sequence dying{
    .sheet = sheet, .frames = dying_frames::fixed, .cell = 2, .blink_from = 1};

}  // namespace

torisu1::torisu1() { build(constants, {{elements::earth, ENEMY::weak}}); }

void torisu1::think(deer& player) { think_bird(player, sheet, flight, dying); }
