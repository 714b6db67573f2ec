/*
 * Builds the live STAGE, replaces it, and places the player and camera after each change.
 * create_stage swaps the owned stage and points the global current_stage at it. enter_stage starts
 * a visit from a stage number with a fresh frame counter, name, music and start point. check_doors
 * instead carries the old room's name, kills, damage and clock wraps into the room behind the
 * first qualifying door. Both methods hold stage_built at 0 while they work, set it to 1 once the
 * new room stands, and run clamp_camera last so the view fits the new map.
 */
#include "core/stagemanager.h"

#include <array>

#include "actors/deer.h"
#include "core/draw.h"
#include "core/globals.h"
#include "core/sound_catalogue.h"
#include "core/stage.h"
#include "core/stage_texts.h"
#include "stages/stage_roster.h"

namespace {

constexpr int32_t view_width = 640;
constexpr int32_t view_height = 480;

// The player is put at a point, its shots are freed and it is readied for
// a new room; the mode stays.
void move_player_to_stage(deer& player, int32_t number) {
  player.set_stage_no(number);
  for (shot& s : player.shots) s.reset();
  player.prepare_for_stage();
}

}  // namespace

void clamp_camera(const deer& player) {
  // The player is kept between 200 and 440 pixels from the view's left and between 200 and 280
  // from its top. With player.x 1000 and camera_x 500, the gap of 500 is too wide, so camera_x
  // becomes 560.
  if (player.x - camera_x > 440) {
    camera_x = player.x - 440;
  } else if (player.x - camera_x < 200) {
    camera_x = player.x - 200;
  }
  if (player.y - camera_y > 280) {
    camera_y = player.y - 280;
  } else if (player.y - camera_y < 200) {
    camera_y = player.y - 200;
  }
  if (camera_x < 0) camera_x = 0;
  if (camera_y < 0) camera_y = 0;
  // Without a live stage, only the clamp at zero applies.
  if (current_stage == nullptr) return;
  // The map's right and bottom limits are applied after the clamp at zero, so they take
  // precedence.
  if (camera_x > current_stage->map.width - view_width) {
    camera_x = current_stage->map.width - view_width;
  }
  if (camera_y > current_stage->map.height - view_height) {
    camera_y = current_stage->map.height - view_height;
  }
}

stagemanager::stagemanager(deer& player) {
  // Builds the stage the player is recorded in, without enter_stage's reset of frame_counter,
  // name, music or start point.
  create_stage(player.get_stage_no());
  clamp_camera(player);
  stage_built = 1;
}

stagemanager::~stagemanager() {
  live_stage.reset();
  // Cleared after the stage is freed, so no global pointer to it remains.
  current_stage = nullptr;
}

STAGE* stagemanager::create_stage(int32_t number) {
  std::unique_ptr<STAGE> built = make_stage(number);
  // Assigning to live_stage destroys the previous stage. Any reference into it taken before this
  // call is then left dangling.
  live_stage = std::move(built);
  current_stage = live_stage.get();
  return current_stage;
}

void stagemanager::enter_stage(deer& player, int32_t number) {
  stage_built = 0;
  player.state = 0;
  move_player_to_stage(player, number);
  create_stage(number);
  // Restarts the offset that draw_special takes from frame_counter.
  frame_counter = 0;
  current_stage->clock_wraps = 0;
  stage_text name{};
  stage_text info{};
  stage_text clear_goal{};
  stage_text great_goal{};
  // Of the four texts, only the name is used here.
  stage_texts(number, name, info, clear_goal, great_goal);
  current_stage->set_name(name.data());
  play_bgm(current_stage->bgm);
  player.x = current_stage->start_x;
  player.y = current_stage->start_y;
  clamp_camera(player);
  stage_built = 1;
}

void stagemanager::check_doors(deer& player) {
  stage_built = 0;
  STAGE& old_stage = *current_stage;
  const door* taken = nullptr;
  for (int32_t i = 0; i < old_stage.doors_in_use(); ++i) {
    const door& d = old_stage.doors[static_cast<std::size_t>(i)];
    // Door kinds 1 and 2 are taken whatever can_enter returns, and the first door that qualifies
    // is used.
    if (d.can_enter(player) != 0 || d.kind == 1 || d.kind == 2) {
      taken = &d;
      break;
    }
  }
  if (taken == nullptr) return;

  const door way = *taken;  // the old stage and its doors go below
  player.x = way.target_x;
  player.y = way.target_y;
  move_player_to_stage(player, way.target_stage);
  // Kind 2 doors change room without a fade.
  if (way.kind != 2) fade_out_screen();

  // These are all read before create_stage destroys old_stage.
  const int32_t old_bgm = old_stage.bgm;
  const int32_t clock_wraps = old_stage.clock_wraps;
  const int32_t damage = old_stage.damage_taken();
  const int32_t kills = old_stage.kill_count();
  std::array<char, STAGE::name_bytes> name{};
  old_stage.get_name(name.data());

  STAGE& room = *create_stage(way.target_stage);
  room.set_name(name.data());
  room.set_kill_count(kills);
  room.set_damage_taken(damage);
  room.clock_wraps = clock_wraps;
  // The music restarts only when the new room's track differs from the old one.
  if (room.bgm != old_bgm) play_bgm(room.bgm);
  clamp_camera(player);
  stage_built = 1;
}
