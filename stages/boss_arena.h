// The boss-arena pattern: a room built around one fight. Its build sets
// the music (often silence until the intro closes), the start point and
// the background and opens no door; everything is placed once in the
// first frame; the script runs its timed intro (stage_frame::run_intro),
// then the standard clear: when the boss is beaten, the closing pages
// where the arena has them, the clear state and the great, all in one
// script frame. An arena class derives from boss_arena, declares its enemy
// arrays and figures in its own order, and writes its script as
//
//   run_intro(intro, player, intro_plan, music_after_intro);
//   clear_when(player, kill_count() == 1, no_damage(), &closing);
//
// using the boss-down guards below where the clear waits on the boss's
// death sequence rather than on the kill.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "actors/enemy.h"
#include "core/messenger.h"
#include "stages/stage_frame.h"

class deer;

// The build values every arena sets.
struct arena_plan {
  int32_t bgm = 0;
  int32_t start_x = 0;
  int32_t start_y = 0;
  int32_t background = 0;
};

// The open field of many arenas as its table (20 codes a column): empty
// sky over a flat ground from row 9 (top edge y 450) to the bottom, row 9
// of code `top` and the rows below of code `below`.
inline constexpr int32_t field_ground_row = 9;
template <std::size_t Columns>
constexpr std::array<int32_t, Columns * 20> open_field(int32_t top, int32_t below) {
  std::array<int32_t, Columns * 20> table{};
  for (std::size_t c = 0; c < Columns; ++c) {
    table[c * 20 + field_ground_row] = top;
    for (std::size_t r = field_ground_row + 1; r < 20; ++r) table[c * 20 + r] = below;
  }
  return table;
}

// The warrior's lessons: a field whose ground wears a layer of code 4.
inline constexpr auto lesson_field = open_field<13>(4, 3);

// The sorcerer's closed halls (his last fight and the graveyard): a deep
// ceiling thickened at both ends, walls at both ends, the floor at y 550;
// 700 px wide.
inline constexpr const char* closed_hall_rows[] = {
    "77777777777777", "77777777777777", "77777777777777", "77777777777777",
    "77000000000077", "70000000000007", "70000000000007", "70000000000007",
    "70000000000007", "70000000000007", "70000000000007", "77777777777777",
    "33333333333333", "33333333333333", "33333333333333", "33333333333333",
    "33333333333333", "33333333333333", "33333333333333", "33333333333333",
};
inline constexpr auto closed_hall = tile_rows<14, 20>(closed_hall_rows);

// The same hall open at both ends (the map's edges close it): a ceiling
// four rows deep and the floor at y 550; 800 px wide.
inline constexpr const char* open_hall_rows[] = {
    "7777777777777777", "7777777777777777", "7777777777777777", "7777777777777777",
    "0000000000000000", "0000000000000000", "0000000000000000", "0000000000000000",
    "0000000000000000", "0000000000000000", "0000000000000000", "7777777777777777",
    "3333333333333333", "3333333333333333", "3333333333333333", "3333333333333333",
    "3333333333333333", "3333333333333333", "3333333333333333", "3333333333333333",
};
inline constexpr auto open_hall = tile_rows<16, 20>(open_hall_rows);

class boss_arena : public stage_frame {
 protected:
  // Music, start point and background; an arena has no door.
  void build_arena(const arena_plan& plan);

  // The standard clear, once: when the boss is beaten and the clear state
  // is not yet 1, the closing pages (if any, once), the clear state 1, and
  // the great when great_now holds. The dialogue is modal, so nothing of
  // the fight changes between these steps.
  void clear_when(deer& player, bool beaten, bool great_now, Messenger* closing = nullptr);

  // The great of most arenas: no hit landed in the whole visit.
  bool no_damage() const { return damage_taken() == 0; }

  // The boss (element 0) has finished its death sequence after the one
  // kill of the room, and the closing pages have not been shown.
  bool boss_down_after_kill(const ENEMY& boss, const Messenger& closing) const {
    return boss.alive == 0 && kill_count() == 1 && closing.active != 0;
  }
  // The boss has finished its death sequence after the intro was shown
  // (which proves it had been placed).
  static bool boss_down_after_intro(const ENEMY& boss, const Messenger& intro) {
    return boss.alive == 0 && intro.x == intro_shown;
  }
  // The boss has finished its death sequence after the room placed it.
  static bool boss_down_after_placing(const ENEMY& boss, int32_t placed) {
    return boss.alive == 0 && placed == 1;
  }

  // The boss's final phase (its state 14, where it takes no damage), met
  // once: the warning pages when show_pages, then silence (the stored
  // music stays) and the dark overlay for the rest of the visit. True in
  // the frame it fires: the clear test waits for the next frame.
  bool warn_of_final_phase(const ENEMY& boss, Messenger& warning, deer& player,
                           bool show_pages);

  // The lessons' script: the intro of form 2 (no modal count), the music
  // of the fight after it, and one kill clears with the great on no damage.
  void run_lesson(Messenger& intro, deer& player);

  static constexpr int32_t final_phase_state = 14;
};
