// The two towns built on a street over a cellar (cells 33 and 50): 650 px
// wide, the player from (0, 550), seven townsfolk on the street, in the
// cellar and on the ledge row at y 300, the teacher on the top ledge, the
// shop on the ledge row. A town of this kind derives from
// cellar_town<Goals> and gives its looks, pages, shop and grid to
// build_cellar_town.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "stages/town_stage.h"

// The shop on the ledge row: where along it, its title and its weapons.
struct cellar_shop {
  int32_t x = 0;
  const char* title = "";
  std::array<int32_t, 4> weapons{};
};

template <std::size_t Goals>
class cellar_town : public town_stage<7, 1, Goals> {
  using base = town_stage<7, 1, Goals>;

 protected:
  using base::base;

  // The townsfolk's look and their pages in their order, the teacher's
  // pages, the shop and the grid (20 codes a column).
  void build_cellar_town(int32_t folk_look,
                         const std::array<std::span<const page_text>, 7>& folk_pages,
                         std::span<const page_text> teacher_pages, const cellar_shop& wares,
                         std::span<const int32_t> table) {
    this->template build_town_base<1>();
    this->start_x = 0;
    this->start_y = 550;
    this->background = 1;
    for (std::size_t i = 0; i < folk_points.size(); ++i) {
      const auto [x, y] = folk_points[i];
      base::set_pages(this->townsfolk[i], {x, y, folk_look}, folk_pages[i]);
    }
    base::set_pages(this->duel_giver, {350, 100, teacher_look}, teacher_pages);
    const auto& w = wares.weapons;
    this->shop.setup(wares.x, 250, 0, wares.title, w[0], w[1], w[2], w[3], 0);
    auto& folk = this->townsfolk;
    this->register_objects(0, {&folk[0], &folk[1], &folk[2], &folk[3], &folk[4], &folk[5],
                               &folk[6], &this->shop});
    this->map.load(650, 1000, table);
  }

 private:
  struct spot {
    int32_t x = 0;
    int32_t y = 0;
  };
  static constexpr int32_t teacher_look = 2;
  static constexpr std::array<spot, 7> folk_points{{
      {100, 550}, {250, 550}, {200, 700}, {400, 550}, {450, 550}, {250, 250}, {350, 250}}};
};
