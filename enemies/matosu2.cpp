/*
 * Runs the second fight on the shared village-eater moves plus two charges and a one-time
 * desperation. After each 30-frame walk, a body above half its HP, or one whose desperation is
 * done, draws from five bands; otherwise it enters the desperation, which sets anim_counter to
 * mark itself done.
 */
#include "enemies/matosu2.h"

#include "core/sound_catalogue.h"

namespace {

constexpr enemy_constants constants{.hp = 3000, .width = 200, .height = 400, .power = 45,
                                    .shots = 100, .flags = enemy_flag::contact};
constexpr image_group sheet = images("Image\\matosu.png");
constexpr int32_t charging_cell = 2;

constexpr sound_ref warp_sound = sound("Sound\\e_warp.wav");

// Rock column, boulder spread, rise and fan, rise and charge, charge.
constexpr eater_choice<5> player_higher{{{15, 2}, {40, 3}, {65, 4}, {90, 5}, {101, 6}}};
// A level player meets the ground charge on 26 of 101 draws, a higher one on 11.
constexpr eater_choice<5> player_not_higher{{{25, 2}, {50, 3}, {65, 4}, {75, 5}, {101, 6}}};

constexpr int32_t rise_speed = 3;
constexpr int32_t charge_speed = 25;
constexpr int32_t desperation_speed = 14;
constexpr int32_t overrun_cutin = 28;
constexpr int32_t desperation_over = 1;  // in the animation counter

}  // namespace

matosu2::matosu2() { build(constants, {{elements::strike, ENEMY::resists}}); }

bool matosu2::desperation_done() const { return anim_counter == desperation_over; }

void matosu2::think(deer& player) {
  begin_frame();
  switch (state) {
    case 0: falling(); break;
    case 1:
      // Steps go uncounted: anim_counter holds the desperation's mark, and a counted step would
      // change it.
      if (!walk(false)) break;
      if (hp > max_hp / 2 || desperation_done()) {
        choose(player, player_higher, player_not_higher);
      } else {
        state = desperation_state;  // the count goes on from 30
      }
      break;
    case 2: rock_column(); break;
    case 3: boulder_spread(player); break;
    case 4: rise_and_fan(player); break;
    case 5: charge(player, {.rises = true, .wind_up_last = 29, .charge_last = 159}); break;
    case 6: charge(player, {.rises = false, .wind_up_last = 9, .charge_last = 179}); break;
    case desperation_state: desperation(player); break;
    case dying_state: dying(); break;
    default: break;
  }
}

void matosu2::charge(const UNIT& player, const charge_move& numbers) {
  if (numbers.rises) flying = 1;
  const int32_t t = ++state_timer;
  attacking_pose();
  trail_pose();
  if (t <= numbers.wind_up_last) {
    if (numbers.rises) y -= rise_speed;
    face_player(player);
  }
  if (t == numbers.wind_up_last + 1) play_sound(warp_sound, 1, 1);
  // From the end of the wind-up to frame 79, facing flips every two frames.
  if (t > numbers.wind_up_last + 1 && t <= 79) facing = (t / 2) % 2;  // spinning
  // Steps run from 80 to 159 or 179; the frames after that, up to 200, only pose.
  if (t >= 80 && t <= numbers.charge_last) {
    image = sheet_cell(sheet, charging_cell);
    charge_step(charge_speed);
  }
  if (t >= 201) {
    flying = 0;
    end_attack(1);
  }
}

void matosu2::desperation(const UNIT& player) {
  const int32_t t = ++state_timer;  // 31 in the first frame
  attacking_pose();
  trail_pose();
  if (t <= 49) {
    face_player(player);
    if (t % 5 == 0) play_sound(warp_sound, 1, 1);
  }
  if (t == 50) {
    facing = 1 - facing;
    show_move_cutin(overrun_cutin);
  }
  if (t >= 50 && t <= 1200) {
    // Rounds of 80 frames: a column of rocks, a boulder, a charge.
    const int32_t b = t % 80;
    // b from 0 to 49: a rock pair on frames where t is a multiple of 3, going down from y + 130 to
    // y + 375.
    if (b <= 49 && t % 3 == 0) rock_pair(centre_x(*this) - 5, y + 130 + 5 * b);
    if (b == 60) {
      sight(player);
      boulder(sighting());
    }
    // b from 65 to 79: fifteen steps of 14 px each round.
    if (b > 64) charge_step(desperation_speed);
  }
  // Frames 1201 to 1399 only pose; then the mark is set and the sighting in param_a and param_b is
  // cleared.
  if (t >= 1400) {
    anim_counter = desperation_over;
    param_a = 0;
    param_b = 0;
    flying = 0;
    end_attack(1);
  }
}
