// The counter-shot boss in its four forms, placed as their arenas place
// them in a 640x480 room with a floor at y 450 and the player on it: the
// counter volley after hits, the cycle's states and lengths, every attack's
// shots by frame, kind, point and angle, the giant's spin and barrages and
// its drawing, and the dying that keeps hurting.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "enemies/flyer_arena.h"
#include "enemies/purutin.h"
#include "enemies/purutin2.h"
#include "enemies/purutin3.h"
#include "enemies/purutin4.h"
#include "platform/headless.h"

namespace {

using angles::half_pi;
using angles::pi;
using angles::three_half_pi;
using angles::two_pi;

constexpr int32_t untouchable = 1'000'000;

// A shot as fired: its frame (the state's timer), kind, point off the
// body's top-left corner and angle.
struct fired {
  int32_t t = 0;
  int32_t kind = 0;
  int32_t dx = 0;
  int32_t dy = 0;
  double angle = 0.0;
  int32_t mode = 0;
};

class CounterShooters : public flyer_arena {
 protected:
  struct form_row {
    const char* name;
    maker make;
    int32_t x, y;
  };

  void SetUp() override {
    flyer_arena::SetUp();
    stage.map.load(640, 480, floor_room_table);
    place_player(100, test_stage::floor_y - 30);
    player.blink = untouchable;
  }

  // Where each arena places its form.
  const std::array<form_row, 4> forms{{{"purutin", make<purutin>, 600, 400},
                                       {"purutin2", make<purutin2>, 600, 350},
                                       {"purutin3", make<purutin3>, 450, 250},
                                       {"purutin4", make<purutin4>, 250, 30}}};

  fielded place(const form_row& form) { return field(form.make, form.x, form.y, 1); }

  // One think without the stage's shot step; what it fired, taken out of
  // the table again.
  std::vector<fired> think_once(ENEMY& e) {
    std::vector<int32_t> before;
    for (const shot& s : e.shots) before.push_back(s.kind);
    const int32_t t = e.state_timer;
    e.tick(player);
    std::vector<fired> out;
    for (size_t i = 0; i < e.shots.size(); ++i) {
      shot& s = e.shots[i];
      if (before[i] != 0 || s.kind == 0) continue;
      out.push_back({t, s.kind, static_cast<int32_t>(s.x) - e.x, static_cast<int32_t>(s.y) - e.y,
                     s.angle, s.mode});
      s.reset();
    }
    return out;
  }

  // A whole state from its timer 0: its shots and its length in frames.
  std::vector<fired> run_state(ENEMY& e, int32_t state, int32_t* frames = nullptr) {
    e.state = state;
    e.state_timer = 0;
    std::vector<fired> all;
    int32_t n = 0;
    while (e.state == state && n < 2000) {
      const std::vector<fired> now = think_once(e);
      all.insert(all.end(), now.begin(), now.end());
      ++n;
    }
    if (frames != nullptr) *frames = n;
    return all;
  }

  static std::vector<int32_t> times_of(const std::vector<fired>& shots) {
    std::vector<int32_t> times;
    for (const fired& f : shots) {
      if (times.empty() || times.back() != f.t) times.push_back(f.t);
    }
    return times;
  }

  static std::vector<fired> at_time(const std::vector<fired>& shots, int32_t t) {
    std::vector<fired> at;
    for (const fired& f : shots) {
      if (f.t == t) at.push_back(f);
    }
    return at;
  }

  static std::vector<int32_t> every(int32_t from, int32_t to, int32_t step) {
    std::vector<int32_t> times;
    for (int32_t t = from; t <= to; t += step) times.push_back(t);
    return times;
  }
};

void expect_shots(const std::vector<fired>& got, const std::vector<fired>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE(::testing::Message() << "shot " << i << " at t " << want[i].t);
    EXPECT_EQ(got[i].kind, want[i].kind);
    EXPECT_EQ(got[i].dx, want[i].dx);
    EXPECT_EQ(got[i].dy, want[i].dy);
    EXPECT_DOUBLE_EQ(got[i].angle, want[i].angle);
    EXPECT_EQ(got[i].mode, want[i].mode);
  }
}

TEST_F(CounterShooters, ConstantTables) {
  const struct {
    maker make;
    int32_t hp, width, height, power, shots, flying;
  } rows[] = {{make<purutin>, 300, 50, 50, 40, 200, 0},
              {make<purutin2>, 600, 50, 100, 40, 200, 0},
              {make<purutin3>, 650, 200, 200, 40, 400, 0},
              {make<purutin4>, 5000, 150, 150, 60, 1000, 1}};
  for (const auto& row : rows) {
    const auto e = row.make();
    SCOPED_TRACE(e->max_hp);
    EXPECT_EQ(e->max_hp, row.hp);
    EXPECT_EQ(e->width, row.width);
    EXPECT_EQ(e->height, row.height);
    EXPECT_EQ(e->power, row.power);
    EXPECT_EQ(e->shot_slots, row.shots);
    EXPECT_EQ(e->flying, row.flying);
    EXPECT_EQ(e->has_contact_shot, 1);
    EXPECT_EQ(e->element, 0);
    for (const int32_t a : e->affinity) EXPECT_EQ(a, ENEMY::normal);
  }
  EXPECT_EQ(purutin4().image, images("Image\\purutin4.png")[0]);
}

// The frame after a hit, one volley of kind-3 bullets leftwards, however
// many hits the frame took and wherever the player stands.
TEST_F(CounterShooters, EveryHitIsAnsweredAtOnce) {
  const std::vector<std::vector<body_offset>> volleys{
      {{-15, -15}},
      {{-5, -50}, {-5, 20}, {-15, -15}},
      {{-5, -65}, {-5, -50}, {-5, 20}, {-5, 35}, {-15, -15}}};
  for (size_t i = 0; i < volleys.size(); ++i) {
    SCOPED_TRACE(forms[i].name);
    place_player(20, test_stage::floor_y - 30);
    player.blink = untouchable;
    const fielded e = place(forms[i]);
    e->tick(player);
    EXPECT_TRUE(think_once(*e).empty());
    e->on_hit();
    e->on_hit();
    const std::vector<fired> volley = think_once(*e);
    ASSERT_EQ(volley.size(), volleys[i].size()) << "one volley for two hits";
    for (size_t j = 0; j < volley.size(); ++j) {
      EXPECT_EQ(volley[j].kind, 3);
      EXPECT_DOUBLE_EQ(volley[j].angle, pi);
      EXPECT_EQ(volley[j].dx, e->width / 2 + volleys[i][j].dx);
      EXPECT_EQ(volley[j].dy, e->height / 2 + volleys[i][j].dy);
    }
    EXPECT_EQ(e->param_b, 0);
    EXPECT_TRUE(think_once(*e).empty()) << "the flag was cleared";
  }
}

// Through the stage: a shot that hits every frame is answered every frame;
// the hit that beats the boss is not answered, and its flag is cleared.
TEST_F(CounterShooters, HitsThroughTheStage) {
  const fielded e = place(forms[0]);
  stage.update(player);
  player.shots[0] = test_shot(2, e->x, e->y, 50, 1, 9, /*blink=*/0);
  for (int32_t frame = 0; frame < 5; ++frame) stage.update(player);
  EXPECT_EQ(e->hp, 300 - 5);
  EXPECT_EQ(shots_of_kind(*e, 3), 4) << "the last hit is answered next frame";

  player.shots[0].power = 1000;
  stage.update(player);  // the fifth hit answered, then the beating one
  ASSERT_EQ(e->hp, 0);
  EXPECT_EQ(e->param_b, 1);
  player.shots[0].reset();
  for (shot& s : e->shots) {
    if (s.kind == 3) s.reset();
  }
  stage.update(player);
  EXPECT_EQ(e->state, 10);
  EXPECT_EQ(e->param_b, 0);
  EXPECT_EQ(shots_of_kind(*e, 3), 0);
}

// From landing: idle 121 frames, the flame, idle 31, the bombs, idle 31,
// the drops (and the third form's walls), then idle again.
TEST_F(CounterShooters, CycleLengths) {
  const struct {
    size_t form;
    std::vector<std::pair<int32_t, int32_t>> states;  // state, frames
  } rows[] = {
      {0, {{1, 121}, {2, 121}, {3, 31}, {4, 151}, {5, 31}, {6, 161}, {1, 121}}},
      {1, {{1, 121}, {2, 121}, {3, 31}, {4, 252}, {5, 31}, {6, 181}, {1, 121}}},
      {2, {{1, 121}, {2, 141}, {3, 31}, {4, 252}, {5, 31}, {6, 361}, {7, 291}, {1, 121}}},
      {3, {{0, 121}, {2, 541}, {3, 31}, {4, 252}, {5, 31}, {6, 361}, {7, 541}, {2, 541}}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(forms[row.form].name);
    const fielded e = place(forms[row.form]);
    if (row.form < 3) {
      e->tick(player);
      ASSERT_EQ(e->state, 1) << "landed in its first frame";
    }
    std::vector<std::pair<int32_t, int32_t>> seen;
    for (int32_t frame = 0; frame < 4000 && seen.size() <= row.states.size(); ++frame) {
      if (seen.empty() || seen.back().first != e->state) seen.push_back({e->state, 0});
      ++seen.back().second;
      think_once(*e);
    }
    seen.resize(row.states.size());
    EXPECT_EQ(seen, row.states);
  }
}

// Each attack of the three small forms: the frames that fire, and the
// shots of sample frames by kind, point off the corner and angle.
TEST_F(CounterShooters, AttacksOfTheThreeForms) {
  const struct {
    const char* name;
    size_t form;
    int32_t state;
    std::vector<int32_t> times;
    std::vector<std::vector<fired>> samples;
  } rows[] = {
      {"purutin flame", 0, 2, every(20, 99, 1), {{{20, 86, -5, 10, 0.0}}}},
      {"purutin2 flame", 1, 2, every(20, 99, 1), {{{99, 86, 10, 10, 0.0}, {99, 86, 10, 90, 0.0}}}},
      {"purutin3 flame", 2, 2, every(40, 119, 1),
       {{{40, 86, 40, 10, 0.0}, {40, 86, 25, 50, 0.0}, {40, 86, 10, 90, 0.0},
         {40, 86, 25, 130, 0.0}, {40, 86, 40, 170, 0.0}}}},
      {"purutin bombs", 0, 4, {40, 80, 120}, {{{120, 4, -25, -25, pi}}}},
      {"purutin2 bombs", 1, 4, every(40, 250, 30),
       {{{40, 4, -25, 0, pi}}, {{70, 4, -25, -50, pi}}, {{100, 4, -25, 0, pi}},
        {{130, 4, -25, 50, pi}}, {{250, 4, -25, 50, pi}}}},
      {"purutin3 bombs", 2, 4, every(40, 250, 30),
       {{{40, 4, -25, 100, pi}, {40, 4, -25, -100, pi}, {40, 4, -25, -300, pi},
         {40, 4, -25, -500, pi}},
        {{250, 4, -25, 0, pi}, {250, 4, -25, -200, pi}, {250, 4, -25, -400, pi}}}},
      {"purutin drops", 0, 6, every(20, 140, 20),
       {{{20, 10, 0, -225, half_pi}}, {{140, 10, -450, -225, half_pi}}}},
      {"purutin2 drops", 1, 6, {20, 40, 60, 80, 100, 120, 140, 180},
       {{{40, 10, -75, -225, half_pi}, {40, 10, -75, 225, three_half_pi}},
        {{180, 4, -25, 0, pi}}}},
      {"purutin3 curtain", 2, 6, every(60, 300, 60),
       {{{60, 10, 100, -225, half_pi}, {60, 10, -100, -225, half_pi},
         {60, 10, -300, -225, half_pi}, {60, 10, -500, -225, half_pi},
         {60, 10, -700, -225, half_pi}, {60, 10, 0, 300, three_half_pi},
         {60, 10, -200, 300, three_half_pi}, {60, 10, -400, 300, three_half_pi},
         {60, 10, -600, 300, three_half_pi}}}},
      {"purutin3 walls, the gap moving down", 2, 7, every(40, 240, 40),
       {{{40, 4, -25, -50, pi}, {40, 4, -25, 50, pi}, {40, 4, -25, 150, pi},
         {40, 4, 100, 300, three_half_pi}, {40, 4, 0, 300, three_half_pi},
         {40, 4, -100, 300, three_half_pi}, {40, 4, -200, 300, three_half_pi}},
        {{80, 4, -25, -150, pi}, {80, 4, -25, 50, pi}, {80, 4, -25, 150, pi},
         {80, 4, 100, 300, three_half_pi}, {80, 4, 0, 300, three_half_pi},
         {80, 4, -100, 300, three_half_pi}, {80, 4, -200, 300, three_half_pi}},
        {{160, 4, -25, -150, pi}, {160, 4, -25, -50, pi}, {160, 4, -25, 50, pi},
         {160, 4, 100, 300, three_half_pi}, {160, 4, 0, 300, three_half_pi},
         {160, 4, -100, 300, three_half_pi}, {160, 4, -200, 300, three_half_pi}}}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const fielded e = place(forms[row.form]);
    e->tick(player);
    const std::vector<fired> shots = run_state(*e, row.state);
    EXPECT_EQ(times_of(shots), row.times);
    for (const std::vector<fired>& sample : row.samples) {
      expect_shots(at_time(shots, sample[0].t), sample);
    }
  }
}

TEST_F(CounterShooters, FlamesAreAHundredfoldAndCriesAndBombsSound) {
  const fielded e = place(forms[0]);
  e->tick(player);
  e->state = 2;
  e->state_timer = 20;
  e->tick(player);
  EXPECT_EQ(shots_of_kind(*e, 86), 1);
  for (const shot& s : e->shots) {
    if (s.kind == 86) {
      EXPECT_EQ(s.power, 4000);
    }
  }
  headless::clear_sound_log();
  run_state(*e, 4);
  EXPECT_EQ(count_log("play Sound\\bmimi02.wav"), 1);
  EXPECT_EQ(count_log("play Sound\\e_bom.wav"), 3);
}

// The poses: idle cells 0 and 1 every 5 frames; winding up, then
// attacking (cells 2 and 3, or 1 and 2 for the large form).
TEST_F(CounterShooters, Poses) {
  const struct {
    size_t form;
    image_group sheet;
    int32_t state, t, cell;
  } rows[] = {
      {0, images("Image\\purutin.png"), 1, 4, 0},    {0, images("Image\\purutin.png"), 1, 5, 1},
      {0, images("Image\\purutin.png"), 2, 19, 2},   {0, images("Image\\purutin.png"), 2, 20, 3},
      {1, images("Image\\purutin2.png"), 6, 19, 2},  {1, images("Image\\purutin2.png"), 6, 20, 3},
      {2, images("Image\\purutin3.png"), 2, 39, 1},  {2, images("Image\\purutin3.png"), 2, 40, 2},
      {2, images("Image\\purutin3.png"), 7, 250, 2}, {2, images("Image\\purutin3.png"), 7, 255, 1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(::testing::Message() << forms[row.form].name << " state " << row.state << " t "
                                      << row.t);
    const fielded e = place(forms[row.form]);
    e->tick(player);
    e->state = row.state;
    e->state_timer = row.t;
    e->tick(player);
    EXPECT_EQ(e->image, row.sheet[row.cell]);
  }
}

// Beaten: the death sound, the two cells in turn, a blink from 15, gone
// at 30, one kill; the contact box stays armed where the body lay, so the
// dying body still hurts.
TEST_F(CounterShooters, TheDyingBodyStillHurts) {
  for (const form_row& form : forms) {
    SCOPED_TRACE(form.name);
    const fielded e = place(form);
    stage.update(player);
    strike_down(*e, e->max_hp);
    ASSERT_EQ(e->hp, 0);
    int32_t before = 0;
    int32_t touch = 0;
    const dying_watch watch = watch_dying(*e, [&](int32_t frame) {
      if (frame == 20) {
        place_player(centre_x(*e) - 15, centre_y(*e) - 15);
        before = player.hp;
      }
      if (frame == 21) {
        touch = before - player.hp;
        player.blink = untouchable;
      }
    });
    const std::vector<kit_handle>& pictures = watch.pictures;
    EXPECT_EQ(watch.frames, 31);
    EXPECT_EQ(touch, e->power);
    EXPECT_EQ(count_log("play Sound\\nochi00.wav"), 1);
    EXPECT_EQ(stage.kill_count(), 1);
    EXPECT_EQ(pictures[15], blank_image());
    if (form.make != make<purutin4>) {
      const image_group sheet = e->width == 200   ? images("Image\\purutin3.png")
                                : e->height == 100 ? images("Image\\purutin2.png")
                                                   : images("Image\\purutin.png");
      EXPECT_EQ(pictures[1], sheet[1]);
      EXPECT_EQ(pictures[16], sheet[0]);
    } else {
      EXPECT_EQ(pictures[1], images("Image\\purutin4.png")[0]);
      EXPECT_EQ(pictures[16], blank_image()) << "only the odd frames set it";
    }
  }
}

class Giant : public CounterShooters {
 protected:
  void SetUp() override {
    CounterShooters::SetUp();
    giant_ = std::make_unique<fielded>(stage, make<purutin4>(), 250, 30, 1);
  }
  void TearDown() override {
    giant_.reset();
    CounterShooters::TearDown();
  }
  ENEMY& giant() { return **giant_; }
  // As spawned again, where the arena places it.
  void fresh() {
    giant().reset();
    giant().x = 250;
    giant().y = 30;
    giant().alive = 1;
  }
  void weaken() { giant().hp = 2499; }
  double aim() const { return aim_from(250 + 75, 30 + 75, player); }

  std::unique_ptr<fielded> giant_;
};

// One count a think, two below half; from 600 (or 601) back to 0; none
// once beaten.
TEST_F(Giant, SpinCounter) {
  const struct {
    const char* name;
    int32_t hp, start, thinks, count;
  } rows[] = {
      {"full", 5000, 0, 600, 600}, {"full, at 600", 5000, 0, 601, 0},
      {"half", 2500, 598, 2, 600}, {"below half", 2499, 0, 300, 600},
      {"below half, odd", 2499, 599, 1, 601}, {"below half, at 601", 2499, 599, 2, 0},
      {"beaten", 0, 10, 5, 10},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    fresh();
    giant().hp = row.hp;
    giant().param_b = row.start;
    for (int32_t i = 0; i < row.thinks; ++i) think_once(giant());
    EXPECT_EQ(giant().param_b, row.count);
  }
}

// The dense spiral from 40 to 519: a kind-61 star in mode 3 each frame (two
// below half) from 10 px up and left of the centre, turning once in 25
// frames and jittered by up to a frame's turn: (t + (r - 15) / 15) 2 pi / 25.
TEST_F(Giant, TheDenseSpiral) {
  for (const bool below_half : {false, true}) {
    SCOPED_TRACE(below_half ? "below half" : "full");
    fresh();
    if (below_half) weaken();
    giant().state = 2;
    giant().state_timer = 40;
    rewind_random();
    const int r0 = random_up_to(30);
    const int r1 = random_up_to(30);
    rewind_random();
    headless::clear_sound_log();
    const std::vector<fired> first = think_once(giant());
    EXPECT_EQ(count_log("play Sound\\bmimi02.wav"), 1);
    ASSERT_EQ(first.size(), below_half ? 2u : 1u);
    EXPECT_EQ(first[0].kind, 61);
    EXPECT_EQ(first[0].mode, 3);
    EXPECT_EQ(first[0].dx, 75 - 10);
    EXPECT_EQ(first[0].dy, 75 - 10);
    EXPECT_DOUBLE_EQ(first[0].angle, (40 + (r0 - 15) / 15.0) * two_pi / 25);
    if (below_half) {
      EXPECT_DOUBLE_EQ(first[1].angle, (40 + (r1 - 15) / 15.0) * two_pi / 25);
    }

    int32_t frames = 0;
    const std::vector<fired> all = run_state(giant(), 2, &frames);
    EXPECT_EQ(frames, 541);
    EXPECT_EQ(all.size(), (below_half ? 2u : 1u) * 480);
    EXPECT_EQ(times_of(all).front(), 40);
    EXPECT_EQ(times_of(all).back(), 519);
  }
}

// Bomb rings of nine from 50 px up and left of the centre, every other one
// turned by pi / 9; the falling row of seven 125 px apart, with aimed stars
// between the rows below half; the slow spiral of kind 78 every 7 frames
// with aimed stars every 50 (eight below half).
TEST_F(Giant, Barrages) {
  const double a = aim();
  auto ring = [](int32_t t, double turn) {
    std::vector<fired> r;
    for (int32_t k = 0; k < 9; ++k) r.push_back({t, 4, 25, 25, k * two_pi / 9 + turn});
    return r;
  };
  auto stars = [&](int32_t t, int32_t mode, std::vector<std::pair<int32_t, int32_t>> at) {
    std::vector<fired> r;
    for (const auto& [dx, dy] : at) r.push_back({t, 61, 75 + dx, 75 + dy, a, mode});
    return r;
  };
  const std::vector<std::pair<int32_t, int32_t>> four{{-10, -20}, {-20, -10}, {0, -10}, {-10, 0}};
  const std::vector<std::pair<int32_t, int32_t>> eight{{-10, -30}, {-30, -10}, {10, -10},
                                                       {-10, 10},  {-20, -20}, {-20, 0},
                                                       {0, -20},   {0, 0}};
  std::vector<fired> row_of_seven;
  for (int32_t j = -3; j <= 3; ++j) row_of_seven.push_back({60, 10, 25 + 125 * j, -225, half_pi});

  const struct {
    const char* name;
    bool below_half;
    int32_t state;
    std::vector<int32_t> times;
    std::vector<std::vector<fired>> samples;
  } rows[] = {
      {"rings", false, 4, every(40, 250, 30), {ring(40, 0.0), ring(70, pi / 9), ring(250, pi / 9)}},
      // The row's frames include 360, the state's last.
      {"falling row", false, 6, every(60, 360, 60), {row_of_seven}},
      {"falling row below half", true, 6, every(30, 360, 30), {row_of_seven, stars(90, 4, four)}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    fresh();
    if (row.below_half) weaken();
    headless::clear_sound_log();
    const std::vector<fired> shots = run_state(giant(), row.state);
    EXPECT_EQ(times_of(shots), row.times);
    EXPECT_EQ(count_log("play Sound\\e_bom.wav"), static_cast<int>(row.times.size()));
    for (const std::vector<fired>& sample : row.samples) {
      expect_shots(at_time(shots, sample[0].t), sample);
    }
  }

  for (const bool below_half : {false, true}) {
    SCOPED_TRACE(below_half ? "slow spiral below half" : "slow spiral");
    fresh();
    if (below_half) weaken();
    const std::vector<fired> shots = run_state(giant(), 7);
    int32_t balls = 0;
    for (const fired& f : shots) {
      if (f.kind != 78) continue;
      ++balls;
      EXPECT_EQ(f.t % 7, 0);
      EXPECT_EQ(f.mode, 3);
      EXPECT_EQ(f.dx, 25);
    }
    EXPECT_EQ(balls, 69) << "t 42 to 518";
    std::vector<fired> aimed;
    for (const fired& f : at_time(shots, 100)) {
      if (f.kind == 61) aimed.push_back(f);
    }
    expect_shots(aimed, stars(100, 5, below_half ? eight : four));
  }
}

TEST_F(Giant, AFullTableDropsTheShots) {
  fresh();
  for (shot& s : giant().shots) {
    if (s.kind == 0) {
      s.kind = 3;
      s.mode = -7;
    }
  }
  giant().state = 7;
  giant().state_timer = 49;
  for (int32_t i = 0; i < 3; ++i) giant().tick(player);
  for (size_t i = 1; i < giant().shots.size(); ++i) {
    EXPECT_EQ(giant().shots[i].kind, 3);
    EXPECT_EQ(giant().shots[i].mode, -7) << "no mode written into slot " << i;
  }
}

// The wheel of two pictures (four below half) and the body, while the blink
// shows it; the shots after them, twice counted where drawn again.
TEST_F(Giant, DrawsTheWheelAndTheRockingBody) {
  const image_group sheet = images("Image\\purutin4.png");
  image_handles[static_cast<size_t>(sheet.first)] = make_empty_image(150, 150, 0);
  image_handles[static_cast<size_t>(sheet.first + 1)] = make_empty_image(150, 150, 0);
  const struct {
    const char* name;
    int32_t hp, blink, draws;
  } rows[] = {{"full", 5000, 0, 3}, {"below half", 2499, 0, 5}, {"blinking", 5000, 2, 0},
              {"blink 5", 2499, 5, 5}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    giant().hp = row.hp;
    giant().blink = row.blink;
    const int64_t before = headless::draw_calls();
    giant().draw();
    EXPECT_EQ(headless::draw_calls() - before, row.draws);
  }
}

}  // namespace
