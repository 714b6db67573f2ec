// Straight bullets. Most enemy fire: the firer aims, the bullet only flies
// along its angle at a constant speed, animates and ends after its life.
#include "actors/shot_bullets.h"

#include <array>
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

using angles::two_pi;
using shot_forms::draw_centred;
using shot_forms::draw_plain;

// How the animation cell follows the age.
enum class cells {
  three_frames_each,  // (age % 6) / 3
  alternate_by_three, // (age / 3) % 2
  run_by_three,       // age / 3, once through the sheet
  three_by_five,      // (age / 5) % 3
  alternate_by_15,    // (age / 15) % 2
  half_of_twelve,     // 0 while age % 12 is below 6, else 1
  alternate_by_six,   // first + (age / 6) % 2
  single,             // cell 0
};

// table moves the shot along its angle at the row's speed, mode uses the shot's own mode field as
// that speed, and facing moves it only sideways by facing_step.
enum class speed_from { table, mode, facing };

struct straight_kind {
  int32_t kind = 0;
  double size = 0.0;  // every straight kind has a square box
  int32_t element = 0;
  int32_t stun = 0;
  int32_t blink = 0;
  image_group sheet{};
  cells rule = cells::single;
  int32_t first_cell = 0;
  speed_from from = speed_from::table;
  double speed = 0.0;
  // Handed to age_and_expire each frame.
  int32_t life = 0;
  bool sounds_laser = false;
  bool sounds_dart = false;
};

// Kind 21 is the one box that is not square; it is set apart below.
constexpr int32_t laser_kind = 21;

// Each row gives kind, box size, element, stun, blink, sheet, cell rule, first cell, speed source,
// speed and life; the two sound flags default to false, so only kind 7 (dart sound) and the laser
// row set one. Rows whose speed comes from mode carry speed 0, which is never read.
constexpr std::array<straight_kind, 20> straight_kinds{{
    {3, 30, 6, 5, 15, images("Image\\efect02.png"), cells::three_frames_each, 0, speed_from::table, 3, 420},
    {4, 96, 3, 5, 60, images("Image\\efect04.png"), cells::alternate_by_three, 0, speed_from::table, 6, 300},
    {7, 30, 2, 4, 10, images("Image\\efect07.png"), cells::run_by_three, 0, speed_from::table, 6, 10, false, true},
    {9, 30, 6, 5, 30, images("Image\\efect09.png"), cells::three_frames_each, 0, speed_from::table, 4, 420},
    {10, 80, 6, 5, 50, images("Image\\efect10.png"), cells::three_frames_each, 0, speed_from::table, 4, 420},
    {laser_kind, 300, 5, 5, 30, images("Image\\efect22.png"), cells::single, 0, speed_from::facing, 12, 420, true},
    {26, 30, 3, 5, 5, images("Image\\efect25.png"), cells::three_frames_each, 0, speed_from::table, 3, 240},
    {44, 30, 7, 5, 30, images("Image\\efect42.png"), cells::three_frames_each, 0, speed_from::table, 4, 300},
    {51, 20, 1, 5, 30, images("Image\\efect47.png"), cells::single, 0, speed_from::table, 10, 180},
    {60, 20, 7, 5, 30, images("Image\\efect55.png"), cells::single, 0, speed_from::table, 1, 600},
    {61, 20, 8, 5, 30, images("Image\\efect55.png"), cells::single, 1, speed_from::mode, 0, 600},
    {65, 34, 0, 5, 30, images("Image\\efect48.png"), cells::single, 0, speed_from::table, 6, 400},
    {71, 40, 0, 30, 30, images("Image\\hit02.png"), cells::run_by_three, 0, speed_from::table, 5, 12},
    {76, 30, 4, 5, 5, images("Image\\efect27.png"), cells::three_by_five, 0, speed_from::table, 3, 265},
    {78, 96, 8, 5, 30, images("Image\\efect64.png"), cells::alternate_by_15, 0, speed_from::mode, 0, 300},
    {81, 20, 8, 5, 30, images("Image\\efect67.png"), cells::half_of_twelve, 0, speed_from::table, 1.5, 600},
    {101, 20, 3, 0, 30, images("Image\\efect81.png"), cells::alternate_by_six, 0, speed_from::mode, 0, 500},
    {102, 20, 4, 0, 30, images("Image\\efect81.png"), cells::alternate_by_six, 2, speed_from::mode, 0, 500},
    {103, 20, 6, 0, 30, images("Image\\efect81.png"), cells::alternate_by_six, 4, speed_from::mode, 0, 500},
    {104, 20, 5, 0, 30, images("Image\\efect81.png"), cells::alternate_by_six, 6, speed_from::mode, 0, 300},
}};

// Linear search for the first row with this kind; kinds without a row get null, and their update
// then does nothing.
const straight_kind* row_of(int32_t kind) {
  for (const straight_kind& row : straight_kinds) {
    if (row.kind == kind) return &row;
  }
  return nullptr;
}

int32_t cell_at(const straight_kind& row, int32_t age) {
  switch (row.rule) {
    case cells::three_frames_each: return (age % 6) / 3;
    case cells::alternate_by_three: return (age / 3) % 2;
    // The cell keeps growing with age, so the sheet needs a cell for every age the life allows;
    // age 9 gives cell 3.
    case cells::run_by_three: return age / 3;
    case cells::three_by_five: return (age / 5) % 3;
    case cells::alternate_by_15: return (age / 15) % 2;
    case cells::half_of_twelve: return age % 12 < 6 ? 0 : 1;
    case cells::alternate_by_six: return (age / 6) % 2;
    case cells::single: return 0;
  }
  // Reached only by a rule value outside the enum.
  return 0;
}

// Called once, at age 0; the laser row's height 100 makes its box 300 by 100.
void set_up(shot& s, const straight_kind& row) {
  s.width = row.size;
  s.height = row.kind == laser_kind ? 100 : row.size;
  s.element = row.element;
  s.stun = row.stun;
  s.blink = row.blink;
  s.active = 1;
  if (row.sounds_laser) play_sound(sound("Sound\\e_laser.wav"), 1, 1);
  if (row.sounds_dart) play_sound(sound("Sound\\ulvaq05.wav"), 1, 1);
}

// Copies centred at the box centre, each scaled, at one opacity.
void centred_copies(const shot& s, double first_scale, double scale_step, int32_t copies,
                    int32_t opacity) {
  for (int32_t i = 0; i < copies; ++i) {
    draw_centred(s, first_scale + scale_step * i, 0.0, opacity);
  }
}

}  // namespace

// Each frame: set up on the first, pick the cell, move, then age and expire.
void straight_bullet_update(shot& s) {
  const straight_kind* row = row_of(s.kind);
  if (row == nullptr) return;
  if (s.age == 0) set_up(s, *row);
  // Kind 102 starts at cell 2, so at age 7 it shows cell 2 + (7 / 6) % 2 = 3.
  s.image = row->sheet[row->first_cell + cell_at(*row, s.age)];
  switch (row->from) {
    case speed_from::table: move_along(s, row->speed); break;
    // The integer mode is passed as the speed, so the firer chooses the speed by setting mode.
    case speed_from::mode: move_along(s, s.mode); break;
    case speed_from::facing: s.x += facing_step(s, row->speed); break;
  }
  age_and_expire(s, row->life);
}

void earth_bullet_draw(const shot& s) { draw_plain(s, 0, 190); }

void fire_ball_draw(const shot& s) { draw_centred(s, 1.0, s.age * two_pi / 20, 190); }

void dart_draw(const shot& s) {
  const double centre_x = s.x + s.width / 2;
  const double centre_y = s.y + s.height / 2;
  // Eleven copies trail from 44 pixels behind the centre to 4 behind. Scale falls from about 2.57
  // to about 1.14 toward the centre. Opacity uses integer division: at age 0 the nearest copy gets
  // 10 * 91 / 10 = 91 and the farthest 1; at age 5 the nearest gets 45, and at age 10 every copy
  // gets 0.
  for (int32_t j = 0; j <= 10; ++j) {
    const double back = 44 - 4 * j;
    draw_world_image_rotated_alpha(whole(centre_x - back * std::cos(s.angle)),
                                   whole(centre_y - back * std::sin(s.angle)),
                                   (11.0 - j) / 7 + 1, s.angle, s.image,
                                   (10 - s.age) * (1 + 9 * j) / 10);
  }
}

void great_earth_ball_draw(const shot& s) {
  // Fades in by 7 per frame over the first 40 frames, then draws at 250.
  draw_plain(s, 1, s.age < 40 ? 7 * s.age : 250);
}

void spark_draw(const shot& s) {
  const int32_t left = whole(s.x);
  const int32_t top = whole(s.y);
  const int32_t right = whole(s.x + s.width);
  const int32_t bottom = whole(s.y + s.height);
  // Seven quads, each grown by d on every side: d = -3 shrinks the box by 3 pixels at opacity 140,
  // and d = 3 grows it by 3 at opacity 20.
  for (int32_t d = -3; d <= 3; ++d) {
    draw_world_image_quad_alpha(left - d, top - d, right + d, top - d, right + d, bottom + d,
                                left - d, bottom + d, s.image, 1, 140 - 20 * (d + 3));
  }
}

void wide_orb_draw(const shot& s) { draw_centred(s, 1.5, 0.0, 180); }

void star_draw(const shot& s) { draw_centred(s, 1.0, s.age * two_pi / 50, 180); }

void burst_draw(const shot& s) {
  // Grows from scale 0.2 at age 0 while its opacity falls by 10 a frame from 140.
  draw_centred(s, s.age / 6.0 + 0.2, (14 - s.age) * 5.0, (14 - s.age) * 10);
}

void water_bullet_draw(const shot& s) { draw_plain(s, 1, 190); }

void dark_ball_draw(const shot& s) {
  // Scales run 0.7 to 1.1, drawn smallest first, with opacity rising from 10 to 130, so the larger
  // copies land on top and show more strongly.
  for (int32_t k = 5; k >= 1; --k) {
    draw_centred(s, 1.2 - 0.1 * k, 0.0, 10 + 30 * (5 - k));
  }
}

void needle_draw(const shot& s) { draw_centred(s, 1.0, s.angle, 160); }

void fire_bullet_draw(const shot& s) { draw_centred(s, 1.0, s.angle, 160); }

// Five copies at scales 0.6 to 1.4, each at opacity 70.
void element_orb_draw(const shot& s) { centred_copies(s, 0.6, 0.2, 5, 70); }

}  // namespace shot_kinds
