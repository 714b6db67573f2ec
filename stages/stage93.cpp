/*
 * Sets up the village-eater fight on the eater_arena base. The constructor hands the base the
 * board order. build passes the plan, both talks and a room grid whose ceiling and ground both use
 * code 2. Both awards grant clear_5.
 */
#include "stages/stage93.h"

#include "actors/deer.h"

namespace {

constexpr arena_plan plan{.bgm = 16, .start_x = 450, .start_y = 410, .background = 12};

constexpr page_text intro_pages[] = {
    {"グオオオォォォ！！", "待てい、シカ！", "ここから先へは通さんぞ！", "", 14, 1},
    {"お前は・・・ゴロゾ四天王の一人、マトス！", "お前もこの世界に来ていたのか・・・！", "", "", 1, 0},
    {"貴様のおかげでゴロゾの術が解けたのだ。", "礼に、ワシの真の力を見せてやろう！", "", "", 14, 1},
    {"・・・わかった。", "だが勝ったら、元の世界に帰る方法を", "教えてもらうぞ！", "", 1, 0},
};
constexpr page_text closing_pages[] = {
    {"ぐぬぬ・・・", "真の力をもってしても敵わんとは・・・。", "", "", 14, 1},
    {"約束だ。", "元の世界に帰る方法を教えてくれ。", "", "", 1, 0},
    {"うむ・・・この先に時空の裂け目がある。", "そこを通れば元の世界に帰れるはずだ。", "", "", 14, 1},
    {"そんなに簡単に帰れるのか・・・。", "", "", "", 1, 0},
    {"だが、南には非常に強い神が住むという。", "勇者にはふさわしい試練であろう。", "帰る前に挑んでみてはどうだ？", "", 14, 1},
    {"せっかくだし、観光でもしながら", "南へ向かってみるか。", "", "", 1, 0},
};
// Fails the build if a page in either talk does not fit.
static_assert(pages_fit(intro_pages) && pages_fit(closing_pages));

// A thin ceiling and the ground, both of code 2.
constexpr auto room_table = eater_room(2, 2);

// Two rows of boards, placed right to left, the lower row first.
constexpr std::array<unit_at, eater_board_count> board_order{{
    {900, 600, 0}, {750, 600, 0}, {600, 600, 0}, {450, 600, 0}, {300, 600, 0},
    {150, 600, 0}, {0, 600, 0},   {900, 450, 0}, {750, 450, 0}, {600, 450, 0},
    {450, 450, 0}, {300, 450, 0}, {150, 450, 0}, {0, 450, 0},
}};

}  // namespace

// The 14 board places are passed in array order. The lower row at y 600 runs from x 900 down to x
// 0, and then the upper row at y 450 runs the same way.
stage93::stage93() : eater_arena(board_order) {}

void stage93::build() { build_eater_arena(plan, intro_pages, closing_pages, room_table); }

// One body serves both awards.
void stage93::award_clear(deer& player) { grant(player, awards::clear_5); }

void stage93::award_great(deer& player) { award_clear(player); }
