/*
 * Builds the 350-hit-point paper spirit, which weaves using the same image file as paper2.
 */
#include "enemies/paperura.h"

namespace {

constexpr enemy_constants spirit{.hp = 350, .power = 50, .shots = 1};
constexpr image_group sheet = images("Image\\paper2.png");

}  // namespace

paperura::paperura() { build_paper(spirit); }

void paperura::think(deer& player) { think_weaver(player, sheet); }
