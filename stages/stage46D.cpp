#include "stages/stage46D.h"

namespace {

// Only ever entered through the passage's door, so the start is never read.
constexpr arena_plan plan{.bgm = 4, .start_x = 50, .start_y = 50, .background = 6};
// The kills of the whole chain, the passages' included.
constexpr int32_t great_kills = 22;

// A slab across the whole width, open space above it and below it.
constexpr auto slab_table = [] {
  std::array<int32_t, 20 * 20> table{};
  for (std::size_t c = 0; c < 20; ++c) {
    for (std::size_t r = 9; r <= 15; ++r) table[c * 20 + r] = 6;
  }
  return table;
}();

}  // namespace

void stage46D::build() {
  build_arena(plan);
  use_enemy_slots<1>(giants);
  map.load(1000, 1000, slab_table);
}

void stage46D::place_enemies() {
  if (!first_placement()) return;
  spawn_enemy(giants, 800, 350, 1);
  placed = 1;
}

void stage46D::script(deer& player) {
  clear_when(player, boss_down_after_placing(giants[0], placed), kill_count() >= great_kills);
}

void stage46D::award_clear(deer& player) { grant(player, awards::stars_3); }

void stage46D::award_great(deer& player) { grant(player, awards::great_3); }
