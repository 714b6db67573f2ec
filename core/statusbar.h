// The panel along the bottom of the stage view (y 400 to 480): the
// character picture, the stage name, the three mana-weapon slots with
// their recharge gauges, the special or holy-brave gauge and the sign of
// the selected slot.
#pragma once

#include <cstdint>

class deer;
class STAGE;

class statusbar {
 public:
  static constexpr int32_t blink_period_end = 60;

  statusbar();

  void draw(deer& player, STAGE& stage);

  int32_t blink = 0;  // 0..60, drives the gauge's pulsing colours

 private:
  void draw_weapon_slots(const deer& player) const;
  void draw_special_gauge(const deer& player) const;
};

extern statusbar status_bar;
