// The status bar's pieces, probed on the screen: the weapon slots greyed
// while cooling with their recharge gauges, the third slot only with its
// skill, the special and holy-brave gauge with its pulsing colours, the
// plates per mode and the blink counter.
#include <gtest/gtest.h>

#include <cstdint>

#include "actors/deer.h"
#include "core/stage_draw_fixture.h"
#include "core/statusbar.h"
#include "fixtures/test_stage.h"

namespace {

// Colours the probes compare against through near_colour; yellow is what the recharge gauge reads
// when filled, black is the cleared target where nothing was drawn.
constexpr rgb_probe white{255, 255, 255};
constexpr rgb_probe black{0, 0, 0};
constexpr rgb_probe yellow{255, 255, 100};

// Each test draws the bar for a deer over a default test_stage; the bar object keeps its blink
// counter between draws within one test.
class StatusBar : public stage_picture_test {
 protected:
  // Clears the target before each draw so pixels left by an earlier case cannot pass a later
  // probe.
  void draw_once(deer& player) {
    clear_draw_target();
    bar.draw(player, stage);
  }
  test_stage stage;
  statusbar bar;
};

// The counter steps once per draw and wraps after 60, so one cycle is 61 draws: sixty draws leave
// it at 60 and the next brings it back to 0.
TEST_F(StatusBar, BlinkCountsSixtyOneFrames) {
  start("");
  deer player;
  EXPECT_EQ(bar.blink, 0);
  for (int i = 1; i <= 60; ++i) bar.draw(player, stage);
  EXPECT_EQ(bar.blink, 60);
  bar.draw(player, stage);
  EXPECT_EQ(bar.blink, 0);
}

// The icon sheets are flat 50x50 colours, so the colour at the icon's centre shows which sheet
// drew the slot and whether it was greyed.
TEST_F(StatusBar, WeaponSlotsGreyedWhileCoolingWithTheirGauges) {
  start_raster();
  fill_group(images("Image\\mskill.png"), solid(50, 50, white));
  fill_group(images("Image\\mariskill.png"), solid(50, 50, {0, 200, 0}));
  const struct {
    int32_t mode;
    int32_t slot;
    int32_t weapon;
    int32_t triple;
    int32_t cooldown;
    int32_t total;
    bool icon;
    rgb_probe icon_colour;
  } cases[] = {
      {deer::normal_mode, 0, 3, 0, 0, 40, true, white},        // ready
      {deer::normal_mode, 1, 3, 0, 25, 50, true, {80, 80, 80}},  // cooling: greyed
      {deer::normal_mode, 2, 3, 0, 0, 40, false, black},       // no third slot without the skill
      {deer::normal_mode, 2, 3, 1, 0, 40, true, white},
      {deer::normal_mode, 0, -1, 0, 0, 40, false, black},      // empty slot
      {deer::mari_mode, 1, 2, 0, 0, 40, true, {0, 200, 0}},
  };
  for (const auto& c : cases) {
    deer player;
    player.mode = c.mode;
    // Every slot starts empty at -1 so only the case's slot can draw an icon.
    player.normal_slots.fill(-1);
    player.mari_slots.fill(-1);
    (c.mode == deer::mari_mode ? player.mari_slots : player.normal_slots)[c.slot] = c.weapon;
    player.skills[deer::skill_triple_weapon] = c.triple;
    player.cooldown[c.slot] = c.cooldown;
    player.cooldown_total[c.slot] = c.total;
    // With no slot selected, the selection sign cannot cover the probed pixels.
    player.current_slot = -1;
    draw_once(player);
    // Slots sit 90 px apart from x 360, and the icon probe is 25 px in: slot 2 gives x 540 and
    // probes x 565 at y 444.
    const int x = 360 + 90 * c.slot;
    EXPECT_TRUE(near_colour(pixel(x + 25, 444), c.icon_colour))
        << "mode " << c.mode << " slot " << c.slot;
    // The recharge gauge fills from the bottom as the cooldown runs out.
    const bool half = c.cooldown * 2 == c.total;
    EXPECT_TRUE(near_colour(pixel(x + 60, 425), c.icon && !half ? yellow : black)) << c.slot;
    // A ready slot with cooldown 0 shows a full gauge; a hidden or empty slot draws no gauge, so
    // both probes read black.
    EXPECT_TRUE(near_colour(pixel(x + 60, 465), c.icon ? yellow : black)) << c.slot;
  }
}

// A recharged slot is greyed while MS cannot pay for its weapon.
TEST_F(StatusBar, SlotGreyedWhileMsCannotPay) {
  start_raster();
  fill_group(images("Image\\mskill.png"), solid(50, 50, white));
  fill_group(images("Image\\mariskill.png"), solid(50, 50, white));
  fill_group(images("Image\\senseiskill.png"), solid(50, 50, white));
  // Each pair sits on a weapon's cost: MS equal to the cost shows the icon ready, one less greys
  // it, as with normal weapon 4 at 20 and 19.
  const struct {
    int32_t mode;
    int32_t weapon;
    int32_t ms;
    bool ready;
  } cases[] = {
      {deer::normal_mode, 4, 20, true},   {deer::normal_mode, 4, 19, false},
      {deer::mari_mode, 4, 45, true},     {deer::mari_mode, 4, 44, false},
      {deer::flying_mode, 3, 90, true},   {deer::flying_mode, 3, 89, false},
      {deer::flying_mode, 0, 0, true},  // the element shots cost nothing
  };
  for (const auto& c : cases) {
    deer player;
    player.mode = c.mode;
    (c.mode == deer::normal_mode ? player.normal_slots
     : c.mode == deer::mari_mode ? player.mari_slots
                                 : player.flying_slots)[0] = c.weapon;
    // The cooldown stays 0, so only the MS check can grey the slot.
    player.cooldown_total[0] = 40;
    player.ms = c.ms;
    player.current_slot = -1;
    draw_once(player);
    // x 385 is slot 0's icon centre (360 + 25); a greyed icon reads the same 80 grey as a cooling
    // one.
    EXPECT_TRUE(near_colour(pixel(385, 444), c.ready ? white : rgb_probe{80, 80, 80}))
        << "mode " << c.mode << " ms " << c.ms;
  }
}

// The sign is drawn 90 px apart per slot from x 353; the third slot's sign needs the triple-weapon
// skill, and slot -1 draws none.
TEST_F(StatusBar, SelectedSlotSignOnlyForShownSlots) {
  start_raster();
  image_handles[images("Image\\equip.png").first] = solid(10, 10, white);
  const struct {
    int32_t slot;
    int32_t triple;
    int x;
    bool shown;
  } cases[] = {{0, 0, 353, true}, {1, 0, 443, true}, {2, 0, 533, false}, {2, 1, 533, true},
               {-1, 1, 353, false}};
  for (const auto& c : cases) {
    deer player;
    player.current_slot = c.slot;
    player.skills[deer::skill_triple_weapon] = c.triple;
    draw_once(player);
    EXPECT_TRUE(near_colour(pixel(c.x + 2, 410), c.shown ? white : black)) << c.slot;
  }
}

// The frame's first cell marks whether the gauge is drawn at all; the
// probe inside the gauge gives its colour after the counter's step.
TEST_F(StatusBar, SpecialAndHolyBraveGauge) {
  start_raster();
  image_handles[images("Image\\tyougauge.png").first] = solid(11, 52, {50, 50, 50});
  const struct {
    int32_t mode;
    int32_t skill18;
    int32_t skill30;
    int32_t holy;
    int32_t gauge;
    int32_t blink_after;
    bool framed;
    rgb_probe bottom;
    rgb_probe top;
  } cases[] = {
      {deer::normal_mode, 0, 0, 0, 200, 15, false, black, black},
      {deer::mari_mode, 1, 0, 0, 200, 15, false, black, black},
      {deer::flying_mode, 1, 1, 0, 200, 15, false, black, black},
      {deer::normal_mode, 1, 0, 0, 100, 15, true, {150, 0, 0}, {50, 50, 50}},
      {deer::normal_mode, 1, 0, 0, 200, 3, true, {150, 0, 0}, {150, 0, 0}},
      {deer::normal_mode, 1, 0, 0, 200, 15, true, white, white},
      {deer::mari_mode, 0, 1, 0, 200, 45, true, white, white},
      {deer::mari_mode, 0, 1, 0, 200, 40, true, {255, 100, 100}, {255, 100, 100}},
      {deer::normal_mode, 0, 0, 1050, 0, 0, true, {0, 0, 150}, {50, 50, 50}},
      {deer::flying_mode, 0, 0, 2100, 0, 21, true, white, white},
      {deer::flying_mode, 0, 0, 2100, 0, 45, true, {0, 0, 150}, {0, 0, 150}},
      {deer::flying_mode, 0, 0, 2100, 0, 25, true, {100, 100, 255}, {100, 100, 255}},
  };
  // Skill 18 shows the gauge in normal mode and skill 30 in mari mode, neither in flying mode; a
  // running holy-brave timer shows it in any mode.
  for (const auto& c : cases) {
    deer player;
    player.mode = c.mode;
    player.skills[18] = c.skill18;
    player.skills[30] = c.skill30;
    player.holy_brave_timer = c.holy;
    player.gauge = c.gauge;
    // The draw steps the counter before choosing the colour, so the case presets one less:
    // blink_after 15 presets 14. A wanted 0 needs the wrap, hence the preset of 60.
    bar.blink = c.blink_after - 1;
    if (c.blink_after == 0) bar.blink = 60;
    draw_once(player);
    const std::string which = "mode " + std::to_string(c.mode) + " blink " +
                              std::to_string(c.blink_after);
    EXPECT_TRUE(near_colour(pixel(329, 419), c.framed ? rgb_probe{50, 50, 50} : black)) << which;
    EXPECT_TRUE(near_colour(pixel(334, 465), c.bottom)) << which;
    // Gauge 100 of 200 fills only up to the lower probe, leaving the frame's grey at the top; a
    // full gauge reaches both.
    EXPECT_TRUE(near_colour(pixel(334, 425), c.top)) << which;
  }
}

// Starting from blink 0 over one 61-draw cycle, the full gauge turns white on two separate runs of
// frames, counted at each change from not white to white.
TEST_F(StatusBar, FullGaugeFlashesWhiteTwiceInSixtyOneFrames) {
  start_raster();
  deer player;
  player.skills[18] = 1;
  player.gauge = 200;
  int flashes = 0;
  bool was_white = false;
  for (int frame = 0; frame < 61; ++frame) {
    draw_once(player);
    const bool is_white = near_colour(pixel(334, 465), white);
    if (is_white && !was_white) ++flashes;
    was_white = is_white;
  }
  EXPECT_EQ(flashes, 2);
}

TEST_F(StatusBar, PlatesByMode) {
  start_raster();
  // All plate images are plain white, so each probe reads the brightness the mode draws its plate
  // with; flying mode shows no right plate at (600, 410).
  const kit_handle plain = solid(80, 80, white);
  fill_group(images("Image\\maristatus.png"), plain);
  fill_group(images("Image\\senseistatus.png"), plain);
  image_handles[status_part_first_slot + 0] = solid(80, 54, white);
  image_handles[status_part_first_slot + 1] = solid(80, 54, white);
  const auto grey = [](int v) { return rgb_probe{v, v, v}; };
  const struct {
    int32_t mode;
    int x;
    int y;
    rgb_probe want;
  } cases[] = {
      {deer::normal_mode, 10, 410, grey(190)},  {deer::normal_mode, 600, 440, grey(190)},
      {deer::normal_mode, 600, 420, black},     // the right plate starts at y 428
      {deer::mari_mode, 10, 410, grey(200)},    {deer::mari_mode, 10, 430, grey(200)},
      {deer::mari_mode, 10, 470, grey(40)},     // row 70 at 200 - 4 * 40
      {deer::mari_mode, 600, 410, grey(190)},
      {deer::flying_mode, 10, 410, grey(140)},  {deer::flying_mode, 600, 410, black},
  };
  for (const auto& c : cases) {
    deer player;
    player.mode = c.mode;
    draw_once(player);
    EXPECT_TRUE(near_colour(pixel(c.x, c.y), c.want))
        << "mode " << c.mode << " at " << c.x << "," << c.y << std::hex << " got "
        << pixel(c.x, c.y);
  }
}

}  // namespace
