/*
 * Reads pad 1 and the keyboard once per poll, turns their bits into held and just-pressed flags,
 * and feeds direction changes into a five-entry history matched against a table of direction
 * commands. The constructor copies the command table, builds the button masks and loads the key
 * assignment. Polling must happen once per pass, since the just-pressed flags and command hold
 * only for the poll that set them, and track_commands compares each pad word with the one from the
 * previous poll.
 */
#include "core/input.h"

#include "core/config_line.h"
#include "platform/platform.h"

namespace {

// Directions are the pad word's low four bits; track_commands masks them with 15.
constexpr int32_t dir_down = 1;
constexpr int32_t dir_left = 2;
constexpr int32_t dir_right = 4;
constexpr int32_t dir_up = 8;

// With button_bits[i] = 16 << i, indices 0..27 use bits 4..31, above the directions; 16 << 27 is
// bit 31, the last bit of a uint32_t.
constexpr int button_count = 28;

// Direction presses closer than this form one entry (a diagonal).
constexpr int32_t merge_ms = 30;
// The history is forgotten once its newest entry is older than this.
constexpr int32_t forget_ms = 300;

using command_table = std::array<std::array<int32_t, 5>, 10>;

// Newest press first; -1 ends a command, a command starting with -1 ends the table.
constexpr command_table command_list{{
    {dir_right, dir_right, -1, 0, 0},
    {dir_left, dir_left, -1, 0, 0},
    {dir_down, dir_down, -1, 0, 0},
    {dir_up, dir_up, -1, 0, 0},
    {dir_down, dir_up, dir_down, -1, 0},
    {dir_down, dir_down, dir_down, -1, 0},
    {dir_left, dir_right, dir_left, -1, 0},
    {dir_right, dir_left, dir_right, -1, 0},
    {-1, 0, 0, 0, 0},
    {0, 0, 0, 0, 0},
}};

// Held and just-pressed flags of one input from its bit in the pad word.
void update_flags(bool down, int32_t& held, int32_t& pressed) {
  // pressed is 1 only on the poll where the input goes from up to down; while it stays held, later
  // polls read 0.
  if (down) {
    pressed = held == 0 ? 1 : 0;
    held = 1;
  } else {
    pressed = 0;
    held = 0;
  }
}

}  // namespace

input::input() {
  commands = command_list;
  for (int i = 0; i < button_count; ++i) button_bits[i] = 16u << i;
  history.fill(0);
  last_entry = 0;
  load_key_config();
}

void input::load_key_config() {
  attack_button = 0;
  jump_button = 1;
  action_button = 2;
  mana_weapon_change_button = 3;
  mana_weapon_use_button = 4;
  pause_button = 5;

  // Missing, unreadable or not a regular file: the defaults stay.
  read_config_file("KeyConfig.ini", [this](const char* line) {
    read_keyed_number(line, "Attack:", &attack_button);
    read_keyed_number(line, "Jump:", &jump_button);
    read_keyed_number(line, "Action:", &action_button);
    read_keyed_number(line, "ManaWeaponChange:", &mana_weapon_change_button);
    read_keyed_number(line, "ManaWeaponUse:", &mana_weapon_use_button);
    read_keyed_number(line, "Pause:", &pause_button);
  });

  // An index outside 0..27 from the file falls back to that button's default.
  auto keep_in_range = [](int32_t& index, int32_t fallback) {
    if (index < 0 || index >= button_count) index = fallback;
  };
  keep_in_range(attack_button, 0);
  keep_in_range(jump_button, 1);
  keep_in_range(action_button, 2);
  keep_in_range(mana_weapon_change_button, 3);
  keep_in_range(mana_weapon_use_button, 4);
  keep_in_range(pause_button, 5);
}

void input::poll() {
  pad = joypad_state(pad1_and_keyboard);
  auto button_down = [this](int32_t index) {
    if (index < 0 || index >= button_count) return false;
    return (pad & button_bits[index]) != 0;
  };
  update_flags((pad & dir_up) != 0, up, up_pressed);
  update_flags((pad & dir_down) != 0, down, down_pressed);
  update_flags((pad & dir_right) != 0, right, right_pressed);
  update_flags((pad & dir_left) != 0, left, left_pressed);
  update_flags(button_down(attack_button), attack, attack_pressed);
  update_flags(button_down(jump_button), jump, jump_pressed);
  update_flags(button_down(action_button), action, action_pressed);
  update_flags(button_down(mana_weapon_use_button), mana_weapon_use,
               mana_weapon_use_pressed);
  update_flags(button_down(mana_weapon_change_button), mana_weapon_change,
               mana_weapon_change_pressed);
  update_flags(button_down(pause_button), pause, pause_pressed);
  track_commands();
}

void input::track_commands() {
  command = -1;
  now = now_ms();
  directions = static_cast<int32_t>(pad & 15u);
  previous_directions = static_cast<int32_t>(previous_pad & 15u);

  // Only a change to a nonzero direction set adds to the history; releasing or holding adds
  // nothing.
  if (directions != previous_directions && directions != 0) {
    // An empty history has no newest entry to merge into.
    if (last_entry != 0 && now - last_entry < merge_ms) {
      // Within 30 ms of the newest entry the directions are ORed into it: down, then right 20 ms
      // later, gives 1 | 4 = 5. No match is tried after a merge, and last_entry is not moved.
      history[4] |= directions;
    } else {
      for (size_t i = 0; i + 1 < history.size(); ++i) history[i] = history[i + 1];
      history[4] = directions;
      // 0 stands for an empty history, so an entry at clock 0 is kept at 1.
      last_entry = now != 0 ? now : 1;
      command = match_command();
    }
  }

  if (last_entry != 0 && now - last_entry > forget_ms) {
    history.fill(0);
    last_entry = 0;
  }
  previous_pad = pad;
}

int32_t input::match_command() const {
  int32_t best = -1;
  int best_length = 0;
  // Rows are tried until one that starts with -1.
  for (size_t c = 0; c < commands.size() && commands[c][0] != -1; ++c) {
    const auto& entries = commands[c];
    size_t counted = 0;
    while (counted < history.size() && counted < entries.size() &&
           entries[counted] == history[history.size() - 1 - counted]) {
      ++counted;
    }
    // A -1 right after the matched run means every step matched. The longest wins and a tie keeps
    // the earlier row: after down, down, down, rows 2 and 5 both match and row 5, with 3 steps, is
    // chosen.
    const bool ends_here = counted < entries.size() && entries[counted] == -1;
    if (ends_here && static_cast<int>(counted) > best_length) {
      best = static_cast<int32_t>(c);
      best_length = static_cast<int>(counted);
    }
  }
  return best;
}

// A button still held after clear reads as just pressed on the next poll, since its held flag is
// now 0.
void input::clear() {
  history.fill(0);
  last_entry = 0;
  command = -1;
  left = right = down = up = 0;
  attack = jump = action = mana_weapon_change = pause = 0;
  left_pressed = right_pressed = down_pressed = up_pressed = 0;
  attack_pressed = jump_pressed = action_pressed = 0;
  mana_weapon_change_pressed = pause_pressed = 0;
}
