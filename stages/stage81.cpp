#include "stages/stage81.h"

namespace {

constexpr town_plan plan{.goal_x = 950, .goal_y = 650, .duel_x = 0, .duel_y = 400,
                         .duel_stage = 127};
constexpr std::array<board_point, 2> boards{{{950, 600}, {950, 400}}};

constexpr int32_t folk_look = 13;
constexpr int32_t folk_face = 18;
constexpr int32_t rival_face = 19;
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
constexpr page_text t4_pages[] = {
    {"ええ、そうですとも。", "", "", "", folk_face, 1},
};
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
static_assert(pages_fit(t1_pages) && pages_fit(t2_pages) && pages_fit(t3_pages) &&
              pages_fit(t4_pages) && pages_fit(t5_pages) && pages_fit(rival_pages));

// Ground at the upper left narrowing downwards over the tunnel at y 650;
// a band rising from it to the right, to its top at y 250; open below the
// band down to the tunnel floor at y 700, which carries two blocks; the
// right edge open from the top to the floor, climbed on the two boards.
constexpr const char* cliff_rows[] = {
    "00000000000000000000", "00000000000000000000", "00000000000000000000",
    "00000000000000000000", "00000000000000000000", "00000000000022200000",
    "00000000022222200000", "00000002222200000000", "00000222220000000000",
    "22222222220000000000", "22222222200000000000", "22222220000000000000",
    "22222200000000000000", "00000000000002002000", "22222222222222222222",
    "22222222222222222222", "22222222222222222222", "22222222222222222222",
    "22222222222222222222", "22222222222222222222",
};
constexpr auto cliff_table = tile_rows<20, 20>(cliff_rows);

}  // namespace

stage81::stage81() : boarded_town(plan, {}, boards) {}

void stage81::build() {
  build_town_base<5>();
  start_x = 0;
  start_y = 400;
  background = 12;
  set_pages(townsfolk[0], {100, 400, folk_look}, t1_pages);
  set_pages(townsfolk[1], {250, 350, folk_look}, t2_pages);
  set_pages(townsfolk[2], {550, 250, folk_look}, t3_pages);
  set_pages(townsfolk[3], {400, 300, folk_look}, t4_pages);
  set_pages(townsfolk[4], {450, 250, folk_look}, t5_pages);
  set_pages(duel_giver, {0, 650, 11}, rival_pages);
  shop.setup(700, 200, 0, "崖町の秘法", 0, 1, 2, 3, 2);
  register_objects(0, {&townsfolk[0], &townsfolk[1], &townsfolk[2], &townsfolk[3],
                       &townsfolk[4], &shop});
  map.load(1000, 1000, cliff_table);
}

void stage81::award_clear(deer& player) { grant(player, awards::clear_3); }
