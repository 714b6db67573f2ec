/*
 * Sets up a wave arena with 40 enemy slots for a single watchdog, lays a floor of steps, and runs
 * three intro pages before the clear. The clear and great awards each set one flying-weapon flag.
 */
#include "stages/stage38.h"

#include "actors/deer.h"

namespace {

constexpr wave_plan plan{.bgm = 20, .background = 12};
constexpr int32_t slots = 40;

// This is the page face for the watchdog's lines, paired with 1; the other speaker's page uses 3
// and 0.
constexpr int32_t watchdog_face = 10;
constexpr page_text intro_pages[] = {
    {"プルチン！", "", "", "", watchdog_face, 1},
    {"こやつ、地上にばらまかれた", "混沌の種によく似ておる・・・。",
     "ヤツの主が作った番犬というわけか。", "", 3, 0},
    {"ワレハ神域ノ番犬、プルチン！", "引キ返セ。サモナクバ死アルノミ！", "", "", watchdog_face, 1},
};
static_assert(pages_fit(intro_pages));

constexpr int32_t earth_shot = 2;
constexpr int32_t spirit_force = 3;

}  // namespace

void stage38::build() {
  build_arena(plan);
  use_enemy_slots<slots>(watchdogs);
  park_intro(intro, intro_pages);
}

void stage38::place_enemies() {
  if (!first_placement()) return;
  lay_floor(steps);
  spawn_enemy(watchdogs, 250, 30, 1);
}

void stage38::script(deer& player) {
  intro_and_clear(intro, player, 1);
}

void stage38::award_clear(deer& player) {
  grant_own_flag(player, "クリア特典！", "マナウェポン「スピリット・フォース」を会得した！",
             player.flying_weapons_owned[spirit_force]);
}

void stage38::award_great(deer& player) {
  grant_own_flag(player, "グレート特典！", "マナウェポン「アースショット」を会得した！",
             player.flying_weapons_owned[earth_shot]);
}
