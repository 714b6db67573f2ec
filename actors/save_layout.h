// Byte layout of "save.dat": one fixed record of little-endian 32-bit
// integers behind an 11-byte magic, closed by two integrity words.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace save_layout {

inline constexpr std::size_t file_size = 1667;
inline constexpr std::size_t magic_size = 11;
inline constexpr std::array<uint8_t, magic_size> magic{
    'q', 'u', 'o', 'r', 'v', 'e', 'l', 'i', 'n', '2', 0};

inline constexpr std::size_t techniques_at = 11;
inline constexpr std::size_t skills_at = 91;
inline constexpr std::size_t weapons_at = 231;
inline constexpr std::size_t mari_weapons_at = 351;
inline constexpr std::size_t flying_weapons_at = 391;
inline constexpr std::size_t grid_at = 411;
inline constexpr std::size_t grid_row_size = 120;  // per tens digit
inline constexpr std::size_t normal_slots_at = 1611;
inline constexpr std::size_t mari_slots_at = 1623;
inline constexpr std::size_t flying_slots_at = 1635;
inline constexpr std::size_t stars_at = 1647;
inline constexpr std::size_t map_row_at = 1651;
inline constexpr std::size_t map_col_at = 1655;
inline constexpr std::size_t integrity_at = 1659;  // two words

using record = std::array<uint8_t, file_size>;

int32_t get_int(const record& bytes, std::size_t at);
void put_int(record& bytes, std::size_t at, int32_t value);

// The two checksums over every progress byte before the integrity words;
// any edit of a field changes at least one.
std::array<uint32_t, 2> checksums(const record& bytes);
// The integrity words as the file stores them: each the complement of its
// checksum.
std::array<int32_t, 2> integrity_words(const record& bytes);

}  // namespace save_layout
