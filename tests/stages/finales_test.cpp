// The finales: their builds and first-frame placements, the intro's
// opening frame, the phases the script steps through, the clear that
// plays the ending before the clear banners, the great with and without
// damage, the awards booked on the field map; the third form that falls
// before its turn; a window closed in the last talk or the ending, which
// still keeps the win; and one replay from the field map through a whole
// finale and back.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/quit.h"
#include "fixtures/arena_checks.h"
#include "platform/headless.h"
#include "stages/stage77.h"
#include "stages/stage78.h"
#include "stages/stage88.h"
#include "stages/stage98.h"
#include "stages/stage_harness.h"
#include "stages/stage_roster.h"

namespace {

struct placement {
  int32_t x, y, facing;
  int32_t floor_y;  // the top of what it stands on; -1 for a flyer
};

// What the tests read of a finale, whatever its class.
struct finale_view {
  ENEMY* boss = nullptr;  // the last form, whose fall ends the fight
  std::vector<const ENEMY*> placed;
  Messenger* intro = nullptr;
  Ending* ending = nullptr;
};

class Finales;

struct award_case {
  const char* line1;
  int32_t stars;                       // 0: a flag instead
  int32_t& (*flag)(deer&) = nullptr;
};

struct finale_case {
  int32_t number;
  int32_t mode;
  finale_view (*view)(STAGE&);
  int32_t bgm, start_x, start_y, background, slots, width, height;
  std::vector<placement> placements;
  int32_t intro_frame, intro_pages;
  int32_t music_after;    // stored after the intro
  int32_t ending_flips;   // epilogue lines x 60 + 580, then six pages of 180
  // Steps the fight through its phases (checking each) up to the frame
  // before the last phase is over.
  void (Finales::*phases)();
  award_case clear, great;
};

finale_view view77(STAGE& s) {
  auto& f = dynamic_cast<stage77&>(s);
  return {&f.third_forms[0], {&f.first_forms[0]}, &f.intro_a, &f.ending};
}
finale_view view78(STAGE& s) {
  auto& f = dynamic_cast<stage78&>(s);
  finale_view v{&f.bosses[0], {&f.bosses[0]}, &f.intro, &f.ending};
  for (int i = 0; i < 14; ++i) v.placed.push_back(&f.floor_steps[i]);
  return v;
}
finale_view view88(STAGE& s) {
  auto& f = dynamic_cast<stage88&>(s);
  return {&f.gods[0], {&f.teachers[0], &f.boards[0], &f.boards[1]}, &f.intro, &f.ending};
}
finale_view view98(STAGE& s) {
  auto& f = dynamic_cast<stage98&>(s);
  return {&f.second_forms[0], {&f.first_forms[0], &f.ledges[0], &f.ledges[1]}, &f.intro,
          &f.ending};
}

std::vector<placement> floor_of_boards() {
  std::vector<placement> p{{220, 0, 1, -1}};
  for (int32_t i = 0; i < 14; ++i) p.push_back({50 * i, 425, 1, -1});
  return p;
}

using arena_checks::text;

// Down on odd flips and up on even ones: pages turn, figures answer.
std::string talking_input(int from, int to) {
  std::string script;
  for (int f = from; f <= to; ++f) script += std::to_string(f) + (f % 2 != 0 ? " down\n" : " up\n");
  return script;
}

// A box in pixels lies wholly in free cells of the map, below its top.
bool box_free_inside(const tilemap& map, int32_t x, int32_t y, int32_t w, int32_t h) {
  const int32_t size = tilemap::cell_size;
  if (x < 0 || x + w > map.width || y < 0) return false;
  for (int32_t c = x / size; c <= (x + w - 1) / size; ++c) {
    for (int32_t r = y / size; r <= (y + h - 1) / size; ++r) {
      if (map.code(c, r) != 0) return false;
    }
  }
  return true;
}

// The top of the first solid row under a box, or -1 when none.
int32_t floor_under(const tilemap& map, int32_t x, int32_t y, int32_t w, int32_t h) {
  const int32_t row = floor_row_under(map, x, y, w, h);
  return row < 0 ? -1 : row * tilemap::cell_size;
}

class Finales : public StageHarness {
 public:
  void phases77();
  void phases78();
  void phases88();
  void phases98();

 protected:
  void begin(const finale_case& c, const std::string& input, player_preset preset = {}) {
    player = deer{};
    preset.mode = c.mode;
    start(input, preset);
    enter_cell(c.number);
  }
  finale_view view(const finale_case& c) { return c.view(stage()); }
  void read_intro() {
    for (int i = 0; i < 10; ++i) step();
  }

  // The third form is down: the restored king stands on the floor.
  void king_restored(stage77& f) {
    f.third_forms[0].alive = 0;
    step();
    EXPECT_EQ(f.intro_a.x, stage77::king_restored);
    EXPECT_EQ(f.king.x, 300);
    EXPECT_EQ(f.king.y, 400);
    EXPECT_EQ(f.darken_request, -1);
    player.x = 310;  // standing at the king
    player.y = 420;
  }
};

constexpr award_case great_5{"グレート特典！", 5};

const finale_case finales[] = {
    {77, deer::normal_mode, &view77, 3, 50, 420, 10, 3, 650, 1000, {{500, 300, 0, 450}}, 7, 4, 2,
     2380, &Finales::phases77,
     {"スキル「MSアップ5」を会得した！", 0, [](deer& p) -> int32_t& { return p.skills[29]; }},
     great_5},
    {78, deer::normal_mode, &view78, 16, 300, 300, 15, 25, 640, 480, floor_of_boards(), 3, 17, 23,
     2440, &Finales::phases78, {"☆×5をゲット！", 5}, great_5},
    {88, deer::mari_mode, &view88, 16, 100, 520, 15, 5, 750, 1000,
     {{300, 350, 1, -1}, {150, 450, 1, -1}, {550, 450, 1, -1}}, 3, 6, 22, 2140,
     &Finales::phases88, {"☆×5をゲット！", 5}, great_5},
    {98, deer::normal_mode, &view98, 16, 50, 420, 15, 3, 650, 1000,
     {{300, 200, 0, -1}, {0, 350, 0, -1}, {670, 350, 0, -1}}, 7, 9, 16, 2440,
     &Finales::phases98, {"クリア特典！", 10}, {"グレート特典！", 10}},
};

void Finales::phases77() {
  auto& f = stage_as<stage77>();
  int read = pages_read();
  f.first_forms[0].alive = 0;
  step();
  EXPECT_EQ(f.intro_a.x, stage77::second_form_fight);
  EXPECT_EQ(pages_read() - read, 4);
  EXPECT_EQ(f.second_forms[0].alive, 1);
  EXPECT_EQ(f.second_forms[0].x, 450);
  EXPECT_EQ(f.second_forms[0].y, 50);
  EXPECT_EQ(f.darken_request, 1);
  EXPECT_EQ(f.bgm, 21);
  f.second_forms[0].alive = 0;
  step();
  EXPECT_EQ(f.intro_a.x, stage77::third_form_fight);
  EXPECT_EQ(f.third_forms[0].alive, 1);
  EXPECT_EQ(f.third_forms[0].x, 125);
  EXPECT_EQ(f.bgm, 16);
  read = pages_read();
  f.third_forms[0].set_anim_counter(1);
  step();
  EXPECT_EQ(f.intro_a.x, stage77::holy_brave_fight);
  EXPECT_EQ(pages_read() - read, 4 + 2 + 2);
  EXPECT_EQ(f.bgm, 6);
  EXPECT_GT(player.get_holy_brave_timer(), 0);
  f.third_forms[0].set_anim_counter(1);
  step();
  EXPECT_EQ(pages_read() - read, 8) << "the turn runs once";
  EXPECT_EQ(f.king.x, stage_frame::parked) << "out of reach while the third form lives";
  king_restored(f);
}

void Finales::phases78() {
  auto& f = stage_as<stage78>();
  dulvaq2& boss = f.bosses[0];
  EXPECT_TRUE(std::ranges::all_of(f.floor_steps, [](const ENEMY& board) { return board.param_a == 1; }));
  boss.hp = boss.max_hp - 1000;
  step();
  EXPECT_EQ(f.spawn_count, 15) << "not below max - 1000 yet";
  boss.hp = boss.max_hp - 3001;  // both pairs on two frames running
  step();
  EXPECT_EQ(f.spawn_count, 17);
  EXPECT_EQ(f.right_parts[0].x, 0);
  EXPECT_EQ(f.left_parts[0].x, 540);
  EXPECT_EQ(f.right_parts[0].facing, 1);
  // Given 60 frames to spin in, one of them run since.
  EXPECT_EQ(f.right_parts[0].param_a, 59);
  EXPECT_EQ(f.left_parts[0].param_a, 59);
  step();
  EXPECT_EQ(f.spawn_count, 19);
  EXPECT_EQ(f.right_parts[1].x, 540);
  EXPECT_EQ(f.right_parts[1].y, 100);
  EXPECT_EQ(f.left_parts[1].x, 0);
  EXPECT_EQ(f.left_parts[1].facing, 0);
  EXPECT_EQ(count_log("play Sound\\e_ban.wav"), 2);
  f.set_kill_count(1);  // a side part falls: the boss still lives
  step();
  EXPECT_EQ(f.clear_state, 0);
  boss.alive = 0;
}

void Finales::phases88() {
  auto& f = stage_as<stage88>();
  const int read = pages_read();
  const int32_t at_x = f.teachers[0].x;
  const int32_t at_y = f.teachers[0].y;
  f.set_kill_count(1);
  step();
  EXPECT_EQ(pages_read() - read, 1);
  EXPECT_EQ(f.true_form_talk.active, 0);
  EXPECT_EQ(f.gods[0].alive, 1);
  EXPECT_EQ(f.gods[0].x, at_x);
  EXPECT_EQ(f.gods[0].y, at_y);
  EXPECT_EQ(f.bgm, 12);
  const int32_t placed = f.spawn_count;
  step();
  EXPECT_EQ(f.spawn_count, placed) << "the true form comes once";
  EXPECT_EQ(f.clear_state, 0);
  f.set_kill_count(2);
}

void Finales::phases98() {
  auto& f = stage_as<stage98>();
  EXPECT_EQ(f.map.width, 650);
  EXPECT_EQ(f.darken_request, 1);
  const int32_t at_x = f.first_forms[0].x;
  const int32_t at_y = f.first_forms[0].y;
  f.first_forms[0].alive = 0;  // its own course is over
  step();
  EXPECT_EQ(f.map.width, 700);
  EXPECT_EQ(f.second_forms[0].alive, 1);
  EXPECT_EQ(f.second_forms[0].x, at_x);
  EXPECT_EQ(f.second_forms[0].y, at_y);
  EXPECT_EQ(count_log("music 12"), 1);
  EXPECT_EQ(f.spawn_count, 4);
  EXPECT_EQ(f.kill_count(), 0);
  f.set_kill_count(1);
}

TEST_F(Finales, EachIsBuiltWithItsValuesAndPlacesOnItsFloors) {
  for (const finale_case& c : finales) {
    SCOPED_TRACE("finale " + std::to_string(c.number));
    begin(c, "");
    const STAGE& s = stage();
    EXPECT_EQ(count_log("music " + std::to_string(c.bgm)), 1);
    EXPECT_EQ(s.start_x, c.start_x);
    EXPECT_EQ(s.start_y, c.start_y);
    EXPECT_EQ(s.background, c.background);
    EXPECT_EQ(s.enemy_slot_count, c.slots);
    EXPECT_EQ(s.map.width, c.width);
    EXPECT_EQ(s.map.height, c.height);
    EXPECT_EQ(s.door_count, 0);
    EXPECT_TRUE(box_free_inside(s.map, c.start_x, c.start_y, 30, 30));
    if (c.number != 78) {  // 78's start falls onto its boards
      EXPECT_EQ(floor_under(s.map, c.start_x, c.start_y, 30, 30), c.start_y + 30);
    }
    const finale_view v = view(c);
    EXPECT_EQ(v.ending->epilogue_frames() + 1080, c.ending_flips);
    for (const OBJECT* o : s.objects) EXPECT_NE(o, v.intro);
    ASSERT_EQ(v.placed.size(), c.placements.size());
    EXPECT_EQ(s.spawn_count, static_cast<int32_t>(c.placements.size()));
    for (std::size_t i = 0; i < v.placed.size(); ++i) {
      SCOPED_TRACE("placement " + std::to_string(i));
      const ENEMY& e = *v.placed[i];
      const placement& p = c.placements[i];
      EXPECT_EQ(e.alive, 1);
      EXPECT_EQ(e.x, p.x);
      EXPECT_EQ(e.y, p.y);
      EXPECT_EQ(e.facing, p.facing);
      if (p.x + e.width <= c.width) {  // the last boards of 78 lie past the edge
        EXPECT_TRUE(box_free_inside(s.map, e.x, e.y, e.width, e.height));
      }
      if (p.floor_y >= 0) {
        EXPECT_EQ(e.y + e.height, p.floor_y);
        EXPECT_EQ(floor_under(s.map, e.x, e.y, e.width, e.height), p.floor_y);
      }
    }
  }
}

TEST_F(Finales, TheIntroOpensInItsFrameWithItsMusic) {
  for (const finale_case& c : finales) {
    SCOPED_TRACE("finale " + std::to_string(c.number));
    begin(c, talking_input(1, 200));
    const finale_view v = view(c);
    int32_t counted_to = 20001;  // the first frame counted from 20000
    for (int32_t frame = 1; frame < c.intro_frame; ++frame) {
      EXPECT_EQ(pages_read(), 0) << "frame " << frame;
      if (v.intro->x == counted_to) {
        ++counted_to;
        EXPECT_NE(stage().modal_ran(), 0) << "a counting frame is never skipped";
      }
      step();
    }
    EXPECT_EQ(counted_to - 20001, c.intro_frame == 3 ? 2 : 5) << "the frames counted";
    EXPECT_EQ(v.intro->x, stage_frame::intro_shown);
    const int extra = c.number == 77 ? 4 : 0;  // the second intro figure
    EXPECT_EQ(pages_read(), c.intro_pages + extra);
    EXPECT_EQ(stage().bgm, c.music_after);
    for (int i = 0; i < 20; ++i) step();
    EXPECT_EQ(pages_read(), c.intro_pages + extra) << "once a visit";
  }
}

TEST_F(Finales, TheLastPhasePlaysTheEndingThenClearsAndBooksTheAwards) {
  for (const finale_case& c : finales) {
    for (const bool hurt : {false, true}) {
      SCOPED_TRACE("finale " + std::to_string(c.number) + (hurt ? " hurt" : " unhurt"));
      player_preset preset;
      preset.cell_states = {{c.number, 1}};
      begin(c, talking_input(1, 4000), preset);
      read_intro();
      if (hurt) stage().set_damage_taken(3);
      (this->*c.phases)();
      const int32_t stars = player.get_stars();
      const int flips_before = headless::flips();
      ASSERT_GE(step_until([&] { return stage().clear_state == 1; }, 4), 1);
      EXPECT_GE(headless::flips() - flips_before, c.ending_flips) << "the ending came first";
      EXPECT_EQ(stage().clear_frame, 0) << "no banner yet";
      EXPECT_EQ(stage().great, hurt ? 0 : 1);
      ASSERT_GE(step_while_playing(500), 0);
      const int32_t booked = hurt ? 2 : 4;
      ASSERT_GE(step_until([&] { return player.stage_results[c.number] == booked; }, 300), 0);
      for (int i = 0; i < 60; ++i) step();
      const int32_t great_stars = hurt ? 0 : c.great.stars;
      if (c.clear.flag != nullptr) {
        EXPECT_EQ(c.clear.flag(player), 1);
      }
      EXPECT_EQ(player.get_stars(), stars + c.clear.stars + great_stars);
      EXPECT_EQ(text(stage().messenger.pages[0][0]), hurt ? c.clear.line1 : c.great.line1);
    }
  }
}

// The third form can fall before it ever signals its turn: the fight goes
// on to the restored king without the turn, and the talk still clears.
TEST_F(Finales, AThirdFormFallenBeforeItsTurnStillLeadsToTheKing) {
  const finale_case& c = finales[0];
  begin(c, talking_input(1, 4000));
  read_intro();
  auto& f = stage_as<stage77>();
  f.first_forms[0].alive = 0;
  step();
  f.second_forms[0].alive = 0;
  step();
  ASSERT_EQ(f.intro_a.x, stage77::third_form_fight);
  ASSERT_EQ(f.third_forms[0].get_anim_counter(), 0);
  const int read = pages_read();
  f.third_forms[0].alive = 0;
  step();
  EXPECT_EQ(f.intro_a.x, stage77::holy_brave_fight);
  EXPECT_EQ(pages_read(), read) << "no turn without the form";
  EXPECT_EQ(player.get_holy_brave_timer(), 0);
  king_restored(f);
  ASSERT_GE(step_until([&] { return f.clear_state == 1; }, 4), 1);
  EXPECT_EQ(pages_read() - read, 5);
}

// A window closed in the last talk or in the ending ends the run in that
// frame; the win is booked, paid and saved before it goes.
TEST_F(Finales, AWindowClosedInTheLastSceneKeepsTheWin) {
  struct close_case {
    const char* name;
    const finale_case& finale;
    int talk_until;  // the last flip that turns pages
    int close_at;
  };
  const close_case cases[] = {
      {"77: in the king's talk", finales[0], 254, 400},
      {"78: in the epilogue", finales[1], 2000, 1000},
      {"98: in the staff roll", finales[3], 2000, 2200},
  };
  for (const close_case& k : cases) {
    SCOPED_TRACE(k.name);
    const finale_case& c = k.finale;
    player_preset preset;
    preset.cell_states = {{c.number, 1}, {67, 2}};
    begin(c, talking_input(1, k.talk_until) + std::to_string(k.close_at) + " close\n", preset);
    ASSERT_GE(step_until([] { return headless::flips() >= 250; }, 300), 0);
    const int32_t stars = player.get_stars();
    if (c.number == 77) {
      auto& f = stage_as<stage77>();
      f.intro_a.x = stage77::holy_brave_fight;
      king_restored(f);
    } else {
      stage().set_kill_count(1);
      view(c).boss->alive = 0;
    }
    while (step()) {
      ASSERT_LT(headless::flips(), 3000) << "the run never ended";
    }
    EXPECT_TRUE(quit_requested());
    EXPECT_EQ(headless::flips(), k.close_at);
    EXPECT_EQ(stage().clear_state, 1);
    EXPECT_EQ(player.stage_results[c.number], 4);
    EXPECT_EQ(player.get_stars(), stars + c.clear.stars + c.great.stars);
    if (c.clear.flag != nullptr) {
      EXPECT_EQ(c.clear.flag(player), 1);
    }
    if (c.number == 77) {
      EXPECT_EQ(player.stage_results[80], 1) << "the far cells open";
      EXPECT_EQ(player.stage_results[8], 1);
    }
    deer saved;
    ASSERT_EQ(saved.read_save(), 0);
    EXPECT_EQ(saved.stage_results[c.number], 4);
    EXPECT_EQ(saved.get_stars(), player.get_stars());
    EXPECT_EQ(saved.best_great_times[c.number], stage().clock);
  }
}

// A prepared save with cell 77 open: chosen on the field map, played
// through its three forms, the talk, the ending and the staff roll, the
// clear banners, and back on the map with the awards paid and saved.
TEST_F(Finales, AReplayFromTheFieldMapThroughTheKingsHallAndBack) {
  player_preset preset;
  preset.cell_states = {{67, 2}, {77, 1}};
  player = deer{};
  start("5 z\n" + talking_input(60, 4500), preset);
  player.map_row = 7;
  player.map_col = 7;
  ASSERT_GE(step_until([] { return field_map.mode() == fieldmap::mode_stage; }, 60), 0);
  ASSERT_EQ(player.get_stage_no(), 77);
  stage77& f = stage_as<stage77>();
  ASSERT_GE(step_until([&] { return f.intro_a.x == stage77::first_form_fight; }, 200), 0);
  EXPECT_EQ(f.bgm, 2);
  phases77();
  const int flips_before = headless::flips();
  ASSERT_GE(step_until([&] { return f.clear_state == 1; }, 4), 1);
  EXPECT_GE(headless::flips() - flips_before, 1300 + 1080) << "the epilogue and the staff roll";
  EXPECT_EQ(f.great, 1);
  ASSERT_GE(step_while_playing(500), 0);
  EXPECT_EQ(field_map.mode(), fieldmap::mode_map);
  ASSERT_GE(step_until([&] { return field_map.state == fieldmap::state_browse; }, 400), 0);
  EXPECT_EQ(player.stage_results[77], 4);
  EXPECT_EQ(player.skills[29], 1);
  EXPECT_EQ(player.stage_results[80], 1);
  EXPECT_EQ(player.stage_results[8], 1);
  deer saved;
  ASSERT_EQ(saved.read_save(), 0);
  EXPECT_EQ(saved.stage_results[77], 4);
  EXPECT_EQ(saved.skills[29], 1);
}

}  // namespace
