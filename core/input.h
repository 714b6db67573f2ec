// Pad 1 merged with the keyboard, read once a pass: held and just-pressed
// flags, the button assignment from "KeyConfig.ini", and the recogniser of
// direction commands (double taps and three-step patterns) on the ms clock.
#pragma once

#include <array>
#include <cstdint>

class input {
 public:
  input();

  void load_key_config();
  void poll();
  void track_commands();
  int32_t match_command() const;
  void clear();

  // Held flags.
  int32_t left = 0;
  int32_t right = 0;
  int32_t down = 0;
  int32_t up = 0;
  int32_t attack = 0;
  int32_t jump = 0;
  int32_t action = 0;
  int32_t mana_weapon_use = 0;
  int32_t mana_weapon_change = 0;
  int32_t pause = 0;
  // Just-pressed flags, one poll long.
  int32_t left_pressed = 0;
  int32_t right_pressed = 0;
  int32_t down_pressed = 0;
  int32_t up_pressed = 0;
  int32_t attack_pressed = 0;
  int32_t jump_pressed = 0;
  int32_t action_pressed = 0;
  int32_t mana_weapon_use_pressed = 0;
  int32_t mana_weapon_change_pressed = 0;
  int32_t pause_pressed = 0;

  int32_t command = -1;  // the command completed by the last poll, -1 none

  // Button indices 0..27, in the order of the configuration file's keys.
  int32_t attack_button = 0;
  int32_t jump_button = 1;
  int32_t action_button = 2;
  int32_t mana_weapon_change_button = 3;
  int32_t mana_weapon_use_button = 4;
  int32_t pause_button = 5;

  std::array<uint32_t, 28> button_bits{};  // entry i is 16 << i
  uint32_t pad = 0;
  int32_t previous_directions = 0;
  int32_t directions = 0;
  int32_t now = 0;
  int32_t last_entry = 0;  // 0: the history is empty
  uint32_t previous_pad = 0;
  std::array<int32_t, 5> history{};  // oldest first
  std::array<std::array<int32_t, 5>, 10> commands{};  // newest first, -1 ends
};

extern input game_input;
