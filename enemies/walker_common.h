// What several ground walkers, hoppers and chargers do alike: the patrol,
// the bomb's blast, the player's offset, the rests, the
// sprinter's run, the hop at the player and the beasts' walk with its
// charge trail and squashing draw.
#pragma once

#include <array>
#include <cstdint>

#include "enemies/enemy_common.h"
#include "enemies/turned_draws.h"

// This body's centre minus the player's, by integer halves; dy is positive
// when the player is higher.
inline int32_t player_dx(const UNIT& body, const UNIT& player) {
  return centre_x(body) - centre_x(player);
}
inline int32_t player_dy(const UNIT& body, const UNIT& player) {
  return centre_y(body) - centre_y(player);
}


// The four corners, clockwise from the image's top-left, of a body that
// squashes with the timer t: a trapezoid narrowing at the top below 10,
// then a rectangle pulled in by 20 - t on both sides; facing 0 is the mirror.
struct corner {
  int32_t x = 0;
  int32_t y = 0;
};
std::array<corner, 4> squash_quad(int32_t x, int32_t y, int32_t width, int32_t height,
                                  int32_t t, int32_t facing);

// The numbers of a charging beast's walk: its speed, how near and level the
// player must be for a charge, how far above for a jump, and the jump.
struct beast_numbers {
  int32_t walk = 1;
  int32_t charge_reach = 200;  // |dx| below it, |dy| below 50
  int32_t jump_height = 150;   // |dx| at most 99, dy above 50 and below it
  int32_t jump_speed = 20;
};

class walker_shape : public ENEMY {
 protected:
  // The bomb's end begins: its shots keep moving, the death sound, and the
  // contact box (or whatever holds slot 0) is freed.
  void begin_blast_death();
  // One kind-36 blast of 4 x power over the body's centre that also hits
  // the other enemies.
  void fire_blast();

  // States 0 and 1 of the nochi-like walkers: cell 0 in the air; on the
  // ground one step, then the two-cell walk of ten frames a cell.
  void patrol(image_group sheet, int32_t speed, ledge_rule ledge,
              turn_rule turn = turn_rule::next_frame);

  // A rest that lasts until the frame its timer was last: true in that
  // frame, with the timer back at 0; otherwise the timer grows.
  bool count_rest(int32_t last);

  // The sprinter's states 0 to 2: a run of 7 px for 21 frames or until a
  // wall, then 60 frames of rest.
  void sprint(image_group sheet, ledge_rule ledge);

  // States 0 and 1 of a hopper: it flies 4 px a frame in its facing, and
  // on the 21st frame after landing jumps toward the player.
  void hop_at_player(const UNIT& player, image_group sheet);

  // A beast's states 0, 1 and 3: beating its wings in the air, walking and
  // every 21 frames deciding on a charge (state 2) or a jump.
  void roam(const UNIT& player, image_group sheet, const beast_numbers& numbers);
  // The charge's trail entry and its timer, grown; gives the new timer.
  int32_t charge_frame();
  // The trail, then the body, squashing while it walks.
  void draw_squashing();
};
static_assert(has_enemy_shape<walker_shape>);
