#include "stages/stage66E.h"

namespace {

// Only ever entered through the passage's door, so the start is never read.
constexpr arena_plan plan{.bgm = 2, .start_x = 50, .start_y = 50, .background = 6};
// The kills of the whole chain, exactly.
constexpr int32_t great_kills = 27;

// Open space over a ground from row 17 (y 850).
constexpr auto ground_table = [] {
  std::array<int32_t, 13 * 20> table{};
  for (std::size_t c = 0; c < 13; ++c) {
    for (std::size_t r = 17; r < 20; ++r) table[c * 20 + r] = 6;
  }
  return table;
}();

}  // namespace

void stage66E::build() {
  build_arena(plan);
  use_enemy_slots<20>(shooters);
  map.load(650, 1000, ground_table);
}

void stage66E::place_enemies() {
  if (first_placement()) spawn_enemy(shooters, 450, 250, 0);
}

void stage66E::script(deer&) {
  // No clear-state guard: the clear is set again in every frame it holds,
  // which changes nothing once set.
  if (kill_count() >= 1 && spawn_count >= 1 && shooters[0].alive == 0) {
    clear_state = 1;
    if (kill_count() == great_kills) great = 1;
  }
}

void stage66E::award_clear(deer& player) { grant(player, awards::clear_5); }

void stage66E::award_great(deer& player) { grant(player, awards::great_5); }
