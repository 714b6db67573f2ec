/*
 * Builds a room on the shared hopper-land plan and tiles, with twelve hoppers, intro pages that
 * script runs, and a fixed door at (1950, 100) leading to stage 142 at (0, 400).
 */
#include "stages/stage36C.h"

namespace {

// Differs from the silent cave, so the door starts this music.
constexpr passage_plan plan = hopper_land_plan;

constexpr page_text intro_pages[] = {
    {"う・・・ここは・・・？", "", "", "", 1, 0},
    {"見たこともない景色だ・・・。", "", "", "", 1, 0},
    {"いったいどこなんだ、ここは・・・。", "", "", "", 1, 0},
};
static_assert(pages_fit(intro_pages));

// Two groups of six, the second shifted 1000 to the right; its last point is the exit door's spot.
constexpr unit_at hopper_points[] = {
    {600, 400, 1},  {450, 400, 1},  {300, 400, 1},  {600, 250, 1},  {750, 250, 1},  {950, 100, 1},
    {1600, 400, 1}, {1450, 400, 1}, {1300, 400, 1}, {1600, 250, 1}, {1750, 250, 1}, {1950, 100, 1},
};

constexpr door_record exit_door{.x = 1950, .y = 100, .to = {.x = 0, .y = 400, .stage = 142}};

}  // namespace

void stage36C::build() {
  build_passage(plan, hopper_land_table);
  use_enemy_slots<12>(hoppers);
  park_intro(intro, intro_pages);
  set_static_door(exit_door);
}

void stage36C::place_enemies() {
  if (first_placement()) place_all(hoppers, hopper_points);
}

void stage36C::script(deer& player) { run_intro(intro, player, passage_intro::sixth_frame); }
