#include "enemies/paperura.h"

namespace {

constexpr paper_body body{.hp = 350, .power = 50, .shots = 1};
constexpr image_group sheet = images("Image\\paper2.png");

}  // namespace

paperura::paperura() { build_paper(body); }

void paperura::think(deer& player) { think_weaver(player, sheet); }
