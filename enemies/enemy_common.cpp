// The shape every enemy class shares: its construction from a constant
// table, the think prologue and dying sequence, facing and aiming, the
// walking step with its ledge tests, and images from sheets.
#include "enemies/enemy_common.h"

#include <algorithm>
#include <cmath>

#include "core/globals.h"
#include "core/sound_catalogue.h"
#include "core/stage.h"
#include "core/tilemap.h"

// With screen y growing downward, a target straight below gives π/2 and one straight to the left
// gives π.
double aim_from(int32_t from_x, int32_t from_y, const UNIT& target) {
  return std::atan2(static_cast<double>(centre_y(target) - from_y),
                    static_cast<double>(centre_x(target) - from_x));
}

kit_handle sheet_cell(image_group sheet, int32_t cell) {
  // Guards both ends, so a negative cell or one past the sheet, such as a timer-derived one, draws
  // nothing.
  if (cell < 0 || cell >= sheet.count) return blank_image();
  return sheet[cell];
}

namespace {

int32_t dying_cell(const dying_sequence& dying, int32_t timer) {
  switch (dying.frames) {
    case dying_frames::fixed:
      return dying.cell;
    case dying_frames::alternating:
      return dying.cell + timer % 2;
    case dying_frames::five_each:
      // Example: timer 12 gives cell + 2 under five_each and cell + 1 under ten_each.
      return dying.cell + timer / 5;
    case dying_frames::ten_each:
      return dying.cell + timer / 10;
  }
  return dying.cell;
}

}  // namespace

kit_handle dying_image(const dying_sequence& dying, int32_t timer) {
  // Example, alternating from cell 0 with blink_from 28: timers 0–27 show 0, 1, 0, 1…; from 28 on,
  // odd timers are blank and even ones show cell 1, the picture at 27.
  if (timer < dying.blink_from) return sheet_cell(dying.sheet, dying_cell(dying, timer));
  if (timer % 2 != 0) return blank_image();
  // The blink shows the last picture before it.
  return sheet_cell(dying.sheet, dying_cell(dying, std::max(dying.blink_from - 1, 0)));
}

void play_death_sound() { play_sound(sound("Sound\\nochi00.wav"), 1, 1); }

void ENEMY::build(const enemy_constants& constants,
                  std::initializer_list<affinity_entry> affinities) {
  max_hp = constants.hp;
  width = constants.width;
  height = constants.height;
  power = constants.power;
  element = constants.element;
  flying = (constants.flags & enemy_flag::flying) != 0 ? 1 : 0;
  has_contact_shot = (constants.flags & enemy_flag::contact) != 0 ? 1 : 0;
  rideable = (constants.flags & enemy_flag::rideable) != 0 ? 1 : 0;
  for (const affinity_entry& entry : affinities) set_affinity(entry.element, entry.value);
  set_shot_slots(constants.shots);
  reset();
}

void ENEMY::start_dying_when_beaten() {
  // hp < 1 also catches negative hit points; the state test keeps the dying timer from restarting
  // every frame.
  if (hp < 1 && state != 10) {
    state = 10;
    state_timer = 0;
  }
}

void ENEMY::run_dying(const dying_sequence& dying) {
  if (state_timer == 0) {
    if (dying.death_sound) play_death_sound();
    if (dying.contact_off) contact_shot_off();
  }
  image = dying_image(dying, state_timer);
  // alive clears on the frame whose timer equals end, after that frame's image is set.
  if (state_timer == dying.end) alive = 0;
  ++state_timer;
}

void ENEMY::contact_shot_off() {
  // The contact shot is taken to be slot 0; bodies without one leave their slot 0 untouched.
  if (has_contact_shot == 1 && !shots.empty()) shots[0].active = 0;
}

void ENEMY::hold_unhittable() { blink = 1; }

void ENEMY::raise_hit_flag() { param_b = 1; }

void ENEMY::face_player(const UNIT& player) {
  facing = centre_x(player) >= centre_x(*this) ? 1 : 0;
}

double ENEMY::aim_at(const UNIT& player) const {
  return aim_from(centre_x(*this), centre_y(*this), player);
}

int32_t ENEMY::fire_from_centre(int32_t shot_power, int32_t shot_size,
                                double shot_angle, int32_t shot_kind) {
  // Centres a square shot: size 30 puts its corner 15 px up and left of the body's centre.
  return fire_shot(shot_power, centre_x(*this) - shot_size / 2,
                   centre_y(*this) - shot_size / 2, shot_angle, shot_kind);
}

int32_t ENEMY::walk_step(int32_t speed, ledge_rule ledge, turn_rule turn) {
  int32_t walled = 0;
  const auto step = [&](int32_t dir) {
    const int32_t ahead = dir == 1 ? speed : -speed;
    const int32_t back = 1 - dir;
    // A move that reports a wall flips facing and makes the call return 1, whatever the ledge rule
    // does next.
    if (move(ahead, 0) == 1) {
      facing = back;
      walled = 1;
    }
    switch (ledge) {
      case ledge_rule::none:
        break;
      case ledge_rule::probe:
      case ledge_rule::probe_no_turn:
        if (ledge_below() == 1) {
          move(-ahead, 0);
          if (ledge == ledge_rule::probe) facing = back;
        }
        break;
      case ledge_rule::tile:
      case ledge_rule::tile_or_slowing:
        if (tile_ledge_ahead(dir, ledge == ledge_rule::tile_or_slowing) == 1) facing = back;
        break;
    }
  };
  if (facing == 1) {
    step(1);
    // With same_frame, a right-walker stopped this frame steps left at once; a left-walker that
    // turns waits for the next frame.
    if (turn == turn_rule::same_frame && facing != 1) step(0);
  } else {
    step(0);
  }
  return walled;
}

int32_t ENEMY::ledge_below() {
  // Blocked one pixel down means ground; otherwise it fell a pixel, so it steps back up and
  // reports a ledge.
  if (move(0, 1) == 1) return 0;
  move(0, -1);
  return 1;
}

int32_t ENEMY::tile_ledge_ahead(int32_t dir, bool slowing_is_ledge) const {
  if (current_stage == nullptr) return 1;  // nothing to stand on
  // The tile under the leading bottom corner: x + width when walking right, x when walking left,
  // at the row of the feet.
  const int32_t column = dir == 1 ? x + width : x;
  const int32_t code = current_stage->map.tile_at(column, y + height);
  return code == 0 || (slowing_is_ledge && code == tilemap::slowing_code) ? 1 : 0;
}

void ENEMY::animate(image_group sheet, int32_t frames_per_cell, int32_t last,
                    int32_t wrap_cells) {
  // Example: 4 frames per cell at counter 9 gives cell 2, and wrap_cells 2 turns that into 0.
  int32_t cell = frames_per_cell > 0 ? anim_counter / frames_per_cell : 0;
  if (wrap_cells > 0) cell %= wrap_cells;
  image = sheet_cell(sheet, cell);
  ++anim_counter;
  if (anim_counter > last) anim_counter = 0;
}
