// A private folder for the fuzz targets that read their input from a file.
// Readers that open their file by name in the current folder read each input
// inside it, emptied first; the fuzzer's own files stay where it was started.
// It lies in /dev/shm where there is one, so the writers' fsync costs
// nothing, and is removed at exit.
#pragma once

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace fuzz_workdir {

struct place {
  std::filesystem::path folder;
  int home = -1;  // the folder the fuzzer was started in
};

inline void remove_folder();

inline place& made() {
  static place p = [] {
    place made_now;
    made_now.home = ::open(".", O_RDONLY | O_DIRECTORY);
    std::error_code error;
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", error)
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    std::string name = (base / "qm-fuzz-XXXXXX").string();
    if (made_now.home < 0 || ::mkdtemp(name.data()) == nullptr) std::abort();
    made_now.folder = name;
    return made_now;
  }();
  static const bool removed_at_exit = std::atexit(remove_folder) == 0;
  (void)removed_at_exit;
  return p;
}

inline void remove_folder() {
  std::error_code ignored;
  std::filesystem::remove_all(made().folder, ignored);
}

// Inside the folder, emptied, for the length of one input.
class inside {
 public:
  inside() {
    if (::chdir(made().folder.c_str()) != 0) std::abort();
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(made().folder, error)) {
      std::filesystem::remove_all(entry.path(), error);
    }
  }
  ~inside() {
    if (::fchdir(made().home) != 0) std::abort();
  }
  inside(const inside&) = delete;
  inside& operator=(const inside&) = delete;
};

inline void write(const char* name, const uint8_t* data, size_t size) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  if (!out) std::abort();
}

}  // namespace fuzz_workdir
