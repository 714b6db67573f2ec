/*
 * Runs the final fight in a closed box. build sets the ending variant, the arena, the enemy slots,
 * three talks and the box map, and place_enemies spawns the teacher between two boards once.
 * script drives the fight by kill count. At the first kill the true-form talk plays once, the god
 * spawns where the teacher stood and the music changes. At the second kill the closing talk and
 * the ending run. Neither step runs while clear_state is 1.
 */
#include "stages/stage88.h"

#include "actors/deer.h"

namespace {

constexpr arena_plan plan{.bgm = 16, .start_x = 100, .start_y = 520, .background = 15};
constexpr int32_t fight_music = 22;
constexpr int32_t true_form_music = 12;
constexpr int32_t epilogue_variant = 1;
constexpr int32_t teacher_kills = 1;  // the true form comes
constexpr int32_t god_kills = 2;      // the chapter ends

constexpr page_text intro_pages[] = {
    {"おや・・・、", "お前は、マリではないか。", "", "", 3, 1},
    {"神様？", "", "", "", 7, 0},
    {"いかにも。", "ワシこそが、この世界を創った創造神ハローじゃ。", "", "", 3, 1},
    {"しかし、ニンゲンの子供が", "まさかここまで来るとはのう・・・。", "", "", 3, 1},
    {"えへへ・・・。", "", "", "", 7, 0},
    {"だが、子供とて容赦はせんぞ。", "ワシの虹のバリアは、", "お前の全ての攻撃を無効化する！", "", 3, 1},
};
constexpr page_text true_form_pages[] = {
    {"ワシのバリアを破るとは・・・！", "よかろう、真の姿でお相手しよう！", "", "", 3, 1},
};
constexpr page_text closing_pages[] = {
    {"まさか・・・", "ワシがマリに敗れるとは・・・。", "", "", 3, 1},
    {"マリよ、お前は神に勝った。", "お前には、神となる資格がある。", "", "", 3, 1},
    {"・・・なるか？", "まあ、子供が神になどなるわけが・・・", "", "", 3, 1},
    {"なるよ！", "", "", "", 7, 0},
    {"！！", "", "", "", 3, 1},
    {"だって神様になったら、", "強い人がいっぱい挑戦しに来てくれるでしょ？", "", "", 7, 0},
    {"・・・。", "", "", "", 3, 1},
};
// Fails the build if a page in any of the three talks overflows.
static_assert(pages_fit(intro_pages) && pages_fit(true_form_pages) && pages_fit(closing_pages));

// A closed box of code 7 (walls in columns 1 and 13, ceiling row 1, floor
// row 11 with its top at y 550), empty inside and out.
constexpr const char* box_rows[] = {
    "000000000000000", "077777777777770", "070000000000070", "070000000000070",
    "070000000000070", "070000000000070", "070000000000070", "070000000000070",
    "070000000000070", "070000000000070", "070000000000070", "077777777777770",
    "000000000000000", "000000000000000", "000000000000000", "000000000000000",
    "000000000000000", "000000000000000", "000000000000000", "000000000000000",
};
// The grid has 15 columns by 20 rows and is loaded at 750 by 1000 pixels, so the cells are 50
// pixels. This puts the top of floor row 11 at y 550.
constexpr auto box_table = tile_rows<15, 20>(box_rows);

}  // namespace

void stage88::build() {
  ending.set_epilogue(epilogue_variant);
  build_arena(plan);
  use_enemy_slots<5>(teachers);
  park_intro(intro, intro_pages);
  set_pages(true_form_talk, {parked_award, parked_award, 0}, true_form_pages);
  set_pages(closing, {parked_award, parked_award, 0}, closing_pages);
  map.load(750, 1000, box_table);
}

void stage88::place_enemies() {
  if (!first_placement()) return;
  spawn_enemy(teachers, 300, 350, 1);
  spawn_enemy(boards, 150, 450, 1);
  spawn_enemy(boards, 550, 450, 1);
}

void stage88::script(deer& player) {
  run_intro(intro, player, short_intro, fight_music);  // the rest runs meanwhile
  // kill_count stays at 1 over many frames. Clearing active right after act keeps this branch to a
  // single run.
  if (kill_count() == teacher_kills && clear_state != 1 && true_form_talk.active == 1) {
    true_form_talk.act(player);
    true_form_talk.active = 0;
    const sensei5& teacher = teachers[0];
    // teachers[0] is the only teacher spawned, so the god appears at that teacher's last position.
    spawn_enemy(gods, teacher.x, teacher.y, 1);
    switch_music(true_form_music);
  }
  // The teacher's silent attack may have left the music at volume 0: the
  // stored music is played again at the configured volume.
  if (kill_count() == god_kills && clear_state != 1) close_with(player, closing, ending, bgm);
}

void stage88::award_clear(deer& player) { grant(player, awards::stars_5); }

void stage88::award_great(deer& player) { grant(player, awards::great_5); }
