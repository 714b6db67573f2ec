// The solid map of a stage: 50x50-pixel cells holding tile codes, at most
// 60 columns by 60 rows, stored column by column. Code 0 is empty, code 5
// is passable but slows, every other code blocks. Outside the map reads 0.
#pragma once

#include <array>
#include <cstdint>
#include <span>

class tilemap {
 public:
  static constexpr int32_t cell_size = 50;
  static constexpr int32_t max_columns = 60;
  static constexpr int32_t max_rows = 60;
  static constexpr int32_t slowing_code = 5;

  int32_t width = 0;   // pixels
  int32_t height = 0;  // pixels
  // Column c, row r is entry c * 60 + r. Stage scripts may clear cells.
  std::array<int32_t, max_columns * max_rows> codes{};

  // The code at a stage pixel; 0 outside the map (any edge) or the store.
  int32_t tile_at(int32_t x, int32_t y) const;

  // Stage tables hold 20 codes per column (maps up to 1000 pixels high);
  // tall tables 40 (up to 2000). Only the used cells are copied; entries
  // past the end of the table read as 0.
  void load(int32_t width, int32_t height, std::span<const int32_t> table);
  void load_tall(int32_t width, int32_t height, std::span<const int32_t> table);

  void draw() const;          // ground pass, before the units
  void draw_overlay() const;  // veil of slowing cells, after the units

  // Columns and rows in use, (size + 49) / 50, capped at the store's size.
  int32_t columns() const;
  int32_t rows() const;
  // The stored code of a cell; 0 outside the store.
  int32_t code(int32_t column, int32_t row) const;
  // Writes a cell; ignored outside the store.
  void set_code(int32_t column, int32_t row, int32_t code);

 private:
  void load_columns(int32_t width, int32_t height,
                    std::span<const int32_t> table, int32_t per_column);
  void draw_autotile(int32_t column, int32_t row, int32_t code) const;
};

// The sixteen corner pieces of an autotile: the piece drawn in each quarter
// (0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left) for whether its
// horizontal and vertical neighbours hold the same code.
int32_t autotile_piece(int32_t quarter, bool horizontal_same, bool vertical_same);
