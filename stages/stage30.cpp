/*
 * Sets up cell 30 from the shared spiked box room: its plan, spikes and ladder. To these it adds
 * this cell's own 20 by 20 table, five shooters on the ledges and one boxed shooter. script passes
 * clear_at_target the boxed shooter and whether any kill has been counted. award_clear sets the
 * Back Cancel skill flag.
 */
#include "stages/stage30.h"

#include "actors/deer.h"
#include "stages/spiked_box_room.h"

namespace {

constexpr int32_t back_cancel_skill = 0;

// At y 650 each shooter stands just above the row 14 ledges, which begin at y 700 with 50 px
// tiles.
constexpr unit_at shooter_points[] = {
    {100, 650, 1}, {350, 650, 1}, {400, 650, 1}, {650, 650, 1}, {950, 650, 1}};
constexpr unit_at boxed_point[] = {{150, 100, 1}};

// The top box closed but at column 19; ledges of row 14 under each
// shooter; the start block; the ground from y 850.
constexpr const char* rows[] = {
    "33333333333333333333", "30000000000000000000", "30000000000000000000",
    "30000000000000000000", "30000000000000000000", "33333333333333333330",
    "00000000000000000000", "00000000000000000000", "00000000000000000000",
    "00000000000000000000", "00000000000000000000", "00000000000000000000",
    "00000000000000000000", "00000000000000000000", "00300003300003300003",
    "00000000000000000000", "30000000000000000000", "33333333333333333333",
    "33333333333333333333", "33333333333333333333",
};
constexpr auto table = tile_rows<20, 20>(rows);

}  // namespace

void stage30::build() {
  build_quota(spiked_box_room_plan, table);
  use_enemy_slots<30>(spikes);
}

void stage30::place_enemies() {
  if (!first_placement()) return;
  place_all(spikes, spiked_box_room_spikes);
  place_all(shooters, shooter_points);
  place_all(ladder, spiked_box_room_ladder);
  place_all(boxed_shooters, boxed_point);
}

void stage30::script(deer& player) {
  clear_at_target(kill_count() >= 1, boxed_shooters[0], player);
}

void stage30::award_clear(deer& player) {
  grant_own_flag(player, "スキル「バックキャンセル」を会得した！", "",
             player.skills[back_cancel_skill]);
}
