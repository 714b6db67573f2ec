// The panel along the bottom of the stage view. Its drawing comes with its
// own issue; the stage already calls it every drawn frame.
#pragma once

#include <cstdint>

class deer;
class STAGE;

class statusbar {
 public:
  statusbar();

  void draw(deer& player, STAGE& stage);

  int32_t blink = 0;  // 0..60, drives the gauge's pulsing colours
};

extern statusbar status_bar;
