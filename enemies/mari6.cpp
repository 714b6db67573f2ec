/*
 * Runs her second form with its own faster move set and a choice table whose two far rows are its
 * own; after start_dying_when_beaten, with no finale check, each think goes to shared_move and
 * then runs states 7, 9, 12, 13 and 15 here.
 */
#include "enemies/mari6.h"

namespace {

constexpr enemy_constants constants{.hp = 2000, .width = 30, .height = 30, .power = 45,
                                    .shots = 200};

constexpr duelist_moves moves{
    .sheet = images("Image\\mari02.png"),
    .dash = {.speed = 18, .frames = 11},
    .hop = {.vspeed = 4, .speed = 15, .frames = 9},
    .swing = {.windup = 15, .windup_speed = 2},
    .sweep = {.start = 15, .offsets = {0, 2, 4, 6, 7}, .frames = 33},
    .spray = {.first = 30, .last = 44, .every = 1, .back_from = 45, .frames = 90},
    .leap = short_leap,
    .arc_frames = 120,
};

// For example, a draw of 50 at 200 px away falls in row 1 past the band ending at 45, onto state
// 8, the rising wind.
constexpr choice_table second_form_choices{{
    {{{11, 7}, {26, 1}, {42, 9}, {64, 3}, {71, 12}, {100, 13}}},
    {{{16, 3}, {33, 7}, {45, 13}, {57, 8}, {69, 6}, {81, 9}, {89, 5}, {100, 12}}},
    duel_choices[2],
    duel_choices[3],
}};
static_assert(covers_every_draw(second_form_choices));

// With skip 5 the timer jumps from 50 to 55 and from 95 to 100, so the runs cover frames 56 to 64
// and 101 to 109: 9 frames at 9 px.
constexpr triple_run run{.speed = 9, .skip = 5};
constexpr int32_t big_blade_frames = 350;

}  // namespace

const choice_table mari6::choices = second_form_choices;

mari6::mari6() { build(constants); }

void mari6::think(deer& player) {
  start_dying_when_beaten();
  if (shared_move(moves, choices, player)) return;
  switch (state) {
    case 7: triple_swing(moves, player, run); break;
    case 9: sweep(moves); break;
    case 12: wall_kick(moves); break;
    case 13: leap_or_big_blade(moves, player); break;
    case 15: triple_big_blade(player); break;
    default: break;
  }
}

void mari6::draw() { draw_fading_finale(); }

// Three big blades, each after a run at where the player stood; only the
// first run begins with a leap.
void mari6::triple_big_blade(const UNIT& player) {
  const int32_t n = next_frame();
  big_blade_opening(moves, player, n);
  // The mark for the second run, taken as the first blade is thrown.
  if (n == 88) param_a = player.x;
  if (n == 111 || n == 221) {
    pose(moves, mari_cells::leaping);
    if (n == 221) param_a = player.x;
    face_mark(param_a);
  }
  if ((n >= 112 && n <= 159) || (n >= 222 && n <= 269)) {
    pose(moves, mari_cells::running);
    // Within 50 px of the mark the timer jumps to 160 or 270 and the run ends early; otherwise she
    // runs all 48 frames.
    run_at_mark(n <= 159 ? 160 : 270);
  }
  if ((n >= 198 && n <= 217) || (n >= 308 && n <= 327)) {
    const int32_t fired = n <= 217 ? 198 : 308;
    pose(moves, mari_cells::blade);
    if (n == 198) param_a = player.x;
    if (n == fired) fire_big_blade();
    circle_blade(n - fired, big_blade_radius);
  }
  if (n >= big_blade_frames) {
    param_a = 0;
    param_b = 0;
    end_move();
  }
}
