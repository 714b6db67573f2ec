// The giant of stage 62: a 225x300 figure that slash and pierce cannot
// hurt and whose body hurts on touch. It rests 60 frames, then runs a
// fixed 700-frame script of volleys from its front edge, aimed sweeps and
// scattered shots, ending with a run and a turn about; then rests again.
#pragma once

#include "enemies/enemy_common.h"

class upeperobo : public ENEMY {
 public:
  upeperobo();
  void think(deer& player) override;

 private:
  void rest();                        // 1
  void script(const UNIT& player);    // 2

  // The box of a 30 px shot at the edge it faces.
  int32_t front_x() const;
  // Where the sweeps and the fan start: mirrored with the facing.
  int32_t sweep_x() const;
  int32_t sweep_y() const;
  // The sweep's aim, at the player's top-left corner, kept in the parameters.
  void sight(const UNIT& player);
  void sweep_shot(int32_t steps);
  // Ten rolling balls scattered over 100x100 from the offset of the centre.
  void scatter(int32_t dy);
  // -1 facing left, 1 facing right.
  int32_t ahead() const;
};
static_assert(has_enemy_shape<upeperobo>);
