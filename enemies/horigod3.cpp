#include "enemies/horigod3.h"

#include <array>
#include <cmath>

#include "core/draw.h"
#include "core/sound_catalogue.h"

namespace {

using angles::half_pi;
using angles::pi;
using angles::two_pi;

constexpr enemy_constants constants{.hp = 7000,
                                    .width = horigod3::full_width,
                                    .height = 200,
                                    .power = 45,
                                    .shots = 200,
                                    .element = 7,
                                    .flags = enemy_flag::flying | enemy_flag::contact};
constexpr image_group sheet = images("Image\\horigod3.png");
constexpr image_group sparks = images("Image\\efect42.png");
constexpr dying_sequence dying{.sheet = sheet, .frames = dying_frames::fixed, .cell = 2,
                               .blink_from = 28, .end = 28};

// The width counts the drifts down to the great attack: 200 at first, one
// less after every drift, the great attack at the drift that finds 193.
constexpr int32_t darkest_width = 193;

// The phase lives in scratch: 1 and 3 during the phase cut-ins.
constexpr int32_t first_phase_hp = 4000;
constexpr int32_t second_phase_hp = 1500;
constexpr int32_t first_cutin_state = 11;
constexpr int32_t second_cutin_state = 12;
constexpr int32_t cutin_frame = 80;

// anim_counter cycles 0 to 300 and paces the rain.
constexpr int32_t rain_cycle = 300;

// The attacks after a drift by random_up_to(6).
constexpr std::array<int32_t, 7> attacks{2, 3, 4, 5, 6, 8, 9};

constexpr int32_t bullet_kind = 5;
constexpr int32_t fire_kind = 26;
constexpr int32_t flame_kind = 4;
constexpr int32_t fire_wave_kind = 27;
constexpr int32_t star_kind = 44;
constexpr int32_t spirit_kind = 56;
constexpr int32_t whirl_kind = 59;
constexpr int32_t light_rain_kind = 60;
constexpr int32_t dark_rain_kind = 61;
constexpr int32_t water_kind = 76;

void play_call() { play_sound(sound("Sound\\sensei1.wav"), 1, 1); }
void play_cast() { play_sound(sound("Sound\\sensei2.wav"), 1, 1); }

// Two even draws: a step of -2, -1, 1 or 2.
int32_t drift_step() {
  const int32_t r1 = random_up_to(1);
  const int32_t r2 = random_up_to(1);
  return static_cast<int32_t>((r2 - 0.5) * (2 * r1 + 2));
}

}  // namespace

horigod3::horigod3() { build(constants); }

void horigod3::think(deer& player) {
  // Harmless to touch but while it charges.
  has_contact_shot = 0;
  if (!shots.empty()) shots[0].active = 0;
  if (state != great_attack_state) rain(player);
  start_dying_when_beaten();
  anim_counter = anim_counter < rain_cycle ? anim_counter + 1 : 0;
  switch (state) {
    case 0:
      image = sheet_cell(sheet, 0);
      param_b = drift_step();
      param_a = drift_step();
      state = 1;
      break;
    case 1:
      drift(player);
      break;
    case 2:
      rising_spirits(player);
      break;
    case 3:
      charge(player);
      break;
    case 4:
      fire_waves();
      break;
    case 5:
      turning_cross();
      break;
    case 6:
      burst(player);
      break;
    case great_attack_state:
      great_attack(player);
      break;
    case 8:
      crossing_streams();
      break;
    case 9:
      whirl();
      break;
    case first_cutin_state:
      phase_cutin(11, 2);
      break;
    case second_cutin_state:
      phase_cutin(12, 4);
      break;
    case 10:
      run_dying(dying);
      break;
    default:
      break;
  }
}

// After the phase cut-ins, light falls from the top edge near the player
// three or four times a cycle, and in the last phase two darker shots
// cross in from the top corners.
void horigod3::rain(const UNIT& player) {
  const int32_t phase = scratch;
  if ((phase == 2 || phase == 4) && anim_counter % 100 == 0) {
    fire_shot(power / 3, player.x - 400 + random_up_to(800), 0, half_pi, light_rain_kind);
  }
  if (phase == 4 && anim_counter % 100 == 25) {
    const double a = random_up_to(300) * half_pi / 300;
    fire_shot_mode(power / 3, 0, 0, a, dark_rain_kind, 1);
    fire_shot_mode(power / 3, 620, 0, pi - a, dark_rain_kind, 1);
  }
}

void horigod3::drift(const UNIT& player) {
  const int32_t t = ++state_timer;
  image = sheet_cell(sheet, t < 20 ? 0 : 1);
  facing = centre_x(*this) < player.x + player.width ? 1 : 0;
  if (move(2 * param_a, 0) == 1) param_a = -param_a;
  if (move(0, 2 * param_b) == 1) param_b = -param_b;
  if (t > 30) decide();
}

// Seven drifts lead to attacks or phase cut-ins, the eighth to the great
// attack, whatever the HP.
void horigod3::decide() {
  state_timer = 0;
  if (width <= darkest_width) {
    state = great_attack_state;
    width = full_width;
    return;
  }
  --width;
  const int32_t r = random_up_to(static_cast<int32_t>(attacks.size()) - 1);
  if (hp < first_phase_hp && scratch == 0) {
    scratch = 1;
    state = first_cutin_state;
  } else if (hp < second_phase_hp && scratch == 2) {
    scratch = 3;
    state = second_cutin_state;
  } else {
    state = attacks[static_cast<size_t>(r)];
  }
}

// Three spirits rise from below the player.
void horigod3::rising_spirits(const UNIT& player) {
  image = sheet_cell(sheet, 2);
  if (++state_timer == 10) {
    fire_shot(power, player.x, player.y + 330, 0.0, spirit_kind);
    fire_shot(power, player.x - 200, player.y + 350, 0.0, spirit_kind);
    fire_shot(power, player.x + 200, player.y + 330, 0.0, spirit_kind);
  }
  end_attack_after(30);
}

// Up, a look at the player, a charge of 13 px a frame until a wall, and
// back; the body hurts from frame 61 to 164.
void horigod3::charge(const UNIT& player) {
  record(3, state_timer - 15, 5, x, y, image, facing);
  ++state_timer;
  if (state_timer < 20) ++state_timer;
  const int32_t t = state_timer;
  image = sheet_cell(sheet, t < 5 ? 0 : 1);
  if (t < 30) move(0, -8);
  if (t == 60) {
    const double aim = aim_at(player);
    param_a = static_cast<int32_t>(13 * std::cos(aim));
    param_b = static_cast<int32_t>(13 * std::sin(aim));
  }
  if (t >= 61 && t <= 99) {
    const int32_t across = move(param_a, 0);
    const int32_t along = move_optional_platforms(0, param_b, false);
    if (across == 1 || along == 1) state_timer = 100;
  }
  if (t >= 120 && t <= 139) {
    move(-param_a, 0);
    move_optional_platforms(0, -param_b, false);
  }
  if (t >= 61 && t <= 164) {
    has_contact_shot = 1;
    if (!shots.empty()) shots[0].active = 1.0;
  }
  end_attack_after(164);
}

// A jittering climb, then fire waves dropped from both sides of the body.
void horigod3::fire_waves() {
  image = sheet_cell(sheet, 2);
  const int32_t t = ++state_timer;
  if (t < 40) {
    move(0, -5);
    move(static_cast<int32_t>((((t / 3) % 2) - 0.5) * 10), 0);
  }
  if (t >= 40 && t <= 79) {
    if (t % 10 == 0) {
      fire_shot(power, x, y, 0.0, fire_wave_kind);
    } else if (t % 5 == 0) {
      fire_shot(power, x + width - 50, y, 1.0, fire_wave_kind);
    }
  }
  end_attack_after(80);
}

// Crosses of four stars, turning a little between volleys.
void horigod3::turning_cross() {
  image = sheet_cell(sheet, 2);
  const int32_t t = ++state_timer;
  if (t % 5 == 0 && t > 20 && t < 70) {
    for (int32_t k = 0; k < 4; ++k) {
      fire_from_centre(power, 40, t * two_pi / 300 + k * half_pi, star_kind);
    }
  }
  end_attack_after(89);
}

// A flame at the player and six stars about it.
void horigod3::burst(const UNIT& player) {
  const int32_t t = ++state_timer;
  if (t < 7) {
    image = sheet_cell(sheet, 0);
  } else if (t < 14) {
    image = sheet_cell(sheet, 2);
  } else if (t < 30) {
    image = sheet_cell(sheet, 3);
  } else if (t < 50) {
    image = sheet_cell(sheet, 4);
  } else if (t < 55) {
    image = sheet_cell(sheet, 3);
  } else if (t < 60) {
    image = sheet_cell(sheet, 2);
  }
  if (t == 30) {
    const double aim = aim_at(player);
    fire_from_centre(power, 100, aim, flame_kind);
    for (const double off : {pi / 6, pi / 3, pi / 2}) {
      fire_from_centre(power, 30, aim + off, star_kind);
      fire_from_centre(power, 30, aim - off, star_kind);
    }
  }
  end_attack_after(59);
}

// A rise bouncing across the arena, cut-in 27 that clears every shot but
// the body box, then 600 frames of aimed bullets and rings of water.
void horigod3::great_attack(const UNIT& player) {
  image = sheet_cell(sheet, 6);
  const int32_t t = ++state_timer;
  if (t == 1) play_call();
  if (t >= 15 && t <= 99) {
    if (move(12 * param_a - 6, 0) == 1) param_a = 1 - param_a;
    move_optional_platforms(0, -10, false);
  }
  if (t == 20) {
    show_move_cutin(27);
    for (size_t i = 1; i < shots.size(); ++i) shots[i].reset();
  }
  if (t >= 100 && t <= 699 && t % 25 == 5) {
    play_cast();
    const int32_t cx = centre_x(*this);
    const int32_t cy = centre_y(*this);
    const double aim = aim_at(player);
    fire_shot(power / 4, cx - 28, cy - 13, aim, bullet_kind);
    fire_shot(power / 4, cx + 2, cy - 13, aim, bullet_kind);
    fire_shot(power / 4, cx - 13, cy - 28, aim, bullet_kind);
    fire_shot(power / 4, cx - 13, cy + 2, aim, bullet_kind);
    if (t % 50 == 5) {
      for (int32_t k = 0; k < 11; ++k) fire_from_centre(power / 2, 30, k * two_pi / 11, water_kind);
    }
  }
  if (t >= 750) {
    state = 0;
    state_timer = 0;
  }
}

// Water and fire in two streams sweeping across below the body.
void horigod3::crossing_streams() {
  constexpr std::array<int32_t, 4> cells{2, 3, 4, 3};
  image = sheet_cell(sheet, cells[static_cast<size_t>((state_timer / 5) % 4)]);
  const int32_t t = ++state_timer;
  if (t < 20) move(0, -5);
  if (t % 5 == 0 && t > 20 && t < 100) {
    const int32_t r = random_up_to(100);
    const double a = (t - 20) * pi / 85 + half_pi - pi / 6 + r * pi / 300;
    fire_shot(power / 2, centre_x(*this) - 30, y + 150, a, water_kind);
    fire_shot(power / 2, centre_x(*this), y + 150, pi - a, fire_kind);
  }
  end_attack_after(119);
}

// The great whirl, turning the way the god faces.
void horigod3::whirl() {
  const int32_t t = ++state_timer;
  image = sheet_cell(sheet, t >= 21 && t <= 240 ? 6 : 4);
  if (t == 20) fire_shot(2 * power, x, y - 140, facing, whirl_kind);
  if (t >= 21 && t <= 39) move(0, -12);
  if (t >= 231 && t <= 249) move(0, 7);
  end_attack_after(270);
}

void horigod3::phase_cutin(int32_t move_id, int32_t phase) {
  image = sheet_cell(sheet, 2);
  if (++state_timer < cutin_frame) return;
  show_move_cutin(move_id);
  scratch = phase;
  state = 0;
  state_timer = 0;
}

void horigod3::end_attack_after(int32_t last_frame) {
  if (state_timer > last_frame) {
    state = 0;
    state_timer = 0;
  }
}

void horigod3::draw() {
  Czanzou::draw(110);
  const int32_t cx = centre_x(*this);
  const int32_t cy = centre_y(*this);
  const int32_t t = state_timer;
  if (blink % 4 < 2) {
    // 255 at full width, 33 darker for each drift since the great attack.
    const int32_t level = 33 * width - 6345;
    set_draw_brightness(level, level, level);
    draw_body();
    set_draw_brightness(255, 255, 255);
  }
  if (state == 3) {
    // The ring grows out of the body in a second, then spins once a second.
    const bool grown = t >= 60;
    const double radius = grown ? 100.0 : 100.0 * t / 60;
    const double scale = grown ? 1.0 : t / 60.0;
    const double turn = grown ? t * two_pi / 60 : 0.0;
    const kit_handle spark = sheet_cell(sparks, t % 2);
    for (int32_t i = 0; i < 20; ++i) {
      const double phi = i * two_pi / 20 + turn;
      draw_world_image_rotated_mirror_alpha(static_cast<int32_t>(cx + std::cos(phi) * radius),
                                            static_cast<int32_t>(cy + std::sin(phi) * radius),
                                            scale, t * pi / 30, spark, 190, 0);
    }
  }
  if (state == great_attack_state && t < 15) {
    const kit_handle flash = sheet_cell(sheet, 5);
    set_draw_brightness(255, 255, 100);
    draw_world_image_rotated_mirror_alpha(cx, cy, t * 0.25, t * pi / 30, flash, (19 - t) * 10, 0);
    draw_world_image_rotated_mirror_alpha(cx, cy, t / 5.0, pi / 3 - t * pi / 30, flash,
                                          (19 - t) * 10, 0);
    set_draw_brightness(255, 255, 255);
  }
  draw_shots();
}
