/*
 * Sets up Mari's field. build passes the plan and both page lists to build_field. The awards give
 * a skill flag on clear and great_5 on great.
 */
#include "stages/stage67.h"

#include "actors/deer.h"

namespace {

// The warning is held as at cell 7 but never shown: the phase comes in silence.
constexpr mari_field_plan plan{.background = 10, .ground = 6, .show_warning = false};

constexpr page_text intro_pages[] = {
    {"王の間はこの先のはずだ・・・。", "", "", "", 1, 0},
    {"あ。", "", "", "", 7, 1},
    {"あ・・・", "", "", "", 1, 0},
    {"やっと来てくれたんだ！", "ねえねえ、遊ぼうよ！", "", "", 7, 1},
    {"ごめん、王に会って戦争を止めなきゃいけないんだ。", "今は急いでるんだよ。", "だから少し待っててくれないか？", "", 1,
     0},
    {"？", "", "", "", 7, 1},
    {"・・・。", "", "", "", 1, 0},
};
constexpr page_text closing_pages[] = {
    {"戦争が終わったら、今度は本気で遊ぼうね！", "", "", "", 7, 1},
    {"（やっぱり手加減してたのか・・・）", "わかった、戦争が終わったら", "思いきり勝負しよう。", "", 1, 0},
    {"(その前に逃げよう！)", "", "", "", 1, 0},
};
// The build stops if pages_fit rejects either page list.
static_assert(pages_fit(intro_pages) && pages_fit(closing_pages));

}  // namespace

void stage67::build() { build_field(plan, intro_pages, closing_pages); }

void stage67::award_clear(deer& player) {
  // The flag written is player.skills[28], shown with this message.
  grant_flag(player, "スキル「MSアップ4」を会得した！", "", player.skills[28]);
}

void stage67::award_great(deer& player) { grant(player, awards::great_5); }
