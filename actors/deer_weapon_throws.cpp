// The thrown normal-mode weapons: knife, iron ball, wood chip, boomerang,
// star bow, stroll saw and flying knife.
#include <array>
#include <cstddef>

#include "actors/angles.h"
#include "actors/deer.h"
#include "actors/deer_arsenal.h"
#include "actors/deer_keys.h"
#include "core/image_catalogue.h"
#include "core/input.h"
#include "core/sound_catalogue.h"

using namespace arsenal;
using deer_keys::play;

namespace {

constexpr int32_t knife_kind = 34;
constexpr int32_t iron_ball_kind = 52;
constexpr int32_t pellet_kind = 80;
constexpr int32_t pellet_speed = 10;  // the pellets' mode
constexpr int32_t wood_chip_kind = 73;
constexpr int32_t boomerang_kind = 35;
constexpr int32_t bow_kind = 11;
constexpr int32_t arrow_kind = 75;
constexpr int32_t falling_star_kind = 115;
constexpr int32_t saw_kind = 69;
constexpr int32_t flying_knife_kind = 91;

constexpr int32_t knife_throw_frames = 16;
constexpr int32_t rain_mark = 100;  // the counter of a knife-rain chain
// Spawn point of a shot that the same frame then moves into place with place_at.
constexpr int32_t off_screen = -1000;

// The shotgun's fans, in multiples of pi: facing right, facing left.
constexpr std::array<double, 3> first_fan_right{1.7875, 1.85, 1.9125};
// Each left angle is 3 minus its right one, so the right fan is mirrored across the vertical: 3 −
// 1.7875 = 1.2125.
constexpr std::array<double, 3> first_fan_left{1.2125, 1.15, 1.0875};
constexpr std::array<double, 2> second_fan_right{1.81875, 1.88125};
constexpr std::array<double, 2> second_fan_left{1.21875, 1.28125};

}  // namespace

// Up to three throws of 16 frames each. anim_counter is the step (0 to 2, or 100 to 102 in a knife
// rain). action_value counts use presses queued while a throw plays. Each throw pays for itself at
// timer 0.
void deer::knife_frame() {
  const bool in_rain = anim_counter >= rain_mark;
  if (state_timer == 0) {
    // action_value is 0 on the first throw, so only a queued throw checks that the slot still
    // holds the knife.
    if (action_value > 0 && !slot_holds(knife)) {
      end_weapon();
      return;
    }
    if (!pay_throw(knife)) {
      end_weapon();
      return;
    }
    // A rain starts only on the first throw, in the air, with down held and the technique on;
    // anim_counter then carries rain_mark into the later throws.
    const bool starts_rain =
        anim_counter == 0 && !grounded && game_input.down && technique_on(technique::knife_rain);
    if (in_rain || starts_rain) {
      if (starts_rain) anim_counter = rain_mark;
      vspeed = 9;
      // Down and forward at 45 degrees.
      const double angle = (1 - facing) * angles::half_pi + angles::pi / 4;
      fire_shot(power, x, y, angle, knife_kind);
      fire_shot(power, x, y - 20, angle, knife_kind);
    } else {
      const double angle = angles::pi - facing * angles::pi;
      if (anim_counter == 0) fire_shot(power, x, y - 10, angle, knife_kind);
      if (anim_counter == 1) fire_shot(power, x, y, angle, knife_kind);
      if (anim_counter == 2) {
        fire_shot(power, x, y + 10, angle, knife_kind);
        fire_shot(power, x, y - 10, angle, knife_kind);
      }
    }
    play(sound("Sound\\ulvaq01.wav"));
  }
  // The step without the rain offset: 101 in a rain gives 1.
  const int32_t step = anim_counter >= rain_mark ? anim_counter - rain_mark : anim_counter;
  air_steer(false);
  ++state_timer;
  if (step == 2) {
    spin_cell(state_timer);
  } else {
    swing_cell(state_timer / 6);
  }
  if (press_queued(knife)) action_value += 1;
  if (state_timer == knife_throw_frames) {
    // A further throw needs more queued presses than the step number: one press for the second
    // throw, two for the third; step < 2 caps the chain at three.
    if (action_value > step && step < 2) {
      state_timer = 0;
      ++anim_counter;
    } else {
      end_weapon();
    }
  }
}

void deer::iron_ball_frame() {
  // start_normal_weapon sets anim_counter to 1 for the shotgun, which fires fans at timers 0, 3
  // and 6 (eight pellets) instead of one ball.
  const bool shotgun_shot = anim_counter == 1;
  const int32_t t = state_timer;
  auto pellets = [this](const auto& right, const auto& left) {
    const auto& fan = facing == 1 ? right : left;
    for (const double turns : fan) {
      fire_shot_mode(power, x + width / 2 - 5, y + height / 4 - 5, turns * angles::pi,
                     pellet_kind, pellet_speed);
    }
  };
  if (t == 0) {
    if (shotgun_shot) {
      pellets(first_fan_right, first_fan_left);
    } else {
      fire_shot(3 * power, x - 2, y - 2, facing, iron_ball_kind);
    }
    play(sound("Sound\\ulvaq07.wav"));
  } else if (shotgun_shot && t == 3) {
    pellets(first_fan_right, first_fan_left);
  } else if (shotgun_shot && t == 6) {
    pellets(second_fan_right, second_fan_left);
  }
  air_steer(false);
  ++state_timer;
  swing_cell(state_timer / 8);
  if (state_timer == 30) end_weapon();
}

void deer::wood_chip_frame() {
  if (state_timer == 0) {
    // vspeed is saved here, held at 1 for 20 frames and restored at the end, so the fall resumes
    // as it was.
    action_value = vspeed;
    const bool upward = technique_on(technique::upward_throw) && game_input.up;
    // As the knife rain's pi/4 points down, half pi throws straight down and three half pi
    // straight up.
    fire_shot(3 * power, x, y, upward ? angles::three_half_pi : angles::half_pi, wood_chip_kind);
    play(sound("Sound\\e_wood.wav"));
  }
  ++state_timer;
  vspeed = 1;
  swing_cell(state_timer / 6);
  if (state_timer == 20) {
    // This ends by hand instead of calling end_weapon, which would not restore vspeed;
    // anim_counter is left as it is.
    state = 0;
    state_timer = 0;
    vspeed = static_cast<int32_t>(action_value);
    action_value = 0;
    image = images("Image\\ulvaq01.png")[0];
  }
}

void deer::boomerang_frame() {
  if (state_timer == 0) {
    fire_shot(4 * power, x - 5, y - 5, facing, boomerang_kind);
    play(sound("Sound\\ulvaq01.wav"));
  }
  air_steer(true);
  ++state_timer;
  swing_cell(state_timer / 8);
  if (state_timer == 30) end_weapon();
}

void deer::star_bow_frame() {
  const int32_t t = state_timer;
  const int32_t variant = anim_counter;
  const int32_t bow_x = x + facing * (width + 45) - 23;
  if (t == 0) {
    // A bow fired with power 0 and kept at its index in action_value, then moved each frame.
    action_value = fire_shot(0, off_screen, off_screen, facing, bow_kind);
    swing_cell(0);
    play(sound("Sound\\ulvaq01.wav"));
  }
  if (shot* bow = own_shot(action_value, bow_kind)) {
    // The bow travels 2 px per frame for 16 frames: variant 0 goes from y − 25 down to y + 7, and
    // the others go from y + 7 up to y − 25.
    const int32_t rise = t <= 15 ? t : 16;
    bow->place_at(bow_x, variant == 0 ? y + 2 * rise - 25 : y - 2 * rise + 7);
    if (t <= 16) {
      // pi/64 per frame adds up to pi/4 at t = 16. Facing right, variant 0 turns from −pi/4 to 0,
      // and the others turn from 0 to −pi/4.
      const double turn = t * angles::pi / 64;
      if (variant == 0) {
        bow->set_angle(facing == 1 ? turn - angles::pi / 4 : 5 * angles::pi / 4 - turn);
      } else {
        bow->set_angle(facing == 1 ? -turn : angles::pi + turn);
      }
    }
  }
  air_steer(false);
  ++state_timer;
  const int32_t arrow_x = x + facing * (width + 45) - 45;
  // Cells change every 8 frames. The arrow, or the falling star in variant 2, leaves at 24, and
  // the weapon ends at 40.
  switch (state_timer) {
    case 8: swing_cell(0); break;
    case 16: swing_cell(1); break;
    case 24:
      if (variant == 0) {
        fire_shot(7 * power, arrow_x, y - 15, angles::pi - facing * angles::pi, arrow_kind);
      } else if (variant == 1) {
        // Up and forward at 45 degrees.
        fire_shot(7 * power, arrow_x, y - 47, facing * angles::half_pi + 5 * angles::pi / 4,
                  arrow_kind);
      } else {
        fire_shot(4 * power, arrow_x, y - 47, facing, falling_star_kind);
      }
      swing_cell(2);
      break;
    case 32: swing_cell(3); break;
    case 40: end_weapon(); break;
    default: break;
  }
}

void deer::stroll_saw_frame() {
  const int32_t step = anim_counter;
  if (state_timer == 0) {
    if (action_value > 0 && !slot_holds(stroll_saw)) {
      end_weapon();
      return;
    }
    // Checked before paying, so pay_throw cannot fail below.
    if (ms < normal_weapon_cost(stroll_saw)) {
      end_weapon();
      return;
    }
    if (!grounded && vspeed < 9) vspeed = 9;
    pay_throw(stroll_saw);
    // The second throw (step 1) leaves 10 px lower than the first.
    fire_shot(8 * power, x, y + step * 10 - 10, facing, saw_kind);
    play(sound("Sound\\ulvaq01.wav"));
  }
  air_steer(true);
  ++state_timer;
  swing_cell(state_timer / 7);
  if (press_queued(stroll_saw)) action_value += 1;
  if (state_timer == 20) {
    // One queued press gives a second throw; step == 0 caps the chain at two.
    if (action_value > step && step == 0) {
      state_timer = 0;
      anim_counter = 1;
    } else {
      end_weapon();
    }
  }
}

void deer::flying_knife_frame() {
  const int32_t t = state_timer;
  vspeed = 1;
  if (t == 0) swing_cell(3);
  if (t >= 10 && t < 15) {
    // The player vanishes upwards before the throw.
    move(0, -30);
    blink = 1;
    image = blank_image();
  }
  if (t == 15) {
    play(sound("Sound\\e_slash.wav"));
    swing_cell(1);
    // Facing 1 gives x + width and facing 0 gives x − 287, so the knife starts beside the body on
    // the facing side.
    const int32_t at_x = x + facing * (width + 287) - 287;
    const int32_t at_y = y + height / 2 - 16;
    // anim_counter 1 is the swallow variant, fired in mode 1 at 3 times power instead of 11.
    if (anim_counter == 1) {
      fire_shot_mode(3 * power, at_x, at_y, facing, flying_knife_kind, 1);
    } else {
      fire_shot(11 * power, at_x, at_y, facing, flying_knife_kind);
    }
  }
  ++state_timer;
  if (state_timer == 25) end_weapon();
}
