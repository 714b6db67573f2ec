/*
 * Advances and draws each hit effect. update raises its age, picks the image for that age, and
 * frees the effect once the age reaches hiteffect_lifetime. Sparks take their sheet, sound and
 * length from a per-element table and play the sound on their first update; the signs use fixed
 * images. draw renders the image chosen by the latest update with a fade that depends on the kind.
 */
#include "core/hiteffect.h"

#include <array>

#include "core/draw.h"
#include "core/image_catalogue.h"
#include "core/sound_catalogue.h"

namespace {

constexpr double full_turn = 6.2831853;
constexpr double sixteenth_turn = 0.196349540625;
// Every sign lasts 20 updates.
constexpr int32_t sign_updates = 20;

// What a spark of each element shows and sounds, and how long it lasts.
struct spark_look {
  image_group sheet;
  sound_ref sound;
  int32_t updates = 0;
};

// Indexed by element. A spark's updates value is both its lifetime and the bound on its sheet
// cells.
constexpr std::array<spark_look, 10> spark_looks{{
    {images("Image\\hit02.png"), sound("Sound\\hit_mu.wav"), 15},
    {images("Image\\hit01.png"), sound("Sound\\hit_zangeki.wav"), 16},
    {images("Image\\hit09.png"), sound("Sound\\hit_tsuki.wav"), 16},
    {images("Image\\hit03.png"), sound("Sound\\hit_hi.wav"), 15},
    {images("Image\\hit05.png"), sound("Sound\\hit_wo.wav"), 15},
    {images("Image\\hit06.png"), sound("Sound\\hit_wi.wav"), 15},
    {images("Image\\hit04.png"), sound("Sound\\hit_so.wav"), 15},
    {images("Image\\hit07.png"), sound("Sound\\hit_li.wav"), 15},
    {images("Image\\hit08.png"), sound("Sound\\hit_dark.wav"), 15},
    {images("Image\\hit10.png"), sound("Sound\\e_bom2.wav"), 30},
}};

// An element outside the table shows nothing and ends like most sparks.
constexpr int32_t unknown_spark_updates = 15;

bool known_element(int32_t element) {
  return element >= 0 && element < static_cast<int32_t>(spark_looks.size());
}

// random_up_to(100) hundredths of a full turn.
double random_angle() { return random_up_to(100) * full_turn / 100; }

// The sheet cell a spark shows at age a.
int32_t spark_cell(int32_t element, int32_t a) {
  switch (element) {
    case 0:
      if (a <= 5) return 0;
      if (a <= 8) return 1;
      if (a <= 11) return 2;
      return 3;
    case 1:
    case 2:
      return a / 2;
    case 3:
    case 4:
    case 6:
    case 8:
      return (a % 6) / 3;
    case 5:
    case 7:
      return a / 3;
    default:
      return a / 6;
  }
}

}  // namespace

// A free kind or any unknown kind lives 0 updates.
int32_t hiteffect_lifetime(int32_t kind, int32_t sub_kind) {
  if (kind == hiteffect::spark) {
    return known_element(sub_kind) ? spark_looks[sub_kind].updates : unknown_spark_updates;
  }
  if (kind >= hiteffect::weak_sign && kind <= hiteffect::block_sign) return sign_updates;
  return 0;
}

void hiteffect::finish() {
  age = 0;
  kind = free_kind;
}

// a is the age before this update. A free or unknown kind returns before aging. For example, a
// sign updated at ages 0 to 19 is freed by its twentieth update.
void hiteffect::update() {
  const int32_t a = age;
  switch (kind) {
    case weak_sign:
      if (a == 0) angle = 0;
      // Three cells, each shown for two updates.
      image = images("Image\\weakpoint.png")[(a / 2) % 3];
      break;
    case resist_sign:
    case block_sign:
      if (a == 0) angle = 0;
      if (a >= 6) ++y;  // the sign sinks
      image = kind == resist_sign ? images("Image\\resistpoint.png").handle()
                                  : images("Image\\blockpoint.png").handle();
      break;
    case spark:
      update_spark(a);
      break;
    default:
      return;
  }
  age = a + 1;
  if (a + 1 >= hiteffect_lifetime(kind, sub_kind)) finish();
}

// An unknown element shows image 0, while update still ages it and frees it after 15 updates.
void hiteffect::update_spark(int32_t a) {
  if (!known_element(sub_kind)) {
    image = 0;
    return;
  }
  const spark_look& look = spark_looks[sub_kind];
  if (a == 0) {
    // Elements 1, 2, 5 and 7 start at a random angle; the others start upright.
    const bool turned = sub_kind == 1 || sub_kind == 2 || sub_kind == 5 || sub_kind == 7;
    angle = turned ? random_angle() : 0.0;
    play_sound(look.sound, 1, 1);
  }
  if (a < look.updates) image = look.sheet[spark_cell(sub_kind, a)];
  if (sub_kind == 2) angle += sixteenth_turn;  // it spins
}

// Weak sign: shaken by random_up_to(6) - 3 on each axis at 190 while its age is 14 or less, then
// 650 - 30 * age (200 at 15, 80 at 19). Resist and block signs: 190 below age 10, then 360 - 16 *
// age (200 at 10, 56 at 19). Spark: at age 0, alpha 80, with copies at 73 down to 10 and scales
// 1.05 to 1.5. At age 12, fade is 3.4, so the main copy drops to 23.
void hiteffect::draw() const {
  switch (kind) {
    case weak_sign:
      if (age <= 14) {
        const int32_t shake_y = random_up_to(6) - 3;
        const int32_t shake_x = random_up_to(6) - 3;
        draw_world_image_rotated_alpha(x + shake_x, y + shake_y, 1.0, angle, image, 190);
      } else {
        draw_world_image_rotated_alpha(x, y, 1.0, angle, image, 650 - 30 * age);
      }
      break;
    case resist_sign:
    case block_sign:
      draw_world_image_rotated_alpha(x, y, 1.0, angle, image, age < 10 ? 190 : 360 - 16 * age);
      break;
    case spark: {
      // A fading, widening halo of eleven copies.
      const double fade = static_cast<double>(age) * age / 60.0 + 1.0;
      const double scale = age / 10.0 + 1.0;
      draw_world_image_rotated_alpha(x, y, scale, angle, image, static_cast<int>(80 / fade));
      for (int k = 1; k <= 10; ++k) {
        draw_world_image_rotated_alpha(x, y, scale + k / 20.0, angle, image,
                                       static_cast<int>((80 - 7 * k) / fade));
      }
      break;
    }
    default:
      break;
  }
}
