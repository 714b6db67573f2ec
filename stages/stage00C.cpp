/*
 * Runs the king's hall. A controls page counts up and shows once, three hall figures are
 * registered with the stage, and the script runs the king itself. When the king's update returns
 * update_modal, the clear state becomes 2 and the music goes silent.
 */
#include "stages/stage00C.h"

#include "core/sound_catalogue.h"

namespace {

// hall[0] starts at x 2000 and gains 1 each script frame. It reaches 2005 in the fifth frame, the
// first value above 2004.
constexpr int32_t controls_opens_after = 2004;  // the fifth script frame

constexpr page_text controls_pages[] = {
    {"↑キー：話しかける", "↓キー：文字をおくる", "Ｘキー：ジャンプ", "Ｚキー：攻撃", 0, 1},
};
constexpr page_text figure_a_pages[] = {
    {"ここは王の間だ・・", "って、お前は、戦士エレレレじゃないか。", "", "", 2, 1},
};
constexpr page_text figure_b_pages[] = {
    {"あ！虫だ！", "まちがえた！鹿だ！", "", "", 2, 1},
};
constexpr page_text figure_c_pages[] = {
    {"我々精霊とニンゲンの戦争は", "日々激化している。", "", "", 2, 1},
    {"しかし、なぜニンゲンは", "我々に戦争を仕掛けたのだろうか。", "以前は共存していたのに・・。", "", 2, 1},
};
// Twelve pages of the king's dialogue.
constexpr page_text king_pages[] = {
    {"やあエレレレ。", "", "", "", 24, 1},
    {"王よ！", "私は、このニンゲンと精霊の", "無益な戦争に耐えられません。", "", 1, 0},
    {"ふむ、私もだ。", "ニンゲンの王は聡明で人望のある男だったはず。",
     "いったいなぜ我々精霊に戦争を仕掛けてきたのか・・。", "", 24, 1},
    {"ならば私がニンゲンの城まで行き、", "ニンゲンの王と話してきます！", "", "", 1, 0},
    {"行ってくれるか！・・・だが、ニンゲンの城は遠い。", "行くとすれば、戦地を横切ることになるだろう。",
     "ニンゲンだけでなく、テンションあがった精霊も、", "お前に襲い掛かるかもしれん。", 24, 1},
    {"特に気になるのは魔術師ゴロゾ・・。", "我々精霊の中でも異端の存在。", "奴は生粋の戦闘狂だ・・・。",
     "おそらく戦争を心から楽しんでいるだろう。", 24, 1},
    {"お前が戦争を止めに行くことを知ったら、", "妨害をしてくるに違いない。",
     "ヤツは危険だ。気をつけるのだぞ。", "", 24, 1},
    {"はい。", "", "", "", 1, 0},
    {"あと、ニンゲンにマリという戦士がいるらしい。", "こいつはとてつもなく強いらしい。",
     "戦いにならぬよう気をつけるのだぞ。", "といっても、どんなヤツかまったく情報がないが。", 24, 1},
    {"ウワサはきいたことがあります。", "最近、恐ろしく強いニンゲンが出現したと。",
     "まあいいか。行ってきます。", "", 1, 0},
    {"いってらっしゃい。", "", "", "", 24, 1},
    {"こうして、", "鹿の勇者エレレレの旅が始まった。", "", "", 0, 1},
};
static_assert(pages_fit(controls_pages) && pages_fit(figure_a_pages) &&
              pages_fit(figure_b_pages) && pages_fit(figure_c_pages) && pages_fit(king_pages));

// A corridor under a three-row ceiling, the floor stepping up to the dais.
constexpr const char* hall_rows[] = {
    "66666666666666666666", "66666666666666666666", "66666666666666666666",
    "00000000000000000006", "00000000000000000006", "00000000000000000006",
    "00000000000000006666", "00000000000666666666", "00000666666666666666",
    "66666666666666666666", "66666666666666666666", "66666666666666666666",
    "66666666666666666666", "66666666666666666666", "66666666666666666666",
    "66666666666666666666", "66666666666666666666", "66666666666666666666",
    "66666666666666666666", "66666666666666666666",
};
// 20 x 20 cells make the 1000 x 1000 hall. The floor steps up from row 9 (y 450) to row 8 (columns
// 5-19, y 400), row 7 (columns 11-19, y 350) and row 6 (columns 16-19, y 300). Column 19 walls off
// rows 3-5.
constexpr auto hall_table = tile_rows<20, 20>(hall_rows);

}  // namespace

void stage00C::build() {
  bgm = 3;
  door_count = 0;
  start_x = 0;
  start_y = 420;
  background = 6;
  // The hall places no enemies.
  use_no_enemy_slots();
  // Parked at (2000, 2000), off the map; its x doubles as the frame counter in script.
  set_pages(hall[0], {2000, 2000, 1}, controls_pages);
  set_pages(hall[1], {250, 350, 1}, figure_a_pages);
  set_pages(hall[2], {600, 300, 1}, figure_c_pages);
  set_pages(hall[3], {350, 350, 1}, figure_b_pages);
  // The king stands at (900, 250), column 18, on the top step at y 300.
  set_pages(king, {900, 250, 16}, king_pages);
  // Only the three hall figures are registered, so the script updates the king and draw_extra
  // draws him.
  register_objects(1, {&hall[1], &hall[2], &hall[3]});
  map.load(1000, 1000, hall_table);
}

void stage00C::script(deer& player) {
  Messenger& controls = hall[0];
  // active is cleared right after show, so the controls page opens only once.
  if (controls.active != 0) {
    ++controls.x;
    if (controls.x > controls_opens_after) {
      controls.show(player);
      controls.active = 0;
    }
  }
  if (king.update(player) == OBJECT::update_modal) {
    clear_state = 2;
    play_bgm(bgm_silence);
  }
}

void stage00C::draw_extra() {
  if (king.active != 0) king.draw();
}
