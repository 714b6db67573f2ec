// The player's side of "save.dat". Reading and writing the file come with
// the save issue; until then every start is a new game, as with a missing
// file.
#include "actors/deer.h"

int32_t deer::read_save() {
  reset();
  // Whatever was loaded or reset: the great result of cell 57 grants
  // skill 23, and the star balance is recomputed from the grid.
  constexpr int32_t great_result = 4;
  if (get_stage_result(5, 7) == great_result && skills[23] == 0) skills[23] = 1;
  stars = count_stars();
  return 1;
}
