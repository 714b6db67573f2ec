// The boss arenas of the main story's last column and of Mari's chapter:
// their builds and first-frame placements on their grids, the intro's
// opening frame and the music after it, the clear and the great with and
// without their conditions, the awards booked on the field map, the
// sorcerer's two rooms as one visit, and one fight played from the entry
// to the awards through the game loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "fixtures/arena_cases.h"
#include "stages/stage72.h"
#include "stages/stage74.h"
#include "stages/stage75.h"
#include "stages/stage76.h"
#include "stages/stage76B.h"
#include "stages/stage82D.h"
#include "stages/stage83B.h"
#include "stages/stage84.h"
#include "stages/stage86.h"

namespace {

using arena_cases::arena_view;
using arena_cases::as;
using arena_checks::floor_row_under;
using arena_checks::text;

struct placement {
  int32_t x, y, facing;
  int32_t floor_row;  // the solid row it stands on; -1 for a flying unit
};

struct award_case {
  const char* line1;
  int32_t stars;      // with no flag: the stars granted
  int32_t skill = -1;  // the skill whose flag is set instead, or -1
};

enum class clear_by { kill, boss_down };

struct arena_case {
  int32_t number;
  int32_t cell;  // the field-map cell credited
  arena_view (*view)(STAGE&);
  int32_t mode;
  int32_t bgm, background, slots, width;
  int32_t enter_x, enter_y;  // the start point, or the arrival of a room
  std::vector<placement> placements;
  int32_t intro_form;   // 0: no intro
  int32_t intro_frame;  // the script frame in which the pages open
  int32_t intro_pages;
  bool modal_count;
  int32_t music_after;  // the music once the intro closed
  clear_by clear;
  int32_t closing_pages;
  int32_t great_kills;  // 0: the great asks for no damage, else these kills
  award_case clear_award;
  award_case great_award;
};

arena_view view72(STAGE& s) {
  auto& a = as<stage72>(s);
  return {&a.fathers[0], {&a.fathers[0]}, &a.intro, &a.closing};
}
arena_view view74(STAGE& s) {
  auto& a = as<stage74>(s);
  return {&a.seeds[0],
          {&a.spikes[0], &a.spikes[1], &a.spikes[2], &a.spikes[3], &a.seeds[0], &a.boards[0]},
          &a.intro,
          nullptr};
}
arena_view view75(STAGE& s) {
  auto& a = as<stage75>(s);
  return {&a.warriors[0], {&a.warriors[0]}, &a.intro, &a.closing};
}
arena_view view76(STAGE& s) {
  auto& a = as<stage76>(s);
  return {&a.sorcerers[0], {&a.sorcerers[0], &a.boards[0], &a.boards[1]}, &a.intro, &a.closing};
}
arena_view view76B(STAGE& s) {
  auto& a = as<stage76B>(s);
  return {&a.giants[0], {&a.giants[0]}, nullptr, &a.closing};
}
arena_view view82D(STAGE& s) {
  auto& a = as<stage82D>(s);
  return {&a.alts[0], {&a.alts[0]}, nullptr, &a.closing};
}
arena_view view83B(STAGE& s) {
  auto& a = as<stage83B>(s);
  return {&a.bosses[0], {&a.bosses[0]}, &a.intro, &a.closing};
}
arena_view view84(STAGE& s) {
  auto& a = as<stage84>(s);
  return {&a.heroes[0], {&a.heroes[0]}, &a.intro, &a.closing};
}
arena_view view86(STAGE& s) {
  auto& a = as<stage86>(s);
  return {&a.spinners[0], {&a.spinners[0]}, &a.intro, &a.closing};
}

constexpr int32_t normal = deer::normal_mode;
constexpr int32_t mari = deer::mari_mode;
constexpr award_case great_2{"グレート特典！", 2};
constexpr award_case great_4{"グレート特典！", 4};
constexpr award_case great_5{"グレート特典！", 5};

const arena_case arenas[] = {
    {72, 72, &view72, normal, 16, 3, 1, 700, 50, 500, {{400, 450, 0, 11}}, 1, 3, 9, true, 17,
     clear_by::kill, 9, 0, {"スキル「ダッシュアタック」を会得した！", 0, 12}, great_2},
    {74, 74, &view74, normal, 16, 3, 6, 650, 50, 400,
     {{450, 425, 0, 9}, {500, 425, 0, 9}, {550, 425, 0, 9}, {600, 425, 0, 9}, {450, 250, 0, 9},
      {350, 200, 0, -1}},
     2, 7, 12, false, 20, clear_by::kill, 0, 0, {"スキル「ホーリーチャージ」を会得した！", 0, 13},
     great_2},
    {75, 75, &view75, normal, 16, 9, 1, 650, 50, 420, {{600, 400, 0, 9}}, 2, 7, 8, false, 18,
     clear_by::boss_down, 15, 0, {"「裁きの剣ハイリゲヒルシュ」を会得した！", 0, 18}, great_5},
    {76, 76, &view76, normal, 16, 16, 10, 700, 50, 500,
     {{400, 400, 1, -1}, {250, 500, 1, -1}, {400, 500, 1, -1}}, 1, 3, 4, true, 9,
     clear_by::boss_down, 2, 0, {"クリア特典", 1}, {"グレート特典！", 1}},
    {120, 76, &view76B, normal, 9, 16, 10, 900, 50, 350, {{400, 50, 1, -1}}, 0, 0, 0, false, 9,
     clear_by::boss_down, 4, 0, {"スキル「MSアップ3」を会得した！", 0, 27}, great_5},
    {130, 82, &view82D, mari, 2, 11, 1, 700, 50, 500, {{300, 150, 0, 11}}, 0, 0, 0, false, 2,
     clear_by::boss_down, 3, 38, {"クリア特典！", 4}, great_4},
    {131, 83, &view83B, mari, 16, 12, 1, 1000, 0, 500, {{500, 350, 0, 8}}, 4, 6, 9, false, 2,
     clear_by::kill, 5, 0, {"クリア特典！", 4}, great_4},
    {84, 84, &view84, mari, 16, 12, 1, 650, 50, 420, {{600, 420, 0, 9}}, 2, 7, 5, true, 1,
     clear_by::boss_down, 2, 0, {"スキル「デスラッシュ」を会得した！", 0, 30}, great_5},
    {86, 86, &view86, mari, 16, 12, 3, 800, 50, 500, {{400, 400, 1, -1}}, 1, 3, 9, true, 18,
     clear_by::kill, 3, 0, {"スキル「マリチャージ」を会得した！", 0, 31}, great_5},
};
constexpr std::size_t sorcerer_hall = 3;

bool is_room(const arena_case& a) { return a.number >= 100; }

// Every cell of a box that lies inside the map is free; a standing unit's
// box lies wholly inside it.
bool box_free(const tilemap& map, int32_t x, int32_t y, int32_t w, int32_t h, bool clip) {
  const int32_t size = tilemap::cell_size;
  if (!clip && (x < 0 || x + w > map.width || y + h > map.height)) return false;
  const int32_t last_c = std::min((x + w - 1) / size, map.width / size - 1);
  const int32_t last_r = std::min((y + h - 1) / size, map.rows() - 1);
  for (int32_t c = std::max(0, x / size); c <= last_c; ++c) {
    for (int32_t r = std::max(0, y / size); r <= last_r; ++r) {
      if (map.code(c, r) != 0) return false;
    }
  }
  return true;
}

class LastColumnArenas : public arena_cases::ArenaHarness {
 protected:
  void begin(const arena_case& a, const std::string& input, player_preset preset = {}) {
    preset.mode = a.mode;
    enter_arena(a.number, a.cell, input, preset);
    if (is_room(a)) {  // as its door puts the player in
      player.x = a.enter_x;
      player.y = a.enter_y;
    }
  }
  int32_t intro_done(const arena_case& a) { return a.intro_form == 4 ? -9994 : 20006; }
};

TEST_F(LastColumnArenas, EachArenaIsBuiltWithItsValues) {
  for (const arena_case& a : arenas) {
    SCOPED_TRACE("arena " + std::to_string(a.number));
    begin(a, "");
    const STAGE& s = stage();
    EXPECT_NE(find_stage(a.number)->make, nullptr) << "wired in the roster";
    const arena_view v = view(a);
    expect_built(v, a.bgm, a.background, a.slots, a.width);
    EXPECT_EQ(player.mode, a.mode);
    if (!is_room(a)) {
      EXPECT_EQ(s.start_x, a.enter_x);
      EXPECT_EQ(s.start_y, a.enter_y);
    }
    EXPECT_EQ(v.closing == nullptr ? 0 : v.closing->page_count, a.closing_pages);
  }
}

// The grid check: every placed unit in free cells on its floor, the start
// point or the room's arrival on a floor.
TEST_F(LastColumnArenas, TheFirstFramePlacesEveryUnitOnceOnTheGrid) {
  for (const arena_case& a : arenas) {
    SCOPED_TRACE("arena " + std::to_string(a.number));
    begin(a, "");
    const arena_cases::fresh_arena f = arena_cases::first_frame(a.number, a.view);
    const tilemap& map = f.stage->map;
    arena_cases::expect_placements(f, a.placements, [&](const ENEMY& e, const placement& p) {
      EXPECT_EQ(e.flying == 1, p.floor_row == -1);
      EXPECT_TRUE(box_free(map, e.x, e.y, e.width, e.height, p.floor_row == -1));
      if (p.floor_row != -1) {
        EXPECT_EQ(floor_row_under(map, e.x, e.y, e.width, e.height), p.floor_row);
      }
    });
    EXPECT_TRUE(box_free(map, a.enter_x, a.enter_y, player.width, player.height, false));
    EXPECT_NE(floor_row_under(map, a.enter_x, a.enter_y, player.width, player.height), -1);
    arena_cases::expect_placed_once(f, a.placements.size());
  }
}

TEST_F(LastColumnArenas, TheIntroOpensInItsFrameAndSwitchesTheMusic) {
  for (const arena_case& a : arenas) {
    if (a.intro_form == 0) continue;
    SCOPED_TRACE("arena " + std::to_string(a.number));
    begin(a, presses("down", 1, 100));
    const arena_view v = view(a);
    int32_t last_x = a.intro_form == 4 ? -10000 : 20000;
    int counted = 0;
    for (int32_t frame = 1; frame < a.intro_frame; ++frame) {
      EXPECT_NE(v.intro->x, intro_done(a)) << "frame " << frame;
      EXPECT_EQ(pages_read(), 0);
      const bool counted_now = v.intro->x != last_x;
      counted += counted_now ? 1 : 0;
      last_x = v.intro->x;
      EXPECT_EQ(stage().modal_ran() != 0, counted_now && a.modal_count) << "frame " << frame;
      EXPECT_EQ(stage().bgm, a.bgm);
      step();
    }
    EXPECT_EQ(counted, a.intro_frame == 3 ? 2 : 5) << "the frames counted";
    EXPECT_EQ(v.intro->x, intro_done(a));
    EXPECT_EQ(pages_read(), a.intro_pages);
    EXPECT_EQ(v.intro->page_count, a.intro_pages);
    EXPECT_EQ(stage().bgm, a.music_after);
    EXPECT_EQ(count_log("music " + std::to_string(a.music_after)), 1);
    for (int i = 0; i < 30; ++i) step();
    EXPECT_EQ(pages_read(), a.intro_pages);  // once a visit
    EXPECT_EQ(stage().clear_state, 0);
  }
}

TEST_F(LastColumnArenas, TheClearComesAndTheGreatOnlyWithItsCondition) {
  for (const arena_case& a : arenas) {
    if (a.number == 76) continue;  // its fall leads on to room 120
    for (const bool met : {true, false}) {
      SCOPED_TRACE("arena " + std::to_string(a.number) + (met ? " great" : " not great"));
      player_preset preset;
      preset.cell_states = {{a.cell, 1}};
      begin(a, presses("down", 1, 1500), preset);
      for (int i = 0; i < 10; ++i) step();  // the intro read
      const int intro_read = pages_read();
      const int32_t stars = player.get_stars();
      const int32_t kills = a.great_kills == 0 ? 1 : a.great_kills - (met ? 0 : 1);
      if (a.great_kills == 0 && !met) stage().set_damage_taken(4);
      if (a.clear == clear_by::kill) {
        stage().set_kill_count(2);
        step();
        EXPECT_EQ(stage().clear_state, 0) << "two kills are not one";
      }
      beat(view(a), kills);
      step();
      expect_cleared(view(a), met, intro_read, a.closing_pages);
      ASSERT_NO_FATAL_FAILURE(play_out_to_the_map(a.cell, met));
      expect_awards_paid(stars, arena_cases::skill_flag(player, a.clear_award.skill),
                         a.clear_award.stars, met ? a.great_award.stars : 0);
      const award_case& last = met ? a.great_award : a.clear_award;
      EXPECT_EQ(text(stage().messenger.pages[0][0]), last.line1);
    }
  }
}

TEST_F(LastColumnArenas, TheClearWaitsForItsExactTest) {
  struct clear_case {
    const char* name;
    std::size_t arena;
    int32_t kills;
    bool boss_down;
    int32_t player_hp;  // -1: as it is
    int32_t clear_state;
  };
  const clear_case cases[] = {
      {"72: two kills", 0, 2, true, -1, 0},
      {"74: the seed killed", 1, 1, false, -1, 1},
      {"75: the warrior down", 2, 1, true, -1, 1},
      {"75: the warrior still dying", 2, 1, false, -1, 0},
      {"75: the warrior down with the player fallen", 2, 1, true, 0, 0},
      {"76B: the giant still dying", 4, 1, false, -1, 0},
      {"82D: the alt still dying", 5, 1, false, -1, 0},
      {"84: the hero down without a kill", 7, 0, true, -1, 1},
      {"86: no kill", 8, 0, true, -1, 0},
  };
  for (const clear_case& c : cases) {
    SCOPED_TRACE(c.name);
    const arena_case& a = arenas[c.arena];
    begin(a, presses("down", 1, 1000));
    for (int i = 0; i < 10; ++i) step();
    stage().set_kill_count(c.kills);
    if (c.boss_down) view(a).boss->alive = 0;
    if (c.player_hp >= 0) player.hp = c.player_hp;
    const int music_19 = count_log("music 19");
    step();
    EXPECT_EQ(stage().clear_state, c.clear_state);
    if (c.arena == 2) {
      EXPECT_EQ(count_log("music 19") - music_19, c.clear_state);
      EXPECT_EQ(stage().bgm, c.clear_state == 1 ? 19 : 18);
    }
  }
}

// A boss that dies before its intro has been read waits for it.
TEST_F(LastColumnArenas, TheBossDownTestsWaitForTheIntro) {
  for (const std::size_t i : {std::size_t{2}, std::size_t{7}}) {
    const arena_case& a = arenas[i];
    SCOPED_TRACE("arena " + std::to_string(a.number));
    begin(a, presses("down", 20, 1000));
    beat(view(a), 1);
    for (int frame = 2; frame < a.intro_frame; ++frame) {
      step();
      EXPECT_EQ(stage().clear_state, 0) << "frame " << frame;
    }
    step_until([&] { return stage().clear_state == 1; }, 60);
    EXPECT_EQ(view(a).intro->x, 20006);
    EXPECT_EQ(stage().clear_state, 1);
  }
}

TEST_F(LastColumnArenas, ZombiesRiseOnTheSorcerersTurnsAndTheHallDarkensOnce) {
  begin(arenas[sorcerer_hall], presses("down", 1, 100));
  for (int i = 0; i < 10; ++i) step();
  stage76& hall = stage_as<stage76>();
  gorozo3& sorcerer = hall.sorcerers[0];
  for (int i = 0; i < 20; ++i) step();
  EXPECT_EQ(hall.spawn_count, 3) << "no zombie before the first cycle";
  const auto rises_once = [&](int32_t turn) {
    const int32_t before = hall.spawn_count;
    sorcerer.set_anim_counter(turn);
    step();
    EXPECT_EQ(hall.spawn_count, before + 1);
    const ENEMY& zombie = hall.zombies[static_cast<std::size_t>(before - 3)];
    EXPECT_EQ(zombie.alive, 1);
    EXPECT_TRUE(zombie.x == 50 || zombie.x == 600) << zombie.x;
    EXPECT_EQ(zombie.y, 400);
    EXPECT_NE(sorcerer.get_anim_counter(), turn);
  };
  rises_once(1);
  EXPECT_NE(hall.darken_request, 1);
  sorcerer.set_anim_counter(500);
  step();
  EXPECT_EQ(hall.darken_request, 1);
  EXPECT_EQ(hall.intro.x, 20007);
  rises_once(501);
  EXPECT_EQ(hall.clear_state, 0);
}

// Cell 76's visit: the sorcerer's fall in the graveyard hall leads on to
// his giant form, with the kills, the damage, the clock and the music
// carried, and the result of room 120 credited to cell 76.
TEST_F(LastColumnArenas, TheSorcerersTwoRoomsAreOneVisit) {
  for (const bool hurt : {false, true}) {
    SCOPED_TRACE(hurt ? "hurt in the first room" : "unhurt");
    player_preset preset;
    preset.cell_states = {{76, 1}};
    begin(arenas[sorcerer_hall], presses("down", 1, 300), preset);
    for (int i = 0; i < 10; ++i) step();
    stage76& hall = stage_as<stage76>();
    if (hurt) hall.set_damage_taken(7);
    hall.set_kill_count(3);
    const int intro_read = pages_read();
    hall.sorcerers[0].alive = 0;
    step();
    EXPECT_EQ(pages_read() - intro_read, 2);
    EXPECT_EQ(hall.door_count, 1);
    EXPECT_EQ(hall.doors[0].kind, 1);
    EXPECT_EQ(hall.doors[0].target_stage, 120);
    EXPECT_EQ(hall.clear_state, 0);
    const int32_t clock = hall.clock;
    ASSERT_GE(step_until([&] { return dynamic_cast<stage76B*>(&stage()) != nullptr; }, 60), 0);
    EXPECT_EQ(pages_read() - intro_read, 2) << "the closing pages once";
    EXPECT_EQ(player.x, 50);
    EXPECT_GE(player.y, 350);
    EXPECT_LE(player.y, 370);
    EXPECT_EQ(stage().kill_count(), 3);
    EXPECT_EQ(stage().damage_taken(), hurt ? 7 : 0);
    EXPECT_GE(stage().clock, clock);
    EXPECT_EQ(count_log("music 9"), 1) << "the music runs on through the door";
    for (int i = 0; i < 20; ++i) step();
    EXPECT_NE(stage().darken_request, 1) << "the darkness stays in the first room";
    stage_as<stage76B>().giants[0].alive = 0;
    step();
    EXPECT_EQ(stage().clear_state, 1);
    EXPECT_EQ(stage().great, hurt ? 0 : 1);
    ASSERT_NO_FATAL_FAILURE(play_out_to_the_map(76, !hurt));
    EXPECT_EQ(player.skills[27], 1);
  }
}

// The father's fight played through the game loop from the entry: the
// intro read, the hero walking in and striking with its attack until he
// falls, the closing pages, the clear sequence and the award on the map.
// The father is met worn down to a few hit points, so the fight is short.
TEST_F(LastColumnArenas, TheFathersFightPlaysFromEntryToTheAward) {
  std::string script = presses("down", 1, 30);
  for (int flip = 80; flip < 3000; ++flip) {
    if (flip % 6 == 0) {
      script += std::to_string(flip) + " right+z\n";
    } else if (flip % 6 == 3) {
      script += std::to_string(flip) + " down\n";
    } else {
      script += std::to_string(flip) + " right\n";
    }
  }
  player_preset preset;
  preset.cell_states = {{72, 1}};
  begin(arenas[0], script, preset);
  stage72& hall = stage_as<stage72>();
  hall.fathers[0].hp = 30;
  player.max_hp = player.hp = 100000;
  ASSERT_GE(step_until([&] { return hall.clear_state == 1; }, 2000), 0);
  EXPECT_EQ(hall.kill_count(), 1);
  EXPECT_EQ(hall.intro.x, 20006);
  EXPECT_EQ(hall.closing.active, 0);
  EXPECT_EQ(count_log("music 17"), 1);
  ASSERT_GE(step_while_playing(600), 0);
  ASSERT_GE(step_until([&] { return player.stage_results[72] >= 2; }, 300), 0);
  for (int i = 0; i < 100; ++i) step();
  EXPECT_EQ(player.skills[12], 1);
}

}  // namespace
