/*
 * Runs the final boss fight. build() sets up the arena, reserves the boss slots, parks the intro
 * pages, stores the closing pages and loads one empty screen. place_enemies() puts down the boss
 * and fourteen floor boards, on the first placement only. script() runs the intro and checks the
 * boss's hp against its maximum to bring in each pair of side parts. It ends the stage once the
 * boss is dead. Both pairs are gated by exact values of spawn_count, so each branch can fire only
 * while the count holds that value.
 */
#include "stages/stage78.h"

#include <cstddef>

#include "actors/deer.h"
#include "core/sound_catalogue.h"

namespace {

constexpr arena_plan plan{.bgm = 16, .start_x = 300, .start_y = 300, .background = 15};
constexpr int32_t fight_music = 23;
constexpr int32_t ending_music = 0;
constexpr int32_t epilogue_variant = 0;

// The floor: fourteen boards across the screen, drawn blank.
constexpr int32_t floor_boards = 14;
constexpr int32_t floor_y = 425;
// The side parts come in pairs as the boss weakens.
constexpr int32_t placed_before_first_pair = 1 + floor_boards;
// 15 + 2 = 17: the boss, fourteen boards and the first pair.
constexpr int32_t placed_before_second_pair = placed_before_first_pair + 2;
// With a max_hp of 5000, the first pair comes once hp falls below 4000.
constexpr int32_t first_pair_below = 1000;  // under its maximum
// With a max_hp of 5000, the second pair comes once hp falls below 2000.
constexpr int32_t second_pair_below = 3000;
constexpr int32_t side_part_cutin = 15;
constexpr int32_t side_part_spin = 60;

constexpr page_text intro_pages[] = {
    {"さて・・。", "貴様が元凶か。", "", "", 3, 0},
    {"・・・？", "", "", "", 23, 1},
    {"お前は、偶然ここ「神の座」を見つけた。", "そして、この場所がマナを増幅し", "世界中にばら撒く機能を持つことを知った。",
     "", 3, 0},
    {"そこで、お前はカオスマナを世界にばらまく事にした。", "耐性のないニンゲンが最初にカオス化し、",
     "戦争を引き起こしたというわけだ。", "", 3, 0},
    {"・・・。", "", "", "", 23, 1},
    {"しかし、何故だ？", "戦争など起こして何になる？", "", "", 3, 0},
    {"・・・私は、混沌そのものだ。", "世界が混沌に包まれれば", "それだけ私の力も強大になる。", "", 23, 1},
    {"今、戦争という最大のカオスにより、", "私はかつてない力を得ている。", "この力をもって世界を支配するのだ。", "",
     23, 1},
    {"くだらんな。", "戦争はワシの弟子が終わらせた。", "お前が頑張って撒いた", "カオスの種も全て潰したぞ。", 3, 0},
    {"・・！！　", "余計なことを・・・。", "しかし、戦争のカオスはすぐには癒えん。",
     "カオスパワーがあるうちに、世界を滅ぼしてやる。", 23, 1},
    {"・・ところで私からも一つ質問がある。", "", "", "", 23, 1},
    {"・・・キサマ、何者だ？", "", "", "", 23, 1},
    {"・・・", "", "", "", 3, 0},
    {"我が名は創造神ハロー。", "この「神の座」は", "ワシが世界創造のために作ったものだ。", "", 3, 0},
    {"神・・だと・・！", "", "", "", 23, 1},
    {"つまりこの世界はワシがつくった。", "", "", "", 3, 0},
    {"ククク・・・。神に会えるとは光栄だ。", "我が名はケイオス。", "キサマを殺し、神となる！", "", 23, 1},
};
constexpr page_text closing_pages[] = {
    {"ギャース", "", "", "", 23, 1},
};
// A page set that fails pages_fit stops the build at compile time.
static_assert(pages_fit(intro_pages) && pages_fit(closing_pages));

// One screen with nothing solid in it: the boards are the floor.
constexpr std::array<int32_t, 13 * 20> empty_screen{};

}  // namespace

void stage78::build() {
  ending.set_epilogue(epilogue_variant);
  build_arena(plan);
  use_enemy_slots<25>(bosses);
  park_intro(intro, intro_pages);
  set_pages(closing, {parked, parked, 0}, closing_pages);
  // The map is 640 by 480, and its table holds 13 × 20 = 260 codes, all zero.
  map.load(640, 480, empty_screen);
}

void stage78::place_enemies() {
  if (!first_placement()) return;
  spawn_enemy(bosses, 220, 0, 1);
  // The boards sit at x 0, 50, …, 650, all on y 425.
  for (int32_t i = 0; i < floor_boards; ++i) spawn_enemy(floor_steps, 50 * i, floor_y, 1);
  for (step& board : floor_steps) board.set_params(1, 1);  // drawn blank
}

void stage78::script(deer& player) {
  run_intro(intro, player, short_intro, fight_music);  // the rest runs meanwhile
  const dulvaq2& boss = bosses[0];
  // This fires only while spawn_count is exactly 15. Once a pair has been spawned the count moves
  // past 15, so the check fails from then on.
  if (spawn_count == placed_before_first_pair && boss.hp < boss.max_hp - first_pair_below) {
    // The first pair starts at the top corners facing 1. The second pair starts at y 100 with the
    // x positions swapped and faces 0.
    bring_side_parts({0, 0, 1}, {540, 0, 1});
  } else if (spawn_count == placed_before_second_pair &&
             boss.hp < boss.max_hp - second_pair_below) {
    bring_side_parts({540, 100, 0}, {0, 100, 0});
  }
  // A side part's kill counts, but only the boss's end clears.
  if (kill_count() >= 1 && clear_state != 1 && boss.alive == 0) {
    // The music is silenced before the closing pages and the ending begin. kill_count() >= 1 alone
    // is not enough here, since the boss's alive flag must also be 0.
    switch_music(bgm_silence);
    close_with(player, closing, ending, ending_music);
  }
}

void stage78::bring_side_parts(part_place right, part_place left) {
  bosses[0].show_move_cutin(side_part_cutin);
  const int32_t r = spawn_enemy(right_parts, right.x, right.y, right.facing);
  // A negative return means no slot was filled. Cast to size_t, it would index far outside the
  // array, so the part's params are set only when r is 0 or more.
  if (r >= 0) right_parts[static_cast<std::size_t>(r)].set_params(side_part_spin, 0);
  const int32_t l = spawn_enemy(left_parts, left.x, left.y, left.facing);
  if (l >= 0) left_parts[static_cast<std::size_t>(l)].set_params(side_part_spin, 0);
  play_sound(sound("Sound\\e_ban.wav"), 1, 1);  // returns at once, from the start
}

void stage78::award_clear(deer& player) { grant(player, awards::stars_5); }

void stage78::award_great(deer& player) { grant(player, awards::great_5); }
