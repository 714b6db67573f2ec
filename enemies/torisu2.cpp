/*
 * A flying bird of 80 hp that hurts on touch and is weak to earth, run wholly by the shared bird
 * routine. Against its sibling it has 30-frame glides, a climb of 1, an aim of 50 and speed 8.
 */
#include "enemies/torisu2.h"

namespace {

constexpr enemy_constants constants{.hp = 80, .width = 50, .height = 50, .power = 45, .shots = 1,
                                    .flags = enemy_flag::flying | enemy_flag::contact};
constexpr image_group sheet = images("Image\\torisu02.png");
constexpr bird_flight flight{
    .glide_frames = 30, .climb = 1, .aim_at = 50, .speed = 8, .trail = false};
constexpr dying_sequence dying{
    .sheet = sheet, .frames = dying_frames::fixed, .cell = 2, .blink_from = 1};

}  // namespace

torisu2::torisu2() { build(constants, {{elements::earth, ENEMY::weak}}); }

void torisu2::think(deer& player) { think_bird(player, sheet, flight, dying); }
