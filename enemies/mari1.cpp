/*
 * Mari's first duel. shared_move handles the states common to the duelists, with this kind's dash
 * and hop and its own choice table; when it reports the frame handled, think returns. Otherwise
 * only the long swing (state 7) and the thrust (state 9) run here; other states do nothing.
 */
#include "enemies/mari1.h"

namespace {

constexpr enemy_constants constants{.hp = 550, .width = 30, .height = 30, .power = 30,
                                    .shots = 200};

// A copy of duel_moves with only the dash and the hop changed.
constexpr duelist_moves moves = [] {
  duelist_moves m = duel_moves;
  m.dash = {.speed = 8, .frames = 21};
  m.hop = {.vspeed = 12, .speed = 8, .frames = 31};
  return m;
}();

constexpr choice_table first_choices{{
    {{{14, 7}, {29, 1}, {44, 9}, {54, 11}, {100, 3}}},
    {{{14, 3}, {39, 7}, {49, 8}, {59, 6}, {69, 9}, {79, 11}, {100, 5}}},
    {{{19, 8}, {49, 6}, {100, 4}}},
    {{{24, 4}, {49, 9}, {100, 6}}},
}};
// Checked at compile time, so a table that fails covers_every_draw stops the build.
static_assert(covers_every_draw(first_choices));

constexpr int32_t thrust_frame = 30;
constexpr int32_t thrust_frames = 61;
constexpr int32_t sticking_kind = 31;

}  // namespace

const choice_table mari1::choices = first_choices;

mari1::mari1() { build(constants); }

void mari1::think(deer& player) {
  start_dying_when_beaten();
  if (shared_move(moves, choices, player)) return;
  switch (state) {
    case 7: long_swing(moves, player); break;
    case 9: thrust(); break;
    default: break;
  }
}

void mari1::thrust() {
  const int32_t n = next_frame();
  // The raised pose up to frame 30, then swing_cell's pose for the frame.
  pose(moves, n <= thrust_frame ? mari_cells::raised : swing_cell(n, 0));
  if (n == thrust_frame) {
    // Frame 30 only: facing 1 fires from the right edge at angle 0, facing 0 from x at angle pi.
    fire_shot(power, x + width * facing, y, angles::pi - facing * angles::pi,
              sticking_kind);
  }
  // From frame 61 the move ends.
  if (n >= thrust_frames) end_move();
}
