#include "stages/stage83.h"

#include <iterator>

#include "core/sound_catalogue.h"

namespace {

// The arena starts silent as well, so the door leaves the silence on.
constexpr passage_plan plan{.music = bgm_silence, .background = 12, .start_x = 0,
                            .start_y = 400, .map_width = 1000, .map_height = 1000};

constexpr int32_t mari_face = 7;
constexpr page_text signboard_pages[] = {
    {"ヘドロ広場", "", "", "", 0, 0},
    {"・・・・・・。", "", "", "", mari_face, 0},
    {"ここに来ると、", "昔のことを思い出す。", "", "", mari_face, 0},
};
static_assert(pages_fit(signboard_pages) && std::size(signboard_pages) == 3);

// On the raised block.
constexpr figure_place signboard_place{.x = 900, .y = 350, .look = 0};

constexpr door_target arena{.x = 0, .y = 500, .stage = 131};

// A shelf at the upper left, a raised block over the right half of the
// ground.
constexpr const char* square_rows[] = {
    "00000000000000000000",
    "00000000000000000000",
    "00000000000000000000",
    "00000000000000000000",
    "22222220000000000000",
    "22222220000000000000",
    "00000000000000000000",
    "00000000000000000000",
    "00000000002222222222",
    "00000000002222222222",
    "00000000002222222222",
    "22222222222222222222",
    "22222222222222222222",
    "22222222222222222222",
    "22222222222222222222",
    "22222222222222222222",
    "22222222222222222222",
    "22222222222222222222",
    "22222222222222222222",
    "22222222222222222222",
};
constexpr auto square_table = tile_rows<20, 20>(square_rows);

}  // namespace

void stage83::build() {
  build_passage(plan, square_table);
  use_no_enemy_slots();
  set_pages(signboard, signboard_place, signboard_pages);
}

void stage83::script(deer& player) { open_after_talk(signboard, player, arena); }

void stage83::draw_extra() { draw_if_active(signboard); }
