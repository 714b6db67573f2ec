/*
 * Sets up cell 48's rematch as a wave arena. build loads the plan, sizes 15 enemy slots by the
 * lieutenants and parks the intro. It also places the closing pages at a parked spot.
 * place_enemies puts down the boss and the floor of steps, and script runs the fight with its own
 * music.
 */
#include "stages/stage48.h"

namespace {

constexpr wave_plan plan{.bgm = 16, .background = 12};
// Passed to fight_boss for the fight itself, apart from the plan's bgm of 16.
constexpr int32_t fight_music = 18;
// 15, the size of both the lieutenants and steps arrays.
constexpr int32_t slots = 15;

// Speaker values for each page's fifth field; the teacher's pages carry 0 in the sixth field and
// the lieutenant's 1.
constexpr int32_t teacher = 3;
constexpr int32_t lieutenant = 15;
constexpr page_text intro_pages[] = {
    {"目的地まで、あと少しじゃな。", "", "", "", teacher, 0},
    {"待てい！", "", "", "", lieutenant, 1},
    {"お主は・・・！", "ゴロゾ四天王の一人、ザナサルか！", "", "", teacher, 0},
    {"いかにも。", "貴様のおかげで、ゴロゾの洗脳から", "解き放たれることができた。",
     "", lieutenant, 1},
    {"だが、負けたままでは気が済まん！", "山で鍛え直した俺の力、見せてやる。", "いざ、尋常に勝負！",
     "", lieutenant, 1},
};
constexpr page_text closing_pages[] = {
    {"ぐわあああっ！", "", "", "", lieutenant, 1},
    {"はぁ、はぁ・・・。", "なんとか勝ったわい。", "", "", teacher, 0},
    {"くっ・・・また一から修行のやり直しだ！", "", "", "", lieutenant, 1},
    {"さて、先を急ぐとするか。", "もうすぐ着くはずじゃ。", "", "", teacher, 0},
};
static_assert(pages_fit(intro_pages) && pages_fit(closing_pages));

}  // namespace

void stage48::build() {
  build_arena(plan);
  use_enemy_slots<slots>(lieutenants);
  park_intro(intro, intro_pages);
  set_pages(closing, {parked, parked, 0}, closing_pages);
}

void stage48::place_enemies() { place_boss_and_floor(lieutenants, steps); }

void stage48::script(deer& player) { fight_boss(intro, closing, player, fight_music); }

void stage48::award_clear(deer& player) { grant(player, awards::stars_4); }

void stage48::award_great(deer& player) { grant(player, awards::great_4); }
