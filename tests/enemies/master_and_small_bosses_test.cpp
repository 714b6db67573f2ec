// The hermit master and the four small bosses in a walled room with the
// player placed: their numbers, the master's drift, volleys, guard change,
// dashes and escape, the strong nochi's rise by its hit points and its
// answer to hits, the giants' rolls and jumps, the curse's curtain and
// spots, and how each dies and counts its kill. Random draws are pinned by
// the kit's fixed seed.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "actors/angles.h"
#include "enemies/master.h"
#include "enemies/nochi00.h"
#include "enemies/nochi3.h"
#include "enemies/noroi.h"
#include "enemies/rnochi2.h"
#include "fixtures/enemy_bench.h"
#include "fixtures/enemy_maker.h"
#include "fixtures/random_priming.h"
#include "platform/headless.h"

namespace {

using angles::pi;

// A room of 50-pixel cells walled on every side: the first and last
// columns, the first row and the last row are solid.
template <int Columns, int Rows>
constexpr std::array<int32_t, Columns * 20> walled_room() {
  // The table holds 20 entries per column whatever Rows is, indexed c * 20 + r, so Rows must stay
  // at 20 or below; entries left at zero are open and entries set to 1 are solid.
  std::array<int32_t, Columns * 20> table{};
  for (int c = 0; c < Columns; ++c) {
    for (int r = 0; r < Rows; ++r) {
      // Only the border cells are solid. For small_room with 13 columns and 10 rows, that is
      // columns 0 and 12 and rows 0 and 9, leaving the open area between the outer 50-pixel cells.
      if (c == 0 || c == Columns - 1 || r == 0 || r == Rows - 1) table[c * 20 + r] = 1;
    }
  }
  // The table is built in a constant expression, so both rooms below are fixed before any test
  // runs.
  return table;
}
// 640x480: open from x 50 to 599 and from y 50 to 449.
constexpr auto small_room = walled_room<13, 10>();
// 800x700: open from x 50 to 749 and from y 50 to 649.
constexpr auto large_room = walled_room<16, 14>();

// Every test starts in the 640x480 small room; tests that need more space switch rooms themselves.
class MasterAndSmallBosses : public enemy_bench {
 protected:
  void SetUp() override {
    enemy_bench::SetUp();
    stage.map.load(640, 480, small_room);
  }

  // This replaces the loaded map, so it must run before enemies are placed. Later tests call it as
  // their first step.
  void use_large_room() { stage.map.load(800, 700, large_room); }

  // The player's centre at a point.
  void player_centre_at(int32_t cx, int32_t cy) {
    // park_player positions the player by the top-left corner, so half the player's size is taken
    // off to put the centre on (cx, cy).
    park_player(cx - player.width / 2, cy - player.height / 2);
  }
};

TEST_F(MasterAndSmallBosses, ConstantTable) {
  const struct {
    const char* name;
    built_numbers built;
    built_numbers want;
  } cases[] = {
      {"master", numbers_of<master>(), {950, 200, 200, 30, 200, 1, 0, "0=3"}},
      {"nochi00", numbers_of<nochi00>(), {1000, 50, 50, 30, 200, 0, 1, "0=2 1=0"}},
      {"nochi3", numbers_of<nochi3>(), {200, 200, 200, 30, 50, 0, 1, "0=2 1=0"}},
      {"rnochi2", numbers_of<rnochi2>(), {600, 200, 200, 45, 1, 0, 1, "0=2 1=0"}},
      {"noroi", numbers_of<noroi>(), {700, 250, 200, 60, 200, 0, 0, ""}},
  };
  // The whole built record is compared at once, and the enemy's name goes with any failure.
  for (const auto& c : cases) EXPECT_EQ(c.built, c.want) << c.name;
}

// ---- the master ----

TEST_F(MasterAndSmallBosses, MasterDriftsDiagonallyAndBouncesOffWalls) {
  // One frame to start, 61 of drift at (-1, -1), then the volleys.
  const struct {
    // x_after and y_after are where the master stands after 62 frames: one starting frame and 61
    // drift frames.
    int32_t x, y;
    int32_t x_after, y_after;
  } cases[] = {
      {200, 150, 139, 89},
      // Five steps to the walls at 50, one blocked, then 55 back out.
      {55, 55, 105, 105},
  };
  // From (200, 150), 61 steps of (-1, -1) reach (139, 89). From (55, 55), five steps reach the
  // walls at 50, one step is blocked, and 55 steps of (+1, +1) end at 105.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "from " << c.x << ", " << c.y);
    master m;
    put(m, c.x, c.y, 0);
    // The first frame starts the drift with both direction parameters at -1.
    steps(m, 1);
    EXPECT_EQ(m.state, 1);
    EXPECT_EQ(m.param_a, -1);
    EXPECT_EQ(m.param_b, -1);
    // The drift is still on after 60 more frames; the next frame hands over to the volleys, state
    // 2.
    steps(m, 60);
    EXPECT_EQ(m.state, 1);
    steps(m, 1);
    EXPECT_EQ(m.state, 2);
    EXPECT_EQ(m.x, c.x_after);
    EXPECT_EQ(m.y, c.y_after);
    // scratch holds the full 950 hit points at this point. The charge tests later read it as the
    // phase's starting hit points.
    EXPECT_EQ(m.scratch, 950);
  }
}

// At (139, 89) after its drift the master's centre is (239, 189); the
// player's centre (465, 415) lies along the diagonal from it. Frame 30 of
// the volleys is frame 92.
const double toward_player = std::atan2(226.0, 226.0);

// Each offset becomes one expected shot at the master's centre (239, 189) plus that offset. Every
// shot in the list shares the same frame, kind, power and angle.
shot_log at_points(int32_t frame, int32_t kind, int32_t power, double angle,
                   std::initializer_list<std::pair<int32_t, int32_t>> offsets) {
  shot_log shots;
  for (const auto& [dx, dy] : offsets) shots.push_back({frame, kind, angle, 239 + dx, 189 + dy, power});
  return shots;
}

// The parts are concatenated in the order they are given.
shot_log joined(std::initializer_list<shot_log> parts) {
  shot_log all;
  for (const shot_log& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// The fan heads widened by each spread, from the centre less 15.
shot_log fan_frame(int32_t frame, std::initializer_list<double> spread) {
  // There are three heads: straight at the player and a quarter turn of pi/4 to either side. Each
  // spread value widens every head, so one frame yields 3 x spread.size() shots, all from (224,
  // 174).
  const double aim = toward_player;
  shot_log shots;
  for (const double head : {aim, aim - pi / 4, aim + pi / 4}) {
    for (const double d : spread) shots.push_back({frame, 3, head + d, 224, 174, 15});
  }
  return shots;
}

// The roll drawn when the volleys begin picks the pattern: 0-39 the block, 40-69 the arrowhead,
// 70-100 the fans. At 400 HP each pattern gains extra shots, and the fans gain two more frames.
TEST_F(MasterAndSmallBosses, MasterVolleysByTheirRollAndStrength) {
  const shot_log block = at_points(92, 20, 15, toward_player,
                                   {{-45, -15}, {15, -15}, {-15, -45}, {-15, 15}, {-45, -45},
                                    {-45, 15}, {15, -45}, {15, 15}});
  const shot_log block_outer = at_points(92, 20, 15, toward_player,
                                         {{-65, -15}, {35, -15}, {-15, -65}, {-15, 35},
                                          {-65, -65}, {-65, 35}, {35, -65}, {35, 35}});
  const shot_log arrowhead =
      at_points(92, 3, 30, toward_player,
                {{-15, -45}, {-25, -30}, {-5, -30}, {-35, -15}, {5, -15}, {-45, 0}, {15, 0},
                 {-55, 15}, {-35, 15}, {-15, 15}, {5, 15}, {25, 15}});
  const shot_log wings =
      joined({at_points(92, 3, 30, toward_player + pi / 6, {{-15, -30}, {-30, 0}, {0, 0}}),
              at_points(92, 3, 30, toward_player - pi / 6, {{-15, -30}, {-30, 0}, {0, 0}})});
  const shot_log fans = joined({fan_frame(92, {0.0}), fan_frame(97, {-pi / 32, pi / 32}),
                                fan_frame(102, {-pi / 16, pi / 16})});
  const shot_log fans_strong =
      joined({fans, fan_frame(107, {-pi / 32, pi / 32}), fan_frame(112, {0.0})});

  const struct {
    const char* name;
    int lowest_roll, highest_roll;
    int32_t hp;
    shot_log shots;
    int32_t last_frame;  // the volleys are over: state 0
  } cases[] = {
      {"the block", 0, 39, 950, block, 92},
      {"the block at 400 HP", 0, 39, 400, joined({block, block_outer}), 92},
      {"the arrowhead", 40, 69, 950, arrowhead, 92},
      {"the arrowhead at 400 HP", 40, 69, 400, joined({arrowhead, wings}), 92},
      {"the fans", 70, 100, 950, fans, 102},
      {"the fans at 400 HP", 70, 100, 400, fans_strong, 112},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // skip counts the draws that come before the first one within the case's range; a negative
    // value fails the case.
    const int skip =
        first_draw(100, [&](int r, int) { return r >= c.lowest_roll && r <= c.highest_roll; });
    ASSERT_GE(skip, 0);
    master m;
    put(m, 200, 150, 0);
    m.hp = c.hp;
    player_centre_at(465, 415);
    // The random stream is restarted and advanced after the spawn, so the roll made at the start
    // of the volleys is the draw chosen above.
    rewind_random();
    skip_draws(skip);
    // The volleys must still be running one frame before last_frame and must be over after it. For
    // example, the strong fans end at frame 112 instead of 102.
    steps(m, c.last_frame - 1);
    EXPECT_EQ(m.state, 2);
    steps(m, 1);
    EXPECT_EQ(m.state, 0);
    // Angles are compared within 1e-12.
    expect_shots(fired, c.shots, 1e-12, true);
    EXPECT_EQ(count_log("play Sound\\e_upepe.wav"), 1);
    // Only the fans case is checked for a new diagonal. The next two draws, each 0 or 1, map
    // through 2 * d - 1 to -1 or +1; a first draw of 0 gives param_a -1.
    if (c.lowest_roll == 70) {
      // A new diagonal from the next two draws.
      const int first = draw_after(skip + 1, 1);
      const int second = draw_after(skip + 2, 1);
      EXPECT_EQ(m.param_a, 2 * first - 1);
      EXPECT_EQ(m.param_b, 2 * second - 1);
    }
    // The log is cleared so the next case's sound count starts from zero.
    headless::clear_sound_log();
  }
}

// The charge begins at the end of a drift once 200 HP are lost since the
// phase began: spawned, one frame, then the hit points set.
class MasterCharge : public MasterAndSmallBosses {
 protected:
  void SetUp() override {
    MasterAndSmallBosses::SetUp();
    put(m, 200, 150, 0);
    // One frame is run so the drift has begun before a test sets the hit points.
    frames(1);
  }
  // Stage frames until the charge's frame n is the next one.
  void before_charge_frame(int32_t n) {
    // The loop stops one frame before charge frame n, so the test's next frame is frame n. It
    // gives up after 400 stage frames, and then the ASSERT fails.
    for (int i = 0; i < 400 && !(m.state == 3 && m.state_timer == n - 1); ++i) frames(1);
    ASSERT_EQ(m.state, 3);
  }
  master m;
};

// The cases show the guard in three stages: while drifting, strike is blocked and slash and pierce
// land; through charge frame 59 both strike and slash are blocked; from frame 60 strike lands and
// slash and pierce are blocked.
TEST_F(MasterCharge, TheGuardChangesWithTheCharge) {
  const struct {
    const char* when;
    int32_t charge_frame;  // 0: still drifting
    int32_t hit_element;
    int32_t damage;
  } cases[] = {
      {"drifting", 0, elements::strike, 0},
      {"drifting", 0, elements::slash, 10},
      {"drifting", 0, elements::pierce, 10},
      {"glowing", 30, elements::strike, 0},
      {"glowing", 59, elements::slash, 0},
      {"armed", 60, elements::strike, 10},
      {"armed", 60, elements::slash, 0},
      {"armed", 61, elements::pierce, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.when << " frame " << c.charge_frame << ", element "
                                    << c.hit_element);
    put(m, 200, 150, 0);
    frames(1);
    // 750 is 200 below the phase's 950, so this drift ends in a charge.
    m.hp = 750;
    if (c.charge_frame > 0) before_charge_frame(c.charge_frame);
    EXPECT_EQ(hit(m, 10, c.hit_element), c.damage);
  }
}

TEST_F(MasterCharge, ArmsAContactBoxAtFrame60AndEndsAfter200More) {
  m.hp = 750;
  before_charge_frame(59);
  put_player_on(m);
  frames(1);
  // Charge frame 59 has no contact box yet, so standing on the master costs the player nothing.
  EXPECT_EQ(player.hp, 1000) << "no touch while it glows";
  park_player();
  frames(1);
  // Frame 60 puts the contact box in shot slot 0.
  const shot& contact = m.shots[0];
  EXPECT_EQ(contact.kind, shot::contact_kind);
  EXPECT_EQ(contact.power, 30);
  EXPECT_EQ(contact.blink, 60);
  EXPECT_EQ(contact.element, elements::strike);
  EXPECT_EQ(contact.width, 200);
  // scratch now records 750, the hit points when the charge began, and the end of the charge is
  // measured from it.
  EXPECT_EQ(m.scratch, 750);
  put_player_on(m);
  frames(1);
  // One touch costs the box's power: 1000 - 30 = 970.
  EXPECT_EQ(player.hp, 970);
  park_player();

  // 199 more lost is not enough; 200 is.
  EXPECT_EQ(hit(m, 199, elements::strike), 199);
  frames(1);
  EXPECT_EQ(m.state, 3);
  EXPECT_EQ(hit(m, 1, elements::strike), 1);
  EXPECT_EQ(m.state, 3);
  frames(1);
  EXPECT_EQ(m.state, 4);
  // Ending the charge frees the contact slot and clears the contact flag. Strike becomes immune
  // while slash and pierce go back to normal.
  EXPECT_EQ(m.shots[0].kind, shot::free_kind);
  EXPECT_EQ(m.has_contact_shot, 0);
  EXPECT_EQ(m.affinity[elements::strike], ENEMY::immune);
  EXPECT_EQ(m.affinity[elements::slash], ENEMY::normal);
  EXPECT_EQ(m.affinity[elements::pierce], ENEMY::normal);

  // The escape: to its fixed point, never hit, 60 frames, then a new phase.
  headless::clear_sound_log();
  // The first escape frame puts the master at (175, 100) whatever its position, and plays the
  // clash.
  frames(1);
  EXPECT_EQ(m.x, 175);
  EXPECT_EQ(m.y, 100);
  EXPECT_EQ(count_log("play Sound\\e_clash.wav"), 1);
  // No hit lands during the escape.
  EXPECT_EQ(hit(m, 10, elements::slash), 0);
  frames(57);
  EXPECT_EQ(m.state, 4);
  frames(1);
  // The escape lasts 60 frames in all: the handover frame, this one, 57 more and the last one. It
  // then restarts the phase from state 0.
  EXPECT_EQ(m.state, 0);
  // The new phase records the current 550 as its starting hit points and draws a fresh diagonal of
  // ±1 on each axis.
  EXPECT_EQ(m.scratch, 550);
  EXPECT_EQ(std::abs(m.param_a), 1);
  EXPECT_EQ(std::abs(m.param_b), 1);
  // As at spawn, one starting frame plus 61 drift frames lead to the volleys.
  frames(62);
  EXPECT_EQ(m.state, 2) << "a new phase: volleys again";
}

TEST_F(MasterCharge, DashesStraightAtThePlayerFasterAt400OrBelow) {
  // The centre (239, 189) when the charge aims; the player's 300 right
  // and 400 down: cos 0.6, sin 0.8.
  const struct {
    // dx and dy are the per-frame steps stored when the dash aims. 401 HP still gets the slower
    // pair and 400 gets the faster one.
    int32_t hp;
    int32_t dx, dy;
  } cases[] = {{750, 2, 3}, {401, 2, 3}, {400, 3, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.hp << " HP");
    put(m, 200, 150, 0);
    steps(m, 1);
    m.hp = c.hp;
    player_centre_at(539, 589);
    // Frame 61 is the first frame in which param_a and param_b hold the dash steps.
    for (int i = 0; i < 200 && !(m.state == 3 && m.state_timer == 61); ++i) steps(m, 1);
    ASSERT_EQ(m.state_timer, 61);
    EXPECT_EQ(m.param_a, c.dx);
    EXPECT_EQ(m.param_b, c.dy);
    // Frames 62 to 69 do not move the master; it is still at x 139.
    steps(m, 8);
    EXPECT_EQ(m.x, 139);
    // With the slower pair, for example, 50 frames of (2, 3) take it from (139, 89) to (239, 239).
    steps(m, 50);  // frames 70 to 119
    EXPECT_EQ(m.x, 139 + 50 * c.dx);
    EXPECT_EQ(m.y, 89 + 50 * c.dy);
    // Frame 120 moves nothing and sets the timer back to 60, so the dash repeats from frame 61.
    steps(m, 1);
    EXPECT_EQ(m.state_timer, 60) << "frame 120 goes back to 60";
    EXPECT_EQ(m.x, 139 + 50 * c.dx);
    steps(m, 1);
    EXPECT_EQ(m.state_timer, 61);
  }
}

TEST_F(MasterCharge, BeatenMidChargeItStopsHurtingFromItsFirstDyingFrame) {
  m.hp = 750;
  before_charge_frame(65);
  stage.kill_total = 0;
  headless::clear_sound_log();
  // Damage is capped at the hit points left, so 1000 deals 750. The kill is counted at the hit
  // itself.
  EXPECT_EQ(hit(m, 1000, elements::strike), 750);
  EXPECT_EQ(stage.kill_total, 1);
  int32_t gone = 0;
  // The player stands on the body in every dying frame. The contact box must be inactive from the
  // first dying frame on.
  for (int32_t f = 1; f <= 60 && gone == 0; ++f) {
    put_player_on(m);
    frames(1);
    EXPECT_EQ(player.hp, 1000) << "the dying body hurts in dying frame " << f;
    EXPECT_EQ(m.shots[0].active, 0.0);
    if (m.alive == 0) gone = f;
  }
  // The body is gone after 29 dying frames, with one death sound and no second kill.
  EXPECT_EQ(gone, 29);
  EXPECT_EQ(count_log("play Sound\\nochi00.wav"), 1);
  EXPECT_EQ(stage.kill_total, 1);
}

// ---- the strong nochi ----

TEST_F(MasterAndSmallBosses, Nochi00RisesByItsHitPoints) {
  // Landed in frame 1, it walks while its timer reads 0 to 120 (frames 2
  // to 122); the rise is frames 123 to 172.
  const struct {
    int32_t hp;
    bool jumps;
    // Aimed shots are counted only in the first ten rise frames.
    int aimed_shots;  // kind 3, frames 123 to 132
    int waves;        // kind 10 at rise frames 20 and 40
    bool enraged;
  } cases[] = {
      {1000, false, 0, 1, false},
      {750, false, 0, 1, false},
      {749, true, 0, 2, false},
      {499, true, 10, 2, false},
      {250, true, 10, 2, false},
      {249, true, 10, 2, true},
  };
  // The cases place the thresholds: the jump starts below 750, the aimed shots below 500, the
  // second wave below 750, and the rage below 250.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.hp << " HP");
    nochi00 n;
    put(n, 60, 400, 1);
    n.hp = c.hp;
    park_player(300, 420);
    // After 122 frames the nochi is still 50 tall. Rise frame 123 makes its body and shot 0 both
    // 150 tall.
    steps(n, 122);
    EXPECT_EQ(n.state, 2);
    EXPECT_EQ(n.height, 50);
    steps(n, 1);
    EXPECT_EQ(n.height, 150);
    EXPECT_EQ(n.shots[0].height, 150);
    // Without the jump it grows upward in place, from y 400 to 300. With the jump it stands 16 px
    // higher still, at 284.
    EXPECT_EQ(n.y, c.jumps ? 400 - 100 - 16 : 300);
    // 49 more frames reach frame 172, the last rise frame.
    steps(n, 49);
    int aimed = 0;
    int waves = 0;
    for (const logged_shot& s : fired) {
      if (s.kind == 3 && s.frame >= 123 && s.frame <= 132) ++aimed;
      if (s.kind == 10) {
        ++waves;
        // Each wave goes along the facing, angle 0 to the right or pi to the left, in rise frame
        // 20 or 40, which are stage frames 142 or 162.
        EXPECT_EQ(s.angle, n.facing == 1 ? 0.0 : pi);
        EXPECT_EQ(s.power, 30);
        EXPECT_TRUE(s.frame == 142 || s.frame == 162) << s.frame;
      }
    }
    EXPECT_EQ(aimed, c.aimed_shots);
    EXPECT_EQ(waves, c.waves);
    // Once enraged it walks 8 px a frame, stays 150 tall, and no longer rises in the next 200
    // frames.
    if (c.enraged) {
      EXPECT_EQ(n.state, 1);
      EXPECT_EQ(n.param_a, 1);
      EXPECT_EQ(n.height, 150) << "tall for the rest of its life";
      const int32_t x = n.x;
      steps(n, 1);
      EXPECT_EQ(std::abs(n.x - x), 8);
      steps(n, 200);
      EXPECT_EQ(n.state, 1) << "it never rises again";
    } else {
      // Without rage it goes back to 50 tall, shot 0 included, and lands back at y 400 at once.
      EXPECT_EQ(n.height, 50);
      EXPECT_EQ(n.shots[0].height, 50);
      EXPECT_EQ(n.y, 400);
      EXPECT_EQ(n.state, 1) << "handed back to gravity, landed at once";
    }
  }
}

TEST_F(MasterAndSmallBosses, Nochi00AnswersAHitWhileWalkingWithOneRing) {
  // A ring shot aged 1 was fired in the latest frame, so this counts only the newest ring.
  const auto new_rings = [](const ENEMY& e) {
    int n = 0;
    for (const shot& s : e.shots) n += s.kind == 3 && s.age == 1 ? 1 : 0;
    return n;
  };
  nochi00 n;
  put(n, 100, 400, 1);
  // Two frames let it land and start walking.
  frames(2);
  ASSERT_EQ(n.state, 1);
  // The hit does its 10 damage at once, but the ring of five shots appears only in the next frame.
  EXPECT_EQ(hit(n, 10, 9), 10);
  EXPECT_EQ(new_rings(n), 0);
  frames(1);
  EXPECT_EQ(new_rings(n), 5);
  for (const shot& s : n.shots) {
    if (s.kind == 3) {
      EXPECT_EQ(s.power, 30);
    }
  }
  // A single hit produces only one ring.
  frames(1);
  EXPECT_EQ(new_rings(n), 0);

  // Rising, it does not answer.
  for (int i = 0; i < 200 && n.state != 2; ++i) frames(1);
  ASSERT_EQ(n.state, 2);
  frames(5);
  EXPECT_EQ(hit(n, 10, 9), 10);
  frames(2);
  EXPECT_EQ(new_rings(n), 0);
}

TEST_F(MasterAndSmallBosses, Nochi00TurnsAtAWallAndStepsBackInTheSameFrame) {
  nochi00 n;
  // From 547 it reaches 550 in two steps. In the third step it turns and moves back to 547 within
  // that same frame.
  put(n, 547, 400, 1);
  steps(n, 2);
  EXPECT_EQ(n.x, 550);
  steps(n, 1);
  EXPECT_EQ(n.facing, 0);
  EXPECT_EQ(n.x, 547);
}

// ---- the giants ----

TEST_F(MasterAndSmallBosses, GiantsWalkIdleOrJumpByTheFramesRoll) {
  const struct {
    const char* name;
    // A maker returns a fresh enemy on the heap, so each case gets its own body.
    maker build;
    int roll;
    int32_t dx;        // after the frame
    int32_t vspeed;    // after the frame's gravity step
    int32_t anim;
  } cases[] = {
      {"nochi3 walks", make<nochi3>, 59, 2, 0, 1},
      {"nochi3 idles", make<nochi3>, 60, 0, 0, 0},
      {"nochi3 idles", make<nochi3>, 94, 0, 0, 0},
      {"nochi3 jumps", make<nochi3>, 95, 0, 24, 0},
      {"nochi3 jumps", make<nochi3>, 100, 0, 24, 0},
      {"rnochi2 walks", make<rnochi2>, 0, 1, 0, 1},
      {"rnochi2 idles", make<rnochi2>, 91, 0, 0, 0},
      {"rnochi2 jumps", make<rnochi2>, 92, 0, 16, 0},
  };
  // The rolls place the bands: nochi3 walks 2 px below 60, idles from 60 to 94 and jumps from 95;
  // rnochi2 walks 1 px at 0, idles at 91 and jumps from 92.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.name << " on a roll of " << c.roll);
    const int skip = first_draw(100, [&](int r, int) { return r == c.roll; });
    ASSERT_GE(skip, 0);
    const std::unique_ptr<ENEMY> e = c.build();
    put(*e, 300, 250, 1);
    // The first frame lands the giant before the draws are pinned, so the landing uses none of the
    // chosen roll.
    steps(*e, 1);
    ASSERT_EQ(e->state, 1);
    const int32_t x = e->x;
    headless::clear_sound_log();
    rewind_random();
    skip_draws(skip);
    steps(*e, 1);
    // scratch keeps the frame's roll, and the jump sound plays only when the roll gave an upward
    // speed.
    EXPECT_EQ(e->scratch, c.roll);
    EXPECT_EQ(e->x - x, c.dx);
    EXPECT_EQ(e->vspeed, c.vspeed);
    EXPECT_EQ(e->anim_counter, c.anim);
    EXPECT_EQ(count_log("play Sound\\nochi01.wav"), c.vspeed > 0 ? 1 : 0);
    // Slots are freed so the next case's giant starts in slot 0.
    free_slots();
  }
}

TEST_F(MasterAndSmallBosses, OnlyNochi3FiresARingAtTheTopOfEachJump) {
  // The taller room gives the jump more headroom than the small room.
  use_large_room();
  const struct {
    const char* name;
    maker build;
    int jump_roll;
    int32_t top_frame;  // frames after the jump frame
    int ring_shots;
  } cases[] = {
      {"nochi3", make<nochi3>, 95, 25, 5},
      {"rnochi2", make<rnochi2>, 92, 17, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Any roll at or above the jump threshold makes the giant jump.
    const int skip = first_draw(100, [&](int r, int) { return r >= c.jump_roll; });
    const std::unique_ptr<ENEMY> e = c.build();
    put(*e, 300, 450, 1);
    steps(*e, 1);
    fired.clear();
    rewind_random();
    skip_draws(skip);
    steps(*e, 1);
    // The jump frame leaves the giant airborne in state 0, and the loop runs until it lands or
    // frame 200.
    ASSERT_EQ(e->state, 0);
    const int32_t jumped_at = frame_number;
    while (e->state == 0 && frame_number < 200) steps(*e, 1);
    EXPECT_EQ(e->state, 1) << "landed";
    // nochi3 fires five ring shots, all at the top of its jump 25 frames after the jump frame.
    // rnochi2 fires none in its 17-frame rise.
    EXPECT_EQ(static_cast<int>(fired.size()), c.ring_shots);
    for (const logged_shot& s : fired) {
      EXPECT_EQ(s.frame, jumped_at + c.top_frame);
      EXPECT_EQ(s.kind, 3);
      EXPECT_EQ(s.power, 30);
    }
    free_slots();
  }
}

// ---- the curse ----

TEST_F(MasterAndSmallBosses, NoroiDropsItsCurtainEvery100FramesOnTheGround) {
  noroi n;
  put(n, 200, 150, 1);
  steps(n, 250);
  ASSERT_EQ(n.state, 1);
  std::vector<int32_t> frames_fired;
  for (const logged_shot& s : fired) {
    // Consecutive shots from the same frame collapse into one entry, leaving one entry per
    // curtain.
    if (frames_fired.empty() || frames_fired.back() != s.frame) frames_fired.push_back(s.frame);
  }
  // 100 px of fall lands it in frame 15; the curtain falls from frame 16.
  EXPECT_EQ(frames_fired, (std::vector<int32_t>{16, 116, 216}));
  ASSERT_GE(fired.size(), 6u);
  // The first curtain's six shots run from x 50 in steps of 104 to x 570. They fall straight down
  // from y 0 with power 60.
  for (int32_t i = 0; i < 6; ++i) {
    const logged_shot& s = fired[static_cast<size_t>(i)];
    EXPECT_EQ(s.kind, 9);
    EXPECT_EQ(s.x, 50 + 104 * i);
    EXPECT_EQ(s.y, 0);
    EXPECT_EQ(s.angle, angles::half_pi);
    EXPECT_EQ(s.power, 60);
  }
}

TEST_F(MasterAndSmallBosses, NoroiMovesToAnotherSpotAtEachHitBelow400) {
  use_large_room();
  constexpr std::array<std::pair<int32_t, int32_t>, 4> spots{{{50, 50}, {50, 450}, {500, 50}, {500, 450}}};
  // Standing on the floor, landed and not blinking.
  const auto settle = [&](noroi& n) {
    // It waits up to 200 frames for the noroi to stand landed with its blink over, so a hit can
    // land.
    for (int i = 0; i < 200 && !(n.state == 1 && n.blink == 0); ++i) frames(1);
  };
  noroi n;
  put(n, 250, 450, 1);
  park_player(770, 600);  // out of the curtain's way: no sparks but the hits'
  settle(n);
  // The move is decided on the hit points before the hit. At 400 the hit leaves it in place, and
  // param_a 0 records no spot yet.
  n.hp = 400;
  EXPECT_EQ(hit(n, 10, 9), 10);
  frames(1);
  EXPECT_EQ(n.x, 250) << "400 HP before the hit: it stays";
  EXPECT_EQ(n.param_a, 0);

  // Below 400: the spot of the roll, never the one it stands on. The two
  // spark draws of the hit come before the roll.
  const struct {
    int32_t standing_on;
    int roll;
    int32_t spot;
  } cases[] = {{0, 0, 1}, {1, 0, 2}, {2, 1, 3}, {3, 1, 2}, {4, 3, 1}, {1, 3, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "on spot " << c.standing_on << ", roll " << c.roll);
    settle(n);
    n.param_a = c.standing_on;
    // The search skips the two spark draws of the hit. Advancing by skip - 2 lets the hit's sparks
    // use those two draws, so the roll lands on the chosen draw.
    const int skip = first_draw(3, [&](int r, int) { return r == c.roll; }, 2);
    ASSERT_GE(skip, 2);
    rewind_random();
    skip_draws(skip - 2);
    EXPECT_EQ(hit(n, 1, 9), 1);
    frames(1);
    EXPECT_EQ(n.param_a, c.spot);
    // param_a counts spots from 1, so spot n is read from spots[n - 1].
    EXPECT_EQ(n.x, spots[static_cast<size_t>(c.spot - 1)].first);
  }
}

// ---- dying ----

TEST_F(MasterAndSmallBosses, DyingSequencesKillsAndTouch) {
  // A cell of -1 means the blank image is expected in that dying frame.
  constexpr int32_t blank = -1;
  const image_group master_sheet = images("Image\\master.png");
  const image_group giant_sheet = images("Image\\nochi03.png");
  const image_group red_giant_sheet = images("Image\\nochi07.png");
  const image_group curse_sheet = images("Image\\noroi.png");
  const struct {
    const char* name;
    maker build;
    int32_t x, y;
    int32_t touch_damage;
    const char* sound;
    int32_t gone_at;
    image_group sheet;
    std::vector<std::pair<int32_t, int32_t>> cells;  // dying frame, cell
    bool shot0_off;
  } cases[] = {
      {"master", make<master>, 200, 150, 0, "Sound\\nochi00.wav", 29, master_sheet,
       {{1, 0}, {28, 0}}, false},
      {"nochi00 vanishes at once", make<nochi00>, 100, 400, 30, "Sound\\nochi00.wav", 31, {},
       {{1, blank}, {15, blank}, {16, blank}, {30, blank}}, true},
      {"nochi3", make<nochi3>, 300, 250, 30, "Sound\\nochi02.wav", 31, giant_sheet,
       {{1, 2}, {15, 2}, {16, blank}, {17, 3}, {30, blank}, {31, 3}}, true},
      {"rnochi2", make<rnochi2>, 300, 250, 45, "Sound\\nochi02.wav", 31, red_giant_sheet,
       {{1, 2}, {15, 2}, {16, blank}, {17, 3}}, true},
      {"noroi, whose shot 0 is its curtain's first", make<noroi>, 200, 250, 0,
       "Sound\\nochi00.wav", 31, curse_sheet,
       {{1, 0}, {2, 1}, {15, 0}, {16, blank}, {17, 0}}, true},
  };
  // Each enemy is touched once in its third frame to measure its contact damage, then beaten by a
  // hit equal to its hit points.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::unique_ptr<ENEMY> e = c.build();
    put(*e, c.x, c.y, 1);
    park_player();
    frames(2);
    put_player_on(*e);
    frames(1);
    EXPECT_EQ(1000 - player.hp, c.touch_damage) << "touch";
    park_player();
    stage.kill_total = 0;
    headless::clear_sound_log();
    hit(*e, e->hp, 9);
    ASSERT_EQ(e->hp, 0);
    EXPECT_EQ(stage.kill_total, 1);
    // Whether slot 0 holds a shot is recorded before the dying frames begin. The cases that check
    // it expect a held shot whose active value stays 0.
    const bool shot0_held = e->shots[0].kind != shot::free_kind;
    int32_t gone = 0;
    for (int32_t f = 1; f <= 100 && gone == 0; ++f) {
      frames(1);
      // Images are checked only in the dying frames listed for the case.
      for (const auto& [frame, cell] : c.cells) {
        if (frame != f) continue;
        const kit_handle want = cell == blank ? blank_image() : sheet_cell(c.sheet, cell);
        EXPECT_EQ(e->image, want) << "dying frame " << f;
      }
      if (c.shot0_off) {
        EXPECT_TRUE(shot0_held);
        EXPECT_EQ(e->shots[0].active, 0.0) << "dying frame " << f;
      }
      if (e->alive == 0) gone = f;
    }
    // The master and the nochi00 vanish in their 29th and 31st dying frames, the others in their
    // 31st. Each plays one death sound and counts one kill.
    EXPECT_EQ(gone, c.gone_at);
    EXPECT_EQ(count_log(std::string("play ") + c.sound), 1);
    EXPECT_EQ(stage.kill_total, 1);
    free_slots();
  }
}

}  // namespace
