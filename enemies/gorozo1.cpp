/*
 * Sets up the sorcerer's first duel, 500 HP and flying, and runs its own states 1 to 4. Every
 * other state goes to run_shared_state with duel, which holds its sheet, spiral timing, beam
 * special and silent dying. States 2 to 6 show the casting cell. State 2 fires one ice burst at
 * 1.5 times power (30) on its opening frame, 3 fires bomb kind 4 at angle pi/2 on each bombing-run
 * frame, and 4 sprays at the player on every tenth counted frame.
 */
#include "enemies/gorozo1.h"

#include <array>

namespace {

using angles::pi;

constexpr enemy_constants constants{
    .hp = 500, .width = 100, .height = 100, .power = 20, .shots = 200, .flags = enemy_flag::flying};
constexpr image_group sheet = images("Image\\gorozo01.png");
constexpr int32_t casting = 2;
constexpr dying_sequence dying{.sheet = sheet, .frames = dying_frames::fixed, .cell = casting,
                               .blink_from = 28, .end = 28, .death_sound = false};

constexpr int32_t bomb_kind = 4;

// Into the lower-left corner, a beam to the right, back across, a beam to
// the left.
constexpr std::array<sorcerer::sweep, 2> sweeps{{{61, 99, -80, 80}, {171, 199, 80, 0}}};
constexpr std::array<sorcerer::strike, 2> strikes{{{110, sorcerer::beam::a},
                                                   {210, sorcerer::beam::b}}};
constexpr sorcerer_duel::duel_form duel{
    .sheet = sheet,
    .spirals = {.every = 10, .turn_frames = 150},
    .special = {sweeps, strikes, 240},
    .dying = dying};

}  // namespace

gorozo1::gorozo1() { build(constants); }

void gorozo1::think(deer& player) {
  start_dying_when_beaten();
  if (state >= 2 && state <= 6) image = sheet_cell(sheet, casting);
  switch (state) {
    case 1:
      drift(sheet, drift_pose::counter);
      break;
    case 2:
      if (opening_frame()) fire_ice_burst(static_cast<int32_t>(1.5 * power));
      count_frame();
      end_attack_after(50);
      break;
    case 3:
      if (bombing_run_frame(false)) fire_shot(power, x, y, pi / 2, bomb_kind);
      end_attack_after(240);
      break;
    case 4:
      if (count_frame() % 10 == 0) fire_aimed_spray(player, 200, pi / 4);
      end_attack_after(100);
      break;
    default:
      run_shared_state(player, duel);
      break;
  }
}
