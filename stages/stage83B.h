// Room 131: two years back, Mari finds the killer of her parents.
#pragma once

#include "enemies/ban.h"
#include "stages/shelf_block_duel.h"

class stage83B : public shelf_block_duel<ban> {
 public:
  void award_clear(deer& player) override;
  void award_great(deer& player) override;
  void build() override;
};
