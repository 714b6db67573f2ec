// The world-map scene between stages: a grid of stage cells over which a
// small character walks from open cell to open cell. The player enters a
// cell's stage, switches skills and equips weapons in the lists on the
// right, and after a cleared stage sees the times booked, the first-clear
// and first-great awards paid and the neighbouring cells revealed.
//
// Cell n = 10 t + u: t (the tens digit, the player's map_row) is the cell's
// column on the map, u (map_col) its row. A cell's state is the player's
// stage result: 0 hidden, 1 open, 2 cleared, 3 shown by the latest return,
// 4 cleared with great.
#pragma once

#include <array>
#include <cstdint>

#include "core/messenger.h"
#include "core/stage_texts.h"
#include "core/texts.h"
#include "platform/platform.h"

class deer;

class fieldmap {
 public:
  static constexpr int32_t mode_map = 1;
  static constexpr int32_t mode_hand_over = 0;
  static constexpr int32_t mode_stage = -1;

  static constexpr int32_t state_browse = 0;
  static constexpr int32_t state_return = 1;
  static constexpr int32_t state_reveal = 2;
  static constexpr int32_t state_zoom = 3;
  static constexpr int32_t state_skill_list = 4;
  static constexpr int32_t state_weapon_list = 5;

  static constexpr int32_t slide_left = 0;
  static constexpr int32_t slide_up = 1;
  static constexpr int32_t slide_right = 2;
  static constexpr int32_t slide_down = 3;

  // The character of a cell's area, which is also the player's mode there.
  static constexpr int32_t variant_normal = 0;
  static constexpr int32_t variant_flying = 1;
  static constexpr int32_t variant_mari = 2;

  static constexpr int32_t opening_stage = 200;
  static constexpr int32_t zoom_frames = 30;
  static constexpr int32_t return_frames = 51;
  static constexpr int32_t reveal_frames = 50;

  // The list texts: 18 columns of 35 lines.
  static constexpr int32_t list_entries = 35;
  static constexpr int32_t skill_entries = 34;
  static constexpr int32_t skill_name_column = 0;
  static constexpr int32_t skill_description_column = 1;
  static constexpr int32_t skill_input_column = 2;
  static constexpr int32_t normal_weapon_column = 3;  // name, then four lines
  static constexpr int32_t mari_weapon_column = 8;
  static constexpr int32_t flying_weapon_column = 13;
  static constexpr int32_t list_text_columns = 18;
  using text_column = std::array<text_line, list_entries>;

  // One row of the weapon lists' table (with the lists' code).
  struct weapon_list;

  fieldmap();

  void show();
  int32_t mode() const;
  void set_mode(int32_t m);
  // One field-map frame; always 1.
  int32_t update(deer& player);
  void draw(deer& player);

  // The cursor cell's variant.
  int32_t area_variant(const deer& player) const;
  // 1 when cell (t, u) may be entered.
  int32_t gate_open(int32_t t, int32_t u, const deer& player) const;
  // The cursor cell's refusal dialogue (nothing for a cell without one).
  void show_refusal(deer& player);
  void browse(deer& player);
  void return_from_stage(deer& player);
  // For a run that ends in a won stage's last scene (the window closed or
  // Esc in its talk or its ending): the return's bookings at once, the
  // awards without their pages, the neighbours opened and the auto-save,
  // so the win outlives the program.
  void book_return_at_once(deer& player);

  // The lists on the right.
  void draw_lists(const deer& player) const;
  void skill_list_input(deer& player);
  void weapon_list_input(deer& player);
  void normal_weapons_input(deer& player);
  void mari_weapons_input(deer& player);
  void flying_weapons_input(deer& player);
  void draw_weapon_list(const deer& player) const;
  void draw_normal_weapons(const deer& player) const;
  void draw_mari_weapons(const deer& player) const;
  void draw_flying_weapons(const deer& player) const;
  // Whether a skill works in the cursor cell's area.
  bool skill_allowed(int32_t skill, const deer& player) const;
  // The map grows by a row and a column once cell 77 is cleared (big),
  // and by one more column once cell 36 is (wide).
  static bool map_big(const deer& player);
  static bool map_wide(const deer& player);

  int32_t state = state_browse;
  int32_t chosen_stage = 0;
  int32_t up_hold = 0;  // frames up and down have been held in a list
  int32_t down_hold = 0;
  Messenger messenger;  // the refusal texts
  stage_text cell_name{};  // the cursor cell's texts
  stage_text cell_info{};
  stage_text cell_clear_goal{};
  stage_text cell_great_goal{};
  std::array<text_column, list_text_columns> list_texts{};
  std::array<kit_handle, 4> chara_images{};
  int32_t list_cursor = 0;
  int32_t list_top = 0;
  kit_handle capture = 0;  // the screen the zoom-in grows from
  int32_t slide_dir = slide_down;
  int32_t slide_countdown = 0;  // 10 after a move, down to 0
  int32_t blink = 0;            // 0 to 64
  int32_t phase = 0;  // frames in the state, or the open list's phase
  int32_t scene_mode = mode_map;

 private:
  void refresh_cell(const deer& player);
  void start_zoom(int32_t stage);
  void run_zoom(deer& player);
  void run_reveal(deer& player);
  void book_results(deer& player);
  void reveal_neighbours(deer& player);
  void try_move(deer& player);

  // The open list's frame: key repeat, then the phase and cursor; true
  // when attack chose the cursor's entry in the active phase.
  bool list_frame(int32_t entries, int32_t other_state);
  void count_key_holds();
  bool read_list_keys(int32_t entries);
  void end_list_transition(int32_t other_state);
  void list_input(deer& player, const weapon_list& list);

  void draw_zoom(const deer& player) const;
  void draw_backdrop(const deer& player) const;
  void draw_frame_and_map(const deer& player) const;
  void draw_cells(const deer& player) const;
  void draw_character(const deer& player) const;
  void draw_star_balance(const deer& player) const;
  void draw_cell_panels(const deer& player) const;
  void draw_return_squares() const;
  void draw_skill_panel(const deer& player) const;
  void draw_list(const deer& player, const weapon_list& list) const;
  void draw_list_marks(bool four_arrows, int32_t cursor_x) const;
  // Where the description panel stands in the current phase.
  std::array<int32_t, 2> description_slide() const;
};

extern fieldmap field_map;
