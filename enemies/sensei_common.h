// What the teacher's duels and the finale god in its shape share: the
// body, the shot kinds, the draw of the next pattern, the frame count of a
// pattern, the bounces, rises and glides with their direction codes, the
// flying and casting poses, the trail, the call and the cast, volleys from
// the centre and the body, the pulsing invulnerable phase of the later
// duels and the dying.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "enemies/enemy_common.h"

class teacher : public ENEMY {
 protected:
  static constexpr image_group sheet = images("Image\\sensei.png");
  static constexpr int32_t bullet_kind = 5;
  static constexpr int32_t heavy_kind = 3;
  static constexpr int32_t water_kind = 76;

  // A direction is held as a code: base means left (or up), base + 1 right
  // (or down). The duels use bits; sensei4's last guard uses 100 and 101,
  // which also tell that the guard has begun.
  static constexpr int32_t bit_base = 0;
  static constexpr int32_t hundred_base = 100;

  enum class vertical { stops_on_platforms, through_platforms };

  // The teacher's body, 200x200 and flying, with the hit points, power and
  // shot slots that `form` gives.
  void build_teacher(const enemy_constants& form);

  // r = random_up_to(1000) picks pattern 1 to 4, which starts with t 0. A
  // teacher that never repeats draws again while the pick equals param_b,
  // then keeps the pick there. The last r is returned.
  int32_t draw_next_pattern(bool never_repeat);
  // State 0, one frame: the next pattern, its draw kept in scratch.
  void choose_pattern(bool never_repeat);
  // The pattern's t for this frame: the state timer grown by 1.
  int32_t next_frame();
  // At the last frame the pattern is over: state 0, t 0.
  void end_pattern_at(int32_t last);

  // A form's four patterns, for states 1 to 4.
  using patterns = std::array<std::function<void()>, 4>;
  // One frame of the states the duels share: a free teacher (state 0)
  // chooses its next pattern, states 1 to 4 run one, state 10 is the
  // dying. False in a state of the form's own, which the form then runs.
  bool run_duel(bool never_repeat, const patterns& pattern);

  // A step of speed along the code's direction; a blocked move turns it.
  void bounce_x(int32_t& code, int32_t speed, int32_t base = bit_base);
  void bounce_y(int32_t& code, int32_t speed, vertical how, int32_t base = bit_base);
  // Across, then up or down.
  void glide(int32_t dx, int32_t dy, vertical how);
  // The trail, then the glide.
  void trailed_glide(int32_t dx, int32_t dy, vertical how);
  // Swaying across by `sway` on param_a's code while rising by `rise`, in
  // the flying pose.
  void sway_up(int32_t sway, int32_t rise, vertical how);
  // The later duels' swaying volleys: the call at t 1, a sway up through
  // t 59, then swaying in the casting pose through `last`. True when a
  // volley is due: every 20 frames of that, from t 70.
  bool sway_to_volley(int32_t t, int32_t last);

  // The two flying poses by turns, five frames each; the casting pose.
  void flying_pose();
  void casting_pose();
  // A pose every 3 frames, at most 5 shown.
  void leave_trail();
  static void call();
  static void cast();

  // A shot from the centre moved by (dx, dy).
  void fire_from(int32_t shot_power, int32_t dx, int32_t dy, double angle, int32_t kind);
  // count shots from the centre less `back` on both axes, at first + k step.
  void fire_ring(int32_t shot_power, int32_t back, double first, double step, int32_t count,
                 int32_t kind);
  // Five shots at one angle: from the centre less `back`, then moved by
  // -spread and +spread across, then up and down.
  void fire_cross(int32_t shot_power, int32_t back, int32_t spread, double angle, int32_t kind);
  // Pairs of shots from the centre less 13 at aim + j pi / 17 and
  // aim - j pi / 17 for j from `first` to 6: two fans with a gap along the
  // aim.
  void fire_gapped_fans(int32_t shot_power, int32_t first, double aim);
  // A wall of six shots flying left from the body's right edge, at its six
  // heights up from the bottom edge.
  void fire_wall(int32_t shot_power, int32_t kind);
  // One bullet flying right from 50 px left of the body, at a random height
  // up to 300 px above its bottom edge less 25.
  void fire_low_stream(int32_t shot_power);

  // State 5 of the later duels, one frame: t runs to 2400 and wraps to 2;
  // below t 1200 no hit lands; a bounce of 3 on both codes; every 35 frames
  // a spirit shot rises from below the player.
  void invulnerable_phase(const UNIT& player, int32_t base, int32_t shot_power);

  // State 10: the death sound, the three poses ten frames each, gone at 28.
  void die();

 private:
  // Up or down; 1 when blocked.
  int32_t move_vertically(int32_t dy, vertical how);
};
static_assert(has_enemy_shape<teacher>);
