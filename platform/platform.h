// The operations through which the game reaches the machine: window and
// messages, time and chance, input, images and drawing, text and sound.
// Every handle is a kit_handle; -1 means failure or no handle. Handles start
// at 1 and are never reused; an operation on a deleted, failed or unknown
// handle does nothing and returns -1.
#pragma once

#include <cstdint>

using kit_handle = int32_t;

// Draw targets for set_draw_target.
inline constexpr int draw_target_back = -2;
inline constexpr int draw_target_front = -4;

// Blend modes for set_blend_mode.
inline constexpr int blend_opaque = 0;
inline constexpr int blend_alpha = 1;

// Input type of joypad_state: pad 1 merged with the keyboard.
inline constexpr int pad1_and_keyboard = 4097;

// Key codes for key_down: PC keyboard scan codes (set 1, extended keys + 128).
namespace key {
inline constexpr int escape = 1;
inline constexpr int z = 44;
inline constexpr int x = 45;
inline constexpr int c = 46;
inline constexpr int a = 30;
inline constexpr int s = 31;
inline constexpr int d = 32;
inline constexpr int q = 16;
inline constexpr int w = 17;
inline constexpr int space = 57;
inline constexpr int up = 200;
inline constexpr int left = 203;
inline constexpr int right = 205;
inline constexpr int down = 208;
inline constexpr int num8 = 72;
inline constexpr int num4 = 75;
inline constexpr int num6 = 77;
inline constexpr int num2 = 80;
}  // namespace key

// Pad bits of joypad_state.
namespace pad_bit {
inline constexpr uint32_t down = 1u << 0;
inline constexpr uint32_t left = 1u << 1;
inline constexpr uint32_t right = 1u << 2;
inline constexpr uint32_t up = 1u << 3;
inline constexpr uint32_t button0 = 1u << 4;  // button i is 1 << (4 + i)
}  // namespace pad_bit

// ---- life cycle and window ----
int set_log_enabled(int enabled);
int ChangeWindowMode(int windowed);  // 1 windowed, 0 desktop full screen
int set_window_icon(int resource_id);
int set_window_title(const char* title);
int kit_start();     // -1 on failure
// Why the last kit_start failed, one line for the player ("" after a start):
// no display, another copy running, or no window.
const char* kit_start_failure();
int kit_shutdown();
int process_messages();  // nonzero once the window was closed, and ever after
// Nonzero when the last process_messages blocked while the window was
// inactive, so that the frame pacing can take its reference time again.
int messages_waited();

// ---- time and chance ----
int now_ms();
int64_t now_us();
int wait_ms(int ms);  // pumps messages; returns at once for ms <= 0
int random_up_to(int max);  // 0..max inclusive

// ---- input ----
int key_down(int key_code);
uint32_t joypad_state(int input_type);

// ---- images ----
kit_handle load_image_file(const char* path, int flags = 0);
// Cuts the image into count equal cells, row by row, into handles[0..count).
int load_image_divided(const char* path, int count, int across, int down,
                       int cell_width, int cell_height, kit_handle* handles,
                       int flags = 0);
kit_handle derive_image(int x, int y, int width, int height, kit_handle source);
kit_handle make_empty_image(int width, int height, int transparent = 0);
int delete_image(kit_handle image);
int get_image_size(kit_handle image, int* width, int* height);
// Copies the current draw target's rectangle into an image of that size.
int capture_screen_to_image(int x1, int y1, int x2, int y2, kit_handle image,
                            int use_alpha = 1);

// ---- drawing ----
int set_draw_target(int target);  // draw_target_back, draw_target_front or an image
int clear_draw_target();
int flip_screen();  // presents the back buffer at a 60 Hz pace
int set_blend_mode(int mode, int opacity);
int set_draw_brightness(int r, int g, int b);
uint32_t make_colour(int r, int g, int b);

int draw_image(int x, int y, kit_handle image, int transparent);
int draw_image_mirrored(int x, int y, kit_handle image, int transparent);
// A reversed rectangle (x2 < x1 or y2 < y1) mirrors the picture.
int draw_image_stretched(int x1, int y1, int x2, int y2, kit_handle image,
                         int transparent);
int draw_image_part(int x, int y, int source_x, int source_y, int width,
                    int height, kit_handle image, int transparent, int mirror = 0);
// Corners clockwise from the top-left.
int draw_image_quad(int x1, int y1, int x2, int y2, int x3, int y3, int x4,
                    int y4, kit_handle image, int transparent);
// Radians, positive turning clockwise on screen; centred on (x, y).
int draw_image_rotated(int x, int y, double scale, double angle,
                       kit_handle image, int transparent, int mirror = 0);
// The image's point (pivot_x, pivot_y) lands on (x, y).
int draw_image_rotated_about(int x, int y, int pivot_x, int pivot_y,
                             double scale, double angle, kit_handle image,
                             int transparent, int mirror = 0);
// Filled or outline box; right and bottom edges exclusive.
int draw_box(int x1, int y1, int x2, int y2, uint32_t colour, int filled);
int draw_line(int x1, int y1, int x2, int y2, uint32_t colour, int thickness = 1);
int draw_circle(int x, int y, int radius, uint32_t colour, int filled,
                int thickness = 1);

// ---- text (code-page-932 bytes) ----
int set_default_font_size(int size);
// Default face; -1 for thickness, type, character set and edge takes the defaults.
kit_handle create_font(const char* face, int size, int thickness = -1,
                       int type = -1, int charset = -1, int edge = -1,
                       int italic = 0);
int delete_font(kit_handle font);
int draw_text_format(int x, int y, uint32_t colour, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
int draw_text_format_font(int x, int y, uint32_t colour, kit_handle font,
                          const char* format, ...)
    __attribute__((format(printf, 5, 6)));
int draw_text_font(int x, int y, const char* text, uint32_t colour, kit_handle font);
int text_width(const char* text, int bytes);
int text_width_font(const char* text, int bytes, kit_handle font);

// ---- sound ----
kit_handle load_sound_file(const char* path, int buffers = 3, int unused = -1);
int play_sound(kit_handle sound, int play_type, int from_start);
int set_sound_volume(int volume, kit_handle sound);  // 0..255, 50*log10(v/255) dB
int play_music_file(const char* path, int play_type);  // play type 3 loops
int set_music_volume(int volume);
int stop_music();
