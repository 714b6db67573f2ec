/*
 * Shared ground-enemy behaviours built on ENEMY's state and state_timer. Each routine handles only
 * the states named for it and leaves the rest to the caller's think. The walks step through
 * walk_step, whose result 1 ends a sprint and restarts a roam's count. The beasts' charge records
 * trail entries, and draw_squashing reshapes the walking body with squash_quad.
 */
#include "enemies/walker_common.h"

#include <cstdlib>

#include "core/draw.h"

namespace {

constexpr int32_t blast_kind = 36;
constexpr int32_t blast_half_size = 150;
constexpr int32_t blast_power_factor = 4;

}  // namespace

std::array<corner, 4> squash_quad(int32_t x, int32_t y, int32_t width, int32_t height,
                                  int32_t t, int32_t facing) {
  const int32_t bottom = y + height;
  std::array<corner, 4> q{};
  // Worked, for a 50-wide body: t 4 gives a top from x + 4 to x + 46 over the full bottom, and t
  // 25 gives a rectangle from x - 5 to x + 55.
  if (t < 10) {
    q = {{{x + t, y}, {x + width - t, y}, {x + width, bottom}, {x, bottom}}};
  } else {
    const int32_t left = x - t + 20;
    const int32_t right = x + width + t - 20;
    q = {{{left, y}, {right, y}, {right, bottom}, {left, bottom}}};
  }
  if (facing == 0) {
    // Each x is mirrored about the body's middle: c.x becomes x + width - (c.x - x).
    for (corner& c : q) c.x = 2 * x + width - c.x;
  }
  return q;
}

void walker_shape::begin_blast_death() {
  stun = 0;
  play_death_sound();
  if (shot* first = shot_at(0)) first->reset();
}

void walker_shape::fire_blast() {
  // The shot is placed 150 px up and to the left of the body's centre, at angle 0.
  const int32_t slot =
      fire_shot(power * blast_power_factor, centre_x(*this) - blast_half_size,
                centre_y(*this) - blast_half_size, 0.0, blast_kind);
  // The returned slot is looked up again to mark the blast; if shot_at gives null, it stays
  // unmarked.
  if (shot* blast = shot_at(slot)) blast->set_hits_enemies();
}

void walker_shape::patrol(image_group sheet, int32_t speed, ledge_rule ledge, turn_rule turn) {
  // Any other state is left to the caller.
  if (state == 0) {
    image = sheet_cell(sheet, 0);
  } else if (state == 1) {
    walk_step(speed, ledge, turn);
    animate(sheet, 10, 19);
  }
}

bool walker_shape::count_rest(int32_t last) {
  // Worked: with last 59 and a start at timer 0, the call counts for 59 frames and is true on the
  // 60th. Started at 1, as after a wall, the rest is one frame shorter.
  if (state_timer != last) {
    ++state_timer;
    return false;
  }
  state_timer = 0;
  return true;
}

void walker_shape::sprint(image_group sheet, ledge_rule ledge) {
  switch (state) {
    case 0:
      image = sheet_cell(sheet, 0);
      break;
    case 1:
      // A wall ends the run at once; the timer still counts this frame, so
      // that rest starts from 1.
      if (walk_step(7, ledge) == 1) {
        state = 2;
        state_timer = 0;
      }
      animate(sheet, 10, 20, 2);
      ++state_timer;
      // Worked: timers 1 to 20 keep running, and the frame the timer grows to 21 ends the run, so
      // a run with no wall lasts 21 frames.
      if (state_timer > 20) {
        state = 2;
        state_timer = 0;
      }
      break;
    case 2:
      image = sheet_cell(sheet, 0);
      if (count_rest(59)) {
        // The next run's animation counter starts again from 0.
        anim_counter = 0;
        state = 1;
      }
      break;
    default:
      break;
  }
}

void walker_shape::hop_at_player(const UNIT& player, image_group sheet) {
  image = sheet_cell(sheet, 0);
  if (state == 0) {
    // Facing 1 moves +4 px and facing 0 moves -4 px.
    move(facing * 8 - 4, 0);
    return;
  }
  if (state != 1) return;
  if (state_timer < 20) {
    ++state_timer;
    return;
  }
  // It faces right only when its centre is left of the player's; when level it faces 0.
  facing = centre_x(*this) < centre_x(player) ? 1 : 0;
  const int32_t dx = std::abs(player_dx(*this, player));
  const int32_t dy = player_dy(*this, player);
  // Higher when the player stands close above it.
  vspeed = dx < 150 && dy > 50 && dy < 300 ? 15 : 10;
  state_timer = 0;
}

void walker_shape::roam(const UNIT& player, image_group sheet, const beast_numbers& numbers) {
  switch (state) {
    case 0:
      animate(sheet, 2, 100, 2);
      break;
    case 1: {
      // A wall sets the timer to 0 before this frame's increment, so the 21-frame count starts
      // over from 1.
      if (walk_step(numbers.walk) == 1) state_timer = 0;
      image = sheet_cell(sheet, 0);
      ++state_timer;
      if (state_timer != 21) break;
      state_timer = 0;
      face_player(player);
      const int32_t dx = std::abs(player_dx(*this, player));
      const int32_t dy = player_dy(*this, player);
      // Worked with the defaults: a player 150 px away and 20 px off level brings a charge, and
      // one 80 px away and 100 px higher a jump. Otherwise it keeps walking.
      if (dx < numbers.charge_reach && std::abs(dy) < 50) {
        state = 2;
      } else if (dx <= 99 && dy > 50 && dy < numbers.jump_height) {
        state = 3;
      }
      break;
    }
    case 3:
      // State 3 lasts a single frame: it sets the jump speed and returns to state 0.
      state_timer = 0;
      vspeed = numbers.jump_speed;
      state = 0;
      break;
    default:
      break;
  }
}

int32_t walker_shape::charge_frame() {
  record(3, state_timer, 5, x, y, image, facing);
  // It returns the grown timer, so callers compare the count after this frame.
  return ++state_timer;
}

void walker_shape::draw_squashing() {
  Czanzou::draw(110);
  // Only state 1, walking, squashes; every other state draws the plain body.
  if (state != 1) {
    draw_body();
    return;
  }
  // The walker is skipped when blink % 4 is 2 or 3, so it flickers.
  if (blink % 4 >= 2) return;
  const std::array<corner, 4> q = squash_quad(x, y, width, height, state_timer, facing);
  draw_world_image_quad(q[0].x, q[0].y, q[1].x, q[1].y, q[2].x, q[2].y, q[3].x, q[3].y,
                        image, 1);
}
