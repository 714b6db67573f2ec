/*
 * Sets up the teacher's fight with the lieutenant in a wave arena. build lays out the arena, puts
 * all 15 lieutenant slots in use and readies both dialogues. Placement is handed to
 * place_boss_and_floor with the lieutenants and floor steps, and the fight to fight_boss with both
 * dialogues and the fight music. A clear grants the skill at index hp_up_5 through grant_own_flag.
 */
#include "stages/stage56.h"

#include "actors/deer.h"

namespace {

// A little wider and taller than the view: it shifts by at most 10 px
// sideways and 20 px down.
constexpr wave_plan plan{.bgm = 16, .background = 7, .map_width = 650, .map_height = 500};
constexpr int32_t fight_music = 18;
// Matches the size 15 of both arrays in stage56.h, so every slot is put in use.
constexpr int32_t slots = 15;

// Speaker numbers for the pages' fifth field, kept apart so the pages read; the two tutorial pages
// use 0 instead.
constexpr int32_t teacher = 3;
constexpr int32_t lieutenant = 15;
constexpr page_text intro_pages[] = {
    {"戦争のことはエレレレに任せて、", "ワシはワシでひと仕事するとしようかの。", "", "",
     teacher, 0},
    {"待て、そこの者！", "", "", "", lieutenant, 1},
    {"む、何者じゃ？", "", "", "", teacher, 0},
    {"俺はゴロゾ四天王の一人、", "魔光のザナサル！", "ゴロゾ様の邪魔はさせん。",
     "ここから先へは一歩も通さんぞ！", lieutenant, 1},
    {"先生モード", "十字キー：移動", "攻撃ボタン：ショット",
     "ジャンプボタン：押している間低速", 0, 1},
    {"エレレレとは違い、", "先生は中心部にしか敵の弾が当たらない！",
     "先生の中心に見える円を参考にしよう！", "", 0, 1},
};
constexpr page_text closing_pages[] = {
    {"ぐおおおっ！", "", "", "", lieutenant, 1},
    {"ふう・・・。", "なかなかの強敵じゃったわい。", "", "", teacher, 0},
    {"む・・・？", "俺は今まで何を・・・。", "ゴロゾ様・・・いや、ゴロゾとは",
     "いったい誰だったのだ・・・？", lieutenant, 1},
    {"どうやら洗脳が解けたようじゃな。", "", "", "", teacher, 0},
    {"操られていたとはいえ、", "すまぬことをした・・・。",
     "山にこもって一から鍛え直すとしよう。", "", lieutenant, 1},
    {"うむ、めでたしめでたしじゃ！", "", "", "", teacher, 0},
};
static_assert(pages_fit(intro_pages) && pages_fit(closing_pages));

constexpr int32_t hp_up_5 = 24;

}  // namespace

void stage56::build() {
  build_arena(plan);
  use_enemy_slots<slots>(lieutenants);
  park_intro(intro, intro_pages);
  set_pages(closing, {parked, parked, 0}, closing_pages);
}

void stage56::place_enemies() { place_boss_and_floor(lieutenants, steps); }

void stage56::script(deer& player) { fight_boss(intro, closing, player, fight_music); }

void stage56::award_clear(deer& player) {
  grant_own_flag(player, "スキル「HPアップ5」を会得した！", "", player.skills[hp_up_5]);
}

void stage56::award_great(deer& player) { grant(player, awards::great_5); }
