// PNG files written from 0xAARRGGBB pixels (saved frames, test pictures).
#include <png.h>

#include <csetjmp>
#include <cstdio>

#include "platform/internal.h"

namespace {

// Owns the open file and the libpng structures, so each early return in write_png_file releases
// whatever was made so far; info is freed only if it was created.
struct png_writer {
  FILE* file = nullptr;
  png_structp png = nullptr;
  png_infop info = nullptr;
  std::vector<png_byte> row;

  png_writer() = default;
  png_writer(const png_writer&) = delete;
  png_writer& operator=(const png_writer&) = delete;
  ~png_writer() {
    if (png) png_destroy_write_struct(&png, info ? &info : nullptr);
    if (file) std::fclose(file);
  }
};

// setjmp lives here alone; everything it touches belongs to the caller.
bool write_rows(png_writer& writer, const std::vector<uint32_t>& pixels, int width, int height) {
  // libpng reports errors by jumping back here, so any failure while writing returns false and the
  // caller's png_writer does the cleanup.
  if (setjmp(png_jmpbuf(writer.png))) return false;
  png_init_io(writer.png, writer.file);
  png_set_IHDR(writer.png, writer.info, static_cast<png_uint_32>(width),
               static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(writer.png, writer.info);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const uint32_t pixel = pixels[static_cast<size_t>(y) * width + x];
      png_byte* out = &writer.row[static_cast<size_t>(x) * 4];
      // The pixels are 0xAARRGGBB, and PNG_COLOR_TYPE_RGB_ALPHA wants the bytes R, G, B, A, so
      // 0x80FF2010 is written as FF 20 10 80.
      out[0] = static_cast<png_byte>(pixel >> 16);
      out[1] = static_cast<png_byte>(pixel >> 8);
      out[2] = static_cast<png_byte>(pixel);
      out[3] = static_cast<png_byte>(pixel >> 24);
    }
    png_write_row(writer.png, writer.row.data());
  }
  png_write_end(writer.png, nullptr);
  return true;
}

}  // namespace

namespace platform_internal {

bool write_png_file(const std::string& path, const std::vector<uint32_t>& pixels, int width,
                    int height) {
  // Refuses empty sizes and any pixel count other than width * height; a 3 x 2 picture needs
  // exactly 6 pixels.
  if (width <= 0 || height <= 0 ||
      pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
    return false;
  }
  png_writer writer;
  writer.file = std::fopen(path.c_str(), "wb");
  if (!writer.file) return false;
  writer.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!writer.png) return false;
  writer.info = png_create_info_struct(writer.png);
  if (!writer.info) return false;
  writer.row.resize(static_cast<size_t>(width) * 4);
  if (!write_rows(writer, pixels, width, height)) return false;
  // Buffered write errors show only at flush and close, so both are checked; the file is nulled so
  // the destructor does not close it twice.
  const bool flushed = std::fflush(writer.file) == 0 && !std::ferror(writer.file);
  const bool closed = std::fclose(writer.file) == 0;
  writer.file = nullptr;
  return flushed && closed;
}

}  // namespace platform_internal
