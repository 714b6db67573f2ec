// The finales: boss fights told in phases by the script, each closing its
// chapter with the epilogue and staff roll of an Ending it owns. Their
// last phase ends in one script frame: the closing talk, a music change
// where the stage has one, the ending, then the clear state and the great
// on no damage, so the ending always plays before the clear banners.
//
// A window closed (or Esc) in that talk or in the ending ends the loops at
// once and the program right after this frame, before the field map could
// book the win: the finale books it and saves there and then, so nothing
// of the win is lost.
#pragma once

#include <cstdint>

#include "core/ending.h"
#include "core/messenger.h"
#include "stages/boss_arena.h"

class deer;

class finale : public boss_arena {
 protected:
  // The intro counts modally in both: the short one opens in the third
  // script frame, the long one in the seventh.
  static constexpr intro_form short_intro{.form = 1, .limit = 20002, .modal_count = true};
  static constexpr intro_form long_intro{.form = 2, .limit = 20005, .modal_count = true};

  // The closing talk, then the ending (below).
  void close_with(deer& player, Messenger& closing, Ending& ending, int32_t music = no_music);
  // The music switch where there is one, the epilogue and staff roll, the
  // clear state and the great; the win is booked at once when the run is
  // ending.
  void play_ending(deer& player, Ending& ending, int32_t music = no_music);
};
