#include "stages/stage80.h"

#include <cstdint>
#include <iterator>

namespace {

// On the ground at the left edge.
constexpr int32_t start_left = 0;
constexpr int32_t start_top = 420;

constexpr int32_t mari_face = 7;
constexpr page_text intro_pages[] = {
    {"散歩をしていたら、", "いつの間にか異世界に来てしまった。", "", "", mari_face, 0},
    {"・・・・・・。", "", "", "", mari_face, 0},
    {"まあ、久しぶりだし、", "別にいいか。", "", "", mari_face, 0},
};
static_assert(pages_fit(intro_pages) && std::size(intro_pages) == 3);

// On the pair of blocks at the right edge, as in the land it repeats.
constexpr door_record exit_door{.x = 1950, .y = 100, .to = {.x = 0, .y = 400, .stage = 125}};

}  // namespace

void stage80::build() {
  stage36C::build();  // the land, its hoppers' slots and the intro figure
  start_x = start_left;
  start_y = start_top;
  park_intro(intro, intro_pages);
  set_static_door(exit_door);
}
