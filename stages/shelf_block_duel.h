// The duel on the rooftop of shelf_block_grid.h with the killer of Mari's
// parents, in whichever form he is met: silent until the intro of form 4
// has been read, then the fight's music; he waits on the raised block, and
// his one kill clears the room after its closing pages, great without
// damage. A room of this duel derives from shelf_block_duel<Boss> and
// gives its build its own plan and pages.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "core/messenger.h"
#include "stages/boss_arena.h"
#include "stages/shelf_block_grid.h"

template <class Boss>
class shelf_block_duel : public boss_arena {
 public:
  void script(deer& player) override {
    run_intro(intro, player, duel_intro, duel_music);
    clear_when(player, kill_count() == 1, no_damage(), &closing);
  }
  void place_enemies() override {
    if (first_placement()) spawn_enemy(bosses, 500, 350, 0);
  }

  Messenger intro;
  Messenger closing;
  std::array<Boss, 1> bosses{};

 protected:
  // Both figures wait off the map: the intro counts in its x from there.
  void build_duel(const arena_plan& plan, std::span<const page_text> intro_pages,
                  std::span<const page_text> closing_pages) {
    build_arena(plan);
    use_enemy_slots<1>(bosses);
    set_pages(intro, {parked_award, parked_award, 0}, intro_pages);
    set_pages(closing, {parked_award, parked_award, 0}, closing_pages);
    map.load(shelf_block_width, shelf_block_height, shelf_block_table);
  }

 private:
  static constexpr intro_form duel_intro{.form = 4, .limit = 20005, .modal_count = false};
  static constexpr int32_t duel_music = 2;
};
