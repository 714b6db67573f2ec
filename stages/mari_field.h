// Mari's fight on an open field, met twice (cell 7, and cell 67 near the
// king's chamber): a 650 x 1000 field, the player from (50, 420), Mari at
// (600, 420) facing left, placed in the first frame. The intro (form 2,
// modal count) brings the fight's music; her final phase is met once
// (the warning pages where the room shows them, then silence and the
// dark), and the clear waits for her death sequence to end, great without
// damage. A room of this fight derives from mari_field<Mari> and gives its
// own values to build_field.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "core/messenger.h"
#include "stages/boss_arena.h"

// The unseen warner's pages: held by both rooms, shown only where the
// room says.
inline constexpr page_text mari_warning_pages[] = {
    {"気をつけろ！", "マリが殺陣を発動するぞ！", "", "", 2, 1},
    {"殺陣中はヤツに攻撃は通らない！", "避けて凌ぐのだ！", "", "", 2, 1},
    {"誰や。", "", "", "", 1, 0},
};
static_assert(pages_fit(mari_warning_pages));

// A room's own values.
struct mari_field_plan {
  int32_t background = 0;
  int32_t ground = 0;  // the field's code, its top row and below
  bool show_warning = true;
};

template <class Mari>
class mari_field : public boss_arena {
 public:
  void place_enemies() override {
    if (first_placement()) spawn_enemy(maris, 600, 420, 0);
  }

  void script(deer& player) override {
    run_intro(intro, player, intro_plan, fight_music);
    if (warn_of_final_phase(maris[0], warning, player, show_warning_)) return;
    clear_when(player, boss_down_after_intro(maris[0], intro), no_damage(), &closing);
  }

  Messenger intro;
  Messenger closing;
  Messenger warning;
  std::array<Mari, 1> maris{};

 protected:
  void build_field(const mari_field_plan& plan, std::span<const page_text> intro_pages,
                   std::span<const page_text> closing_pages) {
    show_warning_ = plan.show_warning;
    build_arena({.bgm = 16, .start_x = 50, .start_y = 420, .background = plan.background});
    use_enemy_slots<1>(maris);
    park_intro(intro, intro_pages);
    set_pages(closing, {parked, parked, 0}, closing_pages);
    set_pages(warning, {parked, parked, 0}, mari_warning_pages);
    const auto field = open_field<13>(plan.ground, plan.ground);
    map.load(650, 1000, field);
  }

 private:
  static constexpr intro_form intro_plan{.form = 2, .limit = 20005, .modal_count = true};
  static constexpr int32_t fight_music = 1;

  bool show_warning_ = true;
};
