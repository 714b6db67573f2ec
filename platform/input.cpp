// Keyboard and the first game pad; in headless mode the input script.
#include <array>
#include <utility>

#include "platform/internal.h"
#include "platform/platform.h"

namespace {

// The game's key codes and the keys they stand for.
constexpr std::array<std::pair<int, SDL_Scancode>, 18> key_map{{
    {key::escape, SDL_SCANCODE_ESCAPE}, {key::z, SDL_SCANCODE_Z},
    {key::x, SDL_SCANCODE_X},           {key::c, SDL_SCANCODE_C},
    {key::a, SDL_SCANCODE_A},           {key::s, SDL_SCANCODE_S},
    {key::d, SDL_SCANCODE_D},           {key::q, SDL_SCANCODE_Q},
    {key::w, SDL_SCANCODE_W},           {key::space, SDL_SCANCODE_SPACE},
    {key::up, SDL_SCANCODE_UP},         {key::left, SDL_SCANCODE_LEFT},
    {key::right, SDL_SCANCODE_RIGHT},   {key::down, SDL_SCANCODE_DOWN},
    {key::num8, SDL_SCANCODE_KP_8},     {key::num4, SDL_SCANCODE_KP_4},
    {key::num6, SDL_SCANCODE_KP_6},     {key::num2, SDL_SCANCODE_KP_2},
}};

// Pad bits 0-3 from the keyboard: each direction has an arrow and a keypad key.
struct direction_keys {
  // The pad_bit flag this entry sets when either of its two keys is held.
  uint32_t bit = 0;
  int arrow = 0;
  int keypad = 0;
};
constexpr std::array<direction_keys, 4> keyboard_directions{{
    {pad_bit::down, key::down, key::num2},
    {pad_bit::left, key::left, key::num4},
    {pad_bit::right, key::right, key::num6},
    {pad_bit::up, key::up, key::num8},
}};

// Buttons 0-9 (bits 4-13) on the keyboard and on the pad.
constexpr std::array<int, 10> keyboard_buttons{key::z, key::x, key::c, key::a, key::s,
                                               key::d, key::q, key::w, key::escape, key::space};
// Index i of this array and of keyboard_buttons both set button0 << i, so the two must keep the
// same order and length. For example, A and Z both set button0, and START and W both set button0
// << 7.
constexpr std::array<SDL_GameControllerButton, 10> pad_buttons{
    SDL_CONTROLLER_BUTTON_A,         SDL_CONTROLLER_BUTTON_B,
    SDL_CONTROLLER_BUTTON_X,         SDL_CONTROLLER_BUTTON_Y,
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
    SDL_CONTROLLER_BUTTON_BACK,      SDL_CONTROLLER_BUTTON_START,
    SDL_CONTROLLER_BUTTON_LEFTSTICK, SDL_CONTROLLER_BUTTON_RIGHTSTICK,
};

// A stick counts as pushed beyond about a quarter of its travel.
constexpr int stick_dead_zone = 8000;

// The one open controller and its joystick instance id, which removal events are matched against.
// The id is -1 while no pad is open.
struct pad_state {
  SDL_GameController* controller = nullptr;
  SDL_JoystickID id = -1;
};

// A function-local static, so the state is created on first use and shared by every function here.
pad_state& pad() {
  static pad_state state;
  return state;
}

// Does nothing while a pad is open. Otherwise it opens the lowest-indexed device that SDL reports
// as a game controller and that opens, skipping any that fail. If none opens, the state stays
// empty.
void open_first_pad() {
  if (pad().controller) return;
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (!SDL_IsGameController(i)) continue;
    if (SDL_GameController* controller = SDL_GameControllerOpen(i)) {
      pad().controller = controller;
      pad().id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
      return;
    }
  }
}

void close_pad() {
  if (pad().controller) SDL_GameControllerClose(pad().controller);
  // Resetting the id to -1 means later removal events no longer match a closed pad.
  pad() = {};
}

// In headless mode the script answers for every key code. Otherwise the code is looked up in
// key_map and the live SDL keyboard array is read, with the count check keeping the index in
// range. A code absent from key_map is never held.
bool keyboard_held(int key_code) {
  if (platform_internal::kit().headless) return platform_internal::scripted_key_held(key_code);
  for (const auto& [code, scancode] : key_map) {
    if (code != key_code) continue;
    int count = 0;
    const Uint8* keys = SDL_GetKeyboardState(&count);
    return keys && scancode < count && keys[scancode];
  }
  return false;
}

// Either the arrow key or the keypad key sets a direction. For example, holding Z and keypad 4
// gives left | button0.
uint32_t keyboard_bits() {
  uint32_t bits = 0;
  for (const direction_keys& keys : keyboard_directions) {
    if (keyboard_held(keys.arrow) || keyboard_held(keys.keypad)) bits |= keys.bit;
  }
  for (size_t i = 0; i < keyboard_buttons.size(); ++i) {
    if (keyboard_held(keyboard_buttons[i])) bits |= pad_bit::button0 << i;
  }
  return bits;
}

// A pad with no controller contributes 0. A direction comes from the d-pad or the left stick.
// SDL's Y axis grows downward, so stick_y = 9000 sets down, while exactly 8000 sets nothing.
uint32_t pad_bits() {
  SDL_GameController* controller = pad().controller;
  if (!controller) return 0;
  auto held = [controller](SDL_GameControllerButton button) {
    return SDL_GameControllerGetButton(controller, button) != 0;
  };
  const int stick_x = SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTX);
  const int stick_y = SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTY);
  uint32_t bits = 0;
  if (held(SDL_CONTROLLER_BUTTON_DPAD_DOWN) || stick_y > stick_dead_zone) bits |= pad_bit::down;
  if (held(SDL_CONTROLLER_BUTTON_DPAD_LEFT) || stick_x < -stick_dead_zone) bits |= pad_bit::left;
  if (held(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) || stick_x > stick_dead_zone) bits |= pad_bit::right;
  if (held(SDL_CONTROLLER_BUTTON_DPAD_UP) || stick_y < -stick_dead_zone) bits |= pad_bit::up;
  for (size_t i = 0; i < pad_buttons.size(); ++i) {
    if (held(pad_buttons[i])) bits |= pad_bit::button0 << i;
  }
  return bits;
}

}  // namespace

namespace platform_internal {

// Headless mode never opens a pad, so pad_bits stays 0 there.
void input_start() {
  if (!kit().headless) open_first_pad();
}

void input_shutdown() { close_pad(); }

// An added device is ignored while a pad is already open. Removing any pad other than the open one
// is ignored, because `which` is compared with its instance id.
void input_handle_event(const SDL_Event& event) {
  if (kit().headless) return;
  if (event.type == SDL_CONTROLLERDEVICEADDED) {
    open_first_pad();
  } else if (event.type == SDL_CONTROLLERDEVICEREMOVED && event.cdevice.which == pad().id) {
    close_pad();
    open_first_pad();  // another pad may still be plugged in
  }
}

}  // namespace platform_internal

// Returns 0 until the kit has started. In headless mode, each query that finds escape held is
// reported through note_escape_seen.
int key_down(int key_code) {
  if (!platform_internal::kit().started) return 0;
  const bool held = keyboard_held(key_code);
  if (held && key_code == key::escape && platform_internal::kit().headless) {
    platform_internal::note_escape_seen();
  }
  return held ? 1 : 0;
}

// Only pad1_and_keyboard yields bits. Keyboard and pad bits are ORed, so either source can set any
// bit.
uint32_t joypad_state(int input_type) {
  if (input_type != pad1_and_keyboard || !platform_internal::kit().started) return 0;
  return keyboard_bits() | pad_bits();
}
