// The towns of the other world: the cliff town, visited twice (cell 81 as
// Mari, cell 90 as the hero in the last chapter), and the capital (cell
// 85). All three start the player at (0, 400) on background 12, with five
// townsfolk of the same kind, the rival Ai, the shop "崖町の秘法" at
// (700, 200) and a 1000 x 1000 map; other_world_town builds that from where
// a town's figures stand, their pages, the wares and the grid.
//
// In the cliff town the townsfolk stand on the ground and the band rising
// over the tunnel, Ai at the tunnel's left end, the shop on the band's top,
// the goal at the tunnel's right end under the two boards that climb the
// right edge. A visit derives from cliff_town with its signboards, and
// gives its pages, the shop's wares and its grid to build_cliff_town.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "stages/town_stage.h"

// The looks and faces of the other world's townsfolk and of Ai.
namespace cliff {
inline constexpr int32_t folk_look = 13;
inline constexpr int32_t folk_face = 18;
inline constexpr int32_t rival_look = 11;
inline constexpr int32_t rival_face = 19;

// The townsperson who agrees with everything, in both visits.
inline constexpr page_text agreeing[] = {
    {"ええ、そうですとも。", "", "", "", folk_face, 1},
};
static_assert(pages_fit(agreeing));
}  // namespace cliff

// The town's grid (1000 x 1000, 20 codes a column): the ground at the
// upper left narrowing downwards over the tunnel at y 650, a band rising
// from it to the right to its top at y 250, the tunnel floor at y 700 and
// the right edge open from the top to the floor. Each visit gives the
// band's two rows under its top (rows 6 and 7) and the row over the
// tunnel floor (row 13).
constexpr auto cliff_grid(const char* band_row6, const char* band_row7, const char* tunnel_row) {
  constexpr const char* open = "00000000000000000000";
  constexpr const char* ground = "22222222222222222222";
  const char* const rows[] = {
      open,       open,                   open,       open,
      open,       "00000000000022200000", band_row6,  band_row7,
      "00000222220000000000", "22222222220000000000", "22222222200000000000",
      "22222220000000000000", "22222200000000000000", tunnel_row,
      ground,     ground,                 ground,     ground,
      ground,     ground,
  };
  return tile_rows<20, 20>(rows);
}

// What the shop sells and in which mode (2 for Mari's weapons).
struct cliff_wares {
  std::array<int32_t, 4> weapons{};
  int32_t mode = 0;
};

// Where a town's five townsfolk and its rival stand, and their looks.
struct other_world_figures {
  std::array<figure_place, 5> folk{};
  figure_place rival{};
};

// Over a town base of five townsfolk and five slots: town_stage for the
// capital, boarded_town for the cliff town.
template <class Town>
class other_world_town : public Town {
 protected:
  using Town::Town;

  // The figures, the five townsfolk's pages in their order, the rival's,
  // the wares and the grid (20 codes a column).
  void build_other_world_town(const other_world_figures& figures,
                              const std::array<std::span<const page_text>, 5>& folk_pages,
                              std::span<const page_text> rival_pages, const cliff_wares& wares,
                              std::span<const int32_t> table) {
    this->template build_town_base<5>();
    this->start_x = 0;
    this->start_y = 400;
    this->background = 12;
    for (std::size_t i = 0; i < figures.folk.size(); ++i) {
      Town::set_pages(this->townsfolk[i], figures.folk[i], folk_pages[i]);
    }
    Town::set_pages(this->duel_giver, figures.rival, rival_pages);
    const auto& w = wares.weapons;
    this->shop.setup(700, 200, 0, "崖町の秘法", w[0], w[1], w[2], w[3], wares.mode);
    auto& folk = this->townsfolk;
    this->register_objects(0, {&folk[0], &folk[1], &folk[2], &folk[3], &folk[4], &this->shop});
    this->map.load(1000, 1000, table);
  }
};

template <std::size_t Signs>
class cliff_town : public other_world_town<boarded_town<Signs>> {
  using base = other_world_town<boarded_town<Signs>>;

 protected:
  cliff_town(int32_t duel_stage, std::span<const signboard_plan, Signs> signs)
      : base({.goal_x = 950, .goal_y = 650, .duel_x = 0, .duel_y = 400, .duel_stage = duel_stage},
             signs, boards) {}

  // The five townsfolk's pages in their order, the rival's, the wares and
  // the grid.
  void build_cliff_town(const std::array<std::span<const page_text>, 5>& folk_pages,
                        std::span<const page_text> rival_pages, const cliff_wares& wares,
                        std::span<const int32_t> table) {
    base::build_other_world_town(figures, folk_pages, rival_pages, wares, table);
  }

 private:
  static constexpr std::array<board_point, 2> boards{{{950, 600}, {950, 400}}};
  static constexpr other_world_figures figures{
      .folk = {{
          {100, 400, cliff::folk_look},
          {250, 350, cliff::folk_look},
          {550, 250, cliff::folk_look},
          {400, 300, cliff::folk_look},
          {450, 250, cliff::folk_look},
      }},
      .rival = {0, 650, cliff::rival_look},
  };
};
