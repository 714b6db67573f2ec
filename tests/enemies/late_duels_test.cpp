// The swordsman and his second fight, the village-eater's two fights, the
// phantom duelist and the speed crab, fought in a walled 1000x750 hall (the
// swordsman's fixed points lie in it) with the player placed: their choices
// at the band edges (the kit's random source primed to give the values a
// row needs), the phases at their hit-point thresholds with the cut-in, the
// shots of the key states (kind, frame, point, angle), the drawing, and
// each one's dying and kill.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "actors/angles.h"
#include "core/stage_draw_fixture.h"
#include "enemies/agra.h"
#include "enemies/ban.h"
#include "enemies/ban2.h"
#include "enemies/matosu.h"
#include "enemies/matosu2.h"
#include "fixtures/boss_bench.h"
#include "fixtures/enemy_maker.h"
#include "enemies/speedkani.h"
#include "platform/headless.h"

namespace {

using angles::half_pi;
using angles::pi;
using angles::three_half_pi;
using angles::two_pi;

// Picture groups that the body's image is compared against. The swordsman's second form draws from
// its own sheet, separate from the sheets of both of its normal fights.
constexpr image_group ban_cells = images("Image\\ban.png");
constexpr image_group ban2_cells = images("Image\\ban2.png");
constexpr image_group second_form_cells = images("Image\\ban22.png");
constexpr image_group eater_cells = images("Image\\matosu.png");
constexpr image_group phantom_cells = images("Image\\mother.png");
constexpr image_group crab_cells = images("Image\\mekani02.png");

// 20 columns of 20 codes: row 14 (y 700 to 749) is the floor; the map's
// sides are its walls.
constexpr int32_t floor_y = 700;
// Built at compile time, so every test and every crab row can reload the same untouched table.
constexpr auto hall_table = [] {
  std::array<int32_t, 20 * 20> table{};
  // The index is column times 20 plus row, so this puts code 1 in row 14 of each of the 20
  // columns. Every other code stays 0 from the value-initialised array.
  for (int c = 0; c < 20; ++c) table[c * 20 + 14] = 1;
  return table;
}();
// Each top y is the floor less that body's height, so the body's bottom edge rests on y 700. The
// player is 30 by 30, which is why its centre is taken as (115, 685) whenever the player stands at
// x 100.
constexpr int32_t stand30 = floor_y - 30;    // the player
constexpr int32_t stand50 = floor_y - 50;    // the swordsman and the crab
constexpr int32_t stand400 = floor_y - 400;  // the village-eater

// Gives each test the walled hall and three helpers. Tests then place a boss, prime draws, step
// frames and read back fired shots and the sound log.
class LateDuels : public boss_bench {
 protected:
  void SetUp() override {
    boss_bench::SetUp();
    // Loaded after the bench's own setup, so the hall is the map each test starts from.
    stage.map.load(1000, 750, hall_table);
  }

  // A frame in which a strike shot of the player's covers the whole hall,
  // wherever the body moves in the frame.
  void hit_anywhere(ENEMY& e, int32_t power) { hit_with(e, test_shot(2, 0, 0, 1000, power)); }

  // The draw that would come next, taken; a test primes it first to see
  // that a frame left it alone.
  static int next_draw(int max) { return random_up_to(max); }

  // The phantom at (450, 300) at its full opacity, in a state of its own
  // with these hit points; the player on the floor at x.
  void place_phantom(agra& a, int32_t state, int32_t hp, int32_t player_x) {
    // The fifth argument is the facing, and the phantom keeps its opacity there. That is why 200
    // stands here: the choice test expects 200 as the opacity at rest.
    place_in_state(a, state, 450, 300, 200, player_x, stand30);
    // Set after placing, so the state sees this row's hit points. The phantom's half-way threshold
    // is 450 of its 900.
    a.hp = hp;
  }
};

// Angles are compared with this margin because they come from atan2 plus turns that are multiples
// of pi.
constexpr double tolerance = 1e-9;

TEST_F(LateDuels, ConstantTable) {
  // In each row, the first number after the maker is the hit points: 3000, 2000, 1500, 3000, 900
  // and 2400. The next two are width and height. For example, the eater's 200 by 400 puts its
  // centre at (500, 500) when it stands at (400, 300).
  const built_constants cases[] = {
      {"ban", make<ban>, 3000, 100, 50, 30, 200, 0, 0, 0, {}},
      {"ban2", make<ban2>, 2000, 100, 50, 30, 200, 0, 0, 0, {}},
      {"matosu", make<matosu>, 1500, 200, 400, 45, 100, 0, 0, 45, {{0, 2}}},
      {"matosu2", make<matosu2>, 3000, 200, 400, 45, 100, 0, 0, 45, {{0, 2}}},
      {"agra", make<agra>, 900, 100, 100, 30, 200, 0, 1, 0, {}},
      {"speedkani", make<speedkani>, 2400, 50, 50, 40, 100, 0, 0, 40, {{0, 0}, {1, 2}, {2, 0}}},
  };
  // Builds each enemy fresh from its maker and checks that row.
  for (const built_constants& c : cases) expect_built_constants(c);
}

// ---- the swordsman ----

TEST_F(LateDuels, SwordsmanChoiceNeverRepeatsTheLastAttack) {
  // r is the value the choice draws from 1500, and last is the attack stored in param_b
  // beforehand. The bands are 250 wide: 0 to 249 gives 2, 250 gives 3, and so on up to 1250 to
  // 1499 giving 7. A band equal to the last attack moves on to the next state, with 7 wrapping to
  // 2. For example, 249 after 2 gives 3, and 1500 after 7 gives 2.
  const struct {
    maker build;
    int r, last;
    int32_t state;
  } cases[] = {
      {make<ban>, 0, 0, 2},       {make<ban>, 249, 0, 2},     {make<ban>, 249, 2, 3},
      {make<ban>, 250, 0, 3},     {make<ban>, 499, 3, 4},     {make<ban>, 500, 0, 4},
      {make<ban>, 750, 0, 5},     {make<ban>, 999, 5, 6},     {make<ban>, 1000, 0, 6},
      {make<ban>, 1249, 6, 7},    {make<ban>, 1250, 0, 7},    {make<ban>, 1500, 7, 2},
      {make<ban2>, 1249, 7, 6},   {make<ban2>, 1500, 0, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "r " << c.r << " after " << c.last);
    const std::unique_ptr<ENEMY> e = c.build();
    place(*e, 400, 300, 1, 100, stand30);  // in the air: the choice does not wait
    // param_b holds the attack made last time. The choice reads it and then overwrites it with the
    // new one.
    e->param_b = c.last;
    // A single queued draw with bound 1500 returning r. A second draw in the frame would not get a
    // primed value.
    prime({{1500, c.r}});
    step(*e);
    EXPECT_EQ(e->state, c.state);
    EXPECT_EQ(e->param_b, c.state);
    // scratch keeps the raw draw, not the band, so the row's r comes back unchanged.
    EXPECT_EQ(e->scratch, c.r);
    EXPECT_EQ(e->state_timer, 0);
  }
  // The second form draws nothing: laser, ring and fans for good.
  ban2 b;
  place(b, 500, 100, 0, 100, stand30);
  // flying 1 is what marks the second form. The vanish rows set it at the change of form.
  b.flying = 1;
  // A marker value. If the frame drew, scratch would no longer be 77.
  b.scratch = 77;
  prime({{1500, 1234}});
  step(b);
  EXPECT_EQ(b.state, 8);
  EXPECT_EQ(b.param_b, 2);
  EXPECT_EQ(b.scratch, 77);
  // The primed value is still pending, which shows the frame took no draw at all.
  EXPECT_EQ(next_draw(1500), 1234);
}

TEST_F(LateDuels, SwordsmanVanishJumpsToAnotherFixedPoint) {
  // Every row starts at x 300, so only y puts the swordsman on a fixed point: 150, 350 or 500. Any
  // other y counts as elsewhere. The draw of 1 picks one of the two other points. Each point
  // carries its facing: x 0 faces 1 and x 900 faces 0, so the body always faces into the hall.
  const struct {
    const char* name;
    maker build;
    int32_t y, hp, r;
    int32_t to_x, to_y, to_facing;
    bool second_form;
  } cases[] = {
      {"from P1, 0", make<ban>, 150, 3000, 0, 900, 350, 0, false},
      {"from P1, 1", make<ban>, 150, 3000, 1, 0, 500, 1, false},
      {"from P2, 0", make<ban>, 350, 3000, 0, 0, 150, 1, false},
      {"from P2, 1", make<ban>, 350, 3000, 1, 0, 500, 1, false},
      {"from P3, 0", make<ban>, 500, 3000, 0, 0, 150, 1, false},
      {"from P3, 1", make<ban>, 500, 3000, 1, 900, 350, 0, false},
      {"from elsewhere", make<ban>, 420, 3000, 1, 900, 350, 0, false},
      {"ban below half only jumps", make<ban>, 150, 1, 0, 900, 350, 0, false},
      {"ban2 at half jumps", make<ban2>, 150, 1000, 0, 900, 350, 0, false},
      {"ban2 below half changes", make<ban2>, 150, 999, -1, 500, 100, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::unique_ptr<ENEMY> e = c.build();
    // State 5 is the vanish. The hit points below decide whether a ban2 changes form instead of
    // jumping. The change happens below 1000 of its 2000; ban never changes form.
    place_in_state(*e, 5, 300, c.y, 1, 100, stand30);
    e->hp = c.hp;
    // Preset so that the single step lands on the frame where the jump happens.
    e->state_timer = 30;
    // A negative r marks a row that must not draw. 0 is still queued so that the check afterwards
    // can see it untouched.
    prime({{1, c.r < 0 ? 0 : c.r}});
    step(*e);
    EXPECT_EQ(e->x, c.to_x);
    EXPECT_EQ(e->y, c.to_y);
    EXPECT_EQ(e->facing, c.to_facing);
    EXPECT_EQ(e->flying, c.second_form ? 1 : 0);
    EXPECT_EQ(e->height, c.second_form ? 150 : 50);
    // The makers are compared by address to pick which fight's pictures the row should show.
    const image_group cells = c.build == make<ban> ? ban_cells : ban2_cells;
    EXPECT_EQ(e->image, c.second_form ? second_form_cells[0] : cells[0]);
    if (c.second_form) {
      EXPECT_EQ(next_draw(1), 0) << "the change of form draws nothing";
    }
  }
}

TEST_F(LateDuels, SwordsmanFlankCutThenVanish) {
  // The body lands 150 px beside the player's centre. The player's centre is its x plus 15, and
  // the swordsman is 100 wide. With the player at 500 the centre is 515, so the left spot is 515 -
  // 250 = 265 and the right spot is 515 + 150 = 665. Either spot is then held inside 0 to 900.
  // With the player at 900 the right spot would be 1065, so it becomes 900; with the player at 50
  // the left spot would be -185, so it becomes 0.
  const struct {
    const char* name;
    int32_t player_x, hp, r;
    int32_t x, facing;
    std::vector<int32_t> rows;  // of the shadow dashes, from y
  } cases[] = {
      {"left of him", 500, 3000, 0, 265, 1, {0}},
      {"right of him, at half", 500, 1500, 1, 665, 0, {0}},
      {"below half", 500, 1499, 1, 665, 0, {-30, 0, 30}},
      {"kept inside on the right", 900, 3000, 1, 900, 0, {0}},
      {"kept inside on the left", 50, 3000, 0, 0, 1, {0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ban b;
    place_in_state(b, 3, 300, stand50, 1, c.player_x, stand30);
    b.hp = c.hp;
    // The draw of 1 picks the side: 0 gives left, 1 gives right.
    prime({{1, c.r}});
    step(b);
    // 10 px above the player, drifting towards its centre height.
    EXPECT_EQ(b.x, c.x);
    EXPECT_EQ(b.facing, c.facing);
    EXPECT_EQ(b.y, stand30 - 10 - 1);
    EXPECT_EQ(b.image, ban_cells[1]);
    step(b);
    EXPECT_EQ(b.y, stand30 - 10);
    // 2 plus 38 steps makes 40, the frame the shadow dashes of kind 107 appear on. Their angle
    // field carries the facing.
    run(b, 38);
    const std::vector<fired_shot> dashes = fired_of(107);
    ASSERT_EQ(dashes.size(), c.rows.size());
    for (std::size_t i = 0; i < dashes.size(); ++i) {
      EXPECT_EQ(dashes[i].frame, 40);
      EXPECT_EQ(dashes[i].x, c.x);
      EXPECT_EQ(dashes[i].y, stand30 - 10 + c.rows[i]);
      EXPECT_EQ(dashes[i].angle, c.facing);
      EXPECT_EQ(dashes[i].power, 60);
    }
    // The cut lasts until frame 59. Frame 60 hands over to the vanish, with its count restarted.
    run(b, 19);
    EXPECT_EQ(b.state, 3);
    step(b);
    EXPECT_EQ(b.state, 5);
    EXPECT_EQ(b.state_timer, 0);
    // The vanish also runs for 60 frames before returning to state 0.
    run(b, 59);
    EXPECT_EQ(b.state, 5);
    step(b);
    EXPECT_EQ(b.state, 0);
    EXPECT_EQ(count_log("play Sound\\e_ban.wav"), 2);
    EXPECT_EQ(count_log("play Sound\\bmimi01.wav"), 1);
  }
}

TEST_F(LateDuels, SwordsmanLaserFromTheMuzzle) {
  // The muzzle is the body's centre x when facing 0 and its right edge when facing 1: 450 and 500
  // for a body at 400. Each beam starts 25 px left of the muzzle at the body's top. Each beam is
  // aimed from (muzzle, 675) to the player's centre (115, 685). At half or above there are five
  // beams turned by 0, plus or minus pi/36 and plus or minus pi/18. Below half, three more are
  // added at a quarter, half and three quarters of a turn.
  const struct {
    int32_t facing, hp;
    int32_t muzzle_x;
    std::vector<double> turns;
  } cases[] = {
      {0, 1500, 450, {0, pi / 36, -pi / 36, pi / 18, -pi / 18}},
      {1, 1499, 500,
       {0, pi / 36, -pi / 36, pi / 18, -pi / 18, half_pi, pi, three_half_pi}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "facing " << c.facing << " hp " << c.hp);
    ban b;
    place_in_state(b, 4, 400, stand50, c.facing, 100, stand30);
    b.hp = c.hp;
    // The first frame plays the laser's warning sound. The laser sound itself comes with the beams
    // at frame 100.
    step(b);
    EXPECT_EQ(count_log("play Sound\\e_ban2.wav"), 1);
    // Pictures by frame: 2 by frame 25, 5 at frame 40, 4 by frame 42, and 2 again at frame 100.
    run(b, 24);
    EXPECT_EQ(b.image, ban_cells[2]);
    run(b, 15);
    EXPECT_EQ(b.image, ban_cells[5]);  // frame 40
    run(b, 2);
    EXPECT_EQ(b.image, ban_cells[4]);
    run(b, 58);
    EXPECT_EQ(b.image, ban_cells[2]);  // frame 100
    EXPECT_EQ(count_log("play Sound\\e_laser.wav"), 1);
    const std::vector<fired_shot> beams = fired_of(87);
    ASSERT_EQ(beams.size(), c.turns.size());
    const double aim = std::atan2(685.0 - 675.0, 115.0 - c.muzzle_x);
    for (std::size_t i = 0; i < beams.size(); ++i) {
      EXPECT_EQ(beams[i].frame, 100);
      EXPECT_EQ(beams[i].x, c.muzzle_x - 25);
      EXPECT_EQ(beams[i].y, 650);
      EXPECT_NEAR(beams[i].angle, aim + c.turns[i], tolerance);
      EXPECT_EQ(beams[i].power, 45);
    }
    // The state lasts 189 frames, and frame 190 returns to the choice.
    run(b, 89);
    EXPECT_EQ(b.state, 4);
    step(b);
    EXPECT_EQ(b.state, 1) << "back to the choice, landed";
  }
}

TEST_F(LateDuels, SwordsmanHomingOrbsTurnOnlyWhenDue) {
  for (const int32_t hp : {1500, 1499}) {
    SCOPED_TRACE(testing::Message() << "hp " << hp);
    ban b;
    // State 6 holds fire for 99 frames and fires kind-82 orbs on frame 100. The orbs leave 10 px
    // up and left of the body's centre (450, 675), which is the top left of a 20 px orb.
    place_in_state(b, 6, 400, stand50, 1, 100, stand30);
    b.hp = hp;
    run(b, 99);
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(b.image, ban_cells[3]);
    step(b);
    const std::vector<fired_shot> orbs = fired_of(82);
    const double aim = std::atan2(685.0 - 675.0, 115.0 - 450.0);
    const std::vector<double> turns{0, pi / 6, -pi / 6};
    // Below half, a fourth orb is fired. Only the first three are checked in the loop that
    // follows.
    ASSERT_EQ(orbs.size(), hp < 1500 ? 4u : 3u);
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(orbs[i].frame, 100);
      EXPECT_EQ(orbs[i].x, 440);
      EXPECT_EQ(orbs[i].y, 665);
      EXPECT_NEAR(orbs[i].angle, aim + turns[i], tolerance);
      EXPECT_EQ(orbs[i].mode, 1);
      EXPECT_EQ(orbs[i].power, 30);
    }
    if (hp < 1500) {
      // A heavier one backwards from the muzzle.
      EXPECT_EQ(orbs[3].x, 475);
      EXPECT_EQ(orbs[3].y, 650);
      EXPECT_NEAR(orbs[3].angle, aim + pi, tolerance);
      EXPECT_EQ(orbs[3].power, 45);
    }
    // The player moves; an orb keeps its line until its mode says it is due.
    player.x = 600;
    player.y = 200;
    shot* orb = nullptr;
    // Picks the first kind-82 shot in the body's own list, so the loop follows one orb whose angle
    // can be watched across frames.
    for (shot& s : b.shots) {
      if (s.kind == 82 && orb == nullptr) orb = &s;
    }
    ASSERT_NE(orb, nullptr);
    const double first_angle = orb->angle;
    // Mode 1 keeps the line. The orb reaches mode 2 at age 60, and only then may its angle change.
    while (orb->mode != 2) {
      step(b);
      ASSERT_EQ(orb->angle, first_angle);
    }
    EXPECT_EQ(orb->age, 60);
    // Taken before the turning step, because the orb aims from its centre where it stood when due,
    // not where it moves to.
    const double due_x = orb->x + 10;
    const double due_y = orb->y + 10;
    step(b);
    EXPECT_DOUBLE_EQ(orb->angle, std::atan2(215.0 - due_y, 615.0 - due_x));
    // After turning, the orb goes back to mode 1 and waits for its next due frame.
    EXPECT_EQ(orb->mode, 1);
  }
}

TEST_F(LateDuels, SwordsmanCornerFans) {
  ban b;
  place_in_state(b, 7, 400, stand50, 1, 100, stand30);
  // The fans' single draw, of 100, is queued as 70. It stays in param_a for the rest of the state.
  prime({{100, 70}});
  run(b, 399);
  EXPECT_EQ(b.param_a, 70);
  // Seven volleys, one every 10 frames from frame 100 to 160. Each volley is 16 shots of kind 3,
  // fired as eight pairs from the two corners, with a sound per volley.
  const std::map<int32_t, int> volleys{{100, 16}, {110, 16}, {120, 16}, {130, 16},
                                       {140, 16}, {150, 16}, {160, 16}};
  EXPECT_EQ(shots_by_frame(3), volleys);
  EXPECT_EQ(count_log("play Sound\\bmimi01.wav"), 7);
  const std::vector<fired_shot> fans = fired_of(3);
  const double tilt = 20 * pi / 400;
  // fans[0] to fans[15] are the first volley only. Left and right alternate within it. Pair j fans
  // out by j pi/14: downwards from the tilt on the left, and mirrored by pi on the right.
  for (int j = 0; j < 8; ++j) {
    const fired_shot& left = fans[2 * j];
    const fired_shot& right = fans[2 * j + 1];
    EXPECT_EQ(left.x, 0);
    EXPECT_EQ(left.y, 650);
    EXPECT_NEAR(left.angle, tilt - j * pi / 14, tolerance);
    EXPECT_EQ(right.x, 970);
    EXPECT_EQ(right.y, 635);
    EXPECT_NEAR(right.angle, tilt + pi + j * pi / 14, tolerance);
    EXPECT_EQ(left.power, 10);
  }
  // Frame 400 ends the state and clears param_a.
  step(b);
  EXPECT_EQ(b.state, 1) << "back to the choice, landed";
  EXPECT_EQ(b.param_a, 0);
}

TEST_F(LateDuels, SwordsmanDashTurnsAtTheWall) {
  ban b;
  // It dashes 12 px a frame towards its facing. From x 100 going left it reaches 88 on frame 1,
  // and the wall clamps it to 0 on frame 9, where it turns to face 1.
  place_in_state(b, 2, 100, stand50, 0, 600, stand30);
  step(b);
  EXPECT_EQ(b.x, 88);
  EXPECT_EQ(b.image, ban_cells[0]);
  run(b, 2);
  EXPECT_EQ(b.image, ban_cells[1]);
  run(b, 6);
  EXPECT_EQ(b.x, 0);
  EXPECT_EQ(b.facing, 1);
  // Frames 10 to 21 carry it right at 12 px each, so 12 times 12 = 144. Frame 21 is also the frame
  // that hands back to the choice.
  run(b, 11);
  EXPECT_EQ(b.state, 2);
  step(b);
  EXPECT_EQ(b.x, 144);
  EXPECT_EQ(b.state, 1);
  EXPECT_EQ(b.state_timer, 0);
}

TEST_F(LateDuels, SwordsmanSecondFormCyclesLaserRingAndFans) {
  ban2 b;
  // Placed directly in the air with the second form's flag, height and hit points. 900 is below
  // half of 2000, so every attack takes its below-half variant.
  place(b, 500, 100, 0, 100, stand30);
  b.flying = 1;
  b.height = 150;
  b.hp = 900;
  std::vector<int32_t> states;
  // Only changes of state are recorded. In 1400 frames the cycle of laser, ring and fans, as
  // states 8, 11 and 9, runs twice and starts a third laser.
  for (int n = 0; n < 1400; ++n) {
    step(b);
    if (states.empty() || states.back() != b.state) states.push_back(b.state);
    ASSERT_EQ(b.y, 100) << "it never falls";
  }
  EXPECT_EQ(states, (std::vector<int32_t>{8, 11, 9, 8, 11, 9, 8}));
  // The laser at frame 100 of state 8 (frame 101 here), from the muzzle,
  // eight beams below half.
  const std::map<int32_t, int> beams = shots_by_frame(87);
  // The first step hands over to state 8, so that state's frame 100 is frame 101 here.
  EXPECT_EQ(beams.begin()->first, 101);
  EXPECT_EQ(beams.begin()->second, 8);
  EXPECT_EQ(fired_of(87)[0].x, 525);
  EXPECT_EQ(fired_of(87)[0].y, 150);
  // Twelve orbs bursting at frame 100 of the ring.
  const std::map<int32_t, int> orbs = shots_by_frame(82);
  EXPECT_EQ(orbs.begin()->first, 231);
  EXPECT_EQ(orbs.begin()->second, 12);
  const fired_shot first_orb = fired_of(82)[0];
  // The ring's twelve orbs are spaced pi/6 apart, which makes a full turn, and all start from
  // (540, 165).
  EXPECT_EQ(first_orb.x, 540);
  EXPECT_EQ(first_orb.y, 165);
  EXPECT_NEAR(fired_of(82)[1].angle - first_orb.angle, pi / 6, tolerance);
  // Two cycles of fans give 14 volley frames of kind 3 in total.
  EXPECT_EQ(shots_by_frame(3).size(), 14u);  // seven fans a cycle
  // Its pictures are the second form's.
  place_in_state(b, 8, 500, 100, 0, 100, stand30);
  b.flying = 1;
  run(b, 5);
  EXPECT_EQ(b.image, second_form_cells[1]);
  run(b, 45);
  EXPECT_EQ(b.image, second_form_cells[1]) << "the laser keeps its picture from 40 on";
}

TEST_F(LateDuels, SwordsmanDrawsTheShotsAndJittersAsItVanishes) {
  struct row {
    const char* name;
    // The rows cover three cases. In state 5 and in state 3 before frame 30 the body is drawn as
    // jittered copies, each copy taking random numbers; otherwise a single image is drawn. In the
    // vanish row, three copies take 6 numbers; the reappearing row draws the body plus two copies
    // for 4 numbers. The last row shows that blink 2 hides the body outside the vanish.
    int32_t state, timer, blink;
    int64_t draws;  // body copies
    int numbers;    // random numbers taken
  };
  const row rows[] = {
      {"vanishing: three copies", 5, 10, 0, 3, 6},
      {"reappearing: body and two", 5, 40, 2, 3, 4},
      {"appearing for the cut", 3, 10, 0, 3, 4},
      {"the cut after 30", 3, 30, 0, 1, 0},
      {"blinking otherwise", 4, 30, 2, 0, 0},
  };
  // Every image handle is set to one blank 100 by 50 picture, so whatever picture a state picks
  // can be drawn and counted.
  const kit_handle picture = make_empty_image(100, 50);
  image_handles.fill(picture);
  ban b;
  place(b, 300, 300, 1, 100, stand30);
  b.image = picture;
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    b.state = r.state;
    b.state_timer = r.timer;
    b.blink = r.blink;
    // Restarting the clock before the draw and again before the replay starts both from the same
    // point in the random sequence. Replaying r.numbers draws and reaching the same next value
    // shows the draw took exactly that many.
    platform_internal::clock_start();
    const int64_t before = headless::draw_calls();
    b.draw();
    EXPECT_EQ(headless::draw_calls() - before, r.draws);
    const int after = next_draw(1 << 30);
    platform_internal::clock_start();
    for (int i = 0; i < r.numbers; ++i) next_draw(1);
    EXPECT_EQ(next_draw(1 << 30), after);
  }
  // Its shots are drawn by its own draw too (the stage draws them again).
  b.state = 0;
  // Blink 2 hides the body, as the last row shows, so whatever draw() adds below comes from the
  // shots alone.
  b.blink = 2;
  b.fire_shot(30, 300, 300, 0.0, 82);
  // The shot is moved one frame before drawing, as the stage's own frame would do.
  b.shots[0].update();
  const int64_t before = headless::draw_calls();
  b.draw_shots();
  const int64_t shots_alone = headless::draw_calls() - before;
  ASSERT_GT(shots_alone, 0);
  const int64_t at = headless::draw_calls();
  b.draw();
  // The body's draw adds exactly the same number of calls as draw_shots.
  EXPECT_EQ(headless::draw_calls() - at, shots_alone);
}

// ---- the village-eater ----

TEST_F(LateDuels, EaterWalksThirtyFramesThenChooses) {
  const struct {
    // higher places the player at y 100, above the eater; level places it on the floor. Each case
    // has its own bands on a draw of 100. For the first fight level, 34 gives 2 and 35 gives 3.
    // For the second fight higher, 14 gives 2, 15 gives 3, 89 gives 5 and 90 gives 6.
    const char* name;
    maker build;
    bool higher;
    int r;
    int32_t hp, desperation_done;
    int32_t state;
  } cases[] = {
      {"matosu higher 24", make<matosu>, true, 24, 1500, 0, 2},
      {"matosu higher 25", make<matosu>, true, 25, 1500, 0, 3},
      {"matosu higher 65", make<matosu>, true, 65, 1500, 0, 4},
      {"matosu level 34", make<matosu>, false, 34, 1500, 0, 2},
      {"matosu level 35", make<matosu>, false, 35, 1500, 0, 3},
      {"matosu level 74", make<matosu>, false, 74, 1500, 0, 3},
      {"matosu level 75", make<matosu>, false, 75, 1, 0, 4},
      {"matosu2 higher 14", make<matosu2>, true, 14, 3000, 0, 2},
      {"matosu2 higher 15", make<matosu2>, true, 15, 3000, 0, 3},
      {"matosu2 higher 40", make<matosu2>, true, 40, 3000, 0, 4},
      {"matosu2 higher 89", make<matosu2>, true, 89, 3000, 0, 5},
      {"matosu2 higher 90", make<matosu2>, true, 90, 3000, 0, 6},
      {"matosu2 level 49", make<matosu2>, false, 49, 3000, 0, 3},
      {"matosu2 level 50", make<matosu2>, false, 50, 3000, 0, 4},
      {"matosu2 level 65", make<matosu2>, false, 65, 3000, 0, 5},
      {"matosu2 level 75", make<matosu2>, false, 75, 1501, 0, 6},
      {"matosu2 at half: desperation", make<matosu2>, false, -1, 1500, 0, 7},
      {"matosu2 after it", make<matosu2>, false, 24, 100, 1, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::unique_ptr<ENEMY> e = c.build();
    // The eater walks right at 4 px a frame, 116 px in the 29 frames checked below.
    place_in_state(*e, 1, 400, stand400, 1, 100, c.higher ? 100 : stand30);
    e->hp = c.hp;
    // anim_counter doubles as the second fight's flag that its desperation is done. In the first
    // fight, the same field counts the walk's steps.
    e->anim_counter = c.desperation_done;
    run(*e, 29);
    EXPECT_EQ(e->state, 1);
    EXPECT_EQ(e->x, 400 + 29 * 4);
    EXPECT_EQ(e->image, eater_cells[2]);
    // The draw it makes every frame, then the choice's.
    prime({{100, 33}, {100, c.r < 0 ? 0 : c.r}});
    step(*e);
    EXPECT_EQ(e->state, c.state);
    EXPECT_EQ(e->scratch, 33);
    // The desperation keeps the walk's count of 30 instead of restarting it.
    EXPECT_EQ(e->state_timer, c.state == 7 ? 30 : 0);
    if (c.state == 7) {
      EXPECT_EQ(next_draw(100), 0) << "the desperation draws nothing";
    }
    // Only the first fight counts its steps.
    EXPECT_EQ(e->anim_counter, c.build == make<matosu> ? 30 : c.desperation_done);
  }
  // Falling, it drifts 3 px its facing's way.
  matosu m;
  // State 0 with the body in the air: each frame it drifts 3 px towards its facing, which is left
  // for facing 0.
  place(m, 400, 100, 0, 100, stand30);
  step(m);
  EXPECT_EQ(m.x, 397);
  EXPECT_EQ(m.state, 0);
}

TEST_F(LateDuels, EaterRockColumnWalksDownTheBody) {
  matosu m;
  place_in_state(m, 2, 400, stand400, 1, 100, stand30);
  // The column runs 120 frames, and frame 121 returns to the walk.
  run(m, 120);
  EXPECT_EQ(m.state, 2);
  step(m);
  EXPECT_EQ(m.state, 1);
  const std::vector<fired_shot> rocks = fired_of(13);
  // Rocks of kind 13 come in 22 pairs, one pair every 3 frames from frame 31 to frame 94 (31 + 3 ×
  // 21). Each pair has one sound and angles 0 and 1. Each pair starts 15 px lower than the last,
  // from 35 to 350 below the top (35 + 15 × 21), at x 495.
  ASSERT_EQ(rocks.size(), 44u);
  EXPECT_EQ(count_log("play Sound\\ulvaq09.wav"), 22);
  EXPECT_EQ(rocks.front().frame, 31);
  EXPECT_EQ(rocks.back().frame, 94);
  EXPECT_EQ(rocks.front().x, 495);
  EXPECT_EQ(rocks.front().y, stand400 + 35);
  EXPECT_EQ(rocks.back().y, stand400 + 350);
  EXPECT_EQ(rocks[0].angle, 0.0);
  EXPECT_EQ(rocks[1].angle, 1.0);
  EXPECT_EQ(rocks[0].power, 45);
}

TEST_F(LateDuels, EaterBoulderSpreadKeepsItsSighting) {
  matosu m;
  // Facing 0 with the player to its right at 800, so the first frame turns it to face 1.
  place_in_state(m, 3, 400, stand400, 0, 800, stand30);
  step(m);
  EXPECT_EQ(m.facing, 1);
  run(m, 59);
  // The player as seen from 100 px above the centre (500, 500).
  EXPECT_EQ(m.param_a, 315);
  EXPECT_EQ(m.param_b, 285);
  // The player moves away, but the later boulders use the stored sighting. Only the facing follows
  // the player.
  player.x = 100;
  run(m, 139);
  const std::vector<fired_shot> boulders = fired_of(93);
  ASSERT_EQ(boulders.size(), 3u);
  const double sighting = std::atan2(285.0, 315.0);
  for (int i = 0; i < 3; ++i) {
    // Three kind-93 boulders, 20 frames apart, from (400, 300). They fan minus pi/8, 0 and plus
    // pi/8 about the stored sighting.
    EXPECT_EQ(boulders[i].frame, 60 + 20 * i);
    EXPECT_EQ(boulders[i].x, 400);
    EXPECT_EQ(boulders[i].y, 300);
    EXPECT_NEAR(boulders[i].angle, sighting + (i - 1) * pi / 8, tolerance);
  }
  EXPECT_EQ(m.facing, 0);
  EXPECT_EQ(m.state, 3);
  step(m);
  EXPECT_EQ(m.state, 1);
}

TEST_F(LateDuels, EaterRisesAndFansBouldersUpwards) {
  matosu m;
  place_in_state(m, 4, 400, stand400, 1, 100, stand30);
  run(m, 29);
  // By frame 29 it has risen 87 px, flying. It is back at its floor top by frame 128.
  EXPECT_EQ(m.y, stand400 - 87);
  EXPECT_EQ(m.flying, 1);
  run(m, 99);
  EXPECT_EQ(m.y, stand400);
  const std::vector<fired_shot> boulders = fired_of(93);
  ASSERT_EQ(boulders.size(), 14u);
  // Pairs k = 0 to 6 every 5 frames from frame 60, at the raised height. They fan 5k pi/40 either
  // side of three half pi, which points up the screen. Pair 0 is two boulders fired straight up.
  for (int k = 0; k < 7; ++k) {
    EXPECT_EQ(boulders[2 * k].frame, 60 + 5 * k);
    EXPECT_EQ(boulders[2 * k].y, stand400 - 87);
    EXPECT_NEAR(boulders[2 * k].angle, three_half_pi + 5 * k * pi / 40, tolerance);
    EXPECT_NEAR(boulders[2 * k + 1].angle, three_half_pi - 5 * k * pi / 40, tolerance);
  }
  // The state lasts 240 frames, and frame 241 lands it back on the walk.
  run(m, 112);
  EXPECT_EQ(m.state, 4);
  step(m);
  EXPECT_EQ(m.state, 1);
  EXPECT_EQ(m.flying, 0);
}

TEST_F(LateDuels, SecondEaterChargesSpinningThenRunning) {
  const struct {
    // State 5 plays its sound at frame 30, having risen 87 px; state 6 plays it at frame 10, still
    // on the floor. Both move 25 px steps from frame 80. Both have stopped by their last charging
    // frame, 159 or 179, and end on frame 201.
    int32_t state;
    int sound_frame;
    int32_t rise;
    int charge_last;
  } cases[] = {{5, 30, 87, 159}, {6, 10, 0, 179}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "state " << c.state);
    matosu2 m;
    place_in_state(m, c.state, 400, stand400, 1, 100, stand30);
    run(m, c.sound_frame - 1);
    EXPECT_EQ(m.facing, 0) << "facing the player";
    EXPECT_EQ(count_log("play Sound\\e_warp.wav"), 0);
    step(m);
    EXPECT_EQ(count_log("play Sound\\e_warp.wav"), 1);
    EXPECT_EQ(m.y, stand400 - c.rise);
    EXPECT_EQ(m.flying, c.state == 5 ? 1 : 0);
    // Frames 33 to 35 show the spin: the facing is still 0 at frame 33 and has flipped to 1 by
    // frame 35.
    run(m, 32 - c.sound_frame);
    EXPECT_EQ(m.facing, 0);  // frame 32: spinning
    step(m);
    EXPECT_EQ(m.facing, 0);
    run(m, 2);
    EXPECT_EQ(m.facing, 1);
    run(m, 80 - 35);
    EXPECT_EQ(m.x, 425);  // the first 25 px step, frame 80
    EXPECT_EQ(m.image, eater_cells[2]);
    run(m, c.charge_last - 80);
    const int32_t charged_to = m.x;
    // From its last charging frame to frame 200 it stands where the charge left it.
    run(m, 200 - c.charge_last);
    EXPECT_EQ(m.x, charged_to);
    EXPECT_EQ(m.state, c.state);
    step(m);
    EXPECT_EQ(m.state, c.rise > 0 ? 0 : 1) << "high up, it falls back to the walk";
    EXPECT_EQ(m.flying, 0);
  }
}

TEST_F(LateDuels, SecondEaterDesperationOnceBehindTheCutin) {
  // As the walk hands over (its count left at 30, the body at x 400).
  matosu2 m;
  place_in_state(m, 7, 400, stand400, 1, 100, stand30);
  m.state_timer = 30;
  // frame is set to 30, so recorded shot frames and the frame notes match the state's own count.
  frame = 30;  // frames counted as the state's count
  run(m, 19);
  EXPECT_EQ(m.facing, 0);
  // Three warning sounds by frame 49.
  EXPECT_EQ(count_log("play Sound\\e_warp.wav"), 3);
  const int flips_before = headless::flips();
  stage.modal_flag = 0;
  step(m);  // 50
  // The cut-in runs 80 screen flips inside this one step and raises the modal flag.
  EXPECT_EQ(headless::flips() - flips_before, 80);
  EXPECT_EQ(stage.modal_flag, 1);
  EXPECT_EQ(count_log("play Sound\\e_cutin.wav"), 1);
  EXPECT_EQ(m.facing, 1);
  run(m, 9);  // 59
  EXPECT_TRUE(fired_of(93).empty());
  step(m);
  ASSERT_EQ(fired_of(93).size(), 1u);
  // The one boulder aims from (500, 400), 100 px above the centre, to the player's centre: 685 -
  // 400 = 285 and 115 - 500 = -385.
  EXPECT_NEAR(fired_of(93)[0].angle, std::atan2(685.0 - 500 + 100, 115.0 - 500), tolerance);
  run(m, 4);  // 64
  const int32_t x = m.x;
  step(m);
  // From frame 65 it moves 14 px a frame.
  EXPECT_EQ(m.x, x + 14);
  run(m, 15);  // 80
  EXPECT_TRUE(fired_of(13).empty());
  step(m);
  ASSERT_EQ(fired_of(13).size(), 2u);
  EXPECT_EQ(fired_of(13)[0].frame, 81);
  // Rocks return in pairs from frame 81, here 135 px below the top.
  EXPECT_EQ(fired_of(13)[0].y, stand400 + 135);
  // The state runs to frame 1400. By then it has made 234 rock sounds and 15 boulder volleys,
  // while the cut-in has played only once.
  run(m, 1400 - 81 - 1);
  EXPECT_EQ(m.state, 7);
  EXPECT_EQ(count_log("play Sound\\ulvaq09.wav"), 234);
  EXPECT_EQ(shots_by_frame(93).size(), 15u);
  EXPECT_EQ(count_log("play Sound\\e_cutin.wav"), 1);
  step(m);
  // It leaves with anim_counter set to 1, so the walk never chooses the desperation again. Both
  // params are cleared.
  EXPECT_EQ(m.state, 1);
  EXPECT_EQ(m.anim_counter, 1);
  EXPECT_EQ(m.param_a, 0);
  EXPECT_EQ(m.param_b, 0);
}

// ---- the phantom duelist ----

TEST_F(LateDuels, PhantomChoiceAtRest) {
  const struct {
    // Bands on a draw of 800, each 100 wide except the first: 0 to 399 gives 1, 400 to 499 gives
    // 2, up to 700 to 800 giving 5.
    int r;
    int32_t state;
  } cases[] = {{0, 1},   {399, 1}, {400, 2}, {499, 2}, {500, 3},
               {599, 3}, {600, 4}, {699, 4}, {700, 5}, {800, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "r " << c.r);
    agra a;
    place(a, 450, 300, 1, 100, stand30);
    prime({{800, c.r}});
    step(a);
    EXPECT_EQ(a.state, c.state);
    EXPECT_EQ(a.facing, 200) << "the opacity at rest";
    EXPECT_EQ(a.scratch, c.r);
  }
}

TEST_F(LateDuels, PhantomFadesAndReappearsInsideTheMap) {
  const struct {
    // r is the draw of 400 placing the reappearance, and next_r is the draw of 400 that leaves it.
    // The placements are held inside the hall: 900 puts the 100 px body against the right wall and
    // 650 puts it on the floor. The leaving bands never give 1: 99 gives 2, 100 gives 3, 299 gives
    // 4 and 300 gives 5.
    int32_t player_x;
    int r, next_r;
    int32_t x, y, next;
  } cases[] = {
      {100, 100, 99, 0, 508, 2},
      {100, 300, 100, 221, 508, 3},
      {900, 300, 299, 900, 508, 4},
      {900, 0, 300, 680, 650, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "player " << c.player_x << " r " << c.r);
    agra a;
    place_in_state(a, 1, 450, 300, 200, c.player_x, stand30);
    step(a);
    // The opacity drops 6 a frame, so 29 frames take it from 200 to 26.
    EXPECT_EQ(a.facing, 194);
    EXPECT_EQ(a.image, phantom_cells[0]);
    run(a, 28);
    EXPECT_EQ(a.facing, 26);
    EXPECT_EQ(a.image, phantom_cells[1]);
    prime({{400, c.r}});
    step(a);
    EXPECT_EQ(a.x, c.x);
    EXPECT_EQ(a.y, c.y);
    EXPECT_EQ(a.facing, 26);
    EXPECT_EQ(count_log("play Sound\\e_agra2.wav"), 1);
    // After the move, the opacity jumps to 124 and climbs 4 a frame to 196 by frame 49. Frame 50
    // leaves with it restored to 200.
    step(a);
    EXPECT_EQ(a.facing, 124);
    run(a, 18);
    EXPECT_EQ(a.facing, 196);
    prime({{400, c.next_r}});
    step(a);
    EXPECT_EQ(a.state, c.next);
    EXPECT_EQ(a.state_timer, 0);
    EXPECT_EQ(a.facing, 200);
  }
}

TEST_F(LateDuels, PhantomRingSinksAndWindsDown) {
  for (const int32_t hp : {451, 450}) {
    SCOPED_TRACE(testing::Message() << "hp " << hp);
    agra a;
    place_phantom(a, 2, hp, 100);
    run(a, 30);
    // At frame 30, kind-44 shots leave from (485, 365): 7 shots at 451 hit points and 9 at 450 or
    // below. They are spaced evenly over a full turn, starting at the aim from (500, 380) to the
    // player's centre.
    const std::vector<fired_shot> ring = fired_of(44);
    const int count = hp > 450 ? 7 : 9;
    ASSERT_EQ(static_cast<int>(ring.size()), count);
    const double aim = std::atan2(685.0 - 380.0, 115.0 - 500.0);
    for (int k = 0; k < count; ++k) {
      EXPECT_EQ(ring[k].frame, 30);
      EXPECT_EQ(ring[k].x, 485);
      EXPECT_EQ(ring[k].y, 365);
      EXPECT_NEAR(ring[k].angle, aim + k * two_pi / count, tolerance);
    }
    EXPECT_EQ(count_log("play Sound\\e_shot.wav"), 1);
    std::map<int, kit_handle> shown;
    // Frames 31 to 49 are recorded so the winding-down pictures can be checked frame by frame: 3,
    // 2 at 35, 1 at 40 and 0 at 49.
    for (int n = 31; n <= 49; ++n) {
      step(a);
      shown[n] = a.image;
    }
    EXPECT_EQ(shown[34], phantom_cells[3]);
    EXPECT_EQ(shown[35], phantom_cells[2]);
    EXPECT_EQ(shown[40], phantom_cells[1]);
    EXPECT_EQ(shown[49], phantom_cells[0]);
    EXPECT_EQ(a.state, 2);
    step(a);
    EXPECT_EQ(a.state, 0);
    // At frame 50 it returns to rest, having sunk 50 px below where it started.
    EXPECT_EQ(a.y, 350);
  }
}

TEST_F(LateDuels, PhantomCirclesTheRememberedSpot) {
  // Hops about the player's bottom-right corner less half its size, at
  // 210 px and k pi/4 for k = -2 .. 5.
  const std::vector<std::pair<int32_t, int32_t>> hops{
      {280, 440}, {428, 501}, {490, 650}, {428, 798},
      {280, 860}, {131, 798}, {70, 650},  {131, 501}};
  // Worked hop: k = -2 points straight up, so the spot (280, 650) gives (280, 650 - 210) = (280,
  // 440). k = 0 gives (490, 650).
  for (const int32_t hp : {451, 450}) {
    SCOPED_TRACE(testing::Message() << "hp " << hp);
    agra a;
    place_phantom(a, 3, hp, 300);
    step(a);
    EXPECT_EQ(count_log("play Sound\\e_agra1.wav"), 1);
    EXPECT_EQ(a.image, phantom_cells[0]);
    run(a, 14);
    EXPECT_EQ(a.image, phantom_cells[3]);
    run(a, 44);
    // By frame 59 the player's spot is stored in the params. The circling then uses it even though
    // the player moves.
    EXPECT_EQ(a.param_a, 300);
    EXPECT_EQ(a.param_b, stand30);
    player.x = 700;  // the circling keeps to where it stood
    std::vector<std::pair<int32_t, int32_t>> seen;
    for (int n = 60; n <= 99; ++n) {
      step(a);
      // A hop lands every 5 frames, so only frames 60, 65 and so on up to 95 are sampled.
      if (n % 5 == 0) seen.emplace_back(a.x, a.y);
    }
    EXPECT_EQ(seen, hops);
    EXPECT_EQ(a.trail_facing[0], 200) << "the trail carries the opacity";
    const std::vector<fired_shot> stars = fired_of(18);
    ASSERT_EQ(stars.size(), 8u);
    // Eight kind-18 stars, the first at frame 64 from 40 px right of and 44 px below the hop. It
    // aims from its centre (330, 494) to the remembered spot's centre (315, 685), not at the
    // player's new place.
    EXPECT_EQ(stars[0].frame, 64);
    EXPECT_EQ(stars[0].x, 280 + 40);
    EXPECT_EQ(stars[0].y, 440 + 40 + 4);
    EXPECT_NEAR(stars[0].angle, std::atan2(685.0 - 494.0, 315.0 - 330.0), tolerance);
    fired.clear();
    std::map<int, kit_handle> shown;
    // The loop stops once the state leaves 3, so the size of shown counts the frames still spent
    // circling.
    for (int n = 100; n <= 129 && a.state == 3; ++n) {
      step(a);
      shown[n] = a.image;
    }
    if (hp > 450) {
      EXPECT_EQ(shown.size(), 21u);
      EXPECT_EQ(shown[104], phantom_cells[3]);
      EXPECT_EQ(shown[105], phantom_cells[2]);
      EXPECT_EQ(shown[115], phantom_cells[0]);
      EXPECT_TRUE(fired_of(18).empty());
      // One sound per hop. Below half there is a ninth, for the last hop above the spot.
      EXPECT_EQ(count_log("play Sound\\e_agra2.wav"), 8);
    } else {
      // The last hop above the spot and a fan of seven at it.
      EXPECT_EQ(shown[114], phantom_cells[3]);
      EXPECT_EQ(shown[115], phantom_cells[2]);
      EXPECT_EQ(shown[125], phantom_cells[0]);
      const std::vector<fired_shot> fan = fired_of(18);
      ASSERT_EQ(fan.size(), 7u);
      EXPECT_EQ(fan[0].frame, 110);
      EXPECT_EQ(count_log("play Sound\\e_agra2.wav"), 9);
      step(a);
      EXPECT_EQ(a.x, 279);
      EXPECT_EQ(a.y, 440 + 25);  // sinking since the hop of frame 105
    }
    EXPECT_EQ(a.state, 1);
    EXPECT_EQ(a.state_timer, 0);
  }
}

TEST_F(LateDuels, PhantomDropsFromAbove) {
  for (const int32_t hp : {451, 450}) {
    SCOPED_TRACE(testing::Message() << "hp " << hp);
    agra a;
    place_phantom(a, 4, hp, 300);
    // The first kind-48 drop comes at frame 30, 10 px left of the player's x (290 for the player
    // at 300) and 300 px above the player's top.
    run(a, 30);
    player.x = 500;
    run(a, 19);
    EXPECT_EQ(a.state, 4);
    step(a);  // 50
    // At or above half, frame 50 ends the state. Below half the state goes on, and a second drop
    // at frame 55 uses the player's new x, 500 - 10.
    EXPECT_EQ(a.state, hp > 450 ? 0 : 4);
    if (hp <= 450) {
      run(a, 9);
      EXPECT_EQ(a.image, phantom_cells[3]);
      step(a);
      EXPECT_EQ(a.image, phantom_cells[2]);
      run(a, 14);
      EXPECT_EQ(a.image, phantom_cells[0]);
      EXPECT_EQ(a.state, 4);
      // The long form ends on frame 75 after its pictures wind down from 3 to 0.
      step(a);
      EXPECT_EQ(a.state, 0);
    }
    const std::vector<fired_shot> drops = fired_of(48);
    ASSERT_EQ(drops.size(), hp > 450 ? 1u : 2u);
    EXPECT_EQ(drops[0].frame, 30);
    EXPECT_EQ(drops[0].x, 290);
    EXPECT_EQ(drops[0].y, stand30 - 300);
    EXPECT_EQ(drops[0].angle, 1.0);
    EXPECT_EQ(drops[0].power, 45);
    if (hp <= 450) {
      EXPECT_EQ(drops[1].frame, 55);
      EXPECT_EQ(drops[1].x, 490);
    }
    EXPECT_EQ(count_log("play Sound\\e_shot.wav"), 1);
  }
}

TEST_F(LateDuels, PhantomBurstFromRandomPoints) {
  const struct {
    // The first spark's point comes from two draws, of 100 and of 50, and every spark stays within
    // 51 px of (485, 365). Below half, a third draw of 100 turns the spark between minus and plus
    // pi/12 about the aim: 100 gives plus, 0 gives minus. At or above half every spark flies
    // exactly along the aim.
    int32_t hp;
    std::vector<std::pair<int, int>> draws;  // of the first spark
    int32_t x, y;
    double turn;
  } cases[] = {
      {451, {{100, 25}, {50, 40}}, 485, 405, 0.0},
      {450, {{100, 50}, {50, 50}, {100, 100}}, 435, 365, pi / 12},
      {450, {{100, 0}, {50, 10}, {100, 0}}, 495, 365, -pi / 12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "hp " << c.hp << " x " << c.x);
    agra a;
    place_phantom(a, 5, c.hp, 100);
    run(a, 29);
    // prime takes a braced list, so the two-draw and three-draw rows are spelled out apart.
    if (c.draws.size() == 2) {
      prime({c.draws[0], c.draws[1]});
    } else {
      prime({c.draws[0], c.draws[1], c.draws[2]});
    }
    step(a);
    const std::vector<fired_shot> sparks = fired_of(44);
    ASSERT_EQ(sparks.size(), 20u);
    const double aim = std::atan2(685.0 - 380.0, 115.0 - 500.0);
    EXPECT_EQ(sparks[0].x, c.x);
    EXPECT_EQ(sparks[0].y, c.y);
    EXPECT_NEAR(sparks[0].angle, aim + c.turn, tolerance);
    for (const fired_shot& s : sparks) {
      EXPECT_LE(std::hypot(s.x - 485, s.y - 365), 51.0);
      EXPECT_LE(std::abs(s.angle - aim), pi / 12 + tolerance);
      if (c.hp > 450) {
        EXPECT_EQ(s.angle, aim);
      }
    }
  }
}

// The phantom's body over a black screen: a picture white on its left half.
class PhantomDrawing : public stage_picture_test {
 protected:
  void SetUp() override {
    // Draws go to a raster that can be read back, and the stage is made current for the body's
    // draw.
    start_raster();
    current_stage = &stage;
  }
  test_stage stage;
};

TEST_F(PhantomDrawing, BodyAtItsOpacityNeverMirrored) {
  constexpr rgb_probe white{255, 255, 255};
  constexpr rgb_probe black{0, 0, 0};
  // A 100 px square, white on its left half and black on its right. A mirrored draw would put the
  // white at x 350 to 399 instead of 300 to 349.
  const kit_handle body = make_empty_image(100, 100, 0);
  set_draw_target(body);
  draw_box(0, 0, 50, 100, make_colour(255, 255, 255), 1);
  set_draw_target(draw_target_back);
  const struct {
    int32_t opacity, blink;
    rgb_probe left;
  } rows[] = {{200, 0, blend(white, black, 200)}, {124, 1, blend(white, black, 124)},
              {200, 2, black}};
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << "opacity " << r.opacity << " blink " << r.blink);
    agra a;
    a.x = 300;
    a.y = 200;
    a.image = body;
    a.facing = r.opacity;
    a.blink = r.blink;
    clear_draw_target();
    a.draw();
    EXPECT_TRUE(near_colour(pixel(310, 250), r.left));
    EXPECT_TRUE(near_colour(pixel(390, 250), black));
  }
}

// ---- the speed crab ----

TEST_F(LateDuels, CrabRunsAndTurnsAtWallsLedgesAndSlowTiles) {
  const struct {
    const char* name;
    // Cells are 50 px, so column 8 spans x 400 to 449 and column 10 spans 500 to 549. The crab, 50
    // wide, steps 14 px. The step is made first, and then the tile under its leading bottom corner
    // decides whether it turns. From 336 it reaches 350, so its right corner is at 400, over
    // column 8: a floor there keeps it going, while a ledge (code 0) or a slow tile (code 5) turns
    // it. A wall in row 13 of column 10 stops it at 450.
    int32_t x, facing, column8_floor, column10_wall;
    int32_t to_x, to_facing;
  } cases[] = {
      {"floor ahead", 336, 1, 1, 0, 350, 1},
      {"ledge ahead", 336, 1, 0, 0, 350, 0},
      {"slow tile ahead", 336, 1, 5, 0, 350, 0},
      {"wall", 440, 1, 1, 1, 450, 0},
      {"wall met at the end of the step: next frame", 436, 1, 1, 1, 450, 1},
      {"left, floor under the corner", 464, 0, 0, 0, 450, 0},
      {"left, ledge under the corner", 450, 0, 0, 0, 436, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The table is reloaded for every row, because set_code changes would otherwise carry over
    // into the next row.
    stage.map.load(1000, 750, hall_table);
    stage.map.set_code(8, 14, c.column8_floor);
    stage.map.set_code(10, 13, c.column10_wall);
    speedkani k;
    place_in_state(k, 1, c.x, stand50, c.facing, 100, stand30);
    step(k);
    EXPECT_EQ(k.x, c.to_x);
    EXPECT_EQ(k.facing, c.to_facing);
    EXPECT_EQ(k.state_timer, 1);
    EXPECT_EQ(k.anim_counter, 1);
  }
}

TEST_F(LateDuels, CrabAttackByTheThirdOfItsHitPoints) {
  const struct {
    int32_t hp;
    int r;
    int32_t state;
  } cases[] = {{1601, -1, 2}, {1600, -1, 4}, {801, -1, 4}, {800, 0, 3}, {800, 1, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "hp " << c.hp << " r " << c.r);
    speedkani k;
    place_in_state(k, 1, 300, stand50, 1, 100, stand30);
    k.hp = c.hp;
    // Non-zero counts, so the frame can be seen to reset the timer and to leave the step counter
    // alone.
    k.state_timer = 99;
    k.anim_counter = 12;
    prime({{1, c.r < 0 ? 0 : c.r}});
    step(k);
    EXPECT_EQ(k.state, c.state);
    EXPECT_EQ(k.state_timer, 0);
    EXPECT_EQ(k.x, 300) << "no step in the choosing frame";
    EXPECT_EQ(k.anim_counter, 12);
    EXPECT_EQ(k.image, crab_cells[1]);
    if (c.r < 0) {
      EXPECT_EQ(next_draw(1), 0) << "no draw above a third";
    }
  }
}

TEST_F(LateDuels, CrabAttacks) {
  // Twin shots to both sides, then 40 frames standing.
  speedkani k;
  place_in_state(k, 2, 300, stand50, 1, 100, stand30);
  step(k);
  std::vector<fired_shot> claws = fired_of(15);
  ASSERT_EQ(claws.size(), 2u);
  // One claw at the body's right edge with angle 1, one 40 px left of its x with angle 0. Both are
  // kind 15 at the body's top with power 40.
  EXPECT_EQ(claws[0].x, 350);
  EXPECT_EQ(claws[0].angle, 1.0);
  EXPECT_EQ(claws[1].x, 260);
  EXPECT_EQ(claws[1].angle, 0.0);
  EXPECT_EQ(claws[1].y, stand50);
  EXPECT_EQ(claws[1].power, 40);
  EXPECT_EQ(count_log("play Sound\\e_mekani.wav"), 1);
  // The state lasts 39 frames, and frame 40 hands back to the run.
  run(k, 38);
  EXPECT_EQ(k.state, 2);
  step(k);
  EXPECT_EQ(k.state, 1) << "landed again";
  EXPECT_EQ(k.state_timer, 0);

  // The burst: nine bubbles at the aim.
  place_in_state(k, 4, 300, stand50, 1, 100, stand30);
  step(k);
  const std::vector<fired_shot> bubbles = fired_of(76);
  ASSERT_EQ(bubbles.size(), 9u);
  // The nine bubble points are offsets from the body's top left. All aim from its centre (325,
  // 675) to the player's centre.
  const std::vector<std::pair<int, int>> offsets{{10, 10}, {20, 10}, {10, 20}, {0, 10}, {10, 0},
                                                 {15, 15}, {5, 5},   {15, 5},  {5, 15}};
  for (std::size_t i = 0; i < offsets.size(); ++i) {
    EXPECT_EQ(bubbles[i].x, 300 + offsets[i].first);
    EXPECT_EQ(bubbles[i].y, stand50 + offsets[i].second);
    EXPECT_NEAR(bubbles[i].angle, std::atan2(685.0 - 675.0, 115.0 - 325.0), tolerance);
    EXPECT_EQ(bubbles[i].power, 8);
  }
  run(k, 39);
  EXPECT_EQ(k.state, 1);

  // The dash: 30 frames still, then 25 px a frame to frame 120.
  place_in_state(k, 3, 100, stand50, 1, 100, stand30);
  step(k);
  EXPECT_EQ(count_log("play Sound\\e_warp.wav"), 1);
  run(k, 30);
  EXPECT_EQ(k.x, 100);
  step(k);
  EXPECT_EQ(k.x, 125);
  // The first moving frame also starts a trail of 5.
  EXPECT_EQ(k.trail_count, 5);
  run(k, 88);
  const int32_t dashed_to = k.x;
  // Once the dash stops it holds its place, and frame 140 returns it to the run.
  run(k, 19);
  EXPECT_EQ(k.x, dashed_to);
  EXPECT_EQ(k.state, 3);
  step(k);
  EXPECT_EQ(k.state, 1);
}

// ---- every fight, and the dying ----

TEST_F(LateDuels, EachFightRunsThroughItsPhases) {
  // Stage frames with the boss in the hall, drawn as the game draws it,
  // and a blow every 40 frames; the blows wait while a phase is due (the
  // swordsman's change of form, the eater's desperation).
  {
    SCOPED_TRACE("ban2: the second form");
    ban2 b;
    place(b, 400, stand50, 0, 100, stand30);
    int32_t form_hp = -1;
    std::set<int32_t> after;
    for (int n = 0; n < 8000 && b.alive == 1; ++n) {
      // From 900 down, the grounded swordsman is no longer hit, so it cannot die before its vanish
      // changes its form, which happens below 1000.
      const bool due = b.flying == 0 && b.hp <= 900;
      const int32_t was_flying = b.flying;
      // A blow every 40 frames, placed 5 px inside the body's top left whatever it does.
      fight_frame(b, n % 40 == 0 && !due, test_shot(2, b.x + 5, b.y + 5, 30, 100, 0, 10));
      // The hit points at the moment flying turns on are the form change's. They must be under
      // 1000.
      if (was_flying == 0 && b.flying == 1) form_hp = b.hp;
      if (b.flying == 1) after.insert(b.state);
    }
    EXPECT_EQ(b.alive, 0);
    EXPECT_GE(form_hp, 0);
    EXPECT_LT(form_hp, 1000);
    EXPECT_EQ(after, (std::set<int32_t>{5, 0, 8, 11, 9, 10}));
    EXPECT_GT(count_log("play Sound\\e_laser.wav"), 0);
    EXPECT_EQ(stage.kill_count(), 1);
  }
  {
    SCOPED_TRACE("matosu2: the desperation");
    // Each block counts its own kill from zero.
    stage.kill_total = 0;
    matosu2 m;
    place(m, 400, stand400, 1, 100, stand30);
    std::vector<int32_t> entries_hp;
    for (int n = 0; n < 8000 && m.alive == 1; ++n) {
      const int32_t state_before = m.state;
      // No blows while the desperation runs, so it can play out in full and is entered only once.
      fight_frame(m, n % 40 == 0 && m.state != 7,
                  test_shot(2, m.x + 5, m.y + 5, 30, 100, elements::slash, 10));
      if (state_before != 7 && m.state == 7) entries_hp.push_back(m.hp);
    }
    EXPECT_EQ(m.alive, 0);
    ASSERT_EQ(entries_hp.size(), 1u);
    EXPECT_LE(entries_hp[0], 1500);
    EXPECT_EQ(m.anim_counter, 1);
    EXPECT_EQ(count_log("play Sound\\e_cutin.wav"), 1);
    EXPECT_EQ(stage.kill_count(), 1);
  }
  {
    SCOPED_TRACE("speedkani: the attacks by thirds");
    stage.kill_total = 0;
    speedkani k;
    place(k, 300, stand50, 1, 100, stand30);
    std::map<int32_t, std::set<int32_t>> attacks_by_third;
    for (int n = 0; n < 8000 && k.alive == 1; ++n) {
      const int32_t state_before = k.state;
      const int32_t hp_before = k.hp;
      fight_frame(k, n % 40 == 0, test_shot(2, k.x + 5, k.y + 5, 30, 40, 0, 10));
      if (state_before == 1 && k.state >= 2 && k.state <= 4) {
        // The attack is filed by the hit points before the frame's blow, in thirds of 2400: above
        // 1600, above 800, or the rest.
        attacks_by_third[hp_before > 1600 ? 0 : hp_before > 800 ? 1 : 2].insert(k.state);
      }
    }
    EXPECT_EQ(k.alive, 0);
    EXPECT_EQ(attacks_by_third[0], (std::set<int32_t>{2}));
    EXPECT_EQ(attacks_by_third[1], (std::set<int32_t>{4}));
    EXPECT_EQ(attacks_by_third[2], (std::set<int32_t>{3, 4}));
    EXPECT_EQ(stage.kill_count(), 1);
  }
}

TEST_F(LateDuels, DyingAndTheKill) {
  // Each row kills from 1 hit point with one blow covering the hall. The kill must be counted at
  // once and not again over the dying frames. The row gives how long the dying lasts, how many
  // death sounds play, and the pictures shown on given dying frames; a blank image marks a
  // blinking frame.
  const struct {
    const char* name;
    maker build;
    int32_t x, y;
    int32_t frames;  // dying frames, the body gone in the last
    int death_sounds;
    std::vector<std::pair<int32_t, kit_handle>> images;  // dying frame, image
  } cases[] = {
      {"ban", make<ban>, 400, stand50, 29, 0,
       {{1, ban_cells[0]}, {11, ban_cells[1]}, {28, ban_cells[2]}}},
      {"ban2", make<ban2>, 400, stand50, 29, 0, {{1, ban2_cells[0]}, {21, ban2_cells[2]}}},
      {"matosu", make<matosu>, 400, stand400, 31, 0,
       {{1, eater_cells[1]}, {15, eater_cells[1]}, {16, blank_image()}, {17, eater_cells[1]}}},
      {"matosu2", make<matosu2>, 400, stand400, 31, 0, {{16, blank_image()}, {30, blank_image()}}},
      {"agra", make<agra>, 450, 300, 29, 1, {{1, phantom_cells[0]}, {28, phantom_cells[2]}}},
      {"speedkani", make<speedkani>, 300, stand50, 31, 1,
       {{1, crab_cells[2]}, {2, blank_image()}, {3, crab_cells[2]}, {30, blank_image()}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::unique_ptr<ENEMY> e = c.build();
    place(*e, c.x, c.y, 1, 100, stand30);
    stage.kill_total = 0;
    e->hp = 1;
    hit_anywhere(*e, 50);
    EXPECT_EQ(stage.kill_count(), 1);
    // The log is cleared after the blow, so the count below covers the dying frames alone.
    headless::clear_sound_log();
    ASSERT_NO_FATAL_FAILURE(expect_dying(*e, c.frames, c.images));
    EXPECT_EQ(count_log("play Sound\\nochi00.wav"), c.death_sounds);
    // Still 1 after the dying, so the last frame's removal of the body adds no second kill.
    EXPECT_EQ(stage.kill_count(), 1);
  }
}

}  // namespace
