// The lists on the right of the field map: the skills, switched on and off,
// and the weapons of the cursor cell's area, equipped into the three slots;
// with their cursor, key repeat, scrolling, phases and the description panel
// that slides as a list opens, closes and hands over to the other.
#include <array>
#include <initializer_list>

#include "actors/deer.h"
#include "core/draw.h"
#include "core/fieldmap.h"
#include "core/globals.h"
#include "core/image_catalogue.h"
#include "core/input.h"
#include "core/sound_catalogue.h"

// One weapon list's shape: its entry count, the rows shown at once, where its texts and title sit,
// and three hooks into deer for ownership, the equip toggle and the slot lookup. Through these
// hooks one input routine (list_input) and one draw routine (draw_list) serve all three area
// variants.
struct fieldmap::weapon_list {
  int32_t entries;
  int32_t rows;       // shown at once
  // draw_list reads names from list_texts[column] and the four description lines from column + 1
  // to column + 4.
  int32_t column;     // first of its five text columns
  int32_t title_y;
  bool four_arrows;   // else only left and right
  // Called with the cursor or a row id; owns rejects ids outside the table, so such an id counts
  // as not owned.
  bool (*owned)(const deer&, int32_t);
  void (deer::*toggle)(int32_t);
  int32_t (deer::*find_slot)(int32_t) const;
};

namespace {

// Phases of an open list.
constexpr int32_t opening_end = 10;  // 0 to 9 opening
// While the list is idle, list_frame counts the phase from 10 to 50 and then back to 10, a
// 41-frame cycle.
constexpr int32_t active_first = 10;
constexpr int32_t active_last = 50;
constexpr int32_t marks_last = 99;   // the cursor shows from 10 to 99
// Within the 41-frame cycle the arrows are shown for 20 frames (10 to 29) and hidden for 21.
constexpr int32_t arrows_last = 29;  // the arrows blink with the active cycle
// Each passing phase below starts a span that end_list_transition counts through: closing runs 100
// to 109, and each hand-over span runs five frames.
constexpr int32_t closing = 100;
constexpr int32_t leaving_right = 200;
constexpr int32_t leaving_left = 300;
constexpr int32_t arriving_from_left = 400;
constexpr int32_t arriving_from_right = 500;

// A held key repeats from its 30th frame, then every 5th.
constexpr int32_t repeat_from = 30;
// A hold that has reached 30 drops back to 26, so it is at 30 again four frames later: repeats
// fall on frames 30, 35, 40 and so on.
constexpr int32_t repeat_back_to = 26;
// The rows between which list_frame scrolls list_top, and the rows of the skill panel.
constexpr int32_t rows_shown = 15;

// What follows the last frame of a passing phase span.
struct phase_span {
  int32_t first;
  int32_t last;
  int32_t next;
  // Set on the closing span: its end returns to browsing.
  bool to_browse;
  // Set on the leaving spans: their end switches to the other list and resets its cursor and top.
  bool to_other_list;
};
// Closing ends at phase 0, so the next opening starts from its first frame. Leaving right
// continues as arriving from the left, and leaving left as arriving from the right, so the new
// list enters from the side opposite the exit. Both arriving spans end at active_first.
constexpr std::array<phase_span, 5> phase_spans{{
    {closing, closing + 9, 0, true, false},
    {leaving_right, leaving_right + 4, arriving_from_left, false, true},
    {leaving_left, leaving_left + 4, arriving_from_right, false, true},
    {arriving_from_left, arriving_from_left + 4, active_first, false, false},
    {arriving_from_right, arriving_from_right + 4, active_first, false, false},
}};

// Instantiated per deer table through a member pointer; an entry counts as owned when its count is
// positive.
template <auto table>
bool owns(const deer& player, int32_t id) {
  const auto& owned = player.*table;
  return id >= 0 && id < static_cast<int32_t>(owned.size()) && owned[id] > 0;
}

// 22 entries scrolled through 15 rows, with up and down arrows. The Mari and flying lists show all
// their entries at once (7 in 7 rows, 4 in 4) and put the title at y 10.
constexpr fieldmap::weapon_list normal_list{22, 15, fieldmap::normal_weapon_column, 14, true,
                                            &owns<&deer::weapons_owned>,
                                            &deer::toggle_normal_weapon,
                                            &deer::find_normal_weapon_slot};
constexpr fieldmap::weapon_list mari_list{7, 7, fieldmap::mari_weapon_column, 10, false,
                                          &owns<&deer::mari_weapons_owned>,
                                          &deer::toggle_mari_weapon, &deer::find_mari_weapon_slot};
constexpr fieldmap::weapon_list flying_list{4, 4, fieldmap::flying_weapon_column, 10, false,
                                            &owns<&deer::flying_weapons_owned>,
                                            &deer::toggle_flying_weapon,
                                            &deer::find_flying_weapon_slot};

// Skills that do nothing in an area, by its variant: normal, flying, Mari.
using skill_mask = std::array<bool, deer::skill_count>;
// Every listed skill is marked true; all others stay false.
constexpr skill_mask mask_of(std::initializer_list<int32_t> skills) {
  skill_mask mask{};
  for (const int32_t s : skills) mask[s] = true;
  return mask;
}
// Indexed directly by area_variant's value, so the row order must follow that numbering.
constexpr std::array<skill_mask, 3> struck_skills{{
    mask_of({30, 31}),
    mask_of({0, 1, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 17, 18, 19, 30, 31, 32, 33}),
    mask_of({0, 6, 7, 12, 13, 18}),
}};

void play(sound_ref effect) { play_sound(effect, 1, 1); }

uint32_t white() { return make_colour(255, 255, 255); }
uint32_t grey() { return make_colour(150, 150, 150); }
uint32_t green() { return make_colour(0, 100, 0); }

// The line goes through "%s", so any percent sign in it is printed as it stands.
void text(int32_t x, int32_t y, const char* line, uint32_t colour = white()) {
  draw_text_format_font(x, y, colour, font13, "%s", line);
}

// Inclusive at both ends.
bool in_phase(int32_t phase, int32_t first, int32_t last) { return phase >= first && phase <= last; }

struct placed_line {
  int32_t y;
  const char* line;
};

// The description panel at the bottom, moved by slide (dx, dy).
void draw_description(const std::array<int32_t, 2>& slide,
                      std::initializer_list<placed_line> lines) {
  const auto [dx, dy] = slide;
  // The panel and the line y values are fixed positions; the slide only offsets all of them
  // together.
  draw_panel(10 + dx, 360 + dy, 620, 110, green(), 190);
  for (const placed_line& l : lines) text(20 + dx, l.y + dy, l.line);
}

}  // namespace

// An id outside the skill range is never struck.
bool fieldmap::skill_allowed(int32_t skill, const deer& player) const {
  if (skill < 0 || skill >= deer::skill_count) return true;
  return !struck_skills[area_variant(player)][skill];
}

// Runs only on a frame where list_frame reports attack. A skill value of 0 means unknown (drawn as
// question marks and refused with the error sound); 1 and 2 are its on and off states. Left or
// right hands over to the weapon list.
void fieldmap::skill_list_input(deer& player) {
  if (!list_frame(skill_entries, state_weapon_list)) return;
  // list_frame keeps the cursor between 0 and skill_entries - 1, including when it wraps.
  int32_t& skill = player.skills[list_cursor];
  if (skill == 0) {
    play(sound("Sound\\error.wav"));
    return;
  }
  // Swaps the state: 1 becomes 2 (drawn grey) and 2 becomes 1 (drawn white).
  skill = skill == 1 ? 2 : 1;
  play(sound("Sound\\equip.wav"));
}

// Any variant other than Mari or flying uses the normal list.
void fieldmap::weapon_list_input(deer& player) {
  switch (area_variant(player)) {
    case variant_mari: mari_weapons_input(player); break;
    case variant_flying: flying_weapons_input(player); break;
    default: normal_weapons_input(player); break;
  }
}

void fieldmap::normal_weapons_input(deer& player) { list_input(player, normal_list); }
void fieldmap::mari_weapons_input(deer& player) { list_input(player, mari_list); }
void fieldmap::flying_weapons_input(deer& player) { list_input(player, flying_list); }

// The list's toggle is called with the cursor id as the weapon id. Left or right hands over to the
// skill list.
void fieldmap::list_input(deer& player, const weapon_list& list) {
  if (!list_frame(list.entries, state_skill_list)) return;
  if (!list.owned(player, list_cursor)) {
    play(sound("Sound\\error.wav"));
    return;
  }
  play(sound("Sound\\equip.wav"));
  (player.*list.toggle)(list_cursor);
}

// Runs one frame of an open list. Holds are counted first, so they keep counting through opening
// and hand-overs. Phases 0 to 9 only advance the opening, and any phase outside 10 to 50 belongs
// to end_list_transition. Only a frame in the active cycle reads keys, and only attack there
// returns true.
bool fieldmap::list_frame(int32_t entries, int32_t other_state) {
  count_key_holds();
  if (in_phase(phase, 0, opening_end - 1)) {
    ++phase;
    return false;
  }
  if (!in_phase(phase, active_first, active_last)) {
    end_list_transition(other_state);
    return false;
  }
  const bool chosen = read_list_keys(entries);
  // Checked again because read_list_keys may have moved the phase to closing or a leaving span.
  // That span must not be advanced here; end_list_transition takes it over on the next frame.
  if (in_phase(phase, active_first, active_last)) {
    phase = phase == active_last ? active_first : phase + 1;
  }
  // For example, with the cursor at 17 and the top at 0, 17 - 0 > 14 gives a top of 3, showing
  // entries 3 to 17. A wrap back to 0 is caught by the next rule.
  if (list_cursor - list_top > rows_shown - 1) list_top = list_cursor - (rows_shown - 1);
  if (list_cursor < list_top) list_top = list_cursor;
  return chosen;
}

// Down runs first and up last, so with both held down is zeroed, up stays at 1 and neither
// repeats.
void fieldmap::count_key_holds() {
  const input& in = game_input;
  if (in.down != 0) {
    down_hold = down_hold == repeat_from ? repeat_back_to : down_hold + 1;
    up_hold = 0;
  } else {
    down_hold = 0;
  }
  if (in.up != 0) {
    up_hold = up_hold == repeat_from ? repeat_back_to : up_hold + 1;
    down_hold = 0;
  } else {
    up_hold = 0;
  }
}

// The first key that applies; true for attack, which the list itself answers.
bool fieldmap::read_list_keys(int32_t entries) {
  const input& in = game_input;
  const int32_t last = entries - 1;
  // Checked first, so attack wins over any other key pressed in the same frame.
  if (in.attack_pressed != 0) return true;
  if (in.right_pressed != 0) {
    play(sound("Sound\\page.wav"));
    // Only the phase changes here; the state changes when the leaving span ends.
    phase = leaving_right;
  } else if (in.left_pressed != 0) {
    play(sound("Sound\\page.wav"));
    phase = leaving_left;
  } else if (in.down_pressed != 0 || down_hold >= repeat_from) {
    // A repeat stops on the last entry; only a fresh press wraps.
    if (list_cursor < last) {
      ++list_cursor;
      play(sound("Sound\\cursor.wav"));
    } else if (in.down_pressed != 0) {
      list_cursor = 0;
      play(sound("Sound\\cursor.wav"));
    }
  } else if (in.up_pressed != 0 || up_hold >= repeat_from) {
    if (list_cursor > 0) {
      --list_cursor;
      play(sound("Sound\\cursor.wav"));
    } else if (in.up_pressed != 0) {
      // A fresh up press on the first entry wraps to the last.
      list_cursor = last;
      play(sound("Sound\\cursor.wav"));
    }
  } else if (in.mana_weapon_change_pressed != 0) {
    // After the ten closing frames, end_list_transition returns to browsing.
    phase = closing;
    play(sound("Sound\\menuopen.wav"));
  }
  return false;
}

// Steps the phase through the span that contains it. On the span's last frame it moves to the
// span's next phase and applies that span's state change. A phase that lies in no span is left
// unchanged.
void fieldmap::end_list_transition(int32_t other_state) {
  for (const phase_span& span : phase_spans) {
    if (!in_phase(phase, span.first, span.last)) continue;
    if (phase < span.last) {
      ++phase;
      return;
    }
    phase = span.next;
    if (span.to_browse) state = state_browse;
    if (span.to_other_list) {
      state = other_state;
      // The new list starts at its first entry, so a cursor left over from the longer list cannot
      // point past the shorter one.
      list_cursor = 0;
      list_top = 0;
    }
    return;
  }
}

// Every state other than the weapon list draws the skill panel, browsing included; there
// draw_skill_panel stops before the cursor and the description.
void fieldmap::draw_lists(const deer& player) const {
  if (state == state_weapon_list) {
    draw_weapon_list(player);
  } else {
    draw_skill_panel(player);
  }
}

void fieldmap::draw_weapon_list(const deer& player) const {
  switch (area_variant(player)) {
    case variant_mari: draw_mari_weapons(player); break;
    case variant_flying: draw_flying_weapons(player); break;
    default: draw_normal_weapons(player); break;
  }
}

void fieldmap::draw_normal_weapons(const deer& player) const { draw_list(player, normal_list); }
void fieldmap::draw_mari_weapons(const deer& player) const { draw_list(player, mari_list); }
void fieldmap::draw_flying_weapons(const deer& player) const { draw_list(player, flying_list); }

void fieldmap::draw_skill_panel(const deer& player) const {
  // Over a map wide enough to reach under it, the panel lets it show through.
  const bool faint = state != state_skill_list && map_big(player) && map_wide(player);
  // Only while the skill list is closed does the faint case use the lower 80 and 90 values instead
  // of 190.
  draw_panel_rect(440, 40, 630, 350, green(), faint ? 80 : 190);
  draw_panel_rect(440, 5, 630, 35, green(), faint ? 90 : 190);
  text(500, 14, "スキル");
  for (int32_t k = 0; k < rows_shown && list_top + k < skill_entries; ++k) {
    const int32_t s = list_top + k;
    // The text sits 6 pixels above y, at 60 + 18k, matching the cursor row in draw_list_marks.
    const int32_t y = 66 + 18 * k;
    const int32_t learned = player.skills[s];
    if (learned == 0) {
      text(475, y - 6, "????????????");
      continue;
    }
    text(475, y - 6, list_texts[skill_name_column][s].data(), learned == 1 ? white() : grey());
    if (!skill_allowed(s, player)) {
      // Three one-pixel lines, y to y + 2, strike out a skill that does nothing in this area.
      for (int32_t d = 0; d < 3; ++d) draw_line(475, y + d, 600, y + d, grey());
    }
  }
  if (state != state_skill_list) return;
  draw_list_marks(true, 445);
  const int32_t s = list_cursor;
  if (player.skills[s] == 0) {
    draw_description(description_slide(), {{370, "??????"}, {400, "?????????????????"}});
  } else {
    draw_description(description_slide(), {{370, list_texts[skill_input_column][s].data()},
                                            {400, list_texts[skill_description_column][s].data()}});
  }
}

// Draws the name rows from list_top. It marks equipped weapons, then draws the cursor, the arrows
// and the cursor entry's four description lines. An entry that is not owned shows question marks
// in both places.
void fieldmap::draw_list(const deer& player, const weapon_list& list) const {
  draw_panel_rect(440, 40, 630, 350, green(), 190);
  draw_panel_rect(440, 5, 630, 35, green(), 190);
  text(480, list.title_y, "マナウェポン");
  for (int32_t k = 0; k < list.rows && list_top + k < list.entries; ++k) {
    const int32_t id = list_top + k;
    const int32_t y = 60 + 18 * k;
    if (!list.owned(player, id)) {
      text(500, y, "????????????");
      continue;
    }
    text(500, y, list_texts[list.column][id].data());
    const int32_t slot = (player.*list.find_slot)(id);
    // A negative slot means not equipped. Slots 0, 1 and 2 put the E at x 445, 465 and 485.
    if (slot >= 0 && slot < deer::slot_count) text(445 + 20 * slot, y, "E");
  }
  draw_list_marks(list.four_arrows, 450);
  const int32_t id = list_cursor;
  if (list.owned(player, id)) {
    const auto line = [&](int32_t i) { return list_texts[list.column + i][id].data(); };
    draw_description(description_slide(),
                     {{370, line(1)}, {390, line(2)}, {420, line(3)}, {440, line(4)}});
  } else {
    draw_description(description_slide(),
                     {{370, "?????????????????"}, {410, "??????"}, {440, "??????"}});
  }
}

// The cursor shows in phases 10 to 99, so it is hidden while opening, closing and handing over.
// The arrows show only in the first 20 frames of the active cycle.
void fieldmap::draw_list_marks(bool four_arrows, int32_t cursor_x) const {
  if (in_phase(phase, active_first, marks_last)) {
    draw_image(cursor_x, 18 * (list_cursor - list_top) + 60, status_parts[10], 1);
  }
  if (!in_phase(phase, active_first, arrows_last)) return;
  const image_group arrows = images("Image\\nextmenu.png");
  if (four_arrows) {
    draw_image(520, 330, arrows[0], 1);
    draw_image(520, 45, arrows[3], 1);
  }
  draw_image(445, 180, arrows[2], 1);
  draw_image(605, 180, arrows[4], 1);
}

// Up from below as a list opens, down as it closes, out to the side and in
// from the other as the lists hand over.
std::array<int32_t, 2> fieldmap::description_slide() const {
  // For example: opening phase 0 gives dy 120 and phase 9 gives 12. Closing runs from 0 at phase
  // 100 down to 108 at 109. Leaving right gives dx 0 to 520, and leaving left 0 to -520. Arriving
  // from the left starts at -650 (400 - 405 = -5) and ends at -130; arriving from the right runs
  // from 650 to 130. The active cycle gives 0.
  const int32_t p = phase;
  if (p < opening_end) return {0, 120 - 12 * p};
  if (in_phase(p, closing, closing + 9)) return {0, 12 * (p - closing)};
  if (in_phase(p, leaving_right, leaving_right + 4)) return {130 * (p - leaving_right), 0};
  if (in_phase(p, leaving_left, leaving_left + 4)) return {130 * (leaving_left - p), 0};
  if (in_phase(p, arriving_from_left, arriving_from_left + 4)) {
    return {130 * (p - (arriving_from_left + 5)), 0};
  }
  if (in_phase(p, arriving_from_right, arriving_from_right + 4)) {
    return {130 * (arriving_from_right + 5 - p), 0};
  }
  return {0, 0};
}
