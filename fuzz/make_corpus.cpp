// Writes seed archives for the fuzz targets: small archives of every version
// in the descrambled form the open target expects, and LZ blocks.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "tools/lib/archive_writer.h"
#include "tools/lib/lz_encoder.h"

namespace {

void save(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: make_corpus OPEN_DIR LZ_DIR\n");
    return 2;
  }
  std::vector<uint8_t> text;
  for (int i = 0; i < 300; ++i) text.push_back(static_cast<uint8_t>("mana weapon "[i % 12]));
  const std::vector<pack::pack_file> files = {
      {"a.png", text, 1, 0, 0},
      {"Sub/b.txt", {'h', 'i'}, 0, 0, 0},
      {"Sub/Deeper/c.bin", std::vector<uint8_t>(64, 7), 1, 0, 0},
  };
  for (int version = 0; version <= 6; ++version) {
    pack::archive_options options;
    options.version = version;
    options.key = pack::key_mode::plain;
    save(std::string(argv[1]) + "/v" + std::to_string(version), pack::write_archive(files, options));
    options.code_page = 1200;
    if (version >= 4) save(std::string(argv[1]) + "/u" + std::to_string(version), pack::write_archive(files, options));
  }
  save(std::string(argv[2]) + "/text", pack::lz_encode(text));
  save(std::string(argv[2]) + "/runs", pack::lz_encode(std::vector<uint8_t>(5000, 1)));
  pack::lz_block_builder builder(0x00);
  builder.literals({1, 2, 3}).match(40, 3, 1).match_previous(9).match(300, 2, 2);
  save(std::string(argv[2]) + "/tokens", builder.finish(352));
  return 0;
}
