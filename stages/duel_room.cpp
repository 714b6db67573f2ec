/*
 * Builds a duel room: the arena, the closing figure parked off the map, then a 700 x 1000 map.
 */
#include "stages/duel_room.h"

void duel_room::build_duel(const arena_plan& plan, Messenger& closing,
                           std::span<const page_text> closing_pages,
                           std::span<const int32_t> table) {
  build_arena(plan);
  set_pages(closing, {parked_award, parked_award, 0}, closing_pages);
  map.load(700, 1000, table);
}
