// Writes a complete placeholder asset set: quillmere-assets DIR makes
// DIR/Image and DIR/Sound.
#include <cstdio>
#include <string>

#include "tools/lib/placeholder_assets.h"

// Exit code 2 for wrong usage, 1 when writing fails, 0 on success.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: quillmere-assets DIR\n");
    return 2;
  }
  placeholder::report done;
  std::string error;
  // Default options ask for images, effects and music.
  if (!placeholder::write_assets(argv[1], placeholder::options{}, &done, &error)) {
    std::fprintf(stderr, "quillmere-assets: %s\n", error.c_str());
    return 1;
  }
  std::printf("quillmere-assets: %d images, %d effects, %d music files in %s\n",
              done.images, done.sounds, done.music, argv[1]);
  // Printed after the counts, so a zero music count comes with its reason.
  if (!placeholder::can_write_music()) {
    std::printf("quillmere-assets: built without an MP3 encoder, no music written\n");
  }
  return 0;
}
