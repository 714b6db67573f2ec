/*
 * Builds the fight against the parents in one arena: one enemy slot holding a single mandf, an
 * intro that a timer wakes and shows with the fight music, and closing pages shown at the clear.
 * Each frame the script first runs the intro and then passes the clear test to clear_when. The
 * great depends on no_damage.
 */
#include "stages/stage95.h"

#include "actors/deer.h"
#include "stages/parents_placement.h"

namespace {

constexpr arena_plan plan{.bgm = 16, .start_x = 50, .start_y = 570, .background = 3};
// Form 1 from the parked x of 20000 counts to 20001, then to 20002 and wakes, and shows the pages
// in the third frame; modal_count notes each counting frame as modal.
constexpr intro_form intro_plan{.form = 1, .limit = 20002, .modal_count = true};
constexpr int32_t fight_music = 14;

constexpr page_text intro_pages[] = {
    {"あれ？", "父さんと母さん・・・？", "", "", 1, 0},
    {"あら、エレレレ。", "戦争が無事に終わって本当によかったわね。", "", "", 12, 1},
    {"二人とも、どうしてこんな所に？", "", "", "", 1, 0},
    {"なに、ちょっと散歩にな。", "それにしても、こんな所まで来られるほど", "強くなったとはな。", "", 13, 1},
    {"（ゴロゾに飛ばされて来たなんて", "とても言えない・・・）", "", "", 1, 0},
    {"せっかくだから、世界を救った勇者さんに", "挑戦させてもらおうかしら。", "", "", 12, 1},
    {"二人同時に！？", "", "", "", 1, 0},
};
constexpr page_text closing_pages[] = {
    {"参った、完敗だ。", "", "", "", 13, 1},
    {"まあ、世界を救った勇者だからな！", "", "", "", 1, 0},
};
static_assert(pages_fit(intro_pages) && pages_fit(closing_pages));

// Open from the top, the ground of code 3 from y 600.
constexpr const char* field_rows[] = {
    "0000000000000", "0000000000000", "0000000000000", "0000000000000", "0000000000000",
    "0000000000000", "0000000000000", "0000000000000", "0000000000000", "0000000000000",
    "0000000000000", "0000000000000", "3333333333333", "3333333333333", "3333333333333",
    "3333333333333", "3333333333333", "3333333333333", "3333333333333", "3333333333333",
};
constexpr auto field_table = tile_rows<13, 20>(field_rows);

}  // namespace

void stage95::build() {
  build_arena(plan);
  // Only parents[0] gets a slot, so the pair counts as one unit and one kill ends the fight.
  use_enemy_slots<1>(parents);
  park_intro(intro, intro_pages);
  // The closing figure waits off the map at the parked point until clear_when shows it.
  set_pages(closing, {parked, parked, 0}, closing_pages);
  // The map is 650 px wide and 1000 px high.
  map.load(650, 1000, field_table);
}

void stage95::place_enemies() { place_parents(*this, parents); }

void stage95::script(deer& player) {
  run_intro(intro, player, intro_plan, fight_music);
  // The first kill clears the cell.
  clear_when(player, kill_count() == 1, no_damage(), &closing);
}

// One body serves both awards.
void stage95::award_clear(deer& player) { grant(player, awards::clear_5); }

void stage95::award_great(deer& player) { award_clear(player); }
