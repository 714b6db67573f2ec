// Base of every enemy kind: enemies, bosses and their parts, hazards,
// platforms and the stage goal. Derived classes add no members, so every
// kind has this size and a stage can hold one preallocated array per kind.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

#include "actors/unit.h"
#include "actors/zanzou.h"
#include "core/image_catalogue.h"

class deer;

// The flags of an enemy class's constant table.
namespace enemy_flag {
inline constexpr int32_t none = 0;
inline constexpr int32_t flying = 1;    // no gravity step
inline constexpr int32_t contact = 2;   // shot 0 is the body box that hurts on touch
inline constexpr int32_t rideable = 4;  // a platform
}  // namespace enemy_flag

// One enemy class's numbers, applied by ENEMY::build; a class writes them as
// one line of designated initialisers.
struct enemy_constants {
  int32_t hp = 0;
  int32_t width = 0;
  int32_t height = 0;
  int32_t power = 0;
  int32_t shots = 0;    // shot slots, 0 to 1000
  int32_t element = 0;  // the body's, which the contact box takes over
  int32_t flags = enemy_flag::none;
};

// An affinity entry that differs from normal: attack element = value.
struct affinity_entry {
  int32_t element = 0;
  int32_t value = 1;
};

// What the dying images are for timers below blink_from.
enum class dying_frames {
  fixed,        // cell
  alternating,  // cell on even timers, cell + 1 on odd ones
  five_each,    // cell, cell + 1, cell + 2 for five frames each
  ten_each,     // cell, cell + 1, cell + 2 for ten frames each
};

// The standard dying sequence of state 10. From blink_from on, odd timers
// show the blank image and even ones the last dying image; the body is gone
// at timer end. blink_from equal to end means no blinking.
struct dying_sequence {
  image_group sheet{};
  dying_frames frames = dying_frames::fixed;
  int32_t cell = 0;
  int32_t blink_from = 15;  // 1 in the shorter form
  int32_t end = 30;         // 28 in many classes
  bool death_sound = true;
  bool contact_off = true;  // the dying body stops hurting
};

// The kinds of ledge a walking step turns at.
enum class ledge_rule {
  none,            // walls only
  probe,           // nothing under the feet (platforms count as floor): step back, turn
  probe_no_turn,   // the same, stepping back without turning
  tile,            // no tile under the leading edge (tiles only)
  tile_or_slowing, // no tile, or a code-5 tile, under the leading edge
};

// Whether a step that turned at a wall walking right also takes the left
// step in the same frame (a class written without an else).
enum class turn_rule { next_frame, same_frame };

class ENEMY : public UNIT, public Czanzou {
 public:
  static constexpr int32_t affinity_count = 20;
  static constexpr int32_t weak = 0;
  static constexpr int32_t normal = 1;
  static constexpr int32_t resists = 2;
  static constexpr int32_t immune = 3;

  ENEMY();
  ~ENEMY() override = default;
  ENEMY(const ENEMY&) = default;
  ENEMY& operator=(const ENEMY&) = default;
  ENEMY(ENEMY&&) = default;
  ENEMY& operator=(ENEMY&&) = default;

  void reset() override;
  void draw() override;
  using Czanzou::draw;  // the trail's draw(alpha) beside the body's draw()

  // After UNIT's slots: think, tick, on_hit.
  virtual void think(deer& player);
  virtual void tick(deer& player);
  virtual void on_hit();

  void arm_contact_shot(int32_t contact_power, int32_t contact_blink);
  void set_hp_and_power(int32_t new_hp, int32_t new_power);
  void set_params(int32_t a, int32_t b);
  void record_hit(int32_t damage, int32_t hit_element);
  int32_t is_rideable() const;
  // Carries a unit standing on this platform by the frame's displacement.
  int32_t carry_rider(UNIT& rider) const;

  // The affinity for an attack's element; normal outside the table.
  int32_t get_affinity(int32_t attack_element) const;
  // Ignored outside the table.
  void set_affinity(int32_t attack_element, int32_t value);

  // The enemy classes' shared shape: construction, the think prologue, the
  // dying sequence, facing and aiming, walking, images. Defined in
  // enemies/enemy_common.cpp beside the classes that use them.
 protected:
  // Applies the constant table in the classes' order (size, hit points,
  // power, element, flags, affinities, shot slots) and ends with reset.
  void build(const enemy_constants& constants,
             std::initializer_list<affinity_entry> affinities = {});

  // The think prologue: beaten and not yet dying, so state 10 from timer 0.
  void start_dying_when_beaten();
  // One frame of state 10.
  void run_dying(const dying_sequence& dying);
  // The contact box no longer hurts (a class without one is left alone).
  void contact_shot_off();
  // Held every think by classes that must never take a hit.
  void hold_unhittable();
  // The on_hit body of the classes that answer hits: param_b becomes 1.
  void raise_hit_flag();

  // facing 1 when the player's centre is at or right of this one's.
  void face_player(const UNIT& player);
  // From this body's centre to the player's centre, radians.
  double aim_at(const UNIT& player) const;
  // Fires from this body's centre minus half the shot's size.
  int32_t fire_from_centre(int32_t shot_power, int32_t shot_size,
                           double shot_angle, int32_t shot_kind);

  // One walking step of speed in the facing direction, turning when a wall
  // blocks it and at ledges as the rule says. 1 when a wall blocked it.
  int32_t walk_step(int32_t speed, ledge_rule ledge = ledge_rule::none,
                    turn_rule turn = turn_rule::next_frame);
  // A one-pixel drop that is not blocked finds no floor; the body is put
  // back. 1 at a ledge.
  int32_t ledge_below();
  // The tile under the leading edge of a step in direction dir (1 right,
  // 0 left) is empty, or code 5 when that counts. 1 at a ledge.
  int32_t tile_ledge_ahead(int32_t dir, bool slowing_is_ledge) const;

  // image = cell (anim_counter / frames_per_cell), taken modulo wrap_cells
  // when it is above 0; then anim_counter counts on, from last back to 0.
  void animate(image_group sheet, int32_t frames_per_cell, int32_t last,
               int32_t wrap_cells = 0);

 public:
  int32_t param_a = 0;
  int32_t param_b = 0;
  int32_t flying = 0;
  int32_t has_contact_shot = 0;
  int32_t last_hit_element = 0;
  int32_t last_hit_damage = 0;
  int32_t rideable = 0;
  std::array<int32_t, affinity_count> affinity{};
  int32_t carry_dx = 0;
  int32_t carry_dy = 0;
};
