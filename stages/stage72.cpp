/*
 * Sets up cell 72 as a boss arena with one father, an intro played before the fight and a closing
 * scene after it, and grants a skill on clear. build loads the plan, the enemy slot, both message
 * sets and the hall map, and place_parents puts the father in. Each frame, script runs the intro
 * and then asks clear_when to clear the stage on the first kill.
 */
#include "stages/stage72.h"

#include "actors/deer.h"
#include "stages/parents_placement.h"

namespace {

// The start at x 50 lies in the first open column inside the left wall, since the 700-wide map has
// 14 columns of 50.
constexpr arena_plan plan{.bgm = 16, .start_x = 50, .start_y = 500, .background = 3};
// Passed to run_intro on every frame of script, together with fight_music.
constexpr intro_form intro_plan{.form = 1, .limit = 20002, .modal_count = true};
constexpr int32_t fight_music = 17;

// Each page holds up to four text lines and then two numbers; empty strings fill the unused lines.
constexpr page_text intro_pages[] = {
    {"盗賊たちが・・・", "みんな倒れている・・・。", "", "", 1, 0},
    {"あれは・・・", "父さん！？", "", "", 1, 0},
    {"おお、来たか。", "久しぶりだな。元気にしていたか？", "", "", 13, 1},
    {"【ヒーローの父】", "町で八百屋を営んでいる。", "家族思いの働き者。", "", 0, 0},
    {"母さんに頼まれて、", "盗賊を退治しに来たんだけど・・・", "", "", 1, 0},
    {"ハハハ、助けはいらんよ。", "父さん一人で十分だった。", "", "", 13, 1},
    {"これ、全部父さんがやったの？", "", "", "", 1, 0},
    {"信じられんか？", "なら、手合わせして確かめてみるといい。", "", "", 13, 1},
    {"なんでみんな、そんなに", "戦いたがるんだ・・・。", "", "", 1, 0},
};
constexpr page_text closing_pages[] = {
    {"見事だ。", "ずいぶん強くなったな。", "", "", 13, 1},
    {"父さん、いったい何者なんだ？", "", "", "", 1, 0},
    {"実はな、父さんも昔は", "鹿の戦士だったのだ。", "", "", 13, 1},
    {"だが家族と暮らすために、", "自分でツノを折って戦士をやめた。", "", "", 13, 1},
    {"今は母さんと二人で、", "狂ってしまった者たちと戦っている。", "", "", 13, 1},
    {"・・・。", "", "", "", 1, 0},
    {"雑魚はわしらに任せておけ。", "", "", "", 13, 1},
    {"お前は先へ進んで、", "この戦争を終わらせるのだ。", "", "", 13, 1},
    {"おう。", "", "", "", 1, 0},
};
// Checked at compile time, so a page that does not fit fails the build rather than the scene.
static_assert(pages_fit(intro_pages) && pages_fit(closing_pages));

// A closed hall: a ceiling three rows deep, walls at both ends, the floor
// at y 550.
constexpr const char* hall_rows[] = {
    "66666666666666", "66666666666666", "66666666666666", "60000000000006",
    "60000000000006", "60000000000006", "60000000000006", "60000000000006",
    "60000000000006", "60000000000006", "60000000000006", "66666666666666",
    "33333333333333", "33333333333333", "33333333333333", "33333333333333",
    "33333333333333", "33333333333333", "33333333333333", "33333333333333",
};
// 14 columns by 20 rows over the 700 by 1000 map makes each tile 50 square, so the floor row, the
// twelfth, has its top at y 550.
constexpr auto hall_table = tile_rows<14, 20>(hall_rows);

}  // namespace

void stage72::build() {
  build_arena(plan);
  use_enemy_slots<1>(fathers);
  park_intro(intro, intro_pages);
  // The closing scene starts parked and is handed to clear_when in script.
  set_pages(closing, {parked, parked, 0}, closing_pages);
  map.load(700, 1000, hall_table);
}

// Placement is shared through place_parents, which gets the stage and its fathers array.
void stage72::place_enemies() { place_parents(*this, fathers); }

void stage72::script(deer& player) {
  run_intro(intro, player, intro_plan, fight_music);
  // The stage clears on the first kill; no_damage() and the closing scene go to clear_when with
  // it.
  clear_when(player, kill_count() == 1, no_damage(), &closing);
}

void stage72::award_clear(deer& player) {
  // skills[12] is the player entry handed to grant_flag along with the message.
  grant_flag(player, "スキル「ダッシュアタック」を会得した！", "", player.skills[12]);
}

void stage72::award_great(deer& player) { grant(player, awards::great_2); }
