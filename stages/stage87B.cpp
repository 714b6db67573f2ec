#include "stages/stage87B.h"

namespace {

// Differs from the way outside, so the door starts this music.
constexpr passage_plan plan{.music = 0, .background = 6, .map_width = 2000,
                            .map_height = 1000};

constexpr unit_at crawler_points[] = {{0, 300, 1}};
constexpr unit_at brute_points[] = {{650, 100, 1}};
constexpr unit_at flyer_points[] = {{1050, 100, 1}};
constexpr unit_at walker_points[] = {{1650, 150, 1}, {1500, 150, 1}, {1000, 150, 1},
                                     {900, 50, 1},   {500, 50, 1},   {0, 50, 1}};

// On the shelf of row 2 at the top left.
constexpr door_record exit_door{.x = 0, .y = 50, .to = {.x = 0, .y = 1820, .stage = 133}};

// A ceiling row, shelves stepping down to the right under it, ledges
// scattered over the hall and the floor of rows 14-19.
constexpr const char* cavern_rows[] = {
    "6666666666666666666666666666666666666666",
    "0000000000000000000000000000000000000000",
    "6666666660000000000000000000000000000000",
    "0000000006666660000000000000000000000000",
    "0000000000000006666600000000000066000000",
    "0000000000000000066666666000000000000000",
    "0000006000000000066600000666666660000000",
    "6666660000000000000000000000000000000600",
    "0000000000000000000000000006600000000000",
    "0000000060000000000000000000000000000000",
    "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000006006",
    "0000000000000000000000000000000000000066",
    "0000000000000000000000000000000000000066",
    "6666666666666666666666666666666666666666",
    "6666666666666666666666666666666666666666",
    "6666666666666666666666666666666666666666",
    "6666666666666666666666666666666666666666",
    "6666666666666666666666666666666666666666",
    "6666666666666666666666666666666666666666",
};
constexpr auto cavern_table = tile_rows<40, 20>(cavern_rows);

}  // namespace

void stage87B::build() {
  build_passage(plan, cavern_table);
  use_enemy_slots<20>(walkers);
  set_static_door(exit_door);
}

void stage87B::place_enemies() {
  if (!first_placement()) return;
  place_all(crawlers, crawler_points);
  place_all(brutes, brute_points);
  place_all(flyers, flyer_points);
  place_all(walkers, walker_points);
}
