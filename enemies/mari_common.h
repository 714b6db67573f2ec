// What Mari's duels share: the duelist's moves, her choice of the next move
// by how far away the player stands, the blades and flights she steers, her
// finale pieces and the body drawn faded while no hit can land on her.
//
// Every move runs one frame per call. n, the frame number within the move,
// is 1 in its first frame: each move adds 1 to the state timer before it
// acts, and "the timer jumps to X" sets it to X, so the next frame is X + 1.
#pragma once

#include <array>
#include <cstdint>

#include "enemies/enemy_common.h"
#include "enemies/faded_duelist.h"

// One band of a row of the choice: draws up to `last` pick `state`.
struct move_band {
  int32_t last = -1;  // unused bands never match
  int32_t state = 0;
};
using choice_row = std::array<move_band, 9>;
// Rows for a distance of 301 and more, 151-300, 76-150 and 0-75.
using choice_table = std::array<choice_row, 4>;

// Every row rises to a last band ending at 100, so every draw finds a move.
constexpr bool covers_every_draw(const choice_table& table) {
  for (const choice_row& row : table) {
    int32_t reached = -1;
    for (const move_band& band : row) {
      if (band.last < 0) break;
      if (band.last <= reached) return false;
      reached = band.last;
    }
    if (reached != 100) return false;
  }
  return true;
}

// The move for a distance to the player and a draw of 0 to 100.
int32_t chosen_move(const choice_table& table, int32_t distance, int32_t draw);

// The choice of the duels at stages 07, 67 and 92.
inline constexpr choice_table duel_choices{{
    {{{9, 7}, {24, 1}, {36, 9}, {43, 11}, {64, 3}, {71, 12}, {100, 13}}},
    {{{14, 3}, {29, 7}, {39, 13}, {49, 8}, {59, 6}, {71, 9}, {81, 11}, {89, 5}, {100, 12}}},
    {{{19, 8}, {39, 6}, {59, 4}, {69, 12}, {100, 13}}},
    {{{19, 4}, {49, 9}, {74, 6}, {83, 12}, {100, 13}}},
}};
static_assert(covers_every_draw(duel_choices));

// The numbers by which one meeting's moves differ from another's.
struct dash_move {
  int32_t speed = 0;
  int32_t frames = 0;
};
struct hop_move {
  int32_t vspeed = 0;
  int32_t speed = 0;
  int32_t frames = 0;
};
struct swing_move {
  int32_t windup = 0;  // frames of the raised blade, stepping forward
  int32_t windup_speed = 0;
};
// The five shots of the sweep at start + offset.
struct sweep_move {
  int32_t start = 0;
  std::array<int32_t, 5> offsets{};
  int32_t frames = 0;
};
// The rising wind: the spray from `first` to `last` every `every` frames,
// backing off and dropping the wind from `back_from`.
struct spray_move {
  int32_t first = 0;
  int32_t last = 0;
  int32_t every = 1;
  int32_t back_from = 0;
  int32_t frames = 0;
};
struct leap_move {
  int32_t blade_frame = 0;
  int32_t frames = 0;
};
// The runs of the triple swing: speed, and frames skipped after each turn.
struct triple_run {
  int32_t speed = 0;
  int32_t skip = 0;
};
// A finale round of leaping blades: a leap only from leap_from hit points
// (always_skip leaves out the frames of the rise even then), the pair of
// side shots from pair_from, and the hit points the round costs.
struct leaping_round {
  int32_t leap_from = 0;
  bool always_skip = false;
  int32_t pair_from = 0;
  int32_t hp_step = 0;
};

struct duelist_moves {
  image_group sheet{};
  dash_move dash{};
  hop_move hop{};
  swing_move swing{};
  sweep_move sweep{};
  spray_move spray{};
  leap_move leap{};
  int32_t arc_frames = 0;
};

inline constexpr image_group mari_sheet = images("Image\\mari01.png");

// Cells of her sheets, 3 across and 7 down.
namespace mari_cells {
inline constexpr int32_t standing = 0;
inline constexpr int32_t walking = 1;
inline constexpr int32_t running = 2;  // and airborne
inline constexpr int32_t raised = 3;   // before a swing
inline constexpr int32_t hopping = 6;
inline constexpr int32_t long_recovery = 7;
inline constexpr int32_t long_recovery_end = 8;
inline constexpr int32_t leaping = 9;
inline constexpr int32_t casting = 12;
inline constexpr int32_t blade = 14;
inline constexpr int32_t kicking = 18;
}  // namespace mari_cells

// The duelist of stage 07.
inline constexpr duelist_moves duel_moves{
    .sheet = mari_sheet,
    .dash = {.speed = 12, .frames = 16},
    .hop = {.vspeed = 6, .speed = 10, .frames = 13},
    .swing = {.windup = 30, .windup_speed = 1},
    .sweep = {.start = 30, .offsets = {0, 3, 6, 9, 12}, .frames = 56},
    .spray = {.first = 40, .last = 89, .every = 5, .back_from = 90, .frames = 110},
    .leap = {.blade_frame = 74, .frames = 115},
    .arc_frames = 160,
};

// The quicker spray and the shorter leap of the later meetings.
inline constexpr spray_move quick_spray{
    .first = 30, .last = 69, .every = 3, .back_from = 70, .frames = 90};
inline constexpr leap_move short_leap{.blade_frame = 68, .frames = 110};

// Stages 67 and 92: the duelist of stage 07 with the later spray and leap.
inline constexpr duelist_moves later_duel_moves = [] {
  duelist_moves moves = duel_moves;
  moves.spray = quick_spray;
  moves.leap = short_leap;
  return moves;
}();

class mari_duelist : public faded_duelist {
 public:
  static constexpr int32_t finale_state = 14;
  static constexpr int32_t dying_state = 10;
  static constexpr int32_t choice_state = 2;
  static constexpr int32_t blade_radius = 75;
  static constexpr int32_t big_blade_radius = 150;

 protected:
  // ---- the terms of the moves ----
  int32_t next_frame() { return ++state_timer; }
  void pose(const duelist_moves& moves, int32_t cell);
  // A step in the facing direction (forward) or against it; 1 when blocked.
  int32_t forward(int32_t speed);
  int32_t backward(int32_t speed);
  // facing 1 when her centre is left of the player's (level faces left).
  void face_towards(const UNIT& player);
  // facing 1 when her x is left of the mark's.
  void face_mark(int32_t mark_x);
  void trail(int32_t counter);
  // The move is over: the choice comes next.
  void end_move();
  // The cells of a swing from frame n, raised by the upward offset.
  static int32_t swing_cell(int32_t n, int32_t offset);
  // x kept at 0 or more and with the body inside the live stage's map.
  int32_t keep_within_map(int32_t at_x) const;

  // ---- the moves, by state ----
  void airborne(const duelist_moves& moves, const UNIT& player);   // 0
  void walk(const duelist_moves& moves);                             // 1
  void choose(const duelist_moves& moves, const choice_table& table,
              const UNIT& player);                                   // 2
  void dash(const duelist_moves& moves);                             // 3
  void hop_back(const duelist_moves& moves);                         // 4
  void swing(const duelist_moves& moves, const UNIT& player);        // 5
  void jump(const duelist_moves& moves);                             // 6
  void long_swing(const duelist_moves& moves, const UNIT& player);   // 7
  void triple_swing(const duelist_moves& moves, const UNIT& player,
                    triple_run run);                                 // 7, later
  void rising_wind(const duelist_moves& moves);                      // 8
  void sweep(const duelist_moves& moves);                            // 9
  void arc(const duelist_moves& moves, const UNIT& player);          // 11
  // 12; twice: back again the other way once the walk has reset the
  // animation counter.
  void dash_through(const duelist_moves& moves, const UNIT& player, bool twice);
  void wall_kick(const duelist_moves& moves);                        // 12, later
  void leap_blade(const duelist_moves& moves, const UNIT& player);   // 13
  // 13 of the strongest meetings: one time in three the big blade.
  void leap_or_big_blade(const duelist_moves& moves, const UNIT& player);
  // The big blade's first 107 frames (state 15).
  void big_blade_opening(const duelist_moves& moves, const UNIT& player, int32_t n);
  // 10; true in the frame she is gone.
  bool dying(const duelist_moves& moves);
  // One frame of the states every duel runs alike: 0 to 6, 8, 10 and 11.
  // False in any other state, which the meeting's own think runs.
  bool shared_move(const duelist_moves& moves, const choice_table& table, const UNIT& player);

  // ---- pieces of the moves ----
  // The leap at where the player stands: the mark in param_a (and the
  // player's y in param_b), facing it.
  void mark_player(const UNIT& player);
  // 25 px towards the mark; within 50 px of it the timer jumps.
  void run_at_mark(int32_t jump_to);
  // Frame n of a blade leap after its take-off: running at the mark in
  // frames 16 to 49, then 20 frames of the blade thrown at blade_from and
  // circling her (the big blade, wider, when big).
  void run_then_blade(const duelist_moves& moves, int32_t n, int32_t blade_from, bool big);
  void kick_step(bool drift);

  // ---- the finales ----
  // The prologue of a duel with a finale: at or below the threshold, and
  // neither in the finale nor dying, every shot goes and the finale begins
  // with exactly the threshold. True in the frame it began.
  bool enter_finale(int32_t threshold);
  // Drained in the finale: dying.
  void die_when_drained();
  // The prologue of a duel with a finale: entering it, or else dying when
  // drained in it. True in the frame the finale began.
  bool enter_finale_or_drain(int32_t threshold);
  void vanish();
  // Down to the floor at x (kept within the map), then 200 px above it.
  void drop_to(const duelist_moves& moves, int32_t at_x);
  // One frame of the fall with the blade circling: step 0 fires it.
  void fall_with_blade(int32_t step, int32_t trail_counter);
  // Frame n of a round of leaping blades.
  void leaping_blade_round(const duelist_moves& moves, const UNIT& player,
                           const leaping_round& round, int32_t n);
  // Frame n of a pass across the arena, kicking from frame kick_from.
  void kick_pass(const duelist_moves& moves, const UNIT& player, int32_t kick_from,
                 int32_t hp_step, int32_t n);

  // ---- her shots ----
  // The swing shot; the upward offset (5 when she stood lower, else 0).
  int32_t swing_shot(const UNIT& player);
  // The sweep's shots falling on step = frame − the sweep's start.
  void sweep_shots(const sweep_move& sweep, int32_t step);
  void fire_blade();
  void fire_big_blade();
  // The blade in param_b at its step round her centre.
  void circle_blade(int32_t step, int32_t radius);
  // A shot of a hanging flight, left where it is put.
  void hang_shot(int32_t at_x, int32_t at_y, double angle);
  // Every hanging shot flies; young_only spares those already launched.
  void launch(bool young_only = false);
  void kick_jet();
  // param_b: the vertical drift of a kick pass towards the player's height.
  void vertical_aim(const UNIT& player);
  void side_pair();
  // The shot kept in a slot, while it still holds the kind fired.
  shot* kept_shot(int32_t slot, int32_t kind);
};
