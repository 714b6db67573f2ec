// Cell 77: the human king's hall. Three forms of the maddened king, the
// scenes between them, the holy brave, and the talk with the king once he
// is himself again, which ends the war.
#pragma once

#include <array>
#include <cstdint>

#include "core/ending.h"
#include "core/messenger.h"
#include "enemies/ningenking.h"
#include "enemies/ningenking2.h"
#include "enemies/ningenking3.h"
#include "stages/finale.h"

class stage77 : public finale {
 public:
  void script(deer& player) override;
  void draw_extra() override;
  void award_clear(deer& player) override;
  void award_great(deer& player) override;
  void place_enemies() override;
  void build() override;

  // The scene step (the first intro figure's x) after each phase.
  static constexpr int32_t first_form_fight = 20006;
  static constexpr int32_t second_form_fight = 20007;
  static constexpr int32_t third_form_fight = 20008;
  static constexpr int32_t holy_brave_fight = 20009;
  static constexpr int32_t king_restored = 20010;

  Ending ending;
  Messenger intro_a;
  Messenger intro_b;
  Messenger second_form_scene;  // C
  Messenger power_scene;        // D
  Messenger hope_scene;         // E
  Messenger king;               // F, the restored king
  Messenger holy_brave_scene;   // G
  std::array<ningenking, 3> first_forms{};
  std::array<ningenking2, 3> second_forms{};
  std::array<ningenking3, 3> third_forms{};

 private:
  // One phase's row, tried in order; true when it ran (the pass ends).
  bool first_form_down(deer& player);
  bool second_form_down();
  bool third_form_turns(deer& player);
  bool third_form_down();
  void talk_to_king(deer& player);
};
