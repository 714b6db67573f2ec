// Blade swings, thrusts and large slashes. Their owners keep most of them at
// their side each frame; what the kinds do themselves is a small drift, the
// timing of the hit box and the drawing of the blade's afterimages.
#include "actors/shot_slashes.h"

#include <algorithm>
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
using angles::two_pi;
using shot_forms::arc_swing;
using shot_forms::draw_arc_swing;
using shot_forms::draw_centred;
using shot_forms::draw_default;
using shot_forms::draw_plain;

// The hit box and what it gives to the unit it hits.
struct blade {
  double width = 0.0;
  double height = 0.0;
  int32_t element = 0;
  int32_t stun = 0;
  int32_t blink = 0;
};

// Only these five fields are copied, so callers still set active, image and power themselves.
void set_blade(shot& s, const blade& b) {
  s.width = b.width;
  s.height = b.height;
  s.element = b.element;
  s.stun = b.stun;
  s.blink = b.blink;
}

// Only an angle of exactly 0 counts as left. Any other value, such as -1 or 2, counts as right
// here.
bool facing_left(const shot& s) { return s.angle == 0; }

// The facing as 0 or 1, for mirroring and for the (1 - 2a) offsets.
int32_t facing_of(const shot& s) { return facing_left(s) ? 0 : 1; }

double centre_x(const shot& s) { return s.x + s.width / 2; }
double centre_y(const shot& s) { return s.y + s.height / 2; }

// Opacity is truncated like the position, so 62.5 is drawn at 62.
void draw_image_at(double x, double y, double scale, double rotation, kit_handle image,
                   double opacity) {
  draw_world_image_rotated_alpha(whole(x), whole(y), scale, rotation, image,
                                 whole(opacity));
}

// An image on the four corners of a rectangle; mirrored swaps left and right.
void draw_rectangle(double left, double top, double right, double bottom, bool mirrored,
                    kit_handle image, double opacity) {
  // Swapping the x edges reverses the quad's corner order left to right, which mirrors the image.
  if (mirrored) std::swap(left, right);
  draw_world_image_quad_alpha(whole(left), whole(top), whole(right), whole(top), whole(right),
                              whole(bottom), whole(left), whole(bottom), image, 1,
                              whole(opacity));
}

// ---- swords with a linear trail: 1, 12 and 90 -------------------------------

struct sword_form {
  blade box;
  image_group cells;
};

// Long-range swords run ages 100 to 117, so the age alone tells the two forms apart. A normal
// sword resets at 18 and never reaches 100.
constexpr int32_t long_range_start = 100;

void run_sword(shot& s, const sword_form& form) {
  if (s.age == 0) {
    // Angles 2 and 3 mark the long-range form. Subtracting 2 leaves the plain facing 0 or 1 that
    // facing_left and facing_step expect.
    if (s.angle == 2 || s.angle == 3) {
      s.age = long_range_start;
      s.angle -= 2;
    }
    set_blade(s, form.box);
    s.active = 1;
    // Facing left the box lies in front of the owner, on its left.
    if (facing_left(s)) s.x -= form.box.width;
  }
  const bool long_range = s.age >= long_range_start;
  // Cells change every 6 frames: ages 0-5 use cell 0, 6-11 cell 1 and 12-17 cell 2, counted from
  // 100 for the long form.
  s.image = form.cells[(s.age - (long_range ? long_range_start : 0)) / 6];
  // The sword drifts 4 pixels a frame, 8 in the long form, with the sign taken from the facing.
  s.x += facing_step(s, long_range ? 8 : 4);
  ++s.age;
  // An exact comparison is safe here because the age rises by one per update. The shot gets 18
  // updates in either form.
  if (s.age == (long_range ? long_range_start + 18 : 18)) s.reset();
}

// Fields run width, height, element, stun, blink.
constexpr sword_form sword{{60, 30, 7, 0, 18}, images("Image\\efect01.png")};
constexpr sword_form heavy_sword{{120, 60, 7, 0, 9}, images("Image\\efect12.png")};
constexpr sword_form dash_sword{{120, 120, 7, 1, 4}, images("Image\\efect75.png")};

void draw_heavy_trail(const shot& s) {
  // Facing right (angle 1), the trail starts 60 pixels into the box. Its 23 copies, 4 pixels
  // apart, reach 92 pixels back.
  shot_forms::draw_linear_trail(s, s.x + 60 * s.angle, s.y, shot_forms::heavy_sword_trail);
}

// ---- Mari's swing and thrust: 30 --------------------------------------------

constexpr int32_t thrust_start = 500;

// One step of the swing or the thrust; false once the shot has ended.
bool mari_swing_step(shot& s) {
  // The age rises before any test, so the first swing step sees age 1 and the first thrust step
  // sees age 500.
  ++s.age;
  const bool left = facing_left(s);
  if (s.age < thrust_start) {
    // The width grows 14 a step to 210 at age 15, then shrinks to 196 at age 16 and 42 at age 27.
    // Facing left, x moves by the same 14 in the opposite direction, so the box's right edge stays
    // at the owner.
    if (s.age < 16) {
      s.width = 14.0 * s.age;
      if (left) s.x -= 14;
    } else {
      s.width = 14.0 * (30 - s.age);
      if (left) s.x += 14;
    }
    // Returning false stops the charged form's second step from running on a record that has just
    // been reset.
    if (s.age == 28) {
      s.reset();
      return false;
    }
    return true;
  }
  // Only the first thrust step sets the 70 by 70 box. Facing left, it is moved a full width onto
  // the owner's left.
  if (s.age == thrust_start) {
    s.width = 70;
    s.height = 70;
    if (left) s.x -= 70;
  }
  // The forward step is +10 facing right (angle 1) and -10 facing left (angle 0). Steps up to age
  // 515 go forward and up by 10; later steps come back down until the reset at 530.
  const double forward = -(10.0 - 20.0 * s.angle);
  if (s.age <= 515) {
    s.x += forward;
    s.y -= 10;
  } else {
    s.x -= forward;
    s.y += 10;
  }
  if (s.age == 530) {
    s.reset();
    return false;
  }
  return true;
}

void draw_mari_swing_blade(const shot& s) {
  const bool mirrored = facing_left(s);
  // Twelve layers, each 3 pixels larger on every side and 5 fainter, running from opacity 65 down
  // to 10.
  for (int32_t k = 0; k <= 11; ++k) {
    const double grow = 3.0 * k;
    draw_rectangle(s.x - grow, s.y - grow, s.x + s.width + grow, s.y + s.height + grow,
                   mirrored, s.image, 65 - 5 * k);
  }
}

void draw_mari_thrust(const shot& s) {
  // c counts 0 to 15 on the way out and then 14 down to 1 on the way back, so the drawn quad
  // follows the box's travel.
  const double c = s.age <= 515 ? s.age - thrust_start : 530 - s.age;
  const double x = s.x;
  const double y = s.y;
  const double w = s.width;
  const double h = s.height;
  for (int32_t step = 0; step <= 11; ++step) {
    const double k = 0.2 * step;
    // k runs from 0 to 2.2, so the layer opacity runs from 62 down to 7.
    const int32_t opacity = whole(62 - 25 * k);
    if (facing_left(s)) {
      draw_world_image_quad_alpha(
          whole(x + w + 10 * c + 11 * k), whole(y + 10 * c - 4 * k),
          whole(x + 0.3 * w - 4 * k), whole(y - 0.7 * h - 11 * k),
          whole(x - 0.7 * w - 11 * k), whole(y + 0.3 * h + 4 * k),
          whole(x + 10 * c + 4 * k), whole(y + h + 10 * c + 11 * k), s.image, 1, opacity);
    } else {
      draw_world_image_quad_alpha(
          whole(x - 10 * c - 11 * k), whole(y + 10 * c + 4 * k),
          whole(x + 0.7 * w + 4 * k), whole(y - 0.7 * h - 11 * k),
          whole(x + 1.7 * w + 11 * k), whole(y + 0.3 * h - 4 * k),
          whole(x + w - 10 * c - 4 * k), whole(y + h + 10 * c + 11 * k), s.image, 1, opacity);
    }
  }
}

// ---- copies spread behind a thrust: 91 and 100 ------------------------------

void draw_spread(const shot& s, int32_t highest, int32_t opacity_top) {
  // (1 - 2a) is +1 facing left and -1 facing right, so copy i sits 9i pixels behind the blade,
  // scaled 1 + i/5. Facing right, every copy is rotated by pi.
  const int32_t a = facing_of(s);
  for (int32_t i = highest; i >= 0; --i) {
    // The flying knife (10, 11) fades from 110 at copy 0 to 10 at copy 10. Copies are drawn from
    // the highest down, so the big faint ones lie underneath.
    draw_image_at(centre_x(s) + (1 - 2 * a) * 9.0 * i, centre_y(s), 1 + i / 5.0, a * pi,
                  s.image, 10 * (opacity_top - i));
  }
}

// ---- Gram's half-turn: 116 --------------------------------------------------

constexpr int32_t gram_radius = 75;

double gram_copies(int32_t age) {
  // Gram's age takes only odd values from 7 to 29. Ages 7 to 13 give 2 to 8 copies, 15 to 19 give
  // 10, and 21, 23 and 25 give 8, 4 and 0. Later ages give a negative count, which draws no
  // copies.
  if (age <= 14) return age - 5;
  if (age <= 20) return 10;
  return (25 - age) * 2;
}

}  // namespace

// 1: the player's sword.
void sword_update(shot& s) { run_sword(s, sword); }

void sword_draw(const shot& s) {
  // The trail is anchored at the box's left edge for both facings.
  shot_forms::draw_linear_trail(s, s.x, s.y, shot_forms::sword_trail);
}

// 2: a fiery slash thrown out in front of the owner.
void flame_claw_update(shot& s) {
  if (s.age == 0) {
    // Fields run width, height, element, stun, blink. The first update places the 140-wide box 130
    // pixels left or 40 pixels right of the spawn point and does not drift.
    set_blade(s, {140, 80, 3, 2, 10});
    play_sound(sound("Sound\\ulvaq04.wav"), 1, 1);
    s.x += facing_left(s) ? -130 : 40;
    s.y -= 15;
  } else {
    s.x += facing_step(s, 3);
  }
  // The shot gets 40 updates. It turns active from age 5, so the first four updates cannot hit.
  if (age_and_expire(s, 40)) return;
  s.active = s.age >= 5 ? 1 : 0;
  // (age % 9) / 3 cycles cells 0, 1, 2, each shown for three frames.
  s.image = images("Image\\efect03.png")[(s.age % 9) / 3];
}

void flame_claw_draw(const shot& s) { draw_default(s); }

// 12: the player's charged sword and dash attack.
void heavy_sword_update(shot& s) { run_sword(s, heavy_sword); }

void heavy_sword_draw(const shot& s) { draw_heavy_trail(s); }

// 15: a watery claw that darts forward.
void water_claw_update(shot& s) {
  if (s.age == 0) {
    set_blade(s, {40, 50, 4, 0, 18});
  } else {
    // The claw drifts 8 pixels a frame from the second update onward.
    s.x += facing_step(s, 8);
  }
  if (age_and_expire(s, 18)) return;
  s.active = s.age >= 5 ? 1 : 0;
  // Ages 1 to 17 give cells 0 to 2.
  s.image = images("Image\\efect16.png")[s.age / 6];
}

void water_claw_draw(const shot& s) { draw_default(s); }

// 19: the player's light sword, a burst that hits only in its middle frames.
void light_sword_update(shot& s) {
  if (s.age == 0) set_blade(s, {100, 100, 1, 30, 30});
  if (age_and_expire(s, 24)) return;
  // The burst is active for ages 6 to 21 only, 16 of its 24 updates.
  s.active = (s.age >= 6 && s.age < 22) ? 1 : 0;
  // Cell 0 while rising, then cells 1 to 6 for two frames each from age 6 to 17, then cell 7. Age
  // 11, for example, gives 1 + 5 / 2 = 3.
  const int32_t cell = s.age < 6 ? 0 : s.age < 18 ? 1 + (s.age - 6) / 2 : 7;
  s.image = images("Image\\efect20.png")[cell];
}

void light_sword_draw(const shot& s) { draw_default(s); }

// 22: the gleam's staff; the angle picks one of four sweeps.
void staff_update(shot& s) {
  if (s.age == 0) {
    set_blade(s, {40, 40, 0, 12, 12});
    s.active = 1;
    s.image = images("Image\\efect23.png");
  }
  age_and_expire(s, 12);
}

void staff_draw(const shot& s) {
  double start = 0.0;
  double turn = 1.0;
  // The four angles pick the start and the sense of the sweep. Any other angle draws nothing.
  if (s.angle == 1) {
    start = -angles::half_pi;
  } else if (s.angle == -1) {
    start = -angles::half_pi;
    turn = -1;
  } else if (s.angle == 2) {
    start = angles::half_pi;
    turn = -1;
  } else if (s.angle == -2) {
    start = angles::half_pi;
  } else {
    return;
  }
  // At 2pi/24 a frame, the 11 updates the drawing sees sweep a little under half a turn.
  const arc_swing swing{.radius = 40, .rate = two_pi / 24, .start = start, .turn = turn,
                        .lag = 0.3, .highest_copy = 11, .copy_opacity_start = 120,
                        .copy_opacity_step = 10, .copy_image = s.image,
                        .blade_opacity = 250, .blade_image = s.image};
  // The update has already advanced the age, so t runs from 0 on the first drawn frame.
  draw_arc_swing(s, swing, s.age - 1);
}

// 30: Mari's swing, a blade that opens and closes; angle 0.5 or 1.5 makes
// it a diagonal thrust. The charged form (mode 1) runs two steps a frame.
void mari_swing_update(shot& s) {
  if (s.age == 0) {
    const bool charged = s.mode == 1;
    s.element = charged ? 9 : 2;
    s.image = images("Image\\efect29.png")[charged ? 1 : 0];
    s.height = 100;
    // The width starts at 0 and is grown by mari_swing_step.
    s.width = 0;
    s.active = 1;
    s.blink = 30;
    s.stun = 5;
    play_sound(sound("Sound\\e_swing.wav"), 1, 1);
    // The diagonal thrust angles become facing 0 or 1. The age jumps to 499 so that the step's own
    // increment lands on 500.
    if (s.angle == 0.5 || s.angle == 1.5) {
      s.age = thrust_start - 1;
      s.angle -= 0.5;
    }
  }
  // Two steps a frame make the charged swing end after 14 frames instead of 28.
  const int32_t steps = s.mode == 1 ? 2 : 1;
  for (int32_t i = 0; i < steps; ++i) {
    if (!mari_swing_step(s)) return;
  }
}

void mari_swing_draw(const shot& s) {
  if (s.age < thrust_start) {
    draw_mari_swing_blade(s);
  } else {
    draw_mari_thrust(s);
  }
}

// 33: a spear thrust with flashes at its tip.
void spear_update(shot& s) {
  if (s.age == 0) {
    set_blade(s, {150, 30, 2, 10, 30});
    s.image = images("Image\\efect32.png")[0];
  }
  if (age_and_expire(s, 25)) return;
  // Active for ages 10 to 23.
  s.active = (s.age >= 10 && s.age < 24) ? 1 : 0;
}

void spear_draw(const shot& s) {
  constexpr image_group flashes = images("Image\\efect32b.png");
  const bool left = facing_left(s);
  const int32_t a = facing_of(s);
  const bool closing = s.age >= 20 && s.age <= 27;
  const double c = s.age - 20;
  auto flash_window = [&](kit_handle image) {
    // Facing left, the window starts 20 pixels into the box and moves right 12 per unit of c.
    // Facing right, it starts 50 pixels from the right edge and moves left 15.
    const double first = left ? s.x + 20 + 12 * c : s.x + s.width - 50 - 15 * c;
    // Layer i takes q - whole(q * i) / 10 with integer division. At age 20, q is 40, so layer 5
    // gets 40 - 200 / 10 = 20.
    const double q = (28 - s.age) * 5;
    for (int32_t i = 0; i <= 9; ++i) {
      const double grow = 2.0 * i;
      draw_rectangle(first - grow, s.y - 10 * c - grow, first + 50 + grow,
                     s.y + 30 + 10 * c + grow, left, image, q - whole(q * i) / 10);
    }
  };
  // The same window is drawn under the spear with cell 2 and over it with cell 3.
  if (closing) flash_window(flashes[2]);
  draw_plain(s, a, 250);
  // For ages 10 to 19 the tip flashes alternate cells every two frames, in ten copies scaled 1 to
  // 2.8 with opacity falling from 40 to 4.
  if (s.age >= 10 && s.age <= 19) {
    const double tip_x = left ? s.x + 25 : s.x + s.width - 25;
    for (int32_t i = 0; i <= 9; ++i) {
      draw_world_image_rotated_mirror_alpha(whole(tip_x), whole(s.y + 15), 1 + i / 5.0, 0.0,
                                            flashes[(s.age / 2) % 2], 40 - 4 * i,
                                            left ? 1 : 0);
    }
  }
  if (closing) flash_window(flashes[3]);
}

// 37: Mari's Deathlash; angles 2 and 3 are the large form.
void deathlash_update(shot& s) {
  if (s.age == 0) {
    // Angles 0 and 1 give a 150-pixel box; 2 and above give 300.
    const double size = s.angle < 2 ? 150 : 300;
    set_blade(s, {size, size, 1, 0, 20});
    s.active = 1;
    // Any angle other than 0, 1 or 2 falls to cell 3.
    const int32_t cell = s.angle == 0 ? 0 : s.angle == 1 ? 1 : s.angle == 2 ? 2 : 3;
    s.image = images("Image\\efect36.png")[cell];
    play_sound(sound("Sound\\e_swing.wav"), 1, 1);
  }
  age_and_expire(s, 20);
}

void deathlash_draw(const shot& s) {
  constexpr image_group cells = images("Image\\efect36.png");
  arc_swing swing{.rate = two_pi / 18, .lag = 0.3};
  if (s.angle == 0 || s.angle == 1) {
    swing.radius = 65;
    swing.highest_copy = 11;
    swing.copy_opacity_start = 180;
    swing.copy_opacity_step = 16;
    swing.copy_image = s.image;
    swing.mirrored = s.angle == 0;
  } else {
    swing.radius = 140;
    swing.highest_copy = 20;
    swing.copy_opacity_start = 63;
    swing.copy_opacity_step = 3;
    swing.copy_scale = 2;
    swing.copy_image = cells[s.angle == 2 ? 4 : 5];
    swing.blade_scale = 2;
    swing.mirrored = s.angle == 2;
  }
  swing.blade_opacity = 180;
  swing.blade_image = s.image;
  draw_arc_swing(s, swing, s.age - 1);
}

// 49: the player's Thor hammer, brought down from overhead.
void hammer_update(shot& s) {
  if (s.age == 0) {
    set_blade(s, {150, 150, 0, 0, 20});
    s.image = images("Image\\efect46.png")[facing_of(s)];
  }
  if (age_and_expire(s, 21)) return;
  s.active = s.age >= 3 ? 1 : 0;
}

void hammer_draw(const shot& s) {
  // Copies grow as age - 1 for ages 1 to 9 and then stay at 10, except at age 6, which draws none.
  // With no blade_opacity, only these copies appear.
  int32_t copies = (s.age >= 1 && s.age <= 9) ? s.age - 1 : 10;
  if (s.age == 6) copies = 0;
  const arc_swing swing{.radius = 90, .rate = two_pi / 20, .lag = 0.25,
                        .highest_copy = copies, .copy_opacity_start = 255,
                        .copy_opacity_step = 24, .copy_image = s.image,
                        .mirrored = facing_left(s)};
  // The offset of 14 starts the sweep at 15 * 2pi/20 = 3pi/2 on age 1.
  draw_arc_swing(s, swing, s.age + 14);
}

// 54: the player's air slash; angles 2 and 3 leave a longer trail.
void air_slash_update(shot& s) {
  if (s.age == 0) {
    const bool long_trail = s.angle == 2 || s.angle == 3;
    // The long-trail angles get a blink of 6 instead of 20.
    set_blade(s, {100, 100, 7, 0, long_trail ? 6 : 20});
    s.active = 1;
    s.image = images("Image\\efect50.png")[(s.angle == 0 || s.angle == 2) ? 0 : 1];
  }
  age_and_expire(s, 20);
}

void air_slash_draw(const shot& s) {
  const bool long_trail = s.angle == 2 || s.angle == 3;
  // The long trail draws 31 copies fading from 190 by 4 to 70; the short one draws 21 copies by 9
  // to 10.
  const arc_swing swing{.radius = 65, .rate = two_pi / 18, .lag = 0.25,
                        .highest_copy = long_trail ? 30 : 20, .copy_opacity_start = 190,
                        .copy_opacity_step = long_trail ? 4 : 9, .copy_image = s.image,
                        .mirrored = s.angle == 0 || s.angle == 2};
  draw_arc_swing(s, swing, s.age - 1);
}

// 62: the player's tonfa; mode 1 whirls it around on its own.
void tonfa_update(shot& s) {
  if (s.age == 0) {
    set_blade(s, {60, 60, 0, 3, 9});
    s.active = 1;
    s.image = images("Image\\efect56.png")[s.angle == 0 ? 0 : 1];
  }
  // This is tested before the age advances, so the sound plays at ages 0, 10, …, 50: six times in
  // 60 updates.
  if (s.age % 10 == 0) play_sound(sound("Sound\\ulvaq01.wav"), 1, 1);
  if (age_and_expire(s, 60)) return;
  if (s.mode == 1) {
    const double side = facing_left(s) ? -1 : 1;
    // Each step is 22 pixels long, and its direction turns a full circle every 18 updates. The
    // steps cancel over that span, so the whirling tonfa comes back to its starting point every 18
    // updates. side mirrors the x step.
    s.x += side * 22 * std::sin(-s.age * two_pi / 18);
    s.y += 22 * std::cos(s.age * two_pi / 18);
  }
}

void tonfa_draw(const shot& s) {
  const arc_swing swing{.radius = 65, .rate = two_pi / 18, .lag = 0.3, .highest_copy = 11,
                        .copy_opacity_start = 180, .copy_opacity_step = 16,
                        .copy_image = s.image, .mirrored = s.angle != 1};
  draw_arc_swing(s, swing, s.age - 1);
}

// 90: the player's charged dash attack.
void dash_sword_update(shot& s) { run_sword(s, dash_sword); }

void dash_sword_draw(const shot& s) { draw_heavy_trail(s); }

// 91: the player's flying knife, a long blade that lunges in its middle.
void flying_knife_update(shot& s) {
  if (s.age == 0) {
    // Mode 1 gives a blink of 6 instead of 25.
    set_blade(s, {287, 33, 1, 20, s.mode == 1 ? 6 : 25});
    s.active = 1;
  }
  if (age_and_expire(s, 24)) return;
  // The lunge covers 5 steps of 5 pixels at ages 10 to 14.
  if (s.age >= 10 && s.age <= 14) s.x += facing_step(s, 5);
  s.image = images("Image\\efect76.png")[s.age / 4];
}

void flying_knife_draw(const shot& s) { draw_spread(s, 10, 11); }

// 94: the player's energy rapier, first thrust; other angles only show it.
void rapier_update(shot& s) {
  if (s.age == 0) {
    set_blade(s, {70, 25, 2, 12, 20});
    s.image = images("Image\\efect79.png")[0];
    // Starting the age at 1 makes age_and_expire raise it to 2 at once. The rapier gets 19
    // updates, and its drawing fades in from opacity 50.
    s.age = 1;
  }
  if (age_and_expire(s, 20)) return;
  const bool thrust = s.angle == 0 || s.angle == 1;
  // Only the thrust angles 0 and 1 ever turn active, from age 5.
  s.active = (thrust && s.age >= 5) ? 1 : 0;
}

void rapier_draw(const shot& s) {
  if (s.angle == 0 || s.angle == 1) {
    draw_plain(s, facing_of(s), s.age < 10 ? 25 * s.age : 250);
  } else {
    shot_forms::draw_point_centred(s, 1.0, angles::three_half_pi, 250);
  }
}

// 100: the energy rapier's second thrust; it weakens halfway.
void rapier_thrust_update(shot& s) {
  if (s.age == 0) {
    set_blade(s, {240, 60, 2, 10, 15});
    s.active = 1;
  }
  if (age_and_expire(s, 25)) return;
  s.image = images("Image\\efect80.png")[s.age / 5];
  s.x += facing_step(s, 5);
  // Power is halved once, on the update that reaches age 14.
  if (s.age == 14) s.power /= 2;
}

void rapier_thrust_draw(const shot& s) { draw_spread(s, 8, 9); }

// 106: the player's special move, a band that opens and then shudders.
void special_slash_update(shot& s) {
  if (s.age == 0) {
    set_blade(s, {600, 240, 7, 12, 12});
    s.image = images("Image\\efect83.png");
  }
  if (age_and_expire(s, 91)) return;
  // Active from age 21, after the band has opened.
  s.active = s.age >= 21 ? 1 : 0;
}

void special_slash_draw(const shot& s) {
  const int32_t a = facing_of(s);
  if (s.age < 20) {
    // The half-height reaches 20 * 240 / 40 = 120 at age 20, the full 240 box, while the opacity
    // rises 8 a frame from 58.
    const double half = s.age * s.height / 40;
    double left = s.x;
    double right = s.x + s.width;
    if (s.angle != 1) std::swap(left, right);
    draw_world_image_stretched_alpha(whole(left), whole(centre_y(s) - half), whole(right),
                                     whole(centre_y(s) + half), s.image, 1, 8 * s.age + 50);
    return;
  }
  for (int32_t k = 25; k >= 1; --k) {
    const int32_t r1 = random_up_to(2 * k);
    const int32_t r2 = random_up_to(2 * k);
    // Copy k sits width * (0.25 - k/80) from the centre, toward the facing. At k = 1 this is 142.5
    // pixels, and at k = 20 it is 0. Jitter is added by (k - r1) / 4 with integer division.
    const double x = centre_x(s) + (1 - 2 * a) * s.width * (0.5 - (k / 80.0 + 0.25)) +
                     (k - r1) / 4;
    const double y = centre_y(s) + (k - r2) / 2;
    // Copies go from k = 25 down, scale k/24 + 1, opacity 25 at k = 25 rising to 145 at k = 1.
    draw_image_at(x, y, k / 24.0 + 1, pi - a * pi, s.image, 25 + 5 * (25 - k));
  }
}

// 109: the player's rune, a column of light that rises and stands.
void rune_update(shot& s) {
  if (s.age == 0) set_blade(s, {70, 300, 2, 50, 50});
  if (age_and_expire(s, 50)) return;
  s.active = s.age >= 5 ? 1 : 0;
  constexpr image_group cells = images("Image\\efect85.png");
  // Cell 0 while rising, then cells 1 and 2 alternating every two frames.
  s.image = s.age < 5 ? cells[0] : cells[1 + (s.age / 2) % 2];
}

void rune_draw(const shot& s) {
  for (int32_t k = 10; k >= 1; --k) {
    if (s.age >= 5) {
      const int32_t r = random_up_to(2);
      // Once standing, each layer widens by k on both sides. Its bottom edge is randomised by r,
      // so the base flickers.
      draw_rectangle(s.x - k, s.y, s.x + s.width + k, s.y + s.height - 40 + (r + 4) * k,
                     false, s.image, 30);
    } else {
      // While rising, the top descends from the full height toward y as age / 5 grows: at age 1 it
      // sits 0.8 of the height down. The width opens by age * width / 20.
      const double half = s.age * s.width / 20 + k;
      draw_rectangle(centre_x(s) - half, s.y + (5 - s.age) / 5.0 * s.height - k,
                     centre_x(s) + half, s.y + s.height - 40 + 4 * k, false, s.image, 30);
    }
  }
}

// 116: the player's Gram, a half-turn that runs at double speed.
void gram_update(shot& s) {
  if (s.age == 0) {
    set_blade(s, {150, 150, 1, 20, 35});
    s.active = 1;
    s.image = images("Image\\efect88.png")[0];
    // Starting at 5 and stepping by 2 gives ages 7 to 29 on 12 updates, then a reset on the 13th
    // at 31.
    s.age = 5;
  }
  s.age += 2;
  if (s.age >= 30) s.reset();
}

void gram_draw(const shot& s) {
  const kit_handle afterimage = images("Image\\efect88.png")[1];
  const double step = pi / 20;
  // The angle stops at 20 * pi/20 = pi, a half turn, while the copies keep fading.
  const double t = std::min(s.age, 20);
  const bool left = facing_left(s);
  // Facing left the sweep is turned over: x of every offset and the rotation.
  const double side = left ? -1 : 1;
  const double now = t * step;
  // As in draw_arc_swing, the pivot is set one radius back so that the blade at now sits on the
  // box's centre.
  const double pivot_x = centre_x(s) + side * gram_radius * std::cos(now);
  const double pivot_y = centre_y(s) + gram_radius * std::sin(now);
  // Copies are spaced a quarter unit apart. At age 9, 4 copies become 16 quarter copies, with
  // opacity from about 98 down to 64.
  const int32_t quarters = whole(gram_copies(s.age) * 4);
  for (int32_t q = quarters; q >= 1; --q) {
    const double k = q / 4.0;
    const double then = (t - k) * step;
    draw_image_at(pivot_x - side * gram_radius * std::cos(then),
                  pivot_y - gram_radius * std::sin(then), 1.0, left ? then : pi - then,
                  afterimage, 100 - 9 * k);
  }
  draw_centred(s, 1.0, left ? now : pi - now, 255);
}

}  // namespace shot_kinds
