// Steered and patterned bullets. Each follows its own timetable; the firer
// only gives the start point, the angle and, for some, the mode.
#include "actors/shot_steered.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "actors/angles.h"
#include "actors/shot_forms.h"
#include "actors/shot_kinds.h"
#include "core/draw.h"
#include "core/image_catalogue.h"
#include "core/sound_catalogue.h"

namespace shot_kinds {
namespace {

using angles::half_pi;
using angles::pi;
using angles::three_half_pi;
using angles::two_pi;
using shot_forms::draw_centred;
using shot_forms::draw_plain;

// The image centred at the box centre moved back along a direction.
void draw_centred_back(const shot& s, double direction, double back, double scale,
                       double rotation, int32_t opacity) {
  const double cx = s.x + s.width / 2 - back * std::cos(direction);
  const double cy = s.y + s.height / 2 - back * std::sin(direction);
  draw_world_image_rotated_alpha(whole(cx), whole(cy), scale, rotation, s.image, opacity);
}

// Ten shrinking, spinning copies trailing behind the bullet.
void draw_spinning_trail(const shot& s, double direction, double spacing) {
  for (int32_t i = 0; i <= 9; ++i) {
    draw_centred_back(s, direction, spacing * i, 1 - 0.1 * i, (s.age - i) * two_pi / 20,
                      140 - 14 * i);
  }
}

constexpr double whirl_turn = 0.157079632675;        // a twentieth of a half turn
constexpr double great_whirl_turn = 0.02617993877916667;
constexpr double spiral_turn = 0.12566370614;
constexpr int32_t other_sense_age = 500;  // the second timeline of the whirls

}  // namespace

// 18: waits, then darts faster and faster.
void darting_star_update(shot& s) {
  if (s.age == 0) set_box(s, 20, 20, 7, 5, 30, 1);
  s.image = images("Image\\efect19.png")[(s.age / 3) % 2];
  double speed = 9;
  if (s.age < 60) {
    speed = 0;
  } else if (s.age <= 89) {
    speed = 1;
  } else if (s.age <= 109) {
    speed = 3;
  } else if (s.age <= 139) {
    speed = 6;
  }
  move_along(s, speed);
  age_and_expire(s, 300);
}

void darting_star_draw(const shot& s) {
  for (int32_t i = 0; i <= 8; ++i) {
    draw_centred(s, 0.8 + 0.1 * i, s.age * two_pi / 20, 100 - 10 * i);
  }
  if (s.age > 140) draw_spinning_trail(s, s.angle, 8);
}

// 20: mode 0 speeds up from rest; any other mode is its speed.
void gust_bullet_update(shot& s) {
  if (s.age == 0) set_box(s, 30, 30, 5, 5, 5, 1);
  s.image = images("Image\\efect21.png")[(s.age % 6) / 3];
  const double speed = s.mode != 0 ? s.mode : (s.age < 32 ? s.age / 4 : 8);
  move_along(s, speed);
  age_and_expire(s, 220);
}

void gust_bullet_draw(const shot& s) {
  draw_centred(s, 1.0, s.mode == 0 ? s.angle : s.age * two_pi / 10, 160);
}

// 29: a whirlwind running circles; angle 0 turns it clockwise.
void whirlwind_update(shot& s) {
  if (s.age == 0) {
    set_box(s, 40, 40, 5, 5, 40, 1);
    play_sound(sound("Sound\\e_tumuji.wav"), 1, 1);
    if (s.angle == 0) s.age = other_sense_age;
    s.angle = -half_pi;
  }
  const bool clockwise = s.age >= other_sense_age;
  if (s.age == (clockwise ? 620 : 120)) {
    s.reset();
    return;
  }
  s.angle += clockwise ? whirl_turn : -whirl_turn;
  ++s.age;
  move_along(s, 25);
  s.image = images("Image\\efect28.png")[(s.age % 8) / 4];
}

void whirlwind_draw(const shot& s) { draw_centred(s, 1.0, s.angle, 160); }

// 59: the great whirl, a slow wide turn; angle 0 turns it the other way.
void great_whirl_update(shot& s) {
  if (s.age == 0) {
    set_box(s, 200, 200, 5, 5, 40, 1);
    s.image = images("Image\\efect54.png");
    if (s.angle == 0) {
      s.angle = pi;
      s.age = other_sense_age;
    } else {
      s.angle = 0;
    }
  }
  const bool other_sense = s.age >= other_sense_age;
  if (s.age == (other_sense ? 740 : 240)) {
    s.reset();
    return;
  }
  if (s.age % 20 == 0) play_sound(sound("Sound\\e_swing.wav"), 1, 1);
  s.angle += other_sense ? -great_whirl_turn : great_whirl_turn;
  ++s.age;
  move_along(s, 7);
}

void great_whirl_draw(const shot& s) { draw_centred(s, 1.0, s.age * two_pi / 25, 180); }

// 82: mode 0 runs a box path (the angle is its sideways speed); a positive
// mode darts in bursts and tells its owner each new burst by mode 2; a
// negative mode stands until its owner clears it.
void patrol_orb_update(shot& s) {
  if (s.age == 0) set_box(s, 20, 20, 8, 5, 30, 1);
  ++s.age;
  s.image = images("Image\\efect68.png")[s.age % 12 < 6 ? 0 : 1];
  if (s.mode == 0) {
    if (s.age >= 180) {
      s.reset();
    } else if (s.age < 10) {
      s.y += 15;
    } else if (s.age < 40) {
      s.x += s.angle;
    } else if (s.age >= 80) {
      s.y -= 15;
    }
  } else if (s.mode > 0) {
    if (s.age > 509) {
      s.reset();
      return;
    }
    s.mode = s.age % 60 == 0 ? 2 : 1;
    if (s.age % 60 < 30) move_along(s, 5);
  }
}

void patrol_orb_draw(const shot& s) {
  for (int32_t k = 4; k >= 1; --k) {
    draw_centred(s, 0.8 + 0.1 * k, s.age * two_pi / 20, 20 * (5 - k));
  }
  double direction = s.angle;
  double step = 0;
  if (s.mode == 0) {
    if (s.age < 10) {
      direction = half_pi;
      step = 3;
    } else if (s.age < 40) {
      direction = s.angle > 0 ? 0 : pi;
      step = std::fabs(s.angle);
    } else if (s.age >= 80) {
      direction = three_half_pi;
      step = 5;
    }
  } else {
    const int32_t phase = s.age % 60;
    step = phase < 10 ? phase / 2 : (phase < 30 ? 5 : 0);
  }
  draw_spinning_trail(s, direction, step);
}

// 84: flies out along the mode's direction, then along its angle out and
// back; it can hit only from age 60.
void rebound_shot_update(shot& s) {
  if (s.age == 0) set_box(s, 30, 30, 6, 0, 1, 0);
  if (s.age < 60) {
    static constexpr int32_t flutter[4] = {0, 1, 2, 1};
    s.image = images("Image\\efect40.png")[flutter[(s.age / 3) % 4]];
    const double speed = s.age <= 14 ? 12 : (s.age <= 29 ? 6 : (s.age <= 44 ? 2 : 1));
    const double direction = s.mode / 1000.0;
    s.x += speed * std::cos(direction);
    s.y += speed * std::sin(direction);
  } else {
    s.active = 1;
    if ((s.age / 3) % 2 == 0) {
      s.image = s.angle < 0 ? images("Image\\efect08.png")[0] : images("Image\\efect02.png")[0];
    }
    const int32_t d = s.angle < 0 ? 6 : 3;
    int32_t speed = 0;
    if (s.age < 80) {
      speed = (80 - s.age) * 2 / d;
    } else if (s.age < 100) {
      speed = -((s.age - 80) * 2 / d);
    } else {
      speed = -((120 - s.age) * 2 / d);
    }
    move_along(s, speed);
  }
  age_and_expire(s, 121);
}

void rebound_shot_draw(const shot& s) {
  if (s.age < 60) {
    draw_centred(s, 0.6, 0.0, 255);
  } else {
    draw_plain(s, 1, 140);
  }
}

// 86: a pillar that grows up and down around its middle as it goes.
void rising_pillar_update(shot& s) {
  if (s.age == 0) set_box(s, 20, 2, 8, 3, 30, 1);
  s.image = images("Image\\efect71.png")[(s.age / 5) % 2];
  s.height += 2;
  s.y -= 1;
  s.x += facing_step(s, 20);
  age_and_expire(s, 50);
}

void rising_pillar_draw(const shot& s) {
  const int32_t left = whole(s.x);
  const int32_t right = whole(s.x + s.width);
  for (int32_t k = 10; k >= -2; k -= 2) {
    const int32_t top = whole(s.y + k * s.height / 30);
    const int32_t bottom = whole(s.y + s.height - k * s.height / 30);
    draw_world_image_quad_alpha(left, top, right, top, right, bottom, left, bottom, s.image, 1,
                                32 + 3 * (10 - k) / 2);
  }
}

// 87: gathers speed for 20 frames, then runs at 15.
void dash_blade_update(shot& s) {
  if (s.age == 0) set_box(s, 50, 50, 8, 3, 30, 1);
  s.image = images("Image\\efect72.png")[(s.age / 5) % 2];
  move_along(s, s.age < 20 ? 0.75 * s.age : 15);
  age_and_expire(s, 70);
}

void dash_blade_draw(const shot& s) {
  for (int32_t k = 5; k >= 0; --k) {
    draw_centred_back(s, s.angle, 7 * k, 1.0, s.angle, 25 * (6 - k));
  }
}

// 105: drawn back, held, then thrown; harmless until it is thrown.
void thrown_blade_update(shot& s) {
  if (s.age == 0) {
    set_box(s, 50, 50, 1, 5, 30, 0);
    s.image = images("Image\\efect82.png");
  }
  ++s.age;
  if (s.age >= 120) {
    s.reset();
    return;
  }
  double speed = 11;
  if (s.age < 10) {
    speed = -5;
  } else if (s.age < 15) {
    speed = s.age - 15;
  } else if (s.age < 20) {
    speed = 0;
  } else if (s.age < 25) {
    speed = 2 * s.age - 40;
  }
  if (s.age >= 20) s.active = 1;
  move_along(s, speed);
}

void thrown_blade_draw(const shot& s) {
  draw_centred(s, 1.0, s.age * two_pi / 20, s.age < 20 ? 10 * s.age : 255);
}

// 107: a dark copy of its owner dashing sideways.
void shadow_dash_update(shot& s) {
  if (s.age == 0) {
    set_box(s, 100, 50, 8, 0, 50, 1);
    s.image = images("Image\\ban.png")[0];
  }
  const double speed = s.age < 30 ? s.age / 2 : 15;
  s.x += s.angle == 0 ? -speed : speed;
  age_and_expire(s, 300);
}

void shadow_dash_draw(const shot& s) {
  set_draw_brightness(50, 50, 50);
  const int32_t facing = whole(s.angle);
  const double side = s.angle == 1 ? -10 : 10;
  for (int32_t j = std::min(s.age, 6); j >= 0; --j) {
    draw_world_image_alpha(whole(s.x + side * j), whole(s.y), facing, s.image, (7 - j) * 20);
  }
  set_draw_brightness(255, 255, 255);
}

// 110: a spiral that opens as it turns less and less.
void spiral_update(shot& s) {
  if (s.age == 0) set_box(s, 20, 20, 0, 0, 30, 1);
  s.image = images("Image\\efect86.png")[(s.age / 5) % 2];
  const double turn = spiral_turn / (s.age / 46 + 1);
  s.angle += s.mode == 0 ? turn : -turn;
  move_along(s, 4);
  age_and_expire(s, 1200);
}

}  // namespace shot_kinds
