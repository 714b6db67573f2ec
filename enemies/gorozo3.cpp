#include "enemies/gorozo3.h"

#include <array>

namespace {

using angles::pi;

constexpr enemy_constants constants{.hp = 2000, .width = 100, .height = 100, .power = 30,
                                    .shots = 200, .flags = enemy_flag::flying};
constexpr image_group sheet = images("Image\\gorozo02.png");
constexpr int32_t casting = 2;

constexpr int32_t wind_kind = 20;
constexpr int32_t fire_kind = 26;
constexpr int32_t earth_kind = 3;

// The phases live in anim_counter, which the stage reads: 0 before the
// first, 1 to 499 in it, 500 to 1000 in the second; each cycles in its
// range every frame.
constexpr int32_t first_phase_hp = 1000;
constexpr int32_t second_phase_hp = 500;
constexpr int32_t first_phase_start = 1;
constexpr int32_t first_phase_last = 499;
constexpr int32_t second_phase_start = 500;
constexpr int32_t second_phase_last = 1000;
// Elements that pass the barrier.
constexpr std::array<int32_t, 2> barrier_passes{7, 9};

constexpr std::array<sorcerer::sweep, 4> sweeps{
    {{61, 79, -80, 80}, {101, 119, 80, 0}, {141, 149, -80, 0}, {171, 179, 80, 0}}};
constexpr std::array<sorcerer::strike, 4> strikes{{{90, sorcerer::beam::a},
                                                   {130, sorcerer::beam::b},
                                                   {160, sorcerer::beam::a},
                                                   {190, sorcerer::beam::b}}};
constexpr sorcerer_duel::duel_form duel{
    .sheet = sheet,
    .spirals = {.every = 5, .turn_frames = 75, .climbs = true},
    .special = {sweeps, strikes, 230}};

}  // namespace

gorozo3::gorozo3() { build(constants); }

void gorozo3::think(deer& player) {
  start_dying_when_beaten();
  // A beaten sorcerer takes no new phase, so a killing blow shows no
  // cut-in.
  if (state != 10) phase_step();
  if (state >= 2 && state <= 6) image = sheet_cell(sheet, casting);
  switch (state) {
    case 1:
      drift(sheet, drift_pose::timer);
      break;
    case 2:
      if (opening_frame()) {
        fire_ice_burst(power);
        fire_spokes_from_centre(power / 2, 12, 6, wind_kind);
      }
      count_frame();
      end_attack_after(50);
      break;
    case 3:
      if (bombing_run_frame(true)) {
        for (int32_t k = 0; k < 20; ++k) {
          fire_shot(power / 2, x, y, k * pi / 10, k % 2 == 0 ? fire_kind : earth_kind);
        }
      }
      end_attack_after(240);
      break;
    case 4:
      if (count_frame() % 2 == 0) {
        play_cast();
        const int32_t from_x = spray_x();
        const int32_t r = random_up_to(100);
        const double a = aim_from(from_x + 15, y + 15, player) + r * pi / 400 - pi / 8;
        fire_shot(power / 4, from_x, y, a, fire_kind);
        fire_shot(power / 4, from_x, y, a, wind_kind);
      }
      end_attack_after(40);
      break;
    case 5:
      if (spiral_frame(duel.spirals) % 30 == 0) {
        fire_from_centre(power, 30, aim_at(player), fire_kind);
      }
      end_spirals();
      break;
    default:
      run_shared_state(player, duel);
      break;
  }
}

// A hit that takes him from above 1000 to 500 or below shows cut-in 23 in
// its frame and cut-in 14 with the barrier in the next.
void gorozo3::phase_step() {
  if (anim_counter >= first_phase_start && anim_counter <= first_phase_last) {
    anim_counter = anim_counter < first_phase_last ? anim_counter + 1 : first_phase_start;
    if (hp <= second_phase_hp) {
      show_move_cutin(14);
      anim_counter = second_phase_start;
      affinity.fill(immune);
      for (const int32_t e : barrier_passes) set_affinity(e, normal);
    }
  } else if (anim_counter >= second_phase_start) {
    anim_counter = anim_counter < second_phase_last ? anim_counter + 1 : second_phase_start;
  }
  if (anim_counter == 0 && hp <= first_phase_hp) {
    show_move_cutin(23);
    anim_counter = first_phase_start;
  }
}
