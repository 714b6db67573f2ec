// The player's side of "save.dat": one slot, written whole or not at all.
#include <algorithm>
#include <cstdio>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "actors/deer.h"
#include "actors/save_layout.h"
#include "platform/files.h"

namespace {

using save_layout::record;

constexpr const char* save_path = "save.dat";
constexpr const char* temporary_path = "save.dat.tmp";
// Saves that could not be loaded are kept as "save.dat.bad", then
// "save.dat.bad.2", "save.dat.bad.3" and so on, never replacing a kept one.
constexpr const char* kept_path = "save.dat.bad";
constexpr int most_kept_copies = 999;

constexpr int32_t open_result = 1;
constexpr int32_t shown_result = 3;
constexpr int32_t great_result = 4;
constexpr int32_t any_low = std::numeric_limits<int32_t>::min();
constexpr int32_t any_high = std::numeric_limits<int32_t>::max();

// Every saved integer in file order, with the values the game can hold
// there: visit(offset, member, lowest, highest). Player is deer or const deer.
template <class Player, class Visit>
void visit_fields(Player& p, Visit visit) {
  std::size_t at = save_layout::techniques_at;
  auto ints = [&](auto& values, int32_t low, int32_t high) {
    for (auto& value : values) {
      visit(at, value, low, high);
      at += 4;
    }
  };
  auto highest_id = [](const auto& owned) { return static_cast<int32_t>(owned.size()) - 1; };
  ints(p.techniques, 0, 1);
  ints(p.skills, 0, 2);
  ints(p.weapons_owned, 0, 1);
  ints(p.mari_weapons_owned, 0, 1);
  ints(p.flying_weapons_owned, 0, 1);
  for (std::size_t tens = 0; tens < 10; ++tens) {
    auto cells = [&](auto& grid, int32_t low, int32_t high) {
      for (std::size_t units = 0; units < 10; ++units) {
        visit(at, grid[10 * tens + units], low, high);
        at += 4;
      }
    };
    cells(p.stage_results, 0, great_result);
    cells(p.best_times, 0, deer::no_time);
    cells(p.best_great_times, 0, deer::no_time);
  }
  ints(p.normal_slots, -1, highest_id(p.weapons_owned));
  ints(p.mari_slots, -1, highest_id(p.mari_weapons_owned));
  ints(p.flying_slots, -1, highest_id(p.flying_weapons_owned));
  visit(at, p.stars, any_low, any_high);  // recomputed on load
  at += 4;
  visit(at, p.map_row, 0, 9);
  at += 4;
  visit(at, p.map_col, 0, 9);
}

record pack(const deer& p) {
  record bytes{};
  std::ranges::copy(save_layout::magic, bytes.begin());
  visit_fields(p, [&bytes](std::size_t at, int32_t value, int32_t, int32_t) {
    save_layout::put_int(bytes, at, value);
  });
  const auto words = save_layout::integrity_words(bytes);
  save_layout::put_int(bytes, save_layout::integrity_at, words[0]);
  save_layout::put_int(bytes, save_layout::integrity_at + 4, words[1]);
  return bytes;
}

bool intact(const record& bytes, std::size_t length, const deer& p) {
  if (length < save_layout::file_size) return false;
  if (!std::equal(save_layout::magic.begin(), save_layout::magic.end(), bytes.begin())) {
    return false;
  }
  const auto words = save_layout::integrity_words(bytes);
  if (save_layout::get_int(bytes, save_layout::integrity_at) != words[0] ||
      save_layout::get_int(bytes, save_layout::integrity_at + 4) != words[1]) {
    return false;
  }
  bool in_range = true;
  visit_fields(p, [&](std::size_t at, const int32_t&, int32_t low, int32_t high) {
    const int32_t value = save_layout::get_int(bytes, at);
    if (value < low || value > high) in_range = false;
  });
  return in_range;
}

void unpack(const record& bytes, deer& p) {
  visit_fields(p, [&bytes](std::size_t at, int32_t& value, int32_t, int32_t) {
    value = save_layout::get_int(bytes, at);
  });
  // Only a reveal in progress holds "shown"; it ends as open.
  for (int32_t& result : p.stage_results) {
    if (result == shown_result) result = open_result;
  }
}

// Moves the save aside under the first free kept name and gives that name;
// none when it stays.
std::optional<std::string> keep_aside() {
  for (int copy = 1; copy <= most_kept_copies; ++copy) {
    const std::string name =
        copy == 1 ? std::string(kept_path) : std::string(kept_path) + "." + std::to_string(copy);
    switch (rename_without_replacing(save_path, name.c_str())) {
      case rename_result::done: return name;
      case rename_result::name_taken: continue;
      case rename_result::failed: return std::nullopt;
    }
  }
  return std::nullopt;
}

// What stands under "save.dat". A file there that does not load (it cannot
// be opened, or fails its checks) is kept aside, so that nothing written
// later replaces it; one that cannot be kept aside stays, and so does a
// folder, FIFO or device there, never read nor replaced.
enum class save_found { none, loadable, kept_aside, not_a_file, stuck };

// A save moved aside is never silent: the player learns where it went and
// what the game does instead (what_next).
save_found kept_or_stuck(std::string_view what_next) {
  const std::optional<std::string> kept = keep_aside();
  if (!kept) return save_found::stuck;
  report_kept_aside(save_path, kept->c_str(), what_next);
  return save_found::kept_aside;
}

save_found examine_save(const deer& p, record& bytes, std::string_view what_next) {
  file_found found = file_found::missing;
  std::FILE* file = open_regular_file(save_path, &found);
  if (file == nullptr) {
    if (found == file_found::missing) return save_found::none;
    if (found == file_found::not_regular) return save_found::not_a_file;
    return kept_or_stuck(what_next);
  }
  const std::size_t length = std::fread(bytes.data(), 1, bytes.size(), file);
  const bool read_failed = std::ferror(file) != 0;
  std::fclose(file);
  if (!read_failed && intact(bytes, length, p)) return save_found::loadable;
  return kept_or_stuck(what_next);
}

// 0 loaded; 1 when there is no save to load.
int32_t load(deer& p) {
  record bytes{};
  if (examine_save(p, bytes, "starting fresh") != save_found::loadable) return 1;
  unpack(bytes, p);
  return 0;
}

}  // namespace

int32_t deer::read_save() {
  const int32_t result = load(*this);
  if (result != 0) reset();
  if (get_stage_result(5, 7) == great_result && skills[23] == 0) skills[23] = 1;
  stars = count_stars();  // the stored balance only feeds the integrity words
  return result;
}

int32_t deer::write_save() const {
  // Only a save that loads, or none, is replaced.
  save_layout::record old_bytes{};
  switch (examine_save(*this, old_bytes, "saving anew")) {
    case save_found::not_a_file:
      report_unsaved(save_path, "not a regular file");
      return 1;
    case save_found::stuck:
      report_unsaved(save_path, "the file there does not load and could not be moved aside");
      return 1;
    case save_found::none:
    case save_found::loadable:
    case save_found::kept_aside: break;
  }
  const save_layout::record bytes = pack(*this);
  const auto failure = replace_file(save_path, temporary_path, std::as_bytes(std::span(bytes)));
  if (failure) {
    report_unsaved(save_path, *failure);
    return 1;
  }
  return 0;
}
