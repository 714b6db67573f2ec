/*
 * Sets up the cliff town for the last chapter. The constructor hands duel stage 144 and three
 * signboards to cliff_town<3>. build then passes it five townsfolk talks, the rival's talk, the
 * weapon list and the cliff grid. Each signboard carries one time target, a congratulation text
 * and a technique number.
 */
#include "stages/stage90.h"

namespace {

using cliff::folk_face;
using cliff::rival_face;

constexpr int32_t duel_stage = 144;
constexpr cliff_wares wares{.weapons = {17, 18, 19, 20}, .mode = 0};

// Signboards B and C name no weapon in their last line; the text stands
// as it is.
constexpr std::array<signboard_plan, 3> signs{{
    {
        .x = 600,
        .y = 200,
        .lines = {"「洗礼トンネル」グレート：01:30:00", "", "", "上記タイムを全て達成したらトンファーの技を進呈！"},
        .targets = {{{91, 5400, true}}},
        .target_count = 1,
        .congratulation = {"目標達成！おめでとう！", "トンファーの技「トンファー旋風」を会得！",
                           "トンファーは添えるだけ！", ""},
        .technique = 6,
    },
    {
        .x = 650,
        .y = 200,
        .lines = {"「エレメンツ」グレート：00:29:00", "", "", "上記タイムを全て達成したらの技を進呈！"},
        .targets = {{{28, 1740, true}}},
        .target_count = 1,
        .congratulation = {"目標達成！おめでとう！", "飛刀の技「燕」を会得！", "多段ヒットする刃！", ""},
        .technique = 7,
    },
    {
        .x = 750,
        .y = 250,
        .lines = {"「タワー君のお願い②」グレート：00:44:00", "", "", "上記タイムを全て達成したらの技を進呈！"},
        .targets = {{{16, 2640, true}}},
        .target_count = 1,
        .congratulation = {"目標達成！おめでとう！", "鉄球の技「ショットガン」を会得！",
                           "小さい玉を上空に放つ！", ""},
        .technique = 8,
    },
}};
// Fails the build if any signboard text does not fit. Each target's second number is 60 times the
// seconds shown in its sign's first line: 01:30 gives 90 × 60 = 5400, 00:29 gives 1740 and 00:44
// gives 2640. A changed time therefore needs both places edited.
static_assert(signs_fit(signs));

constexpr page_text t1_pages[] = {
    {"ようこそ、地上の世界のお方。", "・・・おや、あなたは", "鹿さんではありませんか。", "", folk_face, 1},
};
constexpr page_text t2_pages[] = {
    {"アラン　シカァー", "シッカァァーーーー", "", "", folk_face, 1},
};
constexpr page_text t3_pages[] = {
    {"ここで扱っているマナウェポンはいずれも強力だが、", "アイギス以外は自然に力がたまらない特殊な武器だ。",
     "他のマナウェポンを敵に当てたときのみ力が溜まる。", "いっぱいヒットする武器と一緒に使うといい。",
     folk_face, 1},
    {"また、この特殊な武器を複数装備すると、", "溜まる力が分散してしまうため、", "装備するのは一つ推奨だ。", "",
     folk_face, 1},
    {"ルーンは威力が高く上方向に強い！", "グラムは普通に斬るだけでなく突進斬りができる！",
     "ヤグルシは広範囲の飛び道具だ！", "", folk_face, 1},
    {"アイギスは、最強の盾であり、", "グレート狙いなどにいいかもしれない！", "しかし値段が高すぎる！",
     "他に買うもの無くなったら買うのがいい！", folk_face, 1},
};
// Opens with the shared town::second_world page, followed by two pages of its own.
constexpr page_text t5_pages[] = {
    town::second_world,
    {"強ければ行き来できるってことか！", "よかった、家に帰れる！", "", "", 1, 0},
    {"アイさんがそう言っていました。", "", "", "", folk_face, 1},
};
constexpr page_text rival_pages[] = {
    {"あなた、地上の世界の", "エレレレでしょ？", "", "", rival_face, 1},
    {"あんた誰や？", "", "", "", 1, 0},
    {"私はアイ。", "時々あなたの世界にも", "遊びに行ってるのよ。", "", rival_face, 1},
    {"頼む！", "元の世界への帰り方を教えてくれ！", "", "", 1, 0},
    {"自分の力で来たんじゃないのね。", "がっかりだわ。", "まあ、私に勝ったら教えてあげる！", "", rival_face,
     1},
};
// Fails the build if a page in any of the five talks does not fit.
static_assert(pages_fit(t1_pages) && pages_fit(t2_pages) && pages_fit(t3_pages) &&
              pages_fit(t5_pages) && pages_fit(rival_pages));

// The band reaching further right, a step lower (y 300) beyond its top at
// y 250; no blocks on the tunnel floor.
constexpr auto cliff_table = cliff_grid("00000000022222222000", "00000002222200022000",
                                      "00000000000000000000");

}  // namespace

stage90::stage90() : cliff_town(duel_stage, signs) {}

void stage90::build() {
  // The five townsfolk talks are passed in this order, and the fourth is the shared
  // cliff::agreeing talk.
  build_cliff_town({t1_pages, t2_pages, t3_pages, cliff::agreeing, t5_pages}, rival_pages, wares,
                   cliff_table);
}

void stage90::award_clear(deer& player) { grant(player, awards::clear_3); }
