/*
 * Builds the paper body from a spirit's own numbers. The weavers' think passes the drifting
 * flyer's think_spirit the sheet together with the paper dying, which holds on cell 1.
 */
#include "enemies/paper_common.h"

void paper_spirit::build_paper(const enemy_constants& spirit) {
  build({.hp = spirit.hp,
         .width = 50,
         .height = 100,
         .power = spirit.power,
         .shots = spirit.shots,
         .flags = enemy_flag::flying | enemy_flag::contact},
        {{elements::strike, ENEMY::resists},
         {elements::slash, ENEMY::weak},
         {elements::pierce, ENEMY::resists}});
}

void paper_spirit::think_weaver(const UNIT& player, image_group sheet) {
  think_spirit(player, sheet, paper_dying(sheet));
}
