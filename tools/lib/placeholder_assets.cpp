/*
 * Writes a folder of placeholder game assets: a PNG for every picture name, a WAV tone for each
 * sound effect and, when built with LAME, an MP3 loop for each music track. write_assets is the
 * entry point. It makes the folders, then calls the image, effect and music writers in that order,
 * stopping at the first failure with a message in error. Sheets from the image catalogue are drawn
 * as a grid of labelled cells. Other pictures take their size from picture_size_of and a layout
 * chosen by name in paint_single. Game paths with backslashes become slash paths under the folder.
 */
#include "tools/lib/placeholder_assets.h"

#include <png.h>
#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

#include "core/image_catalogue.h"
#include "core/sound_catalogue.h"

#ifdef QM_HAVE_LAME
#include <lame/lame.h>
#endif

namespace placeholder {
namespace {

constexpr int screen_width = 640;
constexpr int screen_height = 480;
constexpr int sound_rate = 22050;
// Music numbers run 0 to last_music; music_names skips bgm_silence, and write_music gives the
// fanfare number 25.
constexpr int last_music = 24;

// ---- sizes of the single pictures ----

struct single_size {
  std::string_view name;
  picture_size size;
};

// Sizes follow how the game draws each picture (title layers and backdrops
// fill the screen; other singles take the size their drawing implies).
constexpr std::array<single_size, 29> single_sizes{{
    {"Image\\resistpoint.png", {100, 20}},
    {"Image\\blockpoint.png", {100, 20}},
    {"Image\\whitedot.png", {1, 1}},
    {"Image\\blackdot.png", {1, 1}},
    {"Image\\reddot.png", {1, 1}},
    {"Image\\door.png", {50, 50}},
    {"Image\\enemylife.png", {501, 20}},
    {"Image\\stetus.png", {385, 54}},
    {"Image\\treasure.png", {50, 50}},
    {"Image\\messewindow.png", {560, 160}},
    {"Image\\hukidasi.png", {490, 160}},
    {"Image\\step3.png", {300, 6}},
    {"Image\\equip.png", {64, 64}},
    {"Image\\fieldmap.png", {500, 450}},
    {"Image\\stalker.png", {50, 50}},
    {"Image\\fieldblack.png", {50, 50}},
    {"Image\\canon.png", {50, 50}},
    {"Image\\hari.png", {50, 25}},
    {"Image\\hari2.png", {50, 50}},
    {"Image\\hari3.png", {100, 100}},
    {"Image\\ningenking3.png", {400, 400}},
    {"Image\\scutin0.png", {400, 360}},
    {"Image\\scutin1.png", {400, 360}},
    {"Image\\scutin2.png", {400, 360}},
    {"Image\\unify_ulvaq.png", {50, 70}},
    {"Image\\unify_mari.png", {50, 70}},
    {"Image\\unify_sensei.png", {50, 70}},
    {"Image\\title5.png", {screen_width, screen_height}},
    {"Image\\titleback.png", {screen_width, screen_height}},
}};

// Pictures that cover the screen: backgrounds, title layers, ending pages.
bool is_full_screen(std::string_view name) {
  // These are prefix tests, so every name starting Image\back, Image\title or Image\ending counts,
  // including the parallax and title layers that paint_single handles first.
  return name.starts_with("Image\\back") || name.starts_with("Image\\title") ||
         name.starts_with("Image\\ending") || name == "Image\\darkback.png" ||
         name == "Image\\redback.png";
}

// Parallax layers lie over a base picture: only their lower band is filled.
bool is_parallax_layer(std::string_view name) {
  return name == "Image\\back1B.png" || name == "Image\\back3.png" ||
         name == "Image\\back3B.png" || name == "Image\\back6.png" ||
         name == "Image\\back8B.png" || name == "Image\\back9.png" ||
         name == "Image\\back11.png";
}

// Linear search of the catalogue; returns nullptr when the name is not listed.
const image_file* catalogue_entry(std::string_view name) {
  for (const image_file& file : image_files) {
    if (file.name == name) return &file;
  }
  return nullptr;
}

// ---- pixels ----

struct canvas {
  int width = 0;
  int height = 0;
  // Row-major ARGB pixels; zero is fully transparent, which is what unpainted areas stay.
  std::vector<uint32_t> pixels;

  canvas(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h, 0) {}

  void put(int x, int y, uint32_t colour) {
    // Drawing outside the canvas is dropped silently, so callers may pass boxes or text that run
    // past the edges.
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    pixels[static_cast<size_t>(y) * width + x] = colour;
  }
  // Half-open box: columns x2 and rows y2 are not painted.
  void fill(int x1, int y1, int x2, int y2, uint32_t colour) {
    for (int y = y1; y < y2; ++y) {
      for (int x = x1; x < x2; ++x) put(x, y, colour);
    }
  }
  // Draws the one-pixel border just inside the half-open box, on rows y1 and y2 - 1 and columns x1
  // and x2 - 1.
  void outline(int x1, int y1, int x2, int y2, uint32_t colour) {
    for (int x = x1; x < x2; ++x) {
      put(x, y1, colour);
      put(x, y2 - 1, colour);
    }
    for (int y = y1; y < y2; ++y) {
      put(x1, y, colour);
      put(x2 - 1, y, colour);
    }
  }
};

constexpr uint32_t argb(uint32_t a, uint32_t r, uint32_t g, uint32_t b) {
  return (a << 24) | (r << 16) | (g << 8) | b;
}

uint32_t name_hash(std::string_view name) {
  // 32-bit FNV-1a over the name's bytes, so the same name always gives the same colour.
  uint32_t h = 2166136261u;
  for (const char c : name) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
  return h;
}

// A colour of its own per file, kept mid-bright so labels read on it.
uint32_t file_colour(std::string_view name, uint32_t alpha) {
  const uint32_t h = name_hash(name);
  // Each channel takes seven hash bits, giving 60 to 187, so white label text stays readable.
  return argb(alpha, 60 + (h & 0x7F), 60 + ((h >> 8) & 0x7F), 60 + ((h >> 16) & 0x7F));
}

uint32_t darker(uint32_t colour) {
  // Halves each channel and forces full alpha, so outlines stay opaque even on translucent fills.
  const uint32_t r = ((colour >> 16) & 0xFF) / 2;
  const uint32_t g = ((colour >> 8) & 0xFF) / 2;
  const uint32_t b = (colour & 0xFF) / 2;
  return argb(255, r, g, b);
}

// ---- the tiny font: 3x5 glyphs, rows top to bottom, 3 bits a row ----

constexpr int glyph_width = 3;
constexpr int glyph_height = 5;
constexpr int glyph_advance = 4;
constexpr int line_advance = 6;

constexpr uint16_t glyph_bits(int r0, int r1, int r2, int r3, int r4) {
  // Row r0 lands in bits 14 to 12 and r4 in bits 2 to 0; within a row, 4 is the left column and 1
  // the right, so 7 is a full row.
  return static_cast<uint16_t>(r0 << 12 | r1 << 9 | r2 << 6 | r3 << 3 | r4);
}

uint16_t glyph(char c) {
  static constexpr std::array<uint16_t, 26> letters{
      glyph_bits(2, 5, 7, 5, 5), glyph_bits(6, 5, 6, 5, 6), glyph_bits(3, 4, 4, 4, 3),
      glyph_bits(6, 5, 5, 5, 6), glyph_bits(7, 4, 6, 4, 7), glyph_bits(7, 4, 6, 4, 4),
      glyph_bits(3, 4, 5, 5, 3), glyph_bits(5, 5, 7, 5, 5), glyph_bits(7, 2, 2, 2, 7),
      glyph_bits(1, 1, 1, 5, 2), glyph_bits(5, 5, 6, 5, 5), glyph_bits(4, 4, 4, 4, 7),
      glyph_bits(5, 7, 7, 5, 5), glyph_bits(6, 5, 5, 5, 5), glyph_bits(2, 5, 5, 5, 2),
      glyph_bits(6, 5, 6, 4, 4), glyph_bits(2, 5, 5, 6, 3), glyph_bits(6, 5, 6, 5, 5),
      glyph_bits(3, 4, 2, 1, 6), glyph_bits(7, 2, 2, 2, 2), glyph_bits(5, 5, 5, 5, 7),
      glyph_bits(5, 5, 5, 5, 2), glyph_bits(5, 5, 7, 7, 5), glyph_bits(5, 5, 2, 5, 5),
      glyph_bits(5, 5, 2, 2, 2), glyph_bits(7, 1, 2, 4, 7)};
  static constexpr std::array<uint16_t, 10> digits{
      glyph_bits(7, 5, 5, 5, 7), glyph_bits(2, 6, 2, 2, 7), glyph_bits(6, 1, 2, 4, 7),
      glyph_bits(6, 1, 2, 1, 6), glyph_bits(5, 5, 7, 1, 1), glyph_bits(7, 4, 6, 1, 6),
      glyph_bits(3, 4, 7, 5, 7), glyph_bits(7, 1, 2, 2, 2), glyph_bits(7, 5, 7, 5, 7),
      glyph_bits(7, 5, 7, 1, 6)};
  // Upper and lower case share one table.
  if (c >= 'a' && c <= 'z') return letters[c - 'a'];
  if (c >= 'A' && c <= 'Z') return letters[c - 'A'];
  if (c >= '0' && c <= '9') return digits[c - '0'];
  if (c == '.') return glyph_bits(0, 0, 0, 0, 2);
  if (c == '_') return glyph_bits(0, 0, 0, 0, 7);
  if (c == '-') return glyph_bits(0, 0, 7, 0, 0);
  // Any other character, space included, draws nothing but still advances.
  return 0;
}

// Draws text clipped to the box (x1, y1)-(x2, y2).
void draw_text(canvas& c, int x, int y, std::string_view text, uint32_t colour,
               int x2, int y2) {
  for (const char ch : text) {
    const uint16_t bits = glyph(ch);
    for (int row = 0; row < glyph_height; ++row) {
      for (int col = 0; col < glyph_width; ++col) {
        // Picks this pixel's bit: row 0, column 0 reads bit 14, and row 4, column 2 reads bit 0.
        const int bit = (glyph_height - 1 - row) * glyph_width + (glyph_width - 1 - col);
        const int px = x + col;
        const int py = y + row;
        // Only the right and bottom edges of the box clip; put clips to the canvas.
        if ((bits >> bit & 1) != 0 && px < x2 && py < y2) c.put(px, py, colour);
      }
    }
    x += glyph_advance;
  }
}

std::string stem_of(std::string_view name) {
  std::string_view s = name;
  if (s.starts_with("Image\\")) s.remove_prefix(6);
  if (s.ends_with(".png")) s.remove_suffix(4);
  return std::string(s);
}

// One labelled region: fill, outline, name and number.
void draw_region(canvas& c, int x1, int y1, int x2, int y2, uint32_t fill,
                 std::string_view stem, int number) {
  c.fill(x1, y1, x2, y2, fill);
  c.outline(x1, y1, x2, y2, darker(fill));
  const uint32_t ink = argb(255, 255, 255, 255);
  // Text is clipped one pixel inside the box so it never covers the right or bottom outline; the
  // number sits one line below the stem.
  draw_text(c, x1 + 2, y1 + 2, stem, ink, x2 - 1, y2 - 1);
  draw_text(c, x1 + 2, y1 + 2 + line_advance, std::to_string(number), ink, x2 - 1, y2 - 1);
}

// The status parts, so the status bar shows where each part lands.
constexpr std::array<std::array<int, 4>, 14> status_rectangles{{
    {0, 0, 80, 54}, {80, 0, 80, 54}, {160, 0, 43, 34}, {203, 0, 26, 16},
    {203, 19, 26, 15}, {233, 0, 37, 19}, {360, 0, 25, 15}, {233, 19, 13, 15},
    {252, 20, 33, 14}, {330, 0, 15, 51}, {273, 34, 28, 19}, {310, 36, 20, 17},
    {345, 0, 15, 51}, {360, 15, 25, 15},
}};

canvas paint_sheet(const image_file& file) {
  // The grid is across cells wide and down cells high; cells are painted row by row up to cells,
  // so any grid slots beyond it stay transparent.
  canvas c(file.across * file.cell_width, file.down * file.cell_height);
  // Every cell of a sheet shares one colour, with alpha 200.
  const uint32_t fill = file_colour(file.name, 200);
  const std::string stem = stem_of(file.name);
  for (int cell = 0; cell < file.cells; ++cell) {
    const int x = (cell % file.across) * file.cell_width;
    const int y = (cell / file.across) * file.cell_height;
    // With 4 across, cell 5 sits at column 1, row 1, and is labelled 5.
    draw_region(c, x, y, x + file.cell_width, y + file.cell_height, fill, stem, cell);
  }
  return c;
}

canvas paint_single(std::string_view name) {
  // Taking the size from picture_size_of keeps each canvas the size that function reports.
  const picture_size size = picture_size_of(name);
  canvas c(size.width, size.height);
  const std::string stem = stem_of(name);
  const uint32_t ink = argb(255, 255, 255, 255);
  // Branch order matters: title and parallax names also pass is_full_screen, so their own layouts
  // must be tested first.
  if (name == "Image\\blackdot.png") {
    c.fill(0, 0, c.width, c.height, argb(255, 0, 0, 0));
  } else if (name == "Image\\whitedot.png") {
    c.fill(0, 0, c.width, c.height, argb(255, 255, 255, 255));
  } else if (name == "Image\\reddot.png") {
    c.fill(0, 0, c.width, c.height, argb(255, 255, 0, 0));
  } else if (name == "Image\\darkback.png") {
    c.fill(0, 0, c.width, c.height, argb(255, 0, 0, 0));
  } else if (name == "Image\\redback.png") {
    c.fill(0, 0, c.width, c.height, argb(255, 200, 0, 0));
  } else if (name == "Image\\stetus.png") {
    c.fill(0, 0, c.width, c.height, file_colour(name, 120));
    for (size_t part = 0; part < status_rectangles.size(); ++part) {
      const auto& r = status_rectangles[part];
      // Each status entry is x, y, width, height inside the 385 by 54 picture; the outline and
      // part index mark where each part lands.
      c.outline(r[0], r[1], r[0] + r[2], r[1] + r[3], ink);
      draw_text(c, r[0] + 2, r[1] + 2, std::to_string(part), ink, r[0] + r[2], r[1] + r[3]);
    }
  } else if (name == "Image\\title1.png" || name == "Image\\title2.png" ||
             name == "Image\\title4.png") {
    // Layers over the scrolling one: a labelled band, clear elsewhere.
    const int band_y = name == "Image\\title1.png" ? 120 : name == "Image\\title2.png" ? 20 : 360;
    draw_region(c, 160, band_y, 480, band_y + 60, file_colour(name, 255), stem, 0);
  } else if (name == "Image\\title5.png") {
    draw_region(c, 200, 180, 440, 300, file_colour(name, 255), stem, 0);
  } else if (is_parallax_layer(name)) {
    draw_region(c, 0, c.height - 160, c.width, c.height, file_colour(name, 255), stem, 0);
  } else if (is_full_screen(name)) {
    draw_region(c, 0, 0, c.width, c.height, file_colour(name, 255), stem, 0);
  } else {
    // Other singles get a translucent fill at alpha 200 instead of the opaque fill of full-screen
    // pictures.
    draw_region(c, 0, 0, c.width, c.height, file_colour(name, 200), stem, 0);
  }
  return c;
}

bool make_folder(const std::string& path, std::string* error) {
  // Makes one level only, so the parent must already exist; an existing entry counts as success.
  if (mkdir(path.c_str(), 0755) == 0 || errno == EEXIST) return true;
  if (error != nullptr) *error = "cannot make " + path + ": " + std::strerror(errno);
  return false;
}

// "Image\x.png" inside dir, with "/" separators.
std::string native_path(const std::string& dir, std::string_view game_path) {
  std::string path = dir + "/";
  // Backslashes become slashes: Image\door.png under out becomes out/Image/door.png.
  for (const char c : game_path) path += c == '\\' ? '/' : c;
  return path;
}

// ---- sound ----

constexpr double pi = 3.14159265358979;

// A short tone of a pitch of its own per slot, faded at both ends.
std::vector<int16_t> effect_tone(int slot) {
  // Slot 10 gives 350 Hz; 22050 * 3 / 20 truncates to 3307 samples.
  const double frequency = 200.0 + 15.0 * slot;
  const int count = sound_rate * 3 / 20;  // 0.15 s
  std::vector<int16_t> samples(count);
  for (int i = 0; i < count; ++i) {
    // A linear ramp over the first and last 200 samples; sample 0 and the last sample are zero.
    const double edge = std::min(1.0, std::min(i, count - 1 - i) / 200.0);
    samples[i] = static_cast<int16_t>(8000.0 * edge * std::sin(2 * pi * frequency * i / sound_rate));
  }
  return samples;
}

// Two seconds of two alternating notes chosen by the music number.
std::vector<int16_t> music_loop(int number) {
  // Number 3 gives 210 Hz and 262.5 Hz; even numbers use a ratio of 1.5 and odd ones 1.25.
  const double low = 150.0 + 20.0 * number;
  const double high = low * (number % 2 == 0 ? 1.5 : 1.25);
  const int count = sound_rate * 2;
  // Notes of 5512 samples, so two seconds hold eight full notes plus four samples; each note ramps
  // in and out over 200 samples.
  const int note = sound_rate / 4;
  std::vector<int16_t> samples(count);
  for (int i = 0; i < count; ++i) {
    const double f = (i / note) % 2 == 0 ? low : high;
    const int in_note = i % note;
    const double edge = std::min(1.0, std::min(in_note, note - 1 - in_note) / 200.0);
    samples[i] = static_cast<int16_t>(6000.0 * edge * std::sin(2 * pi * f * i / sound_rate));
  }
  return samples;
}

#ifdef QM_HAVE_LAME
bool write_mp3(const std::string& path, const std::vector<int16_t>& samples) {
  // lame_close runs when the handle leaves scope, on every return path.
  std::unique_ptr<lame_global_flags, int (*)(lame_global_flags*)> lame(lame_init(), lame_close);
  if (!lame) return false;
  lame_set_in_samplerate(lame.get(), sound_rate);
  lame_set_num_channels(lame.get(), 1);
  lame_set_mode(lame.get(), MONO);
  // Mono at 32 kbps and quality 7.
  lame_set_brate(lame.get(), 32);
  lame_set_quality(lame.get(), 7);
  if (lame_init_params(lame.get()) < 0) return false;
  // Room for the encoded samples plus spare space; the flush output is appended right after the
  // bytes already written.
  std::vector<unsigned char> out(samples.size() * 5 / 4 + 7200 + 7200);
  // Encodes a copy; the same buffer is passed for both channel arguments.
  std::vector<int16_t> pcm = samples;
  const int written = lame_encode_buffer(lame.get(), pcm.data(), pcm.data(),
                                         static_cast<int>(pcm.size()), out.data(),
                                         static_cast<int>(out.size()));
  if (written < 0) return false;
  const int flushed = lame_encode_flush(lame.get(), out.data() + written,
                                        static_cast<int>(out.size()) - written);
  if (flushed < 0) return false;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const size_t total = static_cast<size_t>(written + flushed);
  // The file is closed even after a short write; the result needs both a full write and a clean
  // close.
  const bool ok = std::fwrite(out.data(), 1, total, file) == total;
  return std::fclose(file) == 0 && ok;
}
#endif

// libpng reports errors by a long jump back here; only plain locals live
// across it.
bool encode_png(std::FILE* file, int width, int height, const uint32_t* pixels,
                uint8_t* row) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  // The error path frees both structures; the caller still owns and closes the file.
  if (setjmp(png_jmpbuf(png)) != 0) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  // Level 1 favours speed over size.
  png_set_compression_level(png, 1);
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    const uint32_t* line = pixels + static_cast<size_t>(y) * width;
    for (int x = 0; x < width; ++x) {
      // Canvas pixels are ARGB words, while PNG RGBA wants red, green, blue, then alpha bytes.
      row[x * 4 + 0] = static_cast<uint8_t>(line[x] >> 16);
      row[x * 4 + 1] = static_cast<uint8_t>(line[x] >> 8);
      row[x * 4 + 2] = static_cast<uint8_t>(line[x]);
      row[x * 4 + 3] = static_cast<uint8_t>(line[x] >> 24);
    }
    png_write_row(png, row);
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

bool fail(std::string* error, const std::string& message) {
  if (error != nullptr) *error = message;
  return false;
}

bool write_images(const std::string& dir, report* done, std::string* error) {
  for (const std::string& name : picture_names()) {
    const image_file* sheet = catalogue_entry(name);
    // Catalogue entries with cells are sheets; everything else, including the generated ending
    // names, is painted as a single.
    const canvas c = sheet != nullptr && sheet->cells > 0 ? paint_sheet(*sheet) : paint_single(name);
    const std::string path = native_path(dir, name);
    if (!write_png(path, c.width, c.height, c.pixels)) return fail(error, "cannot write " + path);
    if (done != nullptr) ++done->images;
  }
  return true;
}

bool write_effects(const std::string& dir, report* done, std::string* error) {
  // The slot is the entry's position in sound_files, counting entries that are not WAV files, so
  // each effect's pitch follows its catalogue position.
  for (size_t slot = 0; slot < sound_files.size(); ++slot) {
    const std::string_view name = sound_files[slot];
    if (!name.ends_with(".wav")) continue;
    const std::string path = native_path(dir, name);
    if (!write_wav(path, effect_tone(static_cast<int>(slot)), sound_rate)) {
      return fail(error, "cannot write " + path);
    }
    if (done != nullptr) ++done->sounds;
  }
  return true;
}

bool write_music([[maybe_unused]] const std::string& dir, [[maybe_unused]] report* done,
                 [[maybe_unused]] std::string* error) {
#ifdef QM_HAVE_LAME
  // Used for any name that does not parse as bgmN, which is the fanfare.
  int number = last_music + 1;  // the fanfare gets a loop of its own
  for (const std::string& name : music_names()) {
    const std::string path = native_path(dir, name);
    int loop = number;
    // The backslash in the format matches itself; on success loop holds N, so Sound\bgm7.mp3 gives
    // 7.
    if (std::sscanf(name.c_str(), "Sound\\bgm%d.mp3", &loop) != 1) loop = number;
    if (!write_mp3(path, music_loop(loop))) return fail(error, "cannot write " + path);
    if (done != nullptr) ++done->music;
  }
#endif
  // Without LAME nothing is written and success is returned; can_write_music tells callers which
  // case applies.
  return true;
}

}  // namespace

picture_size picture_size_of(std::string_view name) {
  // Sheets take their size from the grid, then the fixed table is tried, then the full-screen
  // rule; anything else gets 50 by 50.
  if (const image_file* file = catalogue_entry(name); file != nullptr && file->cells > 0) {
    return {file->across * file->cell_width, file->down * file->cell_height};
  }
  for (const single_size& entry : single_sizes) {
    if (entry.name == name) return entry.size;
  }
  if (is_full_screen(name)) return {screen_width, screen_height};
  return {50, 50};
}

std::vector<std::string> picture_names() {
  std::vector<std::string> names;
  for (const image_file& file : image_files) names.emplace_back(file.name);
  // Adds ending01 to ending06, ending11 to ending16, ending21 to ending26 and ending31 to
  // ending36, 24 names after the catalogue ones.
  for (const int group : {0, 10, 20, 30}) {
    for (int i = 1; i <= 6; ++i) {
      char name[32];
      std::snprintf(name, sizeof name, "Image\\ending%02d.png", group + i);
      names.emplace_back(name);
    }
  }
  return names;
}

std::vector<std::string> music_names() {
  // The fanfare comes first, then bgm0 to bgm24 without bgm_silence.
  std::vector<std::string> names{"Sound\\fanfa.mp3"};
  for (int number = 0; number <= last_music; ++number) {
    if (number == bgm_silence) continue;
    names.push_back("Sound\\bgm" + std::to_string(number) + ".mp3");
  }
  return names;
}

bool can_write_music() {
#ifdef QM_HAVE_LAME
  return true;
#else
  return false;
#endif
}

bool write_png(const std::string& path, int width, int height,
               const std::vector<uint32_t>& pixels) {
  // Rejects empty sizes and a pixel count other than width times height before any file is made.
  if (width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * height) {
    return false;
  }
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  // Owning the row buffer here keeps encode_png free of objects with destructors, which a long
  // jump would skip.
  std::vector<uint8_t> row(static_cast<size_t>(width) * 4);
  const bool encoded = encode_png(file, width, height, pixels.data(), row.data());
  // Closes the file even when encoding failed; both steps must succeed.
  return std::fclose(file) == 0 && encoded;
}

bool write_wav(const std::string& path, const std::vector<int16_t>& samples, int rate) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  // Two bytes per 16-bit mono sample.
  const uint32_t data_bytes = static_cast<uint32_t>(samples.size() * 2);
  auto u32 = [&](uint32_t v) {
    const uint8_t b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
    std::fwrite(b, 1, 4, file);
  };
  auto u16 = [&](uint16_t v) {
    const uint8_t b[2] = {uint8_t(v), uint8_t(v >> 8)};
    std::fwrite(b, 1, 2, file);
  };
  std::fwrite("RIFF", 1, 4, file);
  // The RIFF size counts everything after its own field, 36 header bytes plus the data: 3307
  // samples give 6614 data bytes and 6650.
  u32(36 + data_bytes);
  std::fwrite("WAVEfmt ", 1, 8, file);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(static_cast<uint32_t>(rate));
  // Byte rate is rate times 2 bytes per frame; block align 2 and 16 bits per sample follow.
  u32(static_cast<uint32_t>(rate) * 2);
  u16(2);
  u16(16);
  std::fwrite("data", 1, 4, file);
  u32(data_bytes);
  // Samples go out little-endian through the same helper as the header.
  for (const int16_t s : samples) u16(static_cast<uint16_t>(s));
  // Stream errors are sticky, so one check after all the writes covers every one of them.
  const bool ok = std::ferror(file) == 0;
  return std::fclose(file) == 0 && ok;
}

bool write_assets(const std::string& dir, const options& what, report* done,
                  std::string* error) {
  // The report is cleared first, so after a failure it holds the counts written so far.
  if (done != nullptr) *done = report{};
  if (!make_folder(dir, error)) return false;
  if (what.images) {
    if (!make_folder(dir + "/Image", error) || !write_images(dir, done, error)) return false;
  }
  // Sound is made whenever music is asked for, even in builds that cannot write music.
  if (what.sounds || what.music) {
    if (!make_folder(dir + "/Sound", error)) return false;
  }
  if (what.sounds && !write_effects(dir, done, error)) return false;
  if (what.music && !write_music(dir, done, error)) return false;
  return true;
}

}  // namespace placeholder
