/*
 * Configures the human village of cell 50 as a cellar_town with seven speakers. The constructor
 * hands the town plan, whose duel fields point at stage 107, and one signboard to cellar_town.
 * build passes the folk look, seven page lists, the teacher's pages, the shop and the village
 * table to build_cellar_town.
 */
#include "stages/stage50.h"

namespace {

constexpr town_plan plan{.goal_x = 600, .goal_y = 550, .duel_x = 50, .duel_y = 400,
                         .duel_stage = 107};

// Each target's second value is the shown great time in seconds times 60: 26 s gives 1560, 30 s
// gives 1800, and 1 min 55 s gives 6900. target_count 3 covers all three lines, and technique 3
// goes with the congratulation.
constexpr std::array<signboard_plan, 1> signs{{{
    .x = 550,
    .y = 100,
    .lines = {"「ウペペ族アジト②」グレート：00:26:00", "「ウペペ族アジト④」グレート：00:30:00",
              "「鳥蚯蚓街道」グレート：01:55:00", "上記タイムを全て達成したらグリームの技を進呈！"},
    .targets = {{{52, 1560, true}, {61, 1800, true}, {44, 6900, true}}},
    .target_count = 3,
    .congratulation = {"目標達成！おめでとう！", "グリームの技「ヒール」を会得！",
                       "そのステージ内でグリームを使えなくなるが、", "ＨＰを回復することができる！"},
    .technique = 3,
}}};
// signs_fit checks the board at compile time, as pages_fit does for the pages.
static_assert(signs_fit(signs));

// Every villager page uses the human face, and the look goes to build_cellar_town.
constexpr int32_t folk_look = town::human_look;
constexpr int32_t folk_face = town::human_face;

constexpr page_text t1_pages[] = {
    {"ひいっ！精霊だ！", "・・・と思ったら、戦争を終わらせに", "来てくれた精霊さんなんだってね。",
     "よろしく頼むよ！", folk_face, 1},
};
constexpr page_text t2_pages[] = {
    {"人間にはマリがいる。", "マリ一人いれば、", "まだ人間にも勝ち目はあるんだ。", "", folk_face, 1},
    {"でもマリは本気で戦わないし、", "味方にまで斬りかかるし、", "ただ戦いたいだけみたいなんだ。", "",
     folk_face, 1},
};
constexpr page_text t3_pages[] = {
    {"早く戦争が終わって", "平和になるといいなあ。", "", "", folk_face, 1},
};
constexpr page_text t4_pages[] = {
    {"われらが誇るウペペ族達は", "高い戦闘力だけでなく", "呪術に長けているらしい！！", "", folk_face, 1},
};
constexpr page_text t5_pages[] = {
    {"きさま！", "精霊か！", "許さん！", "許して！", folk_face, 1},
};
constexpr page_text t6_pages[] = {
    {"私は大きな敵にはブーメランを投げます。", "敵は何回もブーメランに痛めつけられ死にます。", "喜ぶ私。",
     "", folk_face, 1},
    {"ただ、超大きな敵にはスターボウも", "２回以上刺さるとか。", "上射ちすると刺さりやすいとか。",
     "喜ぶ私。", folk_face, 1},
};
// The teacher's lines carry speaker 3 and mix with the shared town::hero_sensei page; one reply
// uses speaker 1.
constexpr page_text teacher_pages[] = {
    {"おおエレレレか！", "この村の人間たちは和平の話を", "わかってくれたようじゃ。", "快く迎えてくれたぞ！",
     3, 1},
    town::hero_sensei,
    {"じゃが、戦争が続く限り", "ゴロゾは倒せん。", "やつは戦争が生む憎しみを糧に", "何度でも復活するのじゃ。",
     3, 1},
    {"じゃあ、どうすれば・・・？", "", "", "", 1, 0},
    {"南に住むウペペ族は呪術の達人じゃ。", "彼らに頼んで、ゴロゾの復活を", "封じてもらうのじゃ！", "", 3, 1},
    {"ところで、暇だからワシが鍛えてやろう！", "ワシに勝ったらグレート特典として", "HPを鍛えてやる！", "", 3,
     1},
};
static_assert(pages_fit(t1_pages) && pages_fit(t2_pages) && pages_fit(t3_pages) &&
              pages_fit(t4_pages) && pages_fit(t5_pages) && pages_fit(t6_pages) &&
              pages_fit(teacher_pages));

// The shop stands at x 500 and offers weapons 4, 8, 9 and 10.
constexpr cellar_shop ledge_shop{.x = 500, .title = "コンビニ", .weapons = {4, 8, 9, 10}};

// The street at y 600 over a cellar (floor at y 750) entered through a gap;
// the ledge row at y 300 with rock hanging in steps under its left part
// down to y 549, a block at y 350 to step up to it; a top ledge at y 150.
constexpr const char* village_rows[] = {
    "0000000000000", "0000000000000", "0000000000000", "0000033333330", "0000000000000",
    "0000000000000", "0000033303333", "0060666600000", "0006666000000", "0006660000000",
    "0006000000000", "0000000000000", "3330033333333", "3330003333333", "3330003333333",
    "3333333333333", "3333333333333", "3333333333333", "3333333333333", "3333333333333",
};
// 13 columns by 20 rows, one string per row.
constexpr auto village_table = tile_rows<13, 20>(village_rows);

}  // namespace

stage50::stage50() : cellar_town(plan, signs) {}

void stage50::build() {
  // Seven lists, one for each speaker of cellar_town<7>, the last being the shared
  // town::mighty_food.
  build_cellar_town(folk_look,
                    {t1_pages, t2_pages, t3_pages, t4_pages, t5_pages, t6_pages, town::mighty_food},
                    teacher_pages, ledge_shop, village_table);
}
