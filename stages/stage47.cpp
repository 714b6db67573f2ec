#include "stages/stage47.h"

#include "actors/deer.h"

namespace {

constexpr arena_plan plan{.bgm = 4, .start_x = 450, .start_y = 410, .background = 6};
constexpr intro_form intro_plan{.form = 1, .limit = 20002, .modal_count = true};
constexpr int32_t fight_music = 18;
constexpr figure_place intro_place{stage_frame::parked, 0, 4};
constexpr figure_place closing_place{900, 750, 4};

constexpr page_text intro_pages[] = {
    {"待てぃ！ここから先は通さんぞ、ニンゲン！", "・・・いや、ニンゲンではないな。", "なんだ、シカか。", "", 14, 1},
    {"で、でかい・・・！", "", "", "", 1, 0},
    {"そこを通してくれ！", "", "", "", 1, 0},
    {"なに？豚骨だと？", "ワシはラーメンなど知らんぞ。", "", "", 14, 1},
    {"と、豚骨・・・？", "", "", "", 1, 0},
    {"まあよい、通りたければワシを倒してみせよ。", "せいぜいワシを楽しませるがよい！", "", "", 14, 1},
    {"ワシはゴロゾ四天王の一人、", "村喰いのマトス！", "正々堂々と勝負せい！", "・・・ん？豚骨がどうした？", 14, 1},
    {"ゴロゾ四天王・・・！", "こいつ、ゴロゾの手下か！", "", "", 1, 0},
};
constexpr page_text closing_pages[] = {
    {"ぐぬぬ・・・", "ゴロゾ四天王が敗れるなど・・・", "あってはならんことだ・・・。", "", 14, 1},
    {"これほど強いのに、", "なぜゴロゾなんかに仕えているんだ？", "", "", 1, 0},
    {"ゴロゾなんかに・・・？", "", "", "", 14, 1},
    {"・・・うむ、それもそうだな。", "そもそもゴロゾとは誰だったか・・・。", "すっかり忘れてしもうたわ。", "", 14, 1},
    {"ニンゲンの拠点付近に、あと3人のゴロゾ四天王がいる。", "どいつも屈強な奴ばかりだ。", "気をつけるがよい。",
     "豚骨・・・？", 14, 1},
};
static_assert(pages_fit(intro_pages) && pages_fit(closing_pages));

// A thin ceiling, a tall open room and the ground at y 800.
constexpr auto room_table = [] {
  std::array<int32_t, 20 * 20> table{};
  for (std::size_t c = 0; c < 20; ++c) {
    table[c * 20] = 1;
    for (std::size_t r = 16; r < 20; ++r) table[c * 20 + r] = 6;
  }
  return table;
}();

struct board_point {
  int32_t x, y;
};
// Two rows of boards, placed right to left.
constexpr std::array<board_point, 14> board_points{{
    {900, 600}, {900, 450}, {750, 600}, {750, 450}, {600, 600}, {600, 450}, {450, 600},
    {450, 450}, {300, 450}, {300, 600}, {150, 600}, {150, 450}, {0, 450}, {0, 600},
}};

}  // namespace

void stage47::build() {
  build_arena(plan);
  use_enemy_slots<20>(eaters);
  set_pages(intro, intro_place, intro_pages);
  intro.active = 0;
  set_pages(closing, closing_place, closing_pages);
  map.load(1000, 1000, room_table);
}

void stage47::place_enemies() {
  if (!first_placement()) return;
  spawn_enemy(eaters, 600, 300, 0);
  for (const board_point& p : board_points) spawn_enemy(boards, p.x, p.y, 0);
}

void stage47::script(deer& player) {
  run_intro(intro, player, intro_plan, fight_music);
  clear_when(player, kill_count() == 1, no_damage(), &closing);
}

// Only in the frame between waking and showing, and off the map even then.
void stage47::draw_extra() {
  if (intro.active == 1) intro.draw();
}

void stage47::award_clear(deer& player) {
  grant_flag(player, "スキル「エコノミー」を会得した！", "", player.skills[14]);
}

void stage47::award_great(deer& player) { grant(player, awards::great_4); }
