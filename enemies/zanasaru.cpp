/*
 * The first flying arena's sweeper boss has 2000 hit points and sets no element. It gives
 * orb_sweeper's cycle one volley table: three-orb fire fans, two water turns, a stream and a
 * single-orb blast draw.
 */
#include "enemies/zanasaru.h"

#include <array>

namespace {

using angles::pi;

constexpr enemy_constants constants{
    .hp = 2000, .width = 100, .height = 100, .power = 60, .shots = 500,
    .flags = enemy_flag::flying};
constexpr std::array<double, 3> fire_turns{0.0, pi / 15, -pi / 15};
constexpr std::array<double, 2> water_turns{pi / 10, -pi / 10};
// One zero turn means each of a blast's draws fires a single orb along the draw's own angle.
constexpr std::array<double, 1> blast_spread{0.0};
// Every fifth frame, within 45 degrees either side of the aim.
constexpr sweeper_volleys volleys{
    .fire_turns = fire_turns,
    .water_turns = water_turns,
    .stream = {.period = 5, .left_mode = 3, .right_mode = 3, .step = pi / 200, .reach = pi / 4},
    .blast_spread = blast_spread};

}  // namespace

zanasaru::zanasaru() { build(constants); }

void zanasaru::think(deer& player) {
  start_dying_when_beaten();
  // All the behaviour, dying included, comes from the shared sweep cycle.
  run_sweep(player, volleys);
}
