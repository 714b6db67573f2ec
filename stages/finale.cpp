#include "stages/finale.h"

#include "actors/deer.h"
#include "core/fieldmap.h"
#include "core/quit.h"

void finale::close_with(deer& player, Messenger& closing, Ending& ending, int32_t music) {
  closing.act(player);
  play_ending(player, ending, music);
}

void finale::play_ending(deer& player, Ending& ending, int32_t music) {
  if (music != no_music) switch_music(music);
  ending.update(player);
  clear_state = 1;
  if (no_damage()) great = 1;
  // A clear with the player down earns nothing, as on the way back.
  if (quit_requested() && player.hp >= 1) field_map.book_return_at_once(player);
}
