/*
 * Turns a demon kind's hit points, size and shot slots into a full body; any power, element or
 * flags the kind gives are replaced.
 */
#include "enemies/majin_common.h"

void demon::build_demon(const enemy_constants& kind) {
  build({.hp = kind.hp,
         .width = kind.width,
         .height = kind.height,
         .power = 30,
         .shots = kind.shots,
         .flags = enemy_flag::flying | enemy_flag::contact},
        {{7, ENEMY::weak}, {8, ENEMY::resists}});
}
