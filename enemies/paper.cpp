/*
 * Builds the 230-hit-point paper spirit and gives it the shared weave with its own sheet.
 */
#include "enemies/paper.h"

namespace {

constexpr enemy_constants spirit{.hp = 230, .power = 50, .shots = 1};
constexpr image_group sheet = images("Image\\paper.png");

}  // namespace

paper::paper() { build_paper(spirit); }

void paper::think(deer& player) { think_weaver(player, sheet); }
