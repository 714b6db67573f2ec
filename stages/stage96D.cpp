/*
 * Second climb of the castle shaft: it reuses the shaft's tiles, its boards and its top door from
 * castle_shaft, places the boards only once and leads on to stage 150.
 */
#include "stages/stage96D.h"

#include "stages/stage96C.h"

namespace {

// The castle's music plays on.
constexpr passage_plan plan{.music = 0, .background = 12, .map_width = 1000,
                            .map_height = 2000};

constexpr door_target goal_room{.x = 0, .y = 620, .stage = 150};

}  // namespace

void stage96D::build() {
  build_passage(plan, castle_shaft::tiles());
  use_enemy_slots<100>(boards);
  set_static_door(castle_shaft::top_door(goal_room));
}

void stage96D::place_enemies() {
  if (first_placement()) place_all(boards, castle_shaft::boards());
}
