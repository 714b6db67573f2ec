// The owner of the live stage, current_stage. The stage factory and the
// door transfers come with their own issue; until then every stage number
// builds a plain STAGE.
#pragma once

#include <cstdint>
#include <memory>

class deer;
class STAGE;

class stagemanager {
 public:
  explicit stagemanager(deer& player);
  ~stagemanager();
  stagemanager(const stagemanager&) = delete;
  stagemanager& operator=(const stagemanager&) = delete;

  // Enters a stage from the field map.
  void enter_stage(deer& player, int32_t number);
  // The door check at the start of every playing stage frame.
  void check_doors(deer& player);

  // 1 when a stage was built or the player went through a door this frame.
  int32_t stage_built = 0;

 private:
  // Builds the new stage before the old one goes, then makes it live.
  void create_stage(int32_t number);

  std::unique_ptr<STAGE> live_stage;
};
