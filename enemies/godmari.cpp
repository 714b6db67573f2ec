/*
 * Runs the first form's script as states that think steps once a frame. Each state counts
 * state_timer and hands on through next, which zeroes it: a 30-frame entrance (0), then the fire
 * rain (2), lasers (3), crossing beams (4) and bombs (5). hold_unhittable runs every frame, and
 * most attack frames flick between poses 0 and 1 every two frames. The bombing state closes the
 * script by dropping hp to 0, and state 10 plays the shared vanishing.
 */
#include "enemies/godmari.h"

#include <array>

#include "core/sound_catalogue.h"
#include "enemies/ai4.h"
#include "enemies/ai_common.h"
#include "enemies/godmari_common.h"

namespace {

using angles::half_pi;
using angles::pi;

constexpr enemy_constants constants{.hp = 5000, .width = 100, .height = 100, .power = 300,
                                    .shots = 200, .flags = enemy_flag::flying};
constexpr int32_t fire_ball = 5;
constexpr int32_t laser = 21;
constexpr int32_t bouncer = 43;

// A band of the rain: it sweeps x = slope * t + offset, its second row at
// height row_y, and it pauses for ten frames from gap.
struct rain_band {
  int32_t slope = 0;
  int32_t offset = 0;
  int32_t row_y = 0;
  int32_t gap = 0;
};
constexpr int32_t rain_from = 50;
constexpr int32_t rain_band_frames = 50;
constexpr std::array<rain_band, 5> rain_bands{{
    {13, -654, 86, 60},
    {-13, 1946, 81, 110},
    {13, -1954, 76, 160},
    {13, -2604, 66, 240},
    {-13, 3896, 61, 290},
}};

// A laser's start and its direction: 1 entering from the left, 0 from the right.
struct laser_start {
  int32_t x = 0;
  int32_t y = 0;
  int32_t rightwards = 0;
};
constexpr std::array<laser_start, 3> first_lasers{{{-200, 200, 1}, {650, 300, 0}, {-200, 400, 1}}};
constexpr std::array<laser_start, 4> second_lasers{
    {{650, -50, 0}, {-200, 50, 1}, {650, 150, 0}, {-200, 250, 1}}};

kit_handle pose(int32_t cell) { return sheet_cell(godmari_sheet, cell); }

template <std::size_t N>
void fire_lasers(ENEMY& e, const std::array<laser_start, N>& lasers) {
  for (const laser_start& l : lasers) e.fire_shot(e.power, l.x, l.y, l.rightwards, laser);
}

}  // namespace

godmari::godmari() { build(constants); }

void godmari::next(int32_t s) {
  state = s;
  state_timer = 0;
}

void godmari::run_fire_rain() {
  int32_t& t = state_timer;
  image = pose((t / 2) % 2);
  // The timer rises after the cut-in test, so the cut-in shows once and the rest of the step sees
  // t from 1.
  if (t == 0) show_portrait_cutin(2);
  ++t;
  // Fire falls from t 50 to 299, in five bands of 50 frames, with the blast sound every fifth
  // frame.
  if (t >= rain_from && t < rain_from + 5 * rain_band_frames) {
    if (t % 5 == 0) play_sound(sound("Sound\\e_bom.wav"), 1, 1);
    // At t 120 the band is (120 - 50) / 50 = 1. That band's gap, 110 to 119, is past, so the sweep
    // stands at -13 * 120 + 1946 = 386.
    const rain_band& band = rain_bands[static_cast<std::size_t>((t - rain_from) / rain_band_frames)];
    if (t < band.gap || t >= band.gap + 10) {
      const int32_t sweep_x = band.slope * t + band.offset;
      // Two fireballs a frame, one on row 96 and one on the band's row, each jittered by
      // random_up_to(8) on both axes.
      for (const int32_t row_y : {96, band.row_y}) {
        const int32_t ry = random_up_to(8);
        const int32_t rx = random_up_to(8);
        fire_shot(power, sweep_x + rx, row_y + ry, half_pi, fire_ball);
      }
    }
  }
  if (t >= 350) next(3);
}

void godmari::run_lasers() {
  int32_t& t = state_timer;
  image = pose((t / 2) % 2);
  if (t == 0) show_portrait_cutin(3);
  ++t;
  if (t < 5) play_sound(sound("Sound\\e_bom.wav"), 1, 1);
  if (t == 20) fire_lasers(*this, first_lasers);
  if (t == 67) fire_lasers(*this, second_lasers);
  if (t >= 110) next(4);
}

void godmari::run_crossing_beams() {
  int32_t& t = state_timer;
  image = pose((t / 2) % 2);
  if (t == 0) show_portrait_cutin(4);
  ++t;
  if (t % 5 == 0) {
    // Until 29, a beam from the corner (0, 0) turns from half_pi by pi/120 a frame (half_pi -
    // pi/24 at t 5), beside a straight one from x 620.
    if (t < 30) {
      fire_shot(power, 0, 0, half_pi - t * pi / 120, bouncer);
      fire_shot(power, 620, 0, half_pi, bouncer);
    } else if (t < 120) {
      // From 30 to 119 the left source slides 3 px a frame at a fixed pi/4, reaching x 90 at t 60,
      // while the right one turns by pi/360 a frame.
      fire_shot(power, 3 * (t - 30), 0, pi / 4, bouncer);
      fire_shot(power, 620, 0, half_pi + (t - 30) * pi / 360, bouncer);
    } else if (t < 150) {
      fire_shot(power, 270, 0, pi / 4 - (t - 120) * pi / 120, bouncer);
      fire_shot(power, 620, 0, 3 * pi / 4 + (t - 120) / 100.0, bouncer);
    }
  }
  if (t >= 200) {
    // Cleared because run_bombing counts its spiral bombs in param_a.
    param_a = 0;
    next(5);
  }
}

void godmari::run_bombs() {
  const int32_t t = ++state_timer;
  if (t < 60) {
    image = pose(t < 30 ? (t / 2) % 2 : 2);
    move(5, 0);
    trail_pose(*this, t);
  }
  if (t == 60) show_portrait_cutin(5);
  if (t >= 61 && t <= 89) image = pose(3);
  // Three runs 120 frames apart, over sites 0, 1 and 2.
  for (int32_t k = 0; k < 3; ++k) {
    const int32_t start = 90 + 120 * k;
    // Runs start at 90, 210 and 330, and each spiral ends 120 frames after its start, so the runs
    // never overlap; the first run keeps the pose set above.
    if (k > 0 && t == start) {
      image = pose(2);
      param_a = 0;
    }
    if (k > 0 && t == start + 30) image = pose(3);
    run_bombing(*this, bomb_site_at(k), {power, power}, t, start);
  }
  if (t >= 450) {
    show_portrait_cutin(6);
    param_a = 0;
    state_timer = 0;
    hp = 0;  // the next think vanishes
  }
}

void godmari::think(deer&) {
  start_dying_when_beaten();
  hold_unhittable();
  switch (state) {
    case 0: {  // entrance
      const int32_t t = ++state_timer;
      anim_counter = 0;
      facing = 0;
      image = pose((t / 2) % 2);
      if (t > 30) next(2);
      break;
    }
    case 2:
      run_fire_rain();
      break;
    case 3:
      run_lasers();
      break;
    case 4:
      run_crossing_beams();
      break;
    case 5:
      run_bombs();
      break;
    case 10:
      run_dying(vanishing);
      break;
    default:
      break;
  }
}

void godmari::draw() { ai4::draw_with_shots(*this); }
