#include "stages/kill_quota.h"

void kill_quota::build_quota(const passage_plan& plan, std::span<const int32_t> tiles) {
  bgm = plan.music;
  background = plan.background;
  start_x = plan.start_x;
  start_y = plan.start_y;
  door_count = 0;
  constexpr int32_t short_map = 1000;
  if (plan.map_height > short_map) {
    map.load_tall(plan.map_width, plan.map_height, tiles);
  } else {
    map.load(plan.map_width, plan.map_height, tiles);
  }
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
