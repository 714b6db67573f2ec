/*
 * Sets up the sorcerer's hall. build lays out the arena, parks the intro dialogue, prepares the
 * closing pages and loads the hall map. place_enemies adds the single sorcerer, but only on the
 * first placement. Each frame, script runs the intro first and then asks clear_when to clear once
 * the sorcerer is down after its closing pages, passing no_damage() and the closing messenger with
 * it. award_clear grants a skill flag.
 */
#include "stages/stage05.h"

#include "actors/deer.h"

namespace {

constexpr arena_plan plan{.bgm = 16, .start_x = 50, .start_y = 520, .background = 16};
constexpr intro_form intro_plan{.form = 1, .limit = 20005, .modal_count = false};
constexpr int32_t fight_music = 9;

constexpr page_text intro_pages[] = {
    {"ゴロゾッ･･･！！", "いい加減無益な殺生はやめろ！", "王を説得すればニンゲンも戦争をやめるだろう。", "", 1, 0},
    {"困るのダヨ。", "戦争が終わっては・・・。", "", "", 4, 1},
    {"！？", "", "", "", 1, 0},
    {"私は殺したニンゲンから、マナを吸収しているのだ。", "ニンゲンを皆殺しにしたとき、",
     "私は強大な力を得ていることだろう。", "その力をもって、この世を支配するのだ！", 4, 1},
    {"ククク・・・どうだ？", "お前も私と共に世界を支配しないか？", "", "", 4, 1},
    {"ゴロゾ・・・", "貴様がそこまで腐っていたとは・・・！", "その野望、ここで打ち砕く！", "", 1, 0},
};
constexpr page_text closing_pages[] = {
    {"バカナ・・", "ギャァァァァ・・・", "", "", 4, 1},
    {"消滅した・・・", "やったのか・・・？", "", "", 1, 0},
};
// Checked at compile time, so a page table that fails pages_fit stops the build.
static_assert(pages_fit(intro_pages) && pages_fit(closing_pages));

// A closed hall: a deep ceiling, walls at both ends, the floor at y 550.
constexpr const char* hall_rows[] = {
    "77777777777777", "77777777777777", "77777777777777", "77777777777777",
    "70000000000007", "70000000000007", "70000000000007", "70000000000007",
    "70000000000007", "70000000000007", "70000000000007", "77777777777777",
    "33333333333333", "33333333333333", "33333333333333", "33333333333333",
    "33333333333333", "33333333333333", "33333333333333", "33333333333333",
};
// The rows are 14 columns by 20. Loaded at 700 by 1000, each tile is 50 px each way (700/14,
// 1000/20), so the wall row 11 puts the floor at y 550.
constexpr auto hall_table = tile_rows<14, 20>(hall_rows);

}  // namespace

void stage05::build() {
  build_arena(plan);
  use_enemy_slots<3>(sorcerers);
  park_intro(intro, intro_pages);
  // The same closing messenger is later handed to both boss_down_after_kill and clear_when, so
  // these pages belong to the sorcerer's fall.
  set_pages(closing, {parked, parked, 0}, closing_pages);
  map.load(700, 1000, hall_table);
}

void stage05::place_enemies() {
  // Spawning only on the first placement keeps repeated calls from adding a second sorcerer to the
  // three reserved slots.
  if (first_placement()) spawn_enemy(sorcerers, 400, 400, 1);
}

void stage05::script(deer& player) {
  // The intro runs before the clear test in every frame.
  run_intro(intro, player, intro_plan, fight_music);
  clear_when(player, boss_down_after_kill(sorcerers[0], closing), no_damage(), &closing);
}

void stage05::award_clear(deer& player) {
  grant_flag(player, "スキル「MSアップ2」を会得した！", "", player.skills[26]);
}
