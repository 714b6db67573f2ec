// libFuzzer target: loading "save.dat" into a new player. The input is
// tried as it is and, when it is long enough, once more with its integrity
// words made right, so that the checks behind them are reached as well.
// A load either restores exactly the file's fields, each one a value the
// game can index with, or resets the progress and keeps the file aside as
// "save.dat.bad"; a loaded save written again reads back the same.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "actors/deer.h"
#include "actors/save_layout.h"
#include "fuzz/workdir.h"

namespace {

using bytes_t = std::vector<uint8_t>;

// Every saved integer of the player with its offset in the file, in file
// order; Player is deer or const deer.
template <class Player, class Visit>
void saved_fields(Player& p, Visit visit) {
  size_t at = 11;
  auto ints = [&](auto& values) {
    for (auto& value : values) {
      visit(at, value);
      at += 4;
    }
  };
  ints(p.techniques);
  ints(p.skills);
  ints(p.weapons_owned);
  ints(p.mari_weapons_owned);
  ints(p.flying_weapons_owned);
  for (size_t tens = 0; tens < 10; ++tens) {
    for (auto* grid : {&p.stage_results, &p.best_times, &p.best_great_times}) {
      for (size_t units = 0; units < 10; ++units) {
        visit(at, (*grid)[10 * tens + units]);
        at += 4;
      }
    }
  }
  ints(p.normal_slots);
  ints(p.mari_slots);
  ints(p.flying_slots);
  for (auto* value : {&p.stars, &p.map_row, &p.map_col}) {
    visit(at, *value);
    at += 4;
  }
}

int32_t int_at(const bytes_t& bytes, size_t at) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) value |= uint32_t{bytes[at + i]} << (8 * i);
  return static_cast<int32_t>(value);
}

bool same_progress(const deer& a, const deer& b) {
  std::vector<int32_t> first, second;
  saved_fields(a, [&](size_t, const int32_t& value) { first.push_back(value); });
  saved_fields(b, [&](size_t, const int32_t& value) { second.push_back(value); });
  return first == second;
}

bytes_t file_bytes(const char* name) {
  std::ifstream in(name, std::ios::binary);
  return bytes_t(std::istreambuf_iterator<char>(in), {});
}

bool in(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }

// What the rest of the game takes as given of a loaded progress: slots name
// -1 or a weapon of their kind, the cursor lies on the grid, results are
// hidden, open, cleared or great, and times are not negative.
bool usable(const deer& p) {
  for (int32_t slot : p.normal_slots) {
    if (!in(slot, -1, static_cast<int32_t>(p.weapons_owned.size()) - 1)) return false;
  }
  for (int32_t slot : p.mari_slots) {
    if (!in(slot, -1, static_cast<int32_t>(p.mari_weapons_owned.size()) - 1)) return false;
  }
  for (int32_t slot : p.flying_slots) {
    if (!in(slot, -1, static_cast<int32_t>(p.flying_weapons_owned.size()) - 1)) return false;
  }
  if (!in(p.map_row, 0, 9) || !in(p.map_col, 0, 9)) return false;
  for (size_t cell = 0; cell < p.stage_results.size(); ++cell) {
    const int32_t result = p.stage_results[cell];
    if (!in(result, 0, 4) || result == 3) return false;
    if (p.best_times[cell] < 0 || p.best_great_times[cell] < 0) return false;
  }
  return true;
}

// The whole record, behind the magic, with the integrity words its fields
// give: the only kind of file that may load.
bool sealed(const bytes_t& bytes) {
  if (bytes.size() < save_layout::file_size) return false;
  save_layout::record record{};
  std::copy_n(bytes.begin(), record.size(), record.begin());
  const auto words = save_layout::integrity_words(record);
  return std::equal(save_layout::magic.begin(), save_layout::magic.end(), bytes.begin()) &&
         int_at(bytes, save_layout::integrity_at) == words[0] &&
         int_at(bytes, save_layout::integrity_at + 4) == words[1];
}

// The fields as the reader must have taken them from the file's bytes.
bool restored_from(const deer& p, const bytes_t& bytes) {
  deer expected;
  saved_fields(expected, [&](size_t at, int32_t& value) { value = int_at(bytes, at); });
  for (int32_t& result : expected.stage_results) {
    if (result == 3) result = 1;
  }
  if (expected.stage_results[57] == 4 && expected.skills[23] == 0) expected.skills[23] = 1;
  expected.stars = expected.count_stars();
  return same_progress(p, expected);
}

void check(const bytes_t& input) {
  const fuzz_workdir::inside here;
  fuzz_workdir::write("save.dat", input.data(), input.size());
  deer player;
  const int32_t result = player.read_save();
  if (result == 1) {
    // A new game, and the refused file kept whole under the kept name.
    static const deer new_game = [] {
      deer p;
      p.stars = p.count_stars();
      return p;
    }();
    if (!same_progress(player, new_game)) std::abort();
    if (std::filesystem::exists("save.dat") || file_bytes("save.dat.bad") != input) std::abort();
    return;
  }
  if (result != 0 || !sealed(input)) std::abort();
  if (!restored_from(player, input) || !usable(player)) std::abort();
  if (file_bytes("save.dat") != input) std::abort();

  // Written again and read by the next start, the progress stays.
  if (player.write_save() != 0) std::abort();
  deer next;
  if (next.read_save() != 0 || !same_progress(next, player)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  bytes_t input(data, data + size);
  check(input);
  if (size >= save_layout::file_size) {
    save_layout::record record{};
    std::copy_n(input.begin(), record.size(), record.begin());
    const auto words = save_layout::integrity_words(record);
    save_layout::put_int(record, save_layout::integrity_at, words[0]);
    save_layout::put_int(record, save_layout::integrity_at + 4, words[1]);
    std::copy(record.begin(), record.end(), input.begin());
    check(input);
  }
  return 0;
}
