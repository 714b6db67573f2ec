// Text in the code pages that archive names may use, and conversions between
// them and UTF-16 (the layer's own form of paths).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr int code_page_shift_jis = 932;
inline constexpr int code_page_utf16le = 1200;
inline constexpr int code_page_utf16be = 1201;
inline constexpr int code_page_utf8 = 65001;
inline constexpr int code_page_single_byte = 32764;
inline constexpr int code_page_utf32le = 32766;
inline constexpr int code_page_utf32be = 32767;
// The code page of the game's own char texts.
inline constexpr int kit_char_code_page = code_page_shift_jis;

// Width in bytes of one unit (and of a terminator): 1, 2 or 4.
size_t code_page_unit(int code_page);

// Reads one character of a code-page string: its byte size (at most
// available; 0 at a zero unit or when nothing is left) and its code (the
// bytes of a multi-byte character combined, so a trail byte that equals "\"
// is not taken for a separator).
size_t code_page_read_char(int code_page, const uint8_t* text, size_t available, uint32_t& code);

// The byte of a one-unit character that holds its ASCII value.
size_t code_page_ascii_byte(int code_page);

// Conversions; false when the text cannot be converted.
bool code_page_to_utf16(std::string_view bytes, int code_page, std::u16string& out);
bool utf16_to_code_page(std::u16string_view text, int code_page, std::string& out);

std::u16string utf8_to_utf16(std::string_view text);
std::string utf16_to_utf8(std::u16string_view text);
