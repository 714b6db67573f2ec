/*
 * Decides whether a player's best times meet a signboard's targets, and drives one signboard per
 * frame. In the first frame it sets the board's pages, adding the congratulation page if the
 * targets are already met. When the board's update reports update_modal, it grants the board's
 * technique if the targets hold and the technique is still unset.
 */
#include "stages/town_stage.h"

#include "actors/deer.h"

namespace town {

bool targets_met(const deer& player, const signboard_plan& sign) {
  // The bound on both target_count and the array's size keeps a count above 3 from reading past
  // the targets. A count of 0 checks nothing and counts as met.
  for (std::size_t i = 0; i < sign.target_count && i < sign.targets.size(); ++i) {
    const time_target& t = sign.targets[i];
    if (t.cell < 0 || t.cell >= deer::cell_count) return false;
    const auto& times = t.great ? player.best_great_times : player.best_times;
    // A cell never cleared keeps the "no time" mark, which meets nothing.
    const int32_t best = times[static_cast<std::size_t>(t.cell)];
    // The limit is inclusive: a best time equal to limit passes.
    if (best >= deer::no_time || best > t.limit) return false;
  }
  return true;
}

void run_signboard(Messenger& board, const signboard_plan& sign, deer& player) {
  if (board.active == 0) {
    const auto& l = sign.lines;
    board.set_text_face(sign.x, sign.y, signboard_look, l[0], l[1], l[2], l[3], 0, 1);
    if (targets_met(player, sign)) {
      const auto& c = sign.congratulation;
      board.add_text_face(c[0], c[1], c[2], c[3], 0, 1);
    }
  }
  if (board.update(player) != OBJECT::update_modal) return;
  const auto entry = static_cast<std::size_t>(sign.technique);
  // A negative technique converts to a huge size_t, so this test rejects it along with indexes
  // past the end.
  if (entry >= player.techniques.size()) return;
  if (player.techniques[entry] == 0 && targets_met(player, sign)) player.techniques[entry] = 1;
}

}  // namespace town
