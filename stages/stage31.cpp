#include "stages/stage31.h"

#include "actors/deer.h"
#include "stages/spiked_box_room.h"

namespace {

constexpr int32_t low_jump_skill = 3;

constexpr unit_at low_imp_points[] = {{200, 550, 1}, {100, 650, 1}};
constexpr unit_at basin_point[] = {{700, 700, 1}};
constexpr unit_at shelf_imp_point[] = {{550, 500, 1}};
constexpr unit_at boxed_point[] = {{150, 100, 1}};

// Cell 30's box, start block, corner ledge and ground; between them the
// wall hanging at column 12 with its shelf on row 11, the ledges of rows
// 12 and 14, and the basin of row 15 walled at columns 6 and 16 with one
// block inside.
constexpr const char* rows[] = {
    "33333333333333333333", "30000000000000000000", "30000000000000000000",
    "30000000000000000000", "30000000000000000000", "33333333333333333330",
    "00000000000030000000", "00000000000030000000", "00000000000030000000",
    "00000000000030000000", "00000000000030000000", "00000000000330003000",
    "00003330000030003000", "00000030000003003000", "00300030000000003003",
    "00000033333333330000", "30000000000000000000", "33333333333333333333",
    "33333333333333333333", "33333333333333333333",
};
constexpr auto table = tile_rows<20, 20>(rows);

}  // namespace

void stage31::build() {
  build_quota(spiked_box_room_plan, table);
  use_enemy_slots<30>(spikes);
}

void stage31::place_enemies() {
  if (!first_placement()) return;
  place_all(spikes, spiked_box_room_spikes);
  place_all(imps, low_imp_points);
  place_all(basin_imps, basin_point);
  place_all(imps, shelf_imp_point);
  place_all(ladder, spiked_box_room_ladder);
  place_all(boxed_imps, boxed_point);
}

void stage31::script(deer& player) { clear_at_target(kill_count() >= 1, boxed_imps[0], player); }

void stage31::award_clear(deer& player) {
  grant_own_flag(player, "スキル「ロージャンプ」を会得した！", "", player.skills[low_jump_skill]);
}
