// The entry function: start-up, the title, the transition into the game, the
// game loop with its hand-offs between the field map, the live stage and the
// pause menu, and shutdown.
#include <cstdio>
#include <memory>
#include <string>

#include "actors/deer.h"
#include "archive/archive.h"
#include "archive/archive_key.h"
#include "core/draw.h"
#include "core/fieldmap.h"
#include "core/frame_pacer.h"
#include "core/game_main.h"
#include "core/globals.h"
#include "core/image_catalogue.h"
#include "core/input.h"
#include "core/main_loop.h"
#include "core/pausemenu.h"
#include "core/quit.h"
#include "core/settings.h"
#include "core/sound_catalogue.h"
#include "core/stage.h"
#include "core/stagemanager.h"
#include "core/statusbar.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/platform.h"

// Built before the entry function in this order (one file keeps the order).
input game_input;
statusbar status_bar;
fieldmap field_map;

int32_t frame_counter = 0;
int32_t saved_frame_counter = 0;
STAGE* current_stage = nullptr;
int32_t camera_x = 0;
int32_t camera_y = 0;

kit_handle font29 = 0;
kit_handle font20 = 0;
kit_handle font13 = 0;
kit_handle font10 = 0;

namespace {

constexpr int32_t title_count_limit = 1280;
constexpr int32_t scene_count_limit = 60000;
constexpr int transition_passes = 30;
constexpr int title_music = 6;
constexpr int window_icon = 101;
constexpr int play_type_back = 1;  // returns at once
constexpr int pause_result_open = -1;
constexpr int pause_result_give_up = 1;
constexpr int pause_result_quit = 3;
constexpr int32_t map_zoom_state = 3;  // the field map zooms into a stage

// What the headless summary reports, taken before the kit shuts down.
struct run_snapshot {
  int32_t scene_mode = 0;
  int32_t map_state = 0;
  int32_t cursor_column = 0;
  int32_t cursor_row = 0;
  int32_t stage = 0;
  int32_t clock = 0;
  int32_t clear_state = 0;
  int32_t kills = 0;
  int32_t x = 0;
  int32_t y = 0;
  int32_t hp = 0;
  int32_t state = 0;
  int32_t mode = 0;
};
run_snapshot snapshot;

std::string summary_members() {
  const run_snapshot& s = snapshot;
  return "\"scene_mode\": " + std::to_string(s.scene_mode) +
         ", \"field_map\": {\"state\": " + std::to_string(s.map_state) +
         ", \"column\": " + std::to_string(s.cursor_column) +
         ", \"row\": " + std::to_string(s.cursor_row) + "}" +
         ", \"stage\": " + std::to_string(s.stage) +
         ", \"clock\": " + std::to_string(s.clock) +
         ", \"clear_state\": " + std::to_string(s.clear_state) +
         ", \"kills\": " + std::to_string(s.kills) +
         ", \"player\": {\"x\": " + std::to_string(s.x) +
         ", \"y\": " + std::to_string(s.y) + ", \"hp\": " + std::to_string(s.hp) +
         ", \"state\": " + std::to_string(s.state) +
         ", \"mode\": " + std::to_string(s.mode) + "}";
}

void take_snapshot(const deer& player) {
  snapshot.scene_mode = field_map.mode();
  snapshot.map_state = field_map.state;
  snapshot.cursor_column = player.map_row;  // the tens digit: the map's column
  snapshot.cursor_row = player.map_col;
  snapshot.stage = player.get_stage_no();
  const bool staged = current_stage != nullptr;
  snapshot.clock = staged ? current_stage->clock : 0;
  snapshot.clear_state = staged ? current_stage->clear_state : 0;
  snapshot.kills = staged ? current_stage->kill_count() : 0;
  snapshot.x = player.x;
  snapshot.y = player.y;
  snapshot.hp = player.hp;
  snapshot.state = player.state;
  snapshot.mode = player.mode;
}

// The top of every pass: a closed window or Esc ends the run.
bool pass_ends_run(game_run& run) {
  if (quit_requested()) return true;
  const int64_t before = now_us();
  const int closed = process_messages();
  // Time spent waiting for an inactive window is a pause, not lateness.
  if (messages_waited() != 0) run.pacer.exclude(now_us() - before);
  if (closed != 0) {
    request_quit();
    return true;
  }
  if (key_down(key::escape) != 0) {
    request_quit();
    return true;
  }
  return false;
}

// Pacing, then, when the pass is drawn, the picture and the flip.
template <typename Picture>
void present(game_run& run, Picture picture) {
  const bool built = run.manager.stage_built != 0;
  const bool modal = current_stage != nullptr && current_stage->modal_ran() != 0;
  if (!run.pacer.pace(built, modal)) return;
  clear_draw_target();
  picture();
  flip_screen();
  run.pacer.drawn();
}

bool any_button_pressed() {
  const input& in = game_input;
  return in.attack_pressed != 0 || in.jump_pressed != 0 || in.action_pressed != 0 ||
         in.mana_weapon_use_pressed != 0 || in.mana_weapon_change_pressed != 0 ||
         in.pause_pressed != 0;
}

// The scrolling layer repeats every 1280 frames; the top layer blinks.
void draw_title_layers() {
  const kit_handle scrolling = images("Image\\title3.png");
  draw_image(frame_counter / 2, 0, scrolling, 1);
  draw_image(frame_counter / 2 - 640, 0, scrolling, 1);
  draw_image(0, 0, images("Image\\title2.png"), 1);
  draw_image(0, 0, images("Image\\title1.png"), 1);
  if ((frame_counter / 10) % 2 == 0) draw_image(0, 0, images("Image\\title4.png"), 1);
}

void draw_emblem(double scale) {
  draw_image_rotated_alpha(320, 240, scale, 0, images("Image\\title5.png"), 255);
}

void draw_black_box(int x1, int y1, int x2, int y2) {
  draw_image_stretched_alpha(x1, y1, x2, y2, images("Image\\blackdot.png"), 0, 255);
}

void draw_closing_boxes(int top, int left, int right, int bottom) {
  draw_black_box(0, 0, 640, top);
  draw_black_box(0, 0, left, 480);
  draw_black_box(right, 0, 640, 480);
  draw_black_box(0, bottom, 640, 480);
}

// The game loop's opening: the emblem shrinks back and the black opens out.
void draw_transition_overlay(int c) {
  draw_emblem((transition_passes - c) / 5.0);
  if (c > 25) {
    draw_closing_boxes(48 * (c - 25), 64 * (c - 25), 64 * (35 - c), 48 * (35 - c));
  }
}

void open_pause(game_run& run) {
  saved_frame_counter = frame_counter;
  run.paused_stage = current_stage;
  run.saved_clock_wraps = current_stage != nullptr ? current_stage->clock_wraps : 0;
  run.pause_open = true;
}

void close_pause(game_run& run) {
  run.pacer.forbid_skip();
  frame_counter = saved_frame_counter;
  if (current_stage != nullptr && current_stage == run.paused_stage) {
    current_stage->clock_wraps = run.saved_clock_wraps;
  }
  run.paused_stage = nullptr;
  run.pause_open = false;
}

// One field-map pass; false when the pause menu chose to quit.
bool field_map_pass(game_run& run) {
  frame_counter = frame_counter >= scene_count_limit ? 0 : frame_counter + 1;
  if (!run.pause_open) {
    field_map.update(run.player);
    return true;
  }
  const int result = run.menu.run(0, run.player);
  if (result == pause_result_open) return true;
  close_pause(run);
  return result != pause_result_quit;
}

void playing_stage_pass(game_run& run) {
  if (run.pause_open) {
    const int result = run.menu.run(1, run.player);
    if (result == pause_result_open) return;
    close_pause(run);
    if (result == pause_result_give_up) run.player.hp = 0;
    return;
  }
  run.manager.check_doors(run.player);
  current_stage->update(run.player);  // the door check may have replaced it
  run.player.advance_frame();
}

void stage_pass(game_run& run) {
  if (frame_counter >= scene_count_limit) {
    current_stage->count_clock_wrap();
    frame_counter = 0;
  } else {
    ++frame_counter;
  }

  if (field_map.mode() == fieldmap::mode_hand_over) {
    field_map.set_mode(fieldmap::mode_stage);
    run.manager.enter_stage(run.player, field_map.chosen_stage);
    current_stage->update(run.player);
    return;
  }

  const int32_t clear_state = current_stage->clear_state;
  if (clear_state == 0 || (clear_state == 1 && run.player.hp < 1)) {
    playing_stage_pass(run);
  } else if (clear_state == 1) {
    current_stage->run_clear();
  } else if (clear_state == 2) {
    field_map.set_mode(fieldmap::mode_map);
    field_map.state = 1;  // back from a stage with a clear
  }
  if (run.player.state == deer::dead_state) {
    field_map.set_mode(fieldmap::mode_map);
    field_map.state = 0;  // browse, without awards or saving
  }
}

bool stage_hidden_this_pass() {
  return current_stage->door_count > 0 && current_stage->doors[0].kind == 2;
}

void draw_game_pass(game_run& run) {
  const int32_t mode = field_map.mode();
  if (!run.pause_open || mode == fieldmap::mode_map) {
    if (mode != fieldmap::mode_stage) {
      field_map.draw(run.player);
    } else if (!stage_hidden_this_pass()) {
      current_stage->draw(run.player, status_bar);
    }
  }
  if (run.pause_open) run.menu.draw();
  if (run.transition_countdown > 0) draw_transition_overlay(run.transition_countdown);
}

void set_up_archives() {
  set_use_archives(1);
  set_archive_extension("hal");
  set_archive_key(archive_key_string);
}

// Without images every frame is plain black; say why once, before loading.
void warn_when_images_are_missing() {
  if (plain_folder_exists("Image") || plain_exists("Image.hal")) return;
  std::fprintf(stderr, "quillmere: no Image folder or Image.hal in %s; nothing will be drawn\n",
               current_directory().c_str());
}

void play(game_run& run) {
  if (!run_title(run)) return;
  if (!run_transition(run)) return;
  frame_counter = 0;
  while (game_loop_pass(run)) {
  }
}

}  // namespace

// The menu opens only where it can run: on the field map (not while it
// zooms into a stage) or in a stage in play. A press during the clear
// sequence, the zoom-in or a hand-over is dropped, never kept for later.
bool pause_allowed(const game_run& run) {
  const int32_t mode = field_map.mode();
  if (mode == fieldmap::mode_map) return field_map.state != map_zoom_state;
  if (mode != fieldmap::mode_stage || current_stage == nullptr) return false;
  const int32_t clear_state = current_stage->clear_state;
  return clear_state == 0 || (clear_state == 1 && run.player.hp < 1);
}

bool run_title(game_run& run) {
  for (;;) {
    if (pass_ends_run(run)) return false;
    game_input.poll();
    frame_counter = frame_counter < title_count_limit ? frame_counter + 1 : 0;
    if (any_button_pressed()) {
      play_bgm(bgm_silence);
      play_sound(sound("Sound\\enter.wav"), play_type_back, 1);
      return true;
    }
    present(run, draw_title_layers);
  }
}

// Thirty passes: the emblem zooms out of view while black closes in.
bool run_transition(game_run& run) {
  int top = -1200;
  int left = -1600;
  int right = 2240;
  int bottom = 1680;
  int emblem_countdown = transition_passes;
  for (;;) {
    if (pass_ends_run(run)) return false;
    if (right <= 320) break;
    ++run.transition_countdown;
    top += 48;
    left += 64;
    bottom -= 48;
    --emblem_countdown;
    right -= 64;
    game_input.poll();
    present(run, [&] {
      draw_title_layers();
      draw_emblem(emblem_countdown / 5.0);
      if (run.transition_countdown > 25) draw_closing_boxes(top, left, right, bottom);
    });
  }
  frame_counter = 0;
  return true;
}

bool game_loop_pass(game_run& run) {
  if (pass_ends_run(run)) return false;
  bool keep_running = true;
  if (run.transition_countdown > 0) --run.transition_countdown;
  game_input.poll();
  if (!run.pause_open && game_input.pause_pressed != 0 && pause_allowed(run)) open_pause(run);

  if (field_map.mode() == fieldmap::mode_map) {
    keep_running = field_map_pass(run);
  } else {
    stage_pass(run);
  }
  if (quit_requested()) return false;

  present(run, [&] { draw_game_pass(run); });
  return keep_running;
}

void apply_window_mode() {
  // Loaded images and fonts survive the switch, so nothing is loaded again.
  ChangeWindowMode(screen_mode != 0 ? 1 : 0);
}

int game_main() {
  clear_quit_request();
  set_log_enabled(0);
  reset_settings();
  load_settings();
  if (screen_mode == 1) ChangeWindowMode(1);
  set_window_icon(window_icon);
  set_window_title("Quillmere");
  if (kit_start() == -1) return -1;
  set_up_archives();
  set_draw_target(draw_target_back);

  warn_when_images_are_missing();
  load_images();
  create_fonts();
  load_sounds();
  set_effect_volume(sound_volume);

  auto player = std::make_unique<deer>();
  player->read_save();
  auto menu = std::make_unique<pausemenu>();
  auto manager = std::make_unique<stagemanager>(*player);

  game_run run{*player, *menu, *manager, frame_pacer{}};
  run.pacer.start();
  field_map.show();
  frame_counter = 0;
  play_bgm(title_music);
  // A button held through start-up must not count as pressed in the title.
  game_input.poll();

  if (headless::enabled()) headless::set_summary_provider(summary_members);
  play(run);

  take_snapshot(*player);
  kit_shutdown();
  manager.reset();
  player.reset();
  return 0;
}
