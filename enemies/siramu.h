// The afterimage fighter: dashes of 20 px a frame leaving a trail, a
// volley of thrown blades after each, and after five of them a rest lying
// on the floor, drawn turned on its side. The second fight (siramu2)
// keeps the rest, the lying and the dying, and draws the same way.
#pragma once

#include <cstdint>

#include "enemies/enemy_common.h"

class siramu : public ENEMY {
 public:
  // Nine 50x100 cells: 0 to 2 hovering, 3 to 8 casting.
  static constexpr image_group sheet = images("Image\\siramu.png");
  static constexpr int32_t first_casting_cell = 3;

  siramu();
  void think(deer& player) override;
  // Both fights: lying turned on its side in state 3, else the body.
  void draw() override;

 protected:
  static constexpr int32_t lying_state = 3;
  static constexpr int32_t blade_kind = 105;

  explicit siramu(int32_t fighter_hp);

  // State 0: 31 frames hovering; the volley count starts again.
  void rest();
  // State 1: a trail, the hover, and a straight dash 20 px a frame whose
  // heading is drawn on the opening frame. True in its last frame (the
  // timer past last_frame), which clears the step and the timer.
  bool dash(const UNIT& player, int32_t last_frame);
  // State 2 up to its shots: six casting poses with the cast every five
  // frames, then ten floating frames. True at frame 40, the shots' frame.
  bool volley_windup();
  // After the shots: another dash, or after the fifth volley the floor.
  void end_volley();
  // State 3: the fall to the floor and 131 frames lying there.
  void lie();
  void die();

  // One frame of the states both fights run alike: the rest, the dash
  // (after_dash() picks what follows it), the volley (volley() fires it),
  // the lying and the dying. False in any other state.
  template <class AfterDash, class Volley>
  bool run_shared_state(const UNIT& player, int32_t dash_frames, AfterDash after_dash,
                        Volley volley) {
    switch (state) {
      case 0:
        rest();
        return true;
      case 1:
        if (dash(player, dash_frames)) after_dash();
        return true;
      case 2:
        if (volley_windup()) {
          volley();
          end_volley();
        }
        return true;
      case lying_state:
        lie();
        return true;
      case 10:
        die();
        return true;
      default:
        return false;
    }
  }

  // The hover cycle: cells 0, 1, 2, 1 by counter / frames_per_cell.
  void hover(int32_t counter, int32_t frames_per_cell);
  // Where the volleys leave: the left edge at mid height, less half a blade.
  int32_t volley_y() const { return centre_y(*this) - 25; }
  static void play_cast();  // "Sound\e_siramu1.wav"
};
static_assert(has_enemy_shape<siramu>);
