#include "stages/stage51.h"

namespace {

constexpr arena_plan plan{.bgm = 13, .start_x = 50, .start_y = 500, .background = 4};
constexpr intro_form intro_plan{.form = 1, .limit = 20002, .modal_count = true};

constexpr page_text intro_pages[] = {
    {"ここがウペペ族の隠れ家か・・・。", "なにか不気味なものが守っているな。", "これがウペペ族の呪いの魔法か？", "", 1, 0},
};
static_assert(pages_fit(intro_pages));

// A closed room holding a hollow box; a corridor two cells wide runs
// between them on all four sides.
constexpr const char* room_rows[] = {
    "6666666666666", "6000000000006", "6000000000006", "6006666666006",
    "6006000006006", "6006000006006", "6006000006006", "6006000006006",
    "6006666666006", "6000000000006", "6000000000006", "6666666666666",
    "6666666666666", "6666666666666", "6666666666666", "6666666666666",
    "6666666666666", "6666666666666", "6666666666666", "6666666666666",
};
constexpr auto room_table = tile_rows<13, 20>(room_rows);

}  // namespace

void stage51::build() {
  build_arena(plan);
  use_enemy_slots<6>(spikes);
  park_intro(intro, intro_pages);
  map.load(650, 1000, room_table);
}

void stage51::place_enemies() {
  if (!first_placement()) return;
  spawn_enemy(spikes, 50, 50, 0);
  spawn_enemy(curses, 200, 200, 0);
  spawn_enemy(boards, 50, 400, 0);
  spawn_enemy(boards, 100, 200, 0);
  spawn_enemy(boards, 50, 200, 0);
  spawn_enemy(boards, 100, 400, 0);
}

// The clear is looked at before the intro.
void stage51::script(deer& player) {
  clear_when(player, kill_count() == 1, no_damage());
  run_intro(intro, player, intro_plan);
}
