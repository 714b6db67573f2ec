#include "stages/stage85.h"

namespace {

constexpr town_plan plan{.goal_x = 950, .goal_y = 650, .duel_x = 0, .duel_y = 400,
                         .duel_stage = 139};

using cliff::folk_face;
using cliff::folk_look;
using cliff::rival_face;

constexpr int32_t mari_face = 7;
constexpr int32_t parents_face = 22;
constexpr int32_t parents_look = 15;

// T1 and T2 on the cliff's steps, T3 and T5 on the floor, T4 and Ai on the
// top of the mass of ground.
constexpr other_world_figures figures{
    .folk = {{
        {100, 500, folk_look},
        {250, 600, folk_look},
        {750, 750, folk_look},
        {800, 200, parents_look},
        {450, 750, folk_look},
    }},
    .rival = {950, 200, cliff::rival_look},
};
constexpr cliff_wares wares{.weapons = {4, 5, 6, 3}, .mode = 2};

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
// goal at y 650. The shop is set up in the air and falls onto the ground at
// y 350.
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

stage85::stage85() : other_world_town(plan, {}) {}

void stage85::build() {
  build_other_world_town(figures, {t1_pages, t2_pages, t3_pages, t4_pages, t5_pages}, rival_pages,
                         wares, capital_table);
}

void stage85::award_clear(deer& player) { grant(player, awards::clear_5); }
