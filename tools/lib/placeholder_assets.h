// A stand-in asset set made from the image and sound catalogues: every
// picture at its size and cell grid (a flat colour per file, cell outlines,
// the file's name and cell number in a tiny built-in font), a short distinct
// tone for every effect and a short distinct loop for every music file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace placeholder {

struct picture_size {
  int width = 0;
  int height = 0;
};

// The size of a picture file as the set writes it: a sheet's cell grid, or
// the size chosen for a single picture.
picture_size picture_size_of(std::string_view name);

// Every picture file of the game in load order, the ending pictures last.
std::vector<std::string> picture_names();
// Every music file: the fanfare and the numbered loops (number 16 is silence).
std::vector<std::string> music_names();

struct options {
  bool images = true;
  bool sounds = true;  // the WAV effects
  bool music = true;   // the MP3 files, when the encoder is built in
};

struct report {
  int images = 0;
  int sounds = 0;
  int music = 0;
};

// Writes DIR/Image and DIR/Sound; false (with a message) on the first failure.
bool write_assets(const std::string& dir, const options& what, report* done,
                  std::string* error);

// True when MP3 files can be written.
bool can_write_music();

// 0xAARRGGBB pixels, row by row.
bool write_png(const std::string& path, int width, int height,
               const std::vector<uint32_t>& pixels);
// 16-bit mono PCM at the given rate.
bool write_wav(const std::string& path, const std::vector<int16_t>& samples, int rate);

}  // namespace placeholder
