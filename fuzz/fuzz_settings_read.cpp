// libFuzzer target: reading "setting.dat" over the defaults, held against
// the plain model of keyed lines; what was read is written and read back.
#include <array>
#include <cstdint>
#include <cstdlib>

#include "core/settings.h"
#include "fuzz/keyed_lines.h"
#include "fuzz/workdir.h"

namespace {

// Screen, SoundVol, BGMVol, FrameSkip, AutoSave, TimeView: the file's order.
using six = std::array<int32_t, 6>;
constexpr std::array<const char*, 6> keys{"Screen:", "SoundVol:", "BGMVol:",
                                          "FrameSkip:", "AutoSave:", "TimeView:"};

six current() { return {screen_mode, sound_volume, bgm_volume, frame_skip, auto_save, time_view}; }

six expected_for(const uint8_t* data, size_t size) {
  six values{0, 255, 255, 1, 1, 0};
  for (const auto& piece : keyed_lines::pieces(data, size)) {
    for (size_t k = 0; k < keys.size(); ++k) {
      if (auto number = keyed_lines::number_after(piece, keys[k])) values[k] = *number;
    }
  }
  return values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz_workdir::inside here;
  fuzz_workdir::write("setting.dat", data, size);
  reset_settings();
  load_settings();
  const six read = current();
  if (read != expected_for(data, size)) std::abort();

  // Whatever was read is written as it is and reads back the same.
  if (!save_settings()) std::abort();
  reset_settings();
  load_settings();
  if (current() != read) std::abort();
  return 0;
}
