// One attack record. Every attack of the game, and many small effects, is a
// shot in its owner's shot array; its kind selects what it does each frame,
// how it is drawn and what it does after a hit. Kind 0 is a free slot, kind
// 99 an enemy's body-contact box.
#pragma once

#include <cstdint>

#include "platform/platform.h"

class shot {
 public:
  static constexpr int32_t free_kind = 0;
  static constexpr int32_t contact_kind = 99;
  static constexpr int32_t highest_kind = 120;
  static constexpr int32_t free_blink = 30;

  // The free state: every member 0 but blink 30 and the blank image.
  shot();

  void reset();
  void set_angle(double new_angle);
  void set_hits_enemies();
  int32_t hits_enemies() const;
  void set_age(int32_t n);
  int32_t get_age() const;

  // Puts an owner-bound shot at its owner's point.
  void place_at(double at_x, double at_y);
  // Moves against the live stage's tile map: 1 when stopped, else 0.
  // Probe mode 0 reads the box's leading corners, 1 its bottom-centre point,
  // 2 its centre point (keeping fractional moves exactly).
  int32_t move(double dx, double dy, int32_t probe_mode);
  // What the kind does after hitting a unit.
  void on_hit();

  void update();
  void draw() const;

  int32_t age = 0;
  int32_t hits_enemies_flag = 0;
  double angle = 0.0;  // radians, or the owner's facing for owner-bound kinds
  int32_t element = 0;
  double x = 0.0;  // hit box's top-left corner, stage pixels
  double y = 0.0;
  double active = 0.0;  // 1 can hit, 0 only shown
  double width = 0.0;
  double height = 0.0;
  int32_t stun = 0;   // given to the unit it hits
  int32_t blink = free_blink;
  int32_t power = 0;
  int32_t kind = free_kind;
  kit_handle image = 0;
  int32_t mode = 0;

 private:
  int32_t move_corners(double dx, double dy);
  int32_t move_bottom_centre(double dx, double dy);
  int32_t move_centre(double dx, double dy);
};
