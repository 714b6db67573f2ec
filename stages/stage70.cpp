/*
 * Sets up the frontier village. The constructor hands town_stage the town plan, which holds the
 * goal and the duel's target in stage 109, along with the one sign. build then lays the base and
 * places the townsfolk, the mother who gives the duel and a shop. It registers the townsfolk and
 * the shop and loads the 20 by 20 village grid.
 */
#include "stages/stage70.h"

namespace {

// The goal (650, 550) is column 13, row 11 of the 50-pixel cells. That cell is empty, with the
// overhang's cell (13, 10) above it and the street row 12 below.
constexpr town_plan plan{.goal_x = 650, .goal_y = 550, .duel_x = 0, .duel_y = 400,
                         .duel_stage = 109};

constexpr std::array<signboard_plan, 1> signs{{{
    .x = 450,
    .y = 550,
    .lines = {"「マトス城」グレート：02:42:00", "「潜入！盗賊団のアジト①」クリア：00:27:00",
              "「3つの弱点」グレート：00:41:00", "上記タイムを全て達成したらナイフの技を進呈！"},
    .targets = {{{46, 9720, true}, {71, 1620, false}, {26, 2460, true}}},
    .target_count = 3,
    .congratulation = {"目標達成！おめでとう！", "ナイフの技「ナイフレイン」を会得！",
                       "空中から斜め下にナイフを投げる！", ""},
    .technique = 4,
}}};
static_assert(signs_fit(signs));

constexpr int32_t folk_look = town::human_look;
constexpr int32_t folk_face = town::human_face;
// This is the same face number the duel room's closing pages use.
constexpr int32_t mother_face = 12;

constexpr page_text t1_pages[] = {
    {"ここは辺境の村。", "とても辺境ティック。", "うひひ。", "", folk_face, 1},
};
constexpr page_text t2_pages[] = {
    {"この村は前に、精霊たちに", "襲われたことがあってね。", "", "", folk_face, 1},
    {"その時に助けてくれたのが、", "上にいるあんたのお母さんさ。", "いい精霊もいるもんだねえ。", "",
     folk_face, 1},
    {"・・・・。", "", "", "", 1, 0},
};
constexpr page_text t3_pages[] = {
    {"あんたのお母さんに、", "息子を助けてやってくれって", "頼まれたんだけどね。", "", folk_face, 1},
    {"わしらにできることなんて、", "塩を食べることくらいしか無いよ。", "", "", folk_face, 1},
};
constexpr page_text t4_pages[] = {
    {"この世には「ダッシュアタック」という", "スキルがある！", "ダッシュ中の通常攻撃が強化される！",
     "結構強い！", folk_face, 1},
    {"また、「ホーリーチャージ」というスキルもある！", "力をためて次の通常攻撃を強化する！", "結構強い！",
     "", folk_face, 1},
    {"この2つのスキルを組み合わせることで", "通常攻撃が二重に強化されて", "大分強い！", "", folk_face, 1},
    {"さらに通常攻撃を当てるとＭＳを回復できる", "「マナドレイン」というスキルを持っていれば",
     "大きくＭＳを回復することができる！", "", folk_face, 1},
};
constexpr page_text mother_pages[] = {
    {"あら、エレレレじゃない！", "元気にしてた？", "", "", mother_face, 1},
    {"・・・・・・！", "", "", "", 1, 0},
    {"母さん、", "こんなところで何してるんや？", "", "", 1, 0},
    {"アグライア", "エレレレの母。陽気な光の精霊。", "", "", 0, 0},
    {"人間たちに平和を説いて", "まわっていたのよ！", "", "", mother_face, 1},
    {"そう。", "", "", "", 1, 0},
    {"では、ちょっと戦いますか！", "", "", "", mother_face, 1},
    {"なんでや。", "", "", "", 1, 0},
};
static_assert(pages_fit(t1_pages) && pages_fit(t2_pages) && pages_fit(t3_pages) &&
              pages_fit(t4_pages) && pages_fit(mother_pages));

// The street at y 600; over the right half a raised floor at y 500 whose
// left end overhangs the hollow where the goal stands.
constexpr const char* village_rows[] = {
    "00000000000000000000", "00000000000000000000", "00000000000000000000",
    "00000000000000000000", "00000000000000000000", "00000000000000000000",
    "00000000000000000000", "00000000000000000000", "00000000000000000000",
    "00000000000000000000", "00000000003333333333", "00000000000000333333",
    "33333333333333333333", "33333333333333333333", "33333333333333333333",
    "33333333333333333333", "33333333333333333333", "33333333333333333333",
    "33333333333333333333", "33333333333333333333",
};
constexpr auto village_table = tile_rows<20, 20>(village_rows);

}  // namespace

stage70::stage70() : town_stage(plan, signs) {}

void stage70::build() {
  build_town_base<1>();
  // These are set after build_town_base<1>(), so they override anything the base wrote. (0, 550)
  // is column 0, row 11, on the street at y 600.
  start_x = 0;
  start_y = 550;
  background = 1;
  set_pages(townsfolk[0], {100, 550, folk_look}, t1_pages);
  set_pages(townsfolk[1], {250, 550, folk_look}, t2_pages);
  set_pages(townsfolk[2], {350, 550, folk_look}, t3_pages);
  // At (500, 450) this one stands in row 9, over the raised floor's first cell in column 10. The
  // shop in column 14 and the mother in column 19 stand on the same floor.
  set_pages(townsfolk[3], {500, 450, folk_look}, t4_pages);
  set_pages(duel_giver, {950, 450, 10}, mother_pages);
  shop.setup(700, 450, 0, "木砂町技術店", 12, 13, 6, 3, 0);
  register_objects(0, {&townsfolk[0], &townsfolk[1], &townsfolk[2], &townsfolk[3]});
  register_objects(7, {&shop});
  // Twenty 50-pixel columns and rows make the 1000 by 1000 size passed here.
  map.load(1000, 1000, village_table);
}
