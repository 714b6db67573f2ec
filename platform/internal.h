// State shared by the platform's own files (not for the game's code).
#pragma once

#include <SDL2/SDL.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"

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
  bool window_shown = false;     // a real window to present to
  bool windowed = false;         // ChangeWindowMode(1) before or after start
  bool inactive = false;         // minimised or without focus
  bool waited_inactive = false;  // the last process_messages blocked
  std::string title;
};

kit_state& kit();

inline constexpr int screen_width = 640;
inline constexpr int screen_height = 480;

// Sets a texture's blend mode, alpha and colour modulation from the current
// blend mode and brightness for one draw. transparent 0 copies the colours
// as they are in the opaque mode; in the alpha mode it keeps the blend
// opacity (images pass their opaque twin to ignore their own alpha).
void prepare_texture(SDL_Texture* texture, bool transparent);

// Every draw call is counted, also when rasterising is off.
void count_draw_call();
bool raster_enabled();

// Headless bookkeeping: the flip number and the sound log.
int current_flip();
void log_sound_line(const std::string& text);  // no-op unless headless

// ---- text and sound ----
// kit_start calls these after SDL video and the renderer are up; kit_shutdown
// calls the shutdowns before the renderer is destroyed. false means that part
// is unavailable (no face, no audio device); the kit still runs, without text
// or silent. sound_start initialises SDL's audio subsystem itself (the dummy
// driver in headless mode), so kit_start should not init SDL_INIT_AUDIO.
bool text_start();
void text_shutdown();
bool sound_start();
void sound_shutdown();

// What the last text laid out (drawn or measured): its bytes, after the
// format and any cut, and its width in pixels.
int last_text_bytes();
int last_text_width();

// The gain of a 0..255 volume, (v/255)^2.5; 0 is silence.
double volume_gain(int volume);
// The mixer level (0..128) of a 0..255 volume.
int mixer_level(int volume);
// The buffer the handle's last play used (0-based), -1 for none or a bad handle.
int last_sound_buffer(int32_t sound);
// The mixer level set on one of a handle's channels, -1 without audio.
int sound_channel_level(int32_t sound, int buffer);
bool music_stream_playing();
// The audio driver the next kit start asks for; null gives the usual choice
// (the dummy driver in headless mode, else SDL's own order).
void set_audio_driver(const char* name);

// ---- window, clock and input ----
// False once set_log_enabled(0) switched the kit's messages off.
bool kit_log_enabled();
void pump_events();  // handles every queued event without blocking
void input_handle_event(const SDL_Event& event);  // pads plugged in or out
void input_start();
void input_shutdown();
void clock_start();  // seeds the random source
// Microseconds since the clock's start (real, or virtual in headless mode).
int64_t clock_us();
void pace_frame();  // holds a 60 Hz pace; in headless mode the next virtual tick

// ---- images and drawing ----
// One texture with its size, shared by a sheet's cells and derived images.
uint64_t next_picture_serial();

struct picture {
  uint64_t serial = next_picture_serial();  // never repeats, unlike an address
  SDL_Texture* texture = nullptr;
  SDL_Texture* opaque_twin = nullptr;  // alpha forced to 255, made on demand
  int width = 0;
  int height = 0;
  bool has_alpha = true;       // some pixel is not fully opaque
  bool render_target = false;  // made by make_empty_image
  uint64_t generation = 0;     // raised by every draw into it
  uint64_t twin_generation = 0;
  std::optional<uint32_t> single_colour;  // the one pixel of a loaded 1x1 picture
  std::vector<uint32_t> pixels;           // a copy of the texture, read when needed
  uint64_t pixels_generation = 0;

  picture() = default;
  picture(const picture&) = delete;
  picture& operator=(const picture&) = delete;
  ~picture();
};

struct image_entry {
  std::shared_ptr<picture> pic;  // empty once deleted
  SDL_Rect rect{};               // the part of the texture this handle shows
};

const image_entry* find_image(kit_handle image);  // nullptr unless live
void release_images();                           // kit_shutdown, before the renderer goes
// The texture to draw for transparent 0: the picture's own when it has no
// alpha, else its opaque twin (made or refreshed here).
SDL_Texture* opaque_texture(picture& pic);
// The picture's 0xAARRGGBB pixels (width x height), read from its texture
// the first time and again after a draw into it; empty when that fails.
const std::vector<uint32_t>& picture_pixels(picture& pic);

// ---- the software renderer's own textured copies (soft_draw.cpp) ----
// One copy as the renderer would make it: a picture's source rectangle onto
// `placed` (the target's view coordinates, whole pixels as the renderer
// takes them), turned by angle_degrees about pivot (relative to placed)
// when turned, mirrored as asked, in the draw's blend and modulation.
struct soft_copy {
  const uint32_t* pixels = nullptr;  // the picture's, `pitch` pixels a row
  int pitch = 0;
  uint64_t serial = 0;               // the picture's serial and generation
  uint64_t generation = 0;
  SDL_Rect source{};
  SDL_Rect placed{};
  bool turned = false;
  double angle_degrees = 0.0;
  SDL_FPoint pivot{};
  bool flip_h = false;
  bool flip_v = false;
  uint32_t forced_alpha = 0;  // 0xFF000000 draws the picture as opaque
  bool blend = true;          // false copies the modulated texels as they are
  Uint8 r = 255;
  Uint8 g = 255;
  Uint8 b = 255;
  Uint8 a = 255;
};
// The pixels a copy may touch, in the view's coordinates.
SDL_Rect soft_copy_area(const soft_copy& copy);
// A picture's cell drawn onto a quadrilateral as the triangles (0, 1, 2)
// and (0, 2, 3), each corner taking the cell's corner of the same index
// (top left, top right, bottom right, bottom left), the way the software
// renderer rasterises geometry.
struct soft_quad {
  const uint32_t* pixels = nullptr;  // the picture's, width x height
  int width = 0;
  int height = 0;
  uint64_t serial = 0;
  uint64_t generation = 0;
  std::array<SDL_Point, 4> corners{};  // the target's view coordinates
  std::array<SDL_FPoint, 4> uv{};      // texture coordinates, 0 to 1
  uint32_t forced_alpha = 0;
  bool blend = true;
  Uint8 r = 255;
  Uint8 g = 255;
  Uint8 b = 255;
  Uint8 a = 255;
};
// Draws the quad into the held pixels of the draw target; false leaves it to
// SDL (shapes SDL draws another way, or pixels that cannot be read).
bool soft_quad_draw(const soft_quad& quad);

// Draws the copy into the held pixels of the draw target; false when the
// target's pixels cannot be read (the caller then draws it through SDL).
bool soft_copy_draw(const soft_copy& copy);
// Writes the held pixels back to the target; flush_batch calls it, so it
// runs before anything else uses the renderer.
void soft_session_close();
void soft_session_drop();  // the textures are going
void soft_shutdown();
// On by default; tests turn it off to compare with SDL's own copies.
bool soft_copies_enabled();
void set_soft_copies(bool on);
inline bool rect_inside(const SDL_Rect& part, const SDL_Rect& whole) {
  return part.x >= whole.x && part.y >= whole.y && part.x + part.w <= whole.x + whole.w &&
         part.y + part.h <= whole.y + whole.h;
}

void drawing_start();  // the draw target is the back buffer again
// Draw state for one draw: counts it and reports whether pixels are written.
// It first sends any gathered sprites, so a caller may use the renderer.
bool begin_draw();
// Sends the gathered sprites; before anything else touches the renderer.
void flush_batch();
void discard_batch();  // the textures are going
// kit_shutdown, before the renderer goes: drops the gathered sprites and the
// hold on an image that is the draw target.
void drawing_shutdown();
void restore_draw_target();  // after the renderer's target was changed
SDL_Texture* current_target_texture();
picture* current_target_picture();  // nullptr for the screen buffers
SDL_Rect current_target_rect();     // the target's part of its texture
void present_back_buffer();  // scaled to the window, letterboxed
// Where the 640x480 frame lands in an output of out_w x out_h pixels: the
// aspect kept, a whole multiple when at least 1x fits, centred.
SDL_Rect letterbox(int out_w, int out_h);

// 0xAARRGGBB pixels of a target texture (w x h).
std::vector<uint32_t> read_texture_pixels(SDL_Texture* texture, int width, int height);
// Writes an 8-bit RGBA PNG; false on any failure.
bool write_png_file(const std::string& path, const std::vector<uint32_t>& pixels,
                    int width, int height);
// Where a decode writes its rows: 0xAARRGGBB pixels, rows `pitch` bytes
// apart. No pixels refuses the picture.
struct pixel_room {
  uint32_t* pixels = nullptr;
  size_t pitch = 0;
};
using room_for_pixels = std::function<pixel_room(int width, int height)>;
struct decoded_picture {
  int width = 0;
  int height = 0;
  bool has_alpha = false;  // some pixel is not fully opaque
};
// Decodes a PNG held in memory, row by row, into the room asked for once its
// size is known. A picture larger than the file's bytes could hold is
// refused before room is asked for.
bool decode_png(const uint8_t* bytes, size_t size, const room_for_pixels& room_for,
                decoded_picture& decoded);
bool decode_png(const std::vector<uint8_t>& bytes, std::vector<uint32_t>& pixels,
                int& width, int& height);
bool read_png_size(const uint8_t* bytes, size_t size, int& width, int& height);

// The kit's colour value as SDL components.
inline SDL_Color colour_of(uint32_t colour) {
  return SDL_Color{static_cast<Uint8>((colour >> 16) & 0xFF),
                   static_cast<Uint8>((colour >> 8) & 0xFF),
                   static_cast<Uint8>(colour & 0xFF), 255};
}

// ---- headless mode ----
void headless_start();     // kit_start in headless mode
void headless_shutdown();  // keeps the summary while the game still lives
bool headless_close_due();  // the script's close or the flip limit
bool scripted_key_held(int key_code);
void note_escape_seen();
int64_t virtual_clock_read();  // every read moves the clock on by 1 us
void virtual_clock_advance(int64_t us);
void virtual_wait_vblank();
void headless_frame_flipped();  // saves a listed frame, counts the flip

// A streaming texture kept between uses, grown when a use needs more room.
struct scratch_texture {
  SDL_Texture* texture = nullptr;
  int width = 0;
  int height = 0;
};
// The texture, at least width x height; null when it cannot be made.
SDL_Texture* fit_scratch_texture(scratch_texture& scratch, int width, int height);
void free_scratch_texture(scratch_texture& scratch);

}  // namespace platform_internal
