/*
 * Sets up a boss arena from its plan and supplies the shared script steps: the once-only clear,
 * the one-time final-phase warning, and the lessons' intro followed by their clear.
 */
#include "stages/boss_arena.h"

#include "core/sound_catalogue.h"

void boss_arena::build_arena(const arena_plan& plan) {
  bgm = plan.bgm;
  door_count = 0;
  start_x = plan.start_x;
  start_y = plan.start_y;
  background = plan.background;
}

void boss_arena::clear_when(deer& player, bool beaten, bool great_now, Messenger* closing) {
  // Returning once clear_state is 1 keeps the closing pages and the great from firing again in
  // later frames.
  if (!beaten || clear_state == 1) return;
  if (closing != nullptr) show_once(*closing, player);
  clear_state = 1;
  if (great_now) great = 1;
}

bool boss_arena::warn_of_final_phase(const ENEMY& boss, Messenger& warning, deer& player,
                                     bool show_pages) {
  if (boss.state != final_phase_state || warning.active == 0) return false;
  // Zeroing active before anything else makes every later frame fail the test above, so the
  // warning fires only once.
  warning.active = 0;
  if (show_pages) warning.show(player);
  play_bgm(bgm_silence);
  darken_on();
  return true;
}

void boss_arena::run_lesson(Messenger& intro, deer& player) {
  constexpr intro_form lesson_intro{.form = 2, .limit = 20005, .modal_count = false};
  constexpr int32_t lesson_music = 5;
  run_intro(intro, player, lesson_intro, lesson_music);
  clear_when(player, kill_count() == 1, no_damage());
}
