// Packs a folder's tree into an asset archive:
//   quillmere-pack FOLDER ARCHIVE [--version N] [--store]
// Version 6 and compression where it pays unless told otherwise; scrambled
// with the build's archive key.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/lib/archive_writer.h"

namespace {

int usage() {
  std::fprintf(stderr, "usage: quillmere-pack FOLDER ARCHIVE [--version N] [--store]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return usage();
  const std::string folder = argv[1];
  const std::string archive = argv[2];
  pack::archive_options options;
  for (int i = 3; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--store") {
      options.compress = false;
    } else if (arg == "--version" && i + 1 < argc) {
      char* end = nullptr;
      const long version = std::strtol(argv[++i], &end, 10);
      if (*end != '\0' || version < 0 || version > 6) {
        std::fprintf(stderr, "quillmere-pack: version must be 0 to 6\n");
        return 2;
      }
      options.version = static_cast<int>(version);
    } else {
      return usage();
    }
  }
  const auto files = pack::collect_folder(folder);
  if (files.empty()) {
    std::fprintf(stderr, "quillmere-pack: no files under %s\n", folder.c_str());
    return 1;
  }
  if (!pack::write_archive_file(archive, files, options)) {
    std::fprintf(stderr, "quillmere-pack: cannot write %s\n", archive.c_str());
    return 1;
  }
  std::printf("quillmere-pack: %zu files into %s (version %d%s)\n", files.size(), archive.c_str(),
              options.version, options.compress ? "" : ", stored");
  return 0;
}
