#include "enemies/paper.h"

namespace {

constexpr enemy_constants constants{.hp = 230, .width = 50, .height = 100, .power = 50, .shots = 1,
                                    .flags = enemy_flag::flying | enemy_flag::contact};
constexpr image_group sheet = images("Image\\paper.png");
constexpr dying_sequence dying{
    .sheet = sheet, .frames = dying_frames::fixed, .cell = 1, .blink_from = 1};

}  // namespace

paper::paper() {
  build(constants, {{elements::strike, ENEMY::resists}, {elements::slash, ENEMY::weak},
                    {elements::pierce, ENEMY::resists}});
}

void paper::think(deer& player) { think_spirit(player, sheet, dying); }
