// Prints the colour of pixels of a saved frame as RRGGBB, one per point:
//   quillmere-pixel FRAME.png X Y [X Y ...]
// The scripted plays probe their frames with it.
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  if (argc < 4 || argc % 2 != 0) {
    std::fprintf(stderr, "usage: quillmere-pixel FRAME.png X Y [X Y ...]\n");
    return 2;
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, argv[1]) == 0) {
    std::fprintf(stderr, "quillmere-pixel: cannot read %s\n", argv[1]);
    return 1;
  }
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) == 0) {
    std::fprintf(stderr, "quillmere-pixel: cannot decode %s\n", argv[1]);
    return 1;
  }
  for (int i = 2; i + 1 < argc; i += 2) {
    const long x = std::strtol(argv[i], nullptr, 10);
    const long y = std::strtol(argv[i + 1], nullptr, 10);
    if (x < 0 || y < 0 || x >= static_cast<long>(image.width) ||
        y >= static_cast<long>(image.height)) {
      std::fprintf(stderr, "quillmere-pixel: (%ld, %ld) lies outside the frame\n", x, y);
      return 1;
    }
    const std::size_t at = (static_cast<std::size_t>(y) * image.width + x) * 3;
    std::printf("%02X%02X%02X\n", pixels[at], pixels[at + 1], pixels[at + 2]);
  }
  return 0;
}
