#include "stages/stage94.h"

#include "actors/deer.h"
#include "stages/column8_shelf_grid.h"

namespace {

constexpr arena_plan plan{.bgm = 16, .start_x = 50, .start_y = 470, .background = 12};
constexpr intro_form intro_plan{.form = 4, .limit = 0, .modal_count = false};
constexpr int32_t fight_music = 2;
constexpr figure_place parked_place{stage_frame::parked_award, stage_frame::parked_award, 0};

constexpr page_text intro_pages[] = {
    {"ヒッヒッヒ・・・", "", "", "", 21, 1},
    {"なんだ、このラクガキだらけの生き物は・・・？", "", "", "", 1, 0},
    {"グッ・・・マリめ・・！", "ゆるさねぇ！", "３年もたつのにラクガキが落ちない・・", "", 21, 1},
    {"マリって・・・あのマリか？", "", "", "", 1, 0},
    {"てめぇ、マリを知ってるのか！", "ヤツはどこだ！？", "", "", 21, 1},
    {"さあ、知らないな。", "それじゃ、さようなら。", "", "", 1, 0},
    {"待ちやがれ！", "こうなったら、てめぇで憂さ晴らしだ！", "", "", 21, 1},
    {"ひどい！", "", "", "", 1, 0},
};
constexpr page_text closing_pages[] = {
    {"ヒ・・・ヒヒ・・・", "ヒャハハハハハ・・・！", "", "", 21, 1},
    {"壊れてしまった・・・。", "そっとしておこう。", "", "", 1, 0},
};
static_assert(pages_fit(intro_pages) && pages_fit(closing_pages));

}  // namespace

void stage94::build() {
  build_arena(plan);
  use_enemy_slots<1>(swordsmen);
  set_pages(intro, parked_place, intro_pages);
  set_pages(closing, parked_place, closing_pages);
  map.load(column8_shelf_width, column8_shelf_height, column8_shelf_grid);
}

// On the raised block.
void stage94::place_enemies() {
  if (first_placement()) spawn_enemy(swordsmen, 500, 350, 0);
}

void stage94::script(deer& player) {
  run_intro(intro, player, intro_plan, fight_music);
  clear_when(player, kill_count() == 1, no_damage(), &closing);
}

void stage94::award_clear(deer& player) { grant(player, awards::clear_5); }

void stage94::award_great(deer& player) { grant(player, awards::great_5); }
