// The kit's life cycle, the window and its messages.
#include <fcntl.h>
#include <iconv.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>

#include "archive/archive.h"
#include "archive/layer.h"
#include "platform/headless.h"
#include "platform/internal.h"
#include "platform/platform.h"

namespace {

using platform_internal::kit;

struct window_state {
  bool log_enabled = true;
  int icon = -1;
  bool minimised = false;
  bool focused = true;
  int instance_lock = -1;  // a lock file held while a windowed copy runs
  Uint32 sdl_systems = 0;
};

window_state& window() {
  static window_state state;
  return state;
}

// The title is code-page-932 bytes; the window system takes UTF-8.
std::string title_utf8(const std::string& title) {
  iconv_t convert = iconv_open("UTF-8", "CP932");
  if (convert == reinterpret_cast<iconv_t>(-1)) return title;
  std::string in = title;
  std::string out(in.size() * 3 + 1, '\0');
  char* in_ptr = in.data();
  size_t in_left = in.size();
  char* out_ptr = out.data();
  size_t out_left = out.size();
  const size_t result = iconv(convert, &in_ptr, &in_left, &out_ptr, &out_left);
  iconv_close(convert);
  if (result == static_cast<size_t>(-1)) return title;
  out.resize(out.size() - out_left);
  return out;
}

// One windowed copy per title and user: a lock in the user's runtime folder.
// Without that folder the check is skipped rather than refusing to start.
bool take_instance_lock(const std::string& title) {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (!runtime || runtime[0] != '/') return true;
  std::string name;
  for (char ch : title) {
    const bool plain = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9');
    name += plain ? ch : '_';
  }
  const std::string path = std::string(runtime) + "/" + name + ".instance.lock";
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return true;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return false;
  }
  window().instance_lock = fd;
  return true;
}

void release_instance_lock() {
  if (window().instance_lock >= 0) ::close(window().instance_lock);
  window().instance_lock = -1;
}

void handle_window_event(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE: kit().closed = true; break;
    case SDL_WINDOWEVENT_MINIMIZED: window().minimised = true; break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: window().minimised = false; break;
    case SDL_WINDOWEVENT_FOCUS_LOST: window().focused = false; break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: window().focused = true; break;
    default: break;
  }
  kit().inactive = window().minimised || !window().focused;
}

void handle_event(const SDL_Event& event) {
  if (event.type == SDL_QUIT) {
    kit().closed = true;
  } else if (event.type == SDL_WINDOWEVENT) {
    if (!kit().headless) handle_window_event(event.window);
  } else {
    platform_internal::input_handle_event(event);
  }
}

void set_video_hints(const headless::options* headless_opts) {
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  if (!headless_opts) {
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
  } else if (headless_opts->accelerated) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  } else {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  }
}

SDL_Renderer* make_renderer(SDL_Window* win, bool software_only) {
  const Uint32 target = SDL_RENDERER_TARGETTEXTURE;
  if (!software_only) {
    if (SDL_Renderer* renderer = SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED | target)) {
      return renderer;
    }
  }
  return SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE | target);
}

SDL_Texture* make_screen_buffer(SDL_Renderer* renderer) {
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                        platform_internal::screen_width, platform_internal::screen_height);
  if (!texture) return nullptr;
  SDL_SetRenderTarget(renderer, texture);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_SetRenderTarget(renderer, nullptr);
  return texture;
}

void destroy_video() {
  auto& state = kit();
  if (state.front_buffer) SDL_DestroyTexture(state.front_buffer);
  if (state.back_buffer) SDL_DestroyTexture(state.back_buffer);
  if (state.renderer) SDL_DestroyRenderer(state.renderer);
  if (state.window) SDL_DestroyWindow(state.window);
  state.front_buffer = state.back_buffer = state.target = nullptr;
  state.renderer = nullptr;
  state.window = nullptr;
}

bool start_video() {
  auto& state = kit();
  const bool accelerated_headless = state.headless && headless::current_options().accelerated;
  Uint32 flags = 0;
  if (state.headless) {
    flags = SDL_WINDOW_HIDDEN | (accelerated_headless ? SDL_WINDOW_OPENGL : 0);
  } else if (!state.windowed) {
    flags = SDL_WINDOW_FULLSCREEN_DESKTOP;
  }
  state.window = SDL_CreateWindow(title_utf8(state.title).c_str(), SDL_WINDOWPOS_CENTERED,
                                  SDL_WINDOWPOS_CENTERED, platform_internal::screen_width,
                                  platform_internal::screen_height, flags);
  if (!state.window) return false;
  state.renderer = accelerated_headless
                       ? SDL_CreateRenderer(state.window, -1,
                                            SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE)
                       : make_renderer(state.window, state.headless);
  if (!state.renderer) return false;
  state.back_buffer = make_screen_buffer(state.renderer);
  state.front_buffer = make_screen_buffer(state.renderer);
  state.target = state.back_buffer;
  state.window_shown = !state.headless || accelerated_headless;
  return state.back_buffer && state.front_buffer;
}

}  // namespace

namespace platform_internal {

kit_state& kit() {
  static kit_state state;
  return state;
}

bool kit_log_enabled() { return window().log_enabled; }

void pump_events() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) handle_event(event);
  if (kit().headless && headless_close_due()) kit().closed = true;
}

}  // namespace platform_internal

namespace {
void discard_log_text(std::u16string_view) {}
}  // namespace

int set_log_enabled(int enabled) {
  window().log_enabled = enabled != 0;
  // Off, the kit says nothing: no archive messages, no word of a missing
  // face or sound device.
  set_archive_log_sink(enabled ? nullptr : discard_log_text);
  return 0;
}

int ChangeWindowMode(int windowed) {
  auto& state = kit();
  state.windowed = windowed != 0;
  if (state.started && state.window && !state.headless) {
    // Textures belong to the renderer, which the switch keeps.
    SDL_SetWindowFullscreen(state.window, state.windowed ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    if (state.windowed) {
      SDL_SetWindowSize(state.window, platform_internal::screen_width,
                        platform_internal::screen_height);
    }
  }
  return 0;
}

// The program carries no icon of that number, so the system's default shows.
int set_window_icon(int resource_id) {
  window().icon = resource_id;
  return 0;
}

int set_window_title(const char* title) {
  kit().title = title ? title : "";
  if (kit().window) SDL_SetWindowTitle(kit().window, title_utf8(kit().title).c_str());
  return 0;
}

int kit_start() {
  auto& state = kit();
  if (state.started) return 0;
  state.headless = headless::enabled();
  state.no_raster = state.headless && headless::current_options().no_raster;
  state.closed = false;
  state.inactive = false;
  state.waited_inactive = false;
  window().minimised = false;
  window().focused = true;
  if (!state.headless && !take_instance_lock(state.title)) return -1;
  set_video_hints(state.headless ? &headless::current_options() : nullptr);
  Uint32 systems = SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER;
  if (!state.headless) systems |= SDL_INIT_GAMECONTROLLER;
  if (SDL_InitSubSystem(systems) != 0) {
    release_instance_lock();
    return -1;
  }
  window().sdl_systems = systems;
  if (!start_video()) {
    destroy_video();
    SDL_QuitSubSystem(systems);
    release_instance_lock();
    return -1;
  }
  state.started = true;
  platform_internal::clock_start();
  platform_internal::drawing_start();
  if (state.headless) platform_internal::headless_start();
  platform_internal::input_start();
  platform_internal::text_start();
  platform_internal::sound_start();
  archive_kit_start();
  return 0;
}

int kit_shutdown() {
  auto& state = kit();
  if (!state.started) return 0;
  if (state.headless) platform_internal::headless_shutdown();
  platform_internal::sound_shutdown();
  archive_kit_shutdown();
  platform_internal::text_shutdown();
  platform_internal::input_shutdown();
  platform_internal::drawing_shutdown();
  platform_internal::release_images();
  destroy_video();
  SDL_QuitSubSystem(window().sdl_systems);
  SDL_Quit();
  release_instance_lock();
  state.started = false;
  return 0;
}

int process_messages() {
  auto& state = kit();
  if (!state.started) return state.closed ? 1 : 0;
  state.waited_inactive = false;
  platform_internal::pump_events();
  // An inactive window pauses the game here until it is active again.
  while (state.inactive && !state.closed) {
    SDL_Event event;
    if (SDL_WaitEvent(&event)) handle_event(event);
    state.waited_inactive = true;
  }
  return state.closed ? 1 : 0;
}

int messages_waited() { return kit().waited_inactive ? 1 : 0; }
