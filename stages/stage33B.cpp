/*
 * Builds the teacher duel from the shared plan, pages and hall table, spawns the one teacher at
 * the duel point, and ends through finish_duel.
 */
#include "stages/stage33B.h"

#include "actors/deer.h"

void stage33B::build() {
  use_enemy_slots<1>(teachers);
  build_duel(teacher_duel_plan, closing, teacher_closing_pages, teacher_hall_table);
}

void stage33B::place_enemies() {
  if (first_placement()) spawn_enemy(teachers, duel_x, duel_y, duel_facing);
}

void stage33B::script(deer& player) { finish_duel(player, closing); }

void stage33B::award_great(deer& player) {
  grant_flag(player, "スキル「HPアップ2」を会得した！", "", player.skills[21]);
}
