/*
 * Hands cell 7's field plan and its two page tables to build_field of mari_field, which does the
 * building. The class itself adds only the clear award, a skill flag, and the great award.
 */
#include "stages/stage07.h"

#include "actors/deer.h"

namespace {

constexpr mari_field_plan plan{.background = 3, .ground = 2, .show_warning = true};

constexpr page_text intro_pages[] = {
    {"・・・！", "この気配は・・・？", "", "", 1, 0},
    {"あ", "", "", "", 7, 1},
    {"あ・・・", "", "", "", 1, 0},
    {"やっとおもしろそうなのが来た～！", "ずっと退屈してたんだよね。", "ねえねえ、遊ぼ遊ぼ！", "", 7, 1},
    {"うう・・・", "", "", "", 1, 0},
};
constexpr page_text closing_pages[] = {
    {"ふぁ～あ・・・なんだか眠くなっちゃった。", "また明日遊ぼうね！", "", "", 7, 1},
    {"・・・", "", "", "", 1, 0},
};
// Both tables must pass pages_fit, or the build fails.
static_assert(pages_fit(intro_pages) && pages_fit(closing_pages));

}  // namespace

void stage07::build() { build_field(plan, intro_pages, closing_pages); }

void stage07::award_clear(deer& player) {
  grant_flag(player, "スキル「マナドレイン」を会得した！", "", player.skills[9]);
}

void stage07::award_great(deer& player) { grant(player, awards::great_3); }
