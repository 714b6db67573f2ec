// The owner of the live stage, current_stage: it builds the stage of a
// number, enters a stage from the field map, and moves the player through
// doors from room to room, keeping the visit's clock, kills, damage and
// name.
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

  // Builds the stage of a number and makes it live; the old stage goes
  // only once the new one stands.
  STAGE* create_stage(int32_t number);
  // Enters a stage from the field map: the only reader of a start point.
  void enter_stage(deer& player, int32_t number);
  // The door check at the start of every playing stage frame.
  void check_doors(deer& player);

  // 1 when a stage was built or the player went through a door this frame.
  int32_t stage_built = 0;

 private:
  std::unique_ptr<STAGE> live_stage;
};

// Keeps the player inside the view's margins and the view inside the map.
void clamp_camera(const deer& player);
