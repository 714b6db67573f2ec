// The tile map: codes at pixels and at the edges, loading 20 or 40 codes a
// column, and the ground pass's autotile pieces and fringe.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "core/globals.h"
#include "core/image_catalogue.h"
#include "core/tilemap.h"
#include "fixtures/test_stage.h"
#include "platform/headless.h"
#include "platform/platform.h"

namespace {

// A 640x480 room: column c, row r holds 10 * c + r + 1 in the table.
std::vector<int32_t> numbered_table(int per_column, int columns) {
  std::vector<int32_t> table(static_cast<size_t>(per_column * columns));
  for (int c = 0; c < columns; ++c) {
    for (int r = 0; r < per_column; ++r) table[c * per_column + r] = 100 * c + r + 1;
  }
  return table;
}

TEST(TilemapMap, CodesAtPixelsAndEdges) {
  tilemap map;
  map.load(640, 480, numbered_table(20, 13));
  struct probe {
    int x, y, code;
  };
  const std::array<probe, 10> probes{{
      {0, 0, 1},
      {49, 49, 1},
      {50, 0, 101},
      {639, 479, 1210},  // last column and row, partly outside the map
      {600, 450, 1210},
      {640, 0, 0},       // x = width
      {0, 480, 0},       // y = height
      {-1, 0, 0},
      {0, -1, 0},
      {-5000, -5000, 0},
  }};
  for (const probe& p : probes) {
    EXPECT_EQ(map.tile_at(p.x, p.y), p.code) << p.x << "," << p.y;
  }
}

TEST(TilemapMap, UsedColumnsAndRows) {
  struct size_case {
    int width, height, columns, rows;
  };
  const std::array<size_case, 4> cases{{
      {640, 480, 13, 10}, {650, 500, 13, 10}, {3000, 1000, 60, 20}, {1000, 2000, 20, 40}}};
  for (const size_case& s : cases) {
    tilemap map;
    map.load_tall(s.width, s.height, numbered_table(40, s.columns));
    EXPECT_EQ(map.columns(), s.columns);
    EXPECT_EQ(map.rows(), s.rows);
  }
}

TEST(TilemapMap, LoadCopiesOnlyTheUsedRowsOfEachColumn) {
  tilemap map;
  map.load(640, 480, numbered_table(20, 13));
  // Column 3 of the table starts at entry 60: row 0 is 301, row 9 is 310.
  EXPECT_EQ(map.code(3, 0), 301);
  EXPECT_EQ(map.code(3, 9), 310);
  EXPECT_EQ(map.code(3, 10), 0);  // rows below the map are not copied
  EXPECT_EQ(map.codes[3 * 60 + 9], 310);

  tilemap tall;
  tall.load_tall(650, 2000, numbered_table(40, 13));
  EXPECT_EQ(tall.code(2, 39), 240);
  EXPECT_EQ(tall.tile_at(100, 1999), 240);
}

TEST(TilemapMap, TableShorterThanTheMapReadsEmpty) {
  tilemap map;
  map.load(640, 480, std::vector<int32_t>(20, 7));  // one column only
  EXPECT_EQ(map.tile_at(10, 10), 7);
  EXPECT_EQ(map.tile_at(60, 10), 0);
}

TEST(TilemapMap, WritesOutsideTheStoreAreIgnored) {
  tilemap map;
  map.set_code(60, 0, 9);
  map.set_code(0, 60, 9);
  map.set_code(-1, 0, 9);
  for (int32_t code : map.codes) ASSERT_EQ(code, 0);
  EXPECT_EQ(map.code(60, 0), 0);
  // A script may widen the map past the store; the cells there read 0.
  map.width = 5000;
  map.height = 480;
  EXPECT_EQ(map.tile_at(4000, 10), 0);
}

TEST(TilemapMap, AutotileQuarterPieces) {
  // Quarter order: top-left, top-right, bottom-right, bottom-left.
  struct row {
    bool horizontal, vertical;
    std::array<int32_t, 4> pieces;
  };
  const std::array<row, 4> rows{{
      {true, true, {10, 9, 5, 6}},    // inside a block
      {true, false, {2, 1, 13, 14}},
      {false, true, {8, 11, 7, 4}},
      {false, false, {0, 3, 15, 12}},  // isolated
  }};
  for (const row& r : rows) {
    for (int q = 0; q < 4; ++q) {
      EXPECT_EQ(autotile_piece(q, r.horizontal, r.vertical), r.pieces[q]) << q;
    }
  }
}

// The ground pass, drawn into the headless back buffer with pieces that are
// flat colours, so each quarter shows which piece it got.
class TilemapDraw : public headless_stage_test {
 protected:
  void SetUp() override {
    start("", true);
    camera_x = 0;
    camera_y = 0;
    for (int code : {2, 3}) {
      for (int piece = 0; piece < 16; ++piece) {
        set_piece(code, piece, 25, piece_colour(code, piece));
      }
    }
    set_piece(5, 0, 50, make_colour(0, 0, 255));
    set_piece(5, 1, 50, make_colour(0, 255, 0));
  }
  void TearDown() override {
    image_handles.fill(0);
    headless_stage_test::TearDown();
  }

  static uint32_t piece_colour(int code, int piece) {
    return make_colour(10 * piece + 5, code == 2 ? 100 : 200, 50);
  }
  static void set_piece(int code, int piece, int size, uint32_t colour) {
    const kit_handle image = make_empty_image(size, size);
    set_draw_target(image);
    draw_box(0, 0, size, size, colour, 1);
    set_draw_target(draw_target_back);
    image_handles[tile_first_slot + (code - 1) * tile_slots_per_code + piece] = image;
  }
  static uint32_t pixel(const std::vector<uint32_t>& pixels, int x, int y) {
    return pixels[static_cast<size_t>(y * 640 + x)] & 0xFFFFFFu;
  }
  // The piece shown at the centre of a quarter, or -1.
  static int piece_at(const std::vector<uint32_t>& pixels, int code, int x, int y) {
    for (int piece = 0; piece < 16; ++piece) {
      if (pixel(pixels, x, y) == (piece_colour(code, piece) & 0xFFFFFFu)) return piece;
    }
    return -1;
  }
  std::array<int, 4> quarters(const std::vector<uint32_t>& pixels, int code, int column, int row) {
    const int x = column * 50;
    const int y = row * 50;
    return {piece_at(pixels, code, x + 12, y + 12), piece_at(pixels, code, x + 37, y + 12),
            piece_at(pixels, code, x + 37, y + 37), piece_at(pixels, code, x + 12, y + 37)};
  }
  std::vector<uint32_t> draw_map(const tilemap& map) {
    clear_draw_target();
    map.draw();
    return headless::read_back_buffer();
  }
};

TEST_F(TilemapDraw, BlockMiddleIsolatedAndBorders) {
  // 630x430 uses 13 columns and 9 rows, the last of each partly outside.
  tilemap map;
  map.load(630, 430, std::vector<int32_t>(13 * 20, 0));
  for (int c = 1; c <= 3; ++c) {
    for (int r = 1; r <= 3; ++r) map.set_code(c, r, 2);
  }
  map.set_code(6, 4, 2);   // isolated
  map.set_code(12, 8, 2);  // the last column and row: the outside counts as same
  map.set_code(8, 2, 2);   // two codes side by side
  map.set_code(9, 2, 3);
  const std::vector<uint32_t> pixels = draw_map(map);
  EXPECT_EQ(quarters(pixels, 2, 2, 2), (std::array<int, 4>{10, 9, 5, 6}));
  EXPECT_EQ(quarters(pixels, 2, 6, 4), (std::array<int, 4>{0, 3, 15, 12}));
  EXPECT_EQ(quarters(pixels, 2, 1, 1), (std::array<int, 4>{0, 1, 5, 4}));
  // Nothing lies right of or below the last cell: no border shows there.
  EXPECT_EQ(quarters(pixels, 2, 12, 8), (std::array<int, 4>{0, 1, 5, 4}));
  EXPECT_EQ(quarters(pixels, 2, 8, 2), (std::array<int, 4>{0, 3, 15, 12}));
  EXPECT_EQ(quarters(pixels, 3, 9, 2), (std::array<int, 4>{0, 3, 15, 12}));
}

TEST_F(TilemapDraw, SlowingNeighboursFringeTheBorderOnce) {
  tilemap map;
  map.load(640, 480, std::vector<int32_t>(13 * 20, 0));
  map.set_code(2, 2, 2);
  map.set_code(1, 2, 5);  // left
  map.set_code(2, 1, 5);  // above
  const int64_t before = headless::draw_calls();
  draw_map(map);
  // Nine fringe blocks (the top-left one once) and four quarters; code 5
  // draws nothing in the ground pass.
  EXPECT_EQ(headless::draw_calls() - before, 9 + 4);

  const int64_t veil_before = headless::draw_calls();
  map.draw_overlay();
  EXPECT_EQ(headless::draw_calls() - veil_before, 2);
}

}  // namespace
