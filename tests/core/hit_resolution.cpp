// Hit resolution both ways: damage by affinity with its signs and sparks,
// the player's guards, one hit per walk, freed shots, blink and stun, the
// player's gains and the kill count, and the platform test.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "actors/deer.h"
#include "core/globals.h"
#include "core/stage.h"
#include "fixtures/test_stage.h"

namespace {

class HitResolution : public ::testing::Test {
 protected:
  // Points the global current_stage at this stage, so code reading the global sees it; the three
  // walkers take slots 0 to 2 at x 100, 200 and 300, y 420, and the player stands at x 400.
  void SetUp() override {
    current_stage = &stage;
    for (int i = 0; i < 3; ++i) {
      ASSERT_EQ(stage.spawn_enemy(stage.walkers, 100 + 100 * i, 420, 0), i);
    }
    player.x = 400;
    player.y = 420;
    player.state = 1;
  }
  // Clears the global so no later test sees a destroyed stage.
  void TearDown() override { current_stage = nullptr; }

  test_enemy& enemy(int i) { return stage.walkers[i]; }
  // A shot over enemy i's body.
  static shot on(const UNIT& unit, int kind, int power, int element = 0, int blink = 30) {
    // Places a shot of size 30 at the unit's own position.
    return test_shot(kind, unit.x, unit.y, 30, power, element, blink);
  }
  // Lists the non-free effect kinds in table order, which after a reset is the order they were
  // added.
  std::vector<int> effect_kinds() const {
    std::vector<int> kinds;
    for (const hiteffect& e : stage.effects) {
      if (e.kind != 0) kinds.push_back(e.kind);
    }
    return kinds;
  }

  test_stage stage;
  deer player;
};

TEST_F(HitResolution, PlayerShotDamageByAffinity) {
  struct row {
    int affinity, damage;
    std::vector<int> effects;  // signs first, then the spark
  };
  // Fire of power 5: weak gives 8, normal 5, resist 2, and block 0 with only the block sign; 7
  // falls back to normal.
  const std::array<row, 5> rows{{
      {0, 8, {hiteffect::weak_sign, hiteffect::spark}},
      {1, 5, {hiteffect::spark}},
      {2, 2, {hiteffect::resist_sign, hiteffect::spark}},
      {3, 0, {hiteffect::block_sign}},
      {7, 5, {hiteffect::spark}},  // an unknown value counts as normal
  }};
  for (const row& r : rows) {
    SCOPED_TRACE(r.affinity);
    // Effects, last_hit_enemy and blink are reset on each row, so one row's hit neither fills the
    // table nor lets blink refuse the next row's hit.
    stage.effects = {};
    stage.last_hit_enemy = nullptr;
    test_enemy& e = enemy(0);
    e.hp = 100;
    e.blink = 0;
    e.affinity[3] = r.affinity;  // fire
    player.shots[0] = on(e, 2, 5, 3);
    EXPECT_EQ(stage.resolve_player_shots(player, e, stage.effects), 1);
    EXPECT_EQ(e.hp, 100 - r.damage);
    EXPECT_EQ(e.last_hit_damage, r.damage);
    EXPECT_EQ(e.last_hit_element, 3);
    EXPECT_EQ(effect_kinds(), r.effects);
  }
}

TEST_F(HitResolution, SignSitsOverTheHeadAndSparkOnTheBody) {
  test_enemy& e = enemy(1);  // at (200, 420), 30x30
  e.affinity[0] = 0;
  player.shots[0] = on(e, 2, 5);
  stage.resolve_player_shots(player, e, stage.effects);
  // 215 is the body's left edge 200 plus half its width, 15; 408 is 12 above its top at 420.
  EXPECT_EQ(stage.effects[0].x, 215);
  EXPECT_EQ(stage.effects[0].y, 408);
  EXPECT_EQ(stage.effects[1].sub_kind, 0);  // the shot's element
  EXPECT_GE(stage.effects[1].x, 200);
  EXPECT_LE(stage.effects[1].x, 230);
  EXPECT_GE(stage.effects[1].y, 420);
  EXPECT_LE(stage.effects[1].y, 450);
}

// Unlike a player's shot on a blocking enemy, an enemy's shot also shows the spark, and
// last_hit_enemy is set even though no damage is done.
TEST_F(HitResolution, EnemyShotOnAnImmuneEnemyShowsBlockAndSpark) {
  test_enemy& shooter = enemy(0);
  test_enemy& target = enemy(1);
  target.affinity[9] = 3;
  shooter.shots[1] = on(target, 2, 20, 9);
  shooter.shots[1].set_hits_enemies();
  stage.resolve_enemy_shots(shooter, player, stage.effects);
  EXPECT_EQ(target.hp, 100);
  EXPECT_EQ(effect_kinds(), (std::vector<int>{hiteffect::block_sign, hiteffect::spark}));
  EXPECT_EQ(stage.last_hit_enemy, &target);
}

TEST_F(HitResolution, GuardsComeBeforeDamageBarrierFirst) {
  struct row {
    const char* name;
    int barrier, strike, slash, magic, element;
    int damage;
    int barrier_after, strike_after, slash_after, magic_after;
  };
  // Each guard spends itself on its own element: 0 for the strike shield, 1 for the slash shield,
  // 5 for the magic shield. The barrier is used first, so with both a barrier and a strike shield
  // set, only the barrier goes.
  const std::array<row, 7> rows{{
      {"barrier before the strike shield", 1, 1, 0, 0, 0, 0, 0, 1, 0, 0},
      {"strike shield", 0, 1, 0, 0, 0, 0, 0, 0, 0, 0},
      {"slash shield", 0, 0, 1, 0, 1, 0, 0, 0, 0, 0},
      {"magic shield, wind", 0, 0, 0, 1, 5, 0, 0, 0, 0, 0},
      {"magic shield does not guard strikes", 0, 0, 0, 1, 0, 12, 0, 0, 0, 1},
      {"strike shield does not guard slashes", 0, 1, 0, 0, 1, 12, 0, 1, 0, 0},
      {"no guard", 0, 0, 0, 0, 2, 12, 0, 0, 0, 0},
  }};
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    deer p;
    p.x = 400;
    p.y = 420;
    p.hp = 100;
    p.barrier_charges = r.barrier;
    p.strike_shield = r.strike;
    p.slash_shield = r.slash;
    p.magic_shield = r.magic;
    stage.effects = {};
    stage.damage_total = 0;
    stage.player_hit_timer = 0;
    enemy(0).shots[1] = on(p, 2, 12, r.element, 44);
    EXPECT_EQ(stage.resolve_enemy_shots(enemy(0), p, stage.effects), 0);
    EXPECT_EQ(p.hp, 100 - r.damage);
    EXPECT_EQ(stage.damage_total, r.damage);
    // A guarded hit still starts the 30-update run timer and gives the shot's blink of 44.
    EXPECT_EQ(stage.player_hit_timer, 30);  // also after a guarded hit
    EXPECT_EQ(p.blink, 44);
    EXPECT_EQ(p.barrier_charges, r.barrier_after);
    EXPECT_EQ(p.strike_shield, r.strike_after);
    EXPECT_EQ(p.slash_shield, r.slash_after);
    EXPECT_EQ(p.magic_shield, r.magic_after);
    // A hit that does damage charges damage / 3 + 1: 12 gives 5.
    EXPECT_EQ(p.gauge, r.damage > 0 ? r.damage / 3 + 1 : 0);
    EXPECT_EQ(effect_kinds(),
              std::vector<int>{r.damage == 0 ? hiteffect::block_sign : hiteffect::spark});
  }
}

TEST_F(HitResolution, DamageChargesTheGaugeUpToTwenty) {
  struct row {
    int damage, gauge;
  };
  // 60 gives 60 / 3 + 1 = 21, cut to 20; 1 gives 1; 30 gives 11.
  for (const row& r : std::array<row, 3>{{{60, 20}, {1, 1}, {30, 11}}}) {
    deer p;
    p.x = 400;
    p.y = 420;
    p.hp = 120;
    enemy(0).shots[1] = on(p, 2, r.damage);
    stage.resolve_enemy_shots(enemy(0), p, stage.effects);
    EXPECT_EQ(p.gauge, r.gauge) << r.damage;
  }
}

TEST_F(HitResolution, PlayerHitPointsBeforeTheRunOfHits) {
  player.hp = 100;
  // A timer above 10 means the run is still going, so hp_before_hit keeps its 0; at 10 a new run
  // records the 90 left before the second hit.
  stage.player_hit_timer = 11;  // a run still going on
  enemy(0).shots[1] = on(player, 2, 10, 0, 0);
  stage.resolve_enemy_shots(enemy(0), player, stage.effects);
  EXPECT_EQ(stage.player_hp_before_hit, 0);
  stage.player_hit_timer = 10;
  stage.resolve_enemy_shots(enemy(0), player, stage.effects);
  EXPECT_EQ(stage.player_hp_before_hit, 90);
  EXPECT_EQ(player.hp, 80);
}

TEST_F(HitResolution, OneHitPerWalkBothWays) {
  player.hp = 100;
  // Two shots over the player in one call: only one lands, 100 - 10 = 90.
  enemy(0).shots[1] = on(player, 2, 10);
  enemy(0).shots[2] = on(player, 2, 10);
  stage.resolve_enemy_shots(enemy(0), player, stage.effects);
  EXPECT_EQ(player.hp, 90);

  test_enemy& e = enemy(1);
  // Even with no blink to refuse the second shot, each call lands at most one hit.
  player.shots[0] = on(e, 2, 10, 0, 0);  // gives no blink, yet one hit only
  player.shots[1] = on(e, 2, 10, 0, 0);
  EXPECT_EQ(stage.resolve_player_shots(player, e, stage.effects), 1);
  EXPECT_EQ(e.hp, 90);
}

TEST_F(HitResolution, ShotsNeedKindAndTheRightActiveValue) {
  test_enemy& e = enemy(0);
  player.shots[0] = on(e, 2, 10);
  player.shots[0].active = 0;
  EXPECT_EQ(stage.resolve_player_shots(player, e, stage.effects), 0);
  // active 0 keeps a player's shot out; 0.5 takes part.
  player.shots[0].active = 0.5;  // a player's shot takes part unless 0
  EXPECT_EQ(stage.resolve_player_shots(player, e, stage.effects), 1);

  player.hp = 100;
  enemy(1).shots[1] = on(player, 2, 10);
  // Enemy shots take part only with active exactly 1, so this one leaves the player at 100.
  enemy(1).shots[1].active = 0.5;  // an enemy's only when exactly 1
  stage.resolve_enemy_shots(enemy(1), player, stage.effects);
  EXPECT_EQ(player.hp, 100);
}

TEST_F(HitResolution, BlinkingPlayerStopsTheWholeWalk) {
  // While the player blinks, enemy shot resolution stops before it reaches other enemies too.
  player.blink = 5;
  enemy(0).shots[1] = on(enemy(1), 2, 20);
  enemy(0).shots[1].set_hits_enemies();
  stage.resolve_enemy_shots(enemy(0), player, stage.effects);
  EXPECT_EQ(enemy(1).hp, 100);
  player.blink = 0;
  stage.resolve_enemy_shots(enemy(0), player, stage.effects);
  EXPECT_EQ(enemy(1).hp, 80);
}

TEST_F(HitResolution, ExplosionHitsEveryOtherEnemyButNotItsOwner) {
  test_enemy& shooter = enemy(1);
  // x 90 to 339 covers the bodies at 100, 200 and 300; the owner is skipped, and last_hit_enemy
  // ends on the last hit in slot order.
  shooter.shots[1] = test_shot(2, 90, 400, 250, 20);  // covers all three bodies
  shooter.shots[1].set_hits_enemies();
  stage.resolve_enemy_shots(shooter, player, stage.effects);
  EXPECT_EQ(enemy(0).hp, 80);
  EXPECT_EQ(shooter.hp, 100);
  EXPECT_EQ(enemy(2).hp, 80);
  EXPECT_EQ(stage.last_hit_enemy, &enemy(2));
}

TEST_F(HitResolution, ShotFreedByItsHitHitsNothingMore) {
  // Kind 3 vanishes on a hit. A freed record lies at the origin with blink
  // 30, so an enemy standing there would take its blink if it went on.
  test_enemy& shooter = enemy(1);
  enemy(2).x = 0;
  enemy(2).y = 0;
  // Kind 3 hits enemy 0 first, is freed and stops, so enemy 2 at the origin takes no blink.
  shooter.shots[1] = test_shot(3, 90, 400, 250, 20);
  shooter.shots[1].set_hits_enemies();
  stage.resolve_enemy_shots(shooter, player, stage.effects);
  EXPECT_EQ(enemy(0).hp, 80);
  EXPECT_EQ(shooter.shots[1].kind, 0);
  EXPECT_EQ(enemy(2).blink, 0);
  EXPECT_EQ(stage.last_hit_enemy, &enemy(0));

  // Freed on the player, it does not go on to the enemies.
  player.x = 100;
  player.hp = 100;
  enemy(0).hp = 100;
  enemy(0).blink = 0;
  // Over the player at (100, 420): the player takes 20, and the freed shot reaches neither enemy.
  shooter.shots[2] = test_shot(3, 100, 420, 30, 20);
  shooter.shots[2].set_hits_enemies();
  stage.resolve_enemy_shots(shooter, player, stage.effects);
  EXPECT_EQ(player.hp, 80);
  EXPECT_EQ(enemy(0).blink, 0);
  EXPECT_EQ(enemy(2).blink, 0);
}

TEST_F(HitResolution, FlyingPlayerIsHitOnlyAtItsCentre) {
  // A 20x20 shot over the player's top-left corner only.
  player.mode = deer::flying_mode;
  player.hp = 100;
  enemy(0).shots[1] = test_shot(2, 395, 415, 20, 10);
  stage.resolve_enemy_shots(enemy(0), player, stage.effects);
  EXPECT_EQ(player.hp, 100);
  player.mode = deer::normal_mode;
  stage.resolve_enemy_shots(enemy(0), player, stage.effects);
  EXPECT_EQ(player.hp, 90);
}

TEST_F(HitResolution, EllipseAndRectangleTests) {
  UNIT body;
  body.x = 100;
  body.y = 100;
  body.width = 30;
  body.height = 30;
  struct row {
    double x, y, size;
    int ellipse, rectangle;
  };
  // Columns run from x to x + size - 1: 71 + 30 - 1 = 100 meets the body's first column, while 70
  // ends at 99 and misses.
  const std::array<row, 5> rows{{
      {100, 100, 30, 1, 1},
      {129, 129, 10, 0, 1},  // the corner pixel: in the box, outside the ellipse
      {130, 100, 30, 0, 0},  // just right of the last column
      {71, 100, 30, 1, 1},   // its last column meets the body's first
      {70, 100, 30, 0, 0},
  }};
  for (const row& r : rows) {
    const shot s = test_shot(2, r.x, r.y, r.size, 1);
    EXPECT_EQ(STAGE::shot_hits_player(s, body, 0), r.ellipse) << r.x << "," << r.y;
    EXPECT_EQ(STAGE::shot_hits_enemy(s, body), r.rectangle) << r.x << "," << r.y;
  }
  // State 10 makes both tests refuse even a centred shot.
  body.state = 10;
  const shot centred = test_shot(2, 100, 100, 30, 1);
  EXPECT_EQ(STAGE::shot_hits_player(centred, body, 0), 0);
  EXPECT_EQ(STAGE::shot_hits_enemy(centred, body), 0);
}

TEST_F(HitResolution, KillCountsOnceAndBlinkRefusesTheSecondHit) {
  test_enemy& e = enemy(0);
  e.hp = 7;
  // 7 hp against power 10: hp is held at 0, not -3, and the kill counts once; the blink of 25 then
  // refuses the second call, which returns 0.
  player.shots[0] = on(e, 2, 10, 0, 25);
  player.shots[0].stun = 4;
  stage.resolve_player_shots(player, e, stage.effects);
  EXPECT_EQ(e.hp, 0);  // raised to 0
  EXPECT_EQ(e.blink, 25);
  EXPECT_EQ(e.stun, 4);
  EXPECT_EQ(stage.kill_count(), 1);
  EXPECT_EQ(stage.resolve_player_shots(player, e, stage.effects), 0);
  EXPECT_EQ(stage.kill_count(), 1);
  EXPECT_EQ(e.last_hit_damage, 0);  // every call clears the recorded hit
}

TEST_F(HitResolution, ABeatenBodyHitAgainWithoutBlinkIsNoSecondKill) {
  test_enemy& e = enemy(0);
  e.hp = 7;
  // With no blink, the second hit lands on a body already at 0 hp but counts no second kill.
  player.shots[0] = on(e, 2, 10, 0, 0);  // gives no blink
  stage.resolve_player_shots(player, e, stage.effects);
  ASSERT_EQ(e.hp, 0);
  player.shots[0] = on(e, 2, 10, 0, 0);
  stage.resolve_player_shots(player, e, stage.effects);
  EXPECT_EQ(stage.kill_count(), 1);
}

TEST_F(HitResolution, DyingEnemyIsNeverHit) {
  test_enemy& e = enemy(0);
  e.state = 10;
  player.shots[0] = on(e, 2, 10);
  EXPECT_EQ(stage.resolve_player_shots(player, e, stage.effects), 0);
  EXPECT_EQ(e.hp, 100);
}

TEST_F(HitResolution, EnemyGaugeStartsANewRunOnlyWhenDue) {
  test_enemy& a = enemy(0);
  test_enemy& b = enemy(1);
  player.shots[0] = on(a, 2, 10, 0, 0);
  stage.resolve_player_shots(player, a, stage.effects);
  EXPECT_EQ(stage.enemy_hp_before_hit, 100);
  // The first hit starts a 60-update run for enemy a and records 100.
  EXPECT_EQ(stage.enemy_gauge_timer, 60);
  // Above 40 the same enemy's run goes on; at 40 a new run records a's 80.
  stage.enemy_gauge_timer = 41;  // the same enemy, run still going
  stage.resolve_player_shots(player, a, stage.effects);
  EXPECT_EQ(stage.enemy_hp_before_hit, 100);
  stage.enemy_gauge_timer = 40;
  stage.resolve_player_shots(player, a, stage.effects);
  EXPECT_EQ(stage.enemy_hp_before_hit, 80);
  // A different enemy starts its own run whatever the timer, recording b's 100; a has by then
  // taken three hits of 10.
  player.shots[0] = on(b, 2, 10, 0, 0);  // another enemy starts its own run
  stage.resolve_player_shots(player, b, stage.effects);
  EXPECT_EQ(stage.enemy_hp_before_hit, 100);
  EXPECT_EQ(a.hp, 70);
}

TEST_F(HitResolution, ManaGainsOnSwordHits) {
  struct row {
    int mode, kind, drain, shark, gain;
  };
  // For 10-damage hits: a normal-mode kind 1 hit gives 3 with skill 9 and 6 more with skill 33,
  // and kind 90 gives 3. Kinds 2 and 30 give nothing in normal mode, kind 30 gives 1 + 2 in
  // mari_mode, and flying_mode gives nothing.
  const std::array<row, 7> rows{{
      {deer::normal_mode, 1, 1, 1, 9},   // 10 damage: 3 + 6
      {deer::normal_mode, 90, 1, 0, 3},
      {deer::normal_mode, 2, 1, 1, 0},   // not a sword
      {deer::normal_mode, 30, 1, 1, 0},
      {deer::mari_mode, 30, 1, 1, 3},    // 1 + 2
      {deer::mari_mode, 1, 1, 1, 0},
      {deer::flying_mode, 1, 1, 1, 0},
  }};
  for (const row& r : rows) {
    deer p;
    p.mode = r.mode;
    p.ms = 50;
    p.max_ms = 120;
    p.skills[9] = r.drain;
    p.skills[33] = r.shark;
    test_enemy& e = enemy(0);
    e.blink = 0;
    e.hp = 100;
    p.shots[0] = on(e, r.kind, 10);
    stage.resolve_player_shots(p, e, stage.effects);
    EXPECT_EQ(p.ms, 50 + r.gain) << r.mode << "/" << r.kind;
  }
}

TEST_F(HitResolution, SpecialGaugeChargesBySizeOfHit) {
  struct row {
    int power, gauge;
  };
  // Below 30 charges 4, 30 to 99 charges 7, and 100 or more charges 10; enemy hp of 500 keeps the
  // target alive.
  for (const row& r : std::array<row, 4>{{{29, 4}, {30, 7}, {99, 7}, {100, 10}}}) {
    deer p;
    p.skills[18] = 1;
    test_enemy& e = enemy(0);
    e.blink = 0;
    e.hp = 500;
    p.shots[0] = on(e, 2, r.power);
    stage.resolve_player_shots(p, e, stage.effects);
    EXPECT_EQ(p.gauge, r.gauge) << r.power;
  }
}

TEST_F(HitResolution, ManaWeaponHitsShortenSlowCooldowns) {
  struct row {
    int kind, skill8;
    std::array<int, 3> weapons;
    std::array<int, 3> after;
  };
  // A cut of 30 is shared among the counting slots: two take 15 each and three take 10. Weapon 5
  // in slot 1 doesn't count, and slot 2 counts only with skill 8.
  const std::array<row, 6> rows{{
      {2, 0, {3, 17, -1}, {85, 85, 100}},   // two cooling: 15 each
      {2, 0, {3, 5, -1}, {70, 100, 100}},   // one: 30
      {2, 1, {3, 18, 19}, {90, 90, 90}},    // three with triple weapon: 10
      {2, 0, {3, 18, 19}, {85, 85, 100}},   // the third slot needs the skill
      {1, 0, {3, 17, -1}, {100, 100, 100}},  // a sword hit cuts nothing
      {106, 0, {3, 17, -1}, {100, 100, 100}},  // nor the light-sword special
  }};
  for (const row& r : rows) {
    deer p;
    p.skills[8] = r.skill8;
    p.normal_slots = {r.weapons[0], r.weapons[1], r.weapons[2]};
    p.cooldown = {100, 100, 100};
    test_enemy& e = enemy(0);
    e.blink = 0;
    p.shots[0] = on(e, r.kind, 1);
    stage.resolve_player_shots(p, e, stage.effects);
    EXPECT_EQ(p.cooldown[0], r.after[0]);
    EXPECT_EQ(p.cooldown[1], r.after[1]);
    EXPECT_EQ(p.cooldown[2], r.after[2]);
  }
}

TEST_F(HitResolution, GleamHitHealsATenthOfTheDamage) {
  struct row {
    int kind, power, hp_after;
  };
  // Kind 22 heals a tenth of the damage by integer division: 25 gives 2 (50 to 52) and 9 gives 0;
  // kind 2 never heals.
  for (const row& r : std::array<row, 3>{{{22, 25, 52}, {22, 9, 50}, {2, 25, 50}}}) {
    deer p;
    p.hp = 50;
    test_enemy& e = enemy(0);
    e.blink = 0;
    e.hp = 100;
    p.shots[0] = on(e, r.kind, r.power);
    stage.resolve_player_shots(p, e, stage.effects);
    EXPECT_EQ(p.hp, r.hp_after) << r.kind << "/" << r.power;
  }
}

TEST_F(HitResolution, PlatformAtTheTopEdge) {
  test_platform& board = stage.platforms[0];
  // The platform is found through enemy slot 2 and must be alive.
  stage.enemy_slots[2] = &board;
  board.alive = 1;
  board.x = 300;
  board.y = 200;
  struct row {
    int x, y, expected;
  };
  // Only the top row, y 200, counts over x 300 to 349; x 350, x 299 and y 201 all miss.
  for (const row& r : std::array<row, 5>{{{300, 200, 1}, {349, 200, 1}, {350, 200, 0},
                                          {299, 200, 0}, {320, 201, 0}}}) {
    EXPECT_EQ(stage.platform_at(r.x, r.y), r.expected) << r.x << "," << r.y;
  }
  board.alive = 0;
  EXPECT_EQ(stage.platform_at(300, 200), 0);
}

}  // namespace
