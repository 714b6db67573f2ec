// Reading "Key:%d" lines of the game's small text files (settings, keys).
#pragma once

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/files.h"

// Longest line read at once: 99 characters and the zero, as fgets counts.
inline constexpr int config_line_limit = 100;

// True, with the number, when the line starts with key and a number follows
// that fits 32 bits; leading blanks and a sign are taken as %d takes them.
inline bool read_keyed_number(const char* line, const char* key, int32_t* value) {
  const size_t key_length = std::strlen(key);
  if (std::strncmp(line, key, key_length) != 0) return false;
  const char* digits = line + key_length;
  char* end = nullptr;
  errno = 0;
  const long long parsed = std::strtoll(digits, &end, 10);
  if (end == digits || errno == ERANGE) return false;
  if (parsed < INT32_MIN || parsed > INT32_MAX) return false;
  *value = static_cast<int32_t>(parsed);
  return true;
}

// Editors that save UTF-8 may put a byte-order mark first; it would hide the
// key of the first line. Anything else is read from the start.
inline void skip_byte_order_mark(std::FILE* file) {
  constexpr std::array<unsigned char, 3> mark{0xEF, 0xBB, 0xBF};
  std::array<unsigned char, 3> head{};
  if (std::fread(head.data(), 1, head.size(), file) != head.size() || head != mark) {
    std::rewind(file);
  }
}

// Calls on_line(line) for each line of the regular file at path, read as
// fgets reads it (at most config_line_limit - 1 characters at a time).
// False when the file is missing, unreadable or not a regular file.
template <class OnLine>
bool read_config_file(const char* path, OnLine on_line) {
  std::FILE* file = open_regular_file(path);
  if (file == nullptr) return false;
  skip_byte_order_mark(file);
  std::array<char, config_line_limit> line{};
  while (std::fgets(line.data(), static_cast<int>(line.size()), file) != nullptr) {
    on_line(line.data());
  }
  std::fclose(file);
  return true;
}
