/*
 * Runs the finale in cell 77 as a chain of phases stored in intro_a.x. After a two-part intro,
 * each fallen form of the king spawns the next, and the third form's signal starts the holy brave.
 * The third form's fall brings the king back into the hall, and talking to him plays the ending.
 * script tries the phase checks in order and ends the frame at the first one that acts. Each check
 * needs its own phase value and returns false once clear_state is 1.
 */
#include "stages/stage77.h"

#include "actors/deer.h"
#include "core/quit.h"
#include "core/sound_catalogue.h"

namespace {

constexpr arena_plan plan{.bgm = 3, .start_x = 50, .start_y = 420, .background = 10};
constexpr int32_t talk_music = 2;
constexpr int32_t second_form_music = 21;
constexpr int32_t turning_music = 6;
constexpr int32_t king_look = 12;
// Where the king is moved when the third form falls; until then he sits at the parked place set in
// build.
constexpr figure_place king_restored_at{300, 400, king_look};
// third_form_turns compares the third form's animation counter with this value.
constexpr int32_t third_form_signal = 1;  // its animation counter at the turn

constexpr page_text intro_a_pages[] = {
    {"何者だ・・・。", "この王の間に、何の用だ。", "", "", 17, 1},
    {"私は精霊のエレレレ。", "ニンゲンの王よ、あなたと話をしに来ました。", "", "", 1, 0},
    {"ほう・・・。", "戦争を止めに来た精霊がいると聞いていたが、", "貴様のことか。", "", 17, 1},
    {"王よ、教えてください！", "なぜニンゲンは精霊に戦争を仕掛けたのですか！？", "以前は共存していたはずです！", "", 1, 0},
};
constexpr page_text intro_b_pages[] = {
    {"ク・・・ククク・・・。", "", "", "", 17, 1},
    {"！？", "", "", "", 1, 0},
    {"理由など無い・・・。", "この体が、戦争の混沌を欲しているのだ・・・！", "", "", 17, 1},
    {"邪魔をするなら、貴様もここで死ぬがいい！", "", "", "", 17, 1},
};
constexpr page_text second_form_pages[] = {
    {"グオオオオオオッ！！", "", "", "", 17, 1},
    {"な、なんだ・・・？", "様子がおかしいぞ・・・！", "", "", 1, 0},
    {"ククク・・・クハハハハ！！", "", "", "", 17, 1},
    {"姿が変わっていく・・・。", "こいつ、本当にニンゲンなのか！？", "", "", 1, 0},
};
constexpr page_text power_pages[] = {
    {"力が・・・力があふれてくる・・・！！", "もはや誰にも止められんぞ！", "", "", 17, 1},
    {"なんて力だ・・・。", "こんな相手に、勝てるわけがない・・・。", "", "", 1, 0},
    {"・・・いや、", "", "", "", 1, 0},
    {"ここで諦めるわけにはいかない！", "", "", "", 1, 0},
};
constexpr page_text hope_pages[] = {
    {"私は、みんなの希望を背負ってここまで来たんだ。", "", "", "", 1, 0},
    {"精霊の王、師匠、町のみんな・・・", "みんなの思いを、無駄にはしない！", "", "", 1, 0},
};
constexpr page_text holy_brave_pages[] = {
    {"エレレレが内に秘めた力", "「ホーリー・ブレイブ」を発動し、", "無敵のバリアに包まれた！", "", 0, 0},
    {"バリアが消える前に全てを終わらせよう！", "", "", "", 0, 0},
};
constexpr page_text king_pages[] = {
    {"・・・ここは・・・？", "私は、長い夢を見ていたような・・・。", "", "", 17, 1},
    {"王よ、正気に戻られたのですね。", "", "", "", 1, 0},
    {"(中略)", "・・・というわけで、魔術師ゴロゾもいなくなった今、", "精霊たちはニンゲンとの和平を望んでいます。", "",
     1, 0},
    {"どうか、戦争の終わりを宣言してください。", "", "", "", 1, 0},
    {"すまなかった・・・。", "すぐに戦争を終わらせよう。", "", "", 17, 0},
};
static_assert(pages_fit(intro_a_pages) && pages_fit(intro_b_pages) &&
              pages_fit(second_form_pages) && pages_fit(power_pages) && pages_fit(hope_pages) &&
              pages_fit(holy_brave_pages) && pages_fit(king_pages));

// The king's hall: a ceiling, eight rows of air, the floor at y 450.
constexpr const char* hall_rows[] = {
    "6666666666666", "0000000000000", "0000000000000", "0000000000000", "0000000000000",
    "0000000000000", "0000000000000", "0000000000000", "0000000000000", "6666666666666",
    "6666666666666", "6666666666666", "6666666666666", "6666666666666", "6666666666666",
    "6666666666666", "6666666666666", "6666666666666", "6666666666666", "6666666666666",
};
constexpr auto hall_table = tile_rows<13, 20>(hall_rows);

}  // namespace

void stage77::build() {
  build_arena(plan);
  // Slots are reserved for first_forms only.
  use_enemy_slots<3>(first_forms);
  park_intro(intro_a, intro_a_pages);
  const figure_place parked_figure{parked, parked, 0};
  set_pages(intro_b, parked_figure, intro_b_pages);
  set_pages(second_form_scene, parked_figure, second_form_pages);
  set_pages(power_scene, parked_figure, power_pages);
  set_pages(hope_scene, parked_figure, hope_pages);
  // The king alone is parked with king_look, the same look that king_restored_at gives.
  set_pages(king, {parked, parked, king_look}, king_pages);
  set_pages(holy_brave_scene, parked_figure, holy_brave_pages);
  map.load(650, 1000, hall_table);
}

void stage77::place_enemies() {
  if (first_placement()) spawn_enemy(first_forms, 500, 300, 0);
}

void stage77::script(deer& player) {
  // run_intro gates the rest. While it is counting, nothing else runs; on the frame it reports
  // shown, the second intro plays and the talk music starts; the phase checks below run only once
  // it is done.
  switch (run_intro(intro_a, player, long_intro, bgm_silence)) {
    case intro_step::counting: return;
    case intro_step::shown:
      intro_b.act(player);
      switch_music(talk_music);
      return;
    case intro_step::done: break;
  }
  // The short-circuit means at most one phase advances per frame, and talk_to_king runs only on
  // frames where none of them acts.
  if (first_form_down(player) || second_form_down() || third_form_turns(player) ||
      third_form_down()) {
    return;
  }
  talk_to_king(player);
}

bool stage77::first_form_down(deer& player) {
  // It acts once, because it moves intro_a.x on and the first test then fails on later frames.
  if (intro_a.x != first_form_fight || first_forms[0].alive != 0 || clear_state == 1) return false;
  switch_music(bgm_silence);
  intro_a.x = second_form_fight;
  second_form_scene.act(player);
  // The second form enters near the top of the hall, and the darkening that follows lasts until
  // the third form falls.
  spawn_enemy(second_forms, 450, 50, 0);
  darken_on();
  switch_music(second_form_music);
  return true;
}

bool stage77::second_form_down() {
  if (intro_a.x != second_form_fight || second_forms[0].alive != 0 || clear_state == 1) {
    return false;
  }
  switch_music(bgm_silence);
  intro_a.x = third_form_fight;
  // No scene plays at this change; the third form spawns near the left of the hall.
  spawn_enemy(third_forms, 125, 50, 0);
  return true;
}

// The turn comes when the third form first signals it; a third form that
// falls before its signal skips the turn, so the king can still be reached.
bool stage77::third_form_turns(deer& player) {
  if (intro_a.x != third_form_fight || clear_state == 1) return false;
  const ningenking3& form = third_forms[0];
  // A form already dead skips the scenes and the barrier. On the next frame third_form_down finds
  // it dead and brings the king back.
  if (form.alive == 0) {
    intro_a.x = holy_brave_fight;
    return true;
  }
  // Any other counter value waits; the turn happens only on a frame where the counter equals
  // third_form_signal.
  if (form.get_anim_counter() != third_form_signal) return false;
  power_scene.act(player);
  switch_music(turning_music);
  hope_scene.act(player);
  // The phase moves on before the barrier starts, so a later frame with the same counter value
  // cannot replay these scenes.
  intro_a.x = holy_brave_fight;
  player.start_holy_brave();
  holy_brave_scene.act(player);
  return true;
}

bool stage77::third_form_down() {
  if (intro_a.x != holy_brave_fight || third_forms[0].alive != 0 || clear_state == 1) {
    return false;
  }
  // This places the king in the hall at king_restored_at and ends the darkening begun with the
  // second form.
  intro_a.x = king_restored;
  king.x = king_restored_at.x;
  king.y = king_restored_at.y;
  darken_off();
  return true;
}

// Until the third form is down the king stands far out of reach. A talk
// cut short by a closed window counts as finished: the run is ending.
void stage77::talk_to_king(deer& player) {
  // Read before the update, so a quit raised during the king's talk can be told apart from one
  // already pending.
  const bool quitting_before = quit_requested();
  // An update result of 2 counts as the talk finished.
  const bool talked = king.update(player) == 2;
  if (talked || (!quitting_before && quit_requested())) play_ending(player, ending);
}

void stage77::draw_extra() {
  // The king is drawn only while active is 1.
  if (king.active == 1) king.draw();
}

void stage77::award_clear(deer& player) {
  // skills[29] is the player entry handed to grant_flag with the message.
  grant_flag(player, "スキル「MSアップ5」を会得した！", "", player.skills[29]);
}

void stage77::award_great(deer& player) { grant(player, awards::great_5); }
