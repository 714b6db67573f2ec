// The Upepe hermit's closed hall, shared by his fight and his robot's:
// the boss in the air mid-room and two still boards to stand on.
#pragma once

#include <array>
#include <cstdint>

#include "core/stage.h"
#include "stages/stage_frame.h"

// Ceiling row 0, walls in columns 0 and 12, ground from row 11 (y 550).
inline constexpr const char* upepe_hall_rows[] = {
    "6666666666666", "6000000000006", "6000000000006", "6000000000006",
    "6000000000006", "6000000000006", "6000000000006", "6000000000006",
    "6000000000006", "6000000000006", "6000000000006", "6666666666666",
    "6666666666666", "6666666666666", "6666666666666", "6666666666666",
    "6666666666666", "6666666666666", "6666666666666", "6666666666666",
};
inline constexpr auto upepe_hall = tile_rows<13, 20>(upepe_hall_rows);

// Every unit faces left.
template <class Boss, std::size_t B, class Board, std::size_t P>
void place_in_upepe_hall(STAGE& hall, std::array<Boss, B>& boss, std::array<Board, P>& boards) {
  hall.spawn_enemy(boss, 375, 200, 0);
  hall.spawn_enemy(boards, 100, 400, 0);
  hall.spawn_enemy(boards, 520, 400, 0);
}
