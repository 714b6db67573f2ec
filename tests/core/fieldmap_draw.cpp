// What the field map draws, probed pixel by pixel over flat-coloured
// pictures: the backdrop's drift by mode, the map's size as it grows, the
// cells' shades by state, the walking character, the squares that lift
// after a return and the zoom into the captured map.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "actors/deer.h"
#include "core/fieldmap.h"
#include "core/globals.h"
#include "core/stage_draw_fixture.h"

namespace {

// Expected colours are checked through near_colour rather than by exact equality, so small
// rounding in the blended shades still matches.
constexpr rgb_probe black{0, 0, 0};
constexpr rgb_probe white{255, 255, 255};
constexpr rgb_probe map_colour{0, 0, 200};

// Each test draws the map once per table row onto a cleared target and reads single pixels back,
// so every expectation depends on the rectangles and colours the map draws.
class FieldMapDraw : public stage_picture_test {
 protected:
  // Setting techniques[0] to 1 marks the opening stage as done, as field_map_test::begin also
  // does.
  void SetUp() override {
    start_raster();
    player.techniques[0] = 1;
  }
  // Clearing first keeps pixels from the previous table row from being read as this row's result;
  // anything the map leaves undrawn reads black.
  void draw() {
    clear_draw_target();
    map.draw(player);
  }
  // Prints the pixel in hex and the wanted colour in decimal, switching back to decimal before the
  // wanted values.
  void expect_at(int x, int y, const rgb_probe& want) const {
    const uint32_t p = pixel(x, y);
    EXPECT_TRUE(near_colour(p, want)) << "at (" << x << ", " << y << ") got " << std::hex << p
                                      << " want " << std::dec << want.r << "," << want.g << ","
                                      << want.b;
  }
  // image_handles is indexed from the group's first handle, so cell selects the cell-th image of
  // that group.
  static void set_image(image_group group, int cell, kit_handle image) {
    image_handles[group.first + cell] = image;
  }

  deer player;
  fieldmap map;
};

// A 50x50 tile of one colour with a dark line along its left and top edges.
kit_handle edged_tile(const rgb_probe& c) {
  // Drawing goes into the tile until the target is set back to draw_target_back; without that step
  // the map's own drawing would land in the tile.
  const kit_handle tile = make_empty_image(50, 50, 0);
  set_draw_target(tile);
  draw_box(0, 0, 50, 50, make_colour(c.r, c.g, c.b), 1);
  draw_box(0, 0, 1, 50, make_colour(10, 10, 10), 1);
  draw_box(0, 0, 50, 1, make_colour(10, 10, 10), 1);
  set_draw_target(draw_target_back);
  return tile;
}

// Every backdrop tile has its dark line on the left and top, so each row checks that an edge line
// sits exactly at the expected pixel and that the tile colour starts one pixel further on, along
// both x and y.
TEST_F(FieldMapDraw, BackdropDriftsByTheModeOfTheLastStage) {
  const rgb_probe tile_colour{0, 150, 0};
  const kit_handle tile = edged_tile(tile_colour);
  // All three backdrop cells get the same tile, so only the position of the drawing is measured,
  // whichever cell a mode picks.
  for (int cell = 0; cell < 3; ++cell) set_image(images("Image\\fieldback.png"), cell, tile);
  constexpr rgb_probe edge{10, 10, 10};
  struct row {
    const char* name;
    int32_t mode;
    int edge_x;  // the tiles' left edges at edge_x + 50 i, top edges at edge_y + 50 j
    int edge_y;
  };
  // frame_counter 60: f = 10.
  const std::array<row, 3> rows{{
      {"normal: right and down", deer::normal_mode, 10, 10},
      {"Mari: right and up", deer::mari_mode, 10, 40},
      {"flying: left and down", deer::flying_mode, 40, 10},
  }};
  // frame_counter 60 gives a drift of 10 pixels. A rightward or downward drift puts the edges at
  // 10, 60, 110 and so on, while an upward or leftward drift puts them at 50 - 10 = 40, 90 and so
  // on.
  frame_counter = 60;
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    player.mode = r.mode;
    draw();
    expect_at(r.edge_x + 50, 30, edge);
    expect_at(r.edge_x + 51, 30, tile_colour);
    expect_at(100, r.edge_y, edge);
    expect_at(100, r.edge_y + 1, tile_colour);
  }
}

// Only the first image of fieldmap.png is replaced, with a flat 500 by 450 block, so the probes
// show how much of it is drawn and where.
TEST_F(FieldMapDraw, MapGrowsWithCells77And36) {
  image_handles[images("Image\\fieldmap.png").first] = solid(500, 450, map_colour);
  struct probe {
    int x;
    int y;
    bool on_map;
  };
  struct row {
    const char* name;
    int32_t state77;
    int32_t state36;
    std::vector<probe> probes;
  };
  // Cells are 50 pixels wide. An 8 by 8 map from (15, 45) ends at 15 + 400 - 1 = 414 and 45 + 400
  // - 1 = 444. A 9 by 9 map from (5, 25) ends at 454 and 474. The tenth column stretches x to 504.
  // Each row probes just inside and just outside the last pixel.
  const std::vector<row> rows{
      {"8 by 8 at (15, 45)", 1, 0,
       {{15, 45, true}, {414, 444, true}, {415, 300, false}, {300, 445, false}, {14, 300, false}}},
      {"9 by 9 from (5, 25)", 2, 0,
       {{5, 25, true}, {454, 352, true}, {300, 474, true}, {455, 352, false}, {300, 475, false}}},
      {"10 by 9 once 36 is cleared too", 4, 2,
       {{5, 25, true}, {504, 352, true}, {300, 474, true}, {505, 352, false}, {4, 300, false}}},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    player.stage_results[77] = r.state77;
    player.stage_results[36] = r.state36;
    draw();
    for (const probe& p : r.probes) {
      // Comparing the bool both ways also fails pixels past the edge that still show the map
      // colour.
      EXPECT_EQ(near_colour(pixel(p.x, p.y), map_colour), p.on_map) << p.x << ", " << p.y;
    }
  }
}

TEST_F(FieldMapDraw, CellsShadedByTheirState) {
  // The map is flat blue and fieldblack flat white, so each state's shade reads as a mix of the
  // two.
  image_handles[images("Image\\fieldmap.png").first] = solid(500, 450, map_colour);
  image_handles[images("Image\\fieldblack.png").first] = solid(50, 50, white);
  // A distinct colour for each great.png cell shows which of the three marks was drawn.
  const std::array<rgb_probe, 3> marks{{{200, 0, 0}, {0, 200, 0}, {200, 200, 0}}};
  for (int cell = 0; cell < 3; ++cell) {
    set_image(images("Image\\great.png"), cell, solid(10, 11, marks[cell]));
  }
  struct row {
    const char* name;
    int32_t state;
    int32_t phase;
    int32_t blink;
    rgb_probe middle;  // of cell 22
    rgb_probe corner;  // where the great marks stand
  };
  // Hidden and open cells differ only in the strength of the white overlay: 150 against 50 in
  // blend's third argument.
  const rgb_probe hidden = blend(white, map_colour, 150);
  const rgb_probe open = blend(white, map_colour, 50);
  const rgb_probe dark{50, 50, 50};
  // Shown cells (state 3) read dark at phases 0 and 3, light at 4 and dark again at 8. Great cells
  // (state 4) show mark 1 at blink 34 and mark 0 at blink 2.
  const std::array<row, 9> rows{{
      {"hidden", 0, 0, 0, hidden, hidden},
      {"open", 1, 0, 0, open, open},
      {"cleared", 2, 0, 0, map_colour, marks[2]},
      {"shown, dark phase", 3, 0, 0, dark, dark},
      {"shown, still dark", 3, 3, 0, dark, dark},
      {"shown, light phase", 3, 4, 0, white, white},
      {"shown, dark again", 3, 8, 0, dark, dark},
      {"great, twinkling", 4, 0, 34, map_colour, marks[1]},
      {"great", 4, 0, 2, map_colour, marks[0]},
  }};
  map.state = fieldmap::state_reveal;  // no cell panels
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    player.stage_results[22] = r.state;
    map.phase = r.phase;
    map.blink = r.blink;
    draw();
    // Cell 22 is row 2, column 2. With cells 77 and 36 unset the map is 8 by 8 from (15, 45), so
    // the cell starts at (115, 145). The middle probe is 20 pixels in, and the corner probe is 2
    // pixels in, on the mark.
    expect_at(135, 165, r.middle);
    expect_at(117, 147, r.corner);
  }
}

TEST_F(FieldMapDraw, CharacterCyclesItsPicturesAndSlidesBackFromItsCell) {
  const std::array<rgb_probe, 4> looks{{{200, 0, 0}, {0, 200, 0}, {200, 200, 0}, {0, 200, 200}}};
  // Four flat 30 by 30 pictures show which look is drawn.
  for (int i = 0; i < 4; ++i) map.chara_images[i] = solid(30, 30, looks[i]);
  player.map_row = 2;
  player.map_col = 3;  // the character's cell at (125, 205)
  struct row {
    const char* name;
    int32_t blink;
    int32_t dir;
    int32_t countdown;
    int x;
    int y;
    int look;
  };
  // Blink 4 gives look 1 and blink 31 gives look 3. A slide draws the character back from its cell
  // by 5 pixels per remaining countdown frame, against the step. Up with 4 left gives 205 + 20 =
  // 225, down with 9 gives 205 - 45 = 160, and right with 2 gives 125 - 10 = 115.
  const std::array<row, 6> rows{{
      {"standing", 0, fieldmap::slide_down, 0, 125, 205, 0},
      {"fifth blink frame", 4, fieldmap::slide_down, 0, 125, 205, 1},
      {"last picture", 31, fieldmap::slide_down, 0, 125, 205, 3},
      {"came up", 0, fieldmap::slide_up, 4, 125, 225, 0},
      {"came down", 0, fieldmap::slide_down, 9, 125, 160, 0},
      {"came right", 0, fieldmap::slide_right, 2, 115, 205, 0},
  }};
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    map.blink = r.blink;
    map.slide_dir = r.dir;
    map.slide_countdown = r.countdown;
    draw();
    // Opposite corners of the 30 by 30 picture carry the look, and the pixels just left of and
    // above it are the cleared black, so the picture is neither shifted nor larger.
    expect_at(r.x, r.y, looks[r.look]);
    expect_at(r.x + 29, r.y + 29, looks[r.look]);
    expect_at(r.x - 1, r.y + 10, black);
    expect_at(r.x + 10, r.y - 1, black);
  }
}

TEST_F(FieldMapDraw, ReturnSquaresLiftFromTheTopLeft) {
  const rgb_probe back{0, 150, 0};
  // A flat backdrop leaves the squares' darkness as the only change the probes can see.
  for (int cell = 0; cell < 3; ++cell) set_image(images("Image\\fieldback.png"), cell, solid(50, 50, back));
  map.state = fieldmap::state_return;
  map.phase = 0;
  draw();
  // At phase 0 the probes further right read darker, and from x 330 on the screen stays black.
  expect_at(5, 30, blend(black, back, 175));  // the newest squares still fade in
  expect_at(90, 30, blend(black, back, 200));
  expect_at(170, 30, blend(black, back, 225));
  expect_at(330, 30, black);
  expect_at(620, 470, black);

  // At phase 50 the left part is back to the plain backdrop, while squares from x 330 rightwards
  // still partly cover it, darker further right.
  map.phase = 50;
  draw();
  expect_at(5, 30, back);
  expect_at(200, 450, back);
  expect_at(300, 450, back);  // the last square at opacity 0
  expect_at(330, 450, blend(black, back, 25));
  expect_at(600, 450, blend(black, back, 100));
}

TEST_F(FieldMapDraw, ZoomStretchesTheCaptureAroundTheCellAndDarkens) {
  // A capture of 4 by 4 blocks of 160 by 120, coloured by column and row.
  const kit_handle capture = make_empty_image(640, 480, 0);
  set_draw_target(capture);
  for (int c = 0; c < 4; ++c) {
    for (int r = 0; r < 4; ++r) {
      draw_box(160 * c, 120 * r, 160 * c + 160, 120 * r + 120,
               make_colour(60 * (c + 1), 60 * (r + 1), 0), 1);
    }
  }
  set_draw_target(draw_target_back);
  // The expected colour of block (c, r) is scaled by brightness / 255 in integers. For example,
  // block(0, 0, 170) gives 60 * 170 / 255 = 40 for red and green.
  const auto block = [](int c, int r, int brightness) {
    return rgb_probe{60 * (c + 1) * brightness / 255, 60 * (r + 1) * brightness / 255, 0};
  };
  map.state = fieldmap::state_zoom;
  map.capture = capture;
  player.map_row = 3;
  player.map_col = 2;

  // At phase 0 the capture covers the screen one to one, so the block corner at (320, 240) lies
  // between the probes at (318, 238) and (322, 242).
  map.phase = 0;  // the whole screen, at full brightness
  draw();
  expect_at(0, 0, block(0, 0, 255));
  expect_at(639, 479, block(3, 3, 255));
  expect_at(318, 238, block(1, 1, 255));
  expect_at(322, 242, block(2, 2, 255));

  // Phase 10: (-130, -116)-(948, 692) at brightness 170; the block edges of
  // the capture land at x 139.5 and 409, y 86 and 288.
  map.phase = 10;
  draw();
  // The stretched capture is 1078 by 808. The capture's x 160 therefore lands at -130 + 160 * 1078
  // / 640 = 139.5, and its y 120 at -116 + 120 * 808 / 480 = 86. Each probe sits about 4 pixels to
  // one side of such an edge.
  expect_at(135, 82, block(0, 0, 170));
  expect_at(144, 82, block(1, 0, 170));
  expect_at(135, 91, block(0, 1, 170));
  expect_at(405, 284, block(1, 1, 170));
  expect_at(413, 284, block(2, 1, 170));
  expect_at(413, 292, block(2, 2, 170));

  map.phase = 29;  // nearly black
  draw();
  // block(0, 0, 8) gives 60 * 8 / 255 = 1 for red and green.
  expect_at(0, 0, block(0, 0, 8));
}

}  // namespace
