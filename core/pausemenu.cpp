#include "core/pausemenu.h"

pausemenu::pausemenu() { reset(); }

void pausemenu::reset() {
  variant = 0;
  cursor = 0;
  phase = 0;
  state = 0;
}

int32_t pausemenu::run(int32_t chosen_variant, deer&) {
  variant = chosen_variant;
  return cursor;
}

void pausemenu::draw() {}
