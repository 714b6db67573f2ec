// The fort's halls behind cell 46 (rooms 114 and 115): a ceiling, the
// floor at y 700 with nothing under it, and the upper floor at y 300 open
// over the last four columns, where boards lead up; the door stands at the
// upper floor's left end. Each room gives its own row over the upper floor
// and the row under it.
#pragma once

#include "stages/passage.h"

inline constexpr passage_plan fort_hall_plan{.music = 4, .background = 6, .map_width = 2000,
                                             .map_height = 1000};

// The door at the upper floor's left end, leading on to `to`.
constexpr door_record fort_hall_door(door_target to) { return {.x = 0, .y = 250, .to = to}; }

constexpr auto fort_hall(const char* over_upper_floor, const char* under_upper_floor) {
  constexpr const char* ceiling = "6666666666666666666666666666666666666666";
  constexpr const char* open = "0000000000000000000000000000000000000000";
  constexpr const char* upper_floor = "6666666666666666666666666666666666660000";
  constexpr const char* floor = "6666666666666666666666666666666666666666";
  const char* const rows[] = {
      ceiling, open,  open,  open, open, over_upper_floor, upper_floor, under_upper_floor,
      open,    open,  open,  open, open, open,             floor,       floor,
      open,    open,  open,  open,
  };
  return tile_rows<40, 20>(rows);
}
