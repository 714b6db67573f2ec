// What the shooters share: fans of shots around an aim, the akusan kin's
// distance-keeping walk and standing volleys, the crawl, hop and aim of the
// worms and the sanme kin, and the aim-and-drift of the spreading flyers.
// The bases add no members; a class derives from one and keeps its own
// numbers.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "enemies/enemy_common.h"

namespace shooters {

// One shot of the kind at each of aim + offset, in the offsets' order, all
// from the same point. A full table simply drops the rest.
void fire_fan(UNIT& firer, int32_t shot_power, int32_t at_x, int32_t at_y, double aim,
              std::span<const double> offsets, int32_t kind);
// The same fan of shot_size shots from the firer's centre, at its power.
void fire_fan_from_centre(UNIT& firer, int32_t shot_size, double aim,
                          std::span<const double> offsets, int32_t kind);

// The akusan kin: a walk that keeps 200 px from the player, then standing
// volleys of balls along the ground.
class akusan_family : public ENEMY {
 protected:
  // States that end when the timer exceeds 59: 61 frames.
  static constexpr int32_t full_length = 60;
  static constexpr int32_t fire_timer = 10;

  enum class reversal { never, at_random };

  // Everything but the dying of a member that walks (state 1) and fires one
  // ball at timer 10 of its stand (state 2), 61 frames each.
  void walk_and_fire(const UNIT& player, image_group sheet, int32_t ball_kind);

  // State 1: every 30 frames it re-aims to keep its distance (and may then
  // turn about at random); it walks 20 of each 30 frames, stepping back at
  // ledges without turning; state 2 follows once the timer reaches length.
  void walk_keeping_distance(const UNIT& player, image_group sheet, int32_t length,
                             reversal turn_about);
  // Inside 200 px it backs off, beyond it closes in.
  void keep_distance(const UNIT& player);
  // A standing state: it faces the player at timer 0 and shows cell 2.
  void stand_facing(const UNIT& player, image_group sheet);
  // A 30 px ball from the centre, the facing as its direction.
  void fire_ball(int32_t kind);
  // At length the timer becomes 0 and the state is over (true); otherwise
  // the timer grows. At-or-above, so a length that shrinks below the timer
  // still ends the state.
  bool state_over(int32_t length);
};
static_assert(has_enemy_shape<akusan_family>);

// The worms and the sanme kin: carried along while airborne, a 120-frame
// crawl or walk that never turns, then a 39-frame aim that ends in a volley.
class crawling_shooter : public ENEMY {
 protected:
  static constexpr int32_t crawl_frames = 120;
  static constexpr int32_t aim_frames = 39;
  // The sanme kin's five directions, 72 degrees apart from the aim.
  static constexpr std::array<double, 5> five_ways{0.0, 2 * angles::pi / 5, 4 * angles::pi / 5,
                                                   6 * angles::pi / 5, 8 * angles::pi / 5};

  // Everything of a worm: the crawl, the hop, the spit of one shot at each
  // offset from the aim, and its dying.
  void worm_cycle(const UNIT& player, image_group sheet, std::span<const double> spread);

  // State 0: carried 2 px a frame in its facing as it falls; cell 0.
  void fall_creeping(image_group sheet);
  // State 1: landed, the crawl starts.
  void start_crawl();
  // States 0 and 1 as above; false in any other state.
  bool fall_or_land(image_group sheet);
  // State 3: 2 px a frame in its facing, cell ((t / 10) modulo cells) of the
  // grown timer t; state 4 after 120 frames.
  void crawl(image_group sheet, int32_t cells);
  // State 4 of the sanme kin: cell 0, facing the player by centres, aiming.
  void turn_to_aim(const UNIT& player, image_group sheet);
  // A frame of state 2: facing by the top-left corners, the timer grows; t.
  int32_t aim_frame(const UNIT& player);
  // The last aiming frame: back to state 0 with timer 0.
  void end_aim();

  // The sanme kin's think after the prologue: states 0, 1 and 4 as above,
  // state 3 by crawl_state(), state 2 the aim, cell (t / 5) modulo 2 of its
  // frame t, which aim_step(t) then acts on; state 10 the dying.
  template <class CrawlState, class AimStep>
  void sanme_cycle(const UNIT& player, image_group sheet, const dying_sequence& dying,
                   CrawlState crawl_state, AimStep aim_step);

 private:
  void creep();
  void face_by_corner(const UNIT& player);
  // From the mouth, beyond the leading edge, at the player's top-left corner.
  void spit(const UNIT& player, std::span<const double> spread);
  // Cells 4 to 7, seven frames each, gone at 28 without blinking.
  void die_as_worm(image_group sheet);
};
static_assert(has_enemy_shape<crawling_shooter>);

template <class CrawlState, class AimStep>
void crawling_shooter::sanme_cycle(const UNIT& player, image_group sheet,
                                   const dying_sequence& dying, CrawlState crawl_state,
                                   AimStep aim_step) {
  start_dying_when_beaten();
  if (fall_or_land(sheet)) return;
  switch (state) {
    case 3:
      crawl_state();
      break;
    case 4:
      turn_to_aim(player, sheet);
      break;
    case 2: {
      const int32_t t = aim_frame(player);
      image = sheet_cell(sheet, (t / 5) % 2);
      aim_step(t);
      break;
    }
    case 10:
      run_dying(dying);
      break;
    default:
      break;
  }
}

// The spreading flyers: a 61-frame aim that ends in a fan of pellets, then
// a drift of a random number of frames.
class spreading_flyer : public ENEMY {
 protected:
  // State 0 (aim) and state 1 (drift).
  void aim_and_drift(const UNIT& player, image_group sheet, std::span<const double> spread);
};
static_assert(has_enemy_shape<spreading_flyer>);

}  // namespace shooters
