// The player's data: a fresh game, the mode switch with its maxima, the
// weapon slots, the star balance and the small bounded accessors.
#include <gtest/gtest.h>

#include <numeric>

#include "actors/deer.h"

namespace {

// Checks the deer's data outside the frame step: a fresh object's values, what reset and set_mode
// change, how weapons fill each mode's three slots and how slots are selected and cycled, the star
// balance, the clamps on the small add and get helpers, the heal sparkle, copying, loading without
// a save and the per-stage preparation. Most tests build a plain deer on the stack and need no
// stage. Skill 8 (skill_triple_weapon) recurs: without it the third normal slot is passed over by
// toggling, selecting and cycling.
TEST(ActorsDeer, FreshGame) {
  const deer p;
  EXPECT_EQ(p.hp, 120);
  EXPECT_EQ(p.max_hp, 120);
  EXPECT_EQ(p.ms, 120);
  EXPECT_EQ(p.max_ms, 120);
  EXPECT_EQ(p.power, 10);
  EXPECT_EQ(p.width, 30);
  EXPECT_EQ(p.height, 30);
  EXPECT_EQ(p.x, 0);
  EXPECT_EQ(p.y, 250);
  EXPECT_EQ(p.facing, 1);
  EXPECT_EQ(p.alive, 1);
  // The shots vector is sized to shot_slots, 300 entries.
  EXPECT_EQ(p.shot_slots, 300);
  EXPECT_EQ(p.shots.size(), 300u);
  EXPECT_EQ(p.get_mode(), deer::normal_mode);
  EXPECT_EQ(p.weapon_in_use, -1);
  EXPECT_EQ(p.get_current_slot(), 0);
  EXPECT_EQ(p.get_stars(), 0);
  EXPECT_EQ(p.money, 0);
  for (int32_t slot = 0; slot < 3; ++slot) {
    EXPECT_EQ(p.normal_slots[slot], -1);
    EXPECT_EQ(p.mari_slots[slot], -1);
    EXPECT_EQ(p.flying_slots[slot], -1);
    EXPECT_EQ(p.get_equipped_weapon(slot), -1);
    EXPECT_EQ(p.get_cooldown(slot), 0);
    // An empty slot has no cooldown left and reports 99999 as its total.
    EXPECT_EQ(p.get_cooldown_total(slot), 99999);
  }
  // Only cell 0 of the 100-cell stage grid starts at 1; get_stage_result(0, 0) reads that cell.
  EXPECT_EQ(p.get_stage_result(0, 0), 1);
  for (int32_t cell = 1; cell < 100; ++cell) EXPECT_EQ(p.stage_results[cell], 0);
  for (int32_t cell = 0; cell < 100; ++cell) {
    EXPECT_EQ(p.best_times[cell], 215999);
    EXPECT_EQ(p.best_great_times[cell], 215999);
  }
  EXPECT_EQ(std::accumulate(p.skills.begin(), p.skills.end(), 0), 0);
  EXPECT_EQ(std::accumulate(p.techniques.begin(), p.techniques.end(), 0), 0);
}

TEST(ActorsDeer, ResetKeepsTheAirFlagsAndMoney) {
  deer p;
  p.air_jump_used = 1;
  p.air_dash_used = 1;
  p.add_score(500);
  p.skills[3] = 1;
  p.stage_results[45] = 4;
  // reset wipes skills and stage results, while both air flags and the money from add_score come
  // through unchanged.
  p.reset();
  EXPECT_EQ(p.air_jump_used, 1);
  EXPECT_EQ(p.air_dash_used, 1);
  EXPECT_EQ(p.money, 500);
  EXPECT_EQ(p.skills[3], 0);
  EXPECT_EQ(p.stage_results[45], 0);
}

// Skill value 1 counts as on and 2 as learned but switched off; each of the HP ups 20 to 24 and MS
// ups 25 to 29 adds 30, so five give 120 + 150 = 270 and two MS ups give 180.
TEST(ActorsDeer, SetModeMaximaFromTheSkills) {
  const struct {
    const char* what;
    std::initializer_list<int32_t> on;
    std::initializer_list<int32_t> off;  // learned but switched off (2)
    int32_t max_hp, max_ms;
  } cases[] = {
      {"no skill", {}, {}, 120, 120},
      {"HP up alone", {20}, {}, 150, 120},
      {"HP up 3 alone", {22}, {}, 150, 120},
      {"all five HP ups", {20, 21, 22, 23, 24}, {}, 270, 120},
      {"all five MS ups", {25, 26, 27, 28, 29}, {}, 120, 270},
      {"MS up and MS up 5", {25, 29}, {}, 120, 180},
      {"switched off adds nothing", {}, {20, 21, 25}, 120, 120},
  };
  for (const auto& c : cases) {
    deer p;
    for (const int32_t s : c.on) p.skills[s] = 1;
    for (const int32_t s : c.off) p.skills[s] = 2;
    // hp and ms start low so the checks show set_mode refilling both to the new maxima.
    p.hp = 1;
    p.ms = 1;
    p.set_mode(deer::mari_mode);
    EXPECT_EQ(p.max_hp, c.max_hp) << c.what;
    EXPECT_EQ(p.hp, c.max_hp) << c.what;
    EXPECT_EQ(p.max_ms, c.max_ms) << c.what;
    EXPECT_EQ(p.ms, c.max_ms) << c.what;
    EXPECT_EQ(p.get_mode(), deer::mari_mode) << c.what;
  }
}

TEST(ActorsDeer, SetModeStartsTheHeavyWeaponsCoolingInNormalModeOnly) {
  deer p;
  p.normal_slots = {17, 4, 19};
  p.strike_shield = p.slash_shield = p.magic_shield = 1;
  p.barrier_charges = 3;
  p.gauge = 200;
  p.state = 14;
  p.current_slot = 2;
  // Entering normal mode clears the shields, barrier charges, gauge and state, and starts
  // cooldowns per weapon.
  p.set_mode(deer::normal_mode);
  // Weapons 17 and 19 start a 300-frame cooldown; weapon 4 gets none, with a total of 1.
  EXPECT_EQ(p.get_cooldown(0), 300);
  EXPECT_EQ(p.get_cooldown_total(0), 300);
  EXPECT_EQ(p.get_cooldown(1), 0);
  EXPECT_EQ(p.get_cooldown_total(1), 1);
  EXPECT_EQ(p.get_cooldown(2), 300);
  EXPECT_EQ(p.has_strike_shield() + p.has_slash_shield() + p.has_magic_shield(), 0);
  EXPECT_EQ(p.get_barrier_charges(), 0);
  EXPECT_EQ(p.get_gauge(), 0);
  EXPECT_EQ(p.state, 0);
  EXPECT_EQ(p.get_current_slot(), 2) << "the switch leaves the slot alone";

  // In flying mode every slot gets no cooldown and a total of 1, whatever the normal slots hold.
  p.set_mode(deer::flying_mode);
  for (int32_t slot = 0; slot < 3; ++slot) {
    EXPECT_EQ(p.get_cooldown(slot), 0);
    EXPECT_EQ(p.get_cooldown_total(slot), 1);
  }
}

TEST(ActorsDeer, TogglingWeaponsFillsAndEmptiesSlots) {
  deer p;
  p.toggle_normal_weapon(4);
  p.toggle_normal_weapon(9);
  p.toggle_normal_weapon(12);  // no third slot without skill 8
  EXPECT_EQ(p.normal_slots, (std::array<int32_t, 3>{4, 9, -1}));
  p.toggle_normal_weapon(4);  // unequip leaves the others in place
  EXPECT_EQ(p.normal_slots, (std::array<int32_t, 3>{-1, 9, -1}));
  EXPECT_EQ(p.find_normal_weapon_slot(9), 1);
  EXPECT_EQ(p.find_normal_weapon_slot(4), -1);

  p.skills[deer::skill_triple_weapon] = 1;
  p.toggle_normal_weapon(12);
  p.toggle_normal_weapon(13);
  p.toggle_normal_weapon(14);  // three full: nothing changes
  // With skill 8 the freed slot 0 is filled first, then slot 2; the fourth weapon finds no room.
  EXPECT_EQ(p.normal_slots, (std::array<int32_t, 3>{12, 9, 13}));

  // Without skill 8 the third slot is never read: its weapon cannot be
  // taken out, and toggling it again looks for an empty slot.
  p.skills[deer::skill_triple_weapon] = 0;
  p.toggle_normal_weapon(13);
  EXPECT_EQ(p.normal_slots, (std::array<int32_t, 3>{12, 9, 13}));

  p.toggle_mari_weapon(2);
  p.toggle_flying_weapon(3);
  EXPECT_EQ(p.find_mari_weapon_slot(2), 0);
  EXPECT_EQ(p.find_flying_weapon_slot(3), 0);
  EXPECT_EQ(p.normal_slots[0], 12) << "each mode has its own slots";
}

// first is what select_first_slot picks; after_next is where next_slot goes from start. Example:
// slots {-1, 9, 5} with skill 8 pick 1 first, and from 2 skip the empty 0 to land on 1; a start of
// -1 stays -1.
TEST(ActorsDeer, SelectAndCycleSlots) {
  const struct {
    const char* what;
    std::array<int32_t, 3> slots;
    int32_t triple, start;
    int32_t first, after_next;
  } cases[] = {
      {"only slot 0 equipped keeps slot 0", {4, -1, -1}, 1, 0, 0, 0},
      {"two slots swap", {4, 9, -1}, 0, 0, 0, 1},
      {"two slots swap back", {4, 9, -1}, 0, 1, 0, 0},
      {"third slot ignored without skill 8", {-1, -1, 5}, 0, 1, -1, 1},
      {"from 1 to 2 with skill 8", {4, 9, 5}, 1, 1, 0, 2},
      {"from 2 wraps to 0", {4, 9, 5}, 1, 2, 0, 0},
      {"from 0 skips an empty 1", {4, -1, 5}, 1, 0, 0, 2},
      {"from 2 skips an empty 0", {-1, 9, 5}, 1, 2, 1, 1},
      {"no slot selected stays so", {4, 9, 5}, 1, -1, 0, -1},
  };
  for (const auto& c : cases) {
    deer p;
    p.normal_slots = c.slots;
    p.skills[deer::skill_triple_weapon] = c.triple;
    p.select_first_slot();
    EXPECT_EQ(p.get_current_slot(), c.first) << c.what;
    // current_slot is overwritten after select_first_slot, so the two checks test each call on its
    // own.
    p.current_slot = c.start;
    p.next_slot();
    EXPECT_EQ(p.get_current_slot(), c.after_next) << c.what;
  }
}

// Summed over every cell, the clear star table holds 160 and the great star table 216.
TEST(ActorsDeer, CountStarsFromTheGridAndTheWeaponsBought) {
  EXPECT_EQ(std::accumulate(clear_star_table.begin(), clear_star_table.end(), 0,
                            [](int32_t sum, const auto& row) {
                              return std::accumulate(row.begin(), row.end(), sum);
                            }),
            160);
  EXPECT_EQ(std::accumulate(great_star_table.begin(), great_star_table.end(), 0,
                            [](int32_t sum, const auto& row) {
                              return std::accumulate(row.begin(), row.end(), sum);
                            }),
            216);

  deer p;
  EXPECT_EQ(p.count_stars(), 0) << "cell 0 open pays nothing";
  // A result of 4 earns a cell's clear and great stars, 2 only the clear star and 3 none, as the
  // assignments below add up to 26.
  p.stage_results[97] = 4;  // 10 + 10
  EXPECT_EQ(p.count_stars(), 20);
  p.stage_results[36] = 2;  // 3
  p.stage_results[55] = 3;  // shown: nothing
  p.stage_results[6] = 4;   // 1 + 2
  EXPECT_EQ(p.count_stars(), 26);
  p.weapons_owned[17] = 1;       // Gram, 25
  p.weapons_owned[5] = 1;        // the light sword is not sold
  p.mari_weapons_owned[4] = 1;   // 10
  p.flying_weapons_owned[2] = 1; // not counted
  // Bought normal and Mari weapons are taken from the earned stars, 26 - 25 - 10 = -9, so the
  // balance goes below zero; weapon 5 and the flying weapon subtract nothing.
  EXPECT_EQ(p.count_stars(), 26 - 25 - 10);
}

TEST(ActorsDeer, BoundedAccessors) {
  deer p;
  // A row of 10 or a column of -1 falls outside the grid and reads -1; inside it, row 5 column 7
  // reads cell 57.
  EXPECT_EQ(p.get_stage_result(10, 0), -1);
  EXPECT_EQ(p.get_stage_result(0, -1), -1);
  p.stage_results[57] = 4;
  EXPECT_EQ(p.get_stage_result(5, 7), 4);

  p.add_item_stock(3, 5);
  p.add_item_stock(3, 5);
  // Two adds of 5 stop at 7, and the large negative add stops at 0; indexes 50 and -1 change
  // nothing.
  EXPECT_EQ(p.item_stock[3], 7);
  p.add_item_stock(3, -20);
  EXPECT_EQ(p.item_stock[3], 0);
  p.add_item_stock(50, 1);  // outside the stock: ignored
  p.add_item_stock(-1, 1);

  // money stops at 9999999, so the second add keeps only 9.
  p.add_score(9999990);
  p.add_score(20);
  EXPECT_EQ(p.money, 9999999);

  // add_ms caps at max_ms 120 but lets MS fall below zero, as the -10 shows.
  p.ms = 100;
  p.add_ms(50);
  EXPECT_EQ(p.get_ms(), 120);
  p.add_ms(-130);
  EXPECT_EQ(p.get_ms(), -10) << "MS has no lower bound";
  // The gauge caps at 200.
  p.add_gauge(150);
  p.add_gauge(150);
  EXPECT_EQ(p.get_gauge(), 200);

  // reduce_cooldown stops at 0, and slot 3 is out of range, so it and get_cooldown(3) both act on
  // nothing.
  p.cooldown[1] = 20;
  p.reduce_cooldown(1, 30);
  EXPECT_EQ(p.get_cooldown(1), 0);
  p.reduce_cooldown(3, 30);  // no such slot
  EXPECT_EQ(p.get_cooldown(3), 0);
  EXPECT_EQ(p.get_equipped_weapon(-1), -1);
}

// The sparkle is shot kind 98 placed at the body's middle, 100 + 15 and 200 + 15 for a 30 by 30
// body, with the healed amount as its power and angle 0 even though facing is 0.
TEST(ActorsDeer, HealWithEffectFiresTheSparkleAtTheBodysMiddle) {
  deer p;
  p.x = 100;
  p.y = 200;
  p.facing = 0;
  p.hp = 50;
  p.heal_with_effect(30);
  EXPECT_EQ(p.hp, 80);
  EXPECT_EQ(p.shots[0].kind, 98);
  EXPECT_EQ(p.shots[0].power, 30);
  EXPECT_EQ(p.shots[0].x, 115.0);
  EXPECT_EQ(p.shots[0].y, 215.0);
  EXPECT_EQ(p.shots[0].angle, 0.0);
}

TEST(ActorsDeer, HolyBraveAndShields) {
  deer p;
  p.gauge = 200;
  p.start_holy_brave();
  // start_holy_brave sets a 2100-frame timer and spends the whole gauge.
  EXPECT_EQ(p.get_holy_brave_timer(), 2100);
  EXPECT_EQ(p.get_gauge(), 0);
  p.strike_shield = p.slash_shield = p.magic_shield = 1;
  p.drop_slash_shield();
  EXPECT_EQ(p.has_slash_shield(), 0);
  EXPECT_EQ(p.has_strike_shield(), 1);
  p.barrier_charges = 3;
  p.spend_barrier_charge();
  EXPECT_EQ(p.get_barrier_charges(), 2);
}

TEST(ActorsDeer, CopiesAreWholeAndIndependent) {
  deer p;
  p.x = 77;
  p.skills[4] = 1;
  p.fire_shot(10, 1, 2, 1.0, 98);
  p.record(1, 1, 5, 3, 4, 5, 1);
  // The copy takes position, skills, every shot and the trail recorded above.
  deer copy = p;
  EXPECT_EQ(copy.x, 77);
  EXPECT_EQ(copy.skills[4], 1);
  EXPECT_EQ(copy.shots.size(), 300u);
  EXPECT_EQ(copy.shots[0].kind, 98);
  EXPECT_EQ(copy.trail_count, 1);
  // Resetting the copy's first shot leaves the original's kind 98, so the shots vector is not
  // shared.
  copy.shots[0].reset();
  EXPECT_EQ(p.shots[0].kind, 98);

  const UNIT body = p;  // the touch tests take the unit part
  EXPECT_EQ(body.x, 77);
  EXPECT_EQ(body.shots.size(), 300u);
}

TEST(ActorsDeer, ReadSaveWithoutASaveFileStartsANewGame) {
  deer p;
  p.stage_results[12] = 2;
  p.stars = 40;
  // With no save to load, read_save returns 1 and puts back a new game's grid and star count, cell
  // 0 at 1.
  EXPECT_EQ(p.read_save(), 1);
  EXPECT_EQ(p.stage_results[12], 0);
  EXPECT_EQ(p.get_stage_result(0, 0), 1);
  EXPECT_EQ(p.get_stars(), 0);
}

TEST(ActorsDeer, PrepareForStage) {
  deer p;
  p.blink = 9;
  p.bullet_clear_timer = 5;
  p.state_timer = 40;
  p.vspeed = 12;
  p.air_jump_used = 0;
  p.state = 7;
  p.facing = 0;
  p.set_stage_no(36);
  p.prepare_for_stage();
  EXPECT_EQ(p.blink, 0);
  EXPECT_EQ(p.bullet_clear_timer, 0);
  EXPECT_EQ(p.state_timer, 0);
  EXPECT_EQ(p.vspeed, 0);
  // prepare_for_stage clears the blink, bullet clear, state timer and vertical speed, marks the
  // air jump used, sets state 0 and facing 1, and keeps the stage number from set_stage_no.
  EXPECT_EQ(p.air_jump_used, 1);
  EXPECT_EQ(p.state, 0);
  EXPECT_EQ(p.facing, 1);
  EXPECT_EQ(p.get_stage_no(), 36);
}

}  // namespace
