// Names, descriptions and input hints of the weapons, Mari weapons, element
// shots and skills, the technique lines, and the weapons' star prices. The
// texts are code-page-932 bytes; every one fits a 61-byte line with its zero.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

class deer;

// One line of game text: at most 60 bytes and the terminating zero.
using text_line = std::array<char, 61>;

// Stars a weapon costs in a shop: mode 0 normal weapons, mode 2 Mari
// weapons; 100 for anything not sold (100 is never a real price).
int32_t weapon_price(int32_t weapon, int32_t mode);

// Each fills the texts of one index; an index outside its table writes
// nothing, so the buffers keep what they held.
void weapon_texts(int32_t weapon, text_line& name, text_line& description,
                  text_line& cost, text_line& fourth, text_line& fifth);
void mari_weapon_texts(int32_t weapon, text_line& name, text_line& description,
                       text_line& cost, text_line& fourth, text_line& fifth);
void element_shot_texts(int32_t shot, text_line& name, text_line& description,
                        text_line& cost, text_line& fourth, text_line& fifth);
void skill_texts(int32_t skill, text_line& name, text_line& description,
                 text_line& input);
// Writes a learned technique's line over the fourth or fifth text of a
// normal weapon; never the first three, and nothing while not learned.
void technique_texts(int32_t weapon, text_line& name, text_line& description,
                     text_line& cost, text_line& fourth, text_line& fifth,
                     const deer& player);

// Copies a zero-terminated text into a line, cut to 60 bytes without
// splitting a two-byte character; a null text gives the empty line.
void copy_text(text_line& line, const char* text);
// The bytes of a text that fit within limit bytes without splitting a
// two-byte character (0 for a null text).
std::size_t text_bytes_within(const char* text, std::size_t limit);
