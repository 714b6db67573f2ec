/*
 * Runs the fight against Mari in two forms that share one enemy slot. The script waits on a form-2
 * intro timer. In the frame the pages show, it silences the music and darkens the room.
 * place_enemies swaps in the second form, the second background and the second music once the
 * first form has died. The cell clears only after both placements are made and the second form is
 * down after the intro.
 */
#include "stages/stage97.h"

#include "actors/deer.h"
#include "core/sound_catalogue.h"

namespace {

constexpr arena_plan plan{.bgm = 16, .start_x = 50, .start_y = 420, .background = 15};
// In form 2 each counting frame returns at once. From 20000 the counter takes five frames to reach
// 20005, wakes the figure in the sixth and shows the pages in the seventh.
constexpr intro_form intro_plan{.form = 2, .limit = 20005, .modal_count = true};
// The second form's background and music; the music is played, not stored.
constexpr int32_t second_background = 17;
constexpr int32_t second_music = 24;
// The first form's spawn brings spawn_count to 1 and the second form's spawn brings it to 2.
constexpr int32_t both_placed = 2;

constexpr page_text intro_pages[] = {
    {"あっ", "", "", "", 1, 0},
    {"あっ", "", "", "", 7, 1},
    {"え、えーと・・・", "よ、ようこそ・・・？", "", "", 7, 1},
    {"実はね・・・", "マリ、この世界の神様になったの！", "", "", 7, 1},
    {"・・・なんだそれは。", "何かのゲームか？", "", "", 1, 0},
    {"本当のことだ。", "", "", "", 3, 1},
    {"先生！？", "", "", "", 1, 0},
    {"実はつい先ほどまで、", "この世界の神は私だったのだ。", "", "", 3, 1},
    {"お前を導くため、", "神の身でありながら地上に降りていたのだよ。", "", "", 3, 1},
    {"そ、そうだったのか・・・。", "", "", "", 1, 0},
    {"ところが、神の座を留守にしている間に", "マリがやって来て、私は倒されてしまった。", "", "", 3, 1},
    {"だがマリには、世界のマナの秩序を", "保つことはできん。", "このままでは世界が乱れてしまう。", "", 3, 1},
    {"エレレレよ、マリを倒し、", "私の後を継いで神となるのだ！", "", "", 3, 1},
    {"いいよ、受けて立つ！", "シカさん、勝負だよ！", "", "", 7, 1},
    {"本人を置いて話が進んでいく・・・。", "・・・まあいい、やってやる！", "", "", 1, 0},
};
constexpr page_text closing_pages[] = {
    {"やったか！？", "", "", "", 1, 1},
    {"う・・・うぅぅ・・・", "", "", "", 7, 0},
    {"！？", "", "", "", 1, 1},
};
static_assert(pages_fit(intro_pages) && pages_fit(closing_pages));

// The ground from y 450: code 4 at both ends, code 6 between.
constexpr const char* field_rows[] = {
    "00000000000000", "00000000000000", "00000000000000", "00000000000000",
    "00000000000000", "00000000000000", "00000000000000", "00000000000000",
    "00000000000000", "46666666666664", "46666666666664", "46666666666664",
    "46666666666664", "46666666666664", "46666666666664", "46666666666664",
    "46666666666664", "46666666666664", "46666666666664", "46666666666664",
};
constexpr auto field_table = tile_rows<14, 20>(field_rows);

}  // namespace

void stage97::build() {
  build_arena(plan);
  use_enemy_slots<1>(gods);
  park_intro(intro, intro_pages);
  set_pages(closing, {parked, parked, 0}, closing_pages);
  map.load(700, 1000, field_table);
}

void stage97::place_enemies() {
  if (first_placement()) spawn_enemy(gods, 600, 420, 0);
  // The second form takes the one slot once the first has finished dying.
  if (spawn_count == 1 && gods[0].alive == 0) {
    background = second_background;
    // play_bgm leaves the stored bgm unchanged.
    play_bgm(second_music);
    spawn_enemy(second_forms, gods[0].x, gods[0].y, 0);
  }
}

void stage97::script(deer& player) {
  const intro_step intro_now = run_intro(intro, player, intro_plan);
  // While the intro is still counting, nothing else runs, including the clear test.
  if (intro_now == intro_step::counting) return;
  if (intro_now == intro_step::shown) {
    play_bgm(bgm_silence);  // silence again, the stored number unchanged
    darken_on();
  }
  // The test requires both placements, so the first form's death alone never clears the cell.
  const bool beaten = spawn_count == both_placed && boss_down_after_intro(second_forms[0], intro);
  clear_when(player, beaten, no_damage(), &closing);
}

void stage97::award_clear(deer& player) { grant(player, awards::clear_10); }

void stage97::award_great(deer& player) { grant(player, awards::great_10); }
