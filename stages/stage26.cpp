/*
 * Runs a kill-quota passage in four groups: two flyers, two hoppers, two shooters, then one each
 * of shooter, hopper and flyer. Every group after the first is gated by place_wave or
 * place_mixed_wave on a running threshold, and script() clears once the quota is met.
 */
#include "stages/stage26.h"

#include <iterator>

namespace {

constexpr passage_plan plan{.music = 2, .background = 1, .start_x = 500, .start_y = 400,
                            .map_width = 1000, .map_height = 1000};

constexpr unit_at first_flyers[] = {{0, 400, 1}, {950, 200, 0}};
constexpr unit_at second_hoppers[] = {{0, 0, 0}, {950, 0, 1}};
constexpr unit_at third_shooters[] = {{0, 300, 1}, {950, 300, 0}};
constexpr unit_at last_shooter{0, 300, 1};
constexpr unit_at last_hopper{950, 300, 1};
constexpr unit_at last_flyer{500, 0, 0};

// Each group waits for the placements and the kills of the ones before.
constexpr int32_t second_after = std::size(first_flyers);
// Running thresholds: second_after is 2, third_after is 2 + 2 = 4, and last_after is 4 + 2 = 6.
constexpr int32_t third_after = second_after + std::size(second_hoppers);
constexpr int32_t last_after = third_after + std::size(third_shooters);
constexpr int32_t last_group = 3;
// 6 units from the first three groups plus last_group's 3 gives quota_of(0, 9). This only holds
// while last_group matches the three units in the mixed wave.
constexpr int32_t quota = quota_of(0, last_after + last_group);

// Flat ground from y 450; under it a sealed hollow at rows 16-17.
constexpr const char* rows[] = {
    "00000000000000000000", "00000000000000000000", "00000000000000000000",
    "00000000000000000000", "00000000000000000000", "00000000000000000000",
    "00000000000000000000", "00000000000000000000", "00000000000000000000",
    "33333333333333333333", "33333333333333333333", "33333333333333333333",
    "33333333333333333333", "33333333333333333333", "33333333333333333333",
    "33333333333333333333", "30000000000000000003", "30000000000000000003",
    "33333333333333333333", "33333333333333333333",
};
constexpr auto table = tile_rows<20, 20>(rows);

}  // namespace

void stage26::build() {
  build_quota(plan, table);
  use_enemy_slots<6>(flyers);
}

void stage26::place_enemies() {
  if (first_placement()) place_all(flyers, first_flyers);
  // Each call passes its threshold for both placements and kills, so the hoppers wait for 2, the
  // shooters for 4 and the mixed group for 6.
  place_wave(second_after, second_after, hoppers, second_hoppers);
  place_wave(third_after, third_after, shooters, third_shooters);
  // The mixed wave draws one unit from each of three arrays, using the points last_shooter,
  // last_hopper and last_flyer.
  place_mixed_wave(last_after, last_after, from(shooters, last_shooter), from(hoppers, last_hopper),
                   from(flyers, last_flyer));
}

void stage26::script(deer&) { clear_at_quota(quota); }

void stage26::award_clear(deer& player) { grant(player, awards::stars_2); }

void stage26::award_great(deer& player) { grant(player, awards::great_2); }
