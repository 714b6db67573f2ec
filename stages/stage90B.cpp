/*
 * Sets up the rival duel. build sets 30 enemy slots and then lets build_duel load the arena, the
 * closing talk and the room grid. place_enemies spawns the rival with raised hit points and power,
 * plus four boards, once. script hands the finish to finish_duel with the closing talk.
 */
#include "stages/stage90B.h"

#include "actors/deer.h"

namespace {

constexpr arena_plan plan{.bgm = 8, .start_x = 50, .start_y = 50, .background = 12};

constexpr page_text closing_pages[] = {
    {"あなた、なかなかやるじゃない。", "また今度、勝負しようね。", "それじゃ、バイバイ！", "", 19, 1},
    {"ふう・・・。", "しまった、帰り道を聞くのを忘れた・・・。", "", "", 1, 0},
};
static_assert(pages_fit(closing_pages));

// A ceiling, a bridge at y 550 across columns 2 to 11, and shafts at both
// ends down to the ground at y 700.
constexpr const char* room_rows[] = {
    "22222222222222", "22222222222222", "00000000000000", "00000000000000",
    "00000000000000", "00000000000000", "00000000000000", "00000000000000",
    "00000000000000", "00000000000000", "00000000000000", "00222222222200",
    "00000000000000", "00000000000000", "22222222222222", "22222222222222",
    "22222222222222", "22222222222222", "22222222222222", "22222222222222",
};
// At 50 pixels a column, the boards at x 0 and x 650 sit in columns 0 and 13. These are the open
// shafts on either side of the bridge in columns 2 to 11.
constexpr auto room_table = tile_rows<14, 20>(room_rows);

constexpr int32_t rival_x = 200;
constexpr int32_t rival_y = 350;
constexpr int32_t rival_hp = 3000;
constexpr int32_t rival_power = 30;

// Two boards in each shaft.
constexpr std::array<figure_place, 4> board_places{{{0, 270}, {650, 270}, {0, 430}, {650, 430}}};

}  // namespace

void stage90B::build() {
  use_enemy_slots<30>(rivals);
  build_duel(plan, closing, closing_pages, room_table);
}

void stage90B::place_enemies() {
  if (!first_placement()) return;
  const int32_t rival = spawn_enemy(rivals, rival_x, rival_y, duel_facing);
  // A negative result is skipped, so the cast to size_t only ever sees a valid index before 3000
  // hit points and power 30 are set.
  if (rival >= 0) rivals[static_cast<std::size_t>(rival)].set_hp_and_power(rival_hp, rival_power);
  for (const figure_place& at : board_places) spawn_enemy(boards, at.x, at.y, duel_facing);
}

void stage90B::script(deer& player) { finish_duel(player, closing); }

void stage90B::award_clear(deer& player) { grant(player, awards::clear_3); }

void stage90B::award_great(deer& player) {
  grant_flag(player, "クリア特典！", "スキル「マナシャーク」をゲット！", player.skills[33]);
}
