// The player's reach over a stage's grid, one cell big, for the checks
// that a room's doors and figures can be got to: the map's sides and
// bottom block and its top is open; a jump rises straight from its
// take-off cell, crosses at its height and falls to the first floor. A
// jump rises about 136 px, so the moves are counted in rows risen and
// columns crossed; the double jump is a second jump from the first's path.
#pragma once

#include <cstdint>
#include <queue>
#include <set>
#include <span>
#include <utility>
#include <vector>

#include "core/tilemap.h"

namespace grid_reach {

using cell = std::pair<int32_t, int32_t>;  // column, row

struct jump {
  int32_t rise;
  int32_t across;
};
// One jump: straight up so many rows, then so many columns across at
// that height (a higher rise leaves less time to cross).
inline constexpr jump single_jumps[] = {{2, 2}, {1, 3}, {0, 4}};
// Both jumps spent straight up: about 272 px, five rows.
inline constexpr jump double_rises[] = {{5, 1}, {4, 2}, {3, 3}};

inline cell cell_of(int32_t x, int32_t y) {
  return {x / tilemap::cell_size, y / tilemap::cell_size};
}

class ground {
 public:
  explicit ground(const tilemap& map) : map_(map) {}
  bool solid(int32_t c, int32_t r) const {
    if (c < 0 || c >= map_.columns() || r >= map_.rows()) return true;
    return r >= 0 && map_.code(c, r) != 0;
  }
  bool free(int32_t c, int32_t r) const { return !solid(c, r); }
  // A free cell with a floor right under it.
  bool stands(int32_t c, int32_t r) const { return free(c, r) && solid(c, r + 1); }
  // A box lies in free cells.
  bool box_free(int32_t x, int32_t y, int32_t w, int32_t h) const {
    for (int32_t c = x / 50; c <= (x + w - 1) / 50; ++c) {
      for (int32_t r = y / 50; r <= (y + h - 1) / 50; ++r) {
        if (solid(c, r)) return false;
      }
    }
    return true;
  }
  // Straight below a box, in some column it covers, a floor comes before
  // the map's bottom edge.
  bool floor_below(int32_t x, int32_t y, int32_t w, int32_t h) const {
    for (int32_t c = x / 50; c <= (x + w - 1) / 50; ++c) {
      for (int32_t r = (y + h) / 50; r < map_.rows(); ++r) {
        if (solid(c, r)) return true;
      }
    }
    return false;
  }
  int32_t rows() const { return map_.rows(); }

 private:
  const tilemap& map_;
};

// Every cell on which the player can stand, starting from a free cell,
// with one jump or, with the double jump, a second one from any point of
// the first.
inline std::set<cell> standing_cells(const ground& g, cell from, bool double_jump) {
  std::set<cell> seen;
  std::set<cell> second_from;  // points of a first jump already jumped again from
  std::queue<cell> open;
  const auto fall = [&](cell p) {
    for (auto [c, r] = p; r < g.rows() && g.free(c, r); ++r) {
      if (g.stands(c, r)) {
        if (seen.insert({c, r}).second) open.push({c, r});
        return;
      }
    }
  };
  const auto arc = [&](cell p, std::span<const jump> jumps) {
    std::vector<cell> path;
    for (const jump& j : jumps) {
      for (const int32_t dir : {-1, 1}) {
        for (int32_t k = 0; k <= j.rise && g.free(p.first, p.second - k); ++k) {
          for (int32_t a = 0; a <= j.across && g.free(p.first + dir * a, p.second - k); ++a) {
            path.push_back({p.first + dir * a, p.second - k});
          }
        }
      }
    }
    return path;
  };
  fall(from);
  while (!open.empty()) {
    const cell at = open.front();
    open.pop();
    for (const cell& p : arc(at, single_jumps)) {
      fall(p);
      if (!double_jump || !second_from.insert(p).second) continue;
      for (const cell& q : arc(p, single_jumps)) fall(q);
    }
    if (double_jump) {
      for (const cell& p : arc(at, double_rises)) fall(p);
    }
  }
  return seen;
}

}  // namespace grid_reach
