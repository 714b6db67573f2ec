// The player's reach over a stage's grid, one cell big, for the checks
// that a room's doors and figures can be got to: the map's sides and
// bottom block and its top is open; boards are floors where a room's test
// lays them. The player falls from a cell to the first floor under it
// (on through a crumbling board, which gives way under a waiting player);
// the moves from a cell it stands on are the test's: mostly jumps that
// rise straight from the take-off cell, cross at their height and fall.
// A jump rises about 136 px, so the moves are counted in rows risen and
// columns crossed; the double jump is a second jump from the first's path.
#pragma once

#include <cstdint>
#include <queue>
#include <set>
#include <span>
#include <utility>
#include <vector>

#include "actors/enemy.h"
#include "core/stage.h"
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
  // `floors`: free cells that stand on a board; `crumbling`: those whose
  // board gives way.
  explicit ground(const tilemap& map, std::set<cell> floors = {}, std::set<cell> crumbling = {})
      : map_(map), floors_(std::move(floors)), crumbling_(std::move(crumbling)) {}
  bool solid(int32_t c, int32_t r) const {
    if (c < 0 || c >= map_.columns() || r >= map_.rows()) return true;
    return r >= 0 && map_.code(c, r) != 0;
  }
  bool free(int32_t c, int32_t r) const { return !solid(c, r); }
  // A free cell with a floor right under it: the grid or a board.
  bool stands(int32_t c, int32_t r) const {
    return free(c, r) && (solid(c, r + 1) || floors_.contains({c, r}) || crumbles(c, r));
  }
  // Standing only on a crumbling board.
  bool crumbles(int32_t c, int32_t r) const {
    return crumbling_.contains({c, r}) && !solid(c, r + 1) && !floors_.contains({c, r});
  }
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
  // Under a box's lowest row, in some column it covers, a solid cell
  // comes before the map's bottom edge.
  bool floor_under_box(int32_t x, int32_t y, int32_t w, int32_t h) const {
    for (int32_t r = (y + h - 1) / 50 + 1; r < map_.rows(); ++r) {
      for (int32_t c = x / 50; c <= (x + w - 1) / 50; ++c) {
        if (solid(c, r)) return true;
      }
    }
    return false;
  }
  int32_t rows() const { return map_.rows(); }

 private:
  const tilemap& map_;
  std::set<cell> floors_;
  std::set<cell> crumbling_;
};

// A still board of the stage under a box's span, its top at or below the
// box's bottom edge (`except`: a unit not counted, the box's own).
inline bool board_below(const STAGE& s, int32_t x, int32_t y, int32_t w, int32_t h,
                        const ENEMY* except = nullptr) {
  for (const ENEMY* b : s.enemy_slots) {
    if (b == nullptr || b == except || b->alive != 1 || b->rideable != 1) continue;
    if (b->y >= y + h && b->x < x + w && x < b->x + b->width) return true;
  }
  return false;
}

// The cells of the jumps' paths from a cell: straight up to each rise,
// and across at each height, as far as the cells are free.
inline std::vector<cell> arc(const ground& g, cell p, std::span<const jump> jumps) {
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
}

struct reach {
  std::set<cell> stands;   // every cell stood on
  std::set<cell> touched;  // every cell passed through, falling or standing
};

// Everything the player gets to from a cell: it falls to a floor, and
// from every cell it stands on `moves(at, fall)` calls `fall` on each cell
// a move from there leads to.
template <class Moves>
reach reach_with(const ground& g, cell from, Moves moves) {
  reach out;
  std::queue<cell> open;
  const auto fall = [&](cell p) {
    for (auto [c, r] = p; r < g.rows() && g.free(c, r); ++r) {
      out.touched.insert({c, r});
      if (!g.stands(c, r)) continue;
      if (out.stands.insert({c, r}).second) open.push({c, r});
      if (!g.crumbles(c, r)) return;
    }
  };
  fall(from);
  while (!open.empty()) {
    const cell at = open.front();
    open.pop();
    moves(at, fall);
  }
  return out;
}

// The reach with one table of jumps from every cell stood on.
inline reach reach_by(const ground& g, cell from, std::span<const jump> jumps) {
  return reach_with(g, from, [&](cell at, const auto& fall) {
    for (const cell& p : arc(g, at, jumps)) fall(p);
  });
}

// Every cell on which the player can stand, starting from a free cell,
// with one jump or, with the double jump, a second one from any point of
// the first.
inline std::set<cell> standing_cells(const ground& g, cell from, bool double_jump) {
  std::set<cell> second_from;  // points of a first jump already jumped again from
  return reach_with(g, from,
                    [&](cell at, const auto& fall) {
                      for (const cell& p : arc(g, at, single_jumps)) {
                        fall(p);
                        if (!double_jump || !second_from.insert(p).second) continue;
                        for (const cell& q : arc(g, p, single_jumps)) fall(q);
                      }
                      if (double_jump) {
                        for (const cell& p : arc(g, at, double_rises)) fall(p);
                      }
                    })
      .stands;
}

}  // namespace grid_reach
