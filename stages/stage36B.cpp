/*
 * Builds a silent 2000 by 1000 passage from a 40 by 20 tile grid, lines both downhill passages and
 * the floor between them with spikes, and stands Gorozo at the right end with eight pages of talk.
 * build gives the spike array its slot count and gives Gorozo his place and pages. place_enemies
 * fills the spikes once, script opens the way to stage 141 through Gorozo's talk, and draw_extra
 * draws him.
 */
#include "stages/stage36B.h"

#include <array>
#include <cstddef>

#include "core/sound_catalogue.h"

namespace {

// Silent like the room before it, so the silence goes on through the door.
constexpr passage_plan plan{.music = bgm_silence, .background = 16, .map_width = 2000,
                            .map_height = 1000};

// The last two fields alternate between 1, 0 and 4, 1 from page to page, one pair for each
// speaker.
constexpr page_text gorozo_pages[] = {
    {"な、なに！？", "お前は魔術師ゴロゾ！", "生きていたのか！", "", 1, 0},
    {"エレレレ・・・。", "", "", "", 4, 1},
    {"だが、お前の魔力は封印されているはず。", "今のお前は、", "ノチよりも弱いぞ！", "", 1, 0},
    {"ククク・・・魔力がなくとも、", "魔法を使う方法はまだあるのだ・・・。", "ぬおおおお！", "", 4, 1},
    {"こ、これは・・・！", "自分の命を魔力に変えているのか！", "お前、死ぬ気か！？", "", 1, 0},
    {"転送魔法・・・！", "エレレレよ、", "この世界から消え去るがいい！", "", 4, 1},
    {"か、体が消えていく・・・！", "ゴロゾ、お前・・・！", "うわああああ！", "", 1, 0},
    {"フ・・・命を使い果たしたか・・・。", "これで・・・", "思い残すことは・・・ない・・・。", "", 4, 1},
};
// The count is pinned at compile time, so adding or dropping a page fails the build until the 8 is
// changed.
static_assert(pages_fit(gorozo_pages) && std::size(gorozo_pages) == 8);

constexpr figure_place gorozo_place{.x = 1950, .y = 650, .look = 17};

constexpr door_target banished{.x = 0, .y = 420, .stage = 141};

// Sixteen spikes down a slope of three-cell steps from (x, 425).
constexpr std::array<unit_at, 16> slope_spikes(int32_t x) {
  std::array<unit_at, 16> points{};
  for (int32_t k = 0; k < 16; ++k) {
    // k / 3 is integer division, so the row drops every third spike: k = 0 to 2 sit at y 425, k =
    // 3 to 5 at 475, and k = 15 at 675. From x = 50 the last spike lands at (800, 675).
    points[static_cast<std::size_t>(k)] = {x + 50 * k, 425 + 50 * (k / 3), 1};
  }
  return points;
}
constexpr auto left_passage_spikes = slope_spikes(50);
constexpr auto mound_spikes = slope_spikes(1050);
// These pick up at (850, 675), right after the left passage's last spike, and run to 1000; the
// mound's slope starts at 1050.
constexpr unit_at bottom_spikes[] = {{850, 675, 1}, {900, 675, 1}, {950, 675, 1}, {1000, 675, 1}};
// Gorozo's cell is left free.
constexpr unit_at right_end_spikes[] = {{1850, 675, 1}, {1900, 675, 1}};
constexpr unit_at walking_spike_points[] = {{950, 575, 1}};

// Solid above and below; between them the left passage and the right
// passage down the mound, each under an overhanging ceiling, and a shelf
// over the bottom between them.
constexpr const char* cave_rows[] = {
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
    "0000000333333333333000000003333333333333",
    "0000000000333333333000000000003333333333",
    "3333000000000333330003330000000003333333",
    "3333333000000000300003333330000000003333",
    "3333333333000000000003333333330000000000",
    "3333333333333000003333333333333330000000",
    "3333333333333333000003333333333333330000",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
};
constexpr auto cave_table = tile_rows<40, 20>(cave_rows);

}  // namespace

void stage36B::build() {
  build_passage(plan, cave_table);
  use_enemy_slots<50>(spikes);
  set_pages(gorozo, gorozo_place, gorozo_pages);
}

void stage36B::place_enemies() {
  if (!first_placement()) return;
  // All four lists go into the one array, 16 + 4 + 16 + 2 = 38 spikes, within the 50 slots passed
  // in build.
  place_all(spikes, left_passage_spikes);
  place_all(spikes, bottom_spikes);
  place_all(spikes, mound_spikes);
  place_all(spikes, right_end_spikes);
  place_all(walking_spikes, walking_spike_points);
}

void stage36B::script(deer& player) { open_after_talk(gorozo, player, banished); }

void stage36B::draw_extra() { gorozo.draw(); }
