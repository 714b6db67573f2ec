// Text: fonts of the one face the game ships with, a glyph atlas per font,
// and code-page-932 text laid out and drawn from those atlases.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <iconv.h>

#include <algorithm>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/internal.h"
#include "platform/platform.h"

namespace platform_internal {
namespace {

// Every font, default or created, opens from this one file; if it cannot be opened, text_start
// returns false and create_font returns -1.
constexpr const char* face_path = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";
constexpr int default_size = 16;
// clamp_size cuts larger sizes down to this, while zero or negative sizes fall back to
// default_size.
constexpr int largest_size = 40;
constexpr int default_thickness = 6;  // 0..9; heavier than this draws bold
constexpr int heaviest_thickness = 9;
// The formatted draws print into a stack buffer of this many bytes, so vsnprintf truncates longer
// output and at most 2047 bytes are drawn.
constexpr int format_buffer_bytes = 2048;
// Atlas pages are square textures of this side; a glyph whose width or height plus padding exceeds
// it never gets a cell and is never drawn.
constexpr int atlas_side = 512;
// One empty pixel is kept to the right of and below every cell.
constexpr int atlas_padding = 1;
// Characters that cannot be converted or decoded take this code point and are then measured and
// drawn like any other.
constexpr uint32_t replacement_char = '?';

struct ttf_closer {
  void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};
struct texture_destroyer {
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};
struct surface_freer {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using ttf_ptr = std::unique_ptr<TTF_Font, ttf_closer>;
using texture_ptr = std::unique_ptr<SDL_Texture, texture_destroyer>;
using surface_ptr = std::unique_ptr<SDL_Surface, surface_freer>;

// One per character per font: metrics are filled on the first lookup, the atlas cell on the first
// draw.
struct glyph {
  uint32_t code_point = 0;
  int advance = 0;
  int offset_x = 0;       // the rendered cell starts this far from the pen
  bool visible = false;   // has pixels to draw
  bool rendered = false;  // rasterised into the atlas (or found empty)
  // Index into font_face::pages; stays -1 while the glyph has no cell.
  int page = -1;
  SDL_Rect cell{};
};

// Shelf packing state: shelf_x is the next free x on the current shelf, shelf_y that shelf's top,
// shelf_height its tallest cell plus padding; only the last page ever receives new cells.
struct font_face {
  ttf_ptr ttf;
  // Keys put the lead byte high, so the bytes 0x82 0xA0 become 0x82A0 and a single byte 0x41 stays
  // 0x41.
  std::unordered_map<uint16_t, glyph> glyphs;  // by code-page-932 code
  std::vector<texture_ptr> pages;
  int shelf_x = 0;
  int shelf_y = 0;
  int shelf_height = 0;
};

struct text_state {
  bool started = false;
  iconv_t to_utf8 = reinterpret_cast<iconv_t>(-1);
  int default_font_size = default_size;
  std::unique_ptr<font_face> default_font;
  std::vector<std::unique_ptr<font_face>> fonts;  // handle - 1; null once deleted
  // Bytes consumed and width of the most recent lay_out, whether it drew or only measured.
  int last_bytes = 0;
  int last_width = 0;

  text_state() = default;
  text_state(const text_state&) = delete;
  text_state& operator=(const text_state&) = delete;
  // At exit without a shutdown the libraries may already be gone: leak.
  ~text_state() {
    if (!started) return;
    (void)default_font.release();
    for (auto& font : fonts) (void)font.release();
  }
};

// A function-local static, built on first use.
text_state& text_kit() {
  static text_state state;
  return state;
}

// For example 0 gives 16, 50 gives 40 and 24 stays 24.
int clamp_size(int size) {
  if (size <= 0) return default_size;
  return std::min(size, largest_size);
}

std::unique_ptr<font_face> open_face(int size, int thickness, bool italic) {
  ttf_ptr ttf{TTF_OpenFont(face_path, clamp_size(size))};
  if (!ttf) return nullptr;
  // A negative thickness means the default; since only values above 6 set bold, 0 through 6 all
  // draw normal weight.
  if (thickness < 0) thickness = default_thickness;
  thickness = std::min(thickness, heaviest_thickness);
  int style = TTF_STYLE_NORMAL;
  if (thickness > default_thickness) style |= TTF_STYLE_BOLD;
  if (italic) style |= TTF_STYLE_ITALIC;
  TTF_SetFontStyle(ttf.get(), style);
  // Kerning is off because lay_out adds each glyph's own advance and never looks at pairs.
  TTF_SetFontKerning(ttf.get(), 0);
  auto face = std::make_unique<font_face>();
  face->ttf = std::move(ttf);
  return face;
}

// Handle -1 is the default font; 1 to fonts.size() map to fonts[handle - 1], which is null after
// delete_font; every other handle, and any handle before text_start, gives null.
font_face* font_for(kit_handle handle) {
  text_state& state = text_kit();
  if (!state.started) return nullptr;
  if (handle == -1) return state.default_font.get();
  if (handle < 1 || static_cast<size_t>(handle) > state.fonts.size()) return nullptr;
  return state.fonts[static_cast<size_t>(handle) - 1].get();
}

// Lead bytes of code page 932 two-byte characters; every other byte counts as a one-byte
// character.
bool is_lead_byte(uint8_t byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// Bytes of the character at text[at], within limit; 0 at the end, at a NUL,
// or where a two-byte character would be cut.
size_t char_length(const char* text, size_t at, size_t limit) {
  if (at >= limit || text[at] == '\0') return 0;
  if (!is_lead_byte(static_cast<uint8_t>(text[at]))) return 1;
  // A lead byte at the limit or before a NUL ends the text there, so it is neither measured nor
  // drawn.
  if (at + 1 >= limit || text[at + 1] == '\0') return 0;
  return 2;
}

// extra is the count of continuation bytes implied by the lead, and 0x3F >> extra keeps the lead's
// payload bits; for C3 A9, extra is 1, giving (0x03 << 6) | 0x29 = 0xE9.
uint32_t decode_utf8(const unsigned char* bytes, size_t length) {
  if (length == 0) return replacement_char;
  uint32_t lead = bytes[0];
  if (lead < 0x80) return lead;
  int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
  if (length < static_cast<size_t>(extra) + 1) return replacement_char;
  uint32_t code = lead & (0x3Fu >> extra);
  for (int i = 1; i <= extra; ++i) code = (code << 6) | (bytes[i] & 0x3Fu);
  return code;
}

uint32_t code_point_of(const char* bytes, size_t length) {
  text_state& state = text_kit();
  // ASCII bypasses the converter; length is at most 2, which fits the two-byte input buffer below.
  if (length == 1 && static_cast<uint8_t>(bytes[0]) < 0x80) return static_cast<uint8_t>(bytes[0]);
  if (state.to_utf8 == reinterpret_cast<iconv_t>(-1)) return replacement_char;
  char in[2] = {};
  std::memcpy(in, bytes, length);
  char out[8] = {};
  char* in_at = in;
  char* out_at = out;
  size_t in_left = length;
  size_t out_left = sizeof out;
  // Calling iconv with null input returns the converter to its initial state, so each character
  // converts on its own.
  iconv(state.to_utf8, nullptr, nullptr, nullptr, nullptr);
  if (iconv(state.to_utf8, &in_at, &in_left, &out_at, &out_left) == static_cast<size_t>(-1) ||
      in_left != 0) {
    return replacement_char;
  }
  return decode_utf8(reinterpret_cast<const unsigned char*>(out),
                     static_cast<size_t>(out_at - out));
}

// Metrics only; the glyph is rasterised the first time it is drawn.
glyph& glyph_for(font_face& face, const char* bytes, size_t length) {
  uint16_t code = length == 2 ? static_cast<uint16_t>((static_cast<uint8_t>(bytes[0]) << 8) |
                                                     static_cast<uint8_t>(bytes[1]))
                              : static_cast<uint8_t>(bytes[0]);
  auto found = face.glyphs.find(code);
  if (found != face.glyphs.end()) return found->second;
  glyph made;
  made.code_point = code_point_of(bytes, length);
  // Control characters get no metrics, so their advance stays 0, and are marked rendered so they
  // are never rasterised.
  if (made.code_point < 0x20) {
    made.rendered = true;  // control characters take no room
  } else {
    int min_x = 0, max_x = 0, min_y = 0, max_y = 0, advance = 0;
    if (TTF_GlyphMetrics32(face.ttf.get(), made.code_point, &min_x, &max_x, &min_y, &max_y,
                           &advance) == 0) {
      made.advance = advance;
      // A negative left bearing shifts the drawn cell left of the pen; positive bearings give 0.
      // If the metrics call fails, advance and offset both stay 0.
      made.offset_x = std::min(0, min_x);
    }
    // Spaces are marked rendered so no raster is attempted, yet their advance still moves the pen.
    if (made.code_point == 0x20 || made.code_point == 0x3000) made.rendered = true;
  }
  // References into an unordered_map survive later inserts and rehashes, which lay_out relies on
  // while it adds more glyphs.
  return face.glyphs.emplace(code, made).first->second;
}

// A free cell of the atlas, opening a new shelf or page as needed.
bool place_cell(font_face& face, SDL_Renderer* renderer, int width, int height, glyph& g) {
  // An oversized glyph returns false with page still -1, so render_glyph leaves it invisible.
  if (width + atlas_padding > atlas_side || height + atlas_padding > atlas_side) return false;
  // With side 512 and cells 30 wide, sixteen cells bring shelf_x to 496; the seventeenth needs
  // 527, so a new shelf starts below the tallest cell so far.
  if (face.pages.empty() || face.shelf_x + width + atlas_padding > atlas_side) {
    face.shelf_x = 0;
    face.shelf_y += face.shelf_height;
    face.shelf_height = 0;
  }
  // When the new shelf cannot fit below, a fresh page is made and packing restarts at its corner;
  // space left on earlier pages is never revisited.
  if (face.pages.empty() || face.shelf_y + height + atlas_padding > atlas_side) {
    texture_ptr page{SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_STATIC, atlas_side, atlas_side)};
    if (!page) return false;
    face.pages.push_back(std::move(page));
    face.shelf_x = 0;
    face.shelf_y = 0;
    face.shelf_height = 0;
  }
  g.page = static_cast<int>(face.pages.size()) - 1;
  g.cell = SDL_Rect{face.shelf_x, face.shelf_y, width, height};
  face.shelf_x += width + atlas_padding;
  face.shelf_height = std::max(face.shelf_height, height + atlas_padding);
  return true;
}

// Rasterises a glyph once, white on transparent, into the font's atlas.
void render_glyph(font_face& face, SDL_Renderer* renderer, glyph& g) {
  // Marked rendered first so a failed raster is not retried on every draw; visible stays false.
  g.rendered = true;
  surface_ptr drawn{TTF_RenderGlyph32_Blended(face.ttf.get(), g.code_point,
                                              SDL_Color{255, 255, 255, 255})};
  if (!drawn || drawn->w <= 0 || drawn->h <= 0) return;
  // Converted so the surface's pixel layout matches the page format passed to SDL_UpdateTexture.
  if (drawn->format->format != SDL_PIXELFORMAT_ARGB8888) {
    drawn.reset(SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!drawn) return;
  }
  if (!place_cell(face, renderer, drawn->w, drawn->h, g)) return;
  SDL_Texture* page = face.pages[static_cast<size_t>(g.page)].get();
  // Surface pixels are read only while locked; a lock failure leaves the glyph invisible, though
  // its cell stays taken.
  if (SDL_LockSurface(drawn.get()) != 0) return;
  int updated = SDL_UpdateTexture(page, &g.cell, drawn->pixels, drawn->pitch);
  SDL_UnlockSurface(drawn.get());
  g.visible = updated == 0;
}

// The blend mode and brightness of the moment, tinted by the text colour.
void prepare_page(SDL_Texture* page, SDL_Color colour) {
  prepare_texture(page, true);
  Uint8 r = 255, g = 255, b = 255;
  // The tint multiplies whatever colour mod prepare_texture set, so a mod of 200 with a red of 128
  // gives 200 * 128 / 255 = 100.
  SDL_GetTextureColorMod(page, &r, &g, &b);
  SDL_SetTextureColorMod(page, static_cast<Uint8>(r * colour.r / 255),
                         static_cast<Uint8>(g * colour.g / 255),
                         static_cast<Uint8>(b * colour.b / 255));
}

// Lays the text out from (x, y) and, when drawing, draws it; returns the width.
int lay_out(font_face& face, const char* text, size_t limit, bool draw, int x, int y,
            uint32_t colour) {
  SDL_Renderer* renderer = kit().renderer;
  // Without a renderer the call only measures.
  draw = draw && renderer != nullptr;
  SDL_Color tint = colour_of(colour);
  // Tracks pages already tinted in this call, so each page is prepared once, before its first
  // copy.
  std::vector<bool> prepared;
  int pen = 0;
  size_t at = 0;
  for (size_t length = char_length(text, at, limit); length != 0;
       length = char_length(text, at, limit)) {
    glyph& g = glyph_for(face, text + at, length);  // map references stay valid
    if (draw) {
      if (!g.rendered) render_glyph(face, renderer, g);
      if (g.visible) {
        size_t page_index = static_cast<size_t>(g.page);
        SDL_Texture* page = face.pages[page_index].get();
        if (prepared.size() <= page_index) prepared.resize(page_index + 1, false);
        if (!prepared[page_index]) {
          prepare_page(page, tint);
          prepared[page_index] = true;
        }
        // y is the top of the cell.
        SDL_Rect target{x + pen + g.offset_x, y, g.cell.w, g.cell.h};
        SDL_RenderCopy(renderer, page, &g.cell, &target);
      }
    }
    pen += g.advance;
    at += length;
  }
  text_state& state = text_kit();
  // at is the bytes consumed, which is less than limit when a NUL or a cut two-byte character
  // ended the text.
  state.last_bytes = static_cast<int>(at);
  state.last_width = pen;
  return pen;
}

int draw_with(int x, int y, uint32_t colour, kit_handle handle, const char* text) {
  font_face* face = font_for(handle);
  if (!face || !text) return -1;
  // Layout still runs when drawing is off, so last_text_bytes and last_text_width stay current.
  bool draw = begin_draw();  // counted also when nothing is rasterised
  lay_out(*face, text, SIZE_MAX, draw, x, y, colour);
  return 0;
}

int width_with(const char* text, int bytes, kit_handle handle) {
  font_face* face = font_for(handle);
  if (!face) return -1;
  // An unknown font gives -1, but null text or a non-positive count gives a width of 0.
  if (!text || bytes <= 0) return 0;
  return lay_out(*face, text, static_cast<size_t>(bytes), false, 0, 0, 0);
}

__attribute__((format(printf, 5, 0))) int draw_formatted(int x, int y, uint32_t colour,
                                                         kit_handle handle, const char* format,
                                                         va_list args) {
  if (!font_for(handle) || !format) return -1;
  char buffer[format_buffer_bytes] = {};
  // Only an encoding error is negative; truncated output is still drawn.
  if (std::vsnprintf(buffer, sizeof buffer, format, args) < 0) return -1;
  return draw_with(x, y, colour, handle, buffer);
}

}  // namespace

bool text_start() {
  text_state& state = text_kit();
  if (state.started) return true;
  // The library must start before any font opens.
  if (TTF_Init() != 0) {
    if (kit_log_enabled()) {
      std::fprintf(stderr, "quillmere: the text library did not start: %s\n", TTF_GetError());
    }
    return false;
  }
  state.to_utf8 = iconv_open("UTF-8", "CP932");
  // started is set before the default font opens, so a failed open still leaves the kit started
  // and text_shutdown able to undo TTF_Init.
  state.started = true;
  state.default_font = open_face(state.default_font_size, -1, false);
  if (!state.default_font) {
    if (kit_log_enabled()) {
      std::fprintf(stderr, "quillmere: cannot open %s: %s\n", face_path, TTF_GetError());
    }
    return false;
  }
  // Without the converter this returns false while the kit stays started, and every non-ASCII
  // character draws as the replacement.
  return state.to_utf8 != reinterpret_cast<iconv_t>(-1);
}

void text_shutdown() {
  text_state& state = text_kit();
  if (!state.started) return;
  // Fonts are closed before TTF_Quit, which must come last.
  state.default_font.reset();
  // The handles stay counted so that none is ever given out twice.
  for (auto& font : state.fonts) font.reset();
  if (state.to_utf8 != reinterpret_cast<iconv_t>(-1)) iconv_close(state.to_utf8);
  state.to_utf8 = reinterpret_cast<iconv_t>(-1);
  TTF_Quit();
  state.started = false;
}

int last_text_bytes() { return text_kit().last_bytes; }
int last_text_width() { return text_kit().last_width; }

}  // namespace platform_internal

using namespace platform_internal;

int set_default_font_size(int size) {
  text_state& state = text_kit();
  int wanted = clamp_size(size);
  // Before text_start only the size is recorded and text_start opens the font at it; afterwards
  // the font reopens only when the size changes or no default font is open.
  if (state.started && (wanted != state.default_font_size || !state.default_font)) {
    auto reopened = open_face(wanted, -1, false);
    // On failure the old font and size are both kept.
    if (!reopened) return -1;
    state.default_font = std::move(reopened);
  }
  state.default_font_size = wanted;
  return 0;
}

// Only the default face is shipped, so the face name picks nothing; type,
// character set and edge take the defaults (antialiased, code page 932, none).
kit_handle create_font(const char* /*face*/, int size, int thickness, int /*type*/,
                       int /*charset*/, int /*edge*/, int italic) {
  text_state& state = text_kit();
  if (!state.started) return -1;
  auto face = open_face(size, thickness, italic != 0);
  if (!face) return -1;
  // The handle is index plus one, so the first font is 1; slots are never reused.
  state.fonts.push_back(std::move(face));
  return static_cast<kit_handle>(state.fonts.size());
}

int delete_font(kit_handle font) {
  // The default font (-1) cannot be deleted, and a font already deleted gives -1 because font_for
  // returns null.
  if (font == -1 || !font_for(font)) return -1;
  text_kit().fonts[static_cast<size_t>(font) - 1].reset();
  return 0;
}

int draw_text_format(int x, int y, uint32_t colour, const char* format, ...) {
  va_list args;
  va_start(args, format);
  // -1 selects the default font.
  int result = draw_formatted(x, y, colour, -1, format, args);
  va_end(args);
  return result;
}

int draw_text_format_font(int x, int y, uint32_t colour, kit_handle font, const char* format,
                          ...) {
  va_list args;
  va_start(args, format);
  int result = draw_formatted(x, y, colour, font, format, args);
  va_end(args);
  return result;
}

int draw_text_font(int x, int y, const char* text, uint32_t colour, kit_handle font) {
  return draw_with(x, y, colour, font, text);
}

// Measures with the default font; bytes bounds the count, and a NUL ends the text sooner.
int text_width(const char* text, int bytes) { return width_with(text, bytes, -1); }

int text_width_font(const char* text, int bytes, kit_handle font) {
  return width_with(text, bytes, font);
}
