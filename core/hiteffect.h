// One short visual effect where a hit landed: a spark chosen by the
// attack's element, or a weak, resist or block sign over the struck unit.
// It stays where it was put.
#pragma once

#include <cstdint>

#include "platform/platform.h"

class hiteffect {
 public:
  enum : int32_t { free_kind = 0, spark = 1, weak_sign = 2, resist_sign = 3, block_sign = 4 };

  int32_t age = 0;
  int32_t sub_kind = 0;  // a spark's element 0..9; 0 for the signs
  int32_t x = 0;         // centre, stage pixels
  int32_t y = 0;
  double angle = 0.0;    // radians
  int32_t kind = free_kind;
  kit_handle image = 0;  // chosen by the latest update

  // One frame of a busy effect; at its end it is free again at age 0.
  void update();
  // Draws a busy effect centred on (x, y); a free one draws nothing.
  void draw() const;

 private:
  void update_spark(int32_t a);
  void finish();
};

// Updates a spark or sign lives, by kind and element (15, 16 or 30 for
// sparks, 20 for the signs).
int32_t hiteffect_lifetime(int32_t kind, int32_t sub_kind);
