/*
 * Builds cell 73 as a goal run on a 2000 by 2000 map of 40 by 40 tiles, each 50 square. The plan
 * goes to the goal_run base and gives the start, the music and the great rule. build lays the tile
 * table and reserves 110 slots. place_enemies spawns every unit only on the first placement,
 * ending with the goal, which goal() returns as goals[0].
 */
#include "stages/stage73.h"

namespace {

// The ten shooters are the only units that can be killed.
constexpr goal_run_plan plan{.music = 3, .background = 1, .start_x = 0, .start_y = 1700,
                             .map_width = 2000, .map_height = 2000,
                             .great = {great_rule::kills_at_least, 10}};

// Upper half: ten single blocks, each carrying a spike, over the band at
// y 750 with its gap at the right. Lower half: three walls and the block
// structure on the right, entered from the shaft beside it at y 1450-1549,
// climbed by ledges to the spike's room under the gap.
constexpr const char* band_rows[] = {
    "1111111111111111111111111111111111111111",
    "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000",
    "0010000000000000001000000000000000100000",
    "0000000000000000000000000000000000000000",
    "0000001000000010000000100000001000000010",
    "0000000000000000000000000000000000000000",
    "0000000000100000000000000010000000000000",
    "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000",
    "1111111111111111111111111111111111111100",
    "1111111111111111111000000000000011100000",
    "1111111111111111111000000000000011100000",
    "0000000000000000001000000000000011100000",
    "0000000000000000001000000000000011100111",
    "0000000000000000001000000000001010000001",
    "0000000000000001001000000000001010011001",
    "0000000000000001001000000000001010000001",
    "0000000000000001001000000000001011100001",
    "0000000000000001001000000000001010000001",
    "0000000000000001001000000000001010001101",
    "0000000000000001001000000000001010000001",
    "0000000000000001001000000000001010110001",
    "0000000000000001001000000000001010000001",
    "0000000000000001000000000000001000000111",
    "0000000000000001000000000000001000000001",
    "0000000000000001000000000000001011111111",
    "0000000000000001000000000000001000000000",
    "0000000000000001000000000000001000000000",
    "0000000000000001000000000000001000000000",
    "0000000000000001000000000000001000000000",
    "0000000000000000000000000000000000000000",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
};
// 40 rows of 50 fill the 2000-high map. The band row sits at y 750, and the floor's top layer, the
// thirty-eighth row, at y 1850, just under the floor spikes at y 1825.
constexpr auto band_table = tile_rows<40, 40>(band_rows);

// There is one spike 25 above each single block: the block at column 2 in the row at y 400 takes
// {100, 375}, and the blocks in the rows at y 500 and 600 take 475 and 575.
constexpr course_point block_spike_points[] = {
    {100, 375, 1},  {300, 475, 1},  {500, 575, 1},  {700, 475, 1},  {900, 375, 1},
    {1100, 475, 1}, {1300, 575, 1}, {1500, 475, 1}, {1700, 375, 1}, {1900, 475, 1},
};
constexpr course_point moving_board_points[] = {{700, 450, 0}, {0, 550, 0}, {1400, 650, 0}};
// Ten shooters, the same number as the great's kill target in the plan.
constexpr course_point shooter_points[] = {
    {0, 1500, 1},   {650, 1550, 1}, {450, 1200, 1}, {1200, 900, 1}, {1900, 1250, 1},
    {1650, 1050, 1}, {300, 300, 1}, {700, 300, 1},  {1100, 300, 1}, {1500, 300, 1},
};

}  // namespace

// The plan is handed to the goal_run base constructor.
stage73::stage73() : goal_run(plan) {}

void stage73::build() {
  build_run(band_table);
  // 110 matches the size of each unit array in the header.
  use_enemy_slots<110>(spikes);
}

void stage73::place_enemies() {
  // Later calls return here, so nothing is spawned twice.
  if (!first_placement()) return;
  place_row(spikes, 0, 1950, 1825, 1);           // the floor
  place_row(spikes, 0, 1500, 725, 1, 150);       // on the band
  place_all(spikes, block_spike_points);
  spawn_enemy(boards, 0, 1750, 0);               // under the start
  place_all(moving_boards, moving_board_points);
  spawn_enemy(crumbling_boards, 500, 1600, 0);
  spawn_enemy(crumbling_boards, 650, 1300, 0);
  spawn_enemy(boards, 1050, 1450, 0);
  spawn_enemy(crumbling_boards, 1200, 1250, 0);
  spawn_enemy(crumbling_boards, 1400, 1000, 0);
  place_column(crumbling_boards, 1550, 1000, 1700, 0, 100);
  spawn_enemy(crumbling_boards, 1650, 1700, 0);
  spawn_enemy(crumbling_boards, 1750, 1700, 0);
  spawn_enemy(boards, 1850, 1700, 0);
  spawn_enemy(circling_spikes, 1750, 800, 1);  // starts rightwards
  place_all(shooters, shooter_points);
  // goals[0] is spawned last, at the top left of the upper half.
  spawn_enemy(goals, 50, 300, 1);
}

// The clear award is stars_2; the great award below is great_2.
void stage73::award_clear(deer& player) { grant(player, awards::stars_2); }

void stage73::award_great(deer& player) { grant(player, awards::great_2); }
