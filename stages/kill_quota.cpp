/*
 * Builds kill-quota rooms, sets their clear once, and finds where a wave's placements resume.
 */
#include "stages/kill_quota.h"

#include "actors/deer.h"

void kill_quota::build_quota(const passage_plan& plan, std::span<const int32_t> tiles) {
  build_room(*this, plan, tiles);
}

void kill_quota::set_clear() {
  clear_state = 1;
  if (damage_taken() == 0) great = 1;
}

void kill_quota::clear_at_quota(int32_t quota) {
  if (kill_count() != quota || clear_state == 1) return;
  set_clear();
}

void kill_quota::clear_at_least(int32_t quota) {
  if (kill_count() < quota || clear_state == 1) return;
  set_clear();
}

int32_t kill_quota::wave_next(int32_t placed_before, int32_t kills, std::size_t size) const {
  if (wave_after_kills(placed_before, kills)) return 0;
  const int32_t made = spawn_count - placed_before;
  // Example: with placed_before 6 and a wave of 4, a spawn count of 8 resumes at placement 2, and
  // a count of 10 gives -1.
  if (made > 0 && made < static_cast<int32_t>(size)) return made;
  return -1;
}
