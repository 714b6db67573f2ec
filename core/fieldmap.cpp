// The field map's frame: browsing the cells, the gates and their refusals,
// the zoom into a stage, the return from one with its times, awards and
// reveals, and the auto-save.
#include "core/fieldmap.h"

#include <algorithm>
#include <array>

#include "actors/deer.h"
#include "core/globals.h"
#include "core/image_catalogue.h"
#include "core/input.h"
#include "core/quit.h"
#include "core/settings.h"
#include "core/sound_catalogue.h"
#include "core/stage.h"

namespace {

constexpr int32_t hidden = 0;
constexpr int32_t open = 1;
constexpr int32_t cleared = 2;
constexpr int32_t shown = 3;
constexpr int32_t great = 4;
// Index into player.techniques that is used as a flag. While it is 0, browse zooms straight into
// opening_stage, and return_from_stage only sets it to 1 without booking anything.
constexpr int32_t first_visit_flag = 0;  // of the player's techniques
// draw_character moves the figure 5 pixels for each remaining frame, so 10 frames cover exactly
// one 50-pixel cell.
constexpr int32_t slide_frames = 10;
// blink runs 0, 1, … 64 and then wraps to 0, so one cycle is 65 frames.
constexpr int32_t blink_last = 64;
constexpr int32_t screen_width = 640;
constexpr int32_t screen_height = 480;
// Used as both coordinates of the messenger text in show_refusal.
constexpr int32_t refusal_at = -10000;  // the figure stands far outside the view

// A gate's condition on another cell: its state at least `least`.
struct requirement {
  // gate_open skips a requirement whose cell is negative. Single-condition gates get this -1 from
  // the default second entry.
  int32_t cell = -1;  // -1: no condition
  int32_t least = 0;
};
// gate_open compares with >= against the stored state. needs_clear therefore accepts states 2, 3
// or 4, and needs_great accepts 3 or 4.
constexpr int32_t needs_clear = 2;  // cleared: a state of 2 or more
constexpr int32_t needs_great = 3;  // great: 3 or more

// A gate opens only when every listed requirement holds. For example, cell 5 needs cell 33 at 3 or
// more and cell 22 at 2 or more.
struct gate {
  int32_t cell;
  std::array<requirement, 2> needs;
};

// Cells not listed are always open.
constexpr std::array<gate, 28> gates{{
    {5, {{{33, needs_great}, {22, needs_clear}}}},
    {7, {{{61, needs_clear}}}},
    {16, {{{15, needs_clear}}}},
    {25, {{{32, needs_clear}, {61, needs_clear}}}},
    {36, {{{88, needs_clear}}}},
    {37, {{{27, needs_clear}}}},
    {45, {{{23, needs_clear}}}},
    {47, {{{46, needs_clear}}}},
    {50, {{{53, needs_clear}}}},
    {51, {{{50, needs_great}}}},
    {52, {{{51, needs_clear}}}},
    {55, {{{56, needs_clear}}}},
    {56, {{{57, needs_clear}}}},
    {57, {{{47, needs_clear}}}},
    {61, {{{62, needs_clear}}}},
    {62, {{{52, needs_clear}}}},
    {64, {{{77, needs_clear}}}},
    {65, {{{55, needs_clear}}}},
    {66, {{{76, needs_clear}}}},
    {67, {{{66, needs_clear}}}},
    {70, {{{7, needs_clear}}}},
    {71, {{{70, needs_great}}}},
    {72, {{{71, needs_clear}}}},
    {74, {{{45, needs_clear}}}},
    {75, {{{65, needs_clear}}}},
    {76, {{{75, needs_clear}}}},
    {77, {{{67, needs_clear}}}},
    {88, {{{78, needs_clear}}}},
}};

// The three lines go to the messenger with an empty fourth line.
struct refusal {
  int32_t cell;
  const char* line1;
  const char* line2;
  const char* line3;
};

// What a closed gate says; cell 55 says nothing.
constexpr std::array<refusal, 27> refusals{{
    {5, "魔術師ゴロゾ①クリア　かつ", "セントラル町でグレートをとらないと", "入れない！"},
    {7, "ウペペ族のアジト④をクリアしないと入れない！", "", ""},
    {16, "タワー君のお願い①をクリアしないと入れない！", "", ""},
    {25, "戦士ネトロ①", "ウペペ族のアジト④", "をクリアしないと入れない！"},
    {36, "鬼神", "をクリアしないと入れない！", ""},
    {37, "地獄の穴①", "をクリアしないと入れない！", ""},
    {45, "プルチン①をクリアしないと入れない！", "", ""},
    {47, "マトス城をクリアしないと入れない！", "", ""},
    {50, "マリ①をクリアしないと入れない！", "", ""},
    {51, "ニンゲンムラでグレートをとらないと入れない！", "", ""},
    {52, "ウペペ族のアジト①をクリアしないと入れない！", "", ""},
    {56, "城下町マロをクリアしないと入れない！", "", ""},
    {57, "村喰いのマトスをクリアしないと入れない！", "", ""},
    {61, "ウペペ族のアジト③をクリアしないと入れない！", "", ""},
    {62, "ウペペ族のアジト②をクリアしないと入れない！", "", ""},
    {64, "終結", "をクリアしないと入れない！", ""},
    {65, "残影のシラムをクリアしないと入れない！", "", ""},
    {66, "ゴロゾ③", "をクリアしないと入れない！", ""},
    {67, "突入！ニンゲン城", "をクリアしないと入れない！", ""},
    {70, "マリ②をクリアしないと入れない！", "", ""},
    {71, "辺境の村でグレートを取らないと入れない！", "", ""},
    {72, "潜入！盗賊団のアジト①", "をクリアしないと入れない！", ""},
    {74, "プルチン②", "をクリアしないと入れない！", ""},
    {75, "戦場を鎮圧せよ", "をクリアしないと入れない！", ""},
    {76, "戦士ネトロ③", "をクリアしないと入れない！", ""},
    {77, "マリ③", "をクリアしないと入れない！", ""},
    {88, "神の座", "をクリアしないと入れない！", ""},
}};

// area_variant checks this list before flying_cells, so a cell in both lists would count as mari.
constexpr std::array<int32_t, 10> mari_cells{55, 80, 81, 82, 83, 84, 85, 86, 87, 88};
constexpr std::array<int32_t, 9> flying_cells{56, 8, 18, 28, 38, 48, 58, 68, 78};

// Cells a return does not reveal below or to the right of.
constexpr std::array<int32_t, 5> closed_below{54, 64, 65, 74, 76};
// In rows 7 and 8 the rule flips: only these cells reveal the cell below them. For example, 87 (t
// 8, u 7) reveals 88.
constexpr std::array<int32_t, 2> open_below_last_rows{87, 97};
constexpr std::array<int32_t, 4> closed_right{45, 46, 56, 57};

// A linear search; the lists are at most ten entries long.
template <std::size_t N>
bool listed(const std::array<int32_t, N>& cells, int32_t cell) {
  return std::ranges::find(cells, cell) != cells.end();
}

// The cell number of (t, u), -1 off the grid.
int32_t cell_at(int32_t t, int32_t u) {
  // For example, (3, 6) gives 36 and (10, 0) gives -1.
  return t >= 0 && t <= 9 && u >= 0 && u <= 9 ? 10 * t + u : -1;
}

int32_t cursor_cell(const deer& player) { return cell_at(player.map_row, player.map_col); }

// An off-grid cell gives -1, which is below any least.
int32_t result_of(const deer& player, int32_t cell) {
  return cell >= 0 && cell < deer::cell_count ? player.stage_results[cell] : -1;
}

// Up to six cells, in the order a return reveals them.
struct cell_list {
  std::array<int32_t, 6> cells{};
  int32_t count = 0;
  void add(int32_t cell) {
    // Negative cells from cell_at are dropped, and so is anything after the sixth.
    if (cell >= 0 && count < static_cast<int32_t>(cells.size())) cells[count++] = cell;
  }
  const int32_t* begin() const { return cells.data(); }
  const int32_t* end() const { return cells.data() + count; }
};

// The cells a return to cell (t, u) may reveal: left, above, below, right,
// then the far cells that the two junctions open.
cell_list revealable_from(int32_t t, int32_t u) {
  // A worked case is cell 77 (t 7, u 7). It adds 67 and 76. Its row is 7 and 77 is not in
  // open_below_last_rows, so nothing below. Column t 7 adds nothing to the right. The junction
  // then adds 80 and 8, giving {67, 76, 80, 8}.
  const int32_t n = 10 * t + u;
  cell_list list;
  list.add(cell_at(t - 1, u));
  list.add(cell_at(t, u - 1));
  const bool below = u == 7 || u == 8 ? listed(open_below_last_rows, n) : !listed(closed_below, n);
  if (below) list.add(cell_at(t, u + 1));
  // Cells in columns 7 and 8 never reveal the cell to their right; only the junctions reach
  // beyond.
  if (t != 7 && t != 8 && !listed(closed_right, n)) list.add(cell_at(t + 1, u));
  // These are the cells whose clear grows the map in map_big (7, 7) and map_wide (3, 6).
  if (n == 77) {
    list.add(80);
    list.add(8);
  }
  if (n == 36) list.add(90);
  return list;
}

void play(sound_ref effect) { play_sound(effect, 1, 1); }

// A failed save is never silent.
void auto_save_progress(const deer& player) {
  // Saves only when the auto_save setting is exactly 1.
  if (auto_save != 1) return;
  if (player.write_save() != 0) play(sound("Sound\\error.wav"));
}

void set_unknown(stage_text& text) {
  // The array holds six chars with the terminator, and all six are copied, so the text ends there.
  constexpr char unknown[] = "?????";
  std::ranges::copy(unknown, text.begin());
}

}  // namespace

fieldmap::fieldmap() {
  // The list texts are filled once here. Skills use columns 0 to 2, one entry per skill.
  for (int32_t s = 0; s < skill_entries; ++s) {
    skill_texts(s, list_texts[skill_name_column][s], list_texts[skill_description_column][s],
                list_texts[skill_input_column][s]);
  }
  // Each weapon entry spans five consecutive columns, a name and then four lines. Normal weapons
  // take 3–7, mari 8–12 and flying 13–17, filling all 18 columns.
  const auto fill = [this](auto texts, int32_t column, int32_t entries) {
    for (int32_t w = 0; w < entries; ++w) {
      texts(w, list_texts[column][w], list_texts[column + 1][w], list_texts[column + 2][w],
            list_texts[column + 3][w], list_texts[column + 4][w]);
    }
  };
  fill(weapon_texts, normal_weapon_column, 22);
  fill(mari_weapon_texts, mari_weapon_column, 7);
  fill(element_shot_texts, flying_weapon_column, 4);
}

void fieldmap::show() { scene_mode = mode_map; }

int32_t fieldmap::mode() const { return scene_mode; }

void fieldmap::set_mode(int32_t m) { scene_mode = m; }

int32_t fieldmap::update(deer& player) {
  // A technique learned in a stage shows in the list on the way back.
  for (int32_t w = 0; w < 22; ++w) {
    const int32_t c = normal_weapon_column;
    technique_texts(w, list_texts[c][w], list_texts[c + 1][w], list_texts[c + 2][w],
                    list_texts[c + 3][w], list_texts[c + 4][w], player);
  }
  // The sprite set follows the cursor cell's area every frame, so stepping onto a mari or flying
  // cell changes the figure at once.
  const int32_t variant = area_variant(player);
  const image_group chara = variant == variant_mari     ? images("Image\\marimapchara.png")
                            : variant == variant_flying ? images("Image\\senseimapchara.png")
                                                        : images("Image\\mapchara.png");
  for (int32_t i = 0; i < static_cast<int32_t>(chara_images.size()); ++i) chara_images[i] = chara[i];
  // Refreshed every frame so the panels always describe the cursor cell.
  refresh_cell(player);

  // Esc is checked before the state dispatch. It returns without running the state or counting
  // down the slide.
  if (key_down(key::escape) != 0) {
    request_quit();
    return 1;
  }

  switch (state) {
    case state_browse: browse(player); break;
    case state_return: return_from_stage(player); break;
    case state_reveal: run_reveal(player); break;
    case state_zoom: run_zoom(player); break;
    case state_skill_list: skill_list_input(player); break;
    case state_weapon_list: weapon_list_input(player); break;
    default: break;
  }
  // Counted down after the state runs. browse moves only once this reaches 0, which allows one
  // step per 10 frames.
  if (slide_countdown > 0) --slide_countdown;
  return 1;
}

void fieldmap::refresh_cell(const deer& player) {
  const int32_t t = player.map_row;
  const int32_t u = player.map_col;
  stage_texts(10 * t + u, cell_name, cell_info, cell_clear_goal, cell_great_goal);
  if (gate_open(t, u, player) == 0) {
    for (stage_text* text : {&cell_name, &cell_info, &cell_clear_goal, &cell_great_goal}) {
      set_unknown(*text);
    }
  }
}

int32_t fieldmap::area_variant(const deer& player) const {
  const int32_t n = cursor_cell(player);
  if (listed(mari_cells, n)) return variant_mari;
  if (listed(flying_cells, n)) return variant_flying;
  return variant_normal;
}

int32_t fieldmap::gate_open(int32_t t, int32_t u, const deer& player) const {
  const int32_t n = cell_at(t, u);
  // Looks the cell up by gate::cell; cells absent from gates are open.
  const auto found = std::ranges::find(gates, n, &gate::cell);
  if (found == gates.end()) return 1;
  for (const requirement& need : found->needs) {
    if (need.cell >= 0 && result_of(player, need.cell) < need.least) return 0;
  }
  return 1;
}

void fieldmap::show_refusal(deer& player) {
  const auto found = std::ranges::find(refusals, cursor_cell(player), &refusal::cell);
  // Cell 55 is gated but has no refusal, so attack there gives only the error sound.
  if (found == refusals.end()) return;
  messenger.set_text(refusal_at, refusal_at, 0, found->line1, found->line2, found->line3, "");
  messenger.act(player);
}

void fieldmap::browse(deer& player) {
  // Order of precedence: the first visit, then opening the skill list, then attack, then movement.
  if (player.techniques[first_visit_flag] == 0) {
    start_zoom(opening_stage);
    play(sound("Sound\\stageenter.wav"));
    return;
  }
  const input& in = game_input;
  if (in.mana_weapon_change_pressed != 0) {
    // The list's phase starts from 0 each time it opens.
    phase = 0;
    state = state_skill_list;
    play(sound("Sound\\menuopen.wav"));
  } else if (in.attack_pressed != 0) {
    if (cell_name[0] == '\0') {
      play(sound("Sound\\error.wav"));  // no stage there
    } else if (gate_open(player.map_row, player.map_col, player) != 0) {
      start_zoom(cursor_cell(player));
      play(sound("Sound\\stageenter.wav"));
      // Saves as the zoom begins, so the position is kept even if the stage never returns.
      auto_save_progress(player);
    } else {
      play(sound("Sound\\error.wav"));
      show_refusal(player);
    }
  } else if (slide_countdown == 0) {
    try_move(player);
  }
  // The blink advances in every browsing frame, including frames that open a list or a zoom.
  blink = blink >= blink_last ? 0 : blink + 1;
}

// The first direction just pressed turns the character; it walks only onto
// a cell that is not hidden.
void fieldmap::try_move(deer& player) {
  struct step {
    // A pointer to the input member that holds that direction's press.
    int32_t input::*pressed;
    int32_t dir;
    int32_t dt;
    int32_t du;
  };
  // Up, down, left, right: the first pressed in this order wins. dt changes map_row (the column)
  // and du changes map_col (the row).
  static constexpr std::array<step, 4> steps{{
      {&input::up_pressed, slide_up, 0, -1},
      {&input::down_pressed, slide_down, 0, 1},
      {&input::left_pressed, slide_left, -1, 0},
      {&input::right_pressed, slide_right, 1, 0},
  }};
  for (const step& s : steps) {
    if (game_input.*s.pressed == 0) continue;
    // The facing changes even when the move below is refused.
    slide_dir = s.dir;
    const int32_t t = player.map_row + s.dt;
    const int32_t u = player.map_col + s.du;
    // Any result at or below hidden blocks the step.
    if (player.get_stage_result(t, u) <= hidden) return;
    player.map_row = t;
    player.map_col = u;
    slide_countdown = slide_frames;
    play(sound("Sound\\ulvaq00.wav"));
    return;
  }
}

// The front buffer is captured while it is the draw target, then drawing returns to the back
// buffer. draw_zoom stretches this 640×480 copy.
void fieldmap::start_zoom(int32_t stage) {
  chosen_stage = stage;
  phase = 0;
  capture = make_empty_image(screen_width, screen_height);
  set_draw_target(draw_target_front);
  capture_screen_to_image(0, 0, screen_width, screen_height, capture);
  set_draw_target(draw_target_back);
  state = state_zoom;
}

// The state stays the zoom-in until the main loop sets it when the stage ends.
void fieldmap::run_zoom(deer& player) {
  ++phase;
  // draw_zoom uses phase 0 to 29 to grow and darken the capture.
  if (phase < zoom_frames) return;
  // The player takes the mode of the cell's area before the stage starts.
  player.set_mode(area_variant(player));
  player.select_first_slot();
  phase = 0;
  // The capture is freed and zeroed once the zoom is over.
  delete_image(capture);
  capture = 0;
  scene_mode = mode_hand_over;
}

void fieldmap::return_from_stage(deer& player) {
  if (player.techniques[first_visit_flag] == 0) {
    // Back from the opening stage: nothing to book.
    player.techniques[first_visit_flag] = 1;
    state = state_browse;
    return;
  }
  // Booking waits until the 51 frames of lifting squares in draw_return_squares have run.
  ++phase;
  if (phase < return_frames) return;
  phase = 0;
  state = state_browse;
  book_results(player);
  reveal_neighbours(player);
  // reveal_neighbours switches to state_reveal when it reveals anything. In that case run_reveal
  // saves at its end instead, so each return saves once.
  if (state == state_browse) auto_save_progress(player);
}

void fieldmap::book_return_at_once(deer& player) {
  if (current_stage == nullptr) return;
  // awards_unseen is 1 only during this booking.
  current_stage->awards_unseen = 1;
  book_results(player);
  current_stage->awards_unseen = 0;
  for (const int32_t cell : revealable_from(player.map_row, player.map_col)) {
    // Hidden neighbours go straight to open, skipping the flickering shown state.
    if (player.stage_results[cell] == hidden) player.stage_results[cell] = open;
  }
  auto_save_progress(player);
}

// The times and awards of the cell where the chain of doors began, paid by
// the live stage, the room where it ended.
void fieldmap::book_results(deer& player) {
  const int32_t cell = cursor_cell(player);
  // Off-grid cursor: nothing is booked.
  if (cell < 0) return;
  STAGE& stage = *current_stage;
  // A best time changes only when the new clock is lower.
  if (stage.clock < player.best_times[cell]) player.best_times[cell] = stage.clock;
  if (stage.is_great() == 1 && stage.clock < player.best_great_times[cell]) {
    player.best_great_times[cell] = stage.clock;
  }
  int32_t& result = player.stage_results[cell];
  // The clear award is paid only on the move from open. A first run with great goes open → cleared
  // → great and pays both awards; a replay of a great cell pays neither.
  if (result == open) {
    result = cleared;
    stage.award_clear(player);
  }
  // This tests the great member, whereas the great time above tests is_great().
  if (stage.great == 1 && result != great) {
    result = great;
    stage.award_great(player);
  }
}

void fieldmap::reveal_neighbours(deer& player) {
  for (const int32_t cell : revealable_from(player.map_row, player.map_col)) {
    if (player.stage_results[cell] != hidden) continue;
    // Shown cells flicker in draw_cells until run_reveal opens them.
    player.stage_results[cell] = shown;
    state = state_reveal;
  }
}

void fieldmap::run_reveal(deer& player) {
  // The sound plays twice, at frames 0 and 20 of the 50.
  if (phase == 0 || phase == 20) play(sound("Sound\\stageopen.wav"));
  ++phase;
  if (phase < reveal_frames) return;
  for (const int32_t cell : revealable_from(player.map_row, player.map_col)) {
    // Only cells still in the shown state become open.
    if (player.stage_results[cell] == shown) player.stage_results[cell] = open;
  }
  phase = 0;
  state = state_browse;
  auto_save_progress(player);
}
