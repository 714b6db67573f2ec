/*
 * Builds passage rooms from a plan and gives them their door 0. Each opener below is meant to be
 * called from a room's script every frame: it either returns early or writes door 0, and the door
 * check of the next frame takes it.
 */
#include "stages/passage.h"

#include "actors/deer.h"
#include "actors/enemy.h"
#include "core/messenger.h"

// A map over 1000 px high goes through load_tall, anything up to 1000 through load. For example,
// the 2000 x 1000 spiked floor room is exactly 1000 high and takes load.
void build_room(STAGE& room, const passage_plan& plan, std::span<const int32_t> tiles) {
  room.bgm = plan.music;
  room.background = plan.background;
  room.start_x = plan.start_x;
  room.start_y = plan.start_y;
  // No door until set_static_door or one of the openers writes door 0.
  room.door_count = 0;
  constexpr int32_t short_map = 1000;
  if (plan.map_height > short_map) {
    room.map.load_tall(plan.map_width, plan.map_height, tiles);
  } else {
    room.map.load(plan.map_width, plan.map_height, tiles);
  }
}

void passage::build_passage(const passage_plan& plan, std::span<const int32_t> tiles) {
  build_room(*this, plan, tiles);
}

void passage::set_static_door(const door_record& record) {
  doors[0].set(record.x, record.y, record.to.x, record.to.y, record.to.stage);
  door_count = 1;
}

void passage::open_at_kills(int32_t kills, const door_record& record) {
  // Exact equality, so this fires only in the frame whose kill count matches; once the count
  // passes kills it never fires again.
  if (kill_count() != kills) return;
  open_walk_in_door(record.x, record.y, record.to.x, record.to.y, record.to.stage);
}

bool passage::guards_gone(std::initializer_list<const ENEMY*> guards, int32_t kills) const {
  // spawn_count < 1 means nothing is placed yet, and unplaced guards would read as not alive. With
  // the default kills of 0, only the placement test applies.
  if (spawn_count < 1 || kill_count() < kills) return false;
  for (const ENEMY* guard : guards) {
    // Any living guard keeps the door shut. An empty list passes as soon as the placement and kill
    // tests hold.
    if (guard->alive != 0) return false;
  }
  return true;
}

void passage::write_guard_door(const door_record& record) { set_static_door(record); }

void passage::open_at_depth(const deer& player, int32_t depth, const door_target& to) {
  // Too shallow (y under depth) or dead (hp below 1) leaves door 0 unwritten.
  if (player.y < depth || player.hp < 1) return;
  open_immediate_door(to.x, to.y, to.stage, depth_door_at);
}

bool passage::open_after_talk(Messenger& figure, deer& player, const door_target& to) {
  // No door unless talk reports that the figure's dialogue ran in this frame.
  if (!talk(figure, player)) return false;
  open_immediate_door(to.x, to.y, to.stage, hidden_door);
  return true;
}

void passage::clear_barrier(std::span<const map_cell> cells) {
  for (const map_cell& c : cells) clear_cell(c.column, c.row);
}
