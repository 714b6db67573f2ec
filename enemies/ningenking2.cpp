/*
 * A giant boss whose state 1 fires aimed sparks for 81 frames, then picks a beam state at random.
 * Each beam state lays out king_beam shots that are held in place. It then pulses param_a, which
 * draw_giant turns into the aura's swell, releases the beams, holds them again, and either replays
 * or returns to state 1. At 2000 hp or below the wall states replay once and the sparks become
 * full rings. At 1000 hp or below double_rows replays twice and every hit is answered. on_hit
 * narrows the width to 199; think, seeing that width, restores 200 and fires a counter shot.
 */
#include "enemies/ningenking2.h"

#include <array>
#include <cmath>

#include "core/sound_catalogue.h"
#include "enemies/ningenking_common.h"

namespace {

using angles::half_pi;
using angles::pi;

constexpr enemy_constants constants{.hp = 3000, .width = 200, .height = 400, .power = 30, .shots = 500};
constexpr image_group sheet = images("Image\\ningenking2.png");
constexpr dying_sequence dying{.sheet = sheet, .cell = 1, .blink_from = 28, .end = 28,
                               .death_sound = false};

constexpr int32_t full_width = 200;
constexpr int32_t hit_width = 199;
constexpr int32_t last_phase = 1000;
constexpr int32_t middle_phase = 2000;

constexpr int32_t spark_shot = 61;
constexpr int32_t spread_mode = 3;
constexpr int32_t ring_mode = 5;
constexpr int32_t counter_mode = 5;
constexpr int32_t running_mode = 8;
constexpr int32_t pulse_frames = 20;
// The second pulse of the rows and walls; the spray pulses at its own two.
constexpr int32_t second_window = 95;
constexpr int32_t spray_first_window = 140;
constexpr int32_t spray_second_window = 180;

struct offset {
  int32_t dx = 0;
  int32_t dy = 0;
};
// The walls of state 3 in their two layouts.
constexpr std::array<offset, 4> first_walls{{{150, 0}, {150, 170}, {150, 190}, {150, 370}}};
constexpr std::array<offset, 4> second_walls{{{50, 70}, {50, 120}, {50, 270}, {50, 320}}};

void play_beams_appear() { play_sound(sound("Sound\\e_ningenking2.wav"), 1, 1); }

// 5 (t - s) through the 20 frames of each window s, else 5.
int32_t pulse(int32_t t, int32_t first_window, int32_t later_window = second_window) {
  for (const int32_t s : {first_window, later_window}) {
    if (t >= s && t < s + pulse_frames) return 5 * (t - s);
  }
  return 5;
}

}  // namespace

ningenking2::ningenking2() { build(constants); }

void ningenking2::on_hit() { width = hit_width; }

int32_t ningenking2::extra_runs() const { return hp <= middle_phase ? 1 : 0; }

void ningenking2::fire_beam(int32_t at_x, int32_t at_y, double angle) {
  fire_shot_mode(power, at_x, at_y, angle, king_beam, beams_held);
}

void ningenking2::answer_hit(const UNIT& player) {
  // The width goes back to 200 before anything measures the body, so the next hit can narrow it
  // again.
  width = full_width;
  const double aim = std::atan2(static_cast<double>(centre_y(player) - centre_y(*this)),
                                static_cast<double>(centre_x(player) - (x + 100)));
  // The counter shot is half power, fired from 50 px inside the left edge, 50 px above the middle.
  fire_shot_mode(power / 2, x + 50, y + height / 2 - 50, aim, king_beam, counter_mode);
}

void ningenking2::aimed_fire(const UNIT& player) {
  int32_t& t = state_timer;
  if (t == 0) {
    // param_a at 0 keeps the aura flat during the aimed fire.
    param_a = 0;
    const double aim = aim_at(player);
    if (hp > middle_phase) {
      for (const double a : {aim, aim + pi / 6, aim - pi / 6}) {
        fire_shot_mode(power / 2, centre_x(*this) - 10, centre_y(*this) - 10, a, spark_shot,
                       spread_mode);
      }
    } else {
      // Twelve shots 30 degrees apart form a full ring that starts at the aim.
      for (int32_t k = 0; k < 12; ++k) {
        fire_shot_mode(power / 2, centre_x(*this) - 10, centre_y(*this) - 10, aim + k * pi / 6,
                       spark_shot, spread_mode);
      }
    }
  }
  ++t;
  image = sheet_cell(sheet, (t / 5) % 2);
  // The state ends after t reaches 81, and the next beam state starts from timer 0.
  if (t > 80) {
    anim_counter = 0;
    t = 0;
    state = 2 + random_up_to(3);
  }
}

// t is incremented here, after the caller has acted on its pre-increment value. At 105 the beams
// are held again. If repeats remain, param_b counts one and t goes back to 0, so the caller
// replays its volleys from the start. Otherwise t runs to 180 and the state returns to 1. Example:
// at 900 hp double_rows gets runs = 2 and plays three times.
void ningenking2::beam_state_tail(int32_t first_window, int32_t release_at, int32_t runs) {
  int32_t& t = state_timer;
  ++t;
  param_a = pulse(t, first_window);
  if (t == release_at) switch_beams(*this, beams_released);
  if (t == 105) {
    switch_beams(*this, beams_held);
    if (param_b < runs) {
      ++param_b;
      t = 0;
    }
  }
  if (t == 180) {
    param_b = 0;
    state = 1;
    t = 0;
  }
}

void ningenking2::double_rows() {
  const int32_t t = state_timer;
  image = sheet_cell(sheet, 0);
  if (t == 30) {
    play_beams_appear();
    // Five beams from 170 px below the top, 50 px apart.
    for (int32_t l = 0; l < 5; ++l) fire_beam(x + 150, y + 170 + 50 * l, pi);
  }
  if (t == 58) {
    play_beams_appear();
    // Six beams from 20 px above the top, 50 px apart, at the gaps of the first row.
    for (int32_t l = 0; l < 6; ++l) fire_beam(x + 150, y - 20 + 50 * l, pi);
  }
  // Once more at 2000 or below, twice more at 1000 or below.
  beam_state_tail(55, 65, hp <= last_phase ? 2 : extra_runs());
}

void ningenking2::walls_and_columns() {
  const int32_t t = state_timer;
  image = sheet_cell(sheet, 0);
  if (t == 50) {
    play_beams_appear();
    // Above 2000 hp every run uses the first layout. Below it, only the first run does and the
    // repeat uses the second.
    const bool first_layout = hp > middle_phase || param_b == 0;
    for (const offset& o : first_layout ? first_walls : second_walls) {
      fire_beam(x + o.dx, y + o.dy, pi);
    }
    // A top row of falling beams, every other column in each layout.
    for (int32_t j = first_layout ? 0 : 1; j <= 6; j += 2) fire_beam(100 * j, 0, half_pi);
  }
  beam_state_tail(55, 65, extra_runs());
}

void ningenking2::spray_and_stop(const UNIT& player) {
  int32_t& t = state_timer;
  const int32_t before = t;  // every frame number of this state but the pulse
  image = sheet_cell(sheet, 0);
  // Spray beams go out every 6 frames for 120 frames, 20 in all, at random angles in [0, pi) in
  // 1.8-degree steps. The sound plays on every other beam.
  if (before % 6 == 0 && before < 120) {
    if (before % 12 == 0) play_beams_appear();
    const int32_t r = random_up_to(100);
    fire_shot_mode(power, centre_x(*this) - 50, y, r * pi / 100, king_beam, spread_mode);
    // At 2000 hp or less, the frames 0, 6, 12, 18 and 24 also fire a 12-spark ring.
    if (hp <= middle_phase && before < 30) {
      const double aim = aim_at(player);
      for (int32_t k = 0; k < 12; ++k) {
        fire_shot_mode(power / 2, centre_x(*this) - 10, centre_y(*this) - 10, aim + k * pi / 6,
                       spark_shot, ring_mode);
      }
    }
  }
  if (before == 150) switch_beams(*this, beams_released);
  // The beams are switched to running_mode at 190, after their release at 150.
  if (before == 190) switch_beams(*this, running_mode);
  ++t;
  param_a = pulse(t, spray_first_window, spray_second_window);
  // The state ends after frame 250 and goes straight back to state 1, without the shared tail.
  if (before >= 250) {
    state = 1;
    t = 0;
  }
}

void ningenking2::six_walls() {
  const int32_t t = state_timer;
  image = sheet_cell(sheet, 0);
  // Volleys fire at 30, 35, 40, 45, 50 and 55, which makes six walls.
  if (t % 5 == 0 && t >= 30 && t <= 55) {
    play_beams_appear();
    // The gap moves in the second run.
    const int32_t d = hp > middle_phase || param_b == 0 ? 280 : 130;
    for (const int32_t dy : {-20, 30, 80, d, d + 50, 380}) fire_beam(x + 150, y + dy, pi);
  }
  beam_state_tail(50, 60, extra_runs());
}

void ningenking2::think(deer& player) {
  // The answer runs before start_dying_when_beaten, and only while hp is above 0. Width 199 is the
  // mark on_hit leaves.
  if (hp > 0 && hp <= last_phase && width == hit_width) answer_hit(player);
  start_dying_when_beaten();
  switch (state) {
    case 0:
      image = sheet_cell(sheet, 0);
      state = 1;
      break;
    case 1:
      aimed_fire(player);
      break;
    case 2:
      double_rows();
      break;
    case 3:
      walls_and_columns();
      break;
    case 4:
      spray_and_stop(player);
      break;
    case 5:
      six_walls();
      break;
    case 10:
      run_dying(dying);
      break;
    default:
      break;
  }
}

void ningenking2::draw() {
  giant_tint tint;
  // Green in the last phase, red in the middle phase, and the default untinted above 2000.
  if (hp <= last_phase) {
    tint = {.on = true, .r = 120, .g = 255, .b = 120};
  } else if (hp <= middle_phase) {
    tint = {.on = true, .r = 255, .g = 120, .b = 120};
  }
  draw_giant(*this, tint, false);
}
