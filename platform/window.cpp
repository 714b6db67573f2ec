// The kit's life cycle, the window and its messages.
#include <fcntl.h>
#include <iconv.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <string_view>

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
  std::string start_failure;  // why the last kit_start failed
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

enum class lock_result { taken, held_elsewhere, unavailable };

// The lock's file: in the user's runtime folder, else in the temporary
// folder under a name that carries the user's id.
std::string instance_lock_path(const std::string& title) {
  std::string name;
  for (char ch : title) {
    const bool plain = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9');
    name += plain ? ch : '_';
  }
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime && runtime[0] == '/') return std::string(runtime) + "/" + name + ".instance.lock";
  const char* temporary = std::getenv("TMPDIR");
  const std::string folder = temporary && temporary[0] == '/' ? temporary : "/tmp";
  return folder + "/" + name + "-" + std::to_string(::geteuid()) + ".instance.lock";
}

// One copy per title and user. A lock file that cannot be made, or that is
// not the user's own regular file (the temporary folder is shared), cannot
// tell anything: the game then starts unchecked rather than not at all.
lock_result take_instance_lock(const std::string& title) {
  const std::string path = instance_lock_path(title);
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return lock_result::unavailable;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) {
    ::close(fd);
    return lock_result::unavailable;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return lock_result::held_elsewhere;
  }
  window().instance_lock = fd;
  return lock_result::taken;
}

// Video drivers that put a window in front of the player; SDL's offscreen
// and dummy drivers (its fall-back without a display) do not.
bool driver_shows_window(const char* driver) {
  if (!driver) return false;
  constexpr std::array<std::string_view, 7> showing{
      "x11", "wayland", "kmsdrm", "kmsdrm_legacy", "directfb", "rpi", "vivante"};
  std::string name = driver;
  for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return std::find(showing.begin(), showing.end(), name) != showing.end();
}

// Without its folder or a full socket path the Wayland client cannot
// connect, and trying only prints its complaint.
bool wayland_reachable() {
  const char* display = std::getenv("WAYLAND_DISPLAY");
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  return (display && display[0] == '/') || (runtime && runtime[0] == '/');
}

// SDL's video on the first driver, in SDL's own order, that shows a window;
// a driver the user named in SDL_VIDEODRIVER is the only one tried.
bool start_shown_video() {
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if (asked && asked[0] != '\0') {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    if (driver_shows_window(SDL_GetCurrentVideoDriver())) return true;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    const char* driver = SDL_GetVideoDriver(i);
    if (!driver_shows_window(driver)) continue;
    if (std::string_view(driver) == "wayland" && !wayland_reachable()) continue;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (started) return true;
  }
  return false;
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
  } else if (headless_opts->offscreen_window) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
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

// Full screen is the desktop's size; the presentation letterboxes into it.
Uint32 mode_flags() { return kit().windowed ? 0u : Uint32{SDL_WINDOW_FULLSCREEN_DESKTOP}; }

// The size a window of the mode asks for: the whole desktop in full screen,
// so that it covers the screen also where no window manager makes it so.
SDL_Point mode_size(int display) {
  SDL_DisplayMode desktop{};
  if (!kit().windowed && SDL_GetDesktopDisplayMode(display, &desktop) == 0) {
    return {desktop.w, desktop.h};
  }
  return {platform_internal::screen_width, platform_internal::screen_height};
}

// A headless window that follows the window mode, as a real one does.
bool window_follows_mode() {
  return !kit().headless || headless::current_options().offscreen_window;
}

bool start_video() {
  auto& state = kit();
  const headless::options& opts = headless::current_options();
  const bool accelerated_headless = state.headless && opts.accelerated;
  Uint32 flags = window_follows_mode() ? mode_flags() : Uint32{SDL_WINDOW_HIDDEN};
  if (accelerated_headless) flags |= SDL_WINDOW_OPENGL;
  const SDL_Point size = window_follows_mode()
                             ? mode_size(0)
                             : SDL_Point{platform_internal::screen_width,
                                         platform_internal::screen_height};
  state.window = SDL_CreateWindow(title_utf8(state.title).c_str(), SDL_WINDOWPOS_CENTERED,
                                  SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
  if (!state.window) return false;
  state.renderer = accelerated_headless
                       ? SDL_CreateRenderer(state.window, -1,
                                            SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE)
                       : make_renderer(state.window, state.headless);
  if (!state.renderer) return false;
  state.back_buffer = make_screen_buffer(state.renderer);
  state.front_buffer = make_screen_buffer(state.renderer);
  state.target = state.back_buffer;
  state.window_shown = window_follows_mode() || accelerated_headless;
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
  // Off, the kit keeps its archive messages and a missing face to itself;
  // a missing sound device is still said once, since the game runs silent.
  set_archive_log_sink(enabled ? nullptr : discard_log_text);
  return 0;
}

int ChangeWindowMode(int windowed) {
  auto& state = kit();
  state.windowed = windowed != 0;
  if (state.started && state.window && window_follows_mode()) {
    // Textures belong to the renderer, which the switch keeps.
    // Size and place are set while the window is not full screen: a window
    // manager heeds the mode, and without one only they count.
    const int display = std::max(0, SDL_GetWindowDisplayIndex(state.window));
    const SDL_Point size = mode_size(display);
    const auto fit = [&] {
      SDL_SetWindowSize(state.window, size.x, size.y);
      SDL_SetWindowPosition(state.window, SDL_WINDOWPOS_CENTERED_DISPLAY(display),
                            SDL_WINDOWPOS_CENTERED_DISPLAY(display));
    };
    if (!state.windowed) fit();
    SDL_SetWindowFullscreen(state.window, mode_flags());
    if (state.windowed) fit();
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

namespace {

constexpr const char* no_display_text =
    "no display to show the game on (DISPLAY or WAYLAND_DISPLAY must name a running display server)";
constexpr const char* second_copy_text =
    "another copy of the game is already running for this user";

// kit_start's failure: what was taken is given back, and why is kept.
int refuse_start(std::string why, Uint32 systems) {
  destroy_video();
  if (systems != 0) SDL_QuitSubSystem(systems);
  release_instance_lock();
  window().start_failure = std::move(why);
  return -1;
}

}  // namespace

int kit_start() {
  auto& state = kit();
  if (state.started) return 0;
  window().start_failure.clear();
  state.headless = headless::enabled();
  state.no_raster = state.headless && headless::current_options().no_raster;
  state.closed = false;
  state.inactive = false;
  state.waited_inactive = false;
  window().minimised = false;
  window().focused = true;
  if (!state.headless && take_instance_lock(state.title) == lock_result::held_elsewhere) {
    return refuse_start(second_copy_text, 0);
  }
  set_video_hints(state.headless ? &headless::current_options() : nullptr);
  Uint32 systems = SDL_INIT_EVENTS | SDL_INIT_TIMER;
  if (!state.headless) systems |= SDL_INIT_GAMECONTROLLER;
  if (SDL_InitSubSystem(systems) != 0) return refuse_start(std::string("SDL: ") + SDL_GetError(), 0);
  // Outside headless mode a game nobody can see could never be quit.
  const bool video = state.headless ? SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 : start_shown_video();
  if (!video) {
    return refuse_start(state.headless ? std::string("SDL video: ") + SDL_GetError()
                                       : no_display_text,
                        systems);
  }
  systems |= SDL_INIT_VIDEO;
  window().sdl_systems = systems;
  if (!start_video()) {
    return refuse_start(std::string("cannot open the game's window: ") + SDL_GetError(), systems);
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

const char* kit_start_failure() { return window().start_failure.c_str(); }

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
