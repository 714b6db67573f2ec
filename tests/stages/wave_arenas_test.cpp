// The wave arenas, flown by the teacher: their builds, the first frame's
// invisible floor and foes, each wave's key and its two triggers, the
// clear at the kill count with its great, the awards booked on the field
// map, cell 28's wind shot, cell 68's sky, and cell 8 cleared in flight
// through the game loop from the field map.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "fixtures/arena_checks.h"
#include "platform/headless.h"
#include "stages/stage08.h"
#include "stages/stage18.h"
#include "stages/stage28.h"
#include "stages/stage38.h"
#include "stages/stage48.h"
#include "stages/stage56.h"
#include "stages/stage58.h"
#include "stages/stage68.h"
#include "stages/stage_harness.h"
#include "stages/stage_roster.h"

namespace {

struct placement {
  // Compared with typeid of the slot's unit, so only that exact class matches.
  const std::type_info* kind;
  int32_t x, y, facing;
  // Most foes are placed with blink 0; the falling elementals and demons use 30.
  int32_t blink = 0;
};

// What the tests read of an arena, whatever its class.
struct arena_view {
  std::vector<ENEMY*> steps;  // the whole step array
  Messenger* intro = nullptr;
  Messenger* closing = nullptr;
};

template <class S, std::size_t N>
std::vector<ENEMY*> all_of(std::array<S, N>& units) {
  std::vector<ENEMY*> v;
  for (S& e : units) v.push_back(&e);
  return v;
}
template <class A>
arena_view layout1(STAGE& s) {
  auto& a = dynamic_cast<A&>(s);
  return {all_of(a.steps), &a.intro, nullptr};
}
template <class A>
arena_view layout2(STAGE& s) {
  auto& a = dynamic_cast<A&>(s);
  return {all_of(a.steps), &a.intro, &a.closing};
}
arena_view view28(STAGE& s) { return {all_of(dynamic_cast<stage28&>(s).steps), nullptr, nullptr}; }

struct award_case {
  const char* line1;
  const char* line2;
  int32_t stars;                      // 0: a flag instead
  // Returns a reference into the player so the test can read the granted flag, such as a flying
  // weapon or skill.
  int32_t& (*flag)(deer&) = nullptr;
};
// The stars_ awards put everything on line one and leave line two empty; the great_ awards put a
// header on line one and the stars on line two.
constexpr award_case stars_2{"☆×2をゲット！", "", 2};
constexpr award_case stars_4{"☆×4をゲット！", "", 4};
constexpr award_case stars_5{"☆×5をゲット！", "", 5};
constexpr award_case great_2{"グレート特典！", "☆×2をゲット！", 2};
constexpr award_case great_4{"グレート特典！", "☆×4をゲット！", 4};
constexpr award_case great_5{"グレート特典！", "☆×5をゲット！", 5};

struct arena_case {
  int32_t number;
  arena_view (*view)(STAGE&);
  int32_t bgm, background, width, height, slots;
  bool floor_first;                // layout 1: the floor before the foes
  std::vector<placement> foes;     // the first frame's, after or before the floor
  int32_t intro_pages;             // 0: none
  int32_t music_after;             // -1: no switch
  int32_t kills;
  int32_t closing_pages;
  award_case clear, great;
};

// Arena 8, for example, has music 10, background 12, 640x480 and 40 slots, with the floor first
// and one torisu2 at (0, -50). It reads one intro page, keeps its music and clears at 10 kills;
// its clear grants flying weapon 0 by flag, and its great gives stars_2. Arena 48 has 15 slots,
// its foe before the floor, 5 intro pages, a switch to music 18 and 4 closing pages.
const arena_case arenas[] = {
    {8, &layout1<stage08>, 10, 12, 640, 480, 40, true, {{&typeid(torisu2), 0, -50, 1}}, 1, -1, 10, 0,
     {"マナウェポン「アクアショット」を会得した！", "", 0,
      [](deer& p) -> int32_t& { return p.flying_weapons_owned[0]; }},
     stars_2},
    {18, &layout1<stage18>, 2, 12, 640, 480, 40, true, {{&typeid(backf), 0, 0, 1}}, 1, -1, 1, 0,
     stars_2, great_2},
    {28, &view28, 10, 12, 640, 480, 40, true, {{&typeid(hono1), 300, -100, 1}}, 0, -1, 16, 0,
     {"マナウェポン「ウィンドショット」を会得した！", "", 0,
      [](deer& p) -> int32_t& { return p.flying_weapons_owned[1]; }},
     great_2},
    {38, &layout1<stage38>, 20, 12, 640, 480, 40, true, {{&typeid(purutin4), 250, 30, 1}}, 3, -1, 1,
     0,
     {"クリア特典！", "マナウェポン「スピリット・フォース」を会得した！", 0,
      [](deer& p) -> int32_t& { return p.flying_weapons_owned[3]; }},
     {"グレート特典！", "マナウェポン「アースショット」を会得した！", 0,
      [](deer& p) -> int32_t& { return p.flying_weapons_owned[2]; }}},
    {48, &layout2<stage48>, 16, 12, 640, 480, 15, false, {{&typeid(zanasaru2), 275, 50, 1}}, 5, 18,
     1, 4, stars_4, great_4},
    {56, &layout2<stage56>, 16, 7, 650, 500, 15, false, {{&typeid(zanasaru), 275, 50, 1}}, 6, 18, 1,
     6,
     {"スキル「HPアップ5」を会得した！", "", 0, [](deer& p) -> int32_t& { return p.skills[24]; }},
     great_5},
    {58, &layout1<stage58>, 0, 6, 640, 480, 40, true, {{&typeid(earth1), 0, -100, 1, 30}}, 1, -1, 12,
     0, stars_4, great_4},
    {68, &layout2<stage68>, 16, 13, 640, 480, 15, false, {{&typeid(death), 275, 50, 1}}, 2, 20, 1, 1,
     stars_5, great_5},
};

std::string named(int32_t number) { return "arena " + std::to_string(number); }
using arena_checks::text;

// The first placement of every placed unit a fresh arena's slots hold.
void expect_placed(const STAGE& s, int32_t slot, const placement& p) {
  SCOPED_TRACE("slot " + std::to_string(slot));
  const ENEMY* e = s.slot(slot);
  ASSERT_NE(e, nullptr);
  // typeid of the dereferenced unit gives its dynamic class, so a subclass of the expected kind
  // fails.
  EXPECT_TRUE(typeid(*e) == *p.kind) << typeid(*e).name();
  EXPECT_EQ(e->alive, 1);
  EXPECT_EQ(e->x, p.x);
  EXPECT_EQ(e->y, p.y);
  EXPECT_EQ(e->facing, p.facing);
  EXPECT_EQ(e->blink, p.blink);
}

class WaveArenas : public StageHarness {
 protected:
  void begin(int32_t number, const std::string& input, player_preset preset = {}) {
    player = deer{};
    // Every arena is played in flying mode, whatever the preset says.
    preset.mode = deer::flying_mode;
    start(input, preset);
    enter_cell(number);
  }
  // The flip of the last sound-log line that ends with the event, or -1.
  static int last_flip_of(const std::string& event) {
    int flip = -1;
    for (const std::string& line : headless::sound_log()) {
      // std::stoi reads the flip from the line's leading number; all lines are scanned, so the
      // last match wins.
      if (line.ends_with(event)) flip = std::stoi(line);
    }
    return flip;
  }
};

TEST_F(WaveArenas, EachArenaIsBuiltWithItsValuesAndItsFloorAndFoesInTheFirstFrame) {
  for (const arena_case& a : arenas) {
    SCOPED_TRACE(named(a.number));
    begin(a.number, "");
    const STAGE& s = stage();
    EXPECT_EQ(count_log("music " + std::to_string(a.bgm)), 1);
    EXPECT_EQ(s.background, a.background);
    EXPECT_EQ(s.enemy_slot_count, a.slots);
    EXPECT_EQ(s.map.width, a.width);
    EXPECT_EQ(s.map.height, a.height);
    EXPECT_EQ(s.start_x, 300);
    EXPECT_EQ(s.start_y, 300);
    EXPECT_EQ(s.door_count, 0);
    EXPECT_EQ(player.get_mode(), deer::flying_mode);
    // Every map cell is code 0: the floor comes from the step units, not from tiles.
    for (int32_t c = 0; c < s.map.columns(); ++c) {
      for (int32_t r = 0; r < s.map.rows(); ++r) EXPECT_EQ(s.map.code(c, r), 0);
    }
    const arena_view live = a.view(stage());
    for (const OBJECT* o : s.objects) {
      EXPECT_NE(o, live.intro);
      EXPECT_NE(o, live.closing);
    }

    // A fresh stage is built outside the session, with frame_counter at 1 so place_enemies sees
    // the first frame.
    frame_counter = 1;
    std::unique_ptr<STAGE> fresh = make_stage(a.number);
    fresh->place_enemies();
    const int32_t foes = static_cast<int32_t>(a.foes.size());
    // The first frame places 14 steps plus that frame's foes.
    EXPECT_EQ(fresh->spawn_count, 14 + foes);
    // With floor_first the steps take slots 0 to 13 and the foes follow from 14. Otherwise, as in
    // arena 48, the foe takes slot 0 and the steps take 1 to 14.
    const int32_t first_step = a.floor_first ? 0 : foes;
    const int32_t first_foe = a.floor_first ? 14 : 0;
    for (int32_t i = 0; i < 14; ++i) {
      // Step i stands at x 50 * i and y 425, so step 13 is at x 650.
      expect_placed(*fresh, first_step + i, {&typeid(::step), 50 * i, 425, 1});
    }
    for (int32_t i = 0; i < foes; ++i) expect_placed(*fresh, first_foe + i, a.foes[i]);
    // Blank but solid: every step element the slots can reach.
    const arena_view v = a.view(*fresh);
    for (int32_t i = 0; i < static_cast<int32_t>(v.steps.size()); ++i) {
      // Only steps the slots can reach are set to 1. With 15 slots, steps 0 to 14 get 1 and the
      // rest stay 0.
      EXPECT_EQ(v.steps[i]->param_a, i < a.slots ? 1 : 0) << "step " << i;
      EXPECT_EQ(v.steps[i]->param_b, i < a.slots ? 1 : 0) << "step " << i;
    }
    // A second call in the same frame places nothing.
    fresh->place_enemies();
    EXPECT_EQ(fresh->spawn_count, 14 + foes) << "nothing more without a trigger";
  }
}

TEST_F(WaveArenas, TheIntroOpensInTheThirdFrameAndTheMusicSwitchesWhenItCloses) {
  for (const arena_case& a : arenas) {
    SCOPED_TRACE(named(a.number));
    // Down every other flip from flip 1 pages through the intro.
    begin(a.number, presses("down", 1, 60));
    const arena_view v = a.view(stage());
    if (a.intro_pages == 0) {
      for (int i = 0; i < 10; ++i) step();
      EXPECT_EQ(pages_read(), 0);
      continue;
    }
    for (int32_t frame = 1; frame < 3; ++frame) {
      // The intro's x counts frames, 20001 then 20002, with no page read before the third frame.
      EXPECT_EQ(v.intro->x, 20000 + frame) << "frame " << frame;
      EXPECT_NE(stage().modal_ran(), 0) << "a counting frame is never skipped";
      EXPECT_EQ(pages_read(), 0);
      step();
    }
    EXPECT_EQ(v.intro->x, 20006);
    EXPECT_EQ(v.intro->active, 0);
    EXPECT_EQ(v.intro->page_count, a.intro_pages);
    EXPECT_EQ(pages_read(), a.intro_pages);
    // The bgm switches to music_after once the intro closes, otherwise it stays at the arena's
    // own.
    EXPECT_EQ(stage().bgm, a.music_after == -1 ? a.bgm : a.music_after);
    if (a.music_after != -1) {
      const std::string music = "music " + std::to_string(a.music_after);
      EXPECT_EQ(count_log(music), 1);
      // The switch is logged no earlier than the last page sound, so it follows the intro's close.
      EXPECT_GE(last_flip_of(music), last_flip_of("play Sound\\page.wav"));
    }
    for (int i = 0; i < 20; ++i) step();
    EXPECT_EQ(pages_read(), a.intro_pages) << "once a visit";
  }
}

TEST_F(WaveArenas, TheKillCountClearsWithTheGreatOnlyWithoutDamageAndTheAwardsAreBooked) {
  for (const arena_case& a : arenas) {
    // Each arena runs twice: unhurt for the great and hurt for a plain clear.
    for (const bool hurt : {false, true}) {
      SCOPED_TRACE(named(a.number) + (hurt ? " hurt" : " unhurt"));
      player_preset preset;
      preset.cell_states = {{a.number, 1}};
      begin(a.number, presses("down", 1, 1200), preset);
      for (int i = 0; i < 6; ++i) {
        player.blink = 100;  // the fight is the test's, not the foes'
        step();
      }
      const int intro_read = pages_read();
      const int32_t stars = player.get_stars();
      // Damage alone decides the great: 4 rules it out, 0 keeps it.
      stage().set_damage_taken(hurt ? 4 : 0);
      expect_clear_at_kills(a.kills);
      EXPECT_EQ(stage().great, hurt ? 0 : 1);
      EXPECT_EQ(pages_read() - intro_read, a.closing_pages);
      ASSERT_GE(step_while_playing(500), 0);
      ASSERT_GE(
          step_until([&] { return player.stage_results[a.number] == (hurt ? 2 : 4); }, 300), 0);
      for (int i = 0; i < 60; ++i) step();
      // The messenger's first page shows the last award booked: the clear's when hurt, the great's
      // when unhurt.
      const award_case& last = hurt ? a.clear : a.great;
      EXPECT_EQ(text(stage().messenger.pages[0][0]), last.line1);
      EXPECT_EQ(text(stage().messenger.pages[0][1]), last.line2);
      const int32_t great_stars = hurt ? 0 : a.great.stars;
      // Arena 18 unhurt gains 2 + 2 stars, but only 2 when hurt; flag awards add 0 stars.
      EXPECT_EQ(player.get_stars(), stars + a.clear.stars + great_stars);
      if (a.clear.flag != nullptr) {
        EXPECT_EQ(a.clear.flag(player), 1);
      }
      if (a.great.flag != nullptr) {
        // The great's flag is set only on an unhurt run, while the clear's flag is set either way.
        EXPECT_EQ(a.great.flag(player), hurt ? 0 : 1);
      }
    }
  }
}

// A wave of a table: its key, its triggers and its units in order.
struct wave {
  // placed_before is spawn_count just before the wave, kills is the kill count that brings it, and
  // frame is the frame that brings it.
  int32_t placed_before, kills, frame;
  std::vector<placement> units;
};
struct wave_case {
  int32_t number;
  std::vector<wave> waves;
};

placement bird(int32_t x, int32_t y) { return {&typeid(torisu2), x, y, 1}; }
placement shooter(int32_t x, int32_t y, int32_t f) { return {&typeid(laly5), x, y, f}; }
placement fire(int32_t x) { return {&typeid(hono1), x, -100, 1, 30}; }
placement water(int32_t x) { return {&typeid(wota1), x, -100, 1, 30}; }
placement wind(int32_t x) { return {&typeid(wind1), x, -100, 1, 30}; }
placement earth(int32_t x, int32_t f = 1) { return {&typeid(earth1), x, -100, f, 30}; }
placement demon(int32_t x) { return {&typeid(majin2), x, -100, 1, 30}; }

// Arena 8's third wave, for example, comes at spawn_count 18 by 4 kills or by frame 1200, and
// places three birds in slots 18, 19 and 20.
const wave_case wave_stages[] = {
    {8,
     {{15, 1, 300, {shooter(-50, 100, 1)}},
      {16, 2, 600, {bird(320, -50), bird(270, -50)}},
      {18, 4, 1200, {bird(0, -50), bird(280, -50), bird(590, -50)}},
      {21, 7, 1700, {shooter(-50, 70, 1), shooter(640, 90, 0)}},
      {23, 9, 2500, {{&typeid(paper2), 150, 50, 1}}}}},
    {28,
     {{15, 1, 500, {water(100), water(440)}},
      {17, 3, 900, {fire(0), fire(540)}},
      {19, 5, 1400, {water(0), water(270), water(540)}},
      {22, 8, 2000, {water(0), fire(270), water(540)}},
      {25, 11, 3000, {fire(0), water(270), fire(540)}},
      {28, 14, 4500, {wind(0), wind(540)}}}},
    {58,
     {{15, 1, 300, {demon(-50)}},
      {16, 2, 800, {earth(320), earth(270)}},
      {18, 4, 1600, {demon(-50), earth(590)}},
      {20, 6, 2200, {earth(0, 0), earth(640, 0)}},
      {22, 8, 2900, {{&typeid(majin3), 250, -100, 1, 30}, earth(550)}},
      {24, 10, 3600, {earth(150), earth(550)}}}},
};

// Each wave comes once, by the kills of everything placed before it or by
// its frame, never by the frame of a later wave; and with no foe ever
// freeing its slot every placement still lands, so no key is missed.
TEST_F(WaveArenas, EachWaveComesByItsKillsOrByItsFrameAndNoPlacementIsDropped) {
  start("");
  for (const wave_case& c : wave_stages) {
    for (const bool by_kills : {true, false}) {
      SCOPED_TRACE(named(c.number) + (by_kills ? " by kills" : " by frames"));
      frame_counter = 1;
      std::unique_ptr<STAGE> s = make_stage(c.number);
      // The first frame places the floor and the arena's opening foe, which is wave 0's
      // placed_before.
      s->place_enemies();
      for (std::size_t w = 0; w < c.waves.size(); ++w) {
        const wave& g = c.waves[w];
        SCOPED_TRACE("wave " + std::to_string(w));
        ASSERT_EQ(s->spawn_count, g.placed_before);
        if (by_kills) {
          s->set_kill_count(g.kills - 1);
          // One kill short, with frame_counter at the next wave's frame (or 1 after the last
          // wave), nothing may be placed.
          frame_counter = w + 1 < c.waves.size() ? c.waves[w + 1].frame : 1;
          s->place_enemies();
          EXPECT_EQ(s->spawn_count, g.placed_before) << "a kill short, a later wave's frame";
          frame_counter = 1;
          s->set_kill_count(g.kills);
        } else {
          // At one frame before the wave's frame, nothing may be placed.
          frame_counter = g.frame - 1;
          s->place_enemies();
          EXPECT_EQ(s->spawn_count, g.placed_before) << "a frame early";
          frame_counter = g.frame;
        }
        // The trigger now holds, and the wave's units fill the slots right after placed_before, in
        // table order.
        s->place_enemies();
        ASSERT_EQ(s->spawn_count, g.placed_before + static_cast<int32_t>(g.units.size()));
        for (std::size_t u = 0; u < g.units.size(); ++u) {
          expect_placed(*s, g.placed_before + static_cast<int32_t>(u), g.units[u]);
        }
      }
      // A further call places nothing, and the total fits the slots: arena 8 ends at 24 of 40.
      s->place_enemies();
      const wave& last = c.waves.back();
      EXPECT_EQ(s->spawn_count, last.placed_before + static_cast<int32_t>(last.units.size()));
      EXPECT_LE(s->spawn_count, s->enemy_slot_count);
    }
  }
}

TEST_F(WaveArenas, Cell28GrantsTheWindShotFromTheFirstFrameEvenWhenThePlayerDies) {
  player_preset preset;
  // The cell is preset to state 1; the death leaves it booked as 1.
  preset.cell_states = {{28, 1}};
  begin(28, "", preset);
  // Weapon 1 is owned on entry, before any pass.
  EXPECT_EQ(player.flying_weapons_owned[1], 1);
  EXPECT_EQ(player.flying_weapons_owned[0], 0);
  // With hp 0 the player dies, the stage leaves play with no clear, and the weapon is kept.
  player.hp = 0;
  ASSERT_GE(step_while_playing(600), 0);
  for (int i = 0; i < 120; ++i) step();
  EXPECT_EQ(player.flying_weapons_owned[1], 1);
  EXPECT_EQ(player.stage_results[28], 1) << "no clear";
}

TEST_F(WaveArenas, Cell68DarkensAtTheLooksAfterDeathFallsBelowHalf) {
  begin(68, presses("down", 1, 30));
  for (int i = 0; i < 10; ++i) step();
  stage68& arena = stage_as<stage68>();
  ENEMY& reaper = arena.reapers[0];
  ASSERT_EQ(reaper.alive, 1);
  struct look {
    int32_t frame, hp, background;
  };
  // Integer division, so an odd max_hp rounds down.
  const int32_t half = reaper.max_hp / 2;
  // Frames 480 and 481 keep background 13 at half or one below. Frames 960 and 1000 with hp below
  // half give 14. Frames 1440 and 1920 give 15 with hp back at half.
  for (const look l : {look{480, half, 13}, look{481, half - 1, 13}, look{960, half - 1, 14},
                       look{1000, half - 1, 14}, look{1440, half, 15}, look{1920, half, 15}}) {
    SCOPED_TRACE("frame " + std::to_string(l.frame));
    frame_counter = l.frame;
    reaper.hp = l.hp;
    // The script runs directly with frame_counter set, without a pass of the loop.
    arena.script(player);
    EXPECT_EQ(arena.background, l.background);
  }
}

// From the field map in the teacher's flying mode: the cell's zoom, the
// intro, every wave brought by the kills before it, the floor holding the
// teacher at y 425, the clear sequence and both awards.
TEST_F(WaveArenas, Cell8IsClearedInFlightFromTheFieldMap) {
  player_preset preset;
  preset.cell_states = {{8, 1}};
  player = deer{};
  // Taps for the intro, a long hold down onto the floor, taps for the awards.
  start("5 z\n" + presses("down", 30, 20) + "70-200 down\n" + presses("down", 210, 1200), preset);
  // Row 0, column 8 puts the map cursor on cell 8.
  player.map_row = 0;
  player.map_col = 8;
  ASSERT_GE(step_until([] { return field_map.mode() == fieldmap::mode_stage; }, 100), 0);
  EXPECT_EQ(player.get_mode(), deer::flying_mode);
  stage08& arena = stage_as<stage08>();
  int32_t lowest = 0;
  const int passes = step_until(
      [&] {
        // Tracks the lowest bottom edge reached; 425 is the top of the step floor.
        lowest = std::max(lowest, player.y + player.height);
        // The blink is renewed on every check, so the foes never hurt the player and the great
        // stays open.
        player.blink = 10;
        // Shots are laid only after landing and after frame 200.
        if (lowest < 425 || frame_counter < 200) return false;
        // Once landed, every foe in play takes one overwhelming hit laid over its body.
        std::size_t k = 0;
        for (int32_t i = 0; i < arena.enemy_slot_count; ++i) {
          const ENEMY* e = arena.slot(i);
          // Dead units, rideable units such as the steps and units with no hp are skipped, and the
          // loop stops laying shots once the player's shots run out.
          if (e->alive == 0 || e->rideable != 0 || e->hp < 1 || k >= player.shots.size()) continue;
          shot& s = player.shots[k++];
          s = shot{};
          s.kind = 1;
          s.active = 1;
          s.x = e->x;
          s.y = e->y;
          s.width = e->width;
          s.height = e->height;
          s.power = 100000;
          s.blink = 30;
        }
        return arena.clear_state != 0;
      },
      600);
  ASSERT_GE(passes, 0);
  // 10 kills is arena 8's clear count. 24 placements are 14 steps, the opening foe and 9 units
  // from the five waves.
  EXPECT_EQ(arena.kill_count(), 10);
  EXPECT_EQ(arena.spawn_count, 24);
  EXPECT_EQ(arena.great, 1);
  // Exactly 425 means the player landed on the floor and never passed below it.
  EXPECT_EQ(lowest, 425) << "flown down onto the invisible floor";
  ASSERT_GE(step_while_playing(500), 0);
  ASSERT_GE(step_until([&] { return player.stage_results[8] == 4; }, 300), 0);
  for (int i = 0; i < 60; ++i) step();
  // Weapon 0 comes from the clear, and the first page shows the great's two stars.
  EXPECT_EQ(player.flying_weapons_owned[0], 1);
  EXPECT_EQ(text(arena.messenger.pages[0][0]), "☆×2をゲット！");
}

}  // namespace
