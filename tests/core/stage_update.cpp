// The stage base: construction, the enemy slots and spawn_enemy, the frame
// update in its order, overlays, clock, gauge timer, pickups, riding.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "actors/deer.h"
#include "core/globals.h"
#include "core/input.h"
#include "core/stage.h"
#include "fixtures/test_stage.h"

namespace {

// Names of events in the order they happen; SetUp clears it before each test.
std::vector<std::string> event_log;

// Logs its thinks, so the order of a frame shows.
class logging_enemy : public test_enemy {
 public:
  // The base think runs first, so the enemy still steps as usual and only the log is added.
  void think(deer& player) override {
    test_enemy::think(player);
    event_log.push_back("think");
  }
};

// An object that reports a fixed result from its update.
class reporting_object : public OBJECT {
 public:
  // Kind 4 and amount 250 are what ObjectResults expects to find copied into a pickup line when
  // update returns update_pickup.
  explicit reporting_object(int32_t result) : result_(result) {
    active = 1;
    kind = 4;
    amount = 250;
  }
  int32_t update(deer&) override {
    event_log.push_back("object");
    return result_;
  }

 private:
  int32_t result_ = 0;
};

class logging_stage : public test_stage {
 public:
  // Two slots, each holding its own logger, so the spawn in place_enemies lands in slot 0.
  logging_stage() {
    set_enemy_slots(2);
    enemy_slots[0] = &loggers[0];
    enemy_slots[1] = &loggers[1];
  }
  void place_enemies() override {
    event_log.push_back("place");
    // Spawns only while nothing has been spawned yet, so later frames add nobody.
    if (spawn_count == 0) spawn_enemy(loggers, 200, 100, 1);
  }
  void script(deer&) override {
    event_log.push_back("script");
    // Placed in this frame, not yet stepped.
    if (loggers[0].alive == 1) event_log.push_back(loggers[0].anim_counter == 0 ? "fresh" : "stepped");
  }
  std::array<logging_enemy, 2> loggers{};
};

class StageUpdate : public ::testing::Test {
 protected:
  // current_stage is global and may be read during update, so it points at this fixture's stage
  // and is cleared again in TearDown.
  void SetUp() override {
    event_log.clear();
    current_stage = &stage;
    player.x = 400;
    player.y = 420;
  }
  void TearDown() override { current_stage = nullptr; }

  test_stage stage;
  deer player;
};

TEST_F(StageUpdate, FreshStage) {
  // note_modal sets this flag, and update clears it at the start of its frame, as the calls below
  // show.
  EXPECT_EQ(stage.modal_ran(), 1);  // no frame is skipped in the frame it is built
  for (int i = 0; i < STAGE::object_count; ++i) {
    EXPECT_EQ(stage.objects[i], &stage.items[i]);
    EXPECT_EQ(stage.items[i].active, 0);
  }
  for (const pickupmessage& m : stage.pickup_messages) EXPECT_EQ(m.kind, -1);
  for (const hiteffect& e : stage.effects) EXPECT_EQ(e.kind, 0);
  for (const door& d : stage.doors) EXPECT_EQ(d.active, 0);
  EXPECT_EQ(stage.messenger.active, 0);
  EXPECT_EQ(stage.last_hit_enemy, nullptr);
  stage.update(player);
  EXPECT_EQ(stage.modal_ran(), 0);
  stage.note_modal();
  EXPECT_EQ(stage.modal_ran(), 1);
}

TEST_F(StageUpdate, SpawnEnemyCases) {
  struct spawn_case {
    const char* name;
    std::function<void(test_stage&)> arrange;
    std::function<int32_t(test_stage&)> spawn;
    int32_t result;
    int32_t filled_slot;  // the slot that now holds the element, -1 none
  };
  const std::vector<spawn_case> cases{
      {"first spawn takes slot 0 and element 0", [](test_stage&) {},
       [](test_stage& s) { return s.spawn_enemy(s.walkers, 10, 20, 1); }, 0, 0},
      {"lowest free slot gets the lowest free element",
       [](test_stage& s) {
         // Two spawns fill slots 0 and 1 with elements 0 and 1, leaving slot 2 and element 2 for
         // the call under test.
         s.spawn_enemy(s.walkers, 0, 0, 0);
         s.spawn_enemy(s.walkers, 0, 0, 0);
       },
       [](test_stage& s) { return s.spawn_enemy(s.walkers, 10, 20, 1); }, 2, 2},
      {"a dead enemy is taken again for its own slot",
       [](test_stage& s) {
         for (int i = 0; i < 3; ++i) s.spawn_enemy(s.walkers, 0, 0, 0);
         // Element 0 is dead, so it counts as free again and goes back into slot 0, which already
         // points at it.
         s.walkers[0].alive = 0;
       },
       [](test_stage& s) { return s.spawn_enemy(s.walkers, 10, 20, 1); }, 0, 0},
      {"an element held by another slot is passed over",
       [](test_stage& s) {
         // Slot 0 holds the dead element 1, so it is free, but element 0 is held by slot 1 and is
         // skipped: element 1 goes into slot 0.
         s.enemy_slots[0] = &s.walkers[1];
         s.enemy_slots[1] = &s.walkers[0];
       },
       [](test_stage& s) { return s.spawn_enemy(s.walkers, 10, 20, 1); }, 1, 0},
      {"a one-element array whose element is alive gives -1",
       [](test_stage& s) { s.spawn_enemy(s.walkers.data(), 1, 0, 0, 0); },
       [](test_stage& s) { return s.spawn_enemy(s.walkers.data(), 1, 10, 20, 1); }, -1, -1},
      {"all slots alive gives -1",
       [](test_stage& s) {
         for (int i = 0; i < 3; ++i) s.spawn_enemy(s.walkers, 0, 0, 0);
       },
       [](test_stage& s) { return s.spawn_enemy(s.walkers, 10, 20, 1); }, -1, -1},
      {"the walk stops at the slot count",
       [](test_stage& s) {
         // Elements 0 to 2 are busy (alive outside any slot), element 3 free.
         for (int i = 0; i < 3; ++i) s.walkers[i].alive = 1;
         // All three slots point at one platform, so no walker element sits in a slot; elements 0
         // to 2 are alive, and the walk ends after three elements without reaching element 3.
         for (int i = 0; i < 3; ++i) s.enemy_slots[i] = &s.platforms[0];
       },
       [](test_stage& s) { return s.spawn_enemy(s.walkers, 10, 20, 1); }, -1, -1},
  };
  for (const spawn_case& c : cases) {
    SCOPED_TRACE(c.name);
    test_stage s;
    c.arrange(s);
    const int32_t spawned_before = s.spawn_count;
    // A copy of the slot table, so a failed spawn can be shown to change neither the slots nor
    // spawn_count.
    const std::vector<ENEMY*> slots_before = s.enemy_slots;
    EXPECT_EQ(c.spawn(s), c.result);
    if (c.result < 0) {
      EXPECT_EQ(s.spawn_count, spawned_before);
      EXPECT_EQ(s.enemy_slots, slots_before);
      continue;
    }
    // The result is the element's index in the array, which need not equal the slot it filled.
    const test_enemy& e = s.walkers[c.result];
    EXPECT_EQ(s.enemy_slots[c.filled_slot], &e);
    EXPECT_EQ(s.spawn_count, spawned_before + 1);
    EXPECT_EQ(e.alive, 1);
    EXPECT_EQ(e.x, 10);
    EXPECT_EQ(e.y, 20);
    EXPECT_EQ(e.facing, 1);
  }
}

// Spawning resets the element: hp back to 100, param_a and anim_counter to 0.
TEST_F(StageUpdate, SpawnResetsTheElement) {
  test_enemy& e = stage.walkers[0];
  e.hp = 3;
  e.param_a = 7;
  e.anim_counter = 9;
  stage.spawn_enemy(stage.walkers, 50, 60, 0);
  EXPECT_EQ(e.hp, 100);
  EXPECT_EQ(e.param_a, 0);
  EXPECT_EQ(e.anim_counter, 0);
}

TEST_F(StageUpdate, FrameOrder) {
  logging_stage s;
  reporting_object object(0);
  s.objects[0] = &object;
  current_stage = &s;
  s.update(player);
  // place_enemies, then script, then each enemy's think, then objects; "fresh" shows the new enemy
  // has not stepped when the script runs.
  EXPECT_EQ(event_log, (std::vector<std::string>{"place", "script", "fresh", "think", "object"}));
}

TEST_F(StageUpdate, ObjectResults) {
  reporting_object modal(OBJECT::update_modal);
  stage.objects[3] = &modal;
  stage.update(player);
  // A modal result sets modal_ran for this update only; the next update clears it again.
  EXPECT_EQ(stage.modal_ran(), 1);

  reporting_object pickup(OBJECT::update_pickup);
  stage.objects[3] = &pickup;
  stage.update(player);
  EXPECT_EQ(stage.modal_ran(), 0);
  EXPECT_EQ(stage.pickup_messages[0].kind, 4);
  EXPECT_EQ(stage.pickup_messages[0].amount, 250);
  EXPECT_EQ(stage.pickup_messages[0].age, 0);
  // The pickup takes the first free line and leaves the rest free.
  EXPECT_EQ(stage.pickup_messages[1].kind, -1);

  // With all ten lines busy the pickup shows nothing.
  for (pickupmessage& m : stage.pickup_messages) m = {0, 1, 50};
  // With every line used, the update must leave all kinds and amounts as they were.
  const auto before = stage.pickup_messages;
  stage.update(player);
  for (int i = 0; i < STAGE::pickup_message_count; ++i) {
    EXPECT_EQ(stage.pickup_messages[i].kind, before[i].kind);
    EXPECT_EQ(stage.pickup_messages[i].amount, before[i].amount);
  }
}

TEST_F(StageUpdate, InactiveObjectsAreNotUpdated) {
  reporting_object object(OBJECT::update_modal);
  object.active = 0;
  stage.objects[0] = &object;
  stage.update(player);
  EXPECT_TRUE(event_log.empty());
  EXPECT_EQ(stage.modal_ran(), 0);
}

TEST_F(StageUpdate, DarkOverlayFadesInAndOut) {
  stage.darken_on();
  // The dark overlay rises by 2 per update and stops at 200: 99 updates give 198, the 100th gives
  // 200, and the 101st stays there.
  for (int i = 0; i < 99; ++i) stage.update(player);
  EXPECT_EQ(stage.darken_alpha, 198);
  stage.update(player);
  EXPECT_EQ(stage.darken_alpha, 200);
  stage.update(player);
  EXPECT_EQ(stage.darken_alpha, 200);
  stage.darken_off();
  // After darken_off, 100 updates bring it back to 0.
  for (int i = 0; i < 100; ++i) stage.update(player);
  EXPECT_EQ(stage.darken_alpha, 0);
  EXPECT_EQ(stage.redden_alpha, 0);

  stage.redden_on();
  stage.update(player);
  // The red overlay also rises by 2 a frame; a request of 0 takes it from 2 back to 0 and is reset
  // to -1 by the same update.
  EXPECT_EQ(stage.redden_alpha, 2);
  stage.redden_request = 0;  // any other value fades it out
  stage.update(player);
  EXPECT_EQ(stage.redden_alpha, 0);
  EXPECT_EQ(stage.redden_request, -1);
}

TEST_F(StageUpdate, ClockFromWrapsAndFrameCounter) {
  struct row {
    int wraps, frames, clock;
  };
  // The cases fit clock = clock_wraps * 60000 + frame_counter, as 2 wraps and 100 frames give
  // 120100, but 4 wraps and 59999 frames are held at 215999.
  for (const row& r : std::array<row, 3>{{{0, 3661, 3661}, {2, 100, 120100}, {4, 59999, 215999}}}) {
    stage.clock_wraps = r.wraps;
    frame_counter = r.frames;
    stage.update(player);
    EXPECT_EQ(stage.clock, r.clock);
  }
  frame_counter = 0;
  stage.clock_wraps = 3;
  // From 3 wraps, two calls end at 4, so the wrap count stops there.
  stage.count_clock_wrap();
  stage.count_clock_wrap();
  EXPECT_EQ(stage.clock_wraps, 4);
}

TEST_F(StageUpdate, GaugeTimerHoldsWhileTheEnemyLives) {
  stage.spawn_enemy(stage.walkers, 300, 420, 0);
  test_enemy& e = stage.walkers[0];
  stage.last_hit_enemy = &e;
  stage.enemy_gauge_timer = 60;
  // While the enemy lives, the timer runs down by one per update from 60 to 30 and then holds at
  // 30.
  for (int i = 0; i < 30; ++i) stage.update(player);
  EXPECT_EQ(stage.enemy_gauge_timer, 30);
  for (int i = 0; i < 10; ++i) stage.update(player);
  EXPECT_EQ(stage.enemy_gauge_timer, 30);

  stage.enemy_gauge_timer = 50;
  e.alive = 0;
  // Once the enemy is dead, a timer above 30 drops straight to 30 and then runs down to 0 in 30
  // updates.
  stage.update(player);
  EXPECT_EQ(stage.enemy_gauge_timer, 30);
  for (int i = 0; i < 30; ++i) stage.update(player);
  EXPECT_EQ(stage.enemy_gauge_timer, 0);
}

TEST_F(StageUpdate, EffectsOfAHitAdvanceInTheSameUpdate) {
  stage.spawn_enemy(stage.walkers, 300, 420, 0);
  stage.walkers[0].affinity[0] = 0;
  // Damage 10 against affinity 0 counts as 15, so hp goes from 100 to 85; both effects it starts
  // have already aged to 1 within this update.
  player.shots[0] = test_shot(2, 300, 420, 30, 10);
  stage.update(player);
  EXPECT_EQ(stage.walkers[0].hp, 85);
  EXPECT_EQ(stage.effects[0].kind, hiteffect::weak_sign);
  EXPECT_EQ(stage.effects[0].age, 1);
  EXPECT_EQ(stage.effects[1].kind, hiteffect::spark);
  EXPECT_EQ(stage.effects[1].age, 1);
}

TEST_F(StageUpdate, PlayerHitTimerRunsDown) {
  stage.player_hit_timer = 2;
  stage.update(player);
  stage.update(player);
  stage.update(player);
  // From 2, the third update finds it at 0 and leaves it there.
  EXPECT_EQ(stage.player_hit_timer, 0);
}

TEST_F(StageUpdate, BulletClearSparesContactBoxes) {
  test_contact_enemy carrier;
  stage.enemy_slots[0] = &carrier;
  stage.spawn_enemy(&carrier, 1, 300, 420, 0);
  carrier.fire_shot(1, 300, 400, 0.0, 2);
  // Kind 99 is the carrier's contact box and kind 2 the fired shot; the clear removes only the
  // shot and takes one off the timer.
  ASSERT_EQ(carrier.shots[0].kind, 99);
  ASSERT_EQ(carrier.shots[1].kind, 2);
  player.bullet_clear_timer = 2;
  stage.update(player);
  EXPECT_EQ(player.bullet_clear_timer, 1);
  EXPECT_EQ(carrier.shots[0].kind, 99);
  EXPECT_EQ(carrier.shots[1].kind, 0);
}

TEST_F(StageUpdate, OnlyTheLowestPlatformCarriesThePlayer) {
  test_platform boards[2];
  stage.set_enemy_slots(2);
  stage.enemy_slots[0] = &boards[0];
  stage.enemy_slots[1] = &boards[1];
  for (int i = 0; i < 2; ++i) {
    ASSERT_EQ(stage.spawn_enemy(boards, 2, 100, 300, 1), i);
  }
  // The boards move by 2 and 5; the player, standing on both, moves only by the slot-0 board's 2,
  // from 110 to 112.
  boards[0].set_params(2, 0);
  boards[1].set_params(5, 0);
  player.x = 110;
  player.y = 270;  // standing on both tops (bottom edge at y 300)
  player.grounded = 1;
  stage.update(player);
  EXPECT_EQ(boards[0].x, 102);
  EXPECT_EQ(boards[1].x, 105);
  EXPECT_EQ(player.x, 112);
}

TEST_F(StageUpdate, EnemyRidersAndAPlatformThatHasDied) {
  // A walker on the floor and two boards whose tops lie on the floor line:
  // the lowest board carries it. A board no longer alive still hands over
  // its last displacement, since only the rider must be alive.
  struct row {
    const char* name;
    int first_alive, walker_x;
  };
  const std::array<row, 2> rows{{
      {"both boards alive: the lower slot carries", 1, 102},
      {"the lower board has died, its last move 3", 0, 103},
  }};
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    test_stage s;
    current_stage = &s;
    s.enemy_slots[1] = &s.platforms[0];
    s.enemy_slots[2] = &s.platforms[1];
    ASSERT_EQ(s.spawn_enemy(s.walkers, 100, test_stage::floor_y - 30, 0), 0);
    for (int i = 0; i < 2; ++i) {
      ASSERT_EQ(s.spawn_enemy(s.platforms, 100, test_stage::floor_y, 1), i);
    }
    s.platforms[0].set_params(2, 0);
    s.platforms[1].set_params(5, 0);
    if (r.first_alive == 0) {
      s.platforms[0].alive = 0;
      // Its x of 103 and carry_dx of 3 are the last move, which the walker still receives.
      s.platforms[0].x = 103;  // stood at 100 before its last move
      s.platforms[0].carry_dx = 3;
    }
    s.update(player);
    EXPECT_EQ(s.walkers[0].x, r.walker_x);
    EXPECT_EQ(s.platforms[1].x, 105);
  }
}

TEST_F(StageUpdate, StunnedEnemyShotsStandStill) {
  // The tick counts the stun down first; the shots move once it is below 1.
  struct row {
    int stun, age_after;
  };
  // Stun 0 and 1 reach below 1 after the count-down, so the shot ages to 1; stun 2 stays at 1 and
  // the shot keeps age 0.
  for (const row& r : std::array<row, 3>{{{0, 1}, {1, 1}, {2, 0}}}) {
    test_stage s;
    current_stage = &s;
    ASSERT_EQ(s.spawn_enemy(s.walkers, 300, test_stage::floor_y - 30, 0), 0);
    test_enemy& e = s.walkers[0];
    e.stun = r.stun;
    e.shots[1] = test_shot(98, 500, 100, 10, 0);  // a sparkle that only ages
    e.shots[1].active = 0;
    s.update(player);
    EXPECT_EQ(e.shots[1].age, r.age_after) << r.stun;
  }
}

TEST_F(StageUpdate, NameKeepsFiftyNineBytes) {
  const std::string long_ascii(70, 'a');
  stage.set_name(long_ascii.c_str());
  char out[60];
  stage.get_name(out);
  // Sixty bytes with the terminator leave 59 for the text.
  EXPECT_EQ(std::strlen(out), 59u);

  // 30 two-byte characters: the 30th would need bytes 59 and 60.
  std::string wide;
  for (int i = 0; i < 30; ++i) wide += "あ";
  stage.set_name(wide.c_str());
  stage.get_name(out);
  // The cut does not split a two-byte character, so 29 whole characters, 58 bytes, remain.
  EXPECT_EQ(std::strlen(out), 58u);
  stage.set_name("テスト");
  stage.get_name(out);
  EXPECT_STREQ(out, "テスト");
}

TEST_F(StageUpdate, CountersAndSetters) {
  stage.set_kill_count(4);
  stage.set_damage_taken(17);
  stage.set_background(9);
  stage.great = 1;
  EXPECT_EQ(stage.kill_count(), 4);
  EXPECT_EQ(stage.damage_taken(), 17);
  EXPECT_EQ(stage.background, 9);
  EXPECT_EQ(stage.is_great(), 1);
  EXPECT_EQ(stage.doors_in_use(), 0);
  stage.door_count = 25;  // never more than the table holds
  // doors_in_use is capped at 20 whatever door_count holds.
  EXPECT_EQ(stage.doors_in_use(), 20);
  EXPECT_EQ(stage.slot(3), nullptr);
  // In a fresh test_stage both lookups return nullptr.
  EXPECT_EQ(stage.object_at(20), nullptr);
}

TEST_F(StageUpdate, ClearSequenceLastsItsFrames) {
  struct row {
    int great, frames;
  };
  for (const row& r : std::array<row, 2>{{{0, 270}, {1, 330}}}) {
    test_stage s;
    s.clear_state = 1;
    s.great = r.great;
    int n = 0;
    // The limit of 1000 ends the loop if the sequence never leaves state 1.
    while (s.clear_state == 1 && n < 1000) {
      s.run_clear();
      ++n;
    }
    // The sequence lasts 270 frames, or 330 when great is set, and ends in state 2 with
    // clear_frame equal to that count.
    EXPECT_EQ(n, r.frames);
    EXPECT_EQ(s.clear_frame, r.frames);
    EXPECT_EQ(s.clear_state, 2);
  }
}

TEST(StageDoors, WalkInNeedsAllConditions) {
  door d;
  d.set(100, 400, 30, 40, 105);
  EXPECT_EQ(d.active, 1);
  EXPECT_EQ(d.kind, 0);
  EXPECT_EQ(d.target_stage, 105);
  UNIT p;
  p.width = 30;
  p.height = 30;
  p.y = 420;  // bottom edge on the door's floor line, y 450
  p.state = 1;
  game_input.up_pressed = 1;
  struct row {
    int x, expected;
  };
  for (const row& r : std::array<row, 4>{{{81, 1}, {139, 1}, {80, 0}, {140, 0}}}) {
    p.x = r.x;
    // With a 30-wide player, entry holds for x 81 through 139 and fails one step beyond either
    // end.
    EXPECT_EQ(d.can_enter(p), r.expected) << r.x;
  }
  p.x = 100;
  p.state = 0;
  EXPECT_EQ(d.can_enter(p), 0);
  p.state = 1;
  // One pixel above the floor line is enough to refuse entry.
  p.y = 419;
  EXPECT_EQ(d.can_enter(p), 0);
  p.y = 420;
  game_input.up_pressed = 0;
  // Only up_pressed opens the door; holding up is not enough.
  game_input.up = 1;  // held, not just pressed
  EXPECT_EQ(d.can_enter(p), 0);
  game_input.up_pressed = 1;
  d.active = 0;
  EXPECT_EQ(d.can_enter(p), 0);
  // game_input is global, so both fields are reset for the tests that follow.
  game_input.up_pressed = 0;
  game_input.up = 0;
}

}  // namespace
