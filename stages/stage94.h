// Cell 94: the killer of Mari's parents, still wearing her scribbles, in
// the room of the swordsman's duel.
#pragma once

#include "enemies/ban2.h"
#include "stages/shelf_block_duel.h"

class stage94 : public shelf_block_duel<ban2> {
 public:
  void award_clear(deer& player) override;
  void award_great(deer& player) override;
  void build() override;
};
