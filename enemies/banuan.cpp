/*
 * Holds the pillar carriers' shared steps and the walker that keeps its two pillars level at its
 * sides. The pillars are fired once and their slots kept in param_a and param_b. In states 0 and 1
 * the given placement moves them, and the walk or the dying follows.
 */
#include "enemies/banuan.h"

namespace {

constexpr enemy_constants constants{.hp = 100, .width = 50, .height = 50, .power = 45, .shots = 2};
constexpr image_group sheet = images("Image\\banuan.png");
constexpr carrier_walk walk{
    .speed = 3, .ledge = ledge_rule::none, .turn = turn_rule::same_frame, .last_anim = 19};
// The pillars stand 200 px either side of a point half a body left of it.
constexpr int32_t pillar_reach = 200;
constexpr int32_t pillar_rise = 70;

}  // namespace

void pillar_carrier::fire_pillars_once() {
  if (state == 10 || state_timer != 0) return;
  param_a = fire_shot(power, x, y, 0.0, pillar_kind);
  param_b = fire_shot(power, x, y, 0.0, pillar_kind);
  state_timer = 1;
}

void pillar_carrier::place_pillar(int32_t slot, double at_x, double at_y) {
  shot* pillar = shot_at(slot);
  // A slot can be refilled by another shot, so a pillar is moved only while the kind still
  // matches.
  if (pillar == nullptr || pillar->kind != pillar_kind) return;
  pillar->place_at(at_x, at_y);
}

void pillar_carrier::animate_walk(image_group walk_sheet, int32_t last) {
  image = sheet_cell(walk_sheet, (anim_counter / 10) % 2);
  ++anim_counter;
  if (anim_counter > last) anim_counter = 1;
}

void pillar_carrier::run_carrier_dying(image_group dying_sheet) {
  run_dying({.sheet = dying_sheet, .frames = dying_frames::fixed, .cell = 1, .blink_from = 1});
}

banuan::banuan() { build(constants); }

void banuan::think(deer&) {
  think_carrier(sheet, walk, [&] {
    // With width 50 the point is x - 25, so the pillars stand at x - 225 and x + 175, 70 px above
    // y.
    const int32_t from_x = x - width / 2;
    place_pillar(param_a, from_x - pillar_reach, y - pillar_rise);
    place_pillar(param_b, from_x + pillar_reach, y - pillar_rise);
  });
}
