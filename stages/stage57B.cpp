/*
 * Sets up the teacher's last duel. build puts the single sensei4 slot in use and passes the plan,
 * closing dialogue, teacher_closing_pages and room map to build_duel. place_enemies spawns the
 * teacher once at the duel position and facing, script hands the end of the fight to finish_duel,
 * and a great grants skills[23].
 */
#include "stages/stage57B.h"

#include "actors/deer.h"

namespace {

constexpr arena_plan plan{.bgm = 22, .start_x = 50, .start_y = 50, .background = 8};

// Walled, a deep ceiling, the sides open at y 300-449, the floor at y 550.
constexpr const char* room_rows[] = {
    "11111111111111", "11111111111111", "10000000000001", "10000000000001",
    "10000000000001", "10000000000001", "00000000000000", "00000000000000",
    "00000000000000", "10000000000001", "10000000000001", "11111111111111",
    "33333333333333", "33333333333333", "33333333333333", "33333333333333",
    "33333333333333", "33333333333333", "33333333333333", "33333333333333",
};
// 14 columns by 20 rows: the floor row 11 at y 550 and the open rows 6 to 8 at y 300 to 449 both
// give 50 px tiles.
constexpr auto room_table = tile_rows<14, 20>(room_rows);

}  // namespace

void stage57B::build() {
  use_enemy_slots<1>(teachers);
  build_duel(plan, closing, teacher_closing_pages, room_table);
}

void stage57B::place_enemies() {
  if (first_placement()) spawn_enemy(teachers, duel_x, duel_y, duel_facing);
}

void stage57B::script(deer& player) { finish_duel(player, closing); }

void stage57B::award_clear(deer& player) { grant(player, awards::stars_2_wide); }

void stage57B::award_great(deer& player) {
  grant_flag(player, "グレート特典！", "スキル「HPアップ4」を会得した！", player.skills[23]);
}
