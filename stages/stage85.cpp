#include "stages/stage85.h"

namespace {

constexpr town_plan plan{.goal_x = 950, .goal_y = 650, .duel_x = 0, .duel_y = 400,
                         .duel_stage = 139};

constexpr int32_t folk_look = 13;
constexpr int32_t folk_face = 18;
constexpr int32_t rival_face = 19;
constexpr int32_t mari_face = 7;
constexpr int32_t parents_face = 22;

constexpr page_text t1_pages[] = {
    {"「万能属性」というものがあるらしい。", "耐性を全てスルーするとか何とか骨とか。", "", "", folk_face, 1},
};
constexpr page_text t2_pages[] = {
    {"武器解説！", "", "", "", folk_face, 1},
    {"「地獄の罠」", "地面に設置するか、斜め上から直に敵に当てよう。",
     "威力は控えめだが、隙がほぼ無いため、気軽に使えるよ。", "", folk_face, 1},
    {"「ウェッジブルーム」", "飛び道具のため遠くから攻撃できる。", "発射の隙は大きく、単体の威力は小さいが、",
     "相手が大きいと全部の刃を当てることができる。", folk_face, 1},
    {"「マリアッパー」", "威力、ゲージの速度、消費ＭＳ全てが優秀。", "だが、横方向へのリーチは無に等しい。",
     "アッパー中無敵のため、敵の弾をすり抜けるかも。", folk_face, 1},
    {"「再生法」", "一回しか使えないけど、便利な回復。", "", "", folk_face, 1},
    {"「ジェットキック」", "横方向に突進し攻撃するため、使いやすい。",
     "キック中無敵のため、敵の弾をすり抜けるかも。", "", folk_face, 1},
    {"「破壊の鎌」", "威力が高く、360度振り回すため攻撃範囲も広い。",
     "使いやすい武器だが、ゲージが溜まるのは遅い。", "", folk_face, 1},
    {"「ブラッディクロウ」", "連撃を全て当てた場合、かなりの威力が出る。",
     "しかし、隙が大きくリーチが短いため使いどころを選ぶ。", "", folk_face, 1},
};
constexpr page_text t3_pages[] = {
    {"この先には、恐ろしい神の住む", "聖域があるそうです。", "", "", folk_face, 1},
    {"行ってみよう。", "", "", "", mari_face, 0},
    {"・・・・。", "", "", "", folk_face, 1},
};
constexpr page_text t4_pages[] = {
    {"マリ！", "マリじゃないか！", "", "", parents_face, 1},
    {"お父さん、お母さん。", "", "", "", mari_face, 0},
    {"こっちの世界で会えるなんてね。", "元気そうで何よりだわ。", "", "", parents_face, 1},
    {"うん。", "", "", "", mari_face, 0},
    {"そういえば、うちの壁に", "落書きをしていった人がいたわね。", "", "", parents_face, 1},
    {"その人なら、", "二年前に仕返ししておいた。", "", "", mari_face, 0},
    {"あらそう。", "さすがマリね。", "", "", parents_face, 1},
};
constexpr page_text t5_pages[] = {
    {"後ろを見たまえ！意味は無い！", "", "", "", folk_face, 1},
};
constexpr page_text rival_pages[] = {
    {"マリ！", "また会ったわね。", "", "", rival_face, 1},
    {"はい。", "", "", "", mari_face, 0},
    {"あなた、強いわね。", "もう一回戦いましょう。", "", "", rival_face, 1},
    {"あ、はい。", "", "", "", mari_face, 0},
};
static_assert(pages_fit(t1_pages) && pages_fit(t2_pages) && pages_fit(t3_pages) &&
              pages_fit(t4_pages) && pages_fit(t5_pages) && pages_fit(rival_pages));

// A cliff at the left stepping down from y 450 to the floor at y 800; a
// mass of ground at the upper right rising in steps from y 500 to y 250,
// with room under it on the floor; a block at the right edge carries the
// goal at y 650.
constexpr const char* capital_rows[] = {
    "00000000000000000000", "00000000000000000000", "00000000000000000000",
    "00000000000000000000", "00000000000000000000", "00000000000000002222",
    "00000000000000022222", "00000000000000222222", "00000000000002222222",
    "22000000000022222222", "22000000000222222222", "22220000000222222222",
    "22220000000000000000", "22222222000000000000", "22222222000000000022",
    "22222222200000000022", "22222222222222222222", "22222222222222222222",
    "22222222222222222222", "22222222222222222222",
};
constexpr auto capital_table = tile_rows<20, 20>(capital_rows);

}  // namespace

stage85::stage85() : town_stage(plan, {}) {}

void stage85::build() {
  build_town_base<5>();
  start_x = 0;
  start_y = 400;
  background = 12;
  set_pages(townsfolk[0], {100, 500, folk_look}, t1_pages);
  set_pages(townsfolk[1], {250, 600, folk_look}, t2_pages);
  set_pages(townsfolk[2], {750, 750, folk_look}, t3_pages);
  set_pages(townsfolk[3], {800, 200, 15}, t4_pages);
  set_pages(townsfolk[4], {450, 750, folk_look}, t5_pages);
  set_pages(duel_giver, {950, 200, 11}, rival_pages);
  // Set up in the air: it falls onto the ground at y 350.
  shop.setup(700, 200, 0, "崖町の秘法", 4, 5, 6, 3, 2);
  register_objects(0, {&townsfolk[0], &townsfolk[1], &townsfolk[2], &townsfolk[3],
                       &townsfolk[4], &shop});
  map.load(1000, 1000, capital_table);
}

void stage85::award_clear(deer& player) { grant(player, awards::clear_5); }
