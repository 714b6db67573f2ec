/*
 * Final fight: place_enemies watches a first form and, once it is gone, places a second form where
 * it stood. At that point it widens the arena from 650 px to 700 px so the right ledge comes
 * within reach. The script runs the long intro with silent music and darkens the room when the
 * pages show. On the first kill it passes the closing pages and the epilogue-2 ending to
 * close_with.
 */
#include "stages/stage98.h"

#include <algorithm>

#include "actors/deer.h"
#include "core/sound_catalogue.h"

namespace {

constexpr arena_plan plan{.bgm = 16, .start_x = 50, .start_y = 420, .background = 15};
constexpr int32_t second_form_music = 12;
constexpr int32_t epilogue_variant = 2;
constexpr int32_t first_width = 650;
constexpr int32_t opened_width = 700;  // the ledge at x 670 comes in reach
// The first form plus the two ledges make three placements, so the check on the second form passes
// only before the second form's own spawn raises the count to 4.
constexpr int32_t placed_by_first_frame = 3;

constexpr page_text intro_pages[] = {
    {"グルルルル・・・。", "", "", "", 7, 0},
    {"・・！！", "", "", "", 1, 1},
    {"アハハハ！すごいよ、この力！", "体中からマナがあふれてくる！", "", "", 7, 1},
    {"なんという巨大なマナじゃ・・・。", "", "", "", 3, 1},
    {"ねえ鹿さん、遊ぼうよ！", "今度は本気でいくからね！", "", "", 7, 1},
    {"・・・わかった。", "受けて立とう！", "", "", 1, 1},
    {"やめるんじゃ、エレレレ！", "今のマリには、お前では勝てん！", "", "", 3, 1},
    {"師匠は教えてくれました。", "勝負を決めるのは、意志の強さだと。", "", "", 1, 1},
    {"・・・死ぬでないぞ。", "", "", "", 3, 1},
};
constexpr page_text closing_pages[] = {
    {"やったか！", "", "", "", 1, 1},
    {"うう・・・。", "", "", "", 7, 0},
    {"もういいや・・・。", "つかれたから、おうちに帰る・・・。", "", "", 7, 0},
    {"勝った・・・！", "", "", "", 1, 1},
    {"見事じゃ。", "意志の強さが、勝負を決めたのう。", "", "", 3, 1},
    {"エレレレよ、", "お前が神になってはどうじゃ？", "", "", 3, 1},
    {"いえ、興味ないです。", "", "", "", 1, 1},
    {"では、またマリが神になるのかのう？", "", "", "", 3, 1},
    {"マリならもう帰りましたよ。", "", "", "", 1, 1},
    {"・・・・・", "", "", "", 3, 1},
};
static_assert(pages_fit(intro_pages) && pages_fit(closing_pages));

// Air over a floor of code 6 from row 9 (top edge y 450); no walls.
constexpr auto field_table = open_field<14>(6, 6);

}  // namespace

void stage98::build() {
  build_arena(plan);
  ending.set_epilogue(epilogue_variant);
  use_enemy_slots<3>(first_forms);
  park_intro(intro, intro_pages);
  set_pages(closing, {parked, parked, 0}, closing_pages);
  map.load(700, 1000, field_table);
  // At 650 px the ledge placed at x 670 lies past the edge.
  set_map_width(first_width);
}

void stage98::place_enemies() {
  if (first_placement()) {
    spawn_enemy(first_forms, 300, 200, 0);
    spawn_enemy(ledges, 0, 350, 0);
    spawn_enemy(ledges, 670, 350, 0);  // beyond the edge until the arena opens
  }
  const bool first_form_over =
      std::ranges::none_of(first_forms, [](const godmari& m) { return m.alive != 0; });
  if (spawn_count == placed_by_first_frame && first_form_over) {
    play_bgm(second_form_music);
    set_map_width(opened_width);
    // The second form spawns at the first form's last position.
    spawn_enemy(second_forms, first_forms[0].x, first_forms[0].y, 0);
  }
}

void stage98::script(deer& player) {
  const intro_step intro_now = run_intro(intro, player, long_intro, bgm_silence);
  if (intro_now == intro_step::counting) return;
  if (intro_now == intro_step::shown) darken_on();  // dark to the end
  // close_with runs on the first kill only while clear_state is not 1.
  if (kill_count() == 1 && clear_state != 1) close_with(player, closing, ending);
}

void stage98::award_clear(deer& player) { grant(player, awards::clear_10); }

void stage98::award_great(deer& player) { grant(player, awards::great_10); }
