#include "core/statusbar.h"

statusbar::statusbar() = default;

void statusbar::draw(deer&, STAGE&) {}
