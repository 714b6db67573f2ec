/*
 * Sets up the duel with the scribbled creature. build passes the arena plan and both talks to
 * build_duel, and the awards grant clear_5 and great_5.
 */
#include "stages/stage94.h"

#include "actors/deer.h"

namespace {

constexpr arena_plan plan{.bgm = 16, .start_x = 50, .start_y = 470, .background = 12};

constexpr page_text intro_pages[] = {
    {"ヒッヒッヒ・・・", "", "", "", 21, 1},
    {"なんだ、このラクガキだらけの生き物は・・・？", "", "", "", 1, 0},
    {"グッ・・・マリめ・・！", "ゆるさねぇ！", "３年もたつのにラクガキが落ちない・・", "", 21, 1},
    {"マリって・・・あのマリか？", "", "", "", 1, 0},
    {"てめぇ、マリを知ってるのか！", "ヤツはどこだ！？", "", "", 21, 1},
    {"さあ、知らないな。", "それじゃ、さようなら。", "", "", 1, 0},
    {"待ちやがれ！", "こうなったら、てめぇで憂さ晴らしだ！", "", "", 21, 1},
    {"ひどい！", "", "", "", 1, 0},
};
constexpr page_text closing_pages[] = {
    {"ヒ・・・ヒヒ・・・", "ヒャハハハハハ・・・！", "", "", 21, 1},
    {"壊れてしまった・・・。", "そっとしておこう。", "", "", 1, 0},
};
// Fails the build if a page in either talk does not fit.
static_assert(pages_fit(intro_pages) && pages_fit(closing_pages));

}  // namespace

void stage94::build() { build_duel(plan, intro_pages, closing_pages); }

void stage94::award_clear(deer& player) { grant(player, awards::clear_5); }

void stage94::award_great(deer& player) { grant(player, awards::great_5); }
