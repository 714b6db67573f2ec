// The shape every enemy class shares: the constant table, the tick order
// seen from a class, the dying sequence, facing and aiming, the walking
// step with its ledge tests, and images from sheets.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "enemies/sample_enemy.h"

namespace {

using EnemyShape = enemy_shape_test;

// A freshly built sample_walker carries its class constants: hp starts equal to max_hp, and slot 0
// is the contact box with the same power of 20 as the body. It stays inactive until a spawn.
TEST_F(EnemyShape, BuildAppliesTheConstantTableAndArmsTheContactBox) {
  const sample_walker e;
  EXPECT_EQ(e.max_hp, 40);
  EXPECT_EQ(e.hp, 40);
  EXPECT_EQ(e.width, 50);
  EXPECT_EQ(e.height, 50);
  EXPECT_EQ(e.power, 20);
  EXPECT_EQ(e.shot_slots, 2);
  EXPECT_EQ(e.flying, 0);
  EXPECT_EQ(e.rideable, 0);
  EXPECT_EQ(e.has_contact_shot, 1);
  EXPECT_EQ(e.affinity[elements::strike], ENEMY::resists);
  EXPECT_EQ(e.affinity[elements::slash], ENEMY::weak);
  EXPECT_EQ(e.affinity[elements::pierce], ENEMY::normal);
  EXPECT_EQ(e.shots[0].kind, shot::contact_kind);
  EXPECT_EQ(e.shots[0].power, 20);
  EXPECT_EQ(e.alive, 0) << "built inactive; a spawn brings it in";
}

TEST_F(EnemyShape, WalkerSpawnedInTheAirFallsInStateZeroThenWalks) {
  std::array<sample_walker, 1> walkers{};
  // spawn_enemy returns the slot it filled. It returns -1 when no element is free, as the second
  // spawn below shows.
  ASSERT_EQ(stage.spawn_enemy(walkers, 100, 50, 1), 0);
  sample_walker& e = walkers[0];
  int frames = 0;
  // The 60-frame bound stops the loop if the walker never lands, so a broken fall fails the counts
  // below instead of hanging.
  while (e.state == 0 && frames < 60) {
    e.tick(player);
    ++frames;
    EXPECT_EQ(e.x, 100) << "no step while airborne, frame " << frames;
  }
  EXPECT_EQ(frames, 15);  // 1, 2, ... 11, then 11 a frame; the 15th stops on the floor
  EXPECT_EQ(e.state, 1);
  EXPECT_EQ(e.y, standing_y);
  e.tick(player);
  // The first tick after landing walks one 3-pixel step, from 100 to 103.
  EXPECT_EQ(e.x, 103);

  // Placed on the ground it lands in its first tick.
  ASSERT_EQ(stage.spawn_enemy(walkers, 100, standing_y, 1), -1) << "the one element is in play";
  // Clearing alive frees the only slot, so the next spawn reuses index 0 and the reference e stays
  // valid.
  walkers[0].alive = 0;
  ASSERT_EQ(stage.spawn_enemy(walkers, 100, standing_y, 1), 0);
  // Spawned already standing, its first tick only lands it in state 1 without moving. Walking
  // starts on the second tick.
  e.tick(player);
  EXPECT_EQ(e.state, 1);
  EXPECT_EQ(e.x, 100);
  e.tick(player);
  EXPECT_EQ(e.x, 103);
}

// With hp 0 and stun 5, one tick still enters dying state 10 with its timer at 1. The stun counts
// down to 4 in the same tick, and the contact shot is switched off.
TEST_F(EnemyShape, BeatenWhileStunnedStillRunsItsDying) {
  sample_walker e;
  e.x = 100;
  e.y = standing_y;
  e.alive = 1;
  e.state = 1;
  e.hp = 0;
  e.stun = 5;
  e.tick(player);
  EXPECT_EQ(e.state, 10);
  EXPECT_EQ(e.state_timer, 1);
  EXPECT_EQ(e.stun, 4);
  EXPECT_EQ(count_log("play Sound\\nochi00.wav"), 1);
  EXPECT_EQ(e.shots[0].active, 0.0);
}

// Each variant calls run_dying once per timer value from 0 to its end and compares the shown image
// with its expected cell. Afterwards the body is gone and the timer has passed the end by one.
TEST_F(EnemyShape, DyingSequenceFrames) {
  constexpr image_group nochi = images("Image\\nochi01.png");
  constexpr image_group two_cells = images("Image\\step.png");
  constexpr int32_t blank = -1;
  struct variant {
    const char* name;
    dying_sequence dying;
    // By timer 0..30, blank for the blank image; at the end timer the body
    // keeps its last dying picture (or the blink's blank on odd timers).
    std::array<int32_t, 31> cells;
    int32_t end;
  };
  // Short alias so each 31-entry cell row fits on one line.
  constexpr int32_t b = blank;
  const std::array<variant, 4> variants{{
      {"standard: cells 2, 3, 4, then blinking on 4",
       {.sheet = nochi, .frames = dying_frames::five_each, .cell = 2},
       {2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, b, 4, b, 4, b, 4, b, 4, b, 4, b, 4, b, 4, b, 4},
       30},
      {"shorter: blinking from timer 1",
       {.sheet = nochi, .frames = dying_frames::fixed, .cell = 2, .blink_from = 1},
       {2, b, 2, b, 2, b, 2, b, 2, b, 2, b, 2, b, 2, b, 2, b, 2, b, 2, b, 2, b, 2, b, 2, b, 2, b, 2},
       30},
      {"two cells every frame, gone at 28 without blinking",
       {.sheet = nochi, .frames = dying_frames::alternating, .cell = 0, .blink_from = 28, .end = 28},
       {0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 1, b, b},
       28},
      {"ten frames a cell past the sheet's end shows nothing",
       {.sheet = two_cells, .frames = dying_frames::ten_each, .cell = 0, .blink_from = 28, .end = 28},
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, b, b, b, b, b, b, b, b, b, b, b},
       28},
  }};
  for (const variant& v : variants) {
    SCOPED_TRACE(v.name);
    sample_walker e;
    e.alive = 1;
    e.state = 10;
    // The loop runs end + 1 calls. The assert before each call shows the body is still alive going
    // into the final call at timer end, and only that call clears alive.
    for (int32_t t = 0; t <= v.end; ++t) {
      ASSERT_EQ(e.alive, 1) << "timer " << t;
      e.run_dying(v.dying);
      const int32_t want = v.cells[static_cast<size_t>(t)];
      // Entries marked blank compare against blank_image(). Any other entry indexes the variant's
      // own sheet.
      const kit_handle picture = want == blank ? blank_image() : v.dying.sheet[want];
      EXPECT_EQ(e.image, picture) << "timer " << t;
    }
    EXPECT_EQ(e.alive, 0);
    EXPECT_EQ(e.state_timer, v.end + 1) << "the timer goes on counting";
  }
  // Four variants each play the dying sound once, at timer 0, so four plays in all.
  EXPECT_EQ(count_log("play Sound\\nochi00.wav"), 4) << "once each, at timer 0";
}

// Checks the player's hp after one stage frame with the player standing inside the walker's box.
// Only the case whose dying sequence turns the contact box off gives zero damage.
TEST_F(EnemyShape, DyingBodyStopsHurtingFromItsFirstDyingFrame) {
  dying_sequence keeps_hurting = sample_walker::standard_dying;
  keeps_hurting.contact_off = false;
  const struct {
    const char* name;
    int32_t hp;
    dying_sequence dying;
    int32_t player_damage;
  } cases[] = {
      {"alive, its touch hurts", 40, sample_walker::standard_dying, 20},
      {"beaten, the first dying frame is harmless", 0, sample_walker::standard_dying, 0},
      {"a class that keeps its contact box", 0, keeps_hurting, 20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // dying is a static member, so assigning it changes the sequence for every sample_walker. Each
    // case sets it before spawning.
    sample_walker::dying = c.dying;
    std::array<sample_walker, 1> walkers{};
    ASSERT_EQ(stage.spawn_enemy(walkers, 200, standing_y, 1), 0);
    // The player is kept far away during the landing frame, so the contact box can move onto the
    // walker without touching anyone.
    player.x = 20;
    player.y = 0;
    stage.update(player);  // lands; its box follows it
    walkers[0].hp = c.hp;
    // Ten pixels right of the walker's left edge and at its height, the player is inside the 50x50
    // body.
    player.x = walkers[0].x + 10;
    player.y = standing_y;
    // Full hp and no blink, so any damage from the contact box shows up in the hp compared below.
    player.hp = 500;
    player.blink = 0;
    stage.update(player);
    EXPECT_EQ(player.hp, 500 - c.player_damage);
    walkers[0].alive = 0;  // out of the slot for the next case
  }
}

// Dirties params, anim counter and hp, then ticks until the dying sequence clears alive. Forty
// frames covers the standard sequence's end at timer 30.
TEST_F(EnemyShape, RespawnedElementStartsAfresh) {
  std::array<sample_walker, 1> walkers{};
  ASSERT_EQ(stage.spawn_enemy(walkers, 100, standing_y, 1), 0);
  sample_walker& e = walkers[0];
  e.set_params(60, 150);
  e.set_anim_counter(7);
  e.hp = 0;
  for (int frame = 0; frame < 40 && e.alive == 1; ++frame) e.tick(player);
  ASSERT_EQ(e.alive, 0);
  ASSERT_EQ(e.state, 10);

  // The respawn at a new spot must restore every checked field to its built value. That includes
  // the full 40 hp and a live contact box in slot 0.
  ASSERT_EQ(stage.spawn_enemy(walkers, 300, 20, 0), 0);
  EXPECT_EQ(e.alive, 1);
  EXPECT_EQ(e.state, 0);
  EXPECT_EQ(e.state_timer, 0);
  EXPECT_EQ(e.anim_counter, 0);
  EXPECT_EQ(e.hp, 40);
  EXPECT_EQ(e.param_a, 0);
  EXPECT_EQ(e.param_b, 0);
  EXPECT_EQ(e.facing, 0);
  EXPECT_EQ(e.shots[0].kind, shot::contact_kind);
  EXPECT_EQ(e.shots[0].active, 1.0);
}

// One player shot overlapping the walker costs it 8 hp, from 40 to 32. param_b reads 1 after that
// same frame.
TEST_F(EnemyShape, HitFlagIsRaisedBeforeTheDamage) {
  std::array<sample_walker, 1> walkers{};
  ASSERT_EQ(stage.spawn_enemy(walkers, 100, standing_y, 1), 0);
  player.shots[0] = test_shot(2, 110, standing_y + 10, 30, 8, elements::fire);
  stage.update(player);
  EXPECT_EQ(walkers[0].param_b, 1);
  EXPECT_EQ(walkers[0].hp, 32);
}

// Centres are x plus half the width in integer division, and a tie faces right (1). For example,
// width 51 gives 100 + 25 = 125, and a player at 111 with width 29 gives 111 + 14 = 125, so the
// walker faces 1.
TEST_F(EnemyShape, FacingThePlayerByIntegerHalfCentres) {
  const struct {
    int32_t enemy_width, player_x, player_width, facing;
  } cases[] = {
      {50, 110, 30, 1},  // centres 125 and 125: level counts as right
      {50, 109, 30, 0},  // 124 against 125
      {51, 111, 29, 1},  // 125 (100 + 25) against 125 (111 + 14)
      {51, 110, 29, 0},  // 124
      {50, 400, 30, 1},
  };
  for (const auto& c : cases) {
    sample_walker e;
    e.x = 100;
    e.width = c.enemy_width;
    // Facing is preset to the opposite answer, so each case proves face_player writes the value
    // and does not just leave it.
    e.facing = 1 - c.facing;
    UNIT target;
    target.x = c.player_x;
    target.width = c.player_width;
    e.face_player(target);
    EXPECT_EQ(e.facing, c.facing) << "player at " << c.player_x << " width " << c.player_width;
  }
}

// aim_at gives atan2 of the vertical and horizontal gaps between centres. A player at (211, 10)
// has centre (226, 25), which against the walker's (125, 125) gives atan2(-100, 101).
TEST_F(EnemyShape, AimedAngleAndCentredShot) {
  const struct {
    int32_t player_x, player_y;
    double angle;
  } cases[] = {
      {210, 110, 0.0},                        // straight right
      {110, 210, std::atan2(100.0, 0.0)},     // straight down
      {10, 110, std::atan2(0.0, -100.0)},     // straight left
      {211, 10, std::atan2(-100.0, 101.0)},   // up and right
  };
  for (const auto& c : cases) {
    sample_walker e;  // 50x50 at (100, 100): centre (125, 125)
    e.x = 100;
    e.y = 100;
    UNIT target;  // 30x30: centre at +15
    target.x = c.player_x;
    target.y = c.player_y;
    target.width = target.height = 30;
    EXPECT_DOUBLE_EQ(e.aim_at(target), c.angle) << c.player_x << "," << c.player_y;
  }
  sample_walker e;
  e.x = 100;
  e.y = 100;
  // The return value is the slot filled. The shot's x and y of 110 are the 125 centre less 15, and
  // its power of 40 is twice the body's.
  ASSERT_EQ(e.fire_from_centre(e.power * 2, 30, 0.5, 3), 1) << "slot 0 is the contact box";
  EXPECT_EQ(e.shots[1].x, 110.0);
  EXPECT_EQ(e.shots[1].y, 110.0);
  EXPECT_EQ(e.shots[1].power, 40);
}

// walk_step moves the walker by speed in its facing direction and returns 1 only when a wall or
// the map edge stopped it. The ledge and turn rules decide whether a missing floor undoes the step
// and when the facing flips.
TEST_F(EnemyShape, WalkingStepTurnsAtWallsAndLedges) {
  std::array<test_platform, 1> boards{};
  const struct {
    const char* name;
    int32_t x, facing, speed;
    ledge_rule ledge;
    turn_rule turn;
    bool bridge;  // a board over the gap at x 300, top 200
    int32_t end_x, end_facing, walled;
  } cases[] = {
      {"open floor", 100, 1, 3, ledge_rule::none, turn_rule::next_frame, false, 103, 1, 0},
      {"wall ahead turns", 498, 1, 3, ledge_rule::none, turn_rule::next_frame, false, 500, 0, 1},
      {"wall ahead, same-frame turn steps back", 498, 1, 3, ledge_rule::none,
       turn_rule::same_frame, false, 497, 0, 1},
      {"map edge walking left only turns", 1, 0, 3, ledge_rule::none, turn_rule::same_frame,
       false, 0, 1, 1},
      {"walls only: walks over the gap", 298, 1, 3, ledge_rule::none, turn_rule::next_frame,
       false, 301, 1, 0},
      {"probe: nothing underfoot, steps back and turns", 298, 1, 3, ledge_rule::probe,
       turn_rule::next_frame, false, 298, 0, 0},
      {"probe: steps back without turning", 298, 1, 3, ledge_rule::probe_no_turn,
       turn_rule::next_frame, false, 298, 1, 0},
      {"probe walking left", 402, 0, 3, ledge_rule::probe, turn_rule::next_frame, false, 402, 1, 0},
      {"probe stands on a board", 298, 1, 3, ledge_rule::probe, turn_rule::next_frame, true,
       301, 1, 0},
      {"probe: still half on the floor", 247, 1, 3, ledge_rule::probe, turn_rule::next_frame,
       false, 250, 1, 0},
      {"tile test: the leading edge is over the gap", 247, 1, 3, ledge_rule::tile,
       turn_rule::next_frame, false, 250, 0, 0},
      {"tile test ignores the board", 247, 1, 3, ledge_rule::tile, turn_rule::next_frame, true,
       250, 0, 0},
      {"tile test: code 5 is floor", 451, 0, 3, ledge_rule::tile, turn_rule::next_frame, false,
       448, 0, 0},
      {"tile test: code 5 counts as a ledge", 451, 0, 3, ledge_rule::tile_or_slowing,
       turn_rule::next_frame, false, 448, 1, 0},
  };
  // For example, walking right from 498 at speed 3 stops against the wall at 500. With the
  // same-frame turn rule it steps back one pixel, to 497, and faces left.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Boards are cleared every case, so the bridge from one case never stands under a later one.
    for (test_platform& board : boards) board.alive = 0;
    if (c.bridge) {
      ASSERT_NE(stage.spawn_enemy(boards, 300, floor_top, 1), -1);
      // Widened to 100 pixels so the board covers the whole gap under the probe.
      boards[0].width = 100;  // spans the whole gap
    }
    sample_walker e;
    e.x = c.x;
    e.y = standing_y;
    e.facing = c.facing;
    // The walker's y must never change: the step is horizontal only, even when it stands on a
    // board.
    EXPECT_EQ(e.walk_step(c.speed, c.ledge, c.turn), c.walled);
    EXPECT_EQ(e.x, c.end_x);
    EXPECT_EQ(e.y, standing_y);
    EXPECT_EQ(e.facing, c.end_facing);
  }
}

// animate picks the cell anim_counter / frames_per_cell, or that value modulo wrap_cells when
// wrap_cells is nonzero. It then adds one to the counter and resets it to 0 once it passes last. A
// cell outside the sheet, or a negative counter, shows the blank image.
TEST_F(EnemyShape, ImageFromASheetByCounter) {
  const struct {
    int32_t anim, frames_per_cell, last, wrap_cells;
    int32_t cell, next_anim;
  } cases[] = {
      {0, 10, 19, 0, 0, 1},  {9, 10, 19, 0, 0, 10}, {10, 10, 19, 0, 1, 11},
      {19, 10, 19, 0, 1, 0},  // wraps from 19 to 0
      {20, 10, 20, 2, 0, 0},  // cell (anim / 10) modulo 2
      {50, 10, 99, 0, -1, 51},  // cell 5 of a five-cell sheet: blank
      {-10, 10, 99, 0, -1, -9},
  };
  for (const auto& c : cases) {
    sample_walker e;
    e.anim_counter = c.anim;
    e.animate(sample_walker::sheet, c.frames_per_cell, c.last, c.wrap_cells);
    const kit_handle want = c.cell < 0 ? blank_image() : sample_walker::sheet[c.cell];
    EXPECT_EQ(e.image, want) << "anim " << c.anim;
    EXPECT_EQ(e.anim_counter, c.next_anim) << "anim " << c.anim;
  }
  // Past the end of a sheet is never the next file's first picture.
  EXPECT_EQ(sheet_cell(images("Image\\nochi01.png"), 5), blank_image());
  // The lookup past the sheet's fifth picture does not run into the next image group.
  EXPECT_NE(sheet_cell(images("Image\\nochi01.png"), 5), images("Image\\nochi02.png")[0]);
  EXPECT_EQ(sheet_cell(images("Image\\nochi01.png"), 4), images("Image\\nochi01.png")[4]);
}

}  // namespace
