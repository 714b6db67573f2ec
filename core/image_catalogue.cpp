/*
 * Fills the program-wide image_handles table in one pass over image_files. Each file's handles go
 * to consecutive slots, starting where the previous file's group ended. A few files, matched by
 * name, get extra work right after loading: cutting the status parts, making a blank 1x1 image,
 * sharing a special portrait and rearranging the cut-in cells. The ending pictures are loaded last
 * into their own slots.
 */
#include "core/image_catalogue.h"

#include <cstdio>
#include <string>

std::array<kit_handle, image_slot_count> image_handles{};

namespace {

struct rectangle {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// The status parts cut out of "Image\stetus.png", by part number.
constexpr std::array<rectangle, status_part_count> status_part_rectangles{{
    {0, 0, 80, 54},
    {80, 0, 80, 54},
    {160, 0, 43, 34},
    {203, 0, 26, 16},
    {203, 19, 26, 15},
    {233, 0, 37, 19},
    {360, 0, 25, 15},
    {233, 19, 13, 15},
    {252, 20, 33, 14},
    {330, 0, 15, 51},
    {273, 34, 28, 19},
    {310, 36, 20, 17},
    {345, 0, 15, 51},
    {360, 15, 25, 15},
}};

// The order in which the parts are cut (part 13 comes after part 6).
constexpr std::array<int, status_part_count> status_cut_order{
    0, 1, 2, 3, 4, 5, 6, 13, 7, 8, 9, 10, 11, 12};

constexpr int cutin_cells = 16;
constexpr int arranged_portraits = 33;

// Portrait entry -> cell of "Image\cutin.png".
constexpr std::array<int, arranged_portraits> move_portrait_cells{
    8, 1, 2, 3, 4, 5, 5, 5, 6, 8, 8, 13, 13, 5, 6, 0, 9,
    9, 9, 9, 9, 11, 10, 6, 4, 12, 8, 13, 14, 5, 15, 5, 5};

// The four groups of six staff-roll pictures.
constexpr std::array<int, ending_picture_count> ending_numbers{
    1, 2, 3, 4, 5, 6, 11, 12, 13, 14, 15, 16,
    21, 22, 23, 24, 25, 26, 31, 32, 33, 34, 35, 36};

// A file with cells is split into that many cells of the given size, across and down, filling
// consecutive slots from first. Any other file becomes one handle in first.
void load_file(const image_file& file, int first) {
  const std::string path(file.name);
  if (file.cells > 0) {
    load_image_divided(path.c_str(), file.cells, file.across, file.down,
                       file.cell_width, file.cell_height, &image_handles[first], 0);
  } else {
    image_handles[first] = load_image_file(path.c_str(), 0);
  }
}

void cut_status_parts(int sheet_slot) {
  // Results are stored by part number, so the cut order only sets the order of the derive calls.
  for (const int part : status_cut_order) {
    const rectangle& r = status_part_rectangles[part];
    image_handles[status_part_first_slot + part] =
        derive_image(r.x, r.y, r.width, r.height, image_handles[sheet_slot]);
  }
}

void copy_special_portraits() {
  // Every entry from 3 on shares entry 2's handle.
  const kit_handle shared = image_handles[special_portrait_first_slot + 2];
  for (int entry = 3; entry < special_portrait_count; ++entry) {
    image_handles[special_portrait_first_slot + entry] = shared;
  }
}

// The 16 cell handles are copied out first because the entries overwrite those same slots. For
// example, entry 15 needs cell 0, but entry 0 has already replaced slot 0 with cell 8.
void arrange_move_portraits() {
  std::array<kit_handle, cutin_cells> cells{};
  for (int cell = 0; cell < cutin_cells; ++cell) {
    cells[cell] = image_handles[move_portrait_first_slot + cell];
  }
  for (int entry = 0; entry < arranged_portraits; ++entry) {
    image_handles[move_portrait_first_slot + entry] = cells[move_portrait_cells[entry]];
  }
}

void load_ending_pictures() {
  for (int i = 0; i < ending_picture_count; ++i) {
    char path[32];
    // For example, i = 6 gives number 11 and the path "Image\ending11.png".
    std::snprintf(path, sizeof path, "Image\\ending%02d.png", ending_numbers[i]);
    image_handles[ending_first_slot + i] = load_image_file(path, 0);
  }
}

}  // namespace

void load_images() {
  int slot = 0;
  for (const image_file& file : image_files) {
    load_file(file, slot);
    if (file.name == "Image\\stetus.png") {
      cut_status_parts(slot);
    } else if (file.name == "Image\\tyougauge.png") {
      image_handles[blank_image_slot] = make_empty_image(1, 1, 0);
    } else if (file.name == "Image\\scutin2.png") {
      copy_special_portraits();
    } else if (file.name == "Image\\cutin.png") {
      arrange_move_portraits();
    }
    // The next file starts right after this file's group of slots.
    slot += image_group_slots(file);
  }
  load_ending_pictures();
}
