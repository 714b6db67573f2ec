// The stage factory's table: every stage number and the class it builds.
// 0-98 are field-map cells (tens digit the column, units digit the row,
// never 9), 100-151 rooms reached through doors, 200 the opening stage.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "core/stage.h"

struct roster_entry {
  int32_t number = 0;
  const char* class_name = "";
  std::unique_ptr<STAGE> (*make)() = nullptr;  // builds the class; every entry has one
};

inline constexpr std::size_t roster_size = 143;

std::span<const roster_entry> stage_roster();
// The entry of a stage number, or null when the game has no such stage.
const roster_entry* find_stage(int32_t number);
// Builds the stage of a number, ready for its first frame; a number
// outside the roster builds the first town.
std::unique_ptr<STAGE> make_stage(int32_t number);
