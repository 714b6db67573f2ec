// Mari's seven weapons: their table, the readiness and start rules, and
// each weapon's frames in state 6.
#include <array>
#include <cmath>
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
using deer_keys::toward;

namespace {

// When the economy skill is on, economy_cost is charged instead of cost. cooldown is handed to
// set_slot_cooldown when the weapon starts.
struct mari_weapon {
  int32_t cost = 0;          // MS
  int32_t economy_cost = 0;  // MS with the economy skill
  int32_t cooldown = 0;      // frames
};

// "再生法" sets a cooldown total of 0: once per stage visit.
constexpr std::array<mari_weapon, mari_weapon_count> mari_weapons{{
    {15, 10, 250},  // "地獄の罠"
    {15, 10, 250},  // "マリアッパー"
    {20, 15, 500},  // "ウェッジブルーム"
    {30, 25, 0},    // "再生法"
    {45, 40, 900},  // "破壊の鎌"
    {45, 40, 600},  // "ブラッディクロウ"
    {30, 25, 400},  // "ジェットキック"
}};

constexpr int32_t trap_blade_kind = 31;
constexpr int32_t burst_kind = 71;
constexpr int32_t bloom_blade_kind = 83;
constexpr int32_t heal_sparkle_kind = 98;
// This shares kind 37 with the special move's shot, and both are moved with place_on_circle.
constexpr int32_t scythe_kind = 37;
constexpr int32_t claw_kind = 7;

constexpr int32_t bloom_radius = 120;
// Written into every released blade as its new age.
constexpr int32_t bloom_release_age = 90;
constexpr int32_t scythe_radius = 75;

// Angles in multiples of pi, facing right and facing left.
constexpr std::array<double, 3> trap_right{0.4, 0.3, 0.2};
// Each left angle is 1 minus its right one, mirroring the throw across the vertical. For example,
// 0.4 pi becomes 0.6 pi.
constexpr std::array<double, 3> trap_left{0.6, 0.7, 0.8};
// Indexed by strike number: strikes at t 15, 30, 45, 60 and 75 take entries 0 to 4.
constexpr std::array<double, 5> claw_right{0.0, 0.1, -0.2, 0.2, -0.1};
constexpr std::array<double, 5> claw_left{1.0, 0.9, 1.2, 0.8, 1.1};

// The claw's body cells over each 30 frames of its strikes.
constexpr std::array<int32_t, 30> claw_cells{
    16, 16, 16, 16, 16, 16, 16, 16, 16, 6,  6,  7,  7,  8,  8,
    17, 17, 17, 17, 17, 17, 17, 17, 17, 8,  8,  7,  7,  6,  6};

kit_handle mari_cell(int32_t cell) { return images("Image\\mari01.png")[cell]; }

// Any slot value outside the table gives nullptr, so callers can reject it.
const mari_weapon* mari_rule(int32_t weapon) {
  if (weapon < 0 || weapon >= mari_weapon_count) return nullptr;
  return &mari_weapons[static_cast<std::size_t>(weapon)];
}

// The blades fly off the way the keys point; none held keeps each one's way.
bool aimed_angle(double& angle) {
  const bool up = game_input.up != 0;
  const bool down = game_input.down != 0;
  const bool left = game_input.left != 0;
  const bool right = game_input.right != 0;
  if (left && up) {
    angle = 5 * angles::pi / 4;
  } else if (right && up) {
    angle = 7 * angles::pi / 4;
  } else if (right && down) {
    angle = angles::pi / 4;
  } else if (left && down) {
    angle = 3 * angles::pi / 4;
  } else if (up) {
    angle = angles::three_half_pi;
  } else if (left) {
    angle = angles::pi;
  } else if (right) {
    angle = 0;
  } else if (down) {
    angle = angles::half_pi;
  } else {
    return false;
  }
  return true;
}

}  // namespace

// A slot is usable only when it is ready, holds a known weapon and MS covers the price the economy
// skill picks. For example, the bloom with economy needs 15 MS.
bool deer::can_use_mari_weapon(int32_t slot) const {
  if (!slot_is_ready(slot)) return false;
  const mari_weapon* rule = mari_rule(mari_slots[static_cast<std::size_t>(slot)]);
  if (rule == nullptr) return false;
  return ms >= (skill_on(skill_economy) ? rule->economy_cost : rule->cost);
}

int32_t deer::start_mari_weapon() {
  // -1 means refused; callers test weapon_in_use for it. The slot check also keeps a negative slot
  // from indexing the array.
  if (current_slot < 0 || !can_use_mari_weapon(current_slot)) return -1;
  const int32_t weapon = mari_slots[static_cast<std::size_t>(current_slot)];
  // can_use_mari_weapon has already rejected unknown weapons, so the rule is never null here.
  const mari_weapon& rule = *mari_rule(weapon);
  state = weapon_state;
  state_timer = 0;
  anim_counter = 0;
  // The cost and the cooldown are paid when the weapon starts, not when it hits.
  ms -= skill_on(skill_economy) ? rule.economy_cost : rule.cost;
  set_slot_cooldown(rule.cooldown);
  return weapon;
}

void deer::run_mari_weapon() {
  // weapon_in_use holds the weapon id returned by start_mari_weapon.
  switch (weapon_in_use) {
    case hell_trap: hell_trap_frame(); break;
    case mari_upper: mari_upper_frame(); break;
    case wedge_bloom: wedge_bloom_frame(); break;
    case regeneration: regeneration_frame(); break;
    case destruction_scythe: scythe_frame(); break;
    case bloody_claw: bloody_claw_frame(); break;
    case jet_kick: jet_kick_frame(); break;
    default: break;
  }
}

// "地獄の罠": a hop and three blades thrown down and forward.
void deer::hell_trap_frame() {
  const int32_t t = state_timer;
  // The hop happens only when she starts on the ground. She steers only while airborne.
  if (t == 0 && grounded) vspeed = 14;
  if (!grounded) {
    if (game_input.right) move(5, 0);
    if (game_input.left) move(-5, 0);
  }
  if (t == 5 || t == 10 || t == 15) {
    // t 5, 10 and 15 map to blades 0, 1 and 2. The state ends after 21 frames.
    const auto k = static_cast<std::size_t>(t / 5 - 1);
    fire_shot(6 * power, facing == 1 ? x + width : x, y,
              (facing == 1 ? trap_right[k] : trap_left[k]) * angles::pi, trap_blade_kind);
  }
  if (t >= 16) image = mari_cell(4 + (t / 5) % 2);
  ++state_timer;
  if (state_timer == 21) {
    state = 0;
    state_timer = 0;
  }
}

// "マリアッパー": a rising uppercut in a spray of bursts.
void deer::mari_upper_frame() {
  const int32_t t = state_timer;
  if (t == 0) {
    play(sound("Sound\\e_kick.wav"));
    vspeed = 20;
  }
  if (game_input.right) move(5, 0);
  if (game_input.left) move(-5, 0);
  // Frames 3 to 19 each add one burst at pi/4 plus random_up_to(100) * pi/200, spraying on both
  // sides of straight down.
  if (t >= 3 && t < 20) {
    blink = 1;
    fire_shot(26 * power, x + facing * width - 20, y - 20,
              random_up_to(100) * angles::pi / 200 + angles::pi / 4, burst_kind);
  }
  image = mari_cell(15);
  ++state_timer;
  if (state_timer == 26) {
    state = 0;
    state_timer = 0;
  }
}

// "ウェッジブルーム": Mari circles a point, sowing eleven hovering blades,
// comes back to it and sends them all off the way the keys point. Her
// position is written straight, through walls.
void deer::wedge_bloom_frame() {
  // The timer runs in steps of two, so t is always even. At t 12 her spot is saved in anim_counter
  // and action_value, which serve as the circle's centre.
  state_timer += 2;
  const int32_t t = state_timer;
  vspeed = 1;
  if (t == 2) play(sound("Sound\\e_mari.wav"));
  if (t < 12) image = mari_cell(14);
  if (t == 12) {
    anim_counter = x;
    action_value = y;
  }
  const int32_t saved_x = anim_counter;
  const double saved_y = action_value;
  // Frames t 14, 16 and 18 step her back 15 px each.
  if (t >= 14 && t <= 18) x += toward(facing, -15);
  if (t >= 20 && t <= 80) {
    trail(3, (t - 20) / 2, 5);
    // a grows by pi/30 a frame and reaches pi at t 80. At both ends sin is 0, so she finishes at
    // the saved height.
    const double a = (t - 20) * angles::pi / 60;
    const double theta = facing == 1 ? a + angles::pi : -a;
    x = static_cast<int32_t>(saved_x + bloom_radius * std::cos(theta));
    y = static_cast<int32_t>(saved_y + bloom_radius * std::sin(theta));
    // A blade comes out at t 20, 26 and so on up to 80, eleven in all. Each one points outward
    // along theta.
    if ((t - 2) % 6 == 0) {
      play(sound("Sound\\equip.wav"));
      fire_shot(3 * power, x, y, theta, bloom_blade_kind);
    }
    image = mari_cell(2);
  }
  // She closes back on the saved x over two steps: a quarter of the way at t 90, then exactly at t
  // 92.
  if (t == 90) x = (3 * x + saved_x) / 4;
  if (t == 92) x = saved_x;
  if (t == 94) {
    play(sound("Sound\\e_mari.wav"));
    // Every active kind-83 shot in the list is released, not only those this move sowed.
    for (shot& s : shots) {
      if (s.active != 1 || s.kind != bloom_blade_kind) continue;
      s.set_age(bloom_release_age);
      double angle = s.angle;
      if (aimed_angle(angle)) s.set_angle(angle);
    }
  }
  if (t >= 94) image = mari_cell(14);
  // The state ends at t 150, 75 frames after it began.
  if (t > 149) {
    anim_counter = 0;
    action_value = 0;
    state = 0;
    state_timer = 0;
  }
}

// "再生法": a sparkle, then the heal.
void deer::regeneration_frame() {
  const int32_t t = state_timer;
  if (t == 0) {
    play(sound("Sound\\e_mari.wav"));
    // The sparkle's handle is kept in anim_counter until the state ends.
    anim_counter = fire_shot(9 * power, x + width / 2, y + height / 2, 0, heal_sparkle_kind);
  }
  if (t == 15) {
    play(sound("Sound\\recovor.wav"));
    // The heal of 9*power comes at frame 15, halfway through the 30-frame state.
    heal(9 * power);
  }
  image = mari_cell(14);
  ++state_timer;
  if (state_timer == 30) {
    anim_counter = 0;
    action_value = 0;
    state = 0;
    state_timer = 0;
  }
}

// "破壊の鎌": a great scythe swung once around her.
void deer::scythe_frame() {
  // t starts at 1. The scythe appears at t 4, and its handle is kept in anim_counter.
  const int32_t t = ++state_timer;
  if (t == 4) {
    image = mari_cell(14);
    anim_counter = fire_shot(30 * power, 0, 0, facing, scythe_kind);
  }
  if (t >= 4 && t <= 23) {
    // The scythe turns 20 degrees a frame for 20 frames, mirrored with pi minus a when facing
    // left.
    const double a = (t - 4) * angles::two_pi / 18;
    place_on_circle(own_shot(anim_counter, scythe_kind), facing == 1 ? a : angles::pi - a,
                    scythe_radius);
  }
  if (t == 32) {
    anim_counter = 0;
    state_timer = 0;
    state = 0;
  }
}

// "ブラッディクロウ": five claw strikes, hanging in the air.
void deer::bloody_claw_frame() {
  const int32_t t = state_timer;
  vspeed = 1;
  // The strikes land at t 15, 30, 45, 60 and 75, each using that step's angle from the claw
  // tables.
  if (t > 0 && t <= 75 && t % 15 == 0) {
    const auto k = static_cast<std::size_t>(t / 15 - 1);
    fire_shot(10 * power, facing == 1 ? x + width : x, y,
              (facing == 1 ? claw_right[k] : claw_left[k]) * angles::pi, claw_kind);
  }
  if (t < 15) {
    image = mari_cell(0);
  } else if (t <= 75) {
    // t modulo 30 indexes the cell table. From t 75 on, the image is left as it was until the
    // state ends after frame 100.
    image = mari_cell(claw_cells[static_cast<std::size_t>(t % 30)]);
  }
  ++state_timer;
  if (state_timer > 100) {
    state = 0;
    state_timer = 0;
  }
}

// "ジェットキック": a flying kick forward behind a spray of bursts.
void deer::jet_kick_frame() {
  const int32_t t = state_timer;
  vspeed = 1;
  if (t == 0) play(sound("Sound\\e_kick.wav"));
  // She moves 20 px a frame for 31 frames, before any wall check that move applies.
  move(toward(facing, 20), 0);
  if (t < 20) {
    blink = 1;
    const double spread = random_up_to(100) * angles::pi / 200;
    // The bursts spray behind her: from 3 pi/4 upward facing right, and around 0 facing left, for
    // her first 20 frames.
    if (facing == 1) {
      fire_shot(22 * power, x + width - 20, y + 5, spread + 3 * angles::pi / 4, burst_kind);
    } else {
      fire_shot(22 * power, x - 20, y + 5, spread - angles::pi / 4, burst_kind);
    }
  }
  image = mari_cell(18);
  ++state_timer;
  if (state_timer > 30) {
    state = 0;
    state_timer = 0;
  }
}
