#include "stages/stage96C.h"

#include <cstddef>

namespace {

// The castle's music plays on from the hall.
constexpr passage_plan plan{.music = 0, .background = 6, .map_width = 1000,
                            .map_height = 2000};

constexpr unit_at bird_points[] = {{300, 1200, 1}, {350, 900, 1}};
// Each drops onto the floor of boards below it.
constexpr unit_at carrier_points[] = {{300, 1050, 1}, {550, 550, 1}};

constexpr door_target next_shaft{.x = 250, .y = 1820, .stage = 149};

// The lid of row 0, the walls of columns 4 and 13, and the floor from
// y 1850; outside the walls nothing is reached.
constexpr const char* shaft_rows[] = {
    "00006666666666000000", "00006000000006000000", "00006000000006000000", "00006000000006000000",
    "00006000000006000000", "00006000000006000000", "00006000000006000000", "00006000000006000000",
    "00006000000006000000", "00006000000006000000", "00006000000006000000", "00006000000006000000",
    "00006000000006000000", "00006000000006000000", "00006000000006000000", "00006000000006000000",
    "00006000000006000000", "00006000000006000000", "00006000000006000000", "00006000000006000000",
    "00006000000006000000", "00006000000006000000", "00006000000006000000", "00006000000006000000",
    "00006000000006000000", "00006000000006000000", "00006000000006000000", "00006000000006000000",
    "00006000000006000000", "00006000000006000000", "00006000000006000000", "00006000000006000000",
    "00006000000006000000", "00006000000006000000", "00006000000006000000", "00006000000006000000",
    "00006000000006000000", "66666666666666666666", "66666666666666666666", "66666666666666666666",
};
constexpr auto shaft_table = tile_rows<20, 40>(shaft_rows);

// Column by column across the shaft (x 250-600), each from the lowest
// floor up.
constexpr std::array<int32_t, 6> floor_lines{1600, 1300, 1000, 700, 400, 100};
constexpr std::array<unit_at, 48> shaft_boards = [] {
  std::array<unit_at, 48> points{};
  std::size_t i = 0;
  for (int32_t x = 250; x <= 600; x += 50) {
    for (const int32_t y : floor_lines) points[i++] = {x, y, 0};
  }
  return points;
}();

}  // namespace

namespace castle_shaft {

std::span<const int32_t> tiles() { return shaft_table; }

std::span<const unit_at> boards() { return shaft_boards; }

door_record top_door(door_target to) {
  constexpr int32_t door_size = 50;
  return {.x = 500, .y = floor_lines.back() - door_size, .to = to};
}

}  // namespace castle_shaft

void stage96C::build() {
  build_passage(plan, castle_shaft::tiles());
  use_enemy_slots<100>(birds);
  set_static_door(castle_shaft::top_door(next_shaft));
}

void stage96C::place_enemies() {
  if (!first_placement()) return;
  place_all(birds, bird_points);
  place_all(carriers, carrier_points);
  place_all(boards, castle_shaft::boards());
}
