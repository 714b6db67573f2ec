#include "enemies/kibaku2.h"

#include "core/globals.h"
#include "core/stage.h"

namespace {

constexpr enemy_constants constants{.hp = 10, .width = 50, .height = 50, .power = 30, .shots = 2};
constexpr image_group sheet = images("Image\\kibaku.png");
constexpr int32_t first_bounce = 14;
constexpr int32_t second_bounce = 10;
constexpr int32_t last_dying_time = 59;

}  // namespace

kibaku2::kibaku2() {
  build(constants, {{elements::strike, ENEMY::weak},
                    {elements::slash, ENEMY::resists},
                    {elements::pierce, ENEMY::resists},
                    {elements::fire, ENEMY::weak}});
}

void kibaku2::roll(int32_t step, bool turns_at_walls) {
  image = sheet_cell(sheet, (anim_counter / 4) % 2 + 1);
  if (move(facing == 1 ? step : -step, 0) == 1 && turns_at_walls) facing = 1 - facing;
  anim_counter += facing == 1 ? step : -step;
  if (anim_counter > 99) anim_counter = 0;
  if (anim_counter < 1) anim_counter = 100;
}

void kibaku2::think(deer&) {
  start_dying_when_beaten();
  switch (state) {
    case 0:
      roll(3, true);
      break;
    case 1:
      roll(2, true);
      vspeed = first_bounce;
      state = 2;
      break;
    case 2:
      roll(1, false);
      if (grounded == 1) {
        vspeed = second_bounce;
        state = 3;
      }
      break;
    case 3:
      roll(1, false);
      if (grounded == 1) blow_up_by_itself();
      break;
    case 10:
      if (state_timer == 0) {
        begin_blast_death();
        fire_blast();
      }
      ++state_timer;
      image = blank_image();
      if (state_timer > last_dying_time) alive = 0;
      break;
    default:
      break;
  }
}

void kibaku2::blow_up_by_itself() {
  // Only a hit counts a kill, so a bomb that empties its own hit points
  // counts none. Until it blows up next frame no hit lands on it either.
  hp = 0;
  hold_unhittable();
}

void kibaku2::draw() {
  draw_rolling(*this);
  draw_shots();  // the stage's shot layer draws them again
}
