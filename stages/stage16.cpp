#include "stages/stage16.h"

#include "actors/deer.h"

namespace {

constexpr passage_plan plan{.music = 3, .background = 1, .start_x = 950, .start_y = 750,
                            .map_width = 1000, .map_height = 1000};
constexpr int32_t talk_music = 16;   // silence while he turns
constexpr int32_t fight_music = 2;
constexpr int32_t towers_to_kill = 5;
constexpr int32_t glide_skill = 10;

// Just left of the start point, on the floor.
constexpr figure_place boy_at{900, 750, 4};

constexpr page_text boy_pages[] = {
    {"あ、エレレレサン", "", "", "", 11, 1},
    {"おじいちゃんの形見を取り返したよ！", "", "", "", 1, 0},
};
constexpr page_text turn_pages[] = {
    {"・・・", "", "", "", 11, 1},
    {"なぜキサマがそれを！", "俺から盗んだな！殺す！", "", "", 11, 1},
};
constexpr page_text narration_pages[] = {
    {"グハァッ", "", "", "", 11, 1},
    {"この事件は", "祖父への愛と", "すれ違いが生んだ", "とても悲しい事件でした。", 0, 0},
};
static_assert(pages_fit(boy_pages) && pages_fit(turn_pages) && pages_fit(narration_pages));

// The towers stand on the right, at x 800, each after the one before it
// dies; the first takes the boy's place at the talk.
constexpr unit_at first_tower_at{800, 700, 0};
constexpr unit_at crumbling_at{600, 600, 0};
constexpr unit_at second_tower_at{800, 400, 0};
constexpr unit_at third_tower_at{800, 600, 0};
constexpr unit_at fourth_tower_at{800, 500, 0};
constexpr unit_at last_tower_at{800, 300, 0};
constexpr unit_at bird_at{875, 325, 0};
// The last tower steps to this x for one frame of each attack cycle.
constexpr int32_t last_tower_call_x = 799;
constexpr int32_t bird_hp = 50;
constexpr int32_t bird_power = 30;

constexpr const char* rows[] = {
    "11111111111111111111", "10000000000000000000", "10000000000000000000",
    "10000000000000000000", "10000000000000000000", "10000000000000000000",
    "11110000000000000000", "10000000000000000000", "10000000000000000000",
    "10000000000000000000", "10000000000000000000", "11110000000000000000",
    "10000000000000000000", "10000000000000000000", "10000000000000000000",
    "10000000000000000000", "11111111111111111111", "11111111111111111111",
    "11111111111111111111", "11111111111111111111",
};
constexpr auto table = tile_rows<20, 20>(rows);

}  // namespace

void stage16::build() {
  build_quota(plan, table);
  use_enemy_slots<20>(first_towers);
  set_pages(boy, boy_at, boy_pages);
  set_pages(boy_turns, boy_at, turn_pages);
  set_pages(narration, boy_at, narration_pages);
}

void stage16::place_enemies() {
  if (first_placement()) {
    place(crumbling, crumbling_at);
  } else if (wave_after_kills(2, 1)) {
    place(second_towers, second_tower_at);
  } else if (wave_after_kills(3, 2)) {
    place(third_towers, third_tower_at);
  } else if (wave_after_kills(4, 3)) {
    place(fourth_towers, fourth_tower_at);
  } else if (wave_after_kills(5, 4)) {
    place(last_towers, last_tower_at);
  } else if (spawn_count >= 6 && last_towers[0].x == last_tower_call_x &&
             last_towers[0].alive != 0) {
    // The alive test: a tower beaten in its step-left frame keeps that x.
    const int32_t i = place(birds, bird_at);
    if (i >= 0) birds[static_cast<std::size_t>(i)].set_hp_and_power(bird_hp, bird_power);
  }
}

void stage16::script(deer& player) {
  if (boy.active != 0 && talk(boy, player)) {
    switch_music(talk_music);
    boy_turns.act(player);
    boy.active = 0;
    place(first_towers, first_tower_at);
    switch_music(fight_music);
  }
  clear_at_target(kill_count() >= towers_to_kill, last_towers[0], player, &narration);
}

void stage16::draw_extra() { draw_if_active(boy); }

void stage16::award_clear(deer& player) {
  grant_own_flag(player, "スキル「グライド」を会得した！", "", player.skills[glide_skill]);
}
