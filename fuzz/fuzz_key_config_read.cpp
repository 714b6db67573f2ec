// libFuzzer target: reading "KeyConfig.ini" into the six button indices,
// held against the plain model of keyed lines and the fallback of an index
// outside 0..27 to its default.
#include <array>
#include <cstdint>
#include <cstdlib>

#include "core/input.h"
#include "fuzz/keyed_lines.h"
#include "fuzz/workdir.h"

namespace {

// In the order of the file's keys; the defaults are 0..5 in that order.
using six = std::array<int32_t, 6>;
constexpr std::array<const char*, 6> keys{"Attack:", "Jump:", "Action:",
                                          "ManaWeaponChange:", "ManaWeaponUse:", "Pause:"};

six buttons_of(const input& in) {
  return {in.attack_button, in.jump_button, in.action_button,
          in.mana_weapon_change_button, in.mana_weapon_use_button, in.pause_button};
}

six expected_for(const uint8_t* data, size_t size) {
  const six defaults{0, 1, 2, 3, 4, 5};
  six values = defaults;
  for (const auto& piece : keyed_lines::pieces(data, size)) {
    for (size_t k = 0; k < keys.size(); ++k) {
      if (auto number = keyed_lines::number_after(piece, keys[k])) values[k] = *number;
    }
  }
  for (size_t k = 0; k < keys.size(); ++k) {
    if (values[k] < 0 || values[k] > 27) values[k] = defaults[k];
  }
  return values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz_workdir::inside here;
  fuzz_workdir::write("KeyConfig.ini", data, size);
  const input in;  // reads the file
  if (buttons_of(in) != expected_for(data, size)) std::abort();
  return 0;
}
