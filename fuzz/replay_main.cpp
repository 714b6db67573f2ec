// Replays a fuzz target's inputs without the fuzzer, as the test run does:
//   fuzz_replay_TARGET FOLDER...
// Every file in the folders goes to the target once, in name order. The
// target aborts on a wrong result, and a sanitizer ends the process on a
// fault; each file's path is printed before it is fed, so the last one
// printed names the input that failed.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

namespace fs = std::filesystem;

// The regular files of each folder, sorted; false when one is not a folder.
bool collect_inputs(int count, char** folders, std::vector<fs::path>& inputs) {
  for (int i = 0; i < count; ++i) {
    std::error_code error;
    if (!fs::is_directory(folders[i], error)) {
      std::fprintf(stderr, "fuzz replay: %s is not a folder\n", folders[i]);
      return false;
    }
    std::vector<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(folders[i])) {
      if (entry.is_regular_file()) found.push_back(entry.path());
    }
    std::sort(found.begin(), found.end());
    inputs.insert(inputs.end(), found.begin(), found.end());
  }
  return true;
}

// The bytes in a block of exactly their size, so that a read past the end
// is one the address sanitizer sees.
bool feed(const fs::path& input) {
  std::ifstream in(input, std::ios::binary);
  std::error_code error;
  const auto size = static_cast<size_t>(fs::file_size(input, error));
  if (!in || error) {
    std::fprintf(stderr, "fuzz replay: cannot read %s\n", input.c_str());
    return false;
  }
  const std::unique_ptr<uint8_t[]> bytes(new uint8_t[size]);
  if (!in.read(reinterpret_cast<char*>(bytes.get()), static_cast<std::streamsize>(size))) {
    std::fprintf(stderr, "fuzz replay: cannot read %s\n", input.c_str());
    return false;
  }
  LLVMFuzzerTestOneInput(bytes.get(), size);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s FOLDER...\n", argv[0]);
    return 2;
  }
  std::vector<fs::path> inputs;
  if (!collect_inputs(argc - 1, argv + 1, inputs)) return 2;
  // No inputs at all would pass without trying anything.
  if (inputs.empty()) {
    std::fprintf(stderr, "fuzz replay: no inputs in the folders given\n");
    return 1;
  }
  for (const fs::path& input : inputs) {
    std::printf("fuzz replay: %s\n", input.c_str());
    std::fflush(stdout);
    if (!feed(input)) return 1;
  }
  std::printf("fuzz replay: %zu inputs, all as expected\n", inputs.size());
  return 0;
}
