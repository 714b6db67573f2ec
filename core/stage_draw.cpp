// One drawn frame of the live stage: the background of its kind, the map,
// the overlays, doors, enemies, objects, the stage's own layer, pickup
// lines, the player, every shot, the slowing veil, hit effects, the status
// bar, the gauges and the stage time.
#include <algorithm>
#include <array>
#include <cstdio>

#include "actors/deer.h"
#include "actors/enemy.h"
#include "core/draw.h"
#include "core/globals.h"
#include "core/image_catalogue.h"
#include "core/settings.h"
#include "core/stage.h"
#include "core/statusbar.h"

namespace {

uint32_t white() { return make_colour(255, 255, 255); }

constexpr int32_t skill_research = 2;  // shows the gauge of the enemy hit last

// ---- backgrounds ----

enum class tint_when { never, from_start, after_base };

// Brightness set around a background. from_start sets it before the base picture, so the base,
// layers and special layer are all tinted. after_base sets it once the base is drawn, so only what
// follows is tinted. draw_background restores full brightness afterwards.
struct tint {
  tint_when when = tint_when::never;
  int r = 255;
  int g = 255;
  int b = 255;
};

// A layer tiled across the map at a stage height counted up from the bottom.
struct parallax_layer {
  image_group image{};  // none when it has no slots
  // Distance from the map's bottom edge to the layer's y, since y = map.height - above_bottom; on
  // a 960-high map, 480 gives y 480.
  int32_t above_bottom = 0;
  int32_t divisor = 1;
  // Horizontal spacing of copies. draw_layer loops while x < map.width + step, so on a 3000-wide
  // map with step 1280 copies start at 0, 1280, 2560 and 3840.
  int32_t step = 0;
};

enum class special_layer { none, tiled_whole_map, scrolling_down, screen_still };

// Indexed by the stage's background number. Empty fields mean no base picture (count 0), no tint,
// no layers or no special layer.
struct background_kind {
  image_group base{};
  tint brightness{};
  std::array<parallax_layer, 2> layers{};
  special_layer special = special_layer::none;
};

constexpr image_group back1 = images("Image\\back1.png");
constexpr image_group back1b = images("Image\\back1B.png");
constexpr image_group back1y = images("Image\\back1Y.png");
constexpr image_group back3 = images("Image\\back3.png");
constexpr image_group back3b = images("Image\\back3B.png");
constexpr image_group back5 = images("Image\\back5.png");
constexpr image_group back6 = images("Image\\back6.png");
constexpr image_group back7 = images("Image\\back7.png");
constexpr image_group back8 = images("Image\\back8.png");
constexpr image_group back8b = images("Image\\back8B.png");
constexpr image_group back9 = images("Image\\back9.png");
constexpr image_group back10 = images("Image\\back10.png");
constexpr image_group back11 = images("Image\\back11.png");
constexpr image_group back12 = images("Image\\back12.png");
constexpr image_group back13 = images("Image\\back13.png");

// Applied before the base, so the base picture and its layers both lose green and blue down to
// 150.
constexpr tint reddish{tint_when::from_start, 255, 150, 150};
// In every layer set here, step is 640 times the divisor: hills 2 × 640 = 1280, forest 8 × 640 =
// 5120, far_ridge 16 × 640 = 10240.
constexpr std::array<parallax_layer, 2> hills{{{back1b, 780, 2, 1280}, {back1b, 480, 2, 1280}}};
constexpr std::array<parallax_layer, 2> forest{{{back9, 480, 8, 5120}, {back6, 480, 4, 2560}}};
constexpr std::array<parallax_layer, 2> far_ridge{{{back3b, 480, 16, 10240}, {back3, 480, 12, 7680}}};

// Kinds 3 and 10 share colours but differ in timing: 3 draws its base untinted, 10 tints the base
// too. Kinds 6 and 13 have no base and draw only back11 through draw_special. Kind 14 draws back10
// under a back11 copy.
constexpr std::array<background_kind, 18> background_kinds{{
    {},                                                                    // 0: nothing
    {back1, {}, hills},                                                    // 1
    {back1, reddish, hills},                                               // 2
    {back1y, {tint_when::after_base, 100, 100, 150}, hills},               // 3
    {back1, {}, forest},                                                   // 4
    {back1, reddish, forest},                                              // 5
    {{}, {}, {}, special_layer::tiled_whole_map},                     // 6
    {back7, {}, {}},                                                       // 7
    {back1, {}, far_ridge},                                                // 8
    {back1, reddish, far_ridge},                                           // 9
    {back1y, {tint_when::from_start, 100, 100, 150}, far_ridge},           // 10
    {back5, {}, {}},                                                       // 11
    {back12, {}, {}},                                                      // 12
    {{}, {}, {}, special_layer::scrolling_down},                      // 13
    {back10, {}, {}, special_layer::screen_still},                         // 14
    {back10, {}, {}},                                                      // 15
    {back8, {}, {{{back8b, 480, 4, 2560}, {}}}},                           // 16
    {back13, {}, {}},                                                      // 17
}};

constexpr int32_t screen_w = 640;
constexpr int32_t screen_h = 480;

// Layers left as {} in background_kinds have an empty image group and draw nothing, like the
// second slot of kind 16.
void draw_layer(const parallax_layer& layer, const tilemap& map) {
  if (layer.image.count == 0) return;
  const int32_t y = map.height - layer.above_bottom;
  for (int32_t x = 0; x < map.width + layer.step; x += layer.step) {
    draw_parallax_image(x, y, layer.image, 1, layer.divisor);
  }
}

// All three special modes draw back11. tiled_whole_map covers the map in 640×480 tiles through
// draw_parallax_image. The other two shift by frame_counter mod 480; at frame_counter 500 the
// offset is 20.
void draw_special(special_layer special, const tilemap& map) {
  const kit_handle image = back11;
  switch (special) {
    case special_layer::tiled_whole_map:
      for (int32_t x = 0; x < map.width + screen_w; x += screen_w) {
        for (int32_t y = 0; y < map.height + screen_h; y += screen_h) {
          draw_parallax_image(x, y, image, 1, 1);
        }
      }
      break;
    case special_layer::scrolling_down:
      // Copies are stacked 480 apart from one screen above the top, so the gap the offset opens at
      // the top is still covered; with offset 20 they sit at -460, 20, 500 and so on.
      for (int32_t k = -screen_h; k < map.height + screen_h; k += screen_h) {
        draw_image(0, frame_counter % screen_h + k, image, 1);
      }
      break;
    case special_layer::screen_still:
      draw_image(0, frame_counter % screen_h, image, 1);
      break;
    case special_layer::none:
      break;
  }
}

// ---- the enemy gauge ----

constexpr int32_t layer_points = 1000;
// One full layer of 1000 points spans 500 pixels, half a pixel per point. This matches the max * 5
// / 10 width used for enemies of at most 1000 hp.
constexpr int32_t layer_pixels = 500;
// Layers run 0 to 6. From 6000 hp on, everything shows in layer 6's colour.
constexpr int32_t top_layer = 6;
constexpr int gauge_x = 90;
constexpr int gauge_y = 15;
constexpr int gauge_h = 20;
// The red trace of lost points is drawn only while enemy_gauge_timer is above this.
constexpr int32_t blink_frames = 30;

// Packed 0xRRGGBB values, one per layer, which layer_colour splits into components.
constexpr std::array<uint32_t, top_layer + 1> layer_rgb{
    0xFFFF64, 0x64FF64, 0x6464FF, 0x9B32FF, 0x969696, 0x006400, 0xFFFFFF};

// The layer is clamped to 0-6 before indexing, so out-of-range layers take the end colours.
uint32_t layer_colour(int32_t layer) {
  const uint32_t c = layer_rgb[static_cast<std::size_t>(std::clamp(layer, 0, top_layer))];
  return make_colour(static_cast<int>(c >> 16), static_cast<int>((c >> 8) & 0xFF),
                     static_cast<int>(c & 0xFF));
}

void bar(int32_t width, int32_t value, int32_t maximum, uint32_t c) {
  draw_gauge_horizontal(gauge_x, gauge_y, width, gauge_h, value, maximum, c);
}

// A full bar in the colour of the layer below, drawn first as the backdrop for the current layer's
// partial bar.
void full_layer(int32_t layer) { bar(layer_pixels, 1, 1, layer_colour(layer)); }

// Hit points in layers of 1000, the points just lost blinking red behind
// and over the bar.
void draw_enemy_bar(int32_t hp, int32_t max, int32_t before, bool red_shown) {
  const uint32_t red = make_colour(255, 100, 100);
  const auto red_bar = [&](int32_t width, int32_t value, int32_t maximum) {
    if (red_shown) bar(width, value, maximum, red);
  };
  // Example: hp 2350 gives layer 2. Layer 1's colour fills the backdrop, and the front bar shows
  // 350 of 1000 in layer 2's colour.
  const int32_t layer = std::min(hp / layer_points, top_layer);
  // Below 1000 hp the front bar is max * 5 / 10 wide against max, which always fills hp / 2
  // pixels; max 3000 with hp 500 fills 250.
  if (layer == 0) {
    red_bar(before <= layer_points ? max * 5 / 10 : layer_pixels, before, max);
    bar(max * 5 / 10, hp, max, layer_colour(0));
    // When the hit came from above 1000, the lost part of layer 1 is drawn in red over the front
    // bar. before 1300 shows 300 of 1000.
    if (before > layer_points) {
      red_bar(layer_pixels, std::min(before - layer_points, layer_points), layer_points);
    }
  } else if (layer < top_layer) {
    full_layer(layer - 1);
    red_bar(layer_pixels, std::min(before - layer_points * layer, layer_points), layer_points);
    bar(layer_pixels, hp - layer_points * layer, layer_points, layer_colour(layer));
    // A hit that crossed into a lower layer also draws the lost part of the layer above in red
    // over the front bar. With before 3100 and hp 2350, 100 of 1000 is drawn there.
    if (before > layer_points * (layer + 1)) {
      red_bar(layer_pixels, std::min(before - layer_points * (layer + 1), layer_points),
              layer_points);
    }
  } else {
    // From 6000 hp, layer 5 is the backdrop and the front bar shows the points above 6000 out of
    // 1000.
    full_layer(top_layer - 1);
    red_bar(layer_pixels, before - layer_points * top_layer, layer_points);
    bar(layer_pixels, hp - layer_points * top_layer, layer_points, layer_colour(top_layer));
  }
}

// ---- the player's gauges ----

constexpr int hp_label_part = 3;    // (203, 0, 26, 16)
constexpr int ms_label_part = 4;    // (203, 19, 26, 15)
constexpr int cell_back_part = 6;   // (360, 0, 25, 15)
constexpr int cell_frame_part = 13; // (360, 15, 25, 15)
// Each cell holds 30 points and cells_for rounds up: max 75 gives 3 cells, and a max of 0 or less
// gives none.
constexpr int32_t cell_points = 30;
// Cells sit 27 pixels apart from x 75, so cell 2 starts at 129.
constexpr int cell_pitch = 27;

int32_t cells_for(int32_t maximum) { return maximum > 0 ? (maximum - 1) / cell_points + 1 : 0; }

// One cell: its back, the bar (drawn by the caller's fill), its frame.
template <class Fill>
void draw_cell(int32_t k, int y, Fill fill) {
  const int x = 75 + cell_pitch * k;
  draw_image(x, y, status_parts[cell_back_part], 1);
  // The fill gets the point one pixel inside the cell's corner and is drawn before the frame, so
  // the frame covers the bar's edges.
  fill(x + 1, y + 1);
  draw_image(x, y, status_parts[cell_frame_part], 1);
}

void cell_bar(int x, int y, int32_t value, uint32_t c) {
  draw_gauge_horizontal(x, y, 23, 13, value, cell_points, c);
}

}  // namespace

// clock is split as 3600 per minute, 60 per second and the rest scaled to hundredths; clock 7385
// gives Time:02:03:08.
std::string stage_time_text(int32_t clock) {
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "Time:%02d:%02d:%02d", clock / 3600,
                (clock % 3600) / 60, (clock % 60) * 100 / 60);
  return text.data();
}

// While a clear is showing (clear_state 1 with clear_frame above 0, or clear_state 2), the clear
// screen replaces the whole stage picture. The time is drawn over either picture when time_view is
// 1.
void STAGE::draw(deer& player, statusbar& bar) {
  if ((clear_state == 1 && clear_frame > 0) || clear_state == 2) {
    draw_clear();
  } else {
    draw_layers(player, bar);
  }
  if (time_view == 1) draw_text_format(480, 0, white(), "%s", stage_time_text(clock).c_str());
}

// The order decides what covers what: background, map, veils, doors, enemies, objects, the stage's
// layer, pickup lines, player, shots, map overlay, effects, then the status bar and gauges on top
// of everything.
void STAGE::draw_layers(deer& player, statusbar& bar) {
  draw_background();
  map.draw();
  // The darkening and reddening veils are drawn over the map but under every actor, with alphas
  // kept by the stage.
  draw_image_alpha(0, 0, 1, images("Image\\darkback.png"), darken_alpha);
  draw_image_alpha(0, 0, 1, images("Image\\redback.png"), redden_alpha);
  // Only the first doors_in_use entries are drawn.
  for (int32_t i = 0; i < doors_in_use(); ++i) doors[static_cast<std::size_t>(i)].draw();
  for (ENEMY* e : enemy_slots) {
    if (e != nullptr && e->alive != 0) e->draw();
  }
  for (OBJECT* object : objects) {
    if (object != nullptr && object->active != 0) object->draw();
  }
  draw_extra();
  draw_pickup_messages();
  player.draw();
  // Enemy shots come in a second pass after the player, so every shot lies above every enemy body
  // and the player.
  for (ENEMY* e : enemy_slots) {
    if (e != nullptr && e->alive != 0) e->draw_shots();
  }
  player.draw_shots();
  // The map's overlay covers actors and shots, but not hit effects or the panel.
  map.draw_overlay();
  for (const hiteffect& effect : effects) effect.draw();
  bar.draw(player, *this);
  // The enemy gauge needs the skill in slot 2 and a running enemy_gauge_timer.
  if (player.skills[skill_research] == 1 && enemy_gauge_timer > 0) draw_enemy_gauge();
  draw_player_gauges(player);
}

void STAGE::draw_background() {
  // Numbers outside the table draw nothing and leave the brightness as it was.
  if (background < 0 || background >= static_cast<int32_t>(background_kinds.size())) return;
  const background_kind& kind = background_kinds[static_cast<std::size_t>(background)];
  const tint& t = kind.brightness;
  if (t.when == tint_when::from_start) set_draw_brightness(t.r, t.g, t.b);
  if (kind.base.count > 0) draw_image(0, 0, kind.base, 0);
  if (t.when == tint_when::after_base) set_draw_brightness(t.r, t.g, t.b);
  for (const parallax_layer& layer : kind.layers) draw_layer(layer, map);
  draw_special(kind.special, map);
  // Full brightness is restored only when a tint was set, so the map and actors drawn next are
  // untinted.
  if (t.when != tint_when::never) set_draw_brightness(255, 255, 255);
}

// Each message lives 120 calls. From age 61 it fades with alpha 495 - 4 × age, from 251 down to 19
// at age 119. At age 119 its kind becomes -1, so later calls skip it.
void STAGE::draw_pickup_messages() {
  constexpr int32_t fade_after = 60;
  constexpr int32_t last_age = 119;
  for (int32_t i = 0; i < pickup_message_count; ++i) {
    pickupmessage& m = pickup_messages[static_cast<std::size_t>(i)];
    if (m.kind == -1) continue;
    if (m.age > fade_after) set_blend_mode(blend_alpha, 495 - 4 * m.age);
    // Rows follow the slot index, 20 pixels apart from y 200, so a freed slot leaves a gap rather
    // than moving later lines up.
    const int y = 200 + 20 * i;
    if (m.kind == 0) {
      draw_text_format(490, y, white(), "%d金ゲット", m.amount);
    } else {
      // No table names the item kinds; every stage keeps its pickups unplaced.
      draw_text_format(490, y, white(), "%sゲット", "アイテム");
    }
    // The blend is reset after each fading line so it does not carry into later draws.
    if (m.age > fade_after) set_blend_mode(blend_opaque, 0);
    if (m.age == last_age) m.kind = -1;
    ++m.age;
  }
}

void STAGE::draw_enemy_gauge() {
  const ENEMY* e = last_hit_enemy;
  if (e == nullptr) return;
  const int32_t max = e->max_hp;
  draw_image_stretched(50, 10, 80, 40, e->get_image(), 1);
  // The black box behind the bar is max * 5 / 10 wide for enemies of 1000 hp or less, otherwise it
  // reaches x 590, which is 90 + 500.
  draw_box(gauge_x, gauge_y, max <= layer_points ? gauge_x + max * 5 / 10 : 590, 35,
           make_colour(0, 0, 0), 1);
  // The red trace is shown where enemy_gauge_timer / 2 is even, two frames on and two off (32 and
  // 33 shown, 34 and 35 hidden), and only above 30.
  const bool red_shown = enemy_gauge_timer > blink_frames && (enemy_gauge_timer / 2) % 2 == 0;
  draw_enemy_bar(e->hp, max, enemy_hp_before_hit, red_shown);
  // The frame picture is cut with integer division, so max 999 gives 99 × 5 + 1 = 496 pixels.
  draw_image_part(gauge_x, gauge_y, 0, 0, max / 10 * 5 + 1, gauge_h, images("Image\\enemylife.png"),
                  1);
}

void STAGE::draw_player_gauges(const deer& player) {
  draw_image(40, 435, status_parts[hp_label_part], 1);
  draw_image(40, 455, status_parts[ms_label_part], 1);
  const uint32_t yellow = make_colour(255, 255, 100);
  const uint32_t red = make_colour(255, 100, 100);
  // The same blink as the enemy trace, two frames on and two off while player_hit_timer is above
  // 0.
  const bool red_shown = player_hit_timer > 0 && (player_hit_timer / 2) % 2 == 0;
  for (int32_t k = 0; k < cells_for(player.max_hp); ++k) {
    draw_cell(k, 435, [&](int x, int y) {
      // left is the hp remaining for this cell. With hp 50, cell 0 gets 50 and is drawn full, and
      // cell 1 gets 20.
      const int32_t left = player.hp - cell_points * k;
      if (left >= cell_points) {
        cell_bar(x, y, cell_points, yellow);
        return;
      }
      // Behind a cell that is not full, the red trace of hp lost by the last hit is drawn, capped
      // at one cell.
      if (red_shown) {
        cell_bar(x, y, std::min(player_hp_before_hit - cell_points * k, cell_points), red);
      }
      cell_bar(x, y, left, yellow);
    });
  }
  const uint32_t green = make_colour(100, 255, 100);
  for (int32_t k = 0; k < cells_for(player.max_ms); ++k) {
    draw_cell(k, 455, [&](int x, int y) {
      // MS cells have no red trace and are capped at one cell each.
      cell_bar(x, y, std::min(player.ms - cell_points * k, cell_points), green);
    });
  }
}
