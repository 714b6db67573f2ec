#include "stages/stage76.h"

#include "actors/deer.h"
#include "platform/platform.h"

namespace {

constexpr arena_plan plan{.bgm = 16, .start_x = 50, .start_y = 500, .background = 16};
constexpr intro_form intro_plan{.form = 1, .limit = 20002, .modal_count = true};
constexpr int32_t fight_music = 9;

// The sorcerer's own cycles pass these counts once a turn: 1 in the first,
// 501 in the second.
constexpr int32_t first_cycle_turn = 1;
constexpr int32_t second_cycle_turn = 501;
constexpr int32_t second_cycle_start = 500;
// After the darkening the intro's counter moves on, so it happens once.
constexpr int32_t darkened = stage_frame::intro_shown + 1;

constexpr int32_t giant_room = 120;
constexpr int32_t giant_arrival_x = 50;
constexpr int32_t giant_arrival_y = 350;

constexpr page_text intro_pages[] = {
    {"ゴロゾッ･･･！！", "", "", "", 1, 0},
    {"四天王には足止めを命じておいたが・・・", "役立たずどもめ。", "", "", 4, 1},
    {"お前の復活の力は封じられた。", "もう生き返ることはできないぞ！", "", "", 1, 0},
    {"誰かが私に呪いをかけたようだナ・・・。", "だが、ここはニンゲンどもの墓場。", "本気で相手をしてやろう！", "", 4,
     1},
};
constexpr page_text closing_pages[] = {
    {"どうだ！！", "", "", "", 1, 0},
    {"グ・・・グォォォ・・・", "真の姿が・・・抑えきれぬ・・・！", "", "", 4, 1},
};
static_assert(pages_fit(intro_pages) && pages_fit(closing_pages));

}  // namespace

void stage76::build() {
  build_arena(plan);
  use_enemy_slots<10>(sorcerers);
  park_intro(intro, intro_pages);
  set_pages(closing, {parked, parked, 0}, closing_pages);
  map.load(700, 1000, closed_hall);
}

void stage76::place_enemies() {
  if (first_placement()) {
    spawn_enemy(sorcerers, 400, 400, 1);
    spawn_enemy(boards, 250, 500, 1);
    spawn_enemy(boards, 400, 500, 1);
    return;
  }
  raise_zombie();
}

// One zombie a turn of the sorcerer's cycle, at a random end of the hall.
// The turn is taken even when no slot is free for it.
void stage76::raise_zombie() {
  gorozo3& sorcerer = sorcerers[0];
  const int32_t counter = sorcerer.get_anim_counter();
  if (counter != first_cycle_turn && counter != second_cycle_turn) return;
  sorcerer.set_anim_counter(counter + 1);
  const int32_t facing = random_up_to(1);
  const int32_t x = 50 + 550 * random_up_to(1);
  spawn_enemy(zombies, x, 400, facing);
}

void stage76::script(deer& player) {
  const intro_step step = run_intro(intro, player, intro_plan, fight_music);
  const gorozo3& sorcerer = sorcerers[0];
  if (intro.x == intro_shown && step != intro_step::shown && spawn_count > 0 &&
      sorcerer.get_anim_counter() >= second_cycle_start && sorcerer.alive != 0) {
    darken_on();
    intro.x = darkened;
  }
  if (sorcerer.alive == 0 && spawn_count > 0) {
    show_once(closing, player);
    open_immediate_door(giant_arrival_x, giant_arrival_y, giant_room);
  }
}
