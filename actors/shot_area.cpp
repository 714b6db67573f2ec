// Falling, bouncing and area attacks. The ground-bound kinds probe the live
// stage's tile map as they move; the area kinds stand and burn or burst.
#include "actors/shot_area.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "actors/angles.h"
#include "actors/shot_forms.h"
#include "actors/shot_kinds.h"
#include "core/draw.h"
#include "core/globals.h"
#include "core/image_catalogue.h"
#include "core/sound_catalogue.h"
#include "core/stage.h"

namespace shot_kinds {
namespace {

using angles::pi;
using angles::two_pi;
using shot_forms::draw_centred;
using shot_forms::draw_plain;

// Probe modes of shot::move.
constexpr int32_t by_corners = 0;
constexpr int32_t by_bottom_centre = 1;
constexpr int32_t by_centre = 2;

// Phase starts of the multi-phase kinds.
constexpr int32_t breaking_age = 240;  // rocks
constexpr int32_t landed_age = 300;    // waves, bombs, stuck shots
constexpr int32_t bomb_blast_age = 480;

// The code under a shot's bottom centre; 0 without a live stage.
int32_t code_below(const shot& s) {
  if (current_stage == nullptr) return 0;
  return current_stage->map.tile_at(whole(s.x + s.width / 2), whole(s.y + s.height));
}

// A rock flies until the map stops it (or, for the boulder, a hit), then
// breaks for ten frames without hurting.
void rock_frame(shot& s, double dx, double dy) {
  const auto sheet = images("Image\\efect13.png");
  if (s.age < breaking_age) {
    s.image = sheet[0];
    if (s.move(dx, dy, by_centre) == 1) {
      s.mode = 1;
      s.age = breaking_age;
    }
  }
  ++s.age;
  if (s.age < breaking_age) return;
  s.active = 0;
  s.image = s.age < 245 ? sheet[1] : sheet[2];
  if (s.age >= 250) s.reset();
}

// A wave runs along the floor until a ledge, a slowing floor or a wall.
void run_wave(shot& s, int32_t element, double speed, image_group sheet, int32_t first_cell,
              sound_ref run_sound) {
  s.element = element;
  s.active = 1;
  const int32_t phase = s.age % 15;
  s.image = sheet[first_cell + (phase < 5 ? 0 : (phase < 10 ? 1 : 2))];
  if (s.age % 20 == 1) {
    s.mode = 1;
    play_sound(run_sound, 1, 1);
  }
  if (s.age >= 600) {
    s.reset();
    return;
  }
  const int32_t below = code_below(s);
  if (below == 0 || below == tilemap::slowing_code) {
    s.reset();
    return;
  }
  if (s.move(speed, 0, by_bottom_centre) == 1) s.reset();
}

void draw_spinning(const shot& s, int32_t opacity) {
  const double turn = s.age * two_pi / 20;
  draw_centred(s, 1.0, s.angle == 1 ? turn : -turn, opacity);
}

}  // namespace

// 13: a thrown rock: up at first, then falling faster every 7 frames.
void thrown_rock_update(shot& s) {
  if (s.age == 0) {
    set_box(s, 50, 50, 6, 8, 40, 1);
    s.mode = 0;
    play_sound(sound("Sound\\ulvaq07.wav"), 1, 1);
  }
  rock_frame(s, facing_step(s, 6), s.age / 7 - 2);
}

void earthen_draw(const shot& s) { draw_plain(s, s.angle == 0 ? 0 : 1, 210); }

// 14: the earth wave drops to the floor, stands up and runs along it.
void earth_wave_update(shot& s) {
  if (s.age == 0) {
    set_box(s, 30, 30, 6, 10, 20, 0);
    s.mode = 0;
    play_sound(sound("Sound\\e_ball.wav"), 1, 1);
  }
  ++s.age;
  if (s.age < breaking_age) {
    s.image = images("Image\\efect15.png")[s.age % 6 < 3 ? 0 : 1];
    if (s.move(0, s.age / 6, by_bottom_centre) == 1) {
      s.image = blank_image();
      s.age = landed_age;
      s.y -= 90;
      s.width = 60;
      s.height = 120;
    }
  } else if (s.age < landed_age) {
    s.reset();  // never landed
  } else {
    run_wave(s, 6, facing_step(s, 5), images("Image\\efect14.png"), 0,
             sound("Sound\\e_ewave.wav"));
  }
}

// 24: a target sign, then a column of water over a 200-pixel square.
void water_strike_update(shot& s) {
  if (s.age == 0) {
    set_box(s, 200, 200, 4, 2, 60, 0);
    play_sound(sound("Sound\\e_target.wav"), 1, 1);
    if (current_stage != nullptr) {
      // Upper bounds first, so a map smaller than the box keeps it at 0.
      s.x = std::max(0.0, std::min(s.x, current_stage->map.width - 200.0));
      s.y = std::max(0.0, std::min(s.y, current_stage->map.height - 200.0));
    }
  }
  ++s.age;
  if (s.age >= 75) {
    s.reset();
    return;
  }
  if (s.age == 15) play_sound(sound("Sound\\e_target.wav"), 1, 1);
  if (s.age == 30) play_sound(sound("Sound\\e_waterg.wav"), 1, 1);
  if (s.age < 30) {
    s.image = images("Image\\target.png")[(s.age / 2) % 2];
  } else if (s.age <= 50) {
    s.image = images("Image\\efect59.png")[(s.age - 30) / 3];
  }
  if (s.age >= 40) s.active = 1;
}

void water_strike_draw(const shot& s) {
  if (s.age < 30) {
    draw_centred(s, 1.0, s.angle, 255);
    return;
  }
  const double rotation = -s.age * two_pi / (s.age < 45 ? 90 : 45);
  for (int32_t k = 5; k >= 1; --k) {
    int32_t opacity = 15 * (6 - k);
    if (s.age < 38) opacity /= 38 - s.age;
    draw_centred(s, 4 + k / 10.0, rotation, opacity);
  }
}

// 27: the fire wave falls straight down and runs without changing its box.
void fire_wave_update(shot& s) {
  const auto sheet = images("Image\\efect26.png");
  if (s.age == 0) {
    set_box(s, 60, 120, 3, 10, 20, 0);
    s.mode = 0;
    play_sound(sound("Sound\\e_ball.wav"), 1, 1);
  }
  ++s.age;
  if (s.age < breaking_age) {
    s.image = sheet[0];
    if (s.move(0, 6, by_bottom_centre) == 1) {
      s.image = blank_image();
      s.age = landed_age;
    }
  } else if (s.age < landed_age) {
    s.reset();
  } else {
    run_wave(s, 3, std::trunc(s.angle) * 10 - 5, sheet, 1, sound("Sound\\e_fwave.wav"));
  }
}

// 31: a shot that sticks in the wall it meets and still hurts there.
void sticking_shot_update(shot& s) {
  if (s.age == 0) {
    set_box(s, 30, 30, 1, 5, 10, 1);
    play_sound(sound("Sound\\e_shot.wav"), 1, 1);
  }
  ++s.age;
  if (s.age == breaking_age || s.age >= 600) {
    s.reset();
    return;
  }
  s.image = images("Image\\efect30.png")[(s.age / 2) % 3];
  if (s.age < breaking_age &&
      s.move(std::trunc(6 * std::cos(s.angle)), std::trunc(6 * std::sin(s.angle)),
             by_bottom_centre) == 1) {
    play_sound(sound("Sound\\e_syuri.wav"), 1, 1);
    s.age = landed_age;
  }
}

void sticking_shot_draw(const shot& s) {
  // It blinks in its last frames before it goes.
  if (s.age >= 540 && s.age % 2 == 1) return;
  draw_world_image(whole(s.x), whole(s.y), s.image, 1);
}

// 36: an explosion; mode 1 makes it a harmless show.
void explosion_update(shot& s) {
  if (s.age == 0) {
    set_box(s, 300, 300, 3, 50, 50, s.mode == 1 ? 0 : 1);
    play_sound(sound("Sound\\e_bom2.wav"), 1, 1);
  }
  ++s.age;
  if (s.age >= 20) {
    s.reset();
    return;
  }
  s.image = images("Image\\efect35.png")[s.age / 4];
}

void explosion_draw(const shot& s) {
  draw_centred(s, s.age < 6 ? 3.7 * s.age / 6 : 3.7, 0.0, 160);
}

// 42: a bomb that is thrown, lands, ticks and blows up.
void time_bomb_update(shot& s) {
  const auto sheet = images("Image\\efect40.png");
  if (s.age == 0) {
    set_box(s, 50, 50, 3, 10, 25, 0);
    s.mode = 0;
    play_sound(sound("Sound\\e_ball.wav"), 1, 1);
  }
  ++s.age;
  if (s.age < breaking_age) {
    static constexpr int32_t turning[4] = {0, 1, 2, 1};
    s.image = sheet[turning[(s.age % 12) / 3]];
    s.move(std::trunc(3 * std::cos(s.angle)), 0, by_bottom_centre);  // a wall only stops it
    if (s.move(0, std::trunc(3 * std::sin(s.angle)) + s.age / 6, by_bottom_centre) == 1) {
      s.image = blank_image();
      s.age = landed_age;
    }
  } else if (s.age < landed_age) {
    s.reset();
  } else if (s.age < bomb_blast_age) {
    s.move(0, 5, by_bottom_centre);  // falls again if its floor goes
    const int32_t tick = s.age % 60;
    s.image = sheet[tick < 15 ? 0 : (tick < 30 ? 1 : (tick < 45 ? 2 : 1))];
    if (tick == 1) play_sound(sound("Sound\\e_bomtime.wav"), 1, 1);
  } else if (s.age >= 500) {
    s.reset();
  } else {
    if (s.age == bomb_blast_age) {
      play_sound(sound("Sound\\e_bom2.wav"), 1, 1);
      s.active = 1;
      s.element = 3;
      s.mode = 1;
      s.x -= 75;
      s.y -= 75;
    } else {
      s.mode = 0;
    }
    s.width = 200;
    s.height = 200;
    s.image = images("Image\\efect35.png")[(s.age - bomb_blast_age) / 4];
  }
}

void time_bomb_draw(const shot& s) {
  if (s.age >= bomb_blast_age) {
    draw_centred(s, 2.4, 0.0, 180);
  } else {
    draw_plain(s, 1, 180);
  }
}

// 43: bounces off floors and ceilings; walls do not stop it.
void bouncing_shot_update(shot& s) {
  if (s.age == 0) {
    set_box(s, 30, 30, 0, 5, 30, 1);
    play_sound(sound("Sound\\e_shot.wav"), 1, 1);
  }
  s.image = images("Image\\efect41.png")[(s.age % 9) / 3];
  s.x += 10 * std::cos(s.angle);
  if (s.move(0, 10 * std::sin(s.angle), by_corners) == 1) {
    s.angle = two_pi - s.angle;
    play_sound(sound("Sound\\e_syuri.wav"), 1, 1);
  }
  age_and_expire(s, 180);
}

// 48: a pillar that hangs, then drops faster and faster.
void falling_pillar_update(shot& s) {
  if (s.age == 0) set_box(s, 50, 100, 7, 5, 30, 1);
  s.image = images("Image\\efect45.png")[(s.age % 6) / 3];
  if (s.age >= 21) s.y += s.age / 5 + 7;
  age_and_expire(s, 150);
}

void falling_pillar_draw(const shot& s) {
  const int32_t facing = whole(s.angle);
  draw_plain(s, facing, 190);
  if (s.age < 21) return;
  for (int32_t k = 1; k <= 11; ++k) {
    draw_world_image_alpha(whole(s.x), whole(s.y - 5 * k), facing, s.image,
                           147 - 13 * (k - 1));
  }
}

// 53: a ball hopping along; any tile it meets ends it.
void hopping_ball_update(shot& s) {
  if (s.age == 0) {
    set_box(s, 30, 30, 1, 5, 30, 1);
    s.image = images("Image\\efect49.png");
  }
  ++s.age;
  if (s.age >= 200 || s.move(facing_step(s, 4), 0, by_centre) == 1) {
    s.reset();
    return;
  }
  const double dy = s.age < 60 ? (6 * s.age) / 20 - 6 : 12;
  if (s.move(0, dy, by_centre) == 1) s.reset();
}

void hopping_ball_draw(const shot& s) { draw_spinning(s, 250); }

// 57: a standing water burst; angle 1 starts it halfway.
void water_burst_update(shot& s) {
  if (s.age == 0) {
    set_box(s, 50, 50, 4, 25, 30, 1);
    if (s.angle == 1) s.age = 50;
  }
  s.image = images("Image\\efect53.png")[(s.age / 5) % 2];
  age_and_expire(s, 100);
}

void water_burst_draw(const shot& s) { draw_centred(s, 1.0, s.age * two_pi / 50, 180); }

// 58: a ball rolling straight on until a tile stops it.
void rolling_ball_update(shot& s) {
  if (s.age == 0) {
    set_box(s, 30, 30, 1, 5, 30, 1);
    s.image = images("Image\\efect49.png");
  }
  ++s.age;
  if (s.age >= 300 || s.move(facing_step(s, 4), 0, by_centre) == 1) s.reset();
}

void rolling_ball_draw(const shot& s) { draw_spinning(s, 255); }

// 64: a fire pillar that burns until its owner clears it.
void fire_pillar_update(shot& s) {
  if (s.age == 0) set_box(s, 60, 120, 3, 5, 30, 1);
  s.image = images("Image\\efect58.png")[(s.age / 4) % 2];
  ++s.age;
  if (s.age >= 400) s.age = 0;
}

void fire_pillar_draw(const shot& s) {
  for (int32_t k = 6; k >= 1; --k) {
    draw_centred(s, 1.3 - 0.1 * k, 0.0, 70 + 20 * (6 - k));
  }
}

// 79: a pillar dropping 8 px a frame until the ground.
void dropping_pillar_update(shot& s) {
  if (s.age == 0) set_box(s, 60, 120, 8, 5, 20, 1);
  ++s.age;
  if (s.age >= 80 || s.move(0, 8, by_centre) == 1) {
    s.reset();
    return;
  }
  s.image = images("Image\\efect65.png")[(s.age / 3) % 2];
}

// 85: a flame that flies until it meets a wall and burns on there.
void wall_flame_update(shot& s) {
  if (s.age == 0) {
    set_box(s, 60, 60, 3, 5, 20, 1);
    s.mode = 0;
  }
  s.image = images("Image\\efect70.png")[(s.age % 6) / 3];
  if (s.move(6 * std::cos(s.angle), 6 * std::sin(s.angle), by_centre) == 1) s.mode = 1;
  age_and_expire(s, 240);
}

void wall_flame_draw(const shot& s) { draw_centred(s, 1.0, s.angle, 160); }

// 93: a boulder; it breaks on the map or on its first hit.
void boulder_update(shot& s) {
  if (s.age == 0) {
    set_box(s, 200, 200, 6, 8, 40, 1);
    s.mode = 0;
    play_sound(sound("Sound\\ulvaq07.wav"), 1, 1);
  }
  rock_frame(s, 4 * std::cos(s.angle), 4 * std::sin(s.angle));
}

void boulder_draw(const shot& s) { draw_centred(s, 4.0, s.angle, 160); }

// 118: an orb circled by sparkles, until its owner clears it.
void mother_orb_update(shot& s) {
  if (s.age == 0) set_box(s, 100, 100, 7, 5, 60, 1);
  s.image = images("Image\\mother.png")[(s.age / 3) % 2];
  ++s.age;
  if (s.age >= 60) s.age = 1;
}

void mother_orb_draw(const shot& s) {
  const kit_handle sparkle = images("Image\\efect42.png")[(s.age / 3) % 2];
  const double cx = s.x + s.width / 2;
  const double cy = s.y + s.height / 2;
  const double spin = s.age * pi / 20;
  for (const auto& [radius, sense] : {std::pair{45.0, -1.0}, std::pair{35.0, 1.0}}) {
    for (int32_t i = 0; i < 4; ++i) {
      const double a = i * pi / 2 + sense * spin;
      draw_world_image_rotated_alpha(whole(cx + radius * std::cos(a)),
                                     whole(cy + radius * std::sin(a)), 1.0, 0.0, sparkle, 120);
    }
  }
  draw_centred(s, 1.0, 0.0, 120);
}

}  // namespace shot_kinds
