// The image catalogue: slot arithmetic, the derived tables, and loading the
// placeholder set (cells cut in the catalogue's order, a missing file).
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "core/game_main.h"
#include "core/headless_game.h"
#include "core/image_catalogue.h"
#include "platform/headless.h"
#include "tools/lib/placeholder_assets.h"

namespace {

using headless_game::placeholder_assets;
using headless_game::scoped_kit;
using headless_game::scoped_workdir;

// Starts at -1, -1 so that an image whose size is never filled in shows up as {-1, -1}.
std::array<int, 2> size_of(kit_handle image) {
  std::array<int, 2> size{-1, -1};
  get_image_size(image, &size[0], &size[1]);
  return size;
}

TEST(CatalogueImages, GroupsLieInConsecutiveSlots) {
  struct group_case {
    image_group group;
    int first;
    int count;
  };
  const group_case cases[] = {
      {images("Image\\senseimapchara.png"), 0, 4},
      {images("Image\\mapchara.png"), 8, 4},
      {images("Image\\weakpoint.png"), 37, 3},
      {images("Image\\blackdot.png"), 43, 1},
      {images("Image\\stetus.png"), 47, 1},
      {images("Image\\title3.png"), 115, 1},
      {images("Image\\tyougauge.png"), 128, 2},
      {images("Image\\efect59.png"), 328, 7},
      {images("Image\\scutin0.png"), 941, 1},
      {images("Image\\cutin.png"), 953, 16},
      {images("Image\\map00.png"), 993, 1},
      {images("Image\\senseistatus.png"), 1126, 2},
  };
  for (const group_case& c : cases) {
    // Each group covers count consecutive slots from first. For example, efect59 starts at 328 and
    // covers 328 to 334.
    EXPECT_EQ(c.group.first, c.first);
    EXPECT_EQ(c.group.count, c.count);
  }
  // The named first slots line up with the groups above. For example, hit signs start at
  // weakpoint's slot 37, status parts start at 48 right after stetus's single slot 47, the blank
  // image is at 130 right after tyougauge's two slots at 128, and endings start at 1128 right
  // after senseistatus's two slots at 1126.
  EXPECT_EQ(hit_sign_first_slot, 37);
  EXPECT_EQ(status_part_first_slot, 48);
  EXPECT_EQ(blank_image_slot, 130);
  EXPECT_EQ(special_portrait_first_slot, 941);
  EXPECT_EQ(move_portrait_first_slot, 953);
  EXPECT_EQ(tile_first_slot, 993);
  EXPECT_EQ(ending_first_slot, 1128);
  EXPECT_EQ(image_slot_count, 1152);
}

TEST(CatalogueImages, TableCountsMatchTheFileList) {
  int sheets = 0;
  int cells = 0;
  int singles = 0;
  for (const image_file& file : image_files) {
    // A file with cells greater than 0 is a sheet cut into that many cells, which can never be
    // more than its across by down grid.
    if (file.cells > 0) {
      ++sheets;
      cells += file.cells;
      EXPECT_LE(file.cells, file.across * file.down) << file.name;
    } else {
      ++singles;
    }
  }
  EXPECT_EQ(sheets, 235);
  EXPECT_EQ(cells, 972);
  EXPECT_EQ(singles + ending_picture_count, 76);
}

class CatalogueLoaded : public ::testing::Test {
 protected:
  // The working folder (dir) is built before the kit, because members are constructed in
  // declaration order. All handles are zeroed before loading, so an empty slot reads as 0.
  void SetUp() override {
    ASSERT_TRUE(kit.started());
    image_handles.fill(0);
    load_images();
  }
  scoped_workdir dir;
  scoped_kit kit;
};

TEST_F(CatalogueLoaded, EverySlotOfTheSetHoldsAPicture) {
  for (int slot = 0; slot < image_slot_count; ++slot) {
    const int in_portraits = slot - move_portrait_first_slot;
    // Past the first 33 move portrait slots nothing is loaded.
    if (in_portraits >= 33 && in_portraits < move_portrait_count) {
      EXPECT_EQ(image_handles[slot], 0) << slot;  // no portrait there
    } else if (slot >= tile_first_slot && slot < tile_first_slot + 8 * tile_slots_per_code) {
      continue;  // a tile code's unused slots stay empty
    } else {
      EXPECT_GT(image_handles[slot], 0) << slot;
    }
  }
  // Index [7] picks a single cell of the efect37 sheet.
  EXPECT_EQ(size_of(images("Image\\efect37.png")[7]), (std::array<int, 2>{200, 300}));
  EXPECT_EQ(size_of(images("Image\\title3.png")), (std::array<int, 2>{640, 480}));
  EXPECT_EQ(size_of(ending_pictures[23]), (std::array<int, 2>{640, 480}));
}

TEST_F(CatalogueLoaded, StatusPartsAreTheFourteenRectangles) {
  const std::array<std::array<int, 2>, status_part_count> sizes{{
      {80, 54}, {80, 54}, {43, 34}, {26, 16}, {26, 15}, {37, 19}, {25, 15},
      {13, 15}, {33, 14}, {15, 51}, {28, 19}, {20, 17}, {15, 51}, {25, 15},
  }};
  for (int part = 0; part < status_part_count; ++part) {
    SCOPED_TRACE(part);
    EXPECT_EQ(size_of(status_parts[part]), sizes[part]);
  }
  // Cut in the order 0-6, 13, 7-12: part 13's handle comes before part 7's.
  EXPECT_LT(status_parts[13], status_parts[7]);
  EXPECT_GT(status_parts[13], status_parts[6]);
}

TEST_F(CatalogueLoaded, DerivedTablesShareTheirSourceHandles) {
  EXPECT_EQ(size_of(blank_image()), (std::array<int, 2>{1, 1}));
  EXPECT_EQ(hit_signs[3], images("Image\\resistpoint.png").handle());
  EXPECT_EQ(hit_signs[4], images("Image\\blockpoint.png").handle());

  for (int entry = 3; entry < special_portrait_count; ++entry) {
    // From entry 3 onward every special portrait shares entry 2's handle.
    EXPECT_EQ(special_portraits[entry], special_portraits[2]);
  }
  EXPECT_NE(special_portraits[0], special_portraits[1]);
  EXPECT_NE(special_portraits[1], special_portraits[2]);

  // Entries that show the same cell hold the same handle.
  const std::vector<std::vector<int>> same_cell = {
      {0, 9, 10, 26}, {5, 6, 7, 13, 29, 31, 32}, {16, 17, 18, 19, 20},
      {8, 14, 23}, {4, 24}, {11, 12, 27}};
  std::set<kit_handle> distinct;
  for (const auto& entries : same_cell) {
    for (const int entry : entries) EXPECT_EQ(move_portraits[entry], move_portraits[entries[0]]);
    distinct.insert(move_portraits[entries[0]]);
  }
  // Six shared groups plus nine entries on their own give the 15 distinct handles counted below.
  for (const int entry : {1, 2, 3, 15, 21, 22, 25, 28, 30}) distinct.insert(move_portraits[entry]);
  EXPECT_EQ(distinct.size(), 15u);  // 15 of the 16 cells are used; cell 7 is not
  EXPECT_EQ(size_of(move_portraits[30]), (std::array<int, 2>{450, 150}));
}

TEST_F(CatalogueLoaded, TileCodesReadTheirFilesCells) {
  // Tile code n reads the file map0(n-1): code 1 reads map00 and code 8 reads map07, each with
  // pieces 0 to 15.
  EXPECT_EQ(tile_image(1, 0), images("Image\\map00.png")[0]);
  EXPECT_EQ(tile_image(2, 15), images("Image\\map01.png")[15]);
  EXPECT_EQ(tile_image(5, 1), images("Image\\map04.png")[1]);
  EXPECT_EQ(tile_image(8, 0), images("Image\\map07.png")[0]);
  EXPECT_EQ(size_of(tile_image(3, 4)), (std::array<int, 2>{25, 25}));
  // Codes 0 and 9 and pieces -1 and 16 are out of range and give 0.
  for (const auto& [code, piece] : {std::pair{0, 0}, {9, 0}, {1, -1}, {1, 16}}) {
    EXPECT_EQ(tile_image(code, piece), 0);
  }
  EXPECT_EQ(images("Image\\object.png")[2], 0);
  // A negative cell index gives 0 rather than reading outside the group.
  EXPECT_EQ(images("Image\\object.png")[-1], 0);
}

TEST_F(CatalogueLoaded, WindowModeSwitchKeepsEveryHandle) {
  const auto before = image_handles;
  const std::array<int, 2> cell_size = size_of(images("Image\\efect59.png")[6]);
  // Applying the window mode must keep every handle and cell size the same, not reload them.
  apply_window_mode();
  EXPECT_EQ(image_handles, before);
  EXPECT_EQ(size_of(images("Image\\efect59.png")[6]), cell_size);
}

// A working folder whose Image folder links every placeholder picture but the
// ones a test replaces or leaves out.
class CatalogueCustomFolder : public ::testing::Test {
 protected:
  // The folder prefix of each placeholder name is cut off, since its first six characters are the
  // folder. The three files that tests write or leave out are not linked, so a test either
  // supplies them or they are missing.
  void SetUp() override {
    ASSERT_EQ(mkdir("Image", 0755), 0);
    for (const std::string& name : placeholder::picture_names()) {
      const std::string file = name.substr(6);
      if (file == "efect59.png" || file == "weakpoint.png" || file == "title3.png") continue;
      symlink((placeholder_assets() + "/Image/" + file).c_str(), ("Image/" + file).c_str());
    }
  }
  // Opaque, with red set to 40 * cell + 20 and blue set to 0x80. For example, cell 1 gives
  // 0xFF3C0080. For cell 6, 260 spills one bit into the alpha byte, but the red byte still differs
  // from those of cells 0 to 5.
  static uint32_t cell_colour(int cell) { return 0xFF000000u | (40u * cell + 20) << 16 | 0x80; }

  // A sheet whose cell k is a flat colour of its own.
  static void write_sheet(const std::string& file, int across, int down, int w, int h) {
    // Pixels are stored row by row. The pixel at (x, y) gets the colour of cell (y / h) * across +
    // x / w, so cells are numbered left to right and then top to bottom.
    std::vector<uint32_t> pixels(static_cast<size_t>(across * w) * down * h);
    for (int y = 0; y < down * h; ++y) {
      for (int x = 0; x < across * w; ++x) {
        pixels[static_cast<size_t>(y) * across * w + x] = cell_colour((y / h) * across + x / w);
      }
    }
    ASSERT_TRUE(placeholder::write_png("Image/" + file, across * w, down * h, pixels));
  }
  static uint32_t drawn_colour(kit_handle image) {
    // Clears the target and draws the image at the origin, then reads pixel (5, 5) of the 640-wide
    // back buffer, which lies inside any cell at least 6 pixels on a side.
    clear_draw_target();
    draw_image(0, 0, image, 0);
    return headless::read_back_buffer().at(640 * 5 + 5);
  }

  scoped_workdir dir{false};
};

TEST_F(CatalogueCustomFolder, SheetCellsAreCutRowByRow) {
  write_sheet("efect59.png", 5, 2, 54, 54);
  write_sheet("weakpoint.png", 1, 3, 100, 20);
  headless::options opts;
  // Drawing is turned on here so that drawn_colour reads real pixels.
  opts.no_raster = false;
  scoped_kit kit(opts);
  ASSERT_TRUE(kit.started());
  load_images();
  // Only 7 of the 10 cells in the sheet are taken: cells 0 to 4 come from the first row and cells
  // 5 and 6 from the second. Only the RGB part is compared.
  for (int cell = 0; cell < 7; ++cell) {
    SCOPED_TRACE(cell);
    EXPECT_EQ(drawn_colour(images("Image\\efect59.png")[cell]) & 0xFFFFFF,
              cell_colour(cell) & 0xFFFFFF);
  }
  for (int cell = 0; cell < 3; ++cell) {
    // weakpoint is one column of three cells, and the hit signs take those three cells from top to
    // bottom.
    EXPECT_EQ(drawn_colour(hit_signs[cell]) & 0xFFFFFF, cell_colour(cell) & 0xFFFFFF);
  }
}

TEST_F(CatalogueCustomFolder, MissingFileLeavesOnlyItsSlotEmpty) {
  write_sheet("efect59.png", 5, 2, 54, 54);
  write_sheet("weakpoint.png", 1, 3, 100, 20);
  scoped_kit kit;
  ASSERT_TRUE(kit.started());
  image_handles.fill(0);
  load_images();
  // title3.png was neither linked nor written, so its slot stays empty, and size_of keeps its {-1,
  // -1}.
  EXPECT_LE(images("Image\\title3.png").handle(), 0);
  EXPECT_EQ(size_of(images("Image\\title3.png")), (std::array<int, 2>{-1, -1}));
  // The pictures next to it still load.
  EXPECT_GT(images("Image\\title2.png").handle(), 0);
  EXPECT_GT(images("Image\\title4.png").handle(), 0);
}

}  // namespace
