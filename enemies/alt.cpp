/*
 * An alt of 260 hit points that is weak to slash and hurts on contact. State 0 walks 5 px a frame
 * the way it faces. State 1 draws each frame between a ring cast and a dash. The ring cast creeps
 * and, at frame 60, fires two rings of 15 rebounding shots before it decides again. The dash runs,
 * jumps at what blocks it, and after 40 frames returns to state 0.
 */
#include "enemies/alt.h"

#include <array>

#include "enemies/flyer_common.h"

namespace {

constexpr enemy_constants constants{.hp = 260, .width = 100, .height = 100, .power = 45,
                                    .shots = 200, .flags = enemy_flag::contact};
constexpr image_group sheet = images("Image\\alt.png");
constexpr dying_sequence dying{
    .sheet = sheet, .frames = dying_frames::alternating, .cell = 0, .blink_from = 28, .end = 28};
constexpr int32_t airborne_speed = 5;
constexpr int32_t cast_frames = 90;
constexpr int32_t cast_at = 60;  // the frame after timer 59
constexpr int32_t ring_count = 15;
constexpr int32_t rebound_shot = 84;
constexpr int32_t dash_frames = 40;
constexpr int32_t dash_jump = 15;
constexpr std::array<int32_t, 4> dash_cells{0, 1, 2, 1};

}  // namespace

alt::alt() { build(constants, {{elements::slash, ENEMY::weak}}); }

void alt::think(deer& player) {
  using angles::two_pi;
  start_dying_when_beaten();
  switch (state) {
    case 0:
      image = sheet_cell(sheet, 0);
      move(facing == 1 ? airborne_speed : -airborne_speed, 0);
      break;
    case 1: {  // deciding
      // Of draws 0 to 1000, 0 to 29 start the ring cast and 30 to 99 start the dash. Any other
      // draw leaves it deciding again next frame.
      const int32_t r = random_up_to(1000);
      if (r <= 29) {
        state = 2;
        state_timer = 0;
      } else if (r <= 99) {
        state = 3;
        state_timer = 0;
      }
      break;
    }
    case 2: {  // ring cast
      // facing 1 gives +1 and facing 0 gives -1, a 1 px creep.
      move(facing * 2 - 1, 0);
      const int32_t t = ++state_timer;
      // Cells 0, 1 and 2 show for 10 frames each in a 30-frame cycle.
      image = sheet_cell(sheet, (t % 30) / 10);
      if (t == cast_at) {
        // The rebounding shots carry the aim, in thousandths of a radian.
        const ring_shot shot{.power = power / 5, .size = 30, .kind = rebound_shot,
                             .mode = static_cast<int32_t>(aim_at(player) * 1000)};
        fire_ring(*this, shot, ring_count, [](int32_t i) { return i * two_pi / 15; });
        // The second ring repeats the first ring's 15 directions, 24 degrees apart, each lowered
        // by a full turn.
        fire_ring(*this, shot, ring_count, [](int32_t i) { return i * two_pi / 15 - two_pi; });
      }
      if (t == cast_frames) {
        state_timer = 0;
        state = 1;
      }
      break;
    }
    case 3: {  // dash, jumping at what blocks it
      ++state_timer;
      const int32_t step = facing * 6 - 3;
      // A blocked step while on the ground becomes a jump of 15 instead of a turn.
      if (move(step, 0) == 1 && grounded == 1) vspeed = dash_jump;
      if (state_timer > dash_frames) {
        // The extra step at the end decides the turn: only a blocked body turns about.
        if (move(step, 0) == 1) facing = 1 - facing;
        state = 0;
        state_timer = 0;
      }
      image = sheet_cell(sheet, dash_cells[static_cast<size_t>((state_timer / 3) % 4)]);
      break;
    }
    case 10:
      run_dying(dying);
      break;
    default:
      break;
  }
}
