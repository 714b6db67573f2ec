// The tower's five storeys: the start-up that no hit gets through, each
// storey's attack cycle (what it fires, where to and in which frame), the
// shells that burst at walls, the top storey's one-frame step, vanishing
// when beaten, and the column each storey draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

#include "actors/angles.h"
#include "core/stage_draw_fixture.h"
#include "enemies/sample_enemy.h"
#include "enemies/tower1.h"
#include "enemies/tower2.h"
#include "enemies/tower3.h"
#include "enemies/tower4.h"
#include "enemies/tower5.h"

namespace {

using angles::pi;

constexpr int32_t start_up_frames = 101;
// Every storey stands at (300, 0) in these runs: its centre is (400, 50).
constexpr int32_t tower_x = 300;
constexpr int32_t tower_y = 0;
constexpr double tower_cx = 400;
constexpr double tower_cy = 50;

// One shot as it stood in the frame it appeared, copied out so the record outlives the slot's
// reset in run.
struct fired {
  int32_t c = 0;  // frames since the start-up ended: 1 is the first attack frame
  int32_t kind = 0;
  double angle = 0.0;
  double x = 0.0;
  double y = 0.0;
  int32_t power = 0;
};

// All that one run records, each entry stamped with c, the frame count that starts at 1 on the
// first attack frame.
struct tower_run {
  std::vector<fired> shots;
  std::vector<int32_t> attack_sounds;  // the frames "Sound\tower3.wav" played in
  std::vector<int32_t> x_by_c;         // x after each attack frame, from c = 1
};

// Puts a storey into play as a stage's spawn does.
void place(ENEMY& e, int32_t x, int32_t y, int32_t facing) {
  e.reset();
  e.x = x;
  e.y = y;
  e.facing = facing;
  e.alive = 1;
}

// Bearing from the storey's centre (400, 50) to the player's point 15 in from its corner, e.g. a
// player at (50, 200) gives atan2(215 - 50, 65 - 400).
double aim_from_tower(const UNIT& player) {
  return std::atan2(player.y + 15 - tower_cy, player.x + 15 - tower_cx);
}

// Shared runners and checks for the five storeys; each run builds its own storey, so no state
// carries from one run to the next.
class Towers : public enemy_shape_test {
 protected:
  // Runs a storey through its start-up and then `frames` attack frames,
  // ticked alone; each shot is logged in the frame it is fired and then
  // freed, so a long run never fills the table. `before` runs ahead of
  // each attack frame's tick.
  template <class T>
  tower_run run(int32_t frames, int32_t facing = 1,
                const std::function<void(int32_t)>& before = {}) {
    T storey;
    place(storey, tower_x, tower_y, facing);
    tower_run log;
    // With 101 start-up frames, c runs from -100 up to frames, so c values 0 and below are the
    // start-up and 1 is the first attack frame.
    for (int32_t c = 1 - start_up_frames; c <= frames; ++c) {
      // before is never called during the start-up, only ahead of attack frames.
      if (before && c >= 1) before(c);
      // Counting the sound log before and after the tick shows whether this tick played the sound;
      // a frame is recorded once even if it played twice.
      const int sounds = count_log("play Sound\\tower3.wav");
      storey.tick(player);
      if (count_log("play Sound\\tower3.wav") != sounds) log.attack_sounds.push_back(c);
      // x_by_c[i] holds the x after frame c = i + 1.
      if (c >= 1) log.x_by_c.push_back(storey.x);
      // Every slot in use is logged and then freed, so any slot found in use was filled by this
      // tick and its position is where this tick put it.
      for (shot& s : storey.shots) {
        if (s.kind == shot::free_kind) continue;
        log.shots.push_back({c, s.kind, s.angle, s.x, s.y, s.power});
        s.reset();
      }
    }
    return log;
  }

  // The shots logged in frame c, in slot order, which is the order expect_angles compares them in.
  static std::vector<fired> at(const tower_run& log, int32_t c) {
    std::vector<fired> in_frame;
    for (const fired& f : log.shots) {
      if (f.c == c) in_frame.push_back(f);
    }
    return in_frame;
  }

  // Checks angles in order and also that every shot shares one start point and power 30; the size
  // is asserted first so the loop never indexes past either vector.
  static void expect_angles(const std::vector<fired>& shots, const std::vector<double>& angles,
                            double x, double y) {
    ASSERT_EQ(shots.size(), angles.size());
    for (size_t i = 0; i < shots.size(); ++i) {
      EXPECT_NEAR(shots[i].angle, angles[i], 1e-9) << "shot " << i;
      EXPECT_EQ(shots[i].x, x) << "shot " << i;
      EXPECT_EQ(shots[i].y, y) << "shot " << i;
      EXPECT_EQ(shots[i].power, 30) << "shot " << i;
    }
  }

  // The start-up through a stage: a player shot lies on the storey every
  // frame and the player stands inside it.
  template <class T>
  void check_start_up(std::array<T, 1>& storeys, const char* name) {
    SCOPED_TRACE(name);
    headless::clear_sound_log();
    // Emptying every slot lets spawn_enemy take slot 0, which the assert below requires.
    for (ENEMY*& slot : stage.enemy_slots) slot = nullptr;
    ASSERT_EQ(stage.spawn_enemy(storeys, tower_x, tower_y, 0), 0);
    T& storey = storeys[0];
    const int32_t full = storey.hp;
    // The player stands at (350, 30), inside the 200x100 body at (300, 0), and with blink 0 any
    // contact would cost hit points; hp left at 500 shows none did.
    player.x = tower_x + 50;
    player.y = tower_y + 30;
    player.hp = 500;
    player.blink = 0;
    for (int32_t frame = 1; frame <= start_up_frames; ++frame) {
      // The shot is placed anew each frame so every start-up frame meets a hit, whatever update
      // did with the previous one.
      player.shots[0] = test_shot(2, tower_x, tower_y, 200, 5);
      stage.update(player);
      ASSERT_EQ(storey.hp, full) << "frame " << frame;
      ASSERT_EQ(storey.y, tower_y) << "it hovers, frame " << frame;
    }
    EXPECT_EQ(player.hp, 500) << "no contact box";
    EXPECT_EQ(storey.state, 1);
    // A play every fifth timer value from 0 to 100 is 21 plays.
    EXPECT_EQ(count_log("play Sound\\tower2.wav"), 21) << "timers 0, 5, ... 100";
    EXPECT_EQ(count_log("play Sound\\tower1.wav"), 1);

    // The first frame after it: a wind shot of 10 finds it weak.
    player.x = 20;  // out of its fire
    player.y = 0;
    player.blink = 10000;
    player.shots[0] = test_shot(2, tower_x, tower_y, 200, 10, elements::wind, 0);
    stage.update(player);
    // Wind is weak for every storey, so a shot of 10 takes 15.
    EXPECT_EQ(storey.hp, full - 15);

    // Beaten, it counts one kill and is gone in the next frame, silently.
    player.shots[0] = test_shot(2, tower_x, tower_y, 200, full - 15, elements::strike, 0);
    stage.update(player);
    // Clearing the shot keeps the next update from hitting again, so only the removal is observed.
    player.shots[0] = shot{};
    EXPECT_EQ(storey.hp, 0);
    EXPECT_EQ(stage.kill_total, 1);
    EXPECT_EQ(storey.alive, 1);
    stage.update(player);
    EXPECT_EQ(storey.alive, 0);
    EXPECT_EQ(count_log("play Sound\\nochi00.wav"), 0);
    // Reset so the next storey's check can again expect one kill.
    stage.kill_total = 0;
  }

  // One-element arrays because stage.spawn_enemy takes the storeys as an array.
  std::array<tower1, 1> tower1s{};
  std::array<tower2, 1> tower2s{};
  std::array<tower3, 1> tower3s{};
  std::array<tower4, 1> tower4s{};
  std::array<tower5, 1> tower5s{};
};

TEST_F(Towers, StoreysShareTheirBodyAndDifferInHitPoints) {
  const struct {
    const char* name;
    // Copying a storey into an ENEMY keeps only the base fields its constructor set, which are all
    // this test compares.
    ENEMY storey;
    int32_t hp;
  } rows[] = {{"tower1", tower1{}, 300},
              {"tower2", tower2{}, 400},
              {"tower3", tower3{}, 300},
              {"tower4", tower4{}, 300},
              {"tower5", tower5{}, 400}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(r.storey.hp, r.hp);
    EXPECT_EQ(r.storey.width, 200);
    EXPECT_EQ(r.storey.height, 100);
    EXPECT_EQ(r.storey.power, 30);
    EXPECT_EQ(r.storey.shot_slots, 200);
    EXPECT_EQ(r.storey.flying, 1);
    EXPECT_EQ(r.storey.has_contact_shot, 0);
    EXPECT_EQ(r.storey.affinity[elements::wind], ENEMY::weak);
    EXPECT_EQ(r.storey.affinity[elements::fire], ENEMY::normal);
  }
}

TEST_F(Towers, StartUpIsNeverHitThenABeatenStoreyVanishesAtOnce) {
  check_start_up(tower1s, "tower1");
  check_start_up(tower2s, "tower2");
  check_start_up(tower3s, "tower3");
  check_start_up(tower4s, "tower4");
  check_start_up(tower5s, "tower5");
}

TEST_F(Towers, FiringSchedulesRepeatEveryCycle) {
  struct volley {
    // A volley fires in frames from, from + every, ... up to to, each frame with `shots` shots of
    // one kind; tower1's first one means frames 10, 20, 30 and 40, with ten kind-3 shots each.
    int32_t from, to, every, kind, shots;
  };
  struct row {
    const char* name;
    std::function<tower_run(int32_t)> run;
    int32_t cycle;
    std::vector<volley> volleys;
    std::vector<int32_t> sounds;  // in the first cycle
  };
  player.x = 50;
  player.y = 200;
  const row rows[] = {
      {"tower1: rings, then a stream",
       [&](int32_t n) { return run<tower1>(n); },
       800,
       {{10, 40, 10, 3, 10}, {150, 190, 10, 3, 10}, {405, 480, 5, 3, 1}, {550, 630, 5, 3, 1}},
       {10, 160, 405, 555}},
      {"tower2: shells, then spread bullets",
       [&](int32_t n) { return run<tower2>(n); },
       650,
       {{50, 250, 50, 85, 1}, {270, 330, 20, 3, 1}, {410, 470, 20, 3, 1}},
       {50, 100, 150, 200, 250}},
      {"tower3: straight, sweep, straight, sweep back",
       [&](int32_t n) { return run<tower3>(n); },
       800,
       {{1, 246, 5, 4, 1}, {251, 396, 5, 4, 1}, {401, 646, 5, 4, 1}, {651, 796, 5, 4, 1}},
       {251, 651}},
      {"tower4: two crosses of bullets, then flames",
       [&](int32_t n) { return run<tower4>(n); },
       210,
       {{1, 31, 5, 3, 4}, {61, 91, 5, 3, 4}, {121, 151, 30, 4, 4}},
       {1, 61, 121, 151}},
      {"tower5: shudder, then a burst",
       [&](int32_t n) { return run<tower5>(n); },
       490,
       {{91, 151, 5, 3, 1}},
       {1, 91}},
  };
  using frame_shots = std::tuple<int32_t, int32_t, int32_t>;  // c, kind, count
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    // Two full cycles, so the second cycle must repeat the first shifted by cycle frames.
    const tower_run log = r.run(2 * r.cycle);
    std::map<int32_t, frame_shots> actual;
    for (const fired& f : log.shots) {
      ASSERT_GE(f.c, 1) << "nothing during the start-up";
      // Keyed by frame, so got comes out in frame order; a new entry starts with count 0, and from
      // the second shot on the kind must match the first.
      auto& [c, kind, count] = actual[f.c];
      if (count > 0) {
        EXPECT_EQ(kind, f.kind) << "one kind a frame, c " << f.c;
      }
      c = f.c;
      kind = f.kind;
      ++count;
    }
    std::vector<frame_shots> want;
    std::vector<int32_t> want_sounds;
    for (int32_t cycle = 0; cycle < 2; ++cycle) {
      const int32_t offset = cycle * r.cycle;
      for (const volley& v : r.volleys) {
        for (int32_t c = v.from; c <= v.to; c += v.every) {
          want.emplace_back(offset + c, v.kind, v.shots);
        }
      }
      for (const int32_t c : r.sounds) want_sounds.push_back(offset + c);
    }
    // Tuples sort by frame first, matching the map's order, since the volleys are listed by kind
    // of attack, not by frame.
    std::sort(want.begin(), want.end());
    std::vector<frame_shots> got;
    for (const auto& [c, shots] : actual) got.push_back(shots);
    EXPECT_EQ(got, want);
    // The sound frames must match exactly and in order, across both cycles.
    EXPECT_EQ(log.attack_sounds, want_sounds);
  }
}

TEST_F(Towers, BottomStoreyRingsAndStreamAimAtThePlayer) {
  player.x = 50;
  player.y = 200;
  const double aim = aim_from_tower(player);
  {
    tower1 storey;
    place(storey, tower_x, tower_y, 1);
    // Start-up plus one attack frame is enough for it to turn; the player at x 50 is left of the
    // centre at 400.
    for (int i = 0; i < start_up_frames + 1; ++i) storey.tick(player);
    EXPECT_EQ(storey.facing, 0) << "it turns to the player, on its left";
  }
  const tower_run log = run<tower1>(405);
  std::vector<double> ring;
  // Ten shots, each the same fixed step further round from the aim.
  for (int32_t k = 0; k < 10; ++k) ring.push_back(aim + k * 0.6283185307);
  // Shots start at (385, 35), 15 left of and above the centre.
  expect_angles(at(log, 10), ring, 385, 35);
  expect_angles(at(log, 150), ring, 385, 35);
  expect_angles(at(log, 405), {aim}, 385, 35);
}

TEST_F(Towers, SpreadShotsFallWithinSixtyDegreesOfTheAim) {
  player.x = 500;
  player.y = 250;
  const double aim = aim_from_tower(player);
  const std::vector<fired> tower2_bullets = [&] {
    std::vector<fired> bullets;
    for (const fired& f : run<tower2>(650).shots) {
      if (f.kind == 3) bullets.push_back(f);
    }
    return bullets;
  }();
  // tower5 fires only kind 3 in its schedule, so all its shots are taken.
  const std::vector<fired> tower5_bullets = run<tower5>(490).shots;
  for (const auto* bullets : {&tower2_bullets, &tower5_bullets}) {
    ASSERT_FALSE(bullets->empty());
    std::vector<double> steps;
    for (const fired& f : *bullets) {
      // aim - 60 degrees plus a whole number of steps of pi / 150, 0 to 100.
      const double step = (f.angle - aim + 1.0471975511666667) / (pi / 150);
      EXPECT_NEAR(step, std::round(step), 1e-6);
      EXPECT_GE(std::round(step), 0);
      EXPECT_LE(std::round(step), 100);
      EXPECT_EQ(f.x, 385);
      EXPECT_EQ(f.y, 35);
      steps.push_back(std::round(step));
    }
    // Differing steps show the offset is not fixed for the whole run.
    EXPECT_NE(*std::min_element(steps.begin(), steps.end()),
              *std::max_element(steps.begin(), steps.end()))
        << "a fresh draw for every shot";
  }
}

TEST_F(Towers, SecondStoreyFiresToTheSideItWasPlacedFacing) {
  for (const int32_t facing : {0, 1}) {
    SCOPED_TRACE(facing);
    // The player stands on the other side: it makes no difference.
    player.x = facing == 1 ? 0 : 560;
    player.y = 100;
    const double ahead = facing == 1 ? 0.0 : pi;
    const tower_run log = run<tower3>(800, facing);
    // These straight shots start at (350, 0), unlike the aimed ones at (385, 35).
    expect_angles(at(log, 1), {ahead}, 350, 0);
    expect_angles(at(log, 401), {ahead}, 350, 0);
    for (const int32_t g : {0, 75, 145}) {
      SCOPED_TRACE(g);
      // In the first sweep the angle grows by g / 150 of 6.283185307 and in the second it shrinks
      // by it, e.g. g = 75 is half of that either side of ahead.
      expect_angles(at(log, 251 + g), {ahead + g / 150.0 * 6.283185307}, 350, 0);
      expect_angles(at(log, 651 + g), {ahead - g / 150.0 * 6.283185307}, 350, 0);
    }
  }
}

TEST_F(Towers, ThirdStoreyCrossesHoldTheBearingTakenAtTheirStart) {
  player.x = 500;
  player.y = 250;
  // The player's point (515, 265) seen from the centre (400, 50), taken at c 1.
  const double first_bearing = std::atan2(265 - 50, 515 - 400);
  // The player is moved at c 10, so the second cross, starting at c 61, takes its bearing from
  // (15, 115).
  const double second_bearing = std::atan2(115 - 50, 15 - 400);
  const tower_run log = run<tower4>(151, 1, [&](int32_t c) {
    if (c == 10) {
      player.x = 0;  // it keeps turning about where the player was
      player.y = 100;
    }
  });
  const auto cross = [](double base, double sign) {
    std::vector<double> arms;
    for (int32_t k = 0; k < 4; ++k) arms.push_back(base + sign * k * pi / 2);
    return arms;
  };
  expect_angles(at(log, 1), cross(first_bearing, -1), 385, 35);
  // The first cross turns by minus pi / 4 over the 30 frames from c 1 to c 31, so at c 16 it has
  // turned 15 / 30 of that.
  expect_angles(at(log, 16), cross(first_bearing - 15 / 30.0 * pi / 4, -1), 385, 35);
  expect_angles(at(log, 31), cross(first_bearing - pi / 4, -1), 385, 35);
  expect_angles(at(log, 61), cross(second_bearing, 1), 385, 35);
  expect_angles(at(log, 91), cross(second_bearing + pi / 4, 1), 385, 35);
  // The flame crosses start at (350, 0) with fixed arms from 0 and pi / 4, whatever the player's
  // place.
  expect_angles(at(log, 121), cross(0.0, 1), 350, 0);
  expect_angles(at(log, 151), cross(pi / 4, 1), 350, 0);

  // The bearing is kept as the distances from centre to centre.
  tower4 witness;
  place(witness, tower_x, tower_y, 1);
  player.x = 500;
  player.y = 250;
  for (int i = 0; i < start_up_frames + 1; ++i) witness.tick(player);
  // param_a is the vertical distance 265 - 50 = 215 and param_b the horizontal one 515 - 400 =
  // 115, kept as whole numbers.
  EXPECT_EQ(witness.param_a, 215);
  EXPECT_EQ(witness.param_b, 115);
}

TEST_F(Towers, TopStoreyStandsOnePixelLeftForOneFramePerCycle) {
  const tower_run log = run<tower5>(980);
  std::vector<int32_t> off_frames;
  for (size_t i = 0; i < log.x_by_c.size(); ++i) {
    if (log.x_by_c[i] == tower_x) continue;
    EXPECT_EQ(log.x_by_c[i], tower_x - 1);
    // The index plus one is the frame c.
    off_frames.push_back(static_cast<int32_t>(i) + 1);
  }
  // With a cycle of 490 frames, frame 30 recurs at 30 + 490 = 520 within the 980 frames run.
  EXPECT_EQ(off_frames, (std::vector<int32_t>{30, 520})) << "the 30th frame of each 90-frame phase";
}

TEST_F(Towers, ShellThatMetAWallBurstsWhereItIsAtThePlayer) {
  player.x = 50;
  player.y = 200;
  tower2 storey;
  place(storey, tower_x, tower_y, 1);
  // 101 start-up ticks plus 50 attack frames, the frame the first shell is fired in.
  for (int32_t frame = 0; frame < start_up_frames + 50; ++frame) storey.tick(player);
  const auto shell_slot = [&] {
    for (int32_t i = 0; i < storey.shot_slots; ++i) {
      if (storey.shots[i].kind == 85) return i;
    }
    return -1;
  }();
  ASSERT_NE(shell_slot, -1) << "the first shell, 50 frames in";
  shot& shell = storey.shots[shell_slot];
  // 30 left of and above the centre (400, 50), so the 60x60 box is centred on it.
  EXPECT_EQ(shell.x, 370);
  EXPECT_EQ(shell.y, 20);
  shell.update();  // its first frame gives it its 60x60 box
  ASSERT_EQ(shell.width, 60);

  // Still flying: nothing happens to it.
  shell.x = 123.5;
  shell.y = 77.25;
  storey.tick(player);
  EXPECT_EQ(shell.kind, 85);

  // At a wall it bursts in the next frame, at the player as it is then.
  shell.mode = 1;
  player.x = 400;
  player.y = 250;
  storey.tick(player);
  EXPECT_EQ(storey.shots[shell_slot].kind, shot::free_kind) << "the shell is gone";
  // The player's point is (415, 265), from the player placed at (400, 250).
  const double aim = std::atan2(265 - (77.25 + 30), 415 - (123.5 + 30));
  std::vector<double> angles;
  for (const shot& s : storey.shots) {
    if (s.kind != 26) continue;
    angles.push_back(s.angle);
    EXPECT_EQ(s.x, 123);
    EXPECT_EQ(s.y, 77);
    EXPECT_EQ(s.power, 30);
  }
  ASSERT_EQ(angles.size(), 3u);
  EXPECT_NEAR(angles[0], aim, 1e-12);
  // The three burst shots are the aim and the aim plus and minus one fixed angle, in that slot
  // order.
  EXPECT_NEAR(angles[1], aim + 0.3926990816875, 1e-12);
  EXPECT_NEAR(angles[2], aim - 0.3926990816875, 1e-12);
}

class TowerColumn : public stage_picture_test {};

// Each storey draws the whole column: its own storey lit (during the
// start-up a light running up), the others dark.
TEST_F(TowerColumn, OwnStoreyLitTheOthersDark) {
  start_raster();
  const rgb_probe white{255, 255, 255};
  const rgb_probe red{255, 0, 0};
  const rgb_probe grey{100, 100, 100};
  const rgb_probe black{0, 0, 0};
  constexpr image_group sheet = tower_storey::sheet;
  // Cell 0 of the sheet is plain white and cell 1 plain red, each the size of one storey.
  image_handles[sheet.first] = solid(200, 100, white);
  image_handles[sheet.first + 1] = solid(200, 100, red);
  tower1 t1;
  tower2 t2;
  tower3 t3;
  tower5 t5;
  const struct {
    const char* name;
    ENEMY* storey;
    int32_t place, state, timer, cell, blink;
    int32_t lit;  // -1: nothing drawn
  } rows[] = {
      {"tower1 at start-up timer 12: the light on storey 2", &t1, 0, 0, 12, 1, 1, 2},
      {"tower5 at start-up timer 24: the light on the top", &t5, 4, 0, 24, 0, 1, 4},
      {"tower3 attacking: its own storey", &t3, 1, 1, 7, 1, 0, 1},
      {"tower2 attacking: its own storey", &t2, 3, 2, 300, 0, 0, 3},
      {"blinking out", &t2, 3, 2, 300, 1, 2, -1},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    ENEMY& e = *r.storey;
    e.x = 100;
    // Place 0 sits at y 400 and place 4 at y 0, so five 100-pixel bands fill the column.
    e.y = 100 * (4 - r.place);  // the column from y 0 to 499
    e.facing = 1;
    e.state = r.state;
    e.state_timer = r.timer;
    e.blink = r.blink;
    e.image = sheet_cell(sheet, r.cell);
    clear_draw_target();
    e.draw();
    for (int32_t i = 0; i < tower_storey::storeys; ++i) {
      // Each band is probed at x 200, 40 pixels below its top.
      const int32_t probe_y = 100 * (4 - i) + 40;
      // Nothing drawn reads black, a storey other than the lit one reads grey, and the lit storey
      // shows the colour of the cell drawn.
      const rgb_probe want = r.lit < 0 ? black : i != r.lit ? grey : r.cell == 1 ? red : white;
      EXPECT_TRUE(near_colour(pixel(200, probe_y), want)) << "storey " << i;
    }
  }
  // Drawn from a white sheet, the dark storeys came out grey; drawing cell 0 plainly afterwards
  // must come out white again.
  draw_image(0, 0, image_handles[sheet.first], 0);
  EXPECT_TRUE(near_colour(pixel(5, 5), white)) << "the brightness is put back";
}

}  // namespace
