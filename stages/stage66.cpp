#include "stages/stage66.h"

namespace {

constexpr passage_plan plan{.music = 3, .background = 10, .start_x = 50, .start_y = 420,
                            .map_width = 1000, .map_height = 1000};

// The guard before the niche.
constexpr unit_at guard_points[] = {{750, 250, 1}};
constexpr unit_at shooter_points[] = {{550, 100, 1}, {300, 300, 1}, {750, 200, 0}};

// In the niche, on the wall's cell below it.
constexpr door_record exit_door{.x = 900, .y = 350, .to = {.x = 0, .y = 400, .stage = 121}};

// The ground from y 450 and the right wall, two columns thick, with the
// door's niche cut into it two rows above the ground.
constexpr const char* gate_rows[] = {
    "00000000000000000066", "00000000000000000066", "00000000000000000066",
    "00000000000000000066", "00000000000000000066", "00000000000000000066",
    "00000000000000000006", "00000000000000000006", "00000000000000000066",
    "33333333333333333333", "33333333333333333333", "33333333333333333333",
    "33333333333333333333", "33333333333333333333", "33333333333333333333",
    "33333333333333333333", "33333333333333333333", "33333333333333333333",
    "33333333333333333333", "33333333333333333333",
};
constexpr auto gate_table = tile_rows<20, 20>(gate_rows);

}  // namespace

void stage66::build() {
  build_passage(plan, gate_table);
  use_enemy_slots<20>(gate_guards);
}

void stage66::place_enemies() {
  if (!first_placement()) return;
  place_all(gate_guards, guard_points);
  place_all(shooters, shooter_points);
}

void stage66::script(deer&) {
  if (guards_gone({&gate_guards[0]}, 1)) write_guard_door(exit_door);
}
