#include "enemies/gorozo2.h"

#include <array>

namespace {

using angles::pi;

constexpr enemy_constants constants{
    .hp = 750, .width = 100, .height = 100, .power = 30, .shots = 200, .flags = enemy_flag::flying};
constexpr image_group sheet = images("Image\\gorozo01.png");
constexpr int32_t casting = 2;

constexpr int32_t last_stand_state = 7;
constexpr int32_t last_stand_hp = 300;
constexpr int32_t water_kind = 76;
constexpr int32_t fire_kind = 26;
constexpr int32_t wave_kind = 14;

// The last stand's timer runs to 6000 and starts again at 60, past the glide.
constexpr int32_t stand_timer_wrap = 6000;
constexpr int32_t stand_timer_restart = 60;
constexpr int32_t glide_frames = 5;
constexpr int32_t stand_point = 300;  // x and y of the stage point it glides to

constexpr std::array<sorcerer::sweep, 3> sweeps{
    {{61, 99, -80, 80}, {141, 159, 80, 0}, {201, 219, -80, 0}}};
constexpr std::array<sorcerer::strike, 3> strikes{
    {{110, sorcerer::beam::a}, {170, sorcerer::beam::b}, {230, sorcerer::beam::a}}};
constexpr sorcerer_duel::duel_form duel{
    .sheet = sheet,
    .spirals = {.every = 5, .turn_frames = 75, .climbs = true},
    .special = {sweeps, strikes, 270}};

}  // namespace

gorozo2::gorozo2() { build(constants); }

void gorozo2::think(deer& player) {
  start_dying_when_beaten();
  if (state >= 2 && state <= last_stand_state) image = sheet_cell(sheet, casting);
  switch (state) {
    case 1:
      drift(sheet, drift_pose::counter);
      // Whatever the drift drew, the last stand comes first.
      if (hp <= last_stand_hp) {
        anim_counter = 0;
        state_timer = 0;
        state = last_stand_state;
      }
      break;
    case 2:
      if (opening_frame()) {
        fire_ice_burst(power);
        fire_spokes_from_centre(power, 16, 8, water_kind);
      }
      count_frame();
      end_attack_after(50);
      break;
    case 3:
      if (bombing_run_frame(true)) fire_spokes(power, x, y, 16, 8, fire_kind);
      end_attack_after(240);
      break;
    case 4:
      if (count_frame() % 2 == 0) fire_aimed_spray(player, 400, pi / 8);
      end_attack_after(40);
      break;
    case last_stand_state:
      last_stand();
      break;
    default:
      run_shared_state(player, duel);
      break;
  }
}

// Cut-in 8, a glide in five frames to the stage point (300, 300), placed
// through anything in the way, then earth waves both ways and now and then
// a fan of fire below; until he dies.
void gorozo2::last_stand() {
  state_timer = state_timer < stand_timer_wrap ? state_timer + 1 : stand_timer_restart;
  const int32_t t = state_timer;
  if (t == 1) {
    show_move_cutin(8);
    param_a = x;
    param_b = y;
    play_call();
  }
  if (t >= 2 && t <= glide_frames) {
    const int32_t k = t - 1;
    x = ((glide_frames - k) * param_a + stand_point * k) / glide_frames;
    y = ((glide_frames - k) * param_b + stand_point * k) / glide_frames;
  } else if (t == glide_frames + 1) {
    x = stand_point;
    y = stand_point;
  } else if (t > glide_frames + 1) {
    const int32_t cx = centre_x(*this);
    if (t % 120 == 0) fire_shot(power, cx - 300, y, 1.0, wave_kind);
    if (t % 120 == 60) fire_shot(power, cx + 270, y, 0.0, wave_kind);
    if (t % 300 == 0) fire_spokes(power, cx - 15, centre_y(*this) - 215, 11, 10, fire_kind);
  }
}
