#include "stages/stage36C.h"

namespace {

// Differs from the silent cave, so the door starts this music.
constexpr passage_plan plan{.music = 10, .background = 12, .map_width = 2000,
                            .map_height = 1000};

constexpr page_text intro_pages[] = {
    {"う・・・ここは・・・？", "", "", "", 1, 0},
    {"見たこともない景色だ・・・。", "", "", "", 1, 0},
    {"いったいどこなんだ、ここは・・・。", "", "", "", 1, 0},
};
static_assert(pages_fit(intro_pages));

constexpr unit_at hopper_points[] = {
    {600, 400, 1},  {450, 400, 1},  {300, 400, 1},  {600, 250, 1},  {750, 250, 1},  {950, 100, 1},
    {1600, 400, 1}, {1450, 400, 1}, {1300, 400, 1}, {1600, 250, 1}, {1750, 250, 1}, {1950, 100, 1},
};

constexpr door_record exit_door{.x = 1950, .y = 100, .to = {.x = 0, .y = 400, .stage = 142}};

// Ground with dips and a low stretch at the right; floating blocks, the
// door on the pair of row 3 at the right edge.
constexpr const char* land_rows[] = {
    "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000",
    "0000000000000020002200000000000000000022",
    "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000",
    "0000000000020002200200000000000000000000",
    "0000000020000000000000000000000000000002",
    "0000000000000000000000000000000000000000",
    "2222222222022222000022220022000000000000",
    "2222222222222222222222222222222220000000",
    "2222222222222222222222222222222222222222",
    "2222222222222222222222222222222222222222",
    "2222222222222222222222222222222222222222",
    "2222222222222222222222222222222222222222",
    "2222222222222222222222222222222222222222",
    "2222222222222222222222222222222222222222",
    "2222222222222222222222222222222222222222",
    "2222222222222222222222222222222222222222",
    "2222222222222222222222222222222222222222",
};
constexpr auto land_table = tile_rows<40, 20>(land_rows);

}  // namespace

void stage36C::build() {
  build_passage(plan, land_table);
  use_enemy_slots<12>(hoppers);
  park_intro(intro, intro_pages);
  set_static_door(exit_door);
}

void stage36C::place_enemies() {
  if (first_placement()) place_all(hoppers, hopper_points);
}

void stage36C::script(deer& player) { run_intro(intro, player, passage_intro::sixth_frame); }
