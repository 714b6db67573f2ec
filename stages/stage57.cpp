/*
 * Sets up the humans' castle town. The constructor hands the goal, duel and sign plans to
 * town_stage. build then fills the base for one sign, overrides the start and background, and
 * gives each of the seven townsfolk and the duel giver a position, look and pages. It also sets up
 * the shop, registers the townsfolk with the shop and loads a 2000 by 1000 street.
 */
#include "stages/stage57.h"

namespace {

constexpr town_plan plan{.goal_x = 1950, .goal_y = 550, .duel_x = 50, .duel_y = 400,
                         .duel_stage = 117};

// The three targets follow the first three lines in order, each with a time that matches its line
// at 60 per second, as 4740 / 60 = 79 s = 01:19 and 2700 / 60 = 45 s. The flag is false for the
// one clear time and true for the two great times.
constexpr std::array<signboard_plan, 1> signs{{{
    .x = 1150,
    .y = 250,
    .lines = {"「戦場を鎮圧せよ」クリア：01:19:00", "「突入！ニンゲン城」グレート：02:09:00",
              "「戦士ネトロ③」グレート：00:45:00", "上記タイムを全て達成したらスターボウの技を進呈！"},
    .targets = {{{65, 4740, false}, {66, 7740, true}, {75, 2700, true}}},
    .target_count = 3,
    .congratulation = {"目標達成！おめでとう！", "スターボウの技「ライトアロー」を会得！",
                       "光の矢を降らせる！", ""},
    .technique = 5,
}}};
static_assert(signs_fit(signs));

// All seven townsfolk share this one look and face.
constexpr int32_t folk_look = town::human_look;
constexpr int32_t folk_face = town::human_face;

constexpr page_text t1_pages[] = {
    {"なんだ、この汚い鹿は！", "・・・ん？よく見ると", "なかなか立派な角をしておる。", "不思議な鹿じゃのう。",
     folk_face, 1},
};
constexpr page_text t2_pages[] = {
    {"マリも昔は普通の人間だったんだ。", "通り魔に両親を殺されてから、", "人が変わってしまったのさ。", "",
     folk_face, 1},
};
constexpr page_text t3_pages[] = {
    {"もう人間に勝ち目は無い。", "この戦争は負けだよ・・・。", "", "", folk_face, 1},
};
constexpr page_text t4_pages[] = {
    {"ユアウェルカム。", "ブレックファースト。", "", "", folk_face, 1},
};
constexpr page_text t5_pages[] = {
    {"ふはは！", "我々貴族は塩しか食べない！", "", "", folk_face, 1},
};
constexpr page_text t6_pages[] = {
    {"スキル「エコノミー」は消費マナを減らす凄いスキル！", "ナイフの消費が0になるくらい減る！", "", "",
     folk_face, 1},
};
// Speaker 3 plus the shared town::hero_sensei page; this list goes to the duel giver, not to a
// townsperson.
constexpr page_text teacher_pages[] = {
    {"おお、エレレレか！", "", "", "", 3, 1},
    town::hero_sensei,
    {"残るはニンゲン王の説得だけじゃ。", "じゃが、ゴロゾが黙っては", "おらんじゃろう。",
     "必ず邪魔をしてくるはずじゃ。", 3, 1},
    {"ウペペ族の儀式で、ゴロゾは", "もう復活できなくなった。", "じゃが、やつには強力な",
     "四人の部下がおる。", 3, 1},
    {"最後にワシが鍛えてやろう！", "ワシに勝ったらグレート特典として", "HPを鍛えてやる！", "最終試験だ！", 3,
     1},
};
static_assert(pages_fit(t1_pages) && pages_fit(t2_pages) && pages_fit(t3_pages) &&
              pages_fit(t4_pages) && pages_fit(t5_pages) && pages_fit(t6_pages) &&
              pages_fit(teacher_pages));

// The street at y 600 over the whole width with four gateways on it (posts
// at y 500 to 599 under a roof at y 450: a dash jump over each, and from
// the roofs up to the ledges); the long ledge at y 300 in three parts with
// small houses, a ledge at y 250 and the high ledge at y 150 to the right.
constexpr const char* street_rows[] = {
    "0000000000000000000000000000000000000000", "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000", "0000000000000000000000000000000000333330",
    "0000000000006600006600000660000000000000", "0000000000006600006600000660003330000000",
    "0003333303333330033333333333000000000000", "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000", "0000006660000006660000000000666000666000",
    "0000006060000006060000000000606000606000", "0000006060000006060000000000606000606000",
    "3333333333333333333333333333333333333333", "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333", "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333", "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333", "3333333333333333333333333333333333333333",
};
// 40 columns by 20 rows over the 2000 by 1000 map make 50 px tiles, so row 12 is the street at y
// 600 and townsfolk set at y 550 stand on it.
constexpr auto street_table = tile_rows<40, 20>(street_rows);

}  // namespace

stage57::stage57() : town_stage(plan, signs) {}

void stage57::build() {
  build_town_base<1>();
  // Set after build_town_base so that call cannot overwrite them.
  start_x = 0;
  start_y = 550;
  background = 8;
  set_pages(townsfolk[0], {100, 550, folk_look}, t1_pages);
  set_pages(townsfolk[1], {250, 550, folk_look}, t2_pages);
  set_pages(townsfolk[2], {700, 550, folk_look}, t3_pages);
  set_pages(townsfolk[3], {1200, 550, folk_look}, t4_pages);
  set_pages(townsfolk[4], {450, 550, folk_look}, t5_pages);
  // At y 250 these two stand on the long ledge at y 300; the duel giver stands on the high ledge
  // at y 150 to the right.
  set_pages(townsfolk[5], {250, 250, folk_look}, t6_pages);
  set_pages(townsfolk[6], {550, 250, folk_look}, town::mighty_food);
  set_pages(duel_giver, {1800, 100, 2}, teacher_pages);
  shop.setup(1050, 250, 0, "決戦屋", 14, 15, 16, 10, 0);
  register_objects(0, {&townsfolk[0], &townsfolk[1], &townsfolk[2], &townsfolk[3],
                       &townsfolk[4], &townsfolk[5], &townsfolk[6], &shop});
  map.load(2000, 1000, street_table);
}

void stage57::award_clear(deer& player) { grant(player, awards::stars_2_wide); }
