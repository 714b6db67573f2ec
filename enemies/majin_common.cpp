#include "enemies/majin_common.h"

void demon::build_demon(const demon_body& body) {
  build({.hp = body.hp,
         .width = body.size,
         .height = body.size,
         .power = 30,
         .shots = body.shots,
         .flags = enemy_flag::flying | enemy_flag::contact},
        {{7, ENEMY::weak}, {8, ENEMY::resists}});
}
