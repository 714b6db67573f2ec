#include "stages/stage85B.h"

#include "actors/deer.h"

namespace {

constexpr arena_plan plan{.bgm = 8, .start_x = 50, .start_y = 50, .background = 12};

constexpr page_text closing_pages[] = {
    {"やっぱりマリは強いね。", "それじゃ、またね！", "", "", 19, 1},
    {"なんだか楽しかったな。", "", "", "", 7, 0},
};
static_assert(pages_fit(closing_pages));

constexpr std::size_t slow_movement = 19;

}  // namespace

void stage85B::build() {
  use_enemy_slots<1>(rivals);
  build_duel(plan, closing, closing_pages, rival_hall_table);
}

void stage85B::place_enemies() {
  if (first_placement()) spawn_enemy(rivals, duel_x, duel_y, duel_facing);
}

// Set every frame, so the skill is at hand in this fight and stays
// learned whether the duel is won or not.
void stage85B::script(deer& player) {
  player.skills[slow_movement] = 1;
  finish_duel(player, closing);
}

void stage85B::award_great(deer& player) {
  grant_flag(player, "スキル「低速移動」を会得した！", "", player.skills[slow_movement]);
}
