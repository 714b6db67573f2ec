// The village-eater's arena, met twice (cell 47, and cell 93 once he is
// freed from the sorcerer's spell): a 1000 x 1000 room with a thin ceiling
// and the ground at y 800, the eater at (600, 300) over fourteen still
// boards in two rows, all facing left and placed in the first frame in the
// room's own order. The intro (form 1, limit 20002, modal count) waits at
// (20000, 0) and the closing figure at (900, 750), both with look 4; the
// fight's music comes when the intro closes, and the one kill clears the
// room after the closing pages, great without damage. A room of this fight
// derives from eater_arena<Eater>, gives its board order to the
// constructor and its own values to build_eater_arena.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/messenger.h"
#include "enemies/step.h"
#include "stages/boss_arena.h"

inline constexpr std::size_t eater_board_count = 14;

// The room as its table (20 codes a column): a ceiling of code `ceiling`
// in row 0, open space, and the ground of code `ground` from row 16 down.
constexpr std::array<int32_t, 20 * 20> eater_room(int32_t ceiling, int32_t ground) {
  constexpr std::size_t per_column = 20;
  constexpr std::size_t ground_row = 16;
  std::array<int32_t, 20 * per_column> table{};
  for (std::size_t c = 0; c < 20; ++c) {
    table[c * per_column] = ceiling;
    for (std::size_t r = ground_row; r < per_column; ++r) table[c * per_column + r] = ground;
  }
  return table;
}

template <class Eater>
class eater_arena : public boss_arena {
 public:
  void script(deer& player) override {
    run_intro(intro, player, intro_plan, fight_music);
    clear_when(player, kill_count() == 1, no_damage(), &closing);
  }

  // Only in the frame between waking and showing, and off the map even then.
  void draw_extra() override {
    if (intro.active == 1) intro.draw();
  }

  void place_enemies() override {
    if (!first_placement()) return;
    spawn_enemy(eaters, 600, 300, 0);
    place_all(boards, board_order_);
  }

  Messenger intro;
  Messenger closing;
  std::array<Eater, 20> eaters{};
  std::array<step, 20> boards{};

 protected:
  explicit eater_arena(const std::array<unit_at, eater_board_count>& board_order)
      : board_order_(board_order) {}

  void build_eater_arena(const arena_plan& plan, std::span<const page_text> intro_pages,
                         std::span<const page_text> closing_pages,
                         std::span<const int32_t> room_table) {
    build_arena(plan);
    use_enemy_slots<20>(eaters);
    set_pages(intro, intro_place, intro_pages);
    intro.active = 0;
    set_pages(closing, closing_place, closing_pages);
    map.load(1000, 1000, room_table);
  }

 private:
  static constexpr intro_form intro_plan{.form = 1, .limit = 20002, .modal_count = true};
  static constexpr int32_t fight_music = 18;
  static constexpr figure_place intro_place{parked, 0, 4};
  static constexpr figure_place closing_place{900, 750, 4};

  std::array<unit_at, eater_board_count> board_order_{};
};
