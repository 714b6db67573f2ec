// Reading "Key:%d" lines of the game's small text files (settings, keys).
#pragma once

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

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
