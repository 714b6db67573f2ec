/*
 * Implements the helpers every stage shares: loading dialogue pages into a Messenger, parking
 * intros, filling the objects table, the frame-by-frame intro timer, opening doors, switching
 * music and editing the map. The intro timer uses the figure's x as its counter, so the figure
 * must be placed at the parked x (park_intro does this) before run_intro runs. The figure's active
 * flag marks the frame it wakes, or whether it has been shown.
 */
#include "stages/stage_frame.h"

#include <algorithm>

#include "core/globals.h"
#include "core/sound_catalogue.h"

void bad_tile_table(const char*) {}

void stage_frame::set_pages(Messenger& figure, figure_place at,
                            std::span<const page_text> pages) {
  // An empty span leaves the figure untouched.
  if (pages.empty()) return;
  const page_text& first = pages.front();
  // The first page goes through set_text_face, which also places the figure; each later page is
  // appended in order.
  figure.set_text_face(at.x, at.y, at.look, first.line1, first.line2, first.line3,
                       first.line4, first.face, first.side);
  for (const page_text& p : pages.subspan(1)) {
    figure.add_text_face(p.line1, p.line2, p.line3, p.line4, p.face, p.side);
  }
}

void stage_frame::park_intro(Messenger& figure, std::span<const page_text> pages, int32_t at) {
  set_pages(figure, {at, at, 0}, pages);
  figure.active = 0;
}

void stage_frame::register_objects(int32_t first, std::initializer_list<OBJECT*> figures) {
  int32_t entry = first;
  for (OBJECT* figure : figures) {
    // An out-of-range entry is skipped but still advances entry, so the later figures keep their
    // intended entries.
    if (entry >= 0 && entry < object_count) objects[static_cast<std::size_t>(entry)] = figure;
    ++entry;
  }
}

intro_step stage_frame::run_intro(Messenger& intro, deer& player, intro_form form,
                                  int32_t music) {
  const auto count = [&] {
    ++intro.x;
    if (form.modal_count) note_modal();
  };
  const auto show = [&] {
    intro.show(player);
    if (music != no_music) switch_music(music);
  };
  switch (form.form) {
    case 1:
    case 2:
      if (intro.active == 0) {
        // Form 1 counts and tests the limit in the same frame. With a limit of 20002 from 20000,
        // it wakes on the second frame and shows on the third.
        const bool counted = intro.x < form.limit;
        if (counted) {
          count();
          if (form.form == 2) return intro_step::counting;
        }
        if (intro.x == form.limit) {
          intro.active = 1;
          return intro_step::counting;
        }
        return counted ? intro_step::counting : intro_step::done;
      }
      // The show step jumps the counter past the limit for good.
      intro.x = intro_shown;
      show();
      intro.active = 0;
      return intro_step::shown;
    // Form 3 counts while inactive until x reaches the limit, then shows and sets active, so every
    // later frame returns done.
    case 3:
      if (intro.active != 0) return intro_step::done;
      if (intro.x < form.limit) {
        count();
        return intro_step::counting;
      }
      show();
      intro.active = 1;  // from now on: done
      return intro_step::shown;
    case 4: {
      // Form 4 expects a figure parked at parked_award (-10000). It counts five frames to -9995,
      // shows in the sixth frame and moves x to -9994, so the show happens only once.
      constexpr int32_t due = parked_award + 5;
      if (intro.x < due) {
        count();
        return intro_step::counting;
      }
      if (intro.x != due) return intro_step::done;
      intro.x = due + 1;
      show();
      return intro_step::shown;
    }
    default:
      return intro_step::done;
  }
}

bool stage_frame::show_once(Messenger& figure, deer& player) {
  if (figure.active == 0) return false;
  const bool read = figure.show(player);
  // The figure goes inactive whether or not all pages were read, so it never shows twice.
  figure.active = 0;
  return read;
}

void stage_frame::open_immediate_door(int32_t target_x, int32_t target_y,
                                      int32_t target_stage, int32_t at) {
  // The door sits at hidden_door, far off the map, by default; kind 1 makes it taken at the next
  // door check.
  doors[0].set(at, at, target_x, target_y, target_stage);
  door_count = 1;
  doors[0].kind = 1;
}

void stage_frame::open_walk_in_door(int32_t at_x, int32_t at_y, int32_t target_x,
                                    int32_t target_y, int32_t target_stage) {
  // The door opens only while no door is in use, so a second call does nothing.
  if (door_count != 0) return;
  door_count = 1;
  doors[0].set(at_x, at_y, target_x, target_y, target_stage);
}

void stage_frame::switch_music(int32_t number) {
  // The number is stored before it is played, so a door that compares bgm sees the new value.
  bgm = number;
  play_bgm(number);
}

void stage_frame::clear_cell(int32_t column, int32_t row) { map.set_code(column, row, 0); }

void stage_frame::set_map_width(int32_t pixels) {
  // The clamp turns a negative width into 0 and never exceeds the map's column store.
  map.width = std::clamp(pixels, 0, tilemap::max_columns * tilemap::cell_size);
}

bool stage_frame::wave_at_frame(int32_t placed_before, int32_t frame) const {
  return spawn_count == placed_before && frame_counter == frame;
}

bool stage_frame::talk(Messenger& figure, deer& player) {
  return figure.update(player) == OBJECT::update_modal;
}

void stage_frame::draw_if_active(const Messenger& figure) {
  if (figure.active != 0) figure.draw();
}
