// The pause menu over the field map (variant 0) or a stage (variant 1). Its
// pages, options and animations come with their own issue; until then it
// closes at once with "back to the game".
#pragma once

#include <cstdint>

class deer;

class pausemenu {
 public:
  pausemenu();

  void reset();
  // -1 while open; once closed, the entry chosen (0 back, 1 save or give up, 3 quit).
  int32_t run(int32_t variant, deer& player);
  void draw();

  int32_t variant = 0;
  int32_t cursor = 0;
  int32_t phase = 0;
  int32_t state = 0;  // 0 opening, 1 main page, 2 closing, 3 options page
};
