/*
 * Configures the village-eater fight of cell 47 on eater_arena with matosu. The constructor passes
 * the fixed board order. build hands the plan, the intro and closing pages and the room table to
 * build_eater_arena. The award methods grant a skill flag on a clear and great_4 on a great.
 */
#include "stages/stage47.h"

#include "actors/deer.h"

namespace {

constexpr arena_plan plan{.bgm = 4, .start_x = 450, .start_y = 410, .background = 6};

constexpr page_text intro_pages[] = {
    {"待てぃ！ここから先は通さんぞ、ニンゲン！", "・・・いや、ニンゲンではないな。", "なんだ、シカか。", "", 14, 1},
    {"で、でかい・・・！", "", "", "", 1, 0},
    {"そこを通してくれ！", "", "", "", 1, 0},
    {"なに？豚骨だと？", "ワシはラーメンなど知らんぞ。", "", "", 14, 1},
    {"と、豚骨・・・？", "", "", "", 1, 0},
    {"まあよい、通りたければワシを倒してみせよ。", "せいぜいワシを楽しませるがよい！", "", "", 14, 1},
    {"ワシはゴロゾ四天王の一人、", "村喰いのマトス！", "正々堂々と勝負せい！", "・・・ん？豚骨がどうした？", 14, 1},
    {"ゴロゾ四天王・・・！", "こいつ、ゴロゾの手下か！", "", "", 1, 0},
};
constexpr page_text closing_pages[] = {
    {"ぐぬぬ・・・", "ゴロゾ四天王が敗れるなど・・・", "あってはならんことだ・・・。", "", 14, 1},
    {"これほど強いのに、", "なぜゴロゾなんかに仕えているんだ？", "", "", 1, 0},
    {"ゴロゾなんかに・・・？", "", "", "", 14, 1},
    {"・・・うむ、それもそうだな。", "そもそもゴロゾとは誰だったか・・・。", "すっかり忘れてしもうたわ。", "", 14, 1},
    {"ニンゲンの拠点付近に、あと3人のゴロゾ四天王がいる。", "どいつも屈強な奴ばかりだ。", "気をつけるがよい。",
     "豚骨・・・？", 14, 1},
};
// Both page lists are checked at compile time, so a page that fails pages_fit stops the build.
static_assert(pages_fit(intro_pages) && pages_fit(closing_pages));

// A thin ceiling of code 1 over ground of code 6.
constexpr auto room_table = eater_room(1, 6);

// Two rows of boards, placed right to left.
constexpr std::array<unit_at, eater_board_count> board_order{{
    {900, 600, 0}, {900, 450, 0}, {750, 600, 0}, {750, 450, 0}, {600, 600, 0},
    {600, 450, 0}, {450, 600, 0}, {450, 450, 0}, {300, 450, 0}, {300, 600, 0},
    {150, 600, 0}, {150, 450, 0}, {0, 450, 0},   {0, 600, 0},
}};

}  // namespace

// board_order is a std::array of exactly eater_board_count places, here the 14 listed, handed over
// in the right-to-left order given.
stage47::stage47() : eater_arena(board_order) {}

void stage47::build() { build_eater_arena(plan, intro_pages, closing_pages, room_table); }

void stage47::award_clear(deer& player) {
  // The skill is recorded through player.skills[14], the field passed to grant_flag.
  grant_flag(player, "スキル「エコノミー」を会得した！", "", player.skills[14]);
}

void stage47::award_great(deer& player) { grant(player, awards::great_4); }
