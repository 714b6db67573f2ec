// Writes the seed inputs of one fuzz target into a folder: small
// archives of every version in the descrambled form the open target
// expects, LZ blocks, saves and settings written by the game's own writers,
// key files, and PNG files of every colour type and depth.
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "actors/deer.h"
#include "core/settings.h"
#include "platform/internal.h"
#include "tools/lib/archive_writer.h"
#include "tools/lib/lz_encoder.h"

namespace {

namespace fs = std::filesystem;
using bytes_t = std::vector<uint8_t>;

// Opens with truncation, so an existing seed of the same name is replaced rather than appended to.
void save(const fs::path& path, const bytes_t& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void save(const fs::path& path, const std::string& text) { save(path, bytes_t(text.begin(), text.end())); }

bytes_t load(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return bytes_t(std::istreambuf_iterator<char>(in), {});
}

// 300 bytes of the 12-character phrase repeated, so the LZ encoder and the archives get long
// repeats to work on.
bytes_t sample_text() {
  bytes_t text;
  for (int i = 0; i < 300; ++i) text.push_back(static_cast<uint8_t>("mana weapon "[i % 12]));
  return text;
}

void archive_seeds(const fs::path& dir) {
  const bytes_t text = sample_text();
  // Three entries of different sizes, two of them under nested folder names, so each archive's
  // directory has more than one level.
  const std::vector<pack::pack_file> files = {
      {"a.png", text, 1, 0, 0},
      {"Sub/b.txt", {'h', 'i'}, 0, 0, 0},
      {"Sub/Deeper/c.bin", bytes_t(64, 7), 1, 0, 0},
  };
  // Versions 0 through 6 give seeds v0 to v6. From version 4 on, a second archive u4 to u6 is
  // written with code_page set to 1200. The options are remade each pass, so no earlier version
  // carries that setting.
  for (int version = 0; version <= 6; ++version) {
    pack::archive_options options;
    options.version = version;
    options.key = pack::key_mode::plain;
    save(dir / ("v" + std::to_string(version)), pack::write_archive(files, options));
    options.code_page = 1200;
    if (version >= 4) save(dir / ("u" + std::to_string(version)), pack::write_archive(files, options));
  }
}

void lz_seeds(const fs::path& dir) {
  save(dir / "text", pack::lz_encode(sample_text()));
  save(dir / "runs", pack::lz_encode(bytes_t(5000, 1)));
  // A token block built by hand: literals followed by chained match calls, so the decoder meets
  // each token kind directly and not only what lz_encode chooses to emit.
  pack::lz_block_builder builder(0x00);
  builder.literals({1, 2, 3}).match(40, 3, 1).match_previous(9).match(300, 2, 2);
  save(dir / "tokens", builder.finish(352));
}

// The writers write into the current folder; the seeds are taken from there.
void save_seeds(const fs::path& dir) {
  // The game's writers write into the current folder, so the work happens inside dir and the old
  // folder is restored at the end.
  const fs::path previous = fs::current_path();
  fs::current_path(dir);
  deer fresh;
  fresh.write_save();
  // Renamed at once so that the next write_save cannot overwrite it.
  fs::rename("save.dat", "new_game");

  deer p;
  for (size_t i = 0; i < p.techniques.size(); i += 3) p.techniques[i] = 1;
  // Skills cycle through 0, 1 and 2, and skill 23 is set to 0 next. With stage 57 at 4, this
  // reaches the reader's rule that then turns skill 23 into 1.
  for (size_t i = 0; i < p.skills.size(); ++i) p.skills[i] = static_cast<int32_t>(i % 3);
  p.skills[23] = 0;
  p.weapons_owned[5] = p.weapons_owned[21] = 1;
  p.mari_weapons_owned[6] = 1;
  p.flying_weapons_owned[1] = 1;
  for (size_t cell = 0; cell < p.stage_results.size(); ++cell) {
    // cell % 5 covers 0 to 4, so cells 3, 8, 13 and so on hold the 3 that the reader loads as 1.
    p.stage_results[cell] = static_cast<int32_t>(cell % 5);  // 3: a reveal in progress
    // Each cell gets a different time, such as 1057 for cell 57, so a field read at the wrong
    // offset shows.
    p.best_times[cell] = 1000 + static_cast<int32_t>(cell);
  }
  // Cell 57 would be 2 from the loop and is forced to 4.
  p.stage_results[57] = 4;
  p.best_great_times[57] = 4321;
  // Each slot is -1 or names a weapon marked owned just above, and the cursor stays inside the 0
  // to 9 grid that the loaded progress must respect.
  p.normal_slots = {5, -1, 21};
  p.mari_slots = {-1, 6, -1};
  p.flying_slots = {1, -1, -1};
  p.map_row = 5;
  p.map_col = 7;
  p.write_save();
  // The bytes are kept before the rename, because the short and other_magic seeds are cut from
  // them.
  const bytes_t played = load("save.dat");
  fs::rename("save.dat", "played");

  // A file cut short, and one with the last character of its magic changed.
  save("short", bytes_t(played.begin(), played.begin() + 700));
  bytes_t other_magic = played;
  other_magic[9] = '3';
  save("other_magic", other_magic);
  fs::current_path(previous);
}

void settings_seeds(const fs::path& dir) {
  const fs::path previous = fs::current_path();
  fs::current_path(dir);
  reset_settings();
  // The defaults come from the game's own writer, so the seed has exactly the layout the reader
  // expects.
  save_settings();
  fs::rename("setting.dat", "defaults");
  fs::current_path(previous);
  // Holds trailing text, CRLF, signs, -0 and both 32-bit limits. " Screen:1" does not start with
  // its key and is ignored, so Screen ends as -2147483648 from the later line.
  save(dir / "odd", std::string("BGMVol:100 loud\r\nTimeView:1;\n Screen:1\nSoundVol:+40\n"
                                "FrameSkip: -0\nAutoSave:2147483647\nScreen:-2147483648\n"));
  // A line longer than a read: its last part is read as a line of its own.
  save(dir / "long_line", std::string(90, '#') + "AutoSave:0\nSoundVol:99999999999\n");
}

void key_config_seeds(const fs::path& dir) {
  save(dir / "defaults", std::string("Attack:0\nJump:1\nAction:2\nManaWeaponChange:3\n"
                                     "ManaWeaponUse:4\nPause:5\n"));
  // Has a header line, -1, trailing text and +9. Jump appears twice, and the later "1e3" reads as
  // 1 because digits stop at 'e'.
  save(dir / "odd", std::string("[keys]\r\nAttack:27\r\nJump:28\nAction:-1\nPause: 7 (D)\n"
                                "ManaWeaponUse:+9\nJump:1e3\n"));
}

// ---- PNG files, chunk by chunk ----

void put_be32(bytes_t& out, uint32_t value) {
  // Big-endian, as PNG stores its lengths and CRCs.
  for (int shift : {24, 16, 8, 0}) out.push_back(static_cast<uint8_t>(value >> shift));
}

// The length counts only the body, while the CRC covers the four type bytes and the body together,
// so both are computed over different spans.
void put_chunk(bytes_t& out, const char* type, const bytes_t& body) {
  put_be32(out, static_cast<uint32_t>(body.size()));
  bytes_t typed(type, type + 4);
  typed.insert(typed.end(), body.begin(), body.end());
  out.insert(out.end(), typed.begin(), typed.end());
  put_be32(out, static_cast<uint32_t>(crc32(0, typed.data(), static_cast<uInt>(typed.size()))));
}

struct png_form {
  const char* name;
  int width;
  int height;
  int bit_depth;
  int colour_type;  // 0 grey, 2 RGB, 3 palette, 4 grey and alpha, 6 RGBA
  bool interlaced;
  bytes_t palette;
  bytes_t transparency;
};

int channels_of(int colour_type) {
  switch (colour_type) {
    case 2: return 3;
    case 4: return 2;
    case 6: return 4;
    default: return 1;
  }
}

// Rows of varied bytes behind filter bytes of every kind, pass by pass when
// interlaced.
bytes_t filtered_rows(const png_form& form) {
  // The seven Adam7 passes as x offset, y offset, x step and y step; a plain image is a single
  // pass over every pixel.
  struct pass { int x0, y0, dx, dy; };
  const std::vector<pass> passes = form.interlaced
      ? std::vector<pass>{{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                          {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}
      : std::vector<pass>{{0, 0, 1, 1}};
  const int bits = channels_of(form.colour_type) * form.bit_depth;
  // Palette indexes stay 0 or 1, inside a palette of two entries, and their
  // rows unfiltered, as a filter would move them.
  const bool palette = form.colour_type == 3;
  // A mask that leaves each index as 0 or 1. For depth 2, 0x55 keeps only the low bit of each of
  // the four 2-bit fields in a byte.
  const uint8_t index_mask = form.bit_depth == 1   ? 0xFF
                             : form.bit_depth == 2 ? 0x55
                             : form.bit_depth == 4 ? 0x11
                                                   : 0x01;
  bytes_t rows;
  uint8_t next = 17;
  int row_number = 0;
  for (const pass& p : passes) {
    // The pass's column count, rounded up. For width 9 in the second pass, (9 - 4 + 7) / 8 = 1;
    // for width 5 that pass gives 0.
    const int w = form.width > p.x0 ? (form.width - p.x0 + p.dx - 1) / p.dx : 0;
    const int h = form.height > p.y0 ? (form.height - p.y0 + p.dy - 1) / p.dy : 0;
    // A pass with no columns has no rows and no filter bytes at all.
    if (w == 0) continue;
    // Bits are rounded up to whole bytes, for example width 13 at 1 bit gives (13 + 7) / 8 = 2.
    const size_t row_bytes = (static_cast<size_t>(w) * bits + 7) / 8;
    for (int y = 0; y < h; ++y) {
      // Filter types 0 to 4 rotate from row to row across all passes.
      rows.push_back(palette ? 0 : static_cast<uint8_t>(row_number++ % 5));
      for (size_t i = 0; i < row_bytes; ++i) {
        // Wraps modulo 256, giving a varied byte sequence that is the same on every run.
        next = static_cast<uint8_t>(next * 37 + 11);
        rows.push_back(palette ? static_cast<uint8_t>(next & index_mask) : next);
      }
    }
  }
  return rows;
}

bytes_t png_bytes(const png_form& form) {
  bytes_t out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  bytes_t header;
  put_be32(header, static_cast<uint32_t>(form.width));
  put_be32(header, static_cast<uint32_t>(form.height));
  // Bit depth, colour type, compression 0, filter method 0 and the interlace flag.
  for (int field : {form.bit_depth, form.colour_type, 0, 0, form.interlaced ? 1 : 0}) {
    header.push_back(static_cast<uint8_t>(field));
  }
  put_chunk(out, "IHDR", header);
  if (!form.palette.empty()) put_chunk(out, "PLTE", form.palette);
  if (!form.transparency.empty()) put_chunk(out, "tRNS", form.transparency);
  const bytes_t rows = filtered_rows(form);
  // Sized to the worst case, then cut to the length that compress2 reports.
  uLongf packed_size = compressBound(static_cast<uLong>(rows.size()));
  bytes_t packed(packed_size);
  compress2(packed.data(), &packed_size, rows.data(), static_cast<uLong>(rows.size()), 9);
  packed.resize(packed_size);
  put_chunk(out, "IDAT", packed);
  put_chunk(out, "IEND", {});
  return out;
}

void png_seeds(const fs::path& dir) {
  // Two entries of three bytes each, which is what the 0 and 1 indexes need.
  const bytes_t two_colours{10, 20, 30, 200, 100, 50};
  const std::vector<png_form> forms = {
      {"grey1", 13, 3, 1, 0, false, {}, {}},
      {"grey2", 7, 2, 2, 0, false, {}, {}},
      {"grey4", 5, 2, 4, 0, false, {}, {}},
      {"grey8_transparent", 6, 2, 8, 0, false, {}, {0, 0x40}},
      {"grey16", 3, 3, 16, 0, false, {}, {}},
      {"grey_alpha8", 5, 2, 8, 4, false, {}, {}},
      {"grey_alpha16", 2, 2, 16, 4, false, {}, {}},
      {"rgb8", 9, 2, 8, 2, false, {}, {}},
      {"rgb16_transparent", 3, 2, 16, 2, false, {}, {0, 1, 0, 2, 0, 3}},
      {"rgba8", 7, 3, 8, 6, false, {}, {}},
      {"rgba16", 2, 2, 16, 6, false, {}, {}},
      {"palette1", 11, 2, 1, 3, false, two_colours, {0x80}},
      {"palette2", 6, 2, 2, 3, false, two_colours, {}},
      {"palette4", 5, 2, 4, 3, false, two_colours, {0x00, 0x7F}},
      {"palette8", 4, 2, 8, 3, false, two_colours, {}},
      {"rgba8_interlaced", 9, 9, 8, 6, true, {}, {}},
      {"palette2_interlaced", 5, 3, 2, 3, true, two_colours, {}},
  };
  for (const png_form& form : forms) save(dir / form.name, png_bytes(form));
  // One written by the game's own writer, as its saved frames are.
  std::vector<uint32_t> pixels(6 * 4);
  // Every pixel has its top byte all ones except pixel 3, which is set apart.
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = 0xFF000000u | static_cast<uint32_t>(i * 0x0A0B0C);
  pixels[3] = 0x80123456u;
  platform_internal::write_png_file((dir / "written").string(), pixels, 6, 4);
}

}  // namespace

int main(int argc, char** argv) {
  // Only with exactly two arguments is there a target; otherwise the empty name matches no maker
  // and usage is printed.
  const std::string target = argc == 3 ? argv[1] : "";
  const std::vector<std::pair<std::string, void (*)(const fs::path&)>> makers = {
      {"archive_open", archive_seeds},     {"lz_decode", lz_seeds},
      {"save_read", save_seeds},           {"settings_read", settings_seeds},
      {"key_config_read", key_config_seeds}, {"png_decode", png_seeds},
  };
  for (const auto& [name, make] : makers) {
    if (name != target) continue;
    // Made absolute, so dir stays right while a maker changes the current folder.
    const fs::path dir = fs::absolute(argv[2]);
    fs::create_directories(dir);
    make(dir);
    return 0;
  }
  std::fprintf(stderr, "usage: make_corpus TARGET DIR\n");
  return 2;
}
