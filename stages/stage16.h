// Cell 16: the boy Tower waits at the right end of a tall room with the
// heirloom back in the hero's hands; it turns out to be his own theft, and
// five towers come one after another on the right, the last calling birds.
// Its death clears the cell and teaches Glide.
#pragma once

#include <array>

#include "core/messenger.h"
#include "enemies/step4.h"
#include "enemies/torisu1.h"
#include "enemies/tower1.h"
#include "enemies/tower2.h"
#include "enemies/tower3.h"
#include "enemies/tower4.h"
#include "enemies/tower5.h"
#include "stages/hunt.h"

class stage16 : public hunt {
 public:
  void build() override;
  void place_enemies() override;
  void script(deer& player) override;
  void draw_extra() override;
  void award_clear(deer& player) override;

  Messenger boy;          // talked to: the heirloom shown
  Messenger boy_turns;    // right after: he wants it back by force
  Messenger narration;    // at the clear
  std::array<tower1, 20> first_towers{};
  std::array<tower2, 20> second_towers{};
  std::array<tower3, 20> third_towers{};
  std::array<tower4, 20> fourth_towers{};
  std::array<tower5, 20> last_towers{};
  std::array<step4, 20> crumbling{};
  std::array<torisu1, 20> birds{};
};
