#include "stages/stage36.h"

#include "core/sound_catalogue.h"

namespace {

constexpr passage_plan plan{.music = bgm_silence, .background = 16, .start_x = 50,
                            .start_y = 420, .map_width = 1000, .map_height = 1000};

constexpr page_text intro_pages[] = {
    {"戦争は終わったはずなのに・・・", "なにやら邪悪な気配を感じる。", "", "", 1, 0},
};
static_assert(pages_fit(intro_pages));

// On the lowest steps of the staircase, at the right.
constexpr unit_at spike_points[] = {{650, 625, 1}, {700, 625, 1}, {750, 675, 1}, {800, 675, 1},
                                    {850, 725, 1}, {900, 725, 1}, {950, 725, 1}};

constexpr door_record exit_door{.x = 950, .y = 50, .to = {.x = 0, .y = 400, .stage = 140}};

// The ground climbs to the left in steps; four single blocks hang in the
// air, the door standing on the one of row 2 at the right edge.
constexpr const char* slope_rows[] = {
    "00000000000000000000",
    "00000000000000000030",
    "00000000000000000003",
    "30000000000000000000",
    "00000000000000000000",
    "00000000000000000000",
    "03000000000000000000",
    "00000000000000000000",
    "00000000000000000000",
    "33330000000000000000",
    "33333330000000000000",
    "33333333330000000000",
    "33333333333330000000",
    "33333333333333300000",
    "33333333333333333000",
    "33333333333333333333",
    "33333333333333333333",
    "33333333333333333333",
    "33333333333333333333",
    "33333333333333333333",
};
constexpr auto slope_table = tile_rows<20, 20>(slope_rows);

}  // namespace

void stage36::build() {
  build_passage(plan, slope_table);
  use_enemy_slots<50>(spikes);
  park_intro(intro, intro_pages);
  set_static_door(exit_door);
}

void stage36::place_enemies() {
  if (first_placement()) place_all(spikes, spike_points);
}

void stage36::script(deer& player) { run_intro(intro, player, passage_intro::third_frame); }
