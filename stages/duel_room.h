// The duel rooms behind the towns: one opponent placed at once, no intro
// and no door; beating it (the room's only kill, since the town's count
// arrives as 0) shows the closing pages and sets the clear and the great
// together, whatever damage was taken. The closing figure is never an
// object: it waits off the map, active, for the script to show it.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "core/messenger.h"
#include "stages/boss_arena.h"

class deer;

// The duel's build values: no intro, so the fight music plays from the start.
inline constexpr arena_plan teacher_duel_plan{.bgm = 22, .start_x = 50, .start_y = 50,
                                              .background = 1};

// Where and how the opponent enters.
inline constexpr int32_t duel_x = 200;
inline constexpr int32_t duel_y = 150;
inline constexpr int32_t duel_facing = 1;

// The teacher's word when beaten, in every one of the teacher's rooms.
inline constexpr page_text teacher_closing_pages[] = {
    {"やるようになったのう！", "", "", "", 3, 1},
};
static_assert(pages_fit(teacher_closing_pages));

// The first teacher's hall: walled, the sides open where the player comes
// in at the left over a wall stub, the floor at y 550.
inline constexpr const char* teacher_hall_rows[] = {
    "11111111111111", "11111111111111", "10000000000001", "10000000000001",
    "10000000000001", "10000000000001", "10000000000001", "00000000000000",
    "00000000000000", "10000000000001", "31000000000013", "33111111111133",
    "33333333333333", "33333333333333", "33333333333333", "33333333333333",
    "33333333333333", "33333333333333", "33333333333333", "33333333333333",
};
inline constexpr auto teacher_hall_table = tile_rows<14, 20>(teacher_hall_rows);

// The other world's plain hall: a ceiling and a ground of code 2, the
// ground's top at y 550.
inline constexpr const char* rival_hall_rows[] = {
    "22222222222222", "22222222222222", "00000000000000", "00000000000000",
    "00000000000000", "00000000000000", "00000000000000", "00000000000000",
    "00000000000000", "00000000000000", "00000000000000", "22222222222222",
    "22222222222222", "22222222222222", "22222222222222", "22222222222222",
    "22222222222222", "22222222222222", "22222222222222", "22222222222222",
};
inline constexpr auto rival_hall_table = tile_rows<14, 20>(rival_hall_rows);

class duel_room : public boss_arena {
 protected:
  // Music, start point, background, no door, the closing pages and the grid.
  void build_duel(const arena_plan& plan, Messenger& closing,
                  std::span<const page_text> closing_pages, std::span<const int32_t> table);
  // The duel test: the first kill shows the closing pages, then the clear
  // and the great.
  void finish_duel(deer& player, Messenger& closing) {
    clear_when(player, kill_count() == 1, true, &closing);
  }
};
