// The goal runs: courses of spikes, platforms and a few enemies, won by
// touching the goal unit at their far end. A goal-run class holds only its
// enemy arrays (one per enemy class, in their construction order), lays its
// whole course in its first frame and clears in the frame in which the
// player touches element 0 of its goal array.
//
// Writing one:
//   - derive from goal_run and declare the enemy arrays, the goal array
//     among them;
//   - give the constructor the class's goal_run_plan (a constant of its
//     file) and return element 0 of the goal array from goal();
//   - in build: build_run(tiles) for music, doors, start, background and
//     the map, then use_enemy_slots<N>(fill_array), then any door;
//   - in place_enemies: the course, guarded by first_placement();
//   - the script is the shared goal touch. A class with a closing scene
//     overrides script and uses reaches_goal and clear_at_goal in its own
//     order around the scene.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "enemies/goalkun.h"
#include "stages/stage_frame.h"

class deer;

// What earns the great at the goal touch.
enum class great_rule {
  never,           // the clear only
  no_damage,       // no hit landed in the visit
  kills_at_least,  // the visit's kill count, doors included, reached kills
  always,
};

struct great_test {
  great_rule rule = great_rule::no_damage;
  int32_t kills = 0;  // for kills_at_least
};

// The values of one goal run that its frame sets: music (never switched),
// background, the start point (0, 0 where a room has none), the map's size
// in pixels (above 1000 px high it takes 40 codes a column) and the great.
struct goal_run_plan {
  int32_t music = 3;
  int32_t background = 1;
  int32_t start_x = 0;
  int32_t start_y = 0;
  int32_t map_width = 1000;
  int32_t map_height = 1000;
  great_test great{};
};

// One unit of a course: its top-left corner and its facing.
struct course_point {
  int32_t x = 0;
  int32_t y = 0;
  int32_t facing = 0;
};

class goal_run : public stage_frame {
 public:
  // The goal touch: clear (and great) in the frame the player reaches it.
  void script(deer& player) override;

 protected:
  explicit goal_run(const goal_run_plan& plan) : plan_(plan) {}

  // Element 0 of the class's goal array.
  virtual const goalkun& goal() const = 0;

  // The plan's music, background and start, no doors, and the map from a
  // table of 20 (maps up to 1000 px high) or 40 codes a column.
  void build_run(std::span<const int32_t> tiles);

  // The player touches the goal while the stage is not yet clearing.
  bool reaches_goal(const deer& player) const;
  // The clear state, then the great when the plan's test holds.
  void clear_at_goal();
  // The great as the plan judges it now.
  bool great_due() const;

  // Placements in the listed order.
  template <class E, std::size_t N>
  void place_all(std::array<E, N>& units, std::span<const course_point> points) {
    for (const course_point& p : points) spawn_enemy(units, p.x, p.y, p.facing);
  }
  // A row at height y, from x first to x last every `every` pixels.
  template <class E, std::size_t N>
  void place_row(std::array<E, N>& units, int32_t first, int32_t last, int32_t y,
                 int32_t facing, int32_t every = 50) {
    for (int32_t x = first; x <= last; x += every) spawn_enemy(units, x, y, facing);
  }
  // A column at x, from y first to y last every `every` pixels.
  template <class E, std::size_t N>
  void place_column(std::array<E, N>& units, int32_t x, int32_t first, int32_t last,
                    int32_t facing, int32_t every = 50) {
    for (int32_t y = first; y <= last; y += every) spawn_enemy(units, x, y, facing);
  }

  // A skill award: its one line, then the skill learned.
  void grant_skill(deer& player, const char* line, int32_t skill);

 private:
  goal_run_plan plan_;
};
