// One drawn stage frame: the order of its layers, the clear sequence in
// place of the stage, backgrounds by kind, the enemy and player gauges,
// the pickup lines and the stage time.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "actors/deer.h"
#include "core/settings.h"
#include "core/stage_draw_fixture.h"
#include "core/statusbar.h"
#include "fixtures/test_stage.h"

namespace {

// Shared log that every logged override appends to; a function-local static, so all the classes
// below write to one vector, which StageDraw::TearDown and each view of the clear test empty
// again.
std::vector<std::string>& drawn() {
  static std::vector<std::string> log;
  return log;
}

// Draws nothing and only names its layer, so a whole stage.draw reduces to a list of strings.
class logged_enemy : public test_enemy {
 public:
  void draw() override { drawn().push_back("enemy"); }
  void draw_shots() override { drawn().push_back("enemy shots"); }
};

class logged_object : public OBJECT {
 public:
  void draw() const override { drawn().push_back("object"); }
};

// The using declaration keeps deer's other draw overloads visible, which the override below would
// otherwise hide.
class logged_player : public deer {
 public:
  using deer::draw;
  void draw() override { drawn().push_back("player"); }
  void draw_shots() override { drawn().push_back("player shots"); }
};

class logged_stage : public test_stage {
 public:
  // Slot 0 and object 0 get the logged pair, both marked live, so one stage.draw yields exactly
  // one entry per layer.
  logged_stage() {
    enemy_slots[0] = &enemy;
    enemy.alive = 1;
    objects[0] = &object;
    object.active = 1;
  }
  void draw_extra() override { drawn().push_back("extra"); }
  logged_enemy enemy;
  logged_object object;
};

class StageDraw : public stage_picture_test {
 protected:
  // time_view is global and the clear test leaves it at 1, so it is put back here together with
  // the log.
  void TearDown() override {
    time_view = 0;
    drawn().clear();
    stage_picture_test::TearDown();
  }
};

// Bodies come first, then the stage's extra layer and the player, and both shot layers are drawn
// last, over everything.
TEST_F(StageDraw, LayersInTheirOrder) {
  start("");
  logged_stage stage;
  logged_player player;
  stage.draw(player, status_bar);
  const std::vector<std::string> order{"enemy", "object", "extra", "player", "enemy shots",
                                       "player shots"};
  EXPECT_EQ(drawn(), order);
}

// The time is one more text drawn whatever is shown.
TEST_F(StageDraw, ClearSequenceReplacesTheStageButNotTheTime) {
  // stage_drawn tells whether any layer logged: state 1 still draws the stage at frame 0 and stops
  // from frame 1, state 2 never draws it, and state 0 does.
  const struct {
    int32_t state;
    int32_t frame;
    bool stage_drawn;
  } cases[] = {{1, 0, true}, {1, 1, false}, {2, 0, false}, {2, 270, false}, {0, 5, true}};
  start("");
  for (const auto& c : cases) {
    std::array<int64_t, 2> calls{};
    for (int32_t view = 0; view < 2; ++view) {
      drawn().clear();
      time_view = view;
      logged_stage stage;
      logged_player player;
      stage.clear_state = c.state;
      stage.clear_frame = c.frame;
      // draw_calls is a running total, so the difference across the one draw is that frame's
      // count.
      const int64_t before = headless::draw_calls();
      stage.draw(player, status_bar);
      calls[static_cast<std::size_t>(view)] = headless::draw_calls() - before;
      EXPECT_EQ(!drawn().empty(), c.stage_drawn) << "state " << c.state << " frame " << c.frame;
    }
    // Showing the time adds exactly one draw call, whether the stage layers ran or were skipped.
    EXPECT_EQ(calls[1] - calls[0], 1) << "state " << c.state << " frame " << c.frame;
  }
}

TEST_F(StageDraw, StageTimeTextAndItsStop) {
  const struct {
    int32_t clock;
    const char* text;
  } cases[] = {{0, "Time:00:00:00"},
               {61, "Time:00:01:01"},
               {3661, "Time:01:01:01"},
               {215999, "Time:59:59:98"}};
  // The cases read the clock as frames at 60 a second: minutes are clock / 3600, seconds (clock /
  // 60) % 60, and the last field (clock % 60) * 100 / 60, so 215999 gives 59, 59 and 59 * 100 / 60
  // = 98.
  for (const auto& c : cases) EXPECT_EQ(stage_time_text(c.clock), c.text) << c.clock;

  start("");
  test_stage stage;
  deer player;
  // At the wrap limit with frame_counter 59999, the update holds the clock at 215999, so the text
  // stops at its last value under an hour instead of reaching 60:00:00.
  stage.clock_wraps = STAGE::max_clock_wraps;
  frame_counter = 59999;
  stage.update(player);
  EXPECT_EQ(stage_time_text(stage.clock), "Time:59:59:98");
}

TEST_F(StageDraw, BackgroundPicturesByKind) {
  start("");
  const kit_handle picture = make_empty_image(8, 8, 0);
  for (auto& h : image_handles) h = picture;
  // The 640x480 room: a layer of step s is tiled at 0, s, ... below 640 + s.
  const struct {
    int32_t kind;
    int64_t draws;
  } cases[] = {{0, 0},  {1, 5},  {2, 5},  {3, 5}, {4, 5},  {5, 5},  {6, 4},
               {7, 1},  {8, 5},  {9, 5},  {10, 5}, {11, 1}, {12, 1}, {13, 3},
               {14, 2}, {15, 1}, {16, 3}, {17, 1}, {18, 0}, {-1, 0}};
  // A fresh stage per kind; kinds 0, 18 and -1 draw nothing, so only kinds 1 to 17 show a picture
  // in this table.
  for (const auto& c : cases) {
    test_stage stage;
    stage.background = c.kind;
    const int64_t before = headless::draw_calls();
    stage.draw_background();
    EXPECT_EQ(headless::draw_calls() - before, c.draws) << "kind " << c.kind;
  }
}

TEST_F(StageDraw, BackgroundBrightnessAndItsReset) {
  start_raster();
  const rgb_probe white{255, 255, 255};
  const kit_handle base = solid(640, 480, white);
  // Both slots hold the white picture, so whichever one a kind draws, the probe reads only the
  // tint that kind applies.
  image_handles[images("Image\\back1.png").first] = base;
  image_handles[images("Image\\back1Y.png").first] = base;
  const struct {
    int32_t kind;
    rgb_probe want;
  } cases[] = {{1, white}, {2, {255, 150, 150}}, {3, white}, {10, {100, 100, 150}}};
  for (const auto& c : cases) {
    test_stage stage;
    stage.background = c.kind;
    clear_draw_target();
    stage.draw_background();
    EXPECT_TRUE(near_colour(pixel(5, 5), c.want)) << "kind " << c.kind;
    // Drawn straight after, the plain picture must come out white, which shows draw_background put
    // the brightness back after tinting.
    draw_image(0, 0, base, 0);
    EXPECT_TRUE(near_colour(pixel(5, 5), white)) << "brightness back after kind " << c.kind;
  }
}

// The gauge over a grey background: the black box, the layer bars and
// the blinking red of the points just lost.
TEST_F(StageDraw, EnemyGaugeLayersAndLostPoints) {
  start_raster();
  const rgb_probe grey{128, 128, 128};
  const rgb_probe black{0, 0, 0};
  const rgb_probe yellow{255, 255, 100};
  const rgb_probe green{100, 255, 100};
  const rgb_probe blue{100, 100, 255};
  const rgb_probe red{255, 100, 100};
  image_handles[images("Image\\back7.png").first] = solid(640, 480, grey);
  // The cases fit a box from x 90 that is min(max, 1000) / 2 pixels wide, with one layer per 1000
  // HP at 2 HP a pixel: 100 of 250 fills 90 to 139 in yellow, and 2500 of 3000 puts the third
  // layer's 500 HP in blue over 90 to 339, with the full second layer in green up to 589.
  const struct {
    int32_t max;
    int32_t hp;
    int32_t before;
    int32_t timer;
    int x;
    rgb_probe want;
  } cases[] = {
      {250, 100, 100, 20, 139, yellow}, {250, 100, 100, 20, 140, black},
      {250, 100, 100, 20, 214, black},  {250, 100, 100, 20, 215, grey},
      {3000, 2500, 2500, 20, 339, blue}, {3000, 2500, 2500, 20, 340, green},
      {3000, 2500, 2500, 20, 589, green}, {3000, 2500, 2500, 20, 590, grey},
      {1100, 900, 1100, 40, 139, red},   {1100, 900, 1100, 40, 140, yellow},
      {1100, 900, 1100, 40, 539, yellow}, {1100, 900, 1100, 40, 540, red},
      {1100, 900, 1100, 40, 589, red},    {1100, 900, 1100, 42, 100, yellow},
      {1100, 900, 1100, 42, 560, black},  {1100, 900, 1100, 30, 560, black},
      {7000, 6500, 6800, 40, 400, red},   {7000, 6500, 6800, 40, 200, {255, 255, 255}},
      {7000, 6500, 6800, 40, 500, {0, 100, 0}},
  };
  for (const auto& c : cases) {
    test_stage stage;
    stage.background = 7;
    test_enemy enemy;
    enemy.max_hp = c.max;
    enemy.hp = c.hp;
    stage.last_hit_enemy = &enemy;
    // With 900 of 1100 left after 1100, the lost 100 above 1000 show red at 90 to 139 and the lost
    // 900 to 1000 at 540 to 589; timer 40 shows them, timers 42 and 30 do not.
    stage.enemy_hp_before_hit = c.before;
    stage.enemy_gauge_timer = c.timer;
    deer player;
    // The gauge is only drawn with skills[2] set; the next test shows the bare background without
    // it.
    player.skills[2] = 1;
    clear_draw_target();
    stage.draw(player, status_bar);
    EXPECT_TRUE(near_colour(pixel(c.x, 25), c.want))
        << "max " << c.max << " hp " << c.hp << " timer " << c.timer << " x " << c.x;
  }
}

TEST_F(StageDraw, EnemyGaugeNeedsTheResearchSkill) {
  start_raster();
  image_handles[images("Image\\back7.png").first] = solid(640, 480, {128, 128, 128});
  test_stage stage;
  stage.background = 7;
  test_enemy enemy;
  enemy.hp = 100;
  stage.last_hit_enemy = &enemy;
  stage.enemy_gauge_timer = 20;
  deer player;
  stage.draw(player, status_bar);
  // Without the skill nothing covers the probe point, so it keeps the background grey.
  EXPECT_TRUE(near_colour(pixel(100, 25), {128, 128, 128}));
}

// 120 HP in four cells; at 45 HP the first is full and the second half.
TEST_F(StageDraw, PlayerHpCellsWithTheBlinkingLoss) {
  start_raster();
  const rgb_probe grey{128, 128, 128};
  const rgb_probe yellow{255, 255, 100};
  const rgb_probe red{255, 100, 100};
  const rgb_probe green{100, 255, 100};
  image_handles[status_part_first_slot + 6] = solid(25, 15, grey);  // a cell's back
  const struct {
    int32_t hit_timer;
    int x;
    int y;
    rgb_probe want;
  } cases[] = {
      {0, 80, 440, yellow},  {0, 113, 440, yellow}, {0, 114, 440, grey}, {0, 135, 440, grey},
      {0, 160, 440, grey},   {0, 190, 440, {0, 0, 0}},                   // no fifth cell
      {4, 120, 440, red},    {4, 135, 440, red},    {4, 145, 440, grey}, // lost 75 to 45
      {6, 120, 440, grey},                                               // the blink's off phase
      {0, 80, 460, green},   {0, 110, 460, grey},                        // 20 of 60 MS
  };
  for (const auto& c : cases) {
    test_stage stage;
    deer player;
    player.max_hp = 120;
    player.hp = 45;
    player.max_ms = 60;
    player.ms = 20;
    // Together with player_hp_before_hit, a running hit timer draws the span from 45 up to 75 in
    // red.
    stage.player_hit_timer = c.hit_timer;
    stage.player_hp_before_hit = 75;
    clear_draw_target();
    stage.draw_player_gauges(player);
    EXPECT_TRUE(near_colour(pixel(c.x, c.y), c.want))
        << "timer " << c.hit_timer << " at " << c.x << "," << c.y;
  }
}

TEST_F(StageDraw, PickupLinesAgeAndFree) {
  start("");
  test_stage stage;
  // Records read as kind, amount and age; draw_pickup_messages ages each used record by one per
  // call.
  stage.pickup_messages[0] = {0, 50, 0};
  // At age 119 the record reaches 120 in this call and is freed to kind -1.
  stage.pickup_messages[3] = {0, 5, 119};
  stage.pickup_messages[4] = {2, 1, 61};
  stage.draw_pickup_messages();
  EXPECT_EQ(stage.pickup_messages[0].age, 1);
  EXPECT_EQ(stage.pickup_messages[0].kind, 0);
  EXPECT_EQ(stage.pickup_messages[3].kind, -1) << "shown for 120 frames";
  EXPECT_EQ(stage.pickup_messages[4].age, 62);
  EXPECT_EQ(stage.pickup_messages[1].kind, -1);
  EXPECT_EQ(stage.pickup_messages[1].age, 0) << "a free record does not age";
}

}  // namespace
