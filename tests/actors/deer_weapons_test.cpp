// The normal-mode mana weapons: readiness and the start rules, what a press
// does from standing for every weapon, the variants chosen at the start,
// the combos and their payments, and a full shot table.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "actors/angles.h"
#include "actors/deer.h"
#include "core/input.h"
#include "fixtures/player_stage.h"
#include "platform/headless.h"

namespace {

constexpr double pi = angles::pi;

class DeerWeapons : public player_stage_test {
 protected:
  // Weapon w equipped in slot 0, started by a press on the ground.
  void start_weapon(int32_t weapon) {
    equip(weapon);
    press_use();
  }
};

TEST_F(DeerWeapons, ReadinessNeedsSlotCooldownAndMs) {
  const struct {
    int32_t weapon, cooldown, total, ms;
    bool economy, first_hp_up;
    int32_t slot;
    bool ready;
  } cases[] = {
      {4, 0, 300, 20, false, false, 0, true},
      {4, 0, 300, 19, false, false, 0, false},  // MS short
      {4, 0, 300, 15, true, false, 0, true},    // 5 less with the economy skill
      {4, 1, 300, 120, false, false, 0, false},  // cooling
      {10, 0, 0, 120, false, false, 0, false},   // the heal used it up
      {-1, 0, 300, 120, false, false, 0, false},  // empty slot
      {4, 0, 300, 120, false, false, -1, false},  // no slot
      {0, 0, 300, 0, true, false, 0, true},       // the knife costs nothing then
      {3, 0, 300, 0, true, false, 0, true},       // nor the life stone
      {10, 0, 300, 0, true, false, 0, false},     // the gleam still costs 1
      {10, 0, 300, 1, true, false, 0, true},
      {20, 0, 300, 55, true, false, 0, false},   // Aegis ignores the economy skill
      {20, 0, 300, 55, false, true, 0, true},    // but not the first HP-up skill
      {20, 0, 300, 60, false, false, 0, true},
      {25, 0, 300, 120, false, false, 0, false},  // no such weapon
  };
  for (const auto& c : cases) {
    deer d;
    d.normal_slots[0] = c.weapon;
    d.cooldown[0] = c.cooldown;
    d.cooldown_total[0] = c.total;
    d.ms = c.ms;
    d.skills[14] = c.economy;
    d.skills[20] = c.first_hp_up;
    EXPECT_EQ(d.can_use_normal_weapon(c.slot), c.ready) << "weapon " << c.weapon << " ms " << c.ms;
  }
}

TEST_F(DeerWeapons, OtherModesReadiness) {
  const struct {
    int32_t mode, weapon, total, ms;
    bool economy, ready;
  } cases[] = {
      {deer::mari_mode, 4, 900, 45, false, true},
      {deer::mari_mode, 4, 900, 44, false, false},
      {deer::mari_mode, 4, 900, 40, true, true},
      {deer::mari_mode, 3, 0, 120, false, false},  // "再生法" once a visit
      {deer::mari_mode, 7, 900, 120, false, false},
      {deer::flying_mode, 0, 750, 0, false, true},  // element shots cost nothing
      {deer::flying_mode, 2, 500, 0, false, true},
      {deer::flying_mode, 3, 30, 89, false, false},
      {deer::flying_mode, 3, 30, 90, false, true},
      {deer::flying_mode, 4, 30, 120, false, false},
  };
  for (const auto& c : cases) {
    deer d;
    d.mode = c.mode;
    (c.mode == deer::mari_mode ? d.mari_slots : d.flying_slots)[1] = c.weapon;
    d.cooldown_total[1] = c.total;
    d.ms = c.ms;
    d.skills[14] = c.economy;
    const bool ready = c.mode == deer::mari_mode ? d.can_use_mari_weapon(1) : d.can_use_flying_weapon(1);
    EXPECT_EQ(ready, c.ready) << "mode " << c.mode << " weapon " << c.weapon << " ms " << c.ms;
  }
}

TEST_F(DeerWeapons, RefusedStartsKeepTheStateSilently) {
  const struct {
    int32_t weapon, current_slot, cooldown, ms;
  } cases[] = {
      {4, 0, 0, 19},  // MS short
      {4, 0, 5, 120},  // cooling
      {-1, 0, 0, 120},  // nothing equipped
      {4, -1, 0, 120},  // no slot selected
  };
  for (const auto& c : cases) {
    fresh();
    equip(c.weapon);
    p.current_slot = c.current_slot;
    p.cooldown[0] = c.cooldown;
    p.ms = c.ms;
    press_use();
    EXPECT_EQ(p.state, 1) << c.weapon;
    EXPECT_EQ(p.weapon_in_use, -1);
    EXPECT_EQ(p.ms, c.ms);
    EXPECT_EQ(plays(), 0) << "no sound for a refusal";
    EXPECT_TRUE(fired.empty());
  }
}

// A press on the ground with every key up: the state, the payment and the
// cooldown once the weapon's first frame has run, how long it lasts, what
// it fires and how far it lifts the player.
TEST_F(DeerWeapons, EveryWeaponFromStanding) {
  const struct {
    int32_t weapon, paid, cooldown, frames, rise;
    std::map<int32_t, int> shots;
    const char* sound;
  } cases[] = {
      {0, 5, 150, 16, 0, {{34, 1}}, "ulvaq01.wav"},
      {1, 15, 170, 30, 0, {{52, 1}}, "ulvaq07.wav"},
      {2, 10, 200, 20, 0, {{73, 1}}, "e_wood.wav"},
      {3, 5, 600, 25, 0, {{114, 1}, {98, 1}}, "recovor.wav"},
      {4, 20, 300, 30, 0, {{35, 1}}, "ulvaq01.wav"},
      {5, 15, 130, 40, 0, {{19, 1}}, "e_blade.wav"},
      {6, 10, 800, 5, 0, {}, "e_shield.wav"},
      {7, 10, 800, 5, 0, {}, "e_shield.wav"},
      {8, 15, 800, 5, 0, {}, "e_shield.wav"},
      {9, 20, 350, 40, 0, {{11, 1}, {75, 1}}, "ulvaq01.wav"},
      {10, 6, 150, 13, 0, {{22, 1}}, "ulvaq01.wav"},
      {11, 20, 230, 30, 0, {{33, 1}}, "e_spear.wav"},
      {12, 20, 230, 65, 0, {{62, 1}}, "ulvaq01.wav"},
      {13, 20, 300, 25, 150, {{91, 1}}, "e_slash.wav"},
      {14, 30, 600, 34, 0, {{49, 1}}, "e_hammer1.wav"},
      {15, 20, 550, 20, 0, {{69, 1}}, "ulvaq01.wav"},
      {16, 15, 500, 20, 0, {{94, 1}}, "e_reipia.wav"},
      {17, 45, 300, 18, 0, {{116, 1}}, "e_cutin.wav"},
      {18, 45, 300, 30, 0, {{117, 1}}, "ulvaq01.wav"},
      {19, 45, 300, 50, 0, {{109, 1}}, "e_gung.wav"},
      {20, 60, 2000, 5, 0, {}, "e_shield.wav"},
      {21, 60, 1000, 70, 0, {{120, 1}}, "e_gung.wav"},
  };
  for (const auto& c : cases) {
    fresh();
    start_weapon(c.weapon);
    ASSERT_EQ(p.state, 6) << "weapon " << c.weapon;
    EXPECT_EQ(p.weapon_in_use, c.weapon);
    const int32_t y0 = p.y;
    frame();
    EXPECT_EQ(p.ms, 120 - c.paid) << "weapon " << c.weapon;
    EXPECT_EQ(p.cooldown[0], c.cooldown) << "weapon " << c.weapon;
    EXPECT_EQ(p.cooldown_total[0], c.cooldown) << "weapon " << c.weapon;
    EXPECT_EQ(1 + frames_in_state(), c.frames) << "weapon " << c.weapon;
    EXPECT_EQ(y0 - p.y, c.rise) << "weapon " << c.weapon;
    EXPECT_EQ(fired_kinds(), c.shots) << "weapon " << c.weapon;
    EXPECT_GE(count_log(std::string("play Sound\\") + c.sound), 1) << "weapon " << c.weapon;
  }
}

TEST_F(DeerWeapons, ShieldsAndAegisRaiseTheirGuard) {
  for (const int32_t weapon : {6, 7, 8, 20}) {
    fresh();
    start_weapon(weapon);
    frames(5);
    EXPECT_EQ(p.strike_shield, weapon == 6 ? 1 : 0);
    EXPECT_EQ(p.slash_shield, weapon == 7 ? 1 : 0);
    EXPECT_EQ(p.magic_shield, weapon == 8 ? 1 : 0);
    EXPECT_EQ(p.barrier_charges, weapon == 20 ? 3 : 0);
    frames(10);
    EXPECT_EQ(p.cooldown[0], weapon == 20 ? 2000 : 800) << "held while the guard is up";
  }
}

// Each row: the weapon, its technique, the keys at the press and whether it
// starts in the air; what it fires (kind, count, power, mode, angle of the
// first), the cooldown and how long it lasts.
TEST_F(DeerWeapons, VariantsChosenAtTheStart) {
  const struct {
    const char* name;
    int32_t weapon, technique;
    bool up, down, airborne;
    int32_t kind, count, power, mode, cooldown, frames;
    double angle;
  } cases[] = {
      {"shotgun", 1, 8, true, false, false, 80, 8, 10, 10, 280, 30, 1.7875 * pi},
      {"ball without the technique", 1, 0, true, false, false, 52, 1, 30, 0, 170, 30, 1},
      {"shadowless cut", 5, 2, true, false, false, 19, 1, 80, 0, 250, 70, 1},
      {"up-shot", 9, 0, true, false, false, 75, 1, 70, 0, 350, 40, 1 * pi / 2 + 5 * pi / 4},
      {"light arrow", 9, 5, false, true, false, 115, 1, 40, 0, 350, 40, 1},
      {"down without the technique", 9, 0, false, true, false, 75, 1, 70, 0, 350, 40, 0},
      {"swallow", 13, 7, true, false, false, 91, 1, 30, 1, 300, 25, 1},
      {"upward chip", 2, 1, true, false, false, 73, 1, 30, 0, 200, 20, 3 * pi / 2},
      {"knife rain", 0, 4, false, true, true, 34, 2, 10, 0, 150, 16, pi / 4},
      {"rain needs the air", 0, 4, false, true, false, 34, 1, 10, 0, 150, 16, 0},
  };
  for (const auto& c : cases) {
    fresh();
    if (c.technique > 0) p.techniques[c.technique] = 1;
    if (c.airborne) {
      p.y = 100;
      p.state = 0;
      p.grounded = 0;
    }
    equip(c.weapon);
    game_input.up = c.up;
    game_input.down = c.down;
    press_use();
    frame();
    game_input.up = game_input.down = 0;
    EXPECT_EQ(p.cooldown[0], c.cooldown) << c.name;
    EXPECT_EQ(1 + frames_in_state(), c.frames) << c.name;
    const auto shots = fired_of(c.kind);
    ASSERT_EQ(static_cast<int>(shots.size()), c.count) << c.name;
    EXPECT_EQ(shots[0].record.power, c.power) << c.name;
    EXPECT_EQ(shots[0].record.mode, c.mode) << c.name;
    EXPECT_NEAR(shots[0].record.angle, c.angle, 1e-9) << c.name;
  }
}

TEST_F(DeerWeapons, KnifeRainHopsAndThrowsTwoDiagonals) {
  p.techniques[4] = 1;
  p.y = 100;
  p.state = 0;
  p.grounded = 0;
  p.facing = 0;
  equip(0);
  game_input.down = 1;
  press_use();
  frame();
  EXPECT_EQ(p.vspeed, 9);
  EXPECT_EQ(p.anim_counter, 100);
  const auto knives = fired_of(34);
  ASSERT_EQ(knives.size(), 2u);
  EXPECT_NEAR(knives[0].record.angle, 3 * pi / 4, 1e-9) << "down and forward, facing left";
}

// Three quick presses throw 1, 1 and 2 knives over 48 frames, each throw
// paying 5 MS as it leaves; a fourth press is ignored.
TEST_F(DeerWeapons, KnifeComboPaysPerThrow) {
  start_weapon(0);
  EXPECT_EQ(p.ms, 120) << "nothing paid at the start";
  frame();
  EXPECT_EQ(p.ms, 115);
  for (const int press_at : {5, 20, 36}) {
    frames(press_at - frame_number - 1);
    press_use();
  }
  frames(48 - frame_number);
  EXPECT_EQ(p.state, 6);
  frame();
  EXPECT_EQ(p.state, 0);
  EXPECT_EQ(p.ms, 105);
  const auto knives = fired_of(34);
  ASSERT_EQ(knives.size(), 4u);
  const int32_t y = test_stage::floor_y - 30;
  const struct {
    int32_t frame, y;
  } want[] = {{2, y - 10}, {18, y}, {34, y + 10}, {34, y - 10}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(knives[i].frame, want[i].frame);
    EXPECT_EQ(knives[i].record.y, want[i].y);
    EXPECT_EQ(knives[i].record.x, 100 + 18) << "one frame of flight";
  }
  EXPECT_EQ(count_log("play Sound\\ulvaq01.wav"), 3);
}

// Two throws queued while MS covered each on its own: the second throw
// takes the last MS and the third, which MS no longer covers, ends the
// combo unpaid.
TEST_F(DeerWeapons, QueuedThrowsNeverOverdrawMs) {
  p.ms = 10;
  start_weapon(0);
  frame();
  EXPECT_EQ(p.ms, 5);
  press_use();
  press_use();
  EXPECT_EQ(p.action_value, 2);
  frames(18 - frame_number);
  EXPECT_EQ(p.ms, 0);
  frames(34 - frame_number);
  EXPECT_EQ(p.state, 0) << "the third throw is not made";
  EXPECT_EQ(p.ms, 0);
  EXPECT_EQ(fired_of(34).size(), 2u);

  fresh();
  p.ms = 30;
  start_weapon(16);
  frame();
  EXPECT_EQ(p.ms, 15);
  game_input.up = 1;  // an up-press may queue a second
  press_use();
  press_use();
  game_input.up = 0;
  frames(42 - frame_number);
  EXPECT_EQ(p.ms, 0);
  EXPECT_EQ(p.state, 0) << "the up-thrust is not made";
  EXPECT_EQ(fired_of(94).size(), 2u);
}

TEST_F(DeerWeapons, SwitchingSlotsEndsAKnifeComboAtTheNextThrow) {
  start_weapon(0);
  p.normal_slots[1] = 4;
  frame();
  press_use();
  game_input.mana_weapon_change_pressed = 1;
  frame();
  EXPECT_EQ(p.current_slot, 1);
  frames(18 - frame_number);
  EXPECT_EQ(p.state, 0);
  EXPECT_EQ(p.ms, 115);
  EXPECT_EQ(fired_of(34).size(), 1u);
}

TEST_F(DeerWeapons, StrollSawThrowsASecondOnAPress) {
  start_weapon(15);
  frame();
  press_use();
  frames(22 - frame_number);
  EXPECT_EQ(p.ms, 80);
  frames_in_state();
  EXPECT_EQ(frame_number, 41) << "two throws of 20 frames";
  const auto saws = fired_of(69);
  ASSERT_EQ(saws.size(), 2u);
  EXPECT_EQ(saws[0].frame, 2);
  EXPECT_EQ(saws[1].frame, 22);
}

// Thrust, then an up-press: the up-thrust and the wide thrust after it,
// which is not paid for.
TEST_F(DeerWeapons, RapierComboEndsInTheWideThrust) {
  start_weapon(16);
  frame();
  game_input.up = 1;
  press_use();
  frames(21 - frame_number);  // the first thrust's last frame, up held
  game_input.up = 0;
  EXPECT_EQ(p.anim_counter, 2);
  frames(60 - frame_number);
  EXPECT_EQ(p.state, 6);
  frame();
  EXPECT_EQ(p.state, 0);
  EXPECT_EQ(p.ms, 90);
  const auto thrusts = fired_of(94);
  ASSERT_EQ(thrusts.size(), 3u);
  EXPECT_EQ(thrusts[1].frame, 22);
  EXPECT_EQ(thrusts[1].record.angle, 2) << "the up-thrust";
  EXPECT_EQ(thrusts[2].frame, 42);
  EXPECT_EQ(fired_of(100).size(), 1u);
  EXPECT_EQ(fired_of(92).size(), 1u);
  EXPECT_EQ(count_log("play Sound\\e_reipia.wav"), 4);
}

TEST_F(DeerWeapons, GleamCombo) {
  const struct {
    int32_t ms, presses, frames, staffs;
  } cases[] = {
      {120, 2, 39, 3},
      {120, 1, 26, 2},
      {6, 1, 26, 1},  // the queued swing is not paid for: it runs on without a staff
  };
  for (const auto& c : cases) {
    fresh();
    p.ms = c.ms;
    start_weapon(10);
    for (int i = 0; i < c.presses; ++i) press_use();
    EXPECT_EQ(c.presses + frames_in_state(), c.frames) << c.presses;
    const auto staffs = fired_of(22);
    ASSERT_EQ(static_cast<int>(staffs.size()), c.staffs);
    EXPECT_EQ(p.ms, c.ms - 6 * c.staffs);
    const int fired_at[] = {2, 14, 27};  // t = 0, 12 and 25
    for (std::size_t i = 0; i < staffs.size(); ++i) {
      EXPECT_EQ(staffs[i].frame, fired_at[i]);
      EXPECT_EQ(staffs[i].record.angle, i == 1 ? 2 : 1);
    }
  }
}

TEST_F(DeerWeapons, GleamHealUsesTheSlotUpForTheVisit) {
  p.techniques[3] = 1;
  p.hp = 50;
  equip(10);
  game_input.up = 1;
  press_use();
  game_input.up = 0;
  EXPECT_EQ(p.state_timer, 100);
  EXPECT_EQ(p.cooldown_total[0], 0);
  EXPECT_EQ(frames_in_state(), 26);
  EXPECT_EQ(p.hp, 110);
  EXPECT_EQ(fired_of(113).size(), 1u);
  EXPECT_EQ(count_log("play Sound\\recovor.wav"), 1);
  EXPECT_FALSE(p.can_use_normal_weapon(0));
  p.set_mode(deer::normal_mode);
  EXPECT_TRUE(p.can_use_normal_weapon(0));
}

// The button held from the press; released at the given frame.
TEST_F(DeerWeapons, ThorHammerChargeLevels) {
  const struct {
    int release_frame, frames, power, flashes;
  } cases[] = {
      {2, 34, 110, 0},
      {61, 92, 220, 1},
      {200, 122, 330, 2},  // held to the second level: the spinning finish
  };
  for (const auto& c : cases) {
    fresh();
    equip(14);
    game_input.mana_weapon_use = 1;
    game_input.mana_weapon_use_pressed = 1;
    int power_at_swing = 0;
    while (p.state == 1 || p.state == 6) {
      if (frame_number + 1 == c.release_frame) game_input.mana_weapon_use = 0;
      frame();
      if (p.state_timer == 125 || p.state_timer == 225) {
        power_at_swing = p.shots[static_cast<int>(p.action_value)].power;
      }
      if (frame_number > 300) break;
    }
    EXPECT_EQ(frame_number - 1, c.frames) << c.release_frame;
    EXPECT_EQ(power_at_swing, c.power) << c.release_frame;
    EXPECT_EQ(static_cast<int>(fired_of(92).size()), c.flashes);
    EXPECT_EQ(count_log("play Sound\\e_hammer2.wav"), c.flashes);
    EXPECT_EQ(count_log("play Sound\\e_hammer1.wav"), 1);
  }
}

// Started from a dash, the sonic spear charges 25 pixels a frame and Gram
// rushes 42; from standing neither moves. The dash's mark stays for them.
TEST_F(DeerWeapons, SpearAndGramRushOnlyFromADash) {
  const struct {
    int32_t weapon;
    bool from_dash;
    int32_t mark, dx;
  } cases[] = {
      {11, false, 0, 0},
      {11, true, 100, 15 * 25},
      {17, false, 0, 0},
      {17, true, 100, 10 * 42},
      {4, true, 0, 0},  // others forget the dash
  };
  for (const auto& c : cases) {
    fresh();
    equip(c.weapon);
    if (c.from_dash) p.state = 4;
    press_use();
    ASSERT_EQ(p.state, 6);
    EXPECT_EQ(p.anim_counter, c.mark) << c.weapon;
    const int32_t x0 = p.x;
    frames_in_state();
    EXPECT_EQ(p.x - x0, c.dx) << c.weapon << (c.from_dash ? " from a dash" : "");
  }
}

TEST_F(DeerWeapons, TonfaWhirlwindFromADash) {
  p.techniques[6] = 1;
  equip(12);
  p.state = 4;
  press_use();
  const int32_t x0 = p.x;
  EXPECT_EQ(frames_in_state(), 40);
  const auto tonfas = fired_of(62);
  ASSERT_EQ(tonfas.size(), 4u);
  EXPECT_EQ(tonfas[0].frame, 12);
  EXPECT_EQ(tonfas[0].record.mode, 1);
  EXPECT_EQ(tonfas[0].record.power, 30);
  EXPECT_EQ(p.x - x0, 10 * 10 - 10 * 20) << "a hop forward, then back";
  EXPECT_EQ(count_log("play Sound\\ulvaq06.wav"), 2);
}

// Every slot taken by something else: each weapon still runs its frames,
// pays, and leaves the other shots alone.
TEST_F(DeerWeapons, FullShotTableWhileAWeaponFires) {
  for (int32_t weapon = 0; weapon < 22; ++weapon) {
    fresh();
    for (shot& s : p.shots) {
      s.kind = shot::contact_kind;
      s.x = 5000;
    }
    p.techniques.fill(1);
    start_weapon(weapon);
    ASSERT_EQ(p.state, 6) << weapon;
    EXPECT_LT(frames_in_state(), 300) << weapon;
    EXPECT_LT(p.ms, 120) << weapon;
    for (const shot& s : p.shots) {
      ASSERT_EQ(s.kind, shot::contact_kind) << weapon;
      ASSERT_EQ(s.x, 5000) << weapon;
    }
  }
}

}  // namespace
