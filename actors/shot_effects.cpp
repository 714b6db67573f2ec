// Sparkles, rings, particles, wind-ups and target signs. They live in shot
// slots so their owners can fire and time them like attacks, but none of
// them is ever active: they hit nothing.
#include <cmath>

#include "actors/angles.h"
#include "actors/shot_forms.h"
#include "actors/shot_kinds.h"
#include "core/draw.h"
#include "core/image_catalogue.h"
#include "core/sound_catalogue.h"

namespace shot_kinds {
namespace {

using angles::pi;
using shot_forms::draw_centred;
using shot_forms::draw_point_centred;

void set_box(shot& s, double size, int32_t element) {
  s.width = size;
  s.height = size;
  s.element = element;
}

}  // namespace

// 77: a gust of wind, drawn as a slanted sheet of air.
void wind_update(shot& s) {
  if (s.age == 0) {
    set_box(s, 100, 8);
    play_sound(sound("Sound\\e_wind.wav"), 1, 1);
  }
  if (s.age >= 120) {
    s.reset();
    return;
  }
  ++s.age;
  s.image = images("Image\\efect63.png")[(s.age / 2) % 10];
}

void wind_draw(const shot& s) {
  // Facing right the sheet leans forward; any other angle mirrors it.
  const int32_t side = s.angle == 1 ? 1 : -1;
  const int32_t x = whole(s.x);
  const int32_t y = whole(s.y);
  auto sheet = [&](int32_t grow, int32_t opacity) {
    const int32_t gx = side * grow;
    const int32_t gy = 3 * grow;
    draw_world_image_quad_alpha(x - gx, y + gy, x + side * 80 + gx, y - 80 - gy,
                                x + side * 120 + gx, y - 40 - gy, x + side * 40 - gx,
                                y + 40 + gy, s.image, 1, opacity);
  };
  sheet(0, 140);
  for (int32_t i = 0; i <= 4; ++i) sheet(i, 90 - 15 * i);
}

// 92: the wind-up glow before a big move.
void windup_update(shot& s) {
  if (s.age == 0) {
    set_box(s, 0, 0);
    s.blink = 999;
  }
  if (age_and_expire(s, 35)) return;
  const int32_t first = s.angle == 3 ? 8 : 0;
  s.image = images("Image\\efect77.png")[first + s.age / 5];
}

void windup_draw(const shot& s) {
  const double age = s.age;
  auto copy = [&](double scale, double opacity) {
    if (opacity < 0) return;
    draw_point_centred(s, scale, 0.0, whole(opacity));
  };
  if (s.angle == 1) {
    for (int32_t k = 10; k >= 0; --k) {
      copy(age / 10 + 4 + 0.05 * k, (22 - s.age) * k * 0.125);
    }
  } else if (s.angle == 0 || s.angle == 3) {
    for (int32_t k = 5; k >= 0; --k) {
      copy(age / 10 + 2 + 0.1 * k, (22 - s.age) * k / 3);
    }
  } else {
    for (int32_t k = 5; k >= 0; --k) {
      copy(age / 20 + 1 + 0.05 * k, (22 - s.age) * k / 3);
    }
  }
}

// 96: the rings that spread from the fallen player.
void death_ring_update(shot& s) {
  move_along(s, 3);
  age_and_expire(s, 30);
}

void death_ring_draw(const shot& s) {
  const uint32_t red = make_colour(150, 0, 0);
  for (int32_t r = 0; r < 3; ++r) {
    draw_world_circle(whole(s.x), whole(s.y), s.age + r, red, 0);
  }
}

// 98: the healing sparkle; the player keeps it at its body's middle.
void heal_sparkle_update(shot& s) {
  if (age_and_expire(s, 29)) return;
  s.image = images("Image\\efect84.png")[s.age / 2];
}

void heal_sparkle_draw(const shot& s) {
  // Shrinks from about 2.2 to 1 while it fades in.
  draw_point_centred(s, (30.0 - s.age) / 24 + 1, pi - s.angle * pi, 5 * s.age);
}

// 112: the rising particles of the player's death.
void death_particle_update(shot& s) {
  if (s.age == 0) set_box(s, 20, 7);
  if (age_and_expire(s, 20)) return;
  s.x += 4 * std::cos(s.angle);
  s.y += 4 * std::sin(s.angle) - s.age / 4;
  s.image = images("Image\\efect19.png")[(s.age / 3) % 2];
}

void death_particle_draw(const shot& s) {
  draw_centred(s, s.age / 6.0 + 1, 0.0, (25 - s.age) * 6);
}

// 113: the player's gleam.
void gleam_update(shot& s) {
  if (s.age == 0) {
    set_box(s, 40, 7);
    s.image = images("Image\\efect23.png");
  }
  age_and_expire(s, 25);
}

void gleam_draw(const shot& s) {
  const double rotation = (s.angle - 1) * angles::half_pi + 7 * pi / 4;
  if (s.age <= 14) {
    draw_point_centred(s, 1.0, rotation, 255);
  } else {
    draw_point_centred(s, (s.age - 15) / 5.0 + 1, rotation, 615 - 24 * s.age);
  }
}

// 114: the player's life stone, three pairs closing in on its point.
void life_stone_update(shot& s) {
  if (s.age == 0) {
    set_box(s, 50, 7);
    s.image = images("Image\\efect87.png");
  }
  age_and_expire(s, 25);
}

void life_stone_draw(const shot& s) {
  const double radius = (25 - s.age) * 4;
  for (int32_t j = 0; j <= 2; ++j) {
    const double a = (s.age - 2 * j) * angles::two_pi / 25;
    const double scale = 1 - j / 3.0;
    const int32_t opacity = 200 - 70 * j;
    for (const double turn : {a, a + pi}) {
      draw_world_image_rotated_alpha(whole(s.x + radius * std::cos(turn)),
                                     whole(s.y + radius * std::sin(turn)), scale, 0.0,
                                     s.image, opacity);
    }
  }
}

// 119: the sign that marks where an attack will land.
void target_sign_update(shot& s) {
  if (s.age == 0) play_sound(sound("Sound\\e_target.wav"), 1, 1);
  if (age_and_expire(s, 30)) return;
  if (s.age == 15) play_sound(sound("Sound\\e_target.wav"), 1, 1);
  s.image = images("Image\\target.png")[(s.age / 2) % 2];
}

void target_sign_draw(const shot& s) { draw_point_centred(s, 1.0, s.angle, 255); }

}  // namespace shot_kinds
