// The special-move, portrait and flash cut-ins. Their modal frame loops come
// with the special moves; until then a cut-in shows nothing and returns at
// once.
#include "actors/unit.h"

void UNIT::show_move_cutin(int32_t) {}

void UNIT::show_portrait_cutin(int32_t) {}

void UNIT::show_flash_cutin() {}
