/*
 * Runs the teacher's third duel in a closed room. build sets enemy slots by the teachers and hands
 * the shared duel plan, the closing pages and the room table to build_duel. place_enemies spawns
 * the teacher at the duel position and the four boards, and script finishes the duel with the
 * closing pages.
 */
#include "stages/stage50B.h"

#include "actors/deer.h"

namespace {

// A closed room: ceiling, walls at both ends, the floor at y 550.
constexpr const char* room_rows[] = {
    "11111111111111", "10000000000001", "10000000000001", "10000000000001",
    "10000000000001", "10000000000001", "10000000000001", "10000000000001",
    "10000000000001", "10000000000001", "10000000000001", "11111111111111",
    "33333333333333", "33333333333333", "33333333333333", "33333333333333",
    "33333333333333", "33333333333333", "33333333333333", "33333333333333",
};
constexpr auto room_table = tile_rows<14, 20>(room_rows);

// Two columns of boards, at x 100 and x 500, each with one board at y 400 and one at y 200.
constexpr std::array<figure_place, 4> board_places{{{100, 400}, {100, 200}, {500, 400}, {500, 200}}};

}  // namespace

void stage50B::build() {
  use_enemy_slots<5>(teachers);
  build_duel(teacher_duel_plan, closing, teacher_closing_pages, room_table);
}

void stage50B::place_enemies() {
  if (!first_placement()) return;
  spawn_enemy(teachers, duel_x, duel_y, duel_facing);
  // Each board is spawned with the teacher's facing.
  for (const figure_place& at : board_places) spawn_enemy(boards, at.x, at.y, duel_facing);
}

void stage50B::script(deer& player) { finish_duel(player, closing); }

void stage50B::award_great(deer& player) {
  // A great records the skill through player.skills[22].
  grant_flag(player, "スキル「HPアップ3」を会得した！", "", player.skills[22]);
}
