// The ai duelists' shared steps and the think of ai1 and ai2.
#include "enemies/ai_common.h"

#include <array>

#include "core/sound_catalogue.h"

namespace {

using angles::pi;

constexpr int32_t trail_every = 3;
constexpr int32_t trail_length = 5;

// The volleys leave from the centre minus 10 or minus 15.
constexpr int32_t small_box = 20;
constexpr int32_t large_box = 30;

// The attack bands of the choice: r below the limit takes the state,
// unless it was the last attack; the last band takes 6, then 2.
struct attack_band {
  int32_t below = 0;
  int32_t state = 0;
};
constexpr std::array<attack_band, 4> attack_bands{{{250, 2}, {500, 3}, {750, 4}, {1000, 5}}};
constexpr int32_t choice_range = 1250;

constexpr std::array<double, 2> fan_offsets{pi / 26, pi / 13};
constexpr int32_t dying_end = 28;

}  // namespace

void trail_pose(ENEMY& e, int32_t counter) {
  e.record(trail_every, counter, trail_length, e.x, e.y, e.image, e.facing);
}

void play_cast_sound() { play_sound(sound("Sound\\bmimi01.wav"), 1, 1); }

void ai_duelist::ai_prologue() {
  // Only a figure still in the air drifts, and not while it rises or rains.
  if (hp > 0 && grounded == 0 && state != 3 && state != 6) {
    if (move(4 * param_a - 2, 0) == 1) param_a = 1 - param_a;
  }
  start_dying_when_beaten();
}

void ai_duelist::fire_ring(int32_t size, int32_t kind, double from, int32_t count, double step) {
  for (int32_t i = 0; i < count; ++i) fire_from_centre(power, size, from + i * step, kind);
}

void ai_duelist::fire_fan(int32_t size, int32_t kind, double aim, std::span<const double> offsets) {
  fire_from_centre(power, size, aim, kind);
  for (const double offset : offsets) {
    fire_from_centre(power, size, aim + offset, kind);
    fire_from_centre(power, size, aim - offset, kind);
  }
}

void ai_duelist::fire_strike(const UNIT& player) {
  const int32_t r2 = random_up_to(200);
  const int32_t r1 = random_up_to(200);
  fire_shot(power, player.x - 200 + r1, player.y - 200 + r2, 0, water_strike);
}

void ai_duelist::strike_on_schedule(const UNIT& player, std::span<const strike_time> schedule) {
  for (const strike_time& s : schedule) {
    if (state_timer == s.frame && (s.below == 0 || below_fraction(s.below))) fire_strike(player);
  }
}

// An orb of mode 0 takes its angle as a sideways speed.
void ai_duelist::fire_spray(int32_t at_x, int32_t at_y, bool centre_orb) {
  if (centre_orb) fire_shot(power, at_x, at_y, 0, orb);
  for (int32_t k = 0; k < 10; ++k) {
    fire_shot(power, at_x, at_y, 3.0 * k, orb);
    fire_shot(power, at_x, at_y, -3.0 * k, orb);
  }
}

void ai_duelist::fire_half_spray(int32_t at_x, int32_t at_y) {
  for (int32_t k = 0; k < 10; ++k) {
    fire_shot(power, at_x, at_y, 3.0 * k + 1.5, orb);
    fire_shot(power, at_x, at_y, -3.0 * k + 1.5, orb);
  }
}

int32_t ai_duelist::cast_frame(int32_t windup_until) {
  const int32_t t = ++state_timer;
  image = sheet_cell(ai_sheet, t < windup_until ? (t / 5) % 2 : 2);
  return t;
}

void ai_duelist::sprays_on_schedule(int32_t spray_y, int32_t half_spray_y, bool centre_orb) {
  if (state_timer == 70) {
    play_cast_sound();
    fire_spray(centre_x(*this) - 10, spray_y, centre_orb);
  }
  if (state_timer == 100 && below_fraction(2)) {
    play_cast_sound();
    fire_half_spray(centre_x(*this) - 10, half_spray_y);
  }
}

bool ai_duelist::run_volley_state(const UNIT& player, int32_t count, double step) {
  const int32_t t = ++state_timer;
  if (t < 100) {
    image = sheet_cell(ai_sheet, (t / 5) % 2);
  } else {
    image = sheet_cell(ai_sheet, 2 + (t / 15) % 2);
    if (t % 15 == 0) {
      play_cast_sound();
      fire_ring(small_box, small_shot, aim_at(player), count, step);
    }
  }
  return t >= 240;
}

void ai_duelist::run_ai_dying(image_group sheet) {
  // Silent and without blinking; a sheet of two cells has no third pose.
  run_dying({.sheet = sheet, .frames = dying_frames::ten_each, .cell = 0,
             .blink_from = dying_end, .end = dying_end, .death_sound = false});
}

void ai_duelist::choose_attack() {
  const int32_t r = random_up_to(choice_range);
  scratch = r;
  int32_t next = param_b != 6 ? 6 : 2;
  for (const attack_band& band : attack_bands) {
    if (r < band.below && param_b != band.state) {
      next = band.state;
      break;
    }
  }
  param_b = next;
  next_state(next);
}

void ai_duelist::duel_think(deer& player, const duel_rules& rules) {
  ai_prologue();
  int32_t& t = state_timer;
  switch (state) {
    case 0:
    case 1:
      choose_attack();
      break;
    case 2:  // dash
      image = sheet_cell(ai_sheet, 0);
      if (move(24 * facing - 12, 0) == 1) facing = 1 - facing;
      ++t;
      trail_pose(*this, t);
      if (t > 40) next_state(1);
      break;
    case 3:
      if (run_volley_state(player, rules.volley_count, rules.volley_step)) next_state(0);
      break;
    case 4: {  // hops, then fans
      const auto fans = [&](int32_t) {
        const double aim = aim_at(player);
        fire_fan(large_box, small_shot, aim, fan_offsets);
        if (rules.fans_both_ways) fire_fan(large_box, small_shot, aim + pi, fan_offsets);
      };
      if (run_trailed_cast(true, fans)) next_state(0);
      break;
    }
    case 5:  // a leap and a volley from the top of it
      if (t == 0) vspeed = 14;
      cast_frame(50);
      if (rules.leap_sprays) {
        sprays_on_schedule(centre_y(*this) - 10, centre_y(*this) + 40, true);
      } else if (t == 70) {
        fire_ring(small_box, small_shot, aim_at(player), 12, pi / 6);
      }
      if (t >= (rules.leap_sprays ? 180 : 100)) end_drifting(0);
      break;
    case 6:  // rises and hangs while the strikes fall
      if (t < 65) vspeed = 1;
      ++t;
      if (t < 30) {
        move(0, -2);
        image = sheet_cell(ai_sheet, (t / 5) % 2);
      } else {
        image = sheet_cell(ai_sheet, 2);
      }
      strike_on_schedule(player, rules.rain);
      if (t >= 100) end_drifting(0);
      break;
    case 10:
      run_ai_dying(ai_sheet);
      break;
    default:
      break;
  }
}
