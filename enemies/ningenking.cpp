/*
 * A boss that cycles through states in a fixed order. Walking at a distance (state 1) leads to a
 * sword volley, or to lunges at 800 hp or below (state 2). Then come crosses (state 3) and a
 * charge (state 4), which returns to state 0. Each phase counts on state_timer and resets it to 0
 * when it hands over. The hp thresholds of 800 and 500 change what each phase fires and whether it
 * jumps.
 */
#include "enemies/ningenking.h"

#include <array>

#include "core/sound_catalogue.h"
#include "enemies/ai_common.h"

namespace {

using angles::pi;

constexpr enemy_constants constants{.hp = 1200, .width = 100, .height = 150, .power = 40, .shots = 200};
// Walking 0-1, casting 2, charging 3-4.
constexpr image_group sheet = images("Image\\ningenking.png");
// Silent; the contact box of a charge cut short goes off with the body.
constexpr dying_sequence dying{.sheet = sheet, .frames = dying_frames::alternating, .cell = 0,
                               .death_sound = false};

constexpr int32_t sword_shot = 53;
constexpr int32_t cannonball = 65;
constexpr int32_t keep_away = 200;
constexpr int32_t lunge_volleys = 6;

struct offset {
  int32_t dx = 0;
  int32_t dy = 0;
};
// The blade down the centre line, then the hilt across it.
constexpr std::array<offset, 10> sword_boxes{{
    {-15, -60}, {-15, -40}, {-15, -20}, {-15, 0}, {-15, 20}, {-15, 40},
    {-35, -30}, {5, -30}, {-55, -30}, {25, -30},
}};
constexpr std::array<offset, 9> cross_boxes{{
    {-15, 25}, {-15, -55}, {25, -15}, {-55, -15}, {-15, 5},
    {-15, -35}, {5, -15}, {-35, -15}, {-15, -15},
}};

void play_volley_sound() { play_sound(sound("Sound\\e_upepe.wav"), 1, 1); }

}  // namespace

ningenking::ningenking() { build(constants); }

void ningenking::fire_sword() {
  for (const offset& o : sword_boxes) {
    fire_shot(power, centre_x(*this) + o.dx, centre_y(*this) + o.dy, facing, sword_shot);
  }
}

void ningenking::fire_cross(double angle) {
  for (const offset& o : cross_boxes) {
    fire_shot(power, centre_x(*this) + o.dx, centre_y(*this) + o.dy, angle, cannonball);
  }
}

// A facing of 1 gives angle 0, while a facing of 0 gives pi. The same 1 means rightward in move(20
// * facing - 10, 0).
void ningenking::fire_aimed_cross() { fire_cross(pi - facing * pi); }

void ningenking::keep_distance(const UNIT& player) {
  int32_t& t = state_timer;
  // The direction is rechecked once every 30 frames. Example: with the king at 500 and the player
  // at 400, the gap is 100, which is at most 200, so the facing becomes 1 and it walks right, away
  // from the player.
  if (t % 30 == 0) {
    // Away from a near player, towards a far one.
    const int32_t gap = centre_x(*this) - centre_x(player);
    if (centre_x(player) < centre_x(*this)) {
      facing = gap <= keep_away ? 1 : 0;
    } else {
      facing = gap < -keep_away ? 1 : 0;
    }
  }
  // It steps on 20 frames of each 30 and stands for the other 10.
  if (t % 30 < 20) {
    walk_step(3, ledge_rule::probe_no_turn);
    image = sheet_cell(sheet, (t / 5) % 2);
  }
  // 60 frames at full health, fewer as it weakens.
  const int32_t walk_frames = (hp - max_hp) * 40 / max_hp + 60;
  if (t < walk_frames) ++t;
  if (t >= walk_frames) {
    t = 0;
    state = 2;
  }
}

void ningenking::sword_volley(const UNIT& player) {
  int32_t& t = state_timer;
  if (t == 0) face_player(player);
  // Volleys fire only at frame 10, and the state lasts 50 frames whatever its hp.
  if (t == 10) {
    play_volley_sound();
    fire_sword();
  }
  image = sheet_cell(sheet, 2);
  ++t;
  if (t >= 50) {
    state = 3;
    t = 0;
  }
}

void ningenking::lunges(const UNIT& player) {
  int32_t& t = state_timer;
  if (t == 0) {
    param_a = 0;
    face_player(player);
  }
  // Repeats restart at t = 1 and are incremented to 2 on the same frame, so at 500 hp or less it
  // hops before every one of the six volleys.
  if (t == 2 && hp <= 500) vspeed = 10;
  // It slides 10 px a frame toward its facing until frame 10. A move result of 1 turns it around.
  if (t < 10 && move(20 * facing - 10, 0) == 1) facing = 1 - facing;
  if (t == 10) {
    play_volley_sound();
    fire_sword();
  }
  // From frame 30, t is rewound until param_a reaches 5, giving six volleys in all. After the last
  // one, t runs on to 50.
  if (t >= 30 && param_a < lunge_volleys - 1) {
    t = 1;
    ++param_a;
  }
  image = sheet_cell(sheet, 2);
  ++t;
  if (t >= 50) {
    param_a = 0;
    state = 3;
    t = 0;
  }
}

void ningenking::crosses(const UNIT& player) {
  int32_t& t = state_timer;
  const bool desperate = hp <= 500;
  if (t == 0) {
    face_player(player);
    if (desperate) vspeed = 30;  // a high jump
  }
  // At 500 hp or less it jumps at frame 0 and fires aimed crosses at frames 0, 8 and 20 instead of
  // the single frame-10 volley.
  if (desperate && (t == 0 || t == 8 || t == 20)) {
    play_volley_sound();
    fire_aimed_cross();
  }
  if (t == 10 && !desperate) {
    play_volley_sound();
    if (hp > 800) {
      fire_aimed_cross();
    } else {
      // Five crosses fanning over the upper half from left to right.
      for (int32_t i = 0; i < 5; ++i) fire_cross(pi + i * pi / 4);
    }
  }
  image = sheet_cell(sheet, 2);
  ++t;
  if (t >= 50) {
    state = 4;
    t = 0;
  }
}

void ningenking::charge(const UNIT& player) {
  int32_t& t = state_timer;
  if (t == 0) {
    vspeed = 10;
    face_player(player);
  }
  // t is incremented first, so the hop back covers frames 1 to 29 and the cells change at 10 and
  // 20.
  ++t;
  image = sheet_cell(sheet, t < 10 ? 2 : t < 20 ? 3 : 4);
  if (t < 30) {
    move(8 - 16 * facing, 0);  // hops back from the player
    if (t == 20) play_sound(sound("Sound\\e_soad.wav"), 1, 1);
  }
  // Frames 40 to 99 dash 15 px a frame toward the facing with a slash contact box. A move result
  // of 1 jumps t to 100, so only the wind-down to 120 remains.
  if (t >= 40 && t <= 99) {
    trail_pose(*this, t - 40);
    has_contact_shot = 1;
    arm_contact_shot(power, 30);
    if (shot* box = shot_at(0)) box->element = elements::slash;
    if (move(30 * facing - 15, 0) == 1) t = 100;
  }
  if (t >= 120) {
    // The contact box is disarmed and reset before the state returns to 0.
    has_contact_shot = 0;
    if (shot* box = shot_at(0)) box->reset();
    state = 0;
    t = 0;
  }
}

void ningenking::think(deer& player) {
  start_dying_when_beaten();
  switch (state) {
    case 0:  // falling; gravity lands it in state 1
      image = sheet_cell(sheet, 0);
      break;
    case 1:
      keep_distance(player);
      break;
    case 2:
      if (hp > 800) {
        sword_volley(player);
      } else {
        lunges(player);
      }
      break;
    case 3:
      crosses(player);
      break;
    case 4:
      charge(player);
      break;
    case 10:
      run_dying(dying);
      break;
    default:
      break;
  }
}
