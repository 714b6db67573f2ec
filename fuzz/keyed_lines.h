// A plain model of how the settings and key files are read, for the fuzz
// targets to hold the readers against: a UTF-8 byte-order mark that starts
// the file is passed over, once; the rest is taken in pieces of at most 99
// characters, each ending after a line feed, and each piece is a text that
// ends at its first zero byte. A piece that starts with a key followed by a
// number as %d reads it (blanks, a sign, digits) sets that key's value when
// the number fits 32 bits.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace keyed_lines {

inline std::vector<std::string> pieces(const uint8_t* data, size_t size) {
  constexpr size_t longest = 99;
  constexpr uint8_t mark[] = {0xEF, 0xBB, 0xBF};
  std::vector<std::string> found;
  size_t at = size >= 3 && std::equal(mark, mark + 3, data) ? 3 : 0;
  while (at < size) {
    size_t end = at;
    while (end < size && end - at < longest) {
      if (data[end++] == '\n') break;
    }
    std::string piece(reinterpret_cast<const char*>(data + at), end - at);
    piece.resize(piece.find('\0') == std::string::npos ? piece.size() : piece.find('\0'));
    found.push_back(piece);
    at = end;
  }
  return found;
}

inline bool blank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The number after key at the start of piece, when there is one that fits.
inline std::optional<int32_t> number_after(std::string_view piece, std::string_view key) {
  if (piece.substr(0, key.size()) != key) return std::nullopt;
  size_t at = key.size();
  while (at < piece.size() && blank(piece[at])) ++at;
  bool negative = false;
  if (at < piece.size() && (piece[at] == '+' || piece[at] == '-')) negative = piece[at++] == '-';
  const size_t first_digit = at;
  int64_t magnitude = 0;
  for (; at < piece.size() && piece[at] >= '0' && piece[at] <= '9'; ++at) {
    // Past 2^31 nothing fits: stop growing there.
    if (magnitude <= (int64_t{1} << 31)) magnitude = magnitude * 10 + (piece[at] - '0');
  }
  if (at == first_digit) return std::nullopt;
  const int64_t value = negative ? -magnitude : magnitude;
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(value);
}

}  // namespace keyed_lines
