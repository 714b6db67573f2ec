/*
 * Builds the long drop room from 40 rows of 20 digit codes, with eighteen hoppers and a goal. The
 * grid and the hopper placement sit in hopper_room so that another room can share them. The
 * constructor hands hopper_room::plan to goal_run. build() lays the tiles and reserves the hopper
 * slots. place_enemies() spawns the hoppers and the goal on the first placement only.
 */
#include "stages/stage80C.h"

namespace {

// Ledges in the open upper part, the bowl with its sloping sides, the hook,
// and the solid mass from y 1450 down.
constexpr const char* drop_rows[] = {
    "00000000000000000000", "00000000000000000000", "00000000000000000000",
    "00000000000000000000", "00000000000000000000", "00000000000000000000",
    "00000000000000000000", "00000000000000000000", "00000000000000000000",
    "11100000011100000000", "00000000000000000000", "00000000000000000000",
    "00000000000000000000", "00000000000000000000", "00001110000000000000",
    "00000000000000000000", "00000000000000001111", "10000000000000000000",
    "01000000000100000000", "00100000001000000000", "00111111110000000000",
    "00000000000000000000", "00000000000001000000", "00000000000010000000",
    "00000000000001111111", "00000000000000000000", "00000000000000000000",
    "00000000000000000000", "00000000000000000000", "22222222222222222222",
    "22222222222222222222", "22222222222222222222", "22222222222222222222",
    "22222222222222222222", "22222222222222222222", "22222222222222222222",
    "22222222222222222222", "22222222222222222222", "22222222222222222222",
    "22222222222222222222",
};
// tile_rows turns the 40 strings of 20 codes each into the table at compile time.
constexpr auto drop_table = tile_rows<20, 40>(drop_rows);

// Pairs start together and part by their own random hops; the one at
// (200, 700) starts inside the ledge of row 14.
constexpr course_point hopper_points[] = {
    {600, 400, 1}, {450, 400, 1}, {300, 400, 1},  {600, 250, 1}, {750, 250, 1}, {200, 700, 1},
    {600, 400, 1}, {450, 100, 1}, {300, 400, 1},  {600, 250, 1}, {750, 250, 1}, {950, 100, 1},
    {500, 100, 1}, {250, 100, 1}, {500, 100, 1},  {900, 100, 1}, {300, 1300, 1}, {500, 1300, 1},
};

}  // namespace

namespace hopper_room {

// drop_table has static storage, so the returned span stays valid for the whole program.
std::span<const int32_t> tiles() { return drop_table; }

void place_hoppers(STAGE& stage, std::array<linekun1, slots>& hoppers) {
  // There are 18 points for 25 slots, and repeated coordinates such as (600, 400) put two hoppers
  // on the same spot.
  for (const course_point& p : hopper_points) stage.spawn_enemy(hoppers, p.x, p.y, p.facing);
}

}  // namespace hopper_room

stage80C::stage80C() : goal_run(hopper_room::plan) {}

void stage80C::build() {
  build_run(hopper_room::tiles());
  use_enemy_slots<hopper_room::slots>(hoppers);
}

void stage80C::place_enemies() {
  if (!first_placement()) return;
  hopper_room::place_hoppers(*this, hoppers);
  // The goal is placed at the left edge, at y 1300, the same height as the last two hoppers.
  spawn_enemy(goals, 0, 1300, 1);
}

void stage80C::award_clear(deer& player) { grant(player, awards::clear_3); }

void stage80C::award_great(deer& player) { grant(player, awards::great_3); }
