// A shop figure that sells four mana weapons for stars. Standing at it and
// pressing up opens the shop window modally over a frozen picture of the
// screen: the offers with their prices, a leave entry, the description of
// the entry under the cursor and the player's star balance.
#pragma once

#include <array>
#include <cstdint>

#include "core/object.h"
#include "core/texts.h"

class skillshop : public OBJECT {
 public:
  static constexpr int32_t offer_count = 4;
  static constexpr int32_t lines_per_offer = 4;
  static constexpr int32_t leave_entry = offer_count;
  static constexpr int32_t title_bytes = 64;

  // Runs the shop until it is left (or the game quits).
  void act(deer& player) override;
  // One fall step; standing at the shop with up just pressed opens it (2).
  int32_t update(deer& player) override;

  // Places a 50x50 shop; mode 2 offers Mari weapons, any other mode normal ones.
  void setup(int32_t at_x, int32_t at_y, int32_t look, const char* shop_title,
             int32_t weapon1, int32_t weapon2, int32_t weapon3, int32_t weapon4,
             int32_t mode);

  // Whether offer i can be bought now by this player.
  bool can_buy(const deer& player, int32_t i) const;

  std::array<char, title_bytes> title{};
  std::array<int32_t, offer_count> weapons{};
  std::array<int32_t, offer_count> prices{};
  std::array<text_line, offer_count> names{};
  std::array<std::array<text_line, lines_per_offer>, offer_count> texts{};

 private:
  // Reacts to this pass's input; false once the shop closes.
  bool handle_input(deer& player, int32_t& cursor);
  void buy(deer& player, int32_t i);
  void draw_window(const deer& player, kit_handle capture, int32_t cursor) const;
};
