#include "actors/shot_kinds.h"

#include <cmath>
#include <cstddef>

namespace shot_kinds {
namespace {

constexpr std::array<routines, shot::highest_kind + 1> make_table() {
  std::array<routines, shot::highest_kind + 1> t{};
  t[77] = {wind_update, wind_draw};
  t[92] = {windup_update, windup_draw};
  t[96] = {death_ring_update, death_ring_draw};
  t[98] = {heal_sparkle_update, heal_sparkle_draw};
  t[112] = {death_particle_update, death_particle_draw};
  t[113] = {gleam_update, gleam_draw};
  t[114] = {life_stone_update, life_stone_draw};
  t[119] = {target_sign_update, target_sign_draw};
  return t;
}

constexpr std::array<routines, shot::highest_kind + 1> table = make_table();

constexpr bool table_only_has_kinds_in_use() {
  for (int32_t k = 0; k <= shot::highest_kind; ++k) {
    const bool has = table[k].update != nullptr || table[k].draw != nullptr;
    if (has && !in_use(k)) return false;
  }
  return table[shot::contact_kind].update == nullptr &&
         table[shot::contact_kind].draw == nullptr;
}
static_assert(table_only_has_kinds_in_use());

}  // namespace

routines routines_of(int32_t kind) {
  if (kind < 0 || kind > shot::highest_kind) return {};
  return table[static_cast<std::size_t>(kind)];
}

bool age_and_expire(shot& s, int32_t life) {
  ++s.age;
  if (s.age < life) return false;
  s.reset();
  return true;
}

void move_along(shot& s, double v) {
  s.x += v * std::cos(s.angle);
  s.y += v * std::sin(s.angle);
}

double facing_step(const shot& s, double v) { return 2 * s.angle * v - v; }

}  // namespace shot_kinds
