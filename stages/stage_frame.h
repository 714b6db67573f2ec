// What every stage class shares: the enemy-slot fill, dialogue pages as
// constant tables, the four timed intro forms, scripted doors, the music
// switch, map edits, placement guards and the award bodies used by many
// stages. A stage class derives from stage_frame and reads as its numbers
// first, then its few operations.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "actors/unit.h"
#include "core/messenger.h"
#include "core/stage.h"

class deer;

// One dialogue page: four lines (at most 60 bytes each), a face (0 none,
// 1-30 a portrait) and the side it is shown on (0 left, 1 right).
struct page_text {
  const char* line1 = "";
  const char* line2 = "";
  const char* line3 = "";
  const char* line4 = "";
  int32_t face = 0;
  int32_t side = 0;
};

// One placement: the unit's top-left corner and its facing (1 right).
struct unit_at {
  int32_t x = 0;
  int32_t y = 0;
  int32_t facing = 1;
};

// Where a figure stands and how it looks.
struct figure_place {
  int32_t x = 0;
  int32_t y = 0;
  int32_t look = 0;
};

// The longest line a dialogue window holds, in bytes.
inline constexpr std::size_t page_line_bytes = 60;

// True when every line of every page fits the window and the pages fit a
// figure; stage tables check themselves with it at compile time.
constexpr bool pages_fit(std::span<const page_text> pages) {
  if (pages.empty() || pages.size() > static_cast<std::size_t>(Messenger::max_pages)) {
    return false;
  }
  for (const page_text& p : pages) {
    for (const char* line : {p.line1, p.line2, p.line3, p.line4}) {
      if (line == nullptr || std::string_view(line).size() > page_line_bytes) return false;
    }
  }
  return true;
}

// Never defined as a constant: reaching it fails a table made at compile time.
void bad_tile_table(const char* why);

// A stage table as rows of digits, top row first, one digit a 50x50 cell;
// gives the column-major table of PerColumn codes a column that the map's
// load takes (20 for maps up to 1000 px high, 40 up to 2000).
template <std::size_t Columns, std::size_t PerColumn, std::size_t Rows>
constexpr std::array<int32_t, Columns * PerColumn> tile_rows(const char* const (&rows)[Rows]) {
  static_assert(Rows <= PerColumn, "more rows than a column holds");
  std::array<int32_t, Columns * PerColumn> table{};
  for (std::size_t r = 0; r < Rows; ++r) {
    const std::string_view row(rows[r]);
    if (row.size() != Columns) bad_tile_table("a row of the wrong width");
    for (std::size_t c = 0; c < Columns; ++c) {
      if (row[c] < '0' || row[c] > '9') bad_tile_table("a tile code is one digit");
      table[c * PerColumn + r] = row[c] - '0';
    }
  }
  return table;
}

// The timed forms in which a stage opens its intro dialogue.
struct intro_form {
  int32_t form = 1;           // 1 to 4
  int32_t limit = 20005;      // forms 1 and 2: the x at which the figure wakes
  bool modal_count = false;   // counting frames are never skipped
};

// What the intro step did this frame.
enum class intro_step {
  counting,  // still counting (or woke the figure): nothing more this frame
  shown,     // the pages were shown this frame
  done,      // shown before (or not due): the script goes on
};

// An award page and its stars.
struct star_award {
  const char* line1 = "";
  const char* line2 = "";
  int32_t stars = 0;
};

// The award bodies that many stages share, by their exact texts.
namespace awards {
inline constexpr star_award clear_1{"クリア特典", "☆1をゲット！", 1};
inline constexpr star_award great_1{"グレート特典！", "☆×1をゲット！", 1};
inline constexpr star_award stars_2{"☆×2をゲット！", "", 2};
inline constexpr star_award stars_2_wide{"☆×２をゲット！", "", 2};
inline constexpr star_award clear_3{"クリア特典！", "☆×3をゲット！", 3};
inline constexpr star_award stars_3{"☆×3をゲット！", "", 3};
inline constexpr star_award clear_4{"クリア特典！", "☆×4をゲット！", 4};
inline constexpr star_award stars_4{"☆×4をゲット！", "", 4};
inline constexpr star_award clear_5{"クリア特典！", "☆×5をゲット！", 5};
inline constexpr star_award stars_5{"☆×5をゲット！", "", 5};
inline constexpr star_award clear_10{"クリア特典！", "☆×10をゲット！", 10};
inline constexpr star_award great_2{"グレート特典！", "☆×2をゲット！", 2};
inline constexpr star_award great_3{"グレート特典！", "☆×3をゲット！", 3};
inline constexpr star_award great_4{"グレート特典！", "☆×4をゲット！", 4};
inline constexpr star_award great_5{"グレート特典！", "☆×5をゲット！", 5};
inline constexpr star_award great_10{"グレート特典！", "☆×10をゲット！", 10};
}  // namespace awards

class stage_frame : public STAGE {
 public:
  // Figures that a script shows at a time of its own wait far off the map.
  static constexpr int32_t parked = 20000;
  static constexpr int32_t parked_award = -10000;
  static constexpr int32_t intro_shown = 20006;
  static constexpr int32_t no_music = -1;
  static constexpr int32_t hidden_door = -100000;

 protected:
  // Points slots 0..N-1 at elements 0..N-1 of an array that holds them.
  template <std::size_t N, class E, std::size_t M>
  void use_enemy_slots(std::array<E, M>& enemies) {
    static_assert(N <= M, "every slot points at an element of the array");
    set_enemy_slots(static_cast<int32_t>(N));
    for (std::size_t i = 0; i < N; ++i) enemy_slots[i] = &enemies[i];
  }
  void use_no_enemy_slots() { set_enemy_slots(0); }

  // Gives a figure its pages: the first places it and makes it active.
  static void set_pages(Messenger& figure, figure_place at, std::span<const page_text> pages);
  // The same for a figure the script shows itself: parked and inactive.
  static void park_intro(Messenger& figure, std::span<const page_text> pages,
                         int32_t at = parked);
  // Points entries first, first + 1, ... of the objects at the figures;
  // entries past the table are ignored.
  void register_objects(int32_t first, std::initializer_list<OBJECT*> figures);

  // One frame of a timed intro (the figure's x is its counter).
  intro_step run_intro(Messenger& intro, deer& player, intro_form form,
                       int32_t music = no_music);
  // A figure standing in the room, run by the script: true in the frame its dialogue
  // ran (the player standing at it pressed up).
  static bool talk(Messenger& figure, deer& player);
  // A figure switched on and off by the script shows only while active.
  static void draw_if_active(const Messenger& figure);
  // The closing dialogue: shown once while the figure is still active.
  // False when the pages were not all read (the window closed).
  static bool show_once(Messenger& figure, deer& player);

  // Door 0 taken at the next door check with a fade.
  void open_immediate_door(int32_t target_x, int32_t target_y, int32_t target_stage,
                           int32_t at = hidden_door);
  // A walk-in door opened by the script once (while no door is in use).
  void open_walk_in_door(int32_t x, int32_t y, int32_t target_x, int32_t target_y,
                         int32_t target_stage);
  // Stores the music number (a door compares it) and plays it.
  void switch_music(int32_t number);
  // Clears a map cell (a barrier); ignored outside the map's store.
  void clear_cell(int32_t column, int32_t row);
  // A wider arena; never past the map's store.
  void set_map_width(int32_t pixels);

  // One placement: the element taken, or -1 when no slot was free.
  template <class E, std::size_t N>
  int32_t place(std::array<E, N>& units, unit_at p) {
    return spawn_enemy(units, p.x, p.y, p.facing);
  }
  // Placements in the listed order; a dropped one is not retried.
  template <class E, std::size_t N>
  void place_all(std::array<E, N>& units, std::span<const unit_at> points) {
    for (const unit_at& p : points) place(units, p);
  }

  // Placement guards.
  bool first_placement() const { return spawn_count == 0; }
  bool wave_after_kills(int32_t placed_before, int32_t kills) const {
    return spawn_count == placed_before && kill_count() == kills;
  }
  bool wave_at_frame(int32_t placed_before, int32_t frame) const;

  // The award bodies: the page, then the stars or the flag.
  void grant(deer& player, const star_award& award) {
    grant_stars(player, award.line1, award.line2, award.stars);
  }
  // A stage's own body: the same, its page with the look own bodies use.
  static constexpr int32_t own_award_look = 1;
  void grant_own(deer& player, const star_award& award) {
    grant_stars(player, award.line1, award.line2, award.stars, own_award_look);
  }
  void grant_own_flag(deer& player, const char* line1, const char* line2, int32_t& flag) {
    grant_flag(player, line1, line2, flag, own_award_look);
  }

  // The goal touch of a goal array's element 0.
  static bool touches_goal(const UNIT& goal, const UNIT& player) {
    return goal.overlaps(player) != 0;
  }
};
