/*
 * Sets up the first town, on a 650 x 1000 street. It places six townsfolk with their pages, the
 * teacher who gives the duel, a shop, and one signboard with three targets and a technique for
 * meeting them. The constructor hands the plan and the signboard to town_stage, and build places
 * each figure and loads the street map.
 */
#include "stages/stage00.h"

namespace {

// The goal point and the duel's target (stage 102 at 0, 400), handed to town_stage by the
// constructor.
constexpr town_plan plan{.goal_x = 600, .goal_y = 400, .duel_x = 0, .duel_y = 400,
                         .duel_stage = 102};

// One signboard at (500, 250) on the ledge row. target_count must agree with the three entries in
// targets, and technique 1 goes with the congratulation lines.
constexpr std::array<signboard_plan, 1> signs{{{
    .x = 500,
    .y = 250,
    .lines = {"「木砂町」グレート：00:15:00", "「オノサン軍団」グレート：00:24:00",
              "「ゴロゾ①」グレート：00:24:00", "上記タイムを全て達成したら木片の技を進呈！"},
    .targets = {{{0, 900, true}, {31, 1440, true}, {22, 1440, true}}},
    .target_count = 3,
    .congratulation = {"目標達成！おめでとう！", "木片の技「上投げ」を会得！",
                       "木片を真上に投げる技だ！", ""},
    .technique = 1,
}}};

constexpr page_text t1_pages[] = {
    {"キサマ！", "各ステージをクリアすると", "その周りのステージにいけるようになるぞ！", "", 2, 1},
    {"へぇぇぇーーー", "タメになった！", "", "", 1, 0},
    {"　　エレレレはまた一つ賢くなった", "", "", "", 0, 0},
};
constexpr page_text t2_pages[] = {
    {"キサマ！", "各ステージをクリアすると", "☆やスキルをもらえるぞ！", "", 2, 1},
    {"☆は店でマナウェポンを買うのに必要だ！", "所持☆数は、マップ画面で上に表示されるぞ！", "", "", 2, 1},
    {"さらにステージごとに定められている条件をクリアすれば",
     "グレートボーナスというものをもらえるらしい！",
     "その条件にはタイムや被ダメージ等いろいろあるらしい！", "ポンペイ", 2, 1},
    {"へぇぇぇーーー", "タメになった！", "", "ポンペイ", 1, 0},
    {"　　エレレレはまた一つ賢くなった", "", "", "", 0, 0},
};
constexpr page_text t3_pages[] = {
    {"キサマ！", "マナウェポンはＭＡＰ画面で装備できるぞ！", "でも２つしか装備できないらしい！",
     "Aキーで切り替え、Sキーで発射だ！", 2, 1},
    {"装備したマナウェポンはＭＳが尽きるまで", "使うことができる！", "ガンガン使おう！", "パナップ", 2, 1},
    {"へぇぇぇーーー", "タメになった！", "", "", 1, 0},
};
constexpr page_text t4_pages[] = {
    {"キサマ！", "この町の上の段にはマナウェポンショップがある！",
     "ダッシュジャンプをすれば上ることができるぞ！", "", 2, 1},
    {"もしスキル「ダッシュ」を持ってない場合は", "ここから南に直進しなさい！",
     "デカブツを倒せばダッシュを会得できるというウワサよ！", "", 2, 1},
};
constexpr page_text t5_pages[] = {
    {"キサマ！", "鉄球は大きな敵に対して連続ヒットする！", "まさにデカブツキラー！", "", 2, 1},
    {"ライフストーンは、ＨＰを回復するマナウェポンじゃ！！", "一度使ったあとは、他のマナウェポンを当てるたびに",
     "エネルギーがたまり、再度使用可能になるかもしれない！", "", 2, 1},
};
constexpr page_text t6_pages[] = {
    {"キサマ！すぐ右にあるキモいのは、", "スキルツリーじゃ！", "指定されたタイムを達成すれば、",
     "武器の新技を会得できる！", 2, 1},
    {"だが、条件は厳しい！", "無理だと思ったら、先に進んで", "強いマナウェポンやスキルを取ってから",
     "挑戦すればいいんじゃないかな！", 2, 1},
    {"なお、今みたいに会話しているときは、", "タイムカウントは止まっておる！", "やさしいね！", "", 2, 1},
    {"タイムアタックを目指すときは、", "マップ画面からオプションをひらき、",
     "タイム表示をONにするとよいだろう！", "", 2, 1},
    {"さらに、一番右にあるのは", "マナウェポンショップじゃ！", "☆を消費して",
     "マナウェポンを買うことができる！", 2, 1},
    {"マナウェポンを買ったら、", "マップ画面で装備だ！", "", "", 2, 1},
};
// Mixes the shared town pages with one page of this town's own.
constexpr page_text teacher_pages[] = {
    town::teacher_hello,
    town::hero_sensei,
    {"先生", "エレレレを屈強な戦士に育て上げた師匠。", "エレレレの前に定期的に現れては、",
     "特訓をしてくれる。素性はナゾ。", 0, 0},
    town::teacher_training,
};
// Checked at compile time, so a signboard or page set that pages_fit rejects stops the build.
static_assert(signs_fit(signs));
static_assert(pages_fit(t1_pages) && pages_fit(t2_pages) && pages_fit(t3_pages) &&
              pages_fit(t4_pages) && pages_fit(t5_pages) && pages_fit(t6_pages) &&
              pages_fit(teacher_pages));

// The street at y 450, a ledge row at y 300 with a gap, a top ledge at y 150.
constexpr const char* street_rows[] = {
    "0000000000000", "0000000000000", "0000000000000", "0000033333300", "0000000000000",
    "0000000000000", "0033330033333", "0000000000000", "0000000000000", "3333333333333",
    "3333333333333", "3333333333333", "3333333333333", "3333333333333", "3333333333333",
    "3333333333333", "3333333333333", "3333333333333", "3333333333333", "3333333333333",
};
// 13 columns by 20 rows of 50 px cells, giving the 650 x 1000 that map.load receives. Row 3 is the
// top ledge (columns 5-10, y 150), and row 6 is the ledge row at y 300 with its gap at columns 6-7
// (x 300-399). The street starts at row 9 (y 450).
constexpr auto street_table = tile_rows<13, 20>(street_rows);

}  // namespace

stage00::stage00() : town_stage(plan, signs) {}

// The start point and background are written after build_town_base.
void stage00::build() {
  build_town_base<1>();
  // A start y of 400 puts the player's bottom edge at 450, on the street.
  start_x = 0;
  start_y = 400;
  background = 1;
  // Each figure's y sets where it stands. y 400 stands on the street at 450, y 250 on the ledge
  // row at 300, and y 100 on the top ledge at 150.
  set_pages(townsfolk[0], {100, 400, 1}, t1_pages);
  set_pages(townsfolk[1], {250, 400, 1}, t2_pages);
  set_pages(townsfolk[2], {250, 100, 1}, t3_pages);
  set_pages(townsfolk[3], {400, 400, 1}, t4_pages);
  set_pages(townsfolk[4], {200, 250, 1}, t5_pages);
  set_pages(townsfolk[5], {400, 250, 1}, t6_pages);
  set_pages(duel_giver, {350, 100, 2}, teacher_pages);
  // The shop stands at (600, 250), on the right part of the ledge row (column 12).
  shop.setup(600, 250, 0, "木砂町技術店", 0, 1, 2, 3, 0);
  // The shop sits between townsfolk[4] and townsfolk[5] in this list; duel_giver is not in it.
  register_objects(0, {&townsfolk[0], &townsfolk[1], &townsfolk[2], &townsfolk[3],
                       &townsfolk[4], &shop, &townsfolk[5]});
  map.load(650, 1000, street_table);
}
