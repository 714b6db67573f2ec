// Base of every fighter in a stage: the player and every enemy, hazard and
// platform. Position is the body's top-left corner in integer stage pixels,
// y downwards; vspeed is positive upwards. The unit owns its shot array,
// sized once when the unit is built or reset.
#pragma once

#include <cstdint>
#include <vector>

#include "actors/shot.h"
#include "platform/platform.h"

class UNIT {
 public:
  UNIT();
  virtual ~UNIT() = default;
  UNIT(const UNIT&) = default;
  UNIT& operator=(const UNIT&) = default;
  UNIT(UNIT&&) = default;
  UNIT& operator=(UNIT&&) = default;

  // Slot order matters to the game's structure: update, reset, draw, draw_shots.
  virtual void update();
  virtual void reset();
  virtual void draw();
  virtual void draw_shots();

  // Resizes the shot array; new records are free, kept ones unchanged.
  void set_shot_slots(int32_t n);
  // The first free slot from 0 upwards gets the shot; -1 when none is free.
  int32_t fire_shot(int32_t shot_power, int32_t at_x, int32_t at_y,
                    double shot_angle, int32_t shot_kind);
  int32_t fire_shot_mode(int32_t shot_power, int32_t at_x, int32_t at_y,
                         double shot_angle, int32_t shot_kind, int32_t shot_mode);
  // The shot at an index, or null for -1 and any index outside the array.
  shot* shot_at(int32_t index);
  const shot* shot_at(int32_t index) const;

  // Ellipse touch test of the two bodies.
  int32_t overlaps(const UNIT& other) const;
  void heal(int32_t amount);
  kit_handle get_image() const;
  int32_t is_grounded() const;
  void set_anim_counter(int32_t n);
  int32_t get_anim_counter() const;

  // One frame of a unit not stepped by ENEMY::tick (the player).
  void advance_frame();

  // Pixel-by-pixel moves against the live stage's tile map and platforms:
  // 1 when stopped, 0 when the move ran to its end.
  int32_t move(int32_t dx, int32_t dy);
  int32_t move_optional_platforms(int32_t dx, int32_t dy, bool land_on_platforms);
  int32_t apply_gravity();

  // Modal cut-ins over the frozen screen, each its own frame loop: a move
  // (id 0..39) with a sliding portrait, a centred portrait (index 0..8) and
  // expanding rings. They flip 80, 80 and 25 frames.
  void show_move_cutin(int32_t move_id);
  void show_portrait_cutin(int32_t index);
  void show_flash_cutin();

  int32_t scratch = 0;
  int32_t vspeed = 0;
  kit_handle image = 0;
  int32_t state_timer = 0;
  int32_t anim_counter = 0;
  int32_t grounded = 0;
  int32_t power = 0;
  int32_t element = 0;
  int32_t stun = 0;
  int32_t blink = 0;
  int32_t shot_slots = 0;
  int32_t hp = 0;
  int32_t max_hp = 0;
  int32_t height = 0;
  int32_t width = 0;
  int32_t facing = 1;  // 1 right (as drawn), 0 left (mirrored)
  int32_t x = 0;
  int32_t y = 0;
  int32_t alive = 0;
  int32_t state = 0;  // 0 airborne and 1 landed belong to the gravity step
  std::vector<shot> shots;  // always shot_slots records

 protected:
  void draw_body() const;

 private:
  int32_t move_horizontal(int32_t dx);
  int32_t move_vertical(int32_t dy, bool land_on_platforms);
};
