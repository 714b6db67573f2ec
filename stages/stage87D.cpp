#include "stages/stage87D.h"

namespace {

constexpr passage_plan plan{.music = 0, .background = 12, .map_width = 700,
                            .map_height = 1000};

// The four fill the four slots: the small ones slots 0-2, the big one 3.
constexpr unit_at walker_points[] = {{450, 500, 1}, {500, 500, 1}, {550, 500, 1}};
constexpr unit_at big_walker_points[] = {{450, 300, 1}};

// At the right end of the floor.
constexpr door_record exit_door{.x = 600, .y = 500, .to = {.x = 0, .y = 620, .stage = 135}};

// Solid above row 2 and below row 10: one hall 450 pixels high, its floor
// line at y 550.
constexpr const char* hall_rows[] = {
    "66666666666666",
    "66666666666666",
    "00000000000000",
    "00000000000000",
    "00000000000000",
    "00000000000000",
    "00000000000000",
    "00000000000000",
    "00000000000000",
    "00000000000000",
    "00000000000000",
    "66666666666666",
    "66666666666666",
    "66666666666666",
    "66666666666666",
    "66666666666666",
    "66666666666666",
    "66666666666666",
    "66666666666666",
    "66666666666666",
};
constexpr auto hall_table = tile_rows<14, 20>(hall_rows);

}  // namespace

std::span<const int32_t> walker_hall::tiles() { return hall_table; }

void stage87D::build() {
  build_passage(plan, hall_table);
  use_enemy_slots<4>(big_walkers);
}

void stage87D::place_enemies() {
  if (!first_placement()) return;
  place_all(walkers, walker_points);
  place_all(big_walkers, big_walker_points);
}

// No kill count: the small walkers play no part.
void stage87D::script(deer&) {
  if (guards_gone({&big_walkers[0]})) write_guard_door(exit_door);
}
