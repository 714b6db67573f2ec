/*
 * Draws the bottom status panel of the stage view each frame: the character picture, the stage
 * name, the weapon slots with recharge gauges, the holy-brave or special gauge, the mode's plate
 * and the mark over the selected slot. The player's mode chooses the picture, the icon sheet, the
 * plate and which readiness check greys an icon. Each call to statusbar::draw first advances the
 * shared blink counter through 0 to 60 and back to 0. The special gauge then picks its pulsing
 * colour from that counter.
 */
#include "core/statusbar.h"

#include <array>

#include "actors/deer.h"
#include "core/draw.h"
#include "core/image_catalogue.h"
#include "core/stage.h"

namespace {

// Parts of the status sheet.
constexpr int plate_left_part = 0;     // (0, 0, 80, 54)
constexpr int plate_right_part = 1;    // (80, 0, 80, 54)
constexpr int gauge_frame_part = 9;    // (330, 0, 15, 51)
constexpr int gauge_back_part = 12;    // (345, 0, 15, 51)

constexpr int skill_special = 18;
constexpr int skill_mari_special = 30;

// Left edges of the three slots, 90 pixels apart. Each slot's gauge is drawn 55 pixels right of
// its icon.
constexpr std::array<int, deer::slot_count> slot_x{360, 450, 540};
constexpr int icon_y = 419;
constexpr int sign_y = 408;
constexpr int greyed = 80;

// The gauge is drawn at 2100 minus the timer, so a timer of 2100 gives value 0 and a timer of 1
// gives 2099.
constexpr int holy_brave_frames = 2100;

struct rgb {
  int r = 0;
  int g = 0;
  int b = 0;
};

uint32_t colour(const rgb& c) { return make_colour(c.r, c.g, c.b); }

bool within(int32_t b, int32_t low, int32_t high) { return low <= b && b <= high; }

// By blink count: {0, 0, 150} for 0-7, 30-37 and 45-51, white for 15-21, {100, 100, 255}
// otherwise, so the gauge goes white once per 61-count cycle.
rgb holy_brave_colour(int32_t b) {
  if (b < 8 || within(b, 30, 37) || within(b, 45, 51)) return {0, 0, 150};
  if (within(b, 15, 21)) return {255, 255, 255};
  return {100, 100, 255};
}

// Same idea in red, but white at both 15-21 and 45-51, so a full gauge goes white twice per cycle.
rgb full_gauge_colour(int32_t b) {
  if (b < 8 || within(b, 30, 37)) return {150, 0, 0};
  if (within(b, 15, 21) || within(b, 45, 51)) return {255, 255, 255};
  return {255, 100, 100};
}

// Any mode other than flying or Mari gets the normal picture, as weapon_icon and slot_ready
// likewise default to the normal case.
kit_handle character_picture(int32_t mode) {
  if (mode == deer::flying_mode) return images("Image\\unify_sensei.png");
  if (mode == deer::mari_mode) return images("Image\\unify_mari.png");
  return images("Image\\unify_ulvaq.png");
}

kit_handle weapon_icon(int32_t mode, int32_t weapon) {
  if (mode == deer::flying_mode) return images("Image\\senseiskill.png")[weapon];
  if (mode == deer::mari_mode) return images("Image\\mariskill.png")[weapon];
  return images("Image\\mskill.png")[weapon];
}

// Whether the slot's weapon can start now: recharged and paid for.
bool slot_ready(const deer& player, int32_t k) {
  if (player.mode == deer::flying_mode) return player.can_use_flying_weapon(k);
  if (player.mode == deer::mari_mode) return player.can_use_mari_weapon(k);
  return player.can_use_normal_weapon(k);
}

int32_t shown_slots(const deer& player) {
  // The third slot shows only with the triple-weapon skill.
  return player.skills[deer::skill_triple_weapon] == 1 ? 3 : 2;
}

// Modes other than these three draw no plate.
void draw_plate(int32_t mode) {
  if (mode == deer::normal_mode) {
    draw_image_alpha(0, 400, 1, status_parts[plate_left_part], 190);
    draw_image_alpha(560, 428, 1, status_parts[plate_right_part], 190);
  } else if (mode == deer::mari_mode) {
    const kit_handle plate = images("Image\\maristatus.png")[0];
    draw_image_part_alpha(0, 400, 0, 0, 80, 30, plate, 1, 0, 200);
    // Fades out downwards, one row at a time.
    for (int i = 0; i < 50; ++i) {
      // Row i gets alpha 200 - 4 × i, from 200 at row 0 down to 4 at row 49.
      draw_image_part_alpha(0, 430 + i, 0, 30 + i, 80, 1, plate, 1, 0, 200 - 4 * i);
    }
    draw_image_alpha(560, 400, 1, images("Image\\maristatus.png")[1], 190);
  } else if (mode == deer::flying_mode) {
    draw_image_alpha(0, 400, 1, images("Image\\senseistatus.png")[0], 140);
  }
}

void draw_slot_sign(const deer& player) {
  const int32_t slot = player.get_current_slot();
  // A selected slot that is not shown, such as slot 2 without the triple-weapon skill, gets no
  // mark.
  if (slot < 0 || slot >= shown_slots(player)) return;
  draw_image(slot_x[static_cast<std::size_t>(slot)] - 7, sign_y, images("Image\\equip.png"), 1);
}

}  // namespace

statusbar::statusbar() = default;

void statusbar::draw(deer& player, STAGE& stage) {
  // Wraps from 60 to 0, so the counter takes 61 values per cycle.
  blink = blink >= blink_period_end ? 0 : blink + 1;
  draw_image_alpha(4, 405, 1, character_picture(player.mode), 160);
  draw_text_format(55, 415, make_colour(255, 255, 255), "%s", stage.name.data());
  draw_weapon_slots(player);
  draw_special_gauge(player);
  // The plate comes after the picture, slots and gauge, so it covers them where they overlap.
  draw_plate(player.mode);
  draw_slot_sign(player);
}

void statusbar::draw_weapon_slots(const deer& player) const {
  for (int32_t k = 0; k < shown_slots(player); ++k) {
    const int32_t weapon = player.get_equipped_weapon(k);
    // A negative weapon is an empty slot: neither icon nor gauge is drawn.
    if (weapon < 0) continue;
    const int x = slot_x[static_cast<std::size_t>(k)];
    if (!slot_ready(player, k)) set_draw_brightness(greyed, greyed, greyed);
    draw_image(x, icon_y, weapon_icon(player.mode, weapon), 1);
    // The grey applies to the icon alone; brightness is restored before the gauge.
    set_draw_brightness(255, 255, 255);
    draw_image(x + 55, 418, status_parts[gauge_back_part], 1);
    draw_gauge_vertical(x + 56, icon_y, 13, 50, player.get_cooldown(k),
                        player.get_cooldown_total(k), make_colour(255, 255, 100));
    draw_image(x + 55, 418, status_parts[gauge_frame_part], 1);
  }
}

// The holy-brave time while it runs, else the special move's charge when
// the mode has one learned.
void statusbar::draw_special_gauge(const deer& player) const {
  const int32_t holy = player.get_holy_brave_timer();
  const bool special = (player.mode == deer::normal_mode && player.skills[skill_special] == 1) ||
                       (player.mode == deer::mari_mode && player.skills[skill_mari_special] == 1);
  // The gauge is hidden unless holy brave runs or the current mode's special skill is learned.
  if (holy <= 0 && !special) return;
  draw_image(329, 419, images("Image\\tyougauge.png")[0], 1);
  if (holy > 0) {
    draw_gauge_vertical(330, 420, 9, 50, holy_brave_frames - holy, holy_brave_frames,
                        colour(holy_brave_colour(blink)));
  } else {
    const int32_t gauge = player.get_gauge();
    // Below gauge_full the colour stays {150, 0, 0}; once full it pulses. The value drawn is
    // gauge_full minus the charge, inverted like the holy-brave gauge.
    const rgb c = gauge < deer::gauge_full ? rgb{150, 0, 0} : full_gauge_colour(blink);
    draw_gauge_vertical(330, 420, 9, 50, deer::gauge_full - gauge, deer::gauge_full, colour(c));
  }
  draw_image(329, 419, images("Image\\tyougauge.png")[1], 1);
}
