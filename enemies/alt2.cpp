/*
 * The 1500-hit-point alt2 dispatches by state to one small step per frame. State 0 creeps with
 * cell 0. State 1 draws whether to burst or hop. State 2 creeps and, at frame 60, fires four rings
 * of 15 curving shots, then returns to 1 at frame 90. State 3 creeps, hopping over what blocks it,
 * and after 40 frames goes back to state 0. scratch keeps the last draw.
 */
#include "enemies/alt2.h"

#include <array>
#include <cstddef>

#include "enemies/late_bosses_common.h"

namespace {

using namespace late_bosses;
using angles::pi;
using angles::two_pi;

constexpr enemy_constants constants{.hp = 1500, .width = 200, .height = 200, .power = 45,
                                    .shots = 200, .flags = enemy_flag::contact};
constexpr image_group sheet = images("Image\\alt2.png");
constexpr dying_sequence dying = dying_in_28(sheet, dying_frames::alternating, 0);

constexpr int32_t curving_kind = 84;  // 30x30
constexpr int32_t ring_size = 15;
constexpr int32_t hop_speed = 11;
// The hop's cells by (t / 3) modulo 4.
constexpr std::array<int32_t, 4> hop_cells{0, 1, 2, 1};

}  // namespace

alt2::alt2() { build(constants, {{elements::slash, ENEMY::weak}}); }

void alt2::think(deer& player) {
  start_dying_when_beaten();
  switch (state) {
    case 0: fall(); break;
    case 1: stand(); break;
    case 2: burst(player); break;
    case 3: hop_forward(); break;
    case 10: run_dying(dying); break;
    default: break;
  }
}

// 1 px a frame the way it faces; 1 when a wall stopped it.
int32_t alt2::creep() { return move(2 * facing - 1, 0); }

void alt2::fall() {
  // The timer only cycles from 0 to 59 in this state; the creep and the pose do not depend on it.
  if (++state_timer == 60) state_timer = 0;
  image = sheet_cell(sheet, 0);
  creep();
}

void alt2::stand() {
  scratch = random_up_to(1000);
  // Of draws 0 to 1000, 0 to 29 burst and 30 to 99 hop forward; any other draw keeps it standing.
  if (scratch <= 29) {
    state = 2;
    state_timer = 0;
  } else if (scratch <= 99) {
    state = 3;
    state_timer = 0;
  }
}

void alt2::burst(const UNIT& player) {
  creep();
  const int32_t t = ++state_timer;
  image = sheet_cell(sheet, (t % 30) / 10);
  if (t == 60) {
    // Half the shots curve towards aim + pi/8, half towards aim - pi/8.
    const double towards = aim_at(player) + pi / 8;
    double_ring(static_cast<int32_t>(towards * 1000));
    // towards - pi/4 is aim - pi/8. Both angles are truncated to milliradians, so an aim of 1.0
    // gives 1392 and 607.
    double_ring(static_cast<int32_t>((towards - pi / 4) * 1000));
  }
  if (t == 90) {
    state = 1;
    state_timer = 0;
  }
}

void alt2::double_ring(int32_t curve_milliradians) {
  // The 30-pixel shots leave from the centre minus 15, half their size.
  const int32_t at_x = centre_x(*this) - 15;
  const int32_t at_y = centre_y(*this) - 15;
  for (int32_t i = 0; i < ring_size; ++i) {
    fire_shot_mode(power / 5, at_x, at_y, i * two_pi / ring_size, curving_kind, curve_milliradians);
  }
  for (int32_t i = 0; i < ring_size; ++i) {
    // Angles from -2pi up to just under 0 point the same ways as the first ring's.
    fire_shot_mode(power / 5, at_x, at_y, i * two_pi / ring_size - two_pi, curving_kind,
                   curve_milliradians);
  }
}

void alt2::hop_forward() {
  const int32_t t = ++state_timer;
  // A wall in its way while it stands is hopped over, not turned from.
  if (creep() == 1 && grounded == 1) vspeed = hop_speed;
  image = sheet_cell(sheet, hop_cells[static_cast<std::size_t>((t / 3) % 4)]);
  if (t > 40) {
    // This second creep moves it one more pixel in the last frame; only a blocked creep turns it.
    if (creep() == 1) facing = 1 - facing;
    state = 0;
    state_timer = 0;
  }
}
