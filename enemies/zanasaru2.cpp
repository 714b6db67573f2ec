#include "enemies/zanasaru2.h"

#include <array>

namespace {

using angles::half_pi;
using angles::pi;

constexpr enemy_constants constants{
    .hp = 5000, .width = 100, .height = 100, .power = 60, .shots = 500,
    .flags = enemy_flag::flying};
constexpr std::array<double, 7> fire_turns{
    0.0, pi / 15, -pi / 15, 2 * pi / 15, -2 * pi / 15, pi / 5, -pi / 5};
constexpr std::array<double, 4> water_turns{pi / 15, -pi / 15, 2 * pi / 15, -2 * pi / 15};
constexpr std::array<double, 3> blast_spread{0.0, -pi / 4, pi / 4};
// Every other frame, up to 90 degrees either side of the aim, in one of
// three modes.
constexpr sweeper_volleys volleys{
    .fire_turns = fire_turns,
    .water_turns = water_turns,
    .stream = {.period = 2, .left_mode = 3, .right_mode = 4, .mode_spread = 2,
               .step = pi / 100, .reach = half_pi},
    .blast_spread = blast_spread};

// Enraged below two fifths of the hit points, mid-arena, for good.
constexpr int32_t enraged = 6;
constexpr int32_t enraged_x = 275;
constexpr int32_t enraged_cutin = 25;
constexpr int32_t stream_from = 30;
constexpr int32_t stream_end = 150;
constexpr int32_t kind_frames = 30;

}  // namespace

zanasaru2::zanasaru2() { build(constants); }

void zanasaru2::think(deer& player) {
  start_dying_when_beaten();
  // Only a living body enrages: a beaten one would be called back from its
  // dying into the rage, again and again.
  if (hp >= 1 && state != 10 && hp < max_hp * 2 / 5 && state != enraged) enter(enraged);
  if (state == enraged) {
    run_enraged(player);
  } else {
    run_sweep(player, volleys);
  }
}

void zanasaru2::run_enraged(deer& player) {
  if (state_timer == 0) {
    x = enraged_x;
    show_move_cutin(enraged_cutin);
    // The stage erases every enemy shot in its next update; a clearing
    // already under way keeps its own count.
    if (player.bullet_clear_timer == 0) player.bullet_clear_timer = 1;
  }
  if (state_timer == 1) play_blast_call();
  const int32_t t = ++state_timer;
  if (t < 10) {
    image = sheet_cell(sheet, 1);
  } else if (t < 20) {
    image = sheet_cell(sheet, 2);
  } else if (t < stream_from) {
    image = sheet_cell(sheet, 3);
  } else if (t < stream_end) {
    image = sheet_cell(sheet, 4);
    if (t % 3 < 2) {
      const int32_t mode = 2 + random_up_to(3);
      const double angle = aim_at(player) + random_up_to(100) * pi / 100 - half_pi;
      const int32_t kind = fire_orb + (t - stream_from) / kind_frames;
      fire_ring_shot(*this, orb(kind, mode), angle);
    }
  } else {
    state_timer = 1;  // the call, the poses and the stream again
  }
}
