#include "enemies/paperura.h"

namespace {

constexpr enemy_constants constants{.hp = 350, .width = 50, .height = 100, .power = 50, .shots = 1,
                                    .flags = enemy_flag::flying | enemy_flag::contact};
constexpr image_group sheet = images("Image\\paper2.png");
constexpr dying_sequence dying{
    .sheet = sheet, .frames = dying_frames::fixed, .cell = 1, .blink_from = 1};

}  // namespace

paperura::paperura() {
  build(constants, {{elements::strike, ENEMY::resists}, {elements::slash, ENEMY::weak},
                    {elements::pierce, ENEMY::resists}});
}

void paperura::think(deer& player) { think_spirit(player, sheet, dying); }
