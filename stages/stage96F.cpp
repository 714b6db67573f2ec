#include "stages/stage96F.h"

#include "actors/deer.h"
#include "core/sound_catalogue.h"

namespace {

// Entered only through the door of cell 96; the start point is never read.
constexpr arena_plan plan{.bgm = 8, .start_x = 50, .start_y = 50, .background = 12};
constexpr figure_place parked_place{stage_frame::parked_award, stage_frame::parked_award, 0};
// The first form and its boards, placed once; the true form follows the
// first kill, so the room has placed this many when it comes.
constexpr int32_t first_placements = 9;
constexpr int32_t kills_to_clear = 2;

constexpr page_text closing_pages[] = {
    {"グッ", "", "", "", 18, 1},
    {"ハート型のスーツの中身は・・・", "目玉だったのか・・・！", "", "", 1, 0},
    {"こんな醜い目玉、見られたくなかった・・・。", "だからずっとスーツで隠していたのに・・・。", "", "",
     18, 1},
    {"もったいない！", "", "", "", 1, 0},
    {"！？", "", "", "", 18, 1},
    {"こんなに美しい角膜をしているのに！", "", "", "", 1, 0},
    {"エレレレは眼球フェチだった。", "", "", "", 0, 0},
    {"2人は結婚した。", "", "", "完", 0, 0},
};
static_assert(pages_fit(closing_pages));

// A ceiling two rows deep and the ground at y 700.
constexpr const char* hall_rows[] = {
    "22222222222222", "22222222222222", "00000000000000", "00000000000000",
    "00000000000000", "00000000000000", "00000000000000", "00000000000000",
    "00000000000000", "00000000000000", "00000000000000", "00000000000000",
    "00000000000000", "00000000000000", "22222222222222", "22222222222222",
    "22222222222222", "22222222222222", "22222222222222", "22222222222222",
};
constexpr auto hall_table = tile_rows<14, 20>(hall_rows);

struct board_point {
  int32_t x, y;
};
// Ledges at both sides, the arrival one at (0, 430), and four boards
// under the guardian.
constexpr std::array<board_point, 8> board_points{{
    {0, 270}, {650, 270}, {0, 430}, {650, 430}, {250, 550}, {300, 550}, {350, 550}, {400, 550},
}};

}  // namespace

void stage96F::build() {
  build_arena(plan);
  use_enemy_slots<30>(guardians);
  set_pages(closing, parked_place, closing_pages);
  map.load(700, 1000, hall_table);
}

void stage96F::place_enemies() {
  if (!first_placement()) return;
  spawn_enemy(guardians, 250, 350, 1);
  for (const board_point& p : board_points) spawn_enemy(boards, p.x, p.y, 1);
}

void stage96F::script(deer& player) {
  const ai4& guardian = guardians[0];
  // Silence once the guardian is worn below four fifths; never restarted.
  if (spawn_count > 0 && guardian.hp < (4 * guardian.max_hp) / 5 && bgm != bgm_silence) {
    switch_music(bgm_silence);
  }
  if (kill_count() == 1 && spawn_count == first_placements) {
    spawn_enemy(true_forms, guardian.x, guardian.y, 1);
  }
  clear_when(player, kill_count() == kills_to_clear, true, &closing);
}

void stage96F::award_clear(deer& player) { grant(player, awards::clear_10); }

void stage96F::award_great(deer& player) {
  grant_flag(player, "クリア特典！", "マナウェポン「エデン」をゲット！", player.weapons_owned[21]);
}
