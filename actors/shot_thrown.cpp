// Thrown and mode weapons: once fired they fly on their own. Those that
// know the tile map move through shot::move on their centre point and end,
// or turn, where it stops them.
#include "actors/shot_thrown.h"

#include <algorithm>
#include <array>
#include <cmath>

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

using angles::half_pi;
using angles::pi;
using angles::two_pi;
using shot_forms::draw_centred;

// The probe setting handed to shot::move by every map-aware move in this file, so each of them
// tests the map the same way.
constexpr int32_t centre_probe = 2;

// The hit box size and the element, stun and blink values that each shot here sets once, at age 0,
// through set_missile.
struct missile {
  double width = 0.0;
  double height = 0.0;
  int32_t element = 0;
  int32_t stun = 0;
  int32_t blink = 0;
};

// Sets all five fields and active together. Passing active 0 makes the shot harmless until its own
// update sets it to 1, as the aqua shot, falling star and Yagrush do.
void set_missile(shot& s, const missile& m, double active) {
  s.width = m.width;
  s.height = m.height;
  s.element = m.element;
  s.stun = m.stun;
  s.blink = m.blink;
  s.active = active;
}

double centre_x(const shot& s) { return s.x + s.width / 2; }
double centre_y(const shot& s) { return s.y + s.height / 2; }

// Takes the opacity as a double and rounds it with whole, so callers can pass fractional fades
// such as 60 - 3 * i.
void draw_at(double x, double y, double scale, double rotation, kit_handle image,
             double opacity) {
  draw_world_image_rotated_alpha(whole(x), whole(y), scale, rotation, image, whole(opacity));
}

// Copies centred behind the box centre along the angle, furthest first.
void draw_behind(const shot& s, double distance, double opacity) {
  // At distance 0 the copy sits on the box centre. Larger distances step back against the angle;
  // with angle 0 and distance 12 the copy is 12 to the left of the centre.
  draw_at(centre_x(s) - distance * std::cos(s.angle), centre_y(s) - distance * std::sin(s.angle),
          1.0, s.angle, s.image, opacity);
}

// A move of v along the angle against the map; true when it was stopped.
bool fly_against_map(shot& s, double v) {
  // Splits v into its x and y parts along the angle; angle 0 with v 4 asks for (4, 0). Any result
  // of move other than 1 counts as not stopped.
  return s.move(v * std::cos(s.angle), v * std::sin(s.angle), centre_probe) == 1;
}

// ---- the stroll saw: 69 -----------------------------------------------------

// Its state lives in the angle: falling, rolling on a floor or climbing a
// wall, heading left (negative, or 0) or right (positive).
enum saw_state : int32_t {
  // The update reads the state as the angle truncated to an integer, so the angle must hold
  // exactly one of these values. Because falling_left is 0, a saw fired with angle 0 starts out
  // falling left.
  falling_left = 0,
  falling_right = 1,
  rolling_left = -1,
  rolling_right = 2,
  climbing_left = -2,
  climbing_right = 3,
};

constexpr double saw_step = 8;
// A ceiling sets the age to this value; the increment that follows in stroll_saw_update pushes it
// past the limit, so the saw is reset that same frame.
constexpr int32_t saw_end_age = 500;

bool saw_move(shot& s, double dx, double dy) { return s.move(dx, dy, centre_probe) == 1; }

// Each probe really moves the saw when it is not stopped. Example, rolling right on flat ground:
// the move down is stopped (still on a floor), and the move right by 8 is not stopped, so the saw
// advances 8 and stays rolling_right. When the downward probe is not stopped the saw has left the
// edge; when the side probe is stopped it has met a wall. Climbing tests upward first, then
// sideways, to tell a ceiling from the top of a wall.
void saw_roll(shot& s) {
  const auto state = static_cast<int32_t>(s.angle);
  const bool left = state == falling_left || state == rolling_left || state == climbing_left;
  const double side = left ? -saw_step : saw_step;
  switch (state) {
    case falling_left:
    case falling_right:
      if (saw_move(s, 0, saw_step)) s.angle = left ? rolling_left : rolling_right;
      break;
    case rolling_left:
    case rolling_right:
      if (!saw_move(s, 0, saw_step)) {
        s.angle = left ? falling_left : falling_right;  // off the edge
      } else if (saw_move(s, side, 0)) {
        s.angle = left ? climbing_left : climbing_right;  // a wall
      }
      break;
    case climbing_left:
    case climbing_right:
      if (saw_move(s, 0, -saw_step)) {
        s.age = saw_end_age;  // a ceiling
      } else if (!saw_move(s, side, 0)) {
        s.angle = left ? rolling_left : rolling_right;  // over the top
      }
      break;
    default:
      break;
  }
}

// With no current stage only the left edge is checked.
bool saw_left_the_map(const shot& s) {
  if (s.x < 0) return true;
  return current_stage != nullptr && s.x + s.width > current_stage->map.width;
}

// ---- the falling star: 115 --------------------------------------------------

constexpr int32_t star_hover = 30;
constexpr int32_t star_drop = 40;
// Ages 0 to 29 are the flight, 30 to 39 the hover, and from 40 the drops. Each drop lasts
// star_column_period frames.
constexpr int32_t star_column_period = 15;

// Angle 1 gives +6 a frame and angle 0 gives -6.
double star_forward(const shot& s) { return 12 * s.angle - 6; }

// Ten copies lie on a circle of radius 20, each one a frame behind the last, with fresh random
// jitter on every draw. raise lifts the whole ring.
void draw_sparkles(const shot& s, kit_handle image, double raise) {
  for (int32_t i = 0; i <= 9; ++i) {
    const double a = (s.age - i) * two_pi / 20;
    const int32_t r1 = random_up_to(10);
    const int32_t r2 = random_up_to(10);
    draw_at(centre_x(s) + 20 * std::cos(a) + (5 - r1),
            centre_y(s) + 20 * std::sin(a) + (5 - r2) - raise, 1.6 - 0.1 * i, 0.0, image,
            180 - 17 * i);
  }
}

// Rebuilds the centre's past positions: x steps back by forward for each frame, and y undoes the
// vertical step taken at that age. Returning at age 0 keeps the divisions by s.age safe. At age 10
// the oldest copy (k = 10) gets scale 0.5 and opacity 0, and the newest gets 1.5 and 180.
void draw_star_flight(const shot& s) {
  if (s.age < 1) return;
  const double forward = star_forward(s);
  // The heights of the centre going back k frames; drawn oldest first.
  std::array<int32_t, star_hover + 1> heights{};
  // The array holds star_hover + 1 entries, matching the largest k the loops use.
  heights[0] = whole(centre_y(s));
  for (int32_t k = 1; k <= s.age && k <= star_hover; ++k) {
    // Subtracts the step 0.5a - 15 that the update applies at age a = age - k.
    heights[k] = whole(heights[k - 1] - (0.5 * (s.age - k) - 15));
  }
  for (int32_t k = std::min(s.age, star_hover); k >= 0; --k) {
    draw_world_image_rotated_alpha(whole(centre_x(s) - forward * k), heights[k],
                                   1.5 - static_cast<double>(k) / s.age,
                                   s.age * two_pi / 5, s.image, 180 - (180 * k) / s.age);
  }
}

}  // namespace

// 5: the flying mode's shot.
void flying_shot_update(shot& s) {
  if (s.age == 0) set_missile(s, {25, 25, 3, 0, 1}, 1);
  move_along(s, 8);
  // A true result ends the update before an image is chosen.
  if (age_and_expire(s, 100)) return;
  s.image = images("Image\\efect05.png")[(s.age % 6) / 3];
}

void flying_shot_draw(const shot& s) { draw_centred(s, 1.0, s.angle, 190); }

// 11: the star bow itself, drawn while it is drawn back; it never hits.
void star_bow_update(shot& s) {
  // This shot is created with active 0 and its update never raises it, so it cannot hit. The cells
  // run 0 until age 24, then 1, 2, 3, 2, 3.
  constexpr image_group cells = images("Image\\efect11.png");
  if (s.age == 0) {
    set_missile(s, {100, 95, 0, 0, 100}, 0);
    s.image = cells[0];
  }
  if (age_and_expire(s, 40)) return;
  switch (s.age) {
    case 24: s.image = cells[1]; break;
    case 28: s.image = cells[2]; break;
    case 31: s.image = cells[3]; break;
    case 34: s.image = cells[2]; break;
    case 37: s.image = cells[3]; break;
    default: break;
  }
}

void star_bow_draw(const shot& s) {
  // The opacity fades in by 10 a frame and reaches 240 at age 23, then holds at 255.
  shot_forms::draw_point_centred(s, 1.0, s.angle, s.age < 24 ? 10 * s.age : 255);
}

// 34: the player's knife; a wall ends it.
void knife_update(shot& s) {
  if (s.age == 0) {
    set_missile(s, {30, 30, 2, 5, 1}, 1);
    s.image = images("Image\\efect33.png");
  }
  // The two axes move separately, so a stop on either one ends the knife. Because of the ||, the y
  // move is skipped when the x move was stopped.
  if (s.move(18 * std::cos(s.angle), 0, centre_probe) == 1 ||
      s.move(0, 18 * std::sin(s.angle), centre_probe) == 1) {
    s.reset();
    return;
  }
  age_and_expire(s, 40);
}

void knife_draw(const shot& s) {
  constexpr struct {
    double distance;
    int32_t opacity;
  } trail[] = {{12, 40}, {9, 70}, {6, 110}, {3, 150}};
  for (const auto& copy : trail) draw_behind(s, copy.distance, copy.opacity);
  draw_centred(s, 1.0, s.angle, 255);
}

// 35: the player's boomerang: out, slowing, and back past its owner.
void boomerang_update(shot& s) {
  if (s.age == 0) {
    set_missile(s, {40, 40, 0, 5, 25}, 1);
    s.image = images("Image\\efect34.png");
  }
  // Outward 20 × 8 = 160. The slowing stage uses integer halving (8, 8, 7, 7, … −7, −7) and adds
  // 16 more. After that it comes back at 8 a frame, crossing its start about 22 frames later and
  // going on behind it until expiry.
  const double side = s.angle == 1 ? 1 : -1;
  if (s.age < 20) {
    s.x += 8 * side;
  } else if (s.age < 52) {
    s.x += (8 - (s.age - 20) / 2) * side;
  } else {
    s.x -= 8 * side;
  }
  age_and_expire(s, 132);
}

void boomerang_draw(const shot& s) {
  for (int32_t k = 6; k >= 1; --k) {
    draw_centred(s, 1.0, (s.age - k) * two_pi / 15, 30 + 20 * (6 - k));
  }
  draw_centred(s, 1.0, s.age * two_pi / 15, 250);
}

// 40: the flying mode's aqua shot: it gathers, drifting back, then rushes.
void aqua_shot_update(shot& s) {
  constexpr int32_t gathered = 50;
  if (s.age == 0) set_missile(s, {100, 100, 4, 3, 30}, 0);
  if (s.age < gathered) {
    // At age 0 the step is −2, so it drifts backward. The step rises toward 0 by age 49; then it
    // turns active and rushes at 13.
    move_along(s, s.age / 25.0 - 2);
  } else {
    s.active = 1;
    move_along(s, 13);
  }
  if (age_and_expire(s, 100)) return;
  s.image = images("Image\\efect39.png")[(s.age / 3) % 2];
}

// The fade-in reaches 147 at age 49 and then jumps to 160.
void aqua_shot_draw(const shot& s) { draw_centred(s, 1.0, s.angle, s.age < 50 ? 3 * s.age : 160); }

// 46: the flying mode's wind shot.
void wind_shot_update(shot& s) {
  if (s.age == 0) set_missile(s, {50, 50, 5, 3, 30}, 1);
  // Steps of 0, 0.75, 1.5, 2.25 and 3, then 15 from age 5.
  move_along(s, s.age < 5 ? 0.75 * s.age : 15);
  if (age_and_expire(s, 70)) return;
  s.image = images("Image\\efect44.png")[(s.age / 5) % 2];
}

void wind_shot_draw(const shot& s) {
  for (int32_t k = 5; k >= 0; --k) draw_behind(s, 7.0 * k, 25 * (6 - k));
}

// 52: the player's iron ball, thrown in an arc.
void iron_ball_update(shot& s) {
  if (s.age == 0) {
    set_missile(s, {34, 34, 0, 5, 30}, 1);
    s.image = images("Image\\efect48.png");
  }
  s.x += facing_step(s, 3);
  // Integer division makes the vertical step −6 for ages 0 to 4, and it rises by 1 every five
  // frames. The step is 0 at ages 30 to 34, the top of the arc, and turns downward after that.
  s.y += s.age / 5 - 6;
  age_and_expire(s, 90);
}

void iron_ball_draw(const shot& s) { draw_centred(s, 1.0, s.age * two_pi / 60, 180); }

// 56: the flying mode's spirit force; a nonzero mode is its rising speed.
void spirit_force_update(shot& s) {
  if (s.age == 0) set_missile(s, {10, 20, 7, 5, 5}, 1);
  // Mode 0 rises 2 a frame and weaves ±2 on a 120-frame cosine. Other modes rise by the mode
  // value, weave ±4 on a 60-frame cosine, and rewrite blink and stun on every frame.
  if (s.mode == 0) {
    s.x += 2 * std::cos(s.age * pi / 60);
    s.y -= 2;
  } else {
    if (current_stage != nullptr) s.y = std::min<double>(s.y, current_stage->map.height);
    s.blink = 60;
    s.stun = 5;
    s.x += 4 * std::cos(s.age * pi / 30);
    s.y -= s.mode;
  }
  if (age_and_expire(s, 400)) return;
  const int32_t phase = s.age % 40;
  // Each 40-frame cycle shows cells 0, 1 and 2 for ten frames each, then cell 0 again.
  const int32_t cell = phase < 10 ? 0 : phase < 20 ? 1 : phase < 30 ? 2 : 0;
  s.image = images("Image\\efect52.png")[cell];
}

void spirit_force_draw(const shot& s) { shot_forms::draw_default(s); }

// 69: the stroll saw rolls along floors and climbs walls.
void stroll_saw_update(shot& s) {
  if (s.age == 0) {
    set_missile(s, {40, 40, 1, 0, 2}, 1);
    s.image = images("Image\\efect78.png")[0];
  }
  if (s.age % 10 == 0) play_sound(sound("Sound\\e_pazuso.wav"), 1, 1);
  saw_roll(s);
  // Counting after saw_roll is what lets a ceiling's saw_end_age become one past the limit.
  ++s.age;
  if (s.age > saw_end_age || saw_left_the_map(s)) s.reset();
}

void stroll_saw_draw(const shot& s) {
  const auto state = static_cast<int32_t>(s.angle);
  const double turn = s.age * two_pi / 30;
  // The left states draw a mirrored image spun the opposite way.
  if (state == falling_right || state == rolling_right || state == climbing_right) {
    draw_centred(s, 1.0, turn, 250);
  } else {
    draw_world_image_rotated_mirror_alpha(whole(centre_x(s)), whole(centre_y(s)), 1.0, -turn,
                                          s.image, 250, 1);
  }
}

// 73: the player's wood chip.
void wood_chip_update(shot& s) {
  if (s.age == 0) {
    set_missile(s, {30, 30, 0, 8, 18}, 1);
    s.image = images("Image\\efect60.png");
  }
  if (fly_against_map(s, 4)) {
    s.reset();
    return;
  }
  age_and_expire(s, 80);
}

void wood_chip_draw(const shot& s) {
  const double turn = s.age * two_pi / 20;
  // Angle 1 spins one way; every other angle spins the other way.
  draw_centred(s, 1.0, s.angle == 1 ? turn : -turn, 255);
}

// 75: the star bow's arrow.
void arrow_update(shot& s) {
  if (s.age == 0) {
    set_missile(s, {45, 45, 2, 5, 30}, 1);
    play_sound(sound("Sound\\e_arrow.wav"), 1, 1);
  }
  if (fly_against_map(s, 10)) {
    s.reset();
    return;
  }
  if (age_and_expire(s, 70)) return;
  s.image = images("Image\\efect62.png")[(s.age % 6) / 3];
}

void arrow_draw(const shot& s) {
  draw_centred(s, 1.0, s.angle, 255);
  for (int32_t i = 1; i <= 4; ++i) draw_behind(s, 15.0 * i, 100 - 20 * i);
}

// 80: the iron ball's pellets; the mode is their speed.
void pellet_update(shot& s) {
  if (s.age == 0) set_missile(s, {10, 10, 0, 5, 5}, 1);
  if (fly_against_map(s, s.mode == 0 ? 4 : s.mode)) {
    s.reset();
    return;
  }
  if (age_and_expire(s, 300)) return;
  s.image = images("Image\\efect66.png")[(s.age / 5) % 2];
}

void pellet_draw(const shot& s) { shot_forms::draw_plain(s, 1, 190); }

// 83: Mari's second weapon hovers until its owner sends it off by moving its
// age to 90 or beyond.
void mari_orb_update(shot& s) {
  constexpr int32_t hover_end = 90;
  if (s.age == 0) set_missile(s, {30, 30, 1, 5, 3}, 1);
  ++s.age;
  // Left alone, the count goes up to 90 and falls back to 0, so it hovers forever. If the owner
  // sets 90 or more, the increment carries it past the reset. It then waits until 120 and flies at
  // 10 a frame until 210, which is 900 in all.
  if (s.age == hover_end) s.age = 0;
  if (s.age >= 210) {
    s.reset();
    return;
  }
  if (s.age >= 120) move_along(s, 10);
  s.image = images("Image\\efect69.png")[(s.age / 5) % 2];
}

void mari_orb_draw(const shot& s) {
  if (s.age < 90) {
    const double spin = s.age * pi / 10;
    draw_centred(s, 1.0, s.angle <= 0 ? s.angle - spin : s.angle + spin, 255);
  } else if (s.age < 100) {
    // The scale swells from 1 to 2 at age 95 and back to 1 by age 100.
    draw_centred(s, 1 + std::sin((s.age - 90) * pi / 10), s.angle, 255);
  } else {
    draw_centred(s, 1.0, s.angle, 255);
  }
}

// 111: the flying mode's earth shot, a burst of fragments.
void earth_shot_update(shot& s) {
  if (s.age == 0) {
    set_missile(s, {200, 200, 6, 20, 30}, 1);
    s.image = images("Image\\efect13.png")[0];
  }
  age_and_expire(s, 28);
}

void earth_shot_draw(const shot& s) {
  // Every draw scatters new fragments. d1 and d2 are drawn separately, so the spread is uneven, up
  // to 90 on each axis. Only the first pass adds the large, faint copy at scale 4.
  for (int32_t n = 0; n < 30; ++n) {
    const double theta = random_up_to(100) * two_pi / 100;
    const int32_t d1 = random_up_to(90);
    const int32_t d2 = random_up_to(90);
    if (n == 0) draw_centred(s, 4.0, theta, 80);
    const double scale = random_up_to(10) / 7.0 + 0.5;
    draw_at(centre_x(s) + d1 * std::cos(theta), centre_y(s) + d2 * std::sin(theta), scale,
            theta, s.image, 50 + random_up_to(30));
  }
}

// 115: the star bow's falling star: it rises, hovers, then drops as a
// column of light again and again from the same height.
void falling_star_update(shot& s) {
  if (s.age == 0) {
    set_missile(s, {20, 20, 7, 7, 15}, 0);
    play_sound(sound("Sound\\e_star.wav"), 1, 1);
  }
  if (s.age < star_hover) {
    // A stop during the flight jumps straight to the hover.
    if (s.move(star_forward(s), 0.5 * s.age - 15, centre_probe) == 1) s.age = star_hover;
  } else if (s.age == star_drop) {
    play_sound(sound("Sound\\e_shot.wav"), 1, 1);
    s.active = 1;
    s.width = 25;
    s.height = 50;
    s.x -= 3;
    s.y -= 20;
  } else if (s.age > star_drop) {
    // The star falls 25 a frame, and every 15th frame it is lifted 375. Ages 41 to 54 go down 350,
    // and age 55 adds 25 then takes 375, which puts it back at its age-40 height for the next
    // column.
    s.y += 25;
    if ((s.age - star_drop) % star_column_period == 0) {
      s.y -= 375;
      play_sound(sound("Sound\\e_shot.wav"), 1, 1);
    }
  }
  if (age_and_expire(s, 100)) return;
  const image_group cells =
      s.age < star_drop ? images("Image\\efect19.png") : images("Image\\efect45.png");
  s.image = cells[(s.age / 2) % 2];
}

void falling_star_draw(const shot& s) {
  if (s.age < star_hover) {
    draw_star_flight(s);
    return;
  }
  if (s.age < star_drop) {
    draw_sparkles(s, s.image, 0);
    return;
  }
  draw_centred(s, 0.5, 0.0, 190);
  // c counts frames into the current drop. The copies stack every 10 above the star, and raising
  // the sparkles by 25c keeps them at the height where the drop began.
  const int32_t c = (s.age - star_drop) % star_column_period;
  for (int32_t j = 1; j <= c - 1; ++j) {
    draw_at(centre_x(s), centre_y(s) - 10.0 * j, 0.5, 0.0, s.image, 135 - 25 * (j - 1));
  }
  draw_sparkles(s, images("Image\\efect19.png")[(s.age / 2) % 2], 25.0 * c);
}

// 117: the player's Yagrush, three rushes forward and back.
void yagrush_update(shot& s) {
  if (s.age == 0) {
    set_missile(s, {150, 150, 0, 5, 60}, 0);
    s.image = images("Image\\efect89.png")[0];
  }
  // Angle 1 gives +25.5 and angle 0 gives −25.5. Each rush covers 20 × 25.5 = 510. The first
  // return bobs down 30 in total, and the second bobs up 30. Ages 190 to 199 stay active without
  // moving.
  const double rush = (s.angle - 0.5) * 51;
  const int32_t a = s.age;
  const bool resting = a < 30 || (a >= 70 && a < 100) || (a >= 140 && a < 170);
  s.active = resting ? 0 : 1;
  if ((a >= 30 && a < 50) || (a >= 100 && a < 120) || (a >= 170 && a < 190)) {
    s.x += rush;
  } else if (a >= 50 && a < 70) {
    s.x -= rush;
    s.y += 3 * (60 - a);
  } else if (a >= 120 && a < 140) {
    s.x -= rush;
    s.y += 3 * (a - 130);
  }
  age_and_expire(s, 200);
}

void yagrush_draw(const shot& s) {
  // While resting it draws flat, and its angle decides whether the image is flipped.
  if (s.active != 1) {
    shot_forms::draw_plain(s, s.angle == 0 ? 0 : 1, 190);
    return;
  }
  const kit_handle afterimage = images("Image\\efect89.png")[1];
  const double spin = s.age * pi / 10;
  for (int32_t i = 0; i < 20; ++i) {
    draw_at(centre_x(s), centre_y(s), 1.0, spin - i * pi / 50, afterimage, 60 - 3 * i);
  }
  draw_centred(s, 1.0, spin, 255);
}

// 120: the player's Eden, a starburst over a wide square.
void eden_update(shot& s) {
  if (s.age == 0) {
    // Mode 1 makes the burst harmless.
    set_missile(s, {500, 500, 7, 85, 85}, s.mode == 1 ? 0 : 1);
    s.image = images("Image\\efect42.png")[0];
    play_sound(sound("Sound\\e_star.wav"), 1, 1);
  }
  age_and_expire(s, 70);
}

void eden_draw(const shot& s) {
  constexpr image_group rays = images("Image\\efect42.png");
  const kit_handle glow = images("Image\\efect43.png")[2];
  constexpr double scales[] = {1.5, 1.3, 1.2, 1.1, 1.0};
  // Six passes narrow the scale factor from 3.5 to 1.0 and raise the opacity with j. Each pass
  // spreads 100 points out to random radii of up to 247, and f grows with the radius, from −1 at
  // the centre.
  for (int32_t j = 1; j <= 6; ++j) {
    const double factor = 3.5 - 0.5 * (j - 1);
    for (int32_t i = 0; i <= 495; i += 5) {
      const double theta = random_up_to(500) * 250 / pi;
      const int32_t r = random_up_to(i / 2);
      const double px = centre_x(s) + r * std::cos(theta);
      const double py = centre_y(s) + r * std::sin(theta);
      const double f = (r - 125) / 125.0;
      for (const double add : scales) draw_at(px, py, (f + add) * factor, theta + half_pi, glow, j);
      for (const double add : scales) {
        draw_at(px, py, (f + add) * factor, theta, rays[random_up_to(1)], 2 * j);
      }
    }
  }
}

}  // namespace shot_kinds
