// Mari's duels in a 640x480 room walled by the map's edges, the player
// standing on its floor at x 500 out of reach of her shots: her first
// frames, the choice by distance, her moves with the shots they fire, her
// finales by hit points with their cut-ins and kill counts, the scripted
// companion, and her body faded while nothing can hit her.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <type_traits>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/stage_draw_fixture.h"
#include "enemies/mari1.h"
#include "enemies/mari2.h"
#include "enemies/mari3.h"
#include "enemies/mari4.h"
#include "enemies/mari5.h"
#include "enemies/mari6.h"
#include "enemies/sample_enemy.h"
#include "platform/headless.h"

namespace {

constexpr int32_t on_floor = test_stage::floor_y - 30;
constexpr int cutin_flips = 80;

// A duelist spawned into the stage's first free slot, taken out again when
// the test is done with her.
template <class M>
constexpr std::type_identity<M> as{};

template <class M>
class placed {
 public:
  placed(test_stage& stage, int32_t x, int32_t facing) : stage_(stage) {
    EXPECT_EQ(stage.spawn_enemy(boss_, x, on_floor, facing), 0);
  }
  ~placed() {
    for (ENEMY*& held : stage_.enemy_slots) {
      if (held == &boss_[0]) held = nullptr;
    }
  }
  placed(const placed&) = delete;
  placed& operator=(const placed&) = delete;
  M& operator*() { return boss_[0]; }

 private:
  std::array<M, 1> boss_{};
  test_stage& stage_;
};

struct fired {
  int32_t n = 0;  // her state timer after the frame that fired it
  int32_t kind = 0;
  bool operator==(const fired&) const = default;
};

std::vector<fired> every(int32_t kind, int32_t first, int32_t last, int32_t step) {
  std::vector<fired> shots;
  for (int32_t n = first; n <= last; n += step) shots.push_back({n, kind});
  return shots;
}

std::vector<fired> operator+(std::vector<fired> a, const std::vector<fired>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class MariDuel : public enemy_shape_test {
 public:
  using enemy_shape_test::count_log;
  using enemy_shape_test::player;
  using enemy_shape_test::stage;

  void SetUp() override {
    enemy_shape_test::SetUp();
    stage.map.load(640, 480, floor_room_table);
    player.x = 500;
    player.y = on_floor;
    player.blink = 1 << 20;  // no hit on him: no sparks drawing random numbers
  }

  // One stage frame; true when a cut-in ran in it, which must have told
  // the stage that a modal loop ran.
  bool frame() {
    const int before = headless::flips();
    stage.update(player);
    const bool cutin = headless::flips() - before == cutin_flips;
    if (cutin) {
      EXPECT_EQ(stage.modal_ran(), 1);
    }
    return cutin;
  }

  // Slots whose kind changed in the frame hold new shots.
  static std::vector<int32_t> kinds(const ENEMY& e) {
    std::vector<int32_t> k;
    for (const shot& s : e.shots) k.push_back(s.kind);
    return k;
  }
  static void note_new(const ENEMY& e, const std::vector<int32_t>& before,
                       std::vector<fired>& into) {
    for (std::size_t i = 0; i < e.shots.size(); ++i) {
      const int32_t kind = e.shots[i].kind;
      if (kind != shot::free_kind && kind != before[i]) into.push_back({e.state_timer, kind});
    }
  }

  struct move_run {
    int ticks = 0;       // frames until she handed over
    int32_t last_n = 0;  // the move's frame number in the last of them
    std::vector<fired> shots;
    std::vector<int32_t> cutins;  // frame numbers in which a cut-in ran
    int32_t end_x = 0;
    int32_t phase = 0;  // param_b after the first frame
    std::vector<shot> final_shots;
  };

  // Her move `state` from its first frame, standing at x facing right,
  // until the state is `until`; before_frame(her, tick) runs ahead of each.
  template <class M>
  move_run run_move(int32_t state, int32_t x = 300, int32_t until = 2,
                    const std::function<void(M&, int)>& before_frame = {}) {
    placed<M> boss(stage, x, 1);
    M& m = *boss;
    m.state = state;
    headless::clear_sound_log();
    move_run run;
    while (m.state != until && run.ticks < 1000) {
      if (before_frame) before_frame(m, run.ticks + 1);
      const auto before = kinds(m);
      const int32_t timer_before = m.state_timer;
      const bool cutin = frame();
      ++run.ticks;
      run.last_n = timer_before + 1;
      if (cutin) run.cutins.push_back(m.state_timer);
      note_new(m, before, run.shots);
      if (run.ticks == 1) run.phase = m.param_b;
    }
    run.end_x = m.x;
    run.final_shots = m.shots;
    return run;
  }

  struct finale_run {
    int32_t entry_hp = 0;
    int32_t flights_left = 0;         // her kind-83 shots after the finale began
    std::vector<int> cutin_frames;    // finale frames in which a cut-in ran
    std::vector<int32_t> hp_steps;    // her hit points, each value once
    std::set<int32_t> sticking_at;    // hit points when kind-31 shots flew
    std::vector<int32_t> drops;       // x where she faded in
    int finale_frames = 0;
    int dying_frames = 0;
    int hits = 0;                     // hits landed from the finale on
    int left_drifts = 0;              // vertical moves in kick frames, facing left
    int right_drifts = 0;
    int32_t flying = 0;
    int32_t kills = 0;
  };

  // One hit of `damage` at hp_before while a flight of hers hangs in the
  // air, then the finale to her end with a shot of the player on her in
  // every frame.
  template <class M>
  finale_run run_finale(int32_t hp_before, int32_t damage) {
    constexpr int32_t kick_from = 100;  // mari4's kick frames: 100 to 130 of a pass
    placed<M> boss(stage, 300, 1);
    M& m = *boss;
    stage.kill_total = 0;
    headless::clear_sound_log();
    m.hp = hp_before;
    m.fire_shot(m.power, 300, 200, 0, 83);
    player.shots[0] = test_shot(1, m.x, m.y, 30, damage);
    frame();
    finale_run run;
    while (m.alive == 1 && run.finale_frames + run.dying_frames < 6000) {
      player.shots[0] = test_shot(1, m.x, m.y, 30, 10);
      stage.last_hit_enemy = nullptr;
      const auto before = kinds(m);
      const int32_t hp = m.hp, y = m.y, facing = m.facing, param_a = m.param_a;
      const int32_t n = m.state_timer + 1;
      const bool cutin = frame();
      if (stage.last_hit_enemy == &m) ++run.hits;
      if (m.state == mari_duelist::finale_state) {
        if (++run.finale_frames == 1) {
          run.entry_hp = m.hp;
          for (const shot& s : m.shots) run.flights_left += s.kind == 83 ? 1 : 0;
        }
        if (cutin) run.cutin_frames.push_back(run.finale_frames);
        std::vector<fired> shots;
        note_new(m, before, shots);
        for (const fired& f : shots) {
          if (f.kind == 31) run.sticking_at.insert(hp);
        }
        if (param_a != 15 && m.param_a == 15) run.drops.push_back(m.x);
        if (n >= kick_from && n <= 130 && m.y != y) {
          ++(facing == 1 ? run.right_drifts : run.left_drifts);
        }
      }
      if (m.state == mari_duelist::dying_state) ++run.dying_frames;
      if (run.hp_steps.empty() || run.hp_steps.back() != m.hp) run.hp_steps.push_back(m.hp);
    }
    run.flying = m.flying;
    run.kills = stage.kill_total;
    return run;
  }
};

// Spawned on the floor at 100 facing right, the player at 500: the landing
// frame still takes the airborne state's 4 px, then 31 frames of 1 px, then
// the choice measures the distance and picks a move of its first row.
template <class M>
void first_frames(MariDuel& t, const choice_row& far_row) {
  placed<M> boss(t.stage, 100, 1);
  M& m = *boss;
  t.frame();
  EXPECT_EQ(m.state, 1);
  EXPECT_EQ(m.x, 104);
  for (int i = 0; i < 31; ++i) t.frame();
  EXPECT_EQ(m.state, mari_duelist::choice_state);
  EXPECT_EQ(m.x, 135);
  EXPECT_EQ(m.anim_counter, 0);
  t.frame();
  EXPECT_EQ(m.param_a, 365) << "centres 150 and 515";
  EXPECT_EQ(m.facing, 1);
  std::set<int32_t> far_moves;
  for (const move_band& band : far_row) {
    if (band.last >= 0) far_moves.insert(band.state);
  }
  EXPECT_TRUE(far_moves.contains(m.state)) << "state " << m.state;
}

std::vector<int32_t> steps(int32_t from, int32_t to, int32_t by) {
  std::vector<int32_t> values;
  for (int32_t v = from; by > 0 ? v >= to : v <= to; v -= by) values.push_back(v);
  return values;
}

std::vector<int32_t> operator+(std::vector<int32_t> a, const std::vector<int32_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST_F(MariDuel, ConstantsOfTheSixMeetings) {
  struct row {
    const char* name;
    std::function<std::unique_ptr<ENEMY>()> make;
    int32_t hp, power;
  };
  const row rows[] = {
      {"mari1", std::make_unique<mari1>, 550, 30},  {"mari2", std::make_unique<mari2>, 700, 45},
      {"mari3", std::make_unique<mari3>, 1500, 45}, {"mari4", std::make_unique<mari4>, 1800, 45},
      {"mari5", std::make_unique<mari5>, 520, 30},  {"mari6", std::make_unique<mari6>, 2000, 45},
  };
  for (const row& r : rows) {
    const std::unique_ptr<ENEMY> e = r.make();
    EXPECT_EQ(e->max_hp, r.hp) << r.name;
    EXPECT_EQ(e->power, r.power) << r.name;
    EXPECT_EQ(e->width, 30) << r.name;
    EXPECT_EQ(e->height, 30) << r.name;
    EXPECT_EQ(e->shot_slots, 200) << r.name;
    EXPECT_EQ(e->flying, 0) << r.name << ": she falls";
    EXPECT_EQ(e->has_contact_shot, 0) << r.name << ": her body does not hurt";
    EXPECT_EQ(e->element, 0) << r.name;
    for (const int32_t value : e->affinity) EXPECT_EQ(value, ENEMY::normal) << r.name;
  }
}

TEST_F(MariDuel, LandsWalksThirtyOneFramesThenChoosesByDistance) {
  const std::pair<const char*, std::function<void()>> rows[] = {
      {"mari1", [this] { first_frames<mari1>(*this, mari1::choices[0]); }},
      {"mari2", [this] { first_frames<mari2>(*this, duel_choices[0]); }},
      {"mari3", [this] { first_frames<mari3>(*this, duel_choices[0]); }},
      {"mari4", [this] { first_frames<mari4>(*this, duel_choices[0]); }},
      {"mari6", [this] { first_frames<mari6>(*this, mari6::choices[0]); }},
  };
  for (const auto& [name, run] : rows) {
    SCOPED_TRACE(name);
    run();
  }
}

TEST_F(MariDuel, ChoiceFacesThePlayerOnlyWhenHisCentreIsRightOfHers) {
  placed<mari2> boss(stage, 500, 1);
  mari2& m = *boss;
  m.state = mari_duelist::choice_state;
  frame();  // centres level at 500 + 15
  EXPECT_EQ(m.param_a, 0);
  EXPECT_EQ(m.facing, 0);
}

TEST_F(MariDuel, WallInTheWalksLastFrameLeadsToTheChoiceNotTheDash) {
  struct row {
    int32_t spawn_x;
    int walk_frames;
    int32_t state_after;
  };
  // After the landing frame's 4 px the map's right edge stops her at x 610:
  // in walk frame 31, or in 30.
  const row rows[] = {{576, 31, mari_duelist::choice_state}, {577, 30, 3}};
  for (const row& r : rows) {
    placed<mari2> boss(stage, r.spawn_x, 1);
    mari2& m = *boss;
    for (int i = 0; i < 1 + r.walk_frames; ++i) frame();
    EXPECT_EQ(m.x, 610) << r.spawn_x;
    EXPECT_EQ(m.state, r.state_after) << r.spawn_x;
    EXPECT_EQ(m.facing, 0) << r.spawn_x << ": turned at the wall";
  }
}

TEST_F(MariDuel, ChoiceTablesByDistanceAndDraw) {
  struct row {
    const char* table_name;
    const choice_table& table;
    int32_t distance, draw, state;
  };
  const row rows[] = {
      {"duel", duel_choices, 301, 9, 7},      {"duel", duel_choices, 301, 10, 1},
      {"duel", duel_choices, 300, 0, 3},      {"duel", duel_choices, 300, 100, 12},
      {"duel", duel_choices, 151, 89, 5},     {"duel", duel_choices, 150, 0, 8},
      {"duel", duel_choices, 76, 69, 12},     {"duel", duel_choices, 75, 0, 4},
      {"duel", duel_choices, 75, 100, 13},    {"duel", duel_choices, 0, 74, 6},
      {"mari1", mari1::choices, 301, 54, 11}, {"mari1", mari1::choices, 301, 55, 3},
      {"mari1", mari1::choices, 300, 80, 5},  {"mari1", mari1::choices, 150, 49, 6},
      {"mari1", mari1::choices, 75, 25, 9},   {"mari6", mari6::choices, 301, 64, 3},
      {"mari6", mari6::choices, 301, 65, 12}, {"mari6", mari6::choices, 300, 45, 13},
      {"mari6", mari6::choices, 150, 69, 12}, {"mari6", mari6::choices, 75, 84, 13},
  };
  for (const row& r : rows) {
    EXPECT_EQ(chosen_move(r.table, r.distance, r.draw), r.state)
        << r.table_name << " d " << r.distance << " r " << r.draw;
  }
}

TEST_F(MariDuel, MovesFireTheirShotsInTheirFramesAndHandBack) {
  struct row {
    const char* name;
    std::function<move_run(MariDuel&)> run;
    int ticks;  // -1: not checked
    int32_t last_n;
    std::vector<fired> shots;
    std::vector<int32_t> cutins;
  };
  const auto move_of = [](auto tag, int32_t state) {
    return [state](MariDuel& t) { return t.run_move<typename decltype(tag)::type>(state); };
  };
  const std::vector<fired> none;
  const std::vector<fired> wind{{20, 77}};
  // From x 300 at the player 500: a leap's run reaches 475 in frame 22,
  // within 50 px, and goes on from frame 51.
  const row rows[] = {
      {"mari2 dash", move_of(as<mari2>, 3), 16, 16, none, {}},
      {"mari1 dash", move_of(as<mari1>, 3), 21, 21, none, {}},
      {"mari6 dash", move_of(as<mari6>, 3), 11, 11, none, {}},
      {"mari2 hop back", move_of(as<mari2>, 4), 13, 13, none, {}},
      {"mari1 hop back", move_of(as<mari1>, 4), 31, 31, none, {}},
      {"mari6 hop back", move_of(as<mari6>, 4), 9, 9, none, {}},
      {"mari2 swing", move_of(as<mari2>, 5), 61, 61, {{30, 30}}, {}},
      {"mari6 swing", move_of(as<mari6>, 5), 61, 61, {{15, 30}}, {}},
      {"mari2 long swing", move_of(as<mari2>, 7), 141, 141, {{30, 30}, {90, 30}}, {}},
      {"mari3 triple swing", move_of(as<mari3>, 7), 151, 151, {{20, 30}, {65, 30}, {110, 30}}, {}},
      {"mari6 triple swing", move_of(as<mari6>, 7), 141, 151, {{20, 30}, {65, 30}, {110, 30}}, {}},
      {"mari2 rising wind", move_of(as<mari2>, 8), 110, 110, wind + every(10, 40, 85, 5), {}},
      {"mari3 quick spray", move_of(as<mari3>, 8), 90, 90, wind + every(10, 30, 69, 3), {}},
      {"mari6 quick spray", move_of(as<mari6>, 8), 90, 90, wind + every(10, 30, 44, 1), {}},
      {"mari2 sweep", move_of(as<mari2>, 9), 56, 56, every(31, 30, 42, 3), {}},
      {"mari6 sweep", move_of(as<mari6>, 9), 33, 33, every(31, 15, 21, 2) + every(31, 22, 22, 1),
       {}},
      {"mari1 thrust", move_of(as<mari1>, 9), 61, 61, {{30, 31}}, {}},
      {"mari2 arc", move_of(as<mari2>, 11), 160, 160, every(83, 30, 90, 5), {}},
      {"mari6 arc", move_of(as<mari6>, 11), 120, 120, every(83, 30, 90, 5), {}},
      {"mari2 leap blade", move_of(as<mari2>, 13), 87, 115, {{74, 37}}, {}},
      {"mari3 short leap", move_of(as<mari3>, 13), 82, 110, {{68, 37}}, {}},
      {"mari4 big blade", move_of(as<mari4>, 15), 102, 130, {{88, 37}}, {1}},
      {"mari6 triple big blade", move_of(as<mari6>, 15), 226, 350, {{88, 37}, {198, 37}, {308, 37}},
       {1}},
  };
  for (const row& r : rows) {
    const move_run run = r.run(*this);
    if (r.ticks >= 0) {
      EXPECT_EQ(run.ticks, r.ticks) << r.name;
    }
    EXPECT_EQ(run.last_n, r.last_n) << r.name;
    EXPECT_EQ(run.shots, r.shots) << r.name;
    EXPECT_EQ(run.cutins, r.cutins) << r.name;
  }
}

TEST_F(MariDuel, JumpFiresThreeShotsDownTowardsThePlayersSide) {
  const move_run run = run_move<mari2>(6, 300, 1);
  ASSERT_EQ(run.shots.size(), 3u);
  for (const fired& f : run.shots) EXPECT_EQ(f.kind, 31);
}

TEST_F(MariDuel, SoundsOfTheCastingMoves) {
  struct row {
    const char* name;
    std::function<move_run(MariDuel&)> run;
    std::vector<std::pair<std::string, int>> plays;
  };
  const row rows[] = {
      {"arc", [](MariDuel& t) { return t.run_move<mari2>(11); },
       {{"Sound\\e_mari.wav", 2}, {"Sound\\equip.wav", 13}}},
      {"rising wind", [](MariDuel& t) { return t.run_move<mari2>(8); },
       {{"Sound\\bmimi00.wav", 10}}},
      {"quick spray", [](MariDuel& t) { return t.run_move<mari4>(8); },
       {{"Sound\\bmimi00.wav", 14}}},
  };
  for (const row& r : rows) {
    r.run(*this);
    for (const auto& [name, count] : r.plays) {
      EXPECT_EQ(count_log("play " + name), count) << r.name << " " << name;
    }
  }
}

TEST_F(MariDuel, ArcLaunchesTheWholeFlightAtOnce) {
  const move_run run = run_move<mari2>(11);
  int flight = 0;
  for (const shot& s : run.final_shots) {
    if (s.kind != 83) continue;
    ++flight;
    EXPECT_EQ(s.get_age(), 91 + 56) << "launched in frame 104 of 160";
  }
  EXPECT_EQ(flight, 13);
}

TEST_F(MariDuel, DashThroughDropsItsFlightAtOnePhaseOnceOrTwice) {
  // A pass drops a hanging shot in frames 40 to 69 with n mod 4 = 2 x phase.
  const auto drops = [](int32_t phase) { return every(83, 40 + 2 * phase, 69, 4); };

  const move_run once = run_move<mari2>(12);
  EXPECT_EQ(once.ticks, 120);
  EXPECT_EQ(once.shots, drops(once.phase));
  EXPECT_EQ(count_log("play Sound\\e_mari.wav"), 2);
  for (const shot& s : once.final_shots) {
    if (s.kind == 83) {
      EXPECT_EQ(s.get_age(), 91 + 30) << "launched in frame 90";
    }
  }

  // Arriving with the walk's counter at 0 she runs it twice, the second time
  // the other way round at the other phase, from frame 24.
  const move_run twice = run_move<mari3>(12);
  EXPECT_EQ(twice.ticks, 70 + 120 - 23);
  std::vector<fired> second = drops(1 - twice.phase);
  EXPECT_EQ(twice.shots, drops(twice.phase) + second);
  EXPECT_EQ(count_log("play Sound\\e_mari.wav"), 3);
  // Frame 80 launches only the second flight: the first keeps its start.
  std::multiset<int32_t> ages;
  for (const shot& s : twice.final_shots) {
    if (s.kind == 83) ages.insert(s.get_age());
  }
  const int32_t first_age = 91 + (167 - 70), second_age = 91 + (167 - 127);
  EXPECT_EQ(ages.count(first_age), drops(twice.phase).size());
  EXPECT_EQ(ages.count(second_age), second.size());

  // With the counter already 1 she runs it once.
  const move_run counted = run_move<mari3>(12, 300, 2, [](mari3& m, int tick) {
    if (tick == 1) m.anim_counter = 1;
  });
  EXPECT_EQ(counted.ticks, 120);
}

TEST_F(MariDuel, WallKickKicksOnlyOffAWall) {
  // Backing away left 11 px a frame: from 400 no wall in 29 frames.
  const move_run open = run_move<mari4>(12, 400);
  EXPECT_EQ(open.ticks, 30);
  EXPECT_TRUE(open.shots.empty());
  EXPECT_EQ(count_log("play Sound\\e_kick.wav"), 0);

  // From 100 the map's edge stops her in frame 10; she hovers to frame 99,
  // kicks right 30 px a frame from 100 and meets the far edge in frame 120.
  const move_run kicked = run_move<mari4>(12, 100);
  EXPECT_EQ(count_log("play Sound\\e_kick.wav"), 1);
  EXPECT_EQ(kicked.shots, every(71, 100, 119, 1) + every(71, 130, 130, 1));
  EXPECT_EQ(kicked.end_x, 610);
  EXPECT_EQ(kicked.last_n, 151);
  EXPECT_EQ(kicked.ticks, 10 + 29 + 21 + 21);
}

TEST_F(MariDuel, LeapTurnsIntoTheBigBladeOneTimeInThree) {
  const auto trials = [this](auto tag) {
    placed<typename decltype(tag)::type> boss(stage, 300, 1);
    auto& m = *boss;
    int big = 0;
    for (int i = 0; i < 300; ++i) {
      m.state = 13;
      m.state_timer = 0;
      m.think(player);
      big += m.state == 15 ? 1 : 0;
    }
    return big;
  };
  for (const int big : {trials(as<mari4>), trials(as<mari6>)}) {
    EXPECT_GE(big, 76);
    EXPECT_LE(big, 124);
  }
}

TEST_F(MariDuel, KeptWindIsFreedOnlyWhileItsSlotStillHoldsIt) {
  struct row {
    const char* name;
    std::function<move_run(MariDuel&, int)> run;
    int clear_tick;  // the player's bullet clear erases her shots; -1 none
    int32_t slot0_kind;
  };
  const auto spray = [](auto tag) {
    using M = typename decltype(tag)::type;
    return [](MariDuel& t, int clear_tick) {
      return t.run_move<M>(8, 300, 2, [&t, clear_tick](M&, int tick) {
        if (tick == clear_tick) t.player.bullet_clear_timer = 1;
      });
    };
  };
  // The wind takes slot 0 in frame 20. Erased before the spray, its slot
  // goes to the first spray shot, which must outlive the wind's end.
  const row rows[] = {
      {"mari2", spray(as<mari2>), -1, 0}, {"mari2", spray(as<mari2>), 30, 10},
      {"mari3", spray(as<mari3>), -1, 0}, {"mari3", spray(as<mari3>), 25, 10},
      {"mari6", spray(as<mari6>), -1, 0}, {"mari6", spray(as<mari6>), 25, 10},
  };
  for (const row& r : rows) {
    const move_run run = r.run(*this, r.clear_tick);
    EXPECT_EQ(run.final_shots[0].kind, r.slot0_kind) << r.name << " clear " << r.clear_tick;
    for (const shot& s : run.final_shots) EXPECT_NE(s.kind, 77) << r.name;
  }
}

TEST_F(MariDuel, FinalesByHitPoints) {
  struct row {
    const char* name;
    std::function<finale_run(MariDuel&)> run;
    int32_t entry_hp;
    std::vector<int> cutin_frames;
    std::vector<int32_t> hp_steps;
    std::set<int32_t> sticking_at;
    std::vector<int32_t> last_drops;
    int finale_frames;  // -1: not checked (it hangs on where she runs)
    int32_t flying;
    int32_t kills;
    std::vector<std::pair<std::string, int>> plays;
  };
  const std::vector<int32_t> mari2_steps = steps(140, 10, 10) + steps(8, 0, 2);
  const std::set<int32_t> sweeps{140, 130, 120, 110, 100, 90, 80};
  const std::vector<int32_t> crossing{30, 150, 270, 390, 510};
  const row rows[] = {
      // A hit from 200 to 50 starts it at exactly 140.
      {"mari2", [](MariDuel& t) { return t.run_finale<mari2>(200, 150); }, 140, {10},
       mari2_steps, sweeps, crossing, 7 * 130 + 6 * 127 + 90 + 4 * 61, 1, 0,
       {{"Sound\\e_cutin.wav", 1}, {"Sound\\equip.wav", 6 * 8}}},
      // Beaten outright the hit counts the one kill, and the finale adds none.
      {"mari2 overkill", [](MariDuel& t) { return t.run_finale<mari2>(200, 250); }, 140, {10},
       mari2_steps, sweeps, crossing, 2006, 1, 1, {{"Sound\\e_cutin.wav", 1}}},
      {"mari3", [](MariDuel& t) { return t.run_finale<mari3>(181, 100); }, 180, {1},
       steps(180, 0, 10), {170, 150, 130, 110, 90}, {}, -1, 0, 0, {{"Sound\\e_cutin.wav", 1}}},
      {"mari3 overkill", [](MariDuel& t) { return t.run_finale<mari3>(181, 400); }, 180, {1},
       steps(180, 0, 10), {170, 150, 130, 110, 90}, {}, -1, 0, 1, {}},
      {"mari4 overkill", [](MariDuel& t) { return t.run_finale<mari4>(260, 300); }, 200, {1},
       steps(200, 0, 5), {}, {}, -1, 0, 1,
       {{"Sound\\e_cutin.wav", 1}, {"Sound\\e_kick.wav", 40}}},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    const finale_run run = r.run(*this);
    EXPECT_EQ(run.entry_hp, r.entry_hp);
    EXPECT_EQ(run.flights_left, 0) << "every shot goes when the finale begins";
    EXPECT_EQ(run.cutin_frames, r.cutin_frames);
    EXPECT_EQ(run.hp_steps, r.hp_steps);
    EXPECT_EQ(run.sticking_at, r.sticking_at);
    if (!r.last_drops.empty()) {
      ASSERT_GE(run.drops.size(), r.last_drops.size());
      EXPECT_EQ(std::vector<int32_t>(run.drops.end() - 5, run.drops.end()), r.last_drops);
      EXPECT_EQ(run.drops.size(), 18u);
    }
    if (r.finale_frames >= 0) {
      EXPECT_EQ(run.finale_frames, r.finale_frames);
    }
    EXPECT_EQ(run.dying_frames, 29);
    EXPECT_EQ(run.hits, 0) << "no hit lands in the finale";
    EXPECT_EQ(run.flying, r.flying);
    EXPECT_EQ(run.kills, r.kills);
    for (const auto& [name, count] : r.plays) EXPECT_EQ(count_log("play " + name), count) << name;
  }
}

TEST_F(MariDuel, KickPassesDriftVerticallyOnlyGoingRight) {
  const finale_run run = run_finale<mari4>(210, 20);
  EXPECT_EQ(run.left_drifts, 0);
  EXPECT_GT(run.right_drifts, 0);
}

TEST_F(MariDuel, PlainDuelsDieAtZeroInTwentyNineSilentFrames) {
  struct row {
    const char* name;
    std::function<void(MariDuel&)> run;
  };
  const auto dies = [](auto tag, image_group sheet) {
    return [sheet](MariDuel& t) {
      placed<typename decltype(tag)::type> boss(t.stage, 300, 1);
      auto& m = *boss;
      m.hp = 1;
      t.stage.kill_total = 0;
      t.player.shots[0] = test_shot(1, m.x, m.y, 30, 5);
      t.frame();
      t.player.shots[0].reset();
      EXPECT_EQ(t.stage.kill_total, 1);
      int frames = 0;
      while (m.alive == 1 && frames < 100) {
        t.frame();
        ++frames;
        EXPECT_EQ(m.state, mari_duelist::dying_state);
        EXPECT_EQ(m.image, sheet_cell(sheet, 0)) << "frame " << frames;
      }
      EXPECT_EQ(frames, 29);
      EXPECT_EQ(t.count_log("play Sound\\nochi00.wav"), 0);
    };
  };
  const row rows[] = {
      {"mari1", dies(as<mari1>, images("Image\\mari01.png"))},
      {"mari6", dies(as<mari6>, images("Image\\mari02.png"))},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    r.run(*this);
  }
}

TEST_F(MariDuel, CompanionSpendsHerOwnHitPointsAndNoHitTouchesHer) {
  placed<mari5> boss(stage, 300, 1);
  mari5& m = *boss;
  std::vector<int32_t> states{m.state}, hp_steps{m.hp}, drops;
  std::vector<std::pair<int32_t, int32_t>> cutins;  // (state, frame number)
  std::multiset<int32_t> pairs_at;
  int hits = 0, left_drifts = 0, right_drifts = 0, frames = 0;
  while (m.alive == 1 && frames < 10000) {
    player.shots[0] = test_shot(1, m.x, m.y, 30, 10);
    stage.last_hit_enemy = nullptr;
    const auto before = kinds(m);
    const int32_t state = m.state, hp = m.hp, y = m.y, facing = m.facing, param_a = m.param_a;
    const int32_t n = m.state_timer + 1;
    if (frame()) cutins.emplace_back(state, n);
    ++frames;
    if (stage.last_hit_enemy == &m) ++hits;
    if (m.state != states.back()) states.push_back(m.state);
    if (m.hp != hp_steps.back()) hp_steps.push_back(m.hp);
    if (m.state == 2 && param_a != 15 && m.param_a == 15) drops.push_back(m.x);
    std::vector<fired> shots;
    note_new(m, before, shots);
    for (const fired& f : shots) {
      if (f.kind == 31 && state == 3) pairs_at.insert(hp);
    }
    if (state == 4 && n >= 90 && n <= 130 && m.y != y) ++(facing == 1 ? right_drifts : left_drifts);
  }
  EXPECT_EQ(states, (std::vector<int32_t>{0, 1, 2, 3, 4, 10}));
  EXPECT_EQ(hp_steps, steps(520, 380, 28) + steps(350, 200, 30) + steps(185, -10, 15));
  EXPECT_EQ(drops, (std::vector<int32_t>{30, 150, 270, 390, 510}));
  EXPECT_EQ(pairs_at, (std::multiset<int32_t>{350, 350, 290, 290}));
  EXPECT_EQ(cutins, (std::vector<std::pair<int32_t, int32_t>>{{1, 31}, {10, 29}}));
  EXPECT_EQ(hits, 0);
  EXPECT_EQ(stage.kill_total, 0);
  EXPECT_EQ(left_drifts, 0);
  EXPECT_GT(right_drifts, 0);
  EXPECT_EQ(m.blink, 1);
}

// Her body over a black screen, a white picture in every pose.
class MariDrawing : public stage_picture_test {
 protected:
  void SetUp() override {
    start_raster();
    current_stage = &stage;
  }
  test_stage stage;
};

TEST_F(MariDrawing, BodyFadedWhileUntouchableOtherwiseBlinking) {
  constexpr rgb_probe white{255, 255, 255};
  constexpr rgb_probe black{0, 0, 0};
  struct row {
    const char* name;
    std::function<ENEMY*()> make;
    int32_t state, timer, param_a, blink;
    rgb_probe seen;
  };
  const row rows[] = {
      {"mari2 finale at param_a", [] { return new mari2; }, 14, 300, 100, 2,
       blend(white, black, 100)},
      {"mari2 blinking", [] { return new mari2; }, 3, 5, 100, 2, black},
      {"mari2 shown", [] { return new mari2; }, 3, 5, 100, 4, white},
      {"mari3 finale at 2 x timer + 50", [] { return new mari3; }, 14, 40, 255, 2,
       blend(white, black, 130)},
      {"mari4 finale clamped, not wrapped", [] { return new mari4; }, 14, 150, 0, 0, white},
      {"mari6 blinking", [] { return new mari6; }, 3, 40, 0, 3, black},
      {"mari5 drops at param_a clamped", [] { return new mari5; }, 2, 40, 345, 1, white},
      {"mari5 kick passes at 2 x timer + 50", [] { return new mari5; }, 4, 10, 0, 2,
       blend(white, black, 70)},
  };
  const kit_handle body = solid(30, 30, white);
  for (const row& r : rows) {
    const std::unique_ptr<ENEMY> m(r.make());
    m->x = 300;
    m->y = 200;
    m->facing = 1;
    m->image = body;
    m->state = r.state;
    m->state_timer = r.timer;
    m->param_a = r.param_a;
    m->blink = r.blink;
    clear_draw_target();
    m->draw();
    EXPECT_TRUE(near_colour(pixel(315, 215), r.seen)) << r.name;
  }
}

}  // namespace
