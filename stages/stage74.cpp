/*
 * Sets up cell 74 as a boss arena: one seed on a short field, four spikes beside the field's one
 * block and a board above them. A parked intro runs through run_intro before the fight. The stage
 * clears on the first kill and grants a skill.
 */
#include "stages/stage74.h"

#include "actors/deer.h"

namespace {

constexpr arena_plan plan{.bgm = 16, .start_x = 50, .start_y = 400, .background = 3};
constexpr intro_form intro_plan{.form = 2, .limit = 20005, .modal_count = false};
constexpr int32_t fight_music = 20;

constexpr page_text intro_pages[] = {
    {"な、なんだ！？", "", "", "", 1, 0},
    {"ピギャアアアアア！！", "", "", "", 10, 1},
    {"なんだ、この姿は・・・", "前よりずっと恐ろしい形になっている！", "", "", 1, 0},
    {"ワレハ　カミガ　マイタ", "コントンノ　タネ・・・", "", "", 10, 1},
    {"混沌の・・・種？", "", "", "", 1, 0},
    {"そいつを倒すのだ！", "", "", "", 3, 0},
    {"先生！？", "どこにいるんですか？", "", "", 1, 0},
    {"魔法で遠くから話しかけている。", "", "", "", 3, 0},
    {"その個体は育ちすぎた。", "もはや放ってはおけん。", "", "", 3, 0},
    {"実が熟して混沌をまき散らす前に、", "なんとしても倒すのだ！", "", "", 3, 0},
    {"よくわからないけど・・・", "とにかく倒せばいいんだな！", "", "", 1, 0},
    {"ヤレルモノナラ", "ヤッテミロ・・・！", "", "", 10, 1},
};
static_assert(pages_fit(intro_pages));

// Open ground at y 450 with one block on it at x 300.
constexpr const char* field_rows[] = {
    "0000000000000", "0000000000000", "0000000000000", "0000000000000",
    "0000000000000", "0000000000000", "0000000000000", "0000000000000",
    "0000003000000", "3333333333333", "3333333333333", "3333333333333",
    "3333333333333", "3333333333333", "3333333333333", "3333333333333",
    "3333333333333", "3333333333333", "3333333333333", "3333333333333",
};
// 13 columns of 50 fill the 650-wide map. The block at column 6 is at x 300, in the row at y 400,
// resting on ground whose top row is at y 450.
constexpr auto field_table = tile_rows<13, 20>(field_rows);

}  // namespace

void stage74::build() {
  build_arena(plan);
  // Six slots, the size of each array in the header.
  use_enemy_slots<6>(seeds);
  park_intro(intro, intro_pages);
  map.load(650, 1000, field_table);
}

void stage74::place_enemies() {
  if (!first_placement()) return;
  // Four spikes side by side from x 450 to 600, each 25 above the ground at y 450.
  for (const int32_t x : {450, 500, 550, 600}) spawn_enemy(spikes, x, 425, 0);
  spawn_enemy(seeds, 450, 250, 0);
  // The board at x 350 and y 200 sits above the block and left of the seed.
  spawn_enemy(boards, 350, 200, 0);
}

void stage74::script(deer& player) {
  run_intro(intro, player, intro_plan, fight_music);
  // The spikes and the board never take damage: the one kill is the seed.
  clear_when(player, kill_count() == 1, no_damage());
}

void stage74::award_clear(deer& player) {
  // skills[13] is the player entry handed to grant_flag with the message.
  grant_flag(player, "スキル「ホーリーチャージ」を会得した！", "", player.skills[13]);
}

void stage74::award_great(deer& player) { grant(player, awards::great_2); }
