/*
 * A contact hopper of 250 HP, weak to strike and resisting slash and pierce; in state 10 it plays
 * a dying sequence held on cell 0 and blinking from timer 1, and otherwise it hops at the player.
 */
#include "enemies/gan.h"

namespace {

constexpr enemy_constants constants{
    .hp = 250, .width = 50, .height = 100, .power = 50, .shots = 1, .flags = enemy_flag::contact};
constexpr image_group sheet = images("Image\\gan.png");
constexpr dying_sequence dying{
    .sheet = sheet, .frames = dying_frames::fixed, .cell = 0, .blink_from = 1};

}  // namespace

gan::gan() {
  build(constants, {{elements::strike, ENEMY::weak},
                    {elements::slash, ENEMY::resists},
                    {elements::pierce, ENEMY::resists}});
}

void gan::think(deer& player) {
  start_dying_when_beaten();
  if (state == 10) {
    run_dying(dying);
    return;
  }
  hop_at_player(player, sheet);
}
