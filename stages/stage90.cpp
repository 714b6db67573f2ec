#include "stages/stage90.h"

namespace {

constexpr town_plan plan{.goal_x = 950, .goal_y = 650, .duel_x = 0, .duel_y = 400,
                         .duel_stage = 144};
constexpr std::array<board_point, 2> boards{{{950, 600}, {950, 400}}};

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
static_assert(signs_fit(signs));

constexpr int32_t folk_look = 13;
constexpr int32_t folk_face = 18;
constexpr int32_t rival_face = 19;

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
constexpr page_text t4_pages[] = {
    {"ええ、そうですとも。", "", "", "", folk_face, 1},
};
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
static_assert(pages_fit(t1_pages) && pages_fit(t2_pages) && pages_fit(t3_pages) &&
              pages_fit(t4_pages) && pages_fit(t5_pages) && pages_fit(rival_pages));

// The cliff town's ground without the blocks on the tunnel floor; the band
// reaches further right, a step lower (y 300) beyond its top at y 250.
constexpr const char* cliff_rows[] = {
    "00000000000000000000", "00000000000000000000", "00000000000000000000",
    "00000000000000000000", "00000000000000000000", "00000000000022200000",
    "00000000022222222000", "00000002222200022000", "00000222220000000000",
    "22222222220000000000", "22222222200000000000", "22222220000000000000",
    "22222200000000000000", "00000000000000000000", "22222222222222222222",
    "22222222222222222222", "22222222222222222222", "22222222222222222222",
    "22222222222222222222", "22222222222222222222",
};
constexpr auto cliff_table = tile_rows<20, 20>(cliff_rows);

}  // namespace

stage90::stage90() : boarded_town(plan, signs, boards) {}

void stage90::build() {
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
  shop.setup(700, 200, 0, "崖町の秘法", 17, 18, 19, 20, 0);
  register_objects(0, {&townsfolk[0], &townsfolk[1], &townsfolk[2], &townsfolk[3],
                       &townsfolk[4], &shop});
  map.load(1000, 1000, cliff_table);
}

void stage90::award_clear(deer& player) { grant(player, awards::clear_3); }
