/*
 * Runs the second fight of this fighter on top of siramu's shared states. think first hands the
 * frame to run_shared_state with a 10-frame dash and a six-way volley. Only when that returns
 * false does it send the frame to one of three set pieces. Each set piece counts state_timer up
 * from 1 and, on its last frame, clears the timer and goes back to lying_state. Power stays at 45
 * until the half-HP phase ends, so choose_after_dash reads power == first_power as "the phase has
 * not run yet".
 */
#include "enemies/siramu2.h"

#include <array>
#include <cmath>

namespace {

using angles::pi;

constexpr int32_t second_hp = 5000;
constexpr int32_t first_power = 45;
constexpr int32_t raised_power = 50;  // after the half-HP phase, and its sign
constexpr int32_t second_dash_frames = 10;
constexpr int32_t blade_mode = 2;
constexpr int32_t wind_kind = 20;
constexpr int32_t wind_mode = 3;
constexpr int32_t fast_wind_mode = 5;

constexpr int32_t curtain_state = 4;
constexpr int32_t orbit_state = 5;
constexpr int32_t phase_state = 6;

// The curtain: placed at (375, 250), blades falling from six stage points.
constexpr int32_t curtain_x = 375;
constexpr int32_t curtain_y = 250;
constexpr std::array<int32_t, 6> curtain_columns{0, 150, 300, 450, 600, 750};
constexpr int32_t curtain_top = 50;
constexpr int32_t curtain_end = 440;

// The orbits about the stage point (400, 365).
constexpr int32_t orbit_radius = 125;
constexpr int32_t orbit_centre_x = 400;
constexpr int32_t orbit_centre_y = 365;
constexpr int32_t orbit_end = 500;
constexpr int32_t phase_first_orbit_end = 475;
constexpr int32_t phase_end = 950;

}  // namespace

siramu2::siramu2() : siramu(second_hp) {}

void siramu2::think(deer& player) {
  start_dying_when_beaten();
  const bool shared = run_shared_state(
      player, second_dash_frames, [&] { choose_after_dash(); },
      [&] {
        const double aim = aim_at(player);
        for (int32_t k = 0; k < 6; ++k) {
          // Shots go at aim + k·π/3 for k = 0 to 5, 60 degrees apart starting at the player, so
          // the six close a full ring.
          fire_shot_mode(power, x, volley_y(), aim + k * pi / 3, blade_kind, blade_mode);
        }
      });
  // The shared states took this frame, so no set piece runs as well.
  if (shared) return;
  switch (state) {
    case curtain_state:
      curtain(player);
      break;
    case orbit_state:
      orbit(player);
      break;
    case phase_state:
      half_hp_phase(player);
      break;
    default:
      break;
  }
}

// The set pieces start only from the first dash after a rest; the half-HP
// phase comes once, since it raises the power.
void siramu2::choose_after_dash() {
  const int32_t r = random_up_to(100);
  // Both checks must pass for the phase to begin. While anim_counter is nonzero it falls back to
  // state 2 and is asked again after the next dash.
  if (below_half() && power == first_power) {
    state = anim_counter == 0 ? phase_state : 2;
  } else if (anim_counter == 0 && r >= 50) {
    // With anim_counter at 0, r from 50 to 74 picks the curtain, 75 and up the orbit, and below 50
    // gives state 2.
    state = r <= 74 ? curtain_state : orbit_state;
  } else {
    state = 2;
  }
}

void siramu2::curtain(const UNIT& player) {
  const int32_t t = ++state_timer;
  if (t < 80) {
    if (t % 5 == 0) play_cast();
    image = sheet_cell(sheet, first_casting_cell + (t / 5) % 6);
    // Frame 30 jumps the body to the curtain point, the same frame as the first falling volley.
    if (t == 30) {
      x = curtain_x;
      y = curtain_y;
    }
  } else if (t < curtain_end) {
    image = sheet_cell(sheet, (t / 3) % 2);
  }
  // The volleys fall on frames 30, 60 and so on up to 420, 14 in all. 440 is not a multiple of 30,
  // so the ending frame fires nothing. Wind fans join on 210 to 420, 8 of them.
  if (t % 30 == 0) {
    for (const int32_t column : curtain_columns) {
      fire_shot_mode(power, column, curtain_top, angles::half_pi, blade_kind, blade_mode);
    }
    if (t > 200) fire_wind_fan(player, pi / 3);
  }
  if (t == curtain_end) {
    state_timer = 0;
    state = lying_state;
  }
}

void siramu2::orbit(const UNIT& player) {
  const int32_t t = ++state_timer;
  image = sheet_cell(sheet, first_casting_cell + (t / 10) % 6);
  if (t < 60) {
    if (t % 10 == 0) play_cast();
  } else if (t < orbit_end) {
    // At t = 60, phi = π, so the orbit starts on the circle's left side.
    const double phi = t * pi / 60;  // a turn in 120 frames
    place_on_orbit(phi, false);
    if (t % 10 == 0) {
      // phi + π points from the body to the orbit centre, so each half-power wind shot flies
      // inwards.
      fire_shot_mode(power / 2, centre_x(*this) - 15, centre_y(*this) - 15, phi + pi, wind_kind,
                     wind_mode);
      play_cast();
    }
    // Within frames 60 to 499 this fires on 90, 210, 330 and 450.
    if (t % 120 == 90) fire_wind_fan(player, pi / 10);
  }
  if (t == orbit_end) {
    state_timer = 0;
    state = lying_state;
  }
}

// Cut-in 21, then a turn every 100 frames one way, a pause, and the other
// way, with blades towards the centre and now and then one at the player.
void siramu2::half_hp_phase(const UNIT& player) {
  // The check runs before the increment, so the cut-in shows only on the phase's first call.
  if (state_timer == 0) show_move_cutin(21);
  const int32_t t = ++state_timer;
  const bool still = t >= phase_first_orbit_end && t < orbit_end;
  if (!still) image = sheet_cell(sheet, first_casting_cell + (t / 4) % 6);
  const auto blade_inwards = [&](double angle) {
    fire_shot(power, centre_x(*this) - 15, centre_y(*this) - 15, angle, blade_kind);
    play_cast();
  };
  const auto blade_at_player = [&] {
    if (t % 120 == 90) fire_shot(power, x, volley_y(), aim_at(player), blade_kind);
  };
  if (t < 60) {
    if (t % 4 == 0) play_cast();
  } else if (t < phase_first_orbit_end) {
    const double phi = t * pi / 50;
    place_on_orbit(phi, false);
    if (t % 4 == 0) blade_inwards(phi + pi);
    blade_at_player();
  } else if (t >= orbit_end && t < phase_end) {
    // The +25 makes the second orbit start where the first stopped. At t = 475 the first would
    // give phi = 9.5π, which is the top point. At t = 500 the reversed orbit gives phi = 10.5π:
    // sin is 1, and mirrored y = 365 − 125, the same top point.
    const double phi = (t + 25) * pi / 50;
    place_on_orbit(phi, true);
    if ((t + 25) % 4 == 0) blade_inwards(-(phi + pi));
    blade_at_player();
  }
  if (t == phase_end) {
    // From now on power no longer equals first_power, so choose_after_dash never picks the phase
    // again.
    power = raised_power;
    state_timer = 0;
    state = lying_state;
  }
}

void siramu2::fire_wind_fan(const UNIT& player, double spread) {
  const double aim = aim_at(player);
  const int32_t mode = below_half() ? fast_wind_mode : wind_mode;
  for (const double angle : {aim, aim + spread, aim - spread}) {
    fire_shot_mode(power / 2, x, volley_y(), angle, wind_kind, mode);
  }
}

// Placed directly, through any tile in the way; the reversed orbit runs
// the other way round.
void siramu2::place_on_orbit(double phi, bool reversed) {
  const double dy = orbit_radius * std::sin(phi);
  // Subtracting half the size puts the body's centre, not its corner, on the circle.
  x = static_cast<int32_t>(orbit_radius * std::cos(phi) + orbit_centre_x - width / 2);
  // Reversed mirrors dy about the centre, so rising phi runs the circle the other way.
  y = reversed ? static_cast<int32_t>(orbit_centre_y - height / 2 - dy)
               : static_cast<int32_t>(dy + orbit_centre_y - height / 2);
}

// Integer halving. With max_hp at 5000, this is true from 2499 hp down.
bool siramu2::below_half() const { return hp < max_hp / 2; }
