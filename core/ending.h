// The ending of the story: a scrolling epilogue of white text on black, then
// a staff roll of six picture pages. It runs in a loop of its own when the
// finale's script calls update, and returns when it is over or the window
// was closed.
#pragma once

#include <array>
#include <cstdint>

#include "core/object.h"
#include "platform/platform.h"

class Ending : public OBJECT {
 public:
  static constexpr int32_t max_lines = 100;
  static constexpr int32_t line_bytes = 60;
  static constexpr int32_t max_pages = 50;
  static constexpr int32_t page_lines = 5;
  static constexpr int32_t staff_bytes = 30;
  static constexpr int32_t pictures_per_variant = 6;
  static constexpr int32_t page_frames = 180;

  using epilogue_line = std::array<char, line_bytes>;
  using staff_text = std::array<char, staff_bytes>;

  Ending();

  // Variants 0, 1 and 2 take their epilogue and pictures; any other keeps all.
  void set_epilogue(int32_t variant);
  // Runs the whole ending; always 0. The unit is not used.
  int32_t update(deer& player) override;

  // Frames the epilogue runs before the staff roll.
  int32_t epilogue_frames() const { return line_count * 60 + 580; }

  std::array<epilogue_line, max_lines> lines{};
  std::array<std::array<staff_text, page_lines>, max_pages> staff_lines{};
  int32_t page_count = 0;
  std::array<kit_handle, max_pages> page_pictures{};
  std::array<staff_text, max_pages> page_headings{};
  int32_t line_count = 0;  // epilogue lines shown
  int32_t scroll_counter = 0;

 private:
  void take_pictures(int32_t first);
  // Each returns false once the window was closed.
  bool run_epilogue();
  void draw_epilogue() const;
  bool run_page(int32_t page, kit_handle title_font, kit_handle text_font);
};

// Where the staff roll puts things at frame u (0-179) of a page.
namespace ending_layout {
int32_t page_centre(int32_t page);
int32_t heading_y(int32_t u);
int32_t line_y(int32_t u, int32_t line);
// Opacity of the black box over the picture; -1 for none.
int32_t box_opacity(int32_t u);
// Strength of the side shade in twentieths; -1 for none.
int32_t shade_strength(int32_t u);
// Opacity of shade strip k (0-127) at a strength in twentieths.
int32_t shade_opacity(int32_t page, int32_t strip, int32_t strength);
}  // namespace ending_layout
