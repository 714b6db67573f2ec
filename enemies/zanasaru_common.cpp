/*
 * Runs the sweeper bosses' cycle as a state machine over state, state_timer and param_a. States 0
 * to 3 are passes: pass() moves left until blocked, then right until blocked, and firing is keyed
 * to the pass timer. Leaving rightwards enters the next state through enter(), which resets the
 * timer. State 4 closes in on the player's x, and state 5 charges and sprays the blast before
 * enter(0) restarts the cycle. param_a is both the pass direction and the choice of each volley's
 * variant, so fans, streams and rings differ between the leftward and rightward legs.
 */
#include "enemies/zanasaru_common.h"

#include <array>
#include <cstddef>

#include "core/sound_catalogue.h"

namespace {

using angles::pi;

constexpr int32_t water_orb = 102;
constexpr int32_t earth_orb = 103;
constexpr int32_t wind_orb = 104;
// The orbs' box size, whatever the bullet kind draws.
constexpr int32_t orb_box = 30;  // orbs leave from the centre minus 15

constexpr int32_t slow_pass = 2;
constexpr int32_t fast_pass = 3;
constexpr int32_t fan_period = 40;
// The stream's call sound plays every 20 frames, apart from its firing period.
constexpr int32_t stream_call_period = 20;

// The ring passes, states 2 and 3: 30 orbs a ring.
struct ring_pass {
  int32_t period = 0;
  int32_t left_kind = 0;
  int32_t left_mode = 0;
  int32_t right_kind = 0;
  int32_t right_mode = 0;
};
// Row 0 serves state 2 and row 1 serves state 3. Each gives the period plus the kind and mode of
// the left and right legs.
constexpr std::array<ring_pass, 2> ring_passes{{
    {30, 101, 3, 102, 2},
    {40, 103, 2, 104, 3},
}};
constexpr int32_t first_ring_state = 2;
constexpr int32_t ring_orbs = 30;

// Closing in: 6 px a frame for at most 89 frames, until within 30 px.
constexpr int32_t close_in_speed = 6;
constexpr int32_t close_in_frames = 90;
// 30 px squared, compared with the squared gap so no root is needed.
constexpr int64_t close_enough_squared = 900;

// The blast: the charge below 30, the burst from 30 to 53 with every third
// frame firing, one kind for 6 frames each; over at 54.
constexpr int32_t charge_cell = 3;
constexpr int32_t blast_cell = 4;
constexpr int32_t burst_from = 30;
constexpr int32_t burst_end = 54;
constexpr int32_t blast_draws = 10;
constexpr int32_t blast_mode = 7;
// Blast orbs start at the centre minus 35 plus a draw of 0 to 40 on each axis, so from 35 px
// before to 5 px past the centre.
constexpr int32_t scatter_reach = 35;
constexpr int32_t scatter_width = 40;

constexpr int32_t dying_cell = 2;
constexpr int32_t dying_end = 28;

void play_volley_call() { play_sound(sound("Sound\\e_zanasaru2.wav"), 1, 1); }

}  // namespace

void orb_sweeper::run_sweep(const UNIT& player, const sweeper_volleys& volleys) {
  switch (state) {
    case 0:
      // The timer passed in has already grown, so the first fan fires on frame 40 of the pass.
      pass(slow_pass, [&](int32_t t) {
        if (t % fan_period == 0) fire_fans(player, volleys);
      });
      break;
    case 1:
      pass(slow_pass, [&](int32_t t) {
        if (t % stream_call_period == 0) play_volley_call();
        if (t % volleys.stream.period == 0) fire_stream(player, volleys.stream);
      });
      break;
    case 2:
    case 3:
      fire_ring_pass(player);
      break;
    case 4:
      close_in(player);
      break;
    case 5:
      blast(player, volleys.blast_spread);
      break;
    case 10:
      // Dying holds cell 2 and plays no death sound.
      run_dying({.sheet = sheet,
                 .frames = dying_frames::fixed,
                 .cell = dying_cell,
                 .blink_from = dying_end,
                 .end = dying_end,
                 .death_sound = false});
      break;
    default:
      break;
  }
}

template <class Volley>
void orb_sweeper::pass(int32_t speed, Volley volley) {
  show_floating_pose();
  // The timer is not reset when the boss turns right, so the volley periods count across both legs
  // of a pass.
  volley(++state_timer);
  if (param_a == 0) {
    // A blocked leftward move only flips the direction. A blocked rightward move ends the pass.
    if (move(-speed, 0) == 1) param_a = 1;
  } else if (move(speed, 0) == 1) {
    param_a = 0;
    enter(state + 1);
  }
}

void orb_sweeper::fire_fans(const UNIT& player, const sweeper_volleys& volleys) {
  play_volley_call();
  const double aim = aim_at(player);
  // On the leftward leg it fires a fire fan. On the rightward leg it fires a water orb at the aim
  // plus the water turns beside it.
  if (param_a == 0) {
    fire_fan(*this, orb(fire_orb, 5), aim, volleys.fire_turns);
  } else {
    fire_ring_shot(*this, orb(water_orb, 5), aim);
    fire_fan(*this, orb(water_orb, 4), aim, volleys.water_turns);
  }
}

void orb_sweeper::fire_stream(const UNIT& player, const orb_stream& stream) {
  const bool left = param_a == 0;
  int32_t mode = left ? stream.left_mode : stream.right_mode;
  if (stream.mode_spread > 0) mode += random_up_to(stream.mode_spread);
  // For zanasaru2 (step pi/100, reach pi/2), a draw of 50 shoots along the aim, and 0 or 100
  // shoots a quarter turn to either side.
  const double angle = aim_at(player) + random_up_to(100) * stream.step - stream.reach;
  fire_ring_shot(*this, orb(left ? earth_orb : wind_orb, mode), angle);
}

void orb_sweeper::fire_ring_pass(const UNIT& player) {
  // This holds only for states 2 and 3. Another state would index outside the two rows.
  const ring_pass& ring = ring_passes[static_cast<std::size_t>(state - first_ring_state)];
  pass(fast_pass, [&](int32_t t) {
    if (t % ring.period != 0) return;
    play_volley_call();
    const double aim = aim_at(player);
    const ring_shot shot = param_a == 0 ? orb(ring.left_kind, ring.left_mode)
                                        : orb(ring.right_kind, ring.right_mode);
    // 30 orbs, each pi/15 apart, close a full circle at 12 degrees each, starting at the aim.
    fire_ring(*this, shot, ring_orbs, [&](int32_t k) { return aim + k * pi / 15; });
  });
}

void orb_sweeper::close_in(const UNIT& player) {
  show_floating_pose();
  const int32_t t = ++state_timer;
  // The signed gap is taken in 64 bits so squaring it cannot overflow.
  const int64_t apart = centre_x(player) - centre_x(*this);
  if (t < close_in_frames && apart * apart > close_enough_squared) {
    move(apart > 0 ? close_in_speed : -close_in_speed, 0);
  } else {
    // The blast begins either when the boss is close enough or when the frames run out.
    enter(5);
  }
}

void orb_sweeper::blast(const UNIT& player, std::span<const double> spread) {
  // The call plays on the first blast frame only, before the timer grows.
  if (state_timer == 0) play_blast_call();
  const int32_t t = ++state_timer;
  if (t < burst_from) {
    image = sheet_cell(sheet, charge_cell);
  } else if (t < burst_end) {
    image = sheet_cell(sheet, blast_cell);
    // t = 30, 33 … 51 gives eight bursts. The kind steps every 6 frames: 30 and 33 fire 101, 36
    // and 39 fire 102, 42 and 45 fire 103, 48 and 51 fire 104.
    if (t % 3 == 0) {
      const int32_t kind = fire_orb + (t - burst_from) / 6;
      const double aim = aim_at(player);
      for (int32_t i = 0; i < blast_draws; ++i) {
        // Within 18 degrees to one side of the aim.
        const double a = aim + random_up_to(100) * pi / 1000;
        for (const double turn : spread) {
          const int32_t dy = random_up_to(scatter_width);
          const int32_t dx = random_up_to(scatter_width);
          fire_shot_mode(power, centre_x(*this) - scatter_reach + dx,
                         centre_y(*this) - scatter_reach + dy, a + turn, kind, blast_mode);
        }
      }
    }
  }
  // The state only changes after frame 54 has been counted, so every burst frame has run.
  if (t == burst_end) enter(0);
}

ring_shot orb_sweeper::orb(int32_t kind, int32_t mode) const {
  // Every orb carries the boss's own power.
  return {.power = power, .size = orb_box, .kind = kind, .mode = mode};
}

void orb_sweeper::play_blast_call() { play_sound(sound("Sound\\e_zanasaru1.wav"), 1, 1); }

// The pose swaps between cells 0 and 1 every 10 timer frames.
void orb_sweeper::show_floating_pose() { image = sheet_cell(sheet, (state_timer / 10) % 2); }

// Resetting the timer lets each state treat timer 0 as its first frame.
void orb_sweeper::enter(int32_t next_state) {
  state = next_state;
  state_timer = 0;
}
