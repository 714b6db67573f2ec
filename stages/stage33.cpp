/*
 * Describes the central town as data for cellar_town. The constructor hands the base the goal and
 * duel points and the one signboard. build passes it folk_look, seven villager dialogues, the
 * teacher's shared pages, the ledge shop and the street table. The static_asserts reject at
 * compile time any sign or page set that signs_fit or pages_fit refuse.
 */
#include "stages/stage33.h"

namespace {

constexpr town_plan plan{.goal_x = 600, .goal_y = 550, .duel_x = 0, .duel_y = 400,
                         .duel_stage = 103};

// Each target matches a sign line in order: 1260 = 21 × 60 and 960 = 16 × 60 give the 00:21:00 and
// 00:16:00 times. The flag is true only for the two lines naming a great, and target_count 3
// covers the three filled targets.
constexpr std::array<signboard_plan, 1> signs{{{
    .x = 500,
    .y = 250,
    .lines = {"「ミミズの巣」クリア：00:21:00", "「リンチ・トラップ」グレート：00:16:00",
              "「星の降る道」グレート：00:21:00", "上記タイムを全て達成したらライトソードの技を進呈！"},
    .targets = {{{34, 1260, false}, {42, 960, true}, {43, 1260, true}}},
    .target_count = 3,
    .congratulation = {"目標達成！おめでとう！", "ライトソードの技「無影斬」を会得！",
                       "発動中無敵というとんでもない強斬りだ！", ""},
    .technique = 2,
}}};
static_assert(signs_fit(signs));

constexpr int32_t folk_look = 3;
constexpr int32_t folk_face = 5;

constexpr page_text t1_pages[] = {
    {"敵には、本体に攻撃判定が", "あるやつと無いやつがいる。", "無いやつは触れても大丈夫ってことだね！", "",
     folk_face, 1},
};
// Its last page uses face 1 and flag 0 instead of folk_face and 1, the same pair the hero's lines
// in stage32 and stage36 use.
constexpr page_text t2_pages[] = {
    {"マナウェポンは、ゲージがたまらないと", "使えない！", "", "", folk_face, 1},
    {"発射した後、ただゲージがたまるのを待つのではなく", "もう一方の武器に切り替えて交互に使っていけば",
     "時間効率がよい！", "", folk_face, 1},
    {"これを「クロスウェポンの術」という！", "", "", "", folk_face, 1},
    {"そうか", "", "", "", 1, 0},
};
constexpr page_text t3_pages[] = {
    {"東へ向かった兵隊さんたちが", "まだ帰ってこないんだ・・・。", "向こうで何かあったのかな。", "",
     folk_face, 1},
};
constexpr page_text t4_pages[] = {
    {"ほほほ", "この町の上の段にはマナウェポンショップがあるよ！",
     "二段ジャンプをすれば上ることができるぞ！", "", folk_face, 1},
    {"もしスキル「二段ジャンプ」を持ってない場合は", "ここから南に直進しなさい！",
     "二段ジャンプを会得できるというウワサよ！", "", folk_face, 1},
};
constexpr page_text t5_pages[] = {
    {"エレレレとゴロゾは", "我ら精霊の誇りだ！", "二人がいれば人間なんて怖くないぞ！", "", folk_face, 1},
};
constexpr page_text t6_pages[] = {
    {"マナウェポンを当てると相手の動きを若干止める！", "その時間はマナウェポンごとに違う！", "", "",
     folk_face, 1},
    {"さらに、敵の本体だけでなく", "敵が出した攻撃の動きも止めることができる！",
     "だから相手の動きを長く止める武器ほど", "カウンターを恐れずに使える！", folk_face, 1},
};
constexpr page_text t7_pages[] = {
    {"攻撃にはさまざまな属性があるネ。", "たとえば物理系は斬、打、刺属性があるネ。",
     "他にも炎、水、風、土・・・などいろいろあるネ。", "", folk_face, 1},
    {"敵によって弱点があったり耐性があったりするらしいネ。", "例えばノチは打撃に強いけど斬撃に弱いらしいネ。",
     "", "", folk_face, 1},
};
// Built from the three shared town pages instead of local text.
constexpr page_text teacher_pages[] = {
    town::teacher_hello,
    town::hero_sensei,
    town::teacher_training,
};
static_assert(pages_fit(t1_pages) && pages_fit(t2_pages) && pages_fit(t3_pages) &&
              pages_fit(t4_pages) && pages_fit(t5_pages) && pages_fit(t6_pages) &&
              pages_fit(t7_pages) && pages_fit(teacher_pages));

constexpr cellar_shop ledge_shop{.x = 600, .title = "セントラル武具", .weapons = {4, 7, 6, 3}};

// The street at y 600 over a cellar (floor at y 750) entered through a gap,
// with a block hanging into the cellar that steps back out of it; a block
// at y 350 to step up to the ledge row at y 300; a top ledge at y 150.
constexpr const char* street_rows[] = {
    "0000000000000", "0000000000000", "0000000000000", "0000033333330", "0000000000000",
    "0000000000000", "0003333303333", "0010000000000", "0000000000000", "0000000000000",
    "0000000000000", "0000000000000", "3330033333333", "3330103333333", "3330003333333",
    "3333333333333", "3333333333333", "3333333333333", "3333333333333", "3333333333333",
};
// 13 columns by 20 rows, with the street on row 12, which is y 600 at 50 px a tile.
constexpr auto street_table = tile_rows<13, 20>(street_rows);

}  // namespace

stage33::stage33() : cellar_town(plan, signs) {}

void stage33::build() {
  build_cellar_town(folk_look,
                    {t1_pages, t2_pages, t3_pages, t4_pages, t5_pages, t6_pages, t7_pages},
                    teacher_pages, ledge_shop, street_table);
}
