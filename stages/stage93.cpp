#include "stages/stage93.h"

#include "actors/deer.h"

namespace {

constexpr arena_plan plan{.bgm = 16, .start_x = 450, .start_y = 410, .background = 12};
constexpr intro_form intro_plan{.form = 1, .limit = 20002, .modal_count = true};
constexpr int32_t fight_music = 18;
constexpr figure_place intro_place{stage_frame::parked, 0, 4};
constexpr figure_place closing_place{900, 750, 4};

constexpr page_text intro_pages[] = {
    {"グオオオォォォ！！", "待てい、シカ！", "ここから先へは通さんぞ！", "", 14, 1},
    {"お前は・・・ゴロゾ四天王の一人、マトス！", "お前もこの世界に来ていたのか・・・！", "", "", 1, 0},
    {"貴様のおかげでゴロゾの術が解けたのだ。", "礼に、ワシの真の力を見せてやろう！", "", "", 14, 1},
    {"・・・わかった。", "だが勝ったら、元の世界に帰る方法を", "教えてもらうぞ！", "", 1, 0},
};
constexpr page_text closing_pages[] = {
    {"ぐぬぬ・・・", "真の力をもってしても敵わんとは・・・。", "", "", 14, 1},
    {"約束だ。", "元の世界に帰る方法を教えてくれ。", "", "", 1, 0},
    {"うむ・・・この先に時空の裂け目がある。", "そこを通れば元の世界に帰れるはずだ。", "", "", 14, 1},
    {"そんなに簡単に帰れるのか・・・。", "", "", "", 1, 0},
    {"だが、南には非常に強い神が住むという。", "勇者にはふさわしい試練であろう。", "帰る前に挑んでみてはどうだ？", "", 14, 1},
    {"せっかくだし、観光でもしながら", "南へ向かってみるか。", "", "", 1, 0},
};
static_assert(pages_fit(intro_pages) && pages_fit(closing_pages));

// A thin ceiling, a tall open room and the ground at y 800.
constexpr const char* room_rows[] = {
    "22222222222222222222", "00000000000000000000", "00000000000000000000",
    "00000000000000000000", "00000000000000000000", "00000000000000000000",
    "00000000000000000000", "00000000000000000000", "00000000000000000000",
    "00000000000000000000", "00000000000000000000", "00000000000000000000",
    "00000000000000000000", "00000000000000000000", "00000000000000000000",
    "00000000000000000000", "22222222222222222222", "22222222222222222222",
    "22222222222222222222", "22222222222222222222",
};
constexpr auto room_table = tile_rows<20, 20>(room_rows);

// Two rows of boards, placed right to left, the lower row first.
constexpr std::array<int32_t, 7> board_xs{900, 750, 600, 450, 300, 150, 0};
constexpr std::array<int32_t, 2> board_ys{600, 450};

}  // namespace

void stage93::build() {
  build_arena(plan);
  use_enemy_slots<20>(eaters);
  set_pages(intro, intro_place, intro_pages);
  intro.active = 0;
  set_pages(closing, closing_place, closing_pages);
  map.load(1000, 1000, room_table);
}

void stage93::place_enemies() {
  if (!first_placement()) return;
  spawn_enemy(eaters, 600, 300, 0);
  for (const int32_t y : board_ys) {
    for (const int32_t x : board_xs) spawn_enemy(boards, x, y, 0);
  }
}

void stage93::script(deer& player) {
  run_intro(intro, player, intro_plan, fight_music);
  clear_when(player, kill_count() == 1, no_damage(), &closing);
}

// Only in the frame between waking and showing, and off the map even then.
void stage93::draw_extra() {
  if (intro.active == 1) intro.draw();
}

// One body serves both awards.
void stage93::award_clear(deer& player) { grant(player, awards::clear_5); }

void stage93::award_great(deer& player) { award_clear(player); }
