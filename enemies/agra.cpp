/*
 * Runs a flying enemy as a state machine that think() advances once per frame. State 0 draws a
 * random attack. Each attack state bumps state_timer, acts on fixed frames and hands over through
 * end_state(), which zeroes the timer, either back to 0 or to the fade in state 1; state 10 plays
 * the dying sequence. facing is fed to the alpha drawing as opacity, param_a and param_b hold the
 * player position remembered by the circling attack, and every random draw is also left in
 * scratch.
 */
#include "enemies/agra.h"

#include <algorithm>
#include <cmath>

#include "core/draw.h"
#include "core/globals.h"
#include "core/sound_catalogue.h"
#include "core/stage.h"

namespace {

using angles::pi;
using angles::three_half_pi;
using angles::two_pi;

constexpr enemy_constants constants{.hp = 900, .width = 100, .height = 100, .power = 30,
                                    .shots = 200, .flags = enemy_flag::flying};
constexpr image_group sheet = images("Image\\mother.png");
constexpr int32_t raised_cell = 3;

constexpr sound_ref gathering_sound = sound("Sound\\e_agra1.wav");
constexpr sound_ref hop_sound = sound("Sound\\e_agra2.wav");  // the hops and the reappearance
constexpr sound_ref volley_sound = sound("Sound\\e_shot.wav");

constexpr int32_t star_kind = 18;
constexpr int32_t spark_kind = 44;
constexpr int32_t pillar_kind = 48;

constexpr int32_t rest_opacity = 200;
constexpr int32_t reappear_radius = 200;
constexpr int32_t hop_radius = 210;
constexpr int32_t burst_sparks = 20;

// 28 frames through cells 0 to 2 after the death sound, gone in the 29th.
constexpr dying_sequence dying{.sheet = sheet, .frames = dying_frames::ten_each, .cell = 0,
                               .blink_from = 28, .end = 28};

void play(sound_ref effect) { play_sound(effect, 1, 1); }

kit_handle cell(int32_t n) { return sheet_cell(sheet, n); }

// Winding down: cell 3 up to `from` + 4, then cells 2, 1 and 0 five frames each.
kit_handle winding_down(int32_t t, int32_t from) {
  if (t < from + 5) return cell(3);
  if (t < from + 10) return cell(2);
  if (t < from + 15) return cell(1);
  return cell(0);
}

// Rising through cells 0 to 3, five frames each, then holding cell 3.
kit_handle circling_pose(int32_t t) { return cell(std::min(t / 5, raised_cell)); }

}  // namespace

agra::agra() { build(constants); }

// Integer halving: with 900 hit points the stronger volleys start at 450.
bool agra::at_most_half() const { return hp <= max_hp / 2; }

int32_t agra::draw_up_to(int32_t n) {
  scratch = random_up_to(n);
  return scratch;
}

void agra::end_state(int32_t next_state) {
  state = next_state;
  state_timer = 0;
}

void agra::think(deer& player) {
  start_dying_when_beaten();
  switch (state) {
    case 0: choose(); break;
    case 1: fade_and_reappear(player); break;
    case 2: ring(player); break;
    case 3: circling(player); break;
    case 4: drop(player); break;
    case 5: burst(player); break;
    case 10: run_dying(dying); break;
    default: break;
  }
}

void agra::choose() {
  facing = rest_opacity;
  const int32_t r = draw_up_to(800);
  // With draws of 0 to 800, 400 of the 801 values go to the fade (state 1), 100 each to states 2
  // to 4, and 101 to state 5.
  end_state(r < 400 ? 1 : r < 500 ? 2 : r < 600 ? 3 : r < 700 ? 4 : 5);
}

void agra::fade_and_reappear(const UNIT& player) {
  const int32_t t = ++state_timer;
  image = cell((t / 4) % 2);
  // Opacity falls 6 per frame to 26 at frame 29 and holds there on frame 30 while the body moves.
  // It then climbs as 4 * t, from 124 to 196.
  if (t < 30) facing = rest_opacity - 6 * t;
  if (t == 30) {
    play(hop_sound);
    // Somewhere on the upper half circle round the player's bottom-right
    // corner, less half its own size, kept inside the map.
    const double a = draw_up_to(400) * pi / 400 + pi;
    // The angle runs from pi to 2 pi, where the sine is negative, so the point lies above. A draw
    // of 200 gives 3 pi / 2: x = player.x + player.width - 50 and y = player.y + player.height -
    // 250.
    x = static_cast<int32_t>(reappear_radius * std::cos(a) + player.x + player.width - width / 2);
    y = static_cast<int32_t>(reappear_radius * std::sin(a) + player.y + player.height -
                             height / 2);
    // Without a stage only the near edges clamp. The near edges are clamped last, so on a map
    // smaller than the body it ends at 0.
    if (current_stage != nullptr) {
      x = std::min(x, current_stage->map.width - width);
      y = std::min(y, current_stage->map.height - height);
    }
    x = std::max(x, 0);
    y = std::max(y, 0);
  }
  if (t >= 31 && t <= 49) facing = 4 * t;
  if (t == 50) {
    facing = rest_opacity;
    const int32_t r = draw_up_to(400);
    // The follow-up never repeats the fade: 100 of 401 values each go to states 2 to 4, and 101 go
    // to state 5.
    end_state(r < 100 ? 2 : r < 200 ? 3 : r < 300 ? 4 : 5);
  }
}

void agra::standard_tail() {
  // The wind-down is tied to frame 30: cell 3 until frame 34, then cells 2, 1 and 0 from frames
  // 35, 40 and 45, and back to state 0 on frame 50.
  image = winding_down(state_timer, 30);
  if (state_timer > 49) end_state(0);
}

void agra::ring(const UNIT& player) {
  const int32_t t = ++state_timer;
  move(0, 1);
  if (t == 30) {
    play(volley_sound);
    const double aim = aim_at(player);
    const int32_t count = at_most_half() ? 9 : 7;
    for (int32_t k = 0; k < count; ++k) {
      // The shots are spaced evenly round a full turn, the first straight at the player: 2 pi / 7
      // apart, or 2 pi / 9 once hurt.
      fire_from_centre(power, 30, aim + k * two_pi / count, spark_kind);
    }
  }
  standard_tail();
}

void agra::hop(double angle, const UNIT& player) {
  x = static_cast<int32_t>(hop_radius * std::cos(angle) + param_a + player.width - 0.5 * width);
  y = static_cast<int32_t>(hop_radius * std::sin(angle) + param_b + player.height - 0.5 * height);
}

double agra::at_remembered_spot(const UNIT& player) const {
  return std::atan2(static_cast<double>(param_b + player.height / 2 - centre_y(*this)),
                    static_cast<double>(param_a + player.width / 2 - centre_x(*this)));
}

void agra::circling(const UNIT& player) {
  // This test comes before the increment, so the sound plays only on the state's first frame.
  if (state_timer == 0) play(gathering_sound);
  const int32_t t = ++state_timer;
  move(0, 1);
  image = circling_pose(t);
  if (t == 59) {
    param_a = player.x;
    param_b = player.y;
  }
  if (t >= 60 && t <= 99) {
    record(5, t - 60, 5, x, y, image, facing);
    // Hops fall on frames 60, 65, ..., 95, and integer (t - 70) / 5 runs -2 to 5. Each star leaves
    // on the frame before the next hop (64, 69, ..., 99).
    if (t % 5 == 0) {
      // Eight hops an eighth of a turn apart, from -pi/2.
      play(hop_sound);
      hop(((t - 70) / 5) * pi / 4, player);
    }
    if (t % 5 == 4) fire_from_centre(power, 20, at_remembered_spot(player), star_kind);
  }
  // Unhurt, it winds down from frame 100 and fades again on frame 120.
  if (!at_most_half()) {
    if (t >= 100) image = winding_down(t, 100);
    if (t == 120) end_state(1);
    return;
  }
  // Hurt, it adds a hop above the spot on frame 105 and a seven-star fan on frame 110. The
  // wind-down counts from 110, so cell 3 holds until 114, and the fade starts on 130.
  if (t == 105) {
    play(hop_sound);
    hop(three_half_pi, player);  // above the spot
  }
  if (t == 110) {
    const double aim = at_remembered_spot(player);
    for (const double spread : {0.0, pi / 12, -pi / 12, pi / 6, -pi / 6, pi / 4, -pi / 4}) {
      fire_from_centre(power, 20, aim + spread, star_kind);
    }
  }
  if (t >= 100) image = winding_down(t, 110);
  if (t == 130) end_state(1);
}

void agra::fire_drop(const UNIT& player) {
  // The damage is 1.5 times the power (45 here), fired from 10 px left of and 300 px above the
  // player's corner.
  fire_shot(static_cast<int32_t>(1.5 * power), player.x - 10, player.y - 300, 1.0, pillar_kind);
}

void agra::drop(const UNIT& player) {
  const int32_t t = ++state_timer;
  if (t == 30) {
    play(volley_sound);
    fire_drop(player);
  }
  // Unhurt, the single drop ends through standard_tail on frame 50. Hurt, a second drop follows on
  // frame 55 and the state ends on 75.
  if (!at_most_half()) {
    standard_tail();
    return;
  }
  if (t == 55) fire_drop(player);
  image = winding_down(t, 55);
  if (t == 75) end_state(0);
}

void agra::burst(const UNIT& player) {
  const int32_t t = ++state_timer;
  move(0, 1);
  if (t == 30) {
    play(volley_sound);
    const double aim = aim_at(player);
    for (int32_t i = 0; i < burst_sparks; ++i) {
      // A random point within 50 px of the centre.
      const int32_t r1 = draw_up_to(100);
      // r1 sets the offset's direction (r1 * pi / 50, so 0 to 2 pi) and r2 its length (0 to 50),
      // with 15 px taken off both coordinates.
      const int32_t r2 = draw_up_to(50);
      // Hurt, each heading spreads from pi/12 below to pi/12 above the aim, as a draw of 0 to 100
      // times pi/600.
      const double angle = at_most_half() ? aim + draw_up_to(100) * pi / 600 - pi / 12 : aim;
      fire_shot(power, static_cast<int32_t>(centre_x(*this) - 15 + std::cos(r1 * pi / 50) * r2),
                static_cast<int32_t>(centre_y(*this) - 15 + std::sin(r1 * pi / 50) * r2), angle,
                spark_kind);
    }
  }
  standard_tail();
}

void agra::draw() {
  Czanzou::draw(110);
  // When blink % 4 is 2 or 3 the body is skipped, but the shots are still drawn.
  if (blink % 4 < 2) draw_world_image_alpha(x, y, 1, image, facing);
  draw_shots();
}
