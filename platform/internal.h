// State shared by the platform's own files (not for the game's code).
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <string>

namespace platform_internal {

struct kit_state {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* back_buffer = nullptr;   // 640x480 render target
  SDL_Texture* front_buffer = nullptr;  // copy of the last flipped frame
  SDL_Texture* target = nullptr;        // current draw target texture
  int blend_mode = 0;                   // 0 opaque, 1 alpha
  int blend_opacity = 255;
  int bright_r = 255;
  int bright_g = 255;
  int bright_b = 255;
  bool started = false;
  bool closed = false;
  bool headless = false;
  bool no_raster = false;
  bool audio_open = false;
};

kit_state& kit();

inline constexpr int screen_width = 640;
inline constexpr int screen_height = 480;

// Sets a texture's blend mode, alpha and colour modulation from the current
// blend mode and brightness for one draw. transparent 0 ignores the image's
// own alpha but keeps the blend opacity.
void prepare_texture(SDL_Texture* texture, bool transparent);

// Every draw call is counted, also when rasterising is off.
void count_draw_call();
bool raster_enabled();

// Headless bookkeeping: the flip number and the sound log.
int current_flip();
void log_sound_line(const std::string& text);  // no-op unless headless

}  // namespace platform_internal
