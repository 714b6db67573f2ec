// Cell 60: bombers and long-armed brutes drop into a hall of still
// platforms in three groups; then the giant comes, and a bomber after
// each one gone until the giant dies.
#pragma once

#include <array>

#include "enemies/himoq.h"
#include "enemies/himoq2.h"
#include "enemies/kibaku.h"
#include "enemies/step.h"
#include "stages/hunt.h"

class stage60 : public hunt {
 public:
  void build() override;
  void place_enemies() override;
  void script(deer& player) override;

  std::array<kibaku, 22> bombers{};
  std::array<step, 22> platforms{};
  std::array<himoq2, 22> giants{};
  std::array<himoq, 22> brutes{};

 private:
  bool no_bomber_alive() const;
};
