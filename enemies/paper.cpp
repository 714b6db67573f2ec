#include "enemies/paper.h"

namespace {

constexpr paper_body body{.hp = 230, .power = 50, .shots = 1};
constexpr image_group sheet = images("Image\\paper.png");

}  // namespace

paper::paper() { build_paper(body); }

void paper::think(deer& player) { think_weaver(player, sheet); }
