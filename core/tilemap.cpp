/*
 * Holds a stage's tile codes in a fixed 60 by 60 column-major store and draws them. The load calls
 * set the pixel size first, because columns() and rows() derive from it, then copy the table cell
 * by cell. draw() paints whole tiles as one image and builds autotiles from four corner pieces
 * picked by their neighbours, fringing borders that face slowing cells. draw_overlay() veils the
 * slowing cells themselves, and every read goes through code(), so neighbours past the store read
 * as 0.
 */
#include "core/tilemap.h"

#include <algorithm>

#include "core/draw.h"
#include "core/image_catalogue.h"

namespace {

constexpr int32_t veil_alpha = 150;
constexpr int32_t veil_piece = 0;
constexpr int32_t fringe_piece = 1;
constexpr int32_t fringe_block = 10;  // a cell is 5 x 5 fringe blocks

// Whole tiles draw their piece 0 as one image, while autotiles are built from corner pieces;
// draw() skips any other code, the slowing code included.
bool is_whole_tile(int32_t code) { return code == 1 || code == 4 || code == 7; }
bool is_autotile(int32_t code) {
  return code == 2 || code == 3 || code == 6 || code == 8;
}

// Ceiling division capped at the store: 1020 pixels give (1020 + 49) / 50 = 21 cells, 3100 give 62
// and are cut to 60, and zero or negative sizes give 0.
int32_t cells_for(int32_t pixels, int32_t capacity) {
  if (pixels <= 0) return 0;
  return std::min((pixels + tilemap::cell_size - 1) / tilemap::cell_size, capacity);
}

// Pieces by quarter, then [both same, only horizontal, only vertical, neither].
constexpr std::array<std::array<int32_t, 4>, 4> quarter_pieces{{
    {10, 2, 8, 0},    // top-left: left and above
    {9, 1, 11, 3},    // top-right: right and above
    {5, 13, 7, 15},   // bottom-right: right and below
    {6, 14, 4, 12},   // bottom-left: left and below
}};

}  // namespace

int32_t autotile_piece(int32_t quarter, bool horizontal_same, bool vertical_same) {
  if (quarter < 0 || quarter >= 4) return 0;
  // Example: a top-right quarter whose right neighbour matches but whose upper one differs takes
  // column 1, so piece 1; a quarter outside 0 to 3 gives piece 0.
  const int32_t column = horizontal_same ? (vertical_same ? 0 : 1) : (vertical_same ? 2 : 3);
  return quarter_pieces[quarter][column];
}

int32_t tilemap::columns() const { return cells_for(width, max_columns); }
int32_t tilemap::rows() const { return cells_for(height, max_rows); }

int32_t tilemap::code(int32_t column, int32_t row) const {
  if (column < 0 || column >= max_columns || row < 0 || row >= max_rows) return 0;
  return codes[column * max_rows + row];
}

void tilemap::set_code(int32_t column, int32_t row, int32_t value) {
  if (column < 0 || column >= max_columns || row < 0 || row >= max_rows) return;
  codes[column * max_rows + row] = value;
}

int32_t tilemap::tile_at(int32_t x, int32_t y) const {
  // The bounds are the pixel size, not the store, so a pixel in a map wider than 60 cells still
  // reads 0 through code().
  if (x < 0 || x >= width || y < 0 || y >= height) return 0;
  return code(x / cell_size, y / cell_size);
}

void tilemap::load(int32_t new_width, int32_t new_height, std::span<const int32_t> table) {
  load_columns(new_width, new_height, table, 20);
}

void tilemap::load_tall(int32_t new_width, int32_t new_height, std::span<const int32_t> table) {
  load_columns(new_width, new_height, table, 40);
}

void tilemap::load_columns(int32_t new_width, int32_t new_height,
                           std::span<const int32_t> table, int32_t per_column) {
  // Cells beyond the used columns and rows are not written and keep their earlier codes.
  width = new_width;
  height = new_height;
  // A column of the table never spills into the next one.
  const int32_t used_rows = std::min(rows(), per_column);
  for (int32_t c = 0; c < columns(); ++c) {
    for (int32_t r = 0; r < used_rows; ++r) {
      // The table is column-major too: with 20 per column, column 2 row 5 is entry 45.
      const std::size_t entry = static_cast<std::size_t>(c * per_column + r);
      set_code(c, r, entry < table.size() ? table[entry] : 0);
    }
  }
}

void tilemap::draw() const {
  for (int32_t c = 0; c < columns(); ++c) {
    for (int32_t r = 0; r < rows(); ++r) {
      const int32_t value = code(c, r);
      if (is_whole_tile(value)) {
        draw_world_image(c * cell_size, r * cell_size, tile_image(value, 0), 1);
      } else if (is_autotile(value)) {
        draw_autotile(c, r, value);
      }
    }
  }
}

void tilemap::draw_autotile(int32_t column, int32_t row, int32_t value) const {
  const int32_t x = column * cell_size;
  const int32_t y = row * cell_size;
  const int32_t last_column = columns() - 1;
  const int32_t last_row = rows() - 1;
  // A map edge counts as a matching neighbour, so an autotile shows no border along the map's own
  // edge, and the fringe tests below never read past it.
  const bool left = column == 0 || code(column - 1, row) == value;
  const bool right = column == last_column || code(column + 1, row) == value;
  const bool above = row == 0 || code(column, row - 1) == value;
  const bool below = row == last_row || code(column, row + 1) == value;

  // Slowing neighbours fringe the border blocks on their side.
  const bool fringe_left = !left && code(column - 1, row) == slowing_code;
  const bool fringe_right = !right && code(column + 1, row) == slowing_code;
  const bool fringe_above = !above && code(column, row - 1) == slowing_code;
  const bool fringe_below = !below && code(column, row + 1) == slowing_code;
  // Only the outer ring of the 5 x 5 blocks can be flagged, and a corner block is drawn when
  // either of its sides is. The fringe goes down first, so the quarter pieces are drawn over it.
  for (int32_t by = 0; by < 5; ++by) {
    for (int32_t bx = 0; bx < 5; ++bx) {
      const bool flagged = (bx == 0 && fringe_left) || (bx == 4 && fringe_right) ||
                           (by == 0 && fringe_above) || (by == 4 && fringe_below);
      if (!flagged) continue;
      draw_world_image_alpha(x + bx * fringe_block, y + by * fringe_block, 1,
                             tile_image(slowing_code, fringe_piece), veil_alpha);
    }
  }

  // half is 25; each quarter is picked only by the two side neighbours that touch it.
  const int32_t half = cell_size / 2;
  draw_world_image(x, y, tile_image(value, autotile_piece(0, left, above)), 1);
  draw_world_image(x + half, y, tile_image(value, autotile_piece(1, right, above)), 1);
  draw_world_image(x + half, y + half, tile_image(value, autotile_piece(2, right, below)), 1);
  draw_world_image(x, y + half, tile_image(value, autotile_piece(3, left, below)), 1);
}

void tilemap::draw_overlay() const {
  for (int32_t c = 0; c < columns(); ++c) {
    for (int32_t r = 0; r < rows(); ++r) {
      // Each slowing cell gets one whole-cell veil piece at alpha 150, the same alpha the fringes
      // use.
      if (code(c, r) != slowing_code) continue;
      draw_world_image_alpha(c * cell_size, r * cell_size, 1,
                             tile_image(slowing_code, veil_piece), veil_alpha);
    }
  }
}
