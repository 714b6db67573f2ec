/*
 * A contact walker that patrols until beaten. Its dying then runs here instead of through a dying
 * sequence: it flashes, fires its blast on frame 60, stays blank and clears alive after frame 119.
 */
#include "enemies/kibaku.h"

namespace {

constexpr enemy_constants constants{
    .hp = 40, .width = 50, .height = 50, .power = 30, .shots = 2, .flags = enemy_flag::contact};
constexpr image_group sheet = images("Image\\kibaku.png");
constexpr int32_t blast_time = 60;
constexpr int32_t last_dying_time = 119;

}  // namespace

kibaku::kibaku() {
  build(constants, {{elements::strike, ENEMY::weak},
                    {elements::slash, ENEMY::resists},
                    {elements::pierce, ENEMY::resists},
                    {elements::fire, ENEMY::weak}});
}

void kibaku::think(deer&) {
  start_dying_when_beaten();
  if (state != 10) {
    patrol(sheet, 2, ledge_rule::probe);
    return;
  }
  // It flashes, blows up, and lingers unseen while the blast spreads.
  if (state_timer == 0) begin_blast_death();
  const int32_t t = ++state_timer;
  // Frames 1 to 59 switch between cells 1 and 2 every 3 frames; from frame 60 on, the body is
  // blank.
  image = t < blast_time ? sheet_cell(sheet, (t / 3) % 2 + 1) : blank_image();
  if (t == blast_time) fire_blast();
  // alive is cleared at t = 120, 60 frames after the blast.
  if (t > last_dying_time) alive = 0;
}
