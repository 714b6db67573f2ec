#include "stages/stage35.h"

#include "actors/deer.h"

namespace {

constexpr goal_run_plan plan{.music = 3, .background = 1, .start_x = 0, .start_y = 200,
                             .map_width = 2000, .map_height = 1000,
                             .great = {great_rule::no_damage}};

constexpr int32_t double_jump_skill = 4;

// The raised start block, the floor at y 450 open at its right end, a cup
// on it, the cave below on the right; the single blocks and the hollow box
// at the top turn the patrolling spikes back (column 31 has none).
constexpr const char* cave_rows[] = {
    "0000000000000000000000100000000011111111",
    "0000000000000000000000000100000010000001",
    "0000000000000000000000000010000010000001",
    "0000000000000000000000000001000010000001",
    "0000000000000000000000000000100011111111",
    "3333330000000000000000000000000000000000",
    "3333330000000300300000000000000000000000",
    "3333330000000333300000000000000000000000",
    "3333330000000000000000000000000000000000",
    "3333333333333333333333333333333333333000",
    "3333333333333333333330000000000000000000",
    "3333333333333333333330033330000000000003",
    "3333333333333333333330000000000000000030",
    "3333333333333333333333003333333333333300",
    "3333333333333333333333000003333333333000",
    "3333333333333333333333333300000000000000",
    "3333333333333333333333333300000000003333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
};
constexpr auto cave_table = tile_rows<40, 20>(cave_rows);

// All start downwards.
constexpr course_point patrol_points[] = {
    {1100, 300, 1}, {1250, 300, 1}, {1300, 300, 1}, {1350, 300, 1},
    {1400, 300, 1}, {1550, 300, 1}, {1750, 300, 1},
};

}  // namespace

stage35::stage35() : goal_run(plan) {}

void stage35::build() {
  build_run(cave_table);
  use_enemy_slots<100>(riders);
}

void stage35::place_enemies() {
  if (!first_placement()) return;
  spawn_enemy(worms, 700, 300, 0);  // in the cup
  place_row(spikes, 300, 1800, 400, 1);
  place_row(spikes, 1200, 1800, 600, 1);
  place_row(spikes, 1350, 1750, 800, 1);
  place_all(patrol_spikes, patrol_points);
  // The two plug the floor's opening but its last column.
  spawn_enemy(held_spikes, 1850, 450, 1);
  spawn_enemy(held_spikes, 1900, 450, 1);
  spawn_enemy(riders, 200, 200, 0);
  spawn_enemy(goals, 1900, 750, 0);
}

void stage35::award_clear(deer& player) {
  grant_skill(player, "スキル「二段ジャンプ」を会得した！", double_jump_skill);
}
