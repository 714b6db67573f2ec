// The world-map scene between stages. Only what the main loop drives stands
// here yet: the scene mode, the state and the chosen stage; the map itself,
// its cursor, gates, lists and drawing come with their own issue.
#pragma once

#include <cstdint>

class deer;

class fieldmap {
 public:
  static constexpr int32_t mode_map = 1;
  static constexpr int32_t mode_hand_over = 0;
  static constexpr int32_t mode_stage = -1;

  fieldmap();

  void show();
  int32_t mode() const;
  void set_mode(int32_t m);
  // One field-map frame; always 1.
  int32_t update(deer& player);
  void draw(deer& player);

  int32_t state = 0;  // 0 browse, 1 return from a stage, 2 reveal, 3 zoom-in, 4-5 lists
  int32_t chosen_stage = 0;
  int32_t scene_mode = mode_map;
};

extern fieldmap field_map;
