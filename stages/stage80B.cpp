#include "stages/stage80B.h"

namespace {

constexpr door_record exit_door{.x = 1950, .y = 500, .to = {.x = 0, .y = 400, .stage = 126}};

}  // namespace

void stage80B::build() {
  stage36D::build();  // the ground, the music playing on, the walkers' slots
  set_static_door(exit_door);
}
