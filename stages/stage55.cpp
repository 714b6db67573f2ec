/*
 * Sets up the spinning general's fight in an open hall, in the same order as the Mari arena. build
 * lays out the arena, puts one of three spinner slots in use, parks the intro, sets the closing
 * pages and loads open_hall. place_enemies spawns one spinner once. script runs the intro with
 * fight_music and clears at one kill, and the awards grant skills[15] and a great award.
 */
#include "stages/stage55.h"

#include "actors/deer.h"

namespace {

constexpr arena_plan plan{.bgm = 16, .start_x = 50, .start_y = 500, .background = 8};
// modal_count is true here, where the Mari arena passes false with form 2.
constexpr intro_form intro_plan{.form = 1, .limit = 20002, .modal_count = true};
constexpr int32_t fight_music = 18;

constexpr page_text intro_pages[] = {
    {"おなかすいたなぁ・・・。", "", "", "", 7, 0},
    {"クルクルクルクル～♪", "", "", "", 16, 1},
    {"！", "", "", "", 7, 0},
    {"おいしそうなクルクルだ！", "", "", "", 7, 0},
    {"アタシはゴロゾ四天王の一人、", "残像のシラム！", "回るのが大好きなの～♪", "", 16, 1},
    {"おいしそうなクルクル！", "", "", "", 7, 0},
    {"ゴロゾ様に近づく者は、", "みんなまとめて消してあげる！", "", "", 16, 1},
    {"おいしそうなクルクル！！", "", "", "", 7, 0},
    {"マリモード", "基本的な動作はエレレレと同じです", "ダッシュ等の移動スキルは大体使えるぞ！",
     "でもエレレレのマナウェポンは使用できない！", 0, 1},
    {"特殊技", "攻、攻、攻：三連槍。2、3発目は威力が増す", "↑＋攻：上攻撃", "", 0, 1},
};
constexpr page_text closing_pages[] = {
    {"けっこう楽しかった！", "", "", "", 7, 0},
    {"あんた強すぎるわよ～！", "ここはクルクル回って逃げるが勝ち！", "", "", 16, 1},
    {"そろそろシカが食べたいなぁ。", "", "", "", 7, 0},
};
static_assert(pages_fit(intro_pages) && pages_fit(closing_pages));

}  // namespace

void stage55::build() {
  build_arena(plan);
  use_enemy_slots<3>(spinners);
  park_intro(intro, intro_pages);
  set_pages(closing, {parked, parked, 0}, closing_pages);
  map.load(800, 1000, open_hall);
}

void stage55::place_enemies() {
  if (first_placement()) spawn_enemy(spinners, 400, 400, 1);
}

void stage55::script(deer& player) {
  run_intro(intro, player, intro_plan, fight_music);
  clear_when(player, kill_count() == 1, no_damage(), &closing);
}

void stage55::award_clear(deer& player) {
  grant_flag(player, "スキル「急降下」を会得した！", "", player.skills[15]);
}

void stage55::award_great(deer& player) { grant(player, awards::great_5); }
