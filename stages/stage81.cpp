/*
 * Sets up the cliff town of cell 81. The constructor gives cliff_town the duel room 127. build()
 * passes five page sets for the townsfolk, the rival's challenge pages, the shop wares and a
 * three-row grid to build_cliff_town, which does all the rest.
 */
#include "stages/stage81.h"

namespace {

using cliff::folk_face;
using cliff::rival_face;

constexpr int32_t duel_stage = 127;
// The wares offer weapons 0 to 3 and use mode 2.
constexpr cliff_wares wares{.weapons = {0, 1, 2, 3}, .mode = 2};

constexpr int32_t mari_face = 7;

constexpr page_text t1_pages[] = {
    {"ようこそ、地上の世界のお方。", "・・・おや、あなたは", "マリさんではありませんか。", "", folk_face, 1},
};
constexpr page_text t2_pages[] = {
    {"セケケ　セケケケェッ", "", "", "", folk_face, 1},
};
constexpr page_text t3_pages[] = {
    {"アクセルというスキルを持っているか。", "持ってないでこの世界に来るなんて。", "とてもよくないです。",
     "鹿さんが取れるみたい。", folk_face, 1},
};
// This set opens with the shared page town::second_world, then adds this town's own line.
constexpr page_text t5_pages[] = {
    town::second_world,
    {"アイさんがそう言っていました。", "アイさんは、マリさんと", "遊びたがっていますよ。", "", folk_face, 1},
};
constexpr page_text rival_pages[] = {
    {"あなたがマリね？", "", "", "", rival_face, 1},
    {"はい。", "", "", "", mari_face, 0},
    {"こっちの世界でも、", "あなたは有名人よ。", "", "", rival_face, 1},
    {"そうか。", "", "", "", mari_face, 0},
    {"私もこっちの世界では、", "多少名の通った戦士なんだけど、", "勝負してみない？", "", rival_face, 1},
    {"はい。", "", "", "", mari_face, 0},
    {"私はアイ。", "じゃあいくよ！", "", "", rival_face, 1},
};
// Every page set is checked at compile time, so an oversized page fails the build.
static_assert(pages_fit(t1_pages) && pages_fit(t2_pages) && pages_fit(t3_pages) &&
              pages_fit(t5_pages) && pages_fit(rival_pages));

// The band as it rises, and two blocks on the tunnel floor.
constexpr auto cliff_table = cliff_grid("00000000022222200000", "00000002222200000000",
                                      "00000000000002002000");

}  // namespace

stage81::stage81() : cliff_town(duel_stage, {}) {}

void stage81::build() {
  // The five folk sets are passed in order, with the shared cliff::agreeing set in fourth place.
  build_cliff_town({t1_pages, t2_pages, t3_pages, cliff::agreeing, t5_pages}, rival_pages, wares,
                   cliff_table);
}

void stage81::award_clear(deer& player) { grant(player, awards::clear_3); }
