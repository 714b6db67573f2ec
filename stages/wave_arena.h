// The wave arenas: single screens played by the flying teacher, the mode
// the field map picks from the cell. The map is the view's size and
// empty, so the camera stands still and only the map's left, right and
// bottom edges block; foes come in from beyond the screen edges, in waves
// or as one boss, and the arena clears at its kill count (great when the
// visit took no damage).
//
// The floor: in the first frame 14 steps at y 425 across the width, then
// every step element the slots could reach is made blank (set_params 1,
// 1, after the placement, which clears them). Flying downwards stops on
// them, so the teacher never enters the lowest 55 px; they are never hit
// and never count a kill.
//
// Two layouts: 40 steps, the intro figure and the foe arrays of 40 each
// in 40 slots (the slot table on the first foe array); or the intro and
// closing figures, 15 of the boss and 15 steps in 15 slots (the slot
// table on the boss array), the boss placed before the floor.
//
// Waves: a group is keyed on the placements made before it (K) and comes
// when the kill count reaches the killable units placed before it (M) or
// at its frame (F), whichever is first; so the last death before a group
// brings it, and a slow player still meets every group by its frame.
// No placement is ever dropped for want of a slot: a whole visit places
// at most the floor and 16 foes into 40 slots, so even with every foe
// still in its death sequence each group finds free slots and the next
// key is met; waves_fit checks a table against this at compile time.
//
// Writing one:
//   - derive from wave_arena; declare the members in their construction
//     order (steps, intro, foe arrays; or intro, closing, boss, steps);
//   - build: build_arena(plan), use_enemy_slots<N>(first array), the
//     figures' pages (park_intro for the intro, set_pages for a closing);
//   - place_enemies: under first_placement() lay_floor(steps) and the
//     first foe (place_boss_and_floor in layout 2), then every frame
//     place_due_groups(groups, blink, arrays...);
//   - script: intro_and_clear(intro, player, N) in layout 1 (or
//     clear_at_kills alone without an intro), fight_boss in layout 2;
//   - awards: grant(player, awards::...) or grant_flag for a weapon.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/messenger.h"
#include "stages/stage_frame.h"

class deer;

// A build's own values; start point, doors and the empty map are shared.
struct wave_plan {
  int32_t bgm = 0;
  int32_t background = 0;
  int32_t map_width = 640;
  int32_t map_height = 480;
};

// One placement of a group: which of the class's foe arrays (in the order
// handed to place_due_groups), the top-left point and the facing.
struct wave_unit {
  int32_t foe = 0;
  int32_t x = 0;
  int32_t y = 0;
  int32_t facing = 1;
};

// A later group: its key, its two triggers and its placements in order.
struct wave_group {
  int32_t placed_before = 0;  // spawn count K
  int32_t kills = 0;          // kill count M
  int32_t frame = 0;          // or frame F
  int32_t count = 0;
  std::array<wave_unit, 3> units{};
};

// True when a table keys every group on the placements before it and
// triggers it on the killable units placed before it, and the whole
// visit's placements fit the slots with none ever freed.
constexpr bool waves_fit(std::span<const wave_group> groups, int32_t placed_first,
                         int32_t killable_first, int32_t slots) {
  int32_t placed = placed_first;
  int32_t killable = killable_first;
  for (const wave_group& g : groups) {
    if (g.count < 1 || g.count > static_cast<int32_t>(g.units.size())) return false;
    if (g.placed_before != placed || g.kills != killable) return false;
    placed += g.count;
    killable += g.count;
  }
  return placed <= slots;
}

// The killable units a table places after the first frame.
constexpr int32_t wave_foes(std::span<const wave_group> groups) {
  int32_t n = 0;
  for (const wave_group& g : groups) n += g.count;
  return n;
}

class wave_arena : public stage_frame {
 public:
  static constexpr int32_t floor_y = 425;
  static constexpr int32_t floor_steps = 14;
  static constexpr int32_t appearance_blink = 30;
  static constexpr intro_form wave_intro{.form = 1, .limit = 20002, .modal_count = true};

 protected:
  // Music, background, the start (300, 300), no door, the empty map.
  void build_arena(const wave_plan& plan);

  // The invisible floor of the first frame.
  template <class S, std::size_t N>
  void lay_floor(std::array<S, N>& steps) {
    for (int32_t i = 0; i < floor_steps; ++i) spawn_enemy(steps, 50 * i, floor_y, 1);
    for (int32_t i = 0; i < enemy_slot_count && i < static_cast<int32_t>(N); ++i) {
      steps[static_cast<std::size_t>(i)].set_params(1, 1);
    }
  }

  // One placement; a placed foe given the blink (0: none).
  template <class E, std::size_t N>
  void place(std::array<E, N>& foes, const wave_unit& at, int32_t blink) {
    const int32_t placed = spawn_enemy(foes, at.x, at.y, at.facing);
    if (placed >= 0 && blink > 0) foes[static_cast<std::size_t>(placed)].blink = blink;
  }

  // Every group whose key is the spawn count now and whose trigger holds,
  // its units from the arrays by their foe index.
  template <class... Foes>
  void place_due_groups(std::span<const wave_group> groups, int32_t blink, Foes&... foes) {
    for (const wave_group& g : groups) {
      if (!wave_after_kills(g.placed_before, g.kills) &&
          !wave_at_frame(g.placed_before, g.frame)) {
        continue;
      }
      for (int32_t u = 0; u < g.count; ++u) {
        const wave_unit& at = g.units[static_cast<std::size_t>(u)];
        int32_t foe = 0;
        ((at.foe == foe++ ? place(foes, at, blink) : void()), ...);
      }
    }
  }

  // Layout 2's first frame: the boss, then the floor.
  template <class B, std::size_t N, class S, std::size_t M>
  void place_boss_and_floor(std::array<B, N>& bosses, std::array<S, M>& steps) {
    if (!first_placement()) return;
    spawn_enemy(bosses, boss_x, boss_y, 1);
    lay_floor(steps);
  }

  // The intro of form 1 woken at 20002 (the third script frame), counting
  // modally; the music switches when its window closes.
  void run_wave_intro(Messenger& intro, deer& player, int32_t music = no_music) {
    run_intro(intro, player, wave_intro, music);
  }
  // At exactly the kill count, once: the closing pages where there are
  // some, the clear, the great without damage.
  void clear_at_kills(deer& player, int32_t kills, Messenger* closing = nullptr);
  // Layout 1's script: the intro, then the clear at the kill count.
  void intro_and_clear(Messenger& intro, deer& player, int32_t kills) {
    run_wave_intro(intro, player);
    clear_at_kills(player, kills);
  }
  // Layout 2's script: the intro, then one kill clears after the closing.
  void fight_boss(Messenger& intro, Messenger& closing, deer& player, int32_t fight_music) {
    run_wave_intro(intro, player, fight_music);
    clear_at_kills(player, 1, &closing);
  }

  static constexpr int32_t start_point = 300;
  static constexpr int32_t boss_x = 275;
  static constexpr int32_t boss_y = 50;
};
