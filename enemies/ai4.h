// The castle's last guardian: ai1's figure on a fixed cycle of rings,
// sweeping lines and crosses, orb sprays and strikes, showing its wounds
// in its picture as its hit points fall. Its drawing draws its shots once
// more over the body; the last boss's first form draws the same way.
#pragma once

#include <span>

#include "enemies/ai_common.h"

class ai4 : public ai_duelist {
 public:
  ai4();
  void think(deer& player) override;
  void draw() override;

  // The default drawing, then the shots again over the body.
  static void draw_with_shots(ENEMY& e);

 private:
  // A sweeping state: a 99-frame wind-up with trail, then from 100 a pair
  // or cross of shots every third frame turning from start. True at its end.
  bool run_sweep(double start, std::span<const double> arms);
  // The cross that turns the other way, after a single wind-up frame.
  bool run_counter_cross();
  // The wounds from four fifths of the hit points down.
  void show_damage();
};
static_assert(has_enemy_shape<ai4>);
