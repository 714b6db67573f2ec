/*
 * Runs the flashback duel through shelf_block_duel<ban>. build() passes only the arena plan and
 * the intro and closing pages. The two award methods grant the tier-4 clear and great.
 */
#include "stages/stage83B.h"

#include "actors/deer.h"

namespace {

// Silent on arrival, as the room before it; entered only through cell
// 83's door, so the start point is never used.
constexpr arena_plan plan{.bgm = 16, .start_x = 50, .start_y = 50, .background = 12};

// The first page uses face 0, as a caption. After it, the speakers alternate between face 21 on
// side 1 and face 7 on side 0.
constexpr page_text intro_pages[] = {
    {"　　　２年前", "", "", "", 0, 0},
    {"誰だぁ？", "", "", "", 21, 1},
    {"やっと見つけた・・・！", "わたしはマリ！", "", "", 7, 0},
    {"マリぃ？", "知らねぇなぁ。", "", "", 21, 1},
    {"お父さんとお母さんのカタキ！", "", "", "", 7, 0},
    {"ああ、思い出した。", "散歩がてらそっちの世界に行ったとき、", "ついでに殺したヤツらか。", "", 21, 1},
    {"ギャハハ！", "わざわざカタキ討ちに来るとはなぁ！", "", "", 21, 1},
    {"お前も親と同じように", "あの世に送ってやるよ！", "", "", 21, 1},
    {"許さん！", "", "", "", 7, 0},
};
constexpr page_text closing_pages[] = {
    {"グッ・・・", "あのときはただのガキだったくせに・・・！", "", "", 21, 1},
    {"あんたを探してるうちに、", "強くなったの！", "", "", 7, 0},
    {"とんだバケモノを起こしちまったな・・・", "さあ、とどめを刺せよ。", "", "", 21, 1},
    {"とどめは刺さない。", "そのかわり、一生落ちないペンで", "顔じゅうにラクガキしてやる！", "", 7, 0},
    {"ギャアアアアア！！", "", "", "", 21, 1},
};
// Both page sets are checked at compile time.
static_assert(pages_fit(intro_pages) && pages_fit(closing_pages));

}  // namespace

void stage83B::build() { build_duel(plan, intro_pages, closing_pages); }

void stage83B::award_clear(deer& player) { grant(player, awards::clear_4); }

void stage83B::award_great(deer& player) { grant(player, awards::great_4); }
