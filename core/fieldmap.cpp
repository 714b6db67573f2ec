#include "core/fieldmap.h"

fieldmap::fieldmap() = default;

void fieldmap::show() { scene_mode = mode_map; }

int32_t fieldmap::mode() const { return scene_mode; }

void fieldmap::set_mode(int32_t m) { scene_mode = m; }

int32_t fieldmap::update(deer&) { return 1; }

void fieldmap::draw(deer&) {}
