#include "stages/stage96.h"

#include <cstddef>

#include "actors/deer.h"
#include "stages/stage87.h"

namespace {

constexpr passage_plan plan{.music = 10, .background = 12, .start_x = 0, .start_y = 720,
                            .map_width = 2000, .map_height = 1000};

constexpr page_text intro_pages[] = {
    {"ここが神の居城・・・。", "", "", "", 1, 0},
};
constexpr page_text ai_pages[] = {
    {"・・・・・。", "", "", "", 19, 1},
    {"アイじゃないか。", "", "", "", 1, 0},
    {"フフフ・・・・。。", "あなたは身も心も美しい鹿ね・・・。", "", "", 19, 1},
    {"えっ", "照れますなあ！", "", "", 1, 0},
    {"きれいなものを見ていると、", "壊さずにはいられない！", "", "", 19, 1},
    {"なんで！", "", "", "", 1, 0},
};
static_assert(pages_fit(intro_pages) && pages_fit(ai_pages) && std::size(ai_pages) == 6);

// On the hall's floor.
constexpr figure_place ai_place{.x = 700, .y = 700, .look = 11};

// Ai stands only once this cell is cleared (or great).
constexpr std::size_t ai_waits_after = 98;
constexpr int32_t cleared = 2;

// The first starts half inside the left end of the slab of row 11.
constexpr unit_at spirit_points[] = {{850, 550, 1}, {1900, 200, 0}};
constexpr unit_at walker_points[] = {{1350, 350, 1}, {1600, 150, 1}};

constexpr door_record exit_door{.x = 1950, .y = 100, .to = {.x = 0, .y = 520, .stage = 147}};
constexpr door_target ai_arena{.x = 0, .y = 400, .stage = 151};


}  // namespace

void stage96::build() {
  build_passage(plan, sanctuary_way::tiles());
  use_enemy_slots<20>(fire_spirits);
  set_pages(ai, ai_place, ai_pages);
  ai.active = 0;
  park_intro(intro, intro_pages);
  set_static_door(exit_door);
}

void stage96::place_enemies() {
  if (!first_placement()) return;
  place_all(fire_spirits, spirit_points);
  place_all(walkers, walker_points);
}

// The intro's counting frames go on to Ai as well.
void stage96::script(deer& player) {
  run_intro(intro, player, passage_intro::third_frame);
  meet_ai(player);
}

void stage96::draw_extra() { draw_if_active(ai); }

// Her arena counts only its own kills.
void stage96::meet_ai(deer& player) {
  if (player.stage_results[ai_waits_after] < cleared) return;
  ai.active = 1;
  if (!talk(ai, player)) return;
  set_kill_count(0);
  open_immediate_door(ai_arena.x, ai_arena.y, ai_arena.stage);
}
