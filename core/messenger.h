// A talking figure and its dialogue: up to 20 pages of four lines, each
// page with an optional face on the left or the right. The dialogue runs
// modally: its own loop reads the input, draws over a frozen picture of
// the screen, flips and pumps the window messages until every page is read.
#pragma once

#include <array>
#include <cstdint>

#include "core/object.h"
#include "core/texts.h"

class Messenger : public OBJECT {
 public:
  static constexpr int32_t max_pages = 20;
  static constexpr int32_t lines_per_page = 4;
  using page = std::array<text_line, lines_per_page>;

  // Runs the whole dialogue from page 1.
  void act(deer& player) override;
  // Runs the dialogue; true only when every page was read, not when the
  // window closed or the game quit part-way.
  bool show(deer& player);
  // Standing at the figure with up just pressed starts the dialogue: 2
  // once it was read to its end.
  int32_t update(deer& player) override;

  // Places the figure and makes the lines its only page.
  void set_text(int32_t x, int32_t y, int32_t look, const char* line1,
                const char* line2, const char* line3, const char* line4);
  void set_text_face(int32_t x, int32_t y, int32_t look, const char* line1,
                     const char* line2, const char* line3, const char* line4,
                     int32_t face, int32_t side);
  // Appends a page; beyond 20 pages nothing is added.
  void add_text(const char* line1, const char* line2, const char* line3,
                const char* line4);
  void add_text_face(const char* line1, const char* line2, const char* line3,
                     const char* line4, int32_t face, int32_t side);

  int32_t anim = 0;        // opening frames and the next-page sign's blink
  int32_t page_count = 0;  // pages in use
  bool read_through = false;  // the last run reached its end
  std::array<int32_t, max_pages> faces{};  // 0 none, n cell n - 1 of the faces
  std::array<int32_t, max_pages> sides{};  // 0 left, else right
  std::array<page, max_pages> pages{};

 private:
  // Page index i counts from 0; each returns false once the run must end.
  bool open_page(int32_t i, kit_handle capture);
  bool read_page(int32_t i, kit_handle capture);
  void draw_opening(int32_t i) const;
  void draw_page(int32_t i) const;
  int32_t face_of(int32_t i) const;
  int32_t side_of(int32_t i) const;
};
