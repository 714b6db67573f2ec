// The draw target, the blend state and every draw form; flip_screen.
#include <algorithm>
#include <array>
#include <cmath>

#include "platform/internal.h"
#include "platform/platform.h"

namespace {

using platform_internal::image_entry;
using platform_internal::kit;
using platform_internal::picture;
using platform_internal::screen_height;
using platform_internal::screen_width;

constexpr double degrees_per_radian = 180.0 / 3.14159265358979323846;

// The current draw target: a screen buffer, or an image made to draw into.
struct target_state {
  std::shared_ptr<picture> pic;  // kept alive while it is the target
  SDL_Rect rect{0, 0, screen_width, screen_height};
};

target_state& target() {
  static target_state state;
  return state;
}

// With an accelerated renderer, textured draws of one texture in one blend
// mode are gathered into a single geometry call; each draw costs a call of
// its own there otherwise. The software renderer blits each draw directly.
struct sprite_batch {
  bool enabled = false;
  SDL_Texture* texture = nullptr;
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
};

sprite_batch& batch() {
  static sprite_batch state;
  return state;
}

// Queues one textured quad: corners clockwise from the top-left, each with
// its colour and texture coordinate.
void queue_quad(SDL_Texture* texture, const std::array<SDL_Vertex, 4>& corners) {
  sprite_batch& b = batch();
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  SDL_GetTextureBlendMode(texture, &blend);
  if (b.texture != texture || b.blend != blend) {
    platform_internal::flush_batch();
    b.texture = texture;
    b.blend = blend;
  }
  const int first = static_cast<int>(b.vertices.size());
  b.vertices.insert(b.vertices.end(), corners.begin(), corners.end());
  for (int corner : {0, 1, 2, 0, 2, 3}) b.indices.push_back(first + corner);
}

int clamp_byte(int value) { return std::clamp(value, 0, 255); }

Uint8 bright(int component, int brightness) {
  return static_cast<Uint8>(component * brightness / 255);
}

// How one textured draw blends and modulates its texture.
struct texture_draw_state {
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  Uint8 alpha = 255;
  Uint8 r = 255;
  Uint8 g = 255;
  Uint8 b = 255;
};

// A source without alpha (or drawn with transparent 0 through its opaque
// twin) is copied in the opaque mode.
texture_draw_state draw_state_for(bool opaque_source) {
  const auto& state = kit();
  const bool blended = state.blend_mode == blend_alpha && state.blend_opacity < 255;
  return texture_draw_state{
      opaque_source && !blended ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND,
      static_cast<Uint8>(state.blend_mode == blend_alpha ? state.blend_opacity : 255),
      static_cast<Uint8>(state.bright_r), static_cast<Uint8>(state.bright_g),
      static_cast<Uint8>(state.bright_b)};
}

void apply(SDL_Texture* texture, const texture_draw_state& look) {
  SDL_SetTextureBlendMode(texture, look.blend);
  SDL_SetTextureAlphaMod(texture, look.alpha);
  SDL_SetTextureColorMod(texture, look.r, look.g, look.b);
}

void prepare(SDL_Texture* texture, bool opaque_source) {
  apply(texture, draw_state_for(opaque_source));
}

// The texture to draw an image with, its state set for this draw.
SDL_Texture* texture_for(picture& pic, bool transparent) {
  SDL_Texture* texture = transparent ? pic.texture : platform_internal::opaque_texture(pic);
  prepare(texture, !transparent || !pic.has_alpha);
  return texture;
}

// ---- the software renderer's costly copies, done its own way ----
// Both give the pixels the renderer's own copy gives (its nearest stretch
// and its blend arithmetic), without what that copy costs.

// A copy whose source is one pixel is a box of that pixel's colour, as
// modulated for the draw.
bool fill_single_colour(const picture& pic, const SDL_Rect& source, const SDL_FRect& dst,
                        bool transparent) {
  if (!pic.single_colour || source.w != 1 || source.h != 1) return false;
  const uint32_t texel = *pic.single_colour | (transparent ? 0u : 0xFF000000u);
  const texture_draw_state look = draw_state_for(!transparent || !pic.has_alpha);
  auto modulated = [](uint32_t component, Uint8 by) {
    return static_cast<Uint8>((component & 0xFF) * by / 255);
  };
  SDL_Renderer* renderer = kit().renderer;
  SDL_SetRenderDrawBlendMode(renderer, look.blend);
  SDL_SetRenderDrawColor(renderer, modulated(texel >> 16, look.r), modulated(texel >> 8, look.g),
                         modulated(texel, look.b), modulated(texel >> 24, look.alpha));
  const SDL_Rect box{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                     static_cast<int>(dst.h)};
  SDL_RenderFillRect(renderer, &box);
  return true;
}

// The source pixel the renderer's nearest stretch takes for destination
// pixel `at` of `length`, out of `source_length`.
int stretched_from(int at, int length, int source_length) {
  const auto step = static_cast<uint32_t>((static_cast<uint64_t>(source_length) << 16) /
                                          static_cast<uint64_t>(length));
  return static_cast<int>((step / 2 + static_cast<uint32_t>(at) * step) >> 16);
}

struct visible_part_buffers {
  platform_internal::scratch_texture texture;  // for the part that shows
  std::vector<uint32_t> pixels;
  std::vector<int> columns;  // the source column of each column shown
};

visible_part_buffers& visible_part() {
  static visible_part_buffers state;
  return state;
}

// A scaled copy that leaves its target's texture is stretched by the
// renderer into a temporary picture of the whole scaled size, which is then
// cut (over 40 MB and 20 ms for the title's emblem at six times its size).
// Only the part that lands inside the draw target is sampled here, the way
// the renderer's stretch samples, and copied unscaled.
bool copy_visible_part(picture& pic, const SDL_Rect& source, const SDL_FRect& dst,
                       bool transparent) {
  constexpr int largest_stretch = 65535;
  const SDL_Rect view = target().rect;
  const SDL_Rect placed{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                        static_cast<int>(dst.h)};
  const SDL_Rect on_texture{placed.x + view.x, placed.y + view.y, placed.w, placed.h};
  int texture_w = screen_width, texture_h = screen_height;
  if (target().pic) {
    texture_w = target().pic->width;
    texture_h = target().pic->height;
  }
  const bool scaled = placed.w != source.w || placed.h != source.h;
  const bool leaves = on_texture.x < 0 || on_texture.y < 0 || on_texture.x + on_texture.w > texture_w ||
                      on_texture.y + on_texture.h > texture_h;
  if (!scaled || !leaves || placed.w > largest_stretch || placed.h > largest_stretch) return false;
  SDL_Rect shown{};
  if (!SDL_IntersectRect(&on_texture, &view, &shown)) return true;
  const std::vector<uint32_t>& pixels = platform_internal::picture_pixels(pic);
  SDL_Texture* part_texture =
      platform_internal::fit_scratch_texture(visible_part().texture, shown.w, shown.h);
  if (pixels.empty() || !part_texture) return false;

  visible_part_buffers& part = visible_part();
  part.pixels.resize(static_cast<size_t>(shown.w) * static_cast<size_t>(shown.h));
  const uint32_t forced_alpha = transparent ? 0u : 0xFF000000u;  // as the opaque twin holds
  part.columns.resize(static_cast<size_t>(shown.w));
  for (int x = 0; x < shown.w; ++x) {
    part.columns[static_cast<size_t>(x)] =
        source.x + stretched_from(shown.x + x - on_texture.x, placed.w, source.w);
  }
  uint32_t* out = part.pixels.data();
  for (int y = 0; y < shown.h; ++y) {
    const int row = source.y + stretched_from(shown.y + y - on_texture.y, placed.h, source.h);
    const uint32_t* from = pixels.data() + static_cast<size_t>(row) * static_cast<size_t>(pic.width);
    for (int column : part.columns) *out++ = from[column] | forced_alpha;
  }
  const SDL_Rect area{0, 0, shown.w, shown.h};
  SDL_UpdateTexture(part_texture, &area, part.pixels.data(), shown.w * 4);
  apply(part_texture, draw_state_for(!transparent || !pic.has_alpha));
  const SDL_Rect at{shown.x - view.x, shown.y - view.y, shown.w, shown.h};
  SDL_RenderCopy(kit().renderer, part_texture, &area, &at);
  return true;
}

// Colour and blend for boxes, lines and circles.
void prepare_shape(uint32_t colour) {
  const auto& state = kit();
  const SDL_Color c = platform_internal::colour_of(colour);
  const bool blended = state.blend_mode == blend_alpha;
  SDL_SetRenderDrawBlendMode(kit().renderer, blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(kit().renderer, bright(c.r, state.bright_r), bright(c.g, state.bright_g),
                         bright(c.b, state.bright_b),
                         static_cast<Uint8>(blended ? state.blend_opacity : 255));
}

SDL_Color vertex_colour() {
  const auto& state = kit();
  return SDL_Color{static_cast<Uint8>(state.bright_r), static_cast<Uint8>(state.bright_g),
                   static_cast<Uint8>(state.bright_b),
                   static_cast<Uint8>(state.blend_mode == blend_alpha ? state.blend_opacity : 255)};
}

// Counts a draw that may join the batch.
bool begin_textured_draw() {
  platform_internal::count_draw_call();
  if (!platform_internal::raster_enabled()) return false;
  if (target().pic) ++target().pic->generation;
  return true;
}

// The copy as a quad: the corners of dst, turned about the centre, with
// the source's texture coordinates swapped where flipped.
void queue_copy(SDL_Texture* texture, const picture& pic, const SDL_Rect& source,
                const SDL_FRect& dst, SDL_RendererFlip flip, double angle,
                const SDL_FPoint* centre) {
  float u0 = static_cast<float>(source.x) / pic.width;
  float u1 = static_cast<float>(source.x + source.w) / pic.width;
  float v0 = static_cast<float>(source.y) / pic.height;
  float v1 = static_cast<float>(source.y + source.h) / pic.height;
  if (flip & SDL_FLIP_HORIZONTAL) std::swap(u0, u1);
  if (flip & SDL_FLIP_VERTICAL) std::swap(v0, v1);
  const SDL_FPoint pivot = centre ? *centre : SDL_FPoint{dst.w / 2.0f, dst.h / 2.0f};
  const double radians = angle / degrees_per_radian;
  const auto cos_a = static_cast<float>(std::cos(radians));
  const auto sin_a = static_cast<float>(std::sin(radians));
  const SDL_Color colour = vertex_colour();
  auto corner = [&](float x, float y, float u, float v) {
    const float rx = x - pivot.x, ry = y - pivot.y;
    return SDL_Vertex{{dst.x + pivot.x + rx * cos_a - ry * sin_a,
                       dst.y + pivot.y + rx * sin_a + ry * cos_a},
                      colour,
                      {u, v}};
  };
  queue_quad(texture, {corner(0, 0, u0, v0), corner(dst.w, 0, u1, v0),
                       corner(dst.w, dst.h, u1, v1), corner(0, dst.h, u0, v1)});
}

// With the software renderer, a copy that SDL would turn, flip, stretch or
// modulate through its slow general paths is composited by our own code;
// one that would leave no mark (wholly outside the view, or blended at
// opacity 0) is only counted. False leaves the copy to SDL.
bool soft_copy_done(picture& pic, const SDL_Rect& source, const SDL_FRect& dst, bool transparent,
                    SDL_RendererFlip flip, double angle, const SDL_FPoint* centre) {
  const texture_draw_state look = draw_state_for(!transparent || !pic.has_alpha);
  platform_internal::soft_copy c;
  c.source = source;
  c.placed = SDL_Rect{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                      static_cast<int>(dst.h)};
  c.turned = angle != 0.0;
  c.angle_degrees = angle;
  c.pivot = centre ? *centre : SDL_FPoint{dst.w / 2.0f, dst.h / 2.0f};
  c.flip_h = (flip & SDL_FLIP_HORIZONTAL) != 0;
  c.flip_v = (flip & SDL_FLIP_VERTICAL) != 0;
  c.forced_alpha = transparent ? 0u : 0xFF000000u;  // as the opaque twin holds
  c.blend = look.blend == SDL_BLENDMODE_BLEND;
  c.r = look.r;
  c.g = look.g;
  c.b = look.b;
  c.a = look.alpha;
  const SDL_Rect area = platform_internal::soft_copy_area(c);
  const SDL_Rect view{0, 0, target().rect.w, target().rect.h};
  if (c.placed.w <= 0 || c.placed.h <= 0 || !SDL_HasIntersection(&area, &view)) return true;
  if (c.blend && c.a == 0) return true;
  if (!platform_internal::soft_copies_enabled()) return false;
  const bool modulated = c.r < 255 || c.g < 255 || c.b < 255 || c.a < 255;
  const bool scaled = c.placed.w != source.w || c.placed.h != source.h;
  if (!c.turned && flip == SDL_FLIP_NONE) {
    if (!scaled && !modulated) return false;  // SDL's own blit is the fast one
    if (pic.single_colour && source.w == 1 && source.h == 1) return false;
    const bool leaves = !platform_internal::rect_inside(area, view);
    // Unmodulated, SDL blends a stretch that leaves the view in its plain blitter.
    if (scaled && leaves && !modulated && c.blend) return false;
  }
  if (target().pic.get() == &pic) return false;
  const std::vector<uint32_t>& pixels = platform_internal::picture_pixels(pic);
  if (pixels.empty()) return false;
  c.pixels = pixels.data();
  c.pitch = pic.width;
  c.serial = pic.serial;
  c.generation = pic.pixels_generation;
  return platform_internal::soft_copy_draw(c);
}

// A quad that is the image's cell on an upright rectangle the right way
// round: the renderer makes it a copy, and so do we.
bool soft_rectangle_done(picture& pic, const SDL_Rect& cell,
                         const std::array<SDL_Vertex, 4>& corners, bool transparent) {
  const SDL_FPoint& top_left = corners[0].position;
  const SDL_FPoint& top_right = corners[1].position;
  const SDL_FPoint& bottom_right = corners[2].position;
  const SDL_FPoint& bottom_left = corners[3].position;
  if (top_left.y != top_right.y || bottom_left.y != bottom_right.y ||
      top_left.x != bottom_left.x || top_right.x != bottom_right.x ||
      top_right.x <= top_left.x || bottom_left.y <= top_left.y) {
    return false;
  }
  const SDL_FRect dst{top_left.x, top_left.y, top_right.x - top_left.x,
                      bottom_left.y - top_left.y};
  return soft_copy_done(pic, cell, dst, transparent, SDL_FLIP_NONE, 0.0, nullptr);
}

// A textured quad drawn by the game's own code where the renderer would be
// slow at it; false leaves it to SDL.
bool soft_quad_done(picture& pic, const std::array<SDL_Vertex, 4>& corners, bool transparent) {
  if (!platform_internal::soft_copies_enabled() || target().pic.get() == &pic) return false;
  const std::vector<uint32_t>& pixels = platform_internal::picture_pixels(pic);
  if (pixels.empty()) return false;
  const texture_draw_state look = draw_state_for(!transparent || !pic.has_alpha);
  platform_internal::soft_quad q;
  q.pixels = pixels.data();
  q.width = pic.width;
  q.height = pic.height;
  q.serial = pic.serial;
  q.generation = pic.pixels_generation;
  for (size_t i = 0; i < corners.size(); ++i) {
    q.corners[i] = {static_cast<int>(corners[i].position.x), static_cast<int>(corners[i].position.y)};
    q.uv[i] = corners[i].tex_coord;
  }
  q.forced_alpha = transparent ? 0u : 0xFF000000u;
  q.blend = look.blend == SDL_BLENDMODE_BLEND;
  q.r = corners[0].color.r;
  q.g = corners[0].color.g;
  q.b = corners[0].color.b;
  q.a = corners[0].color.a;
  return platform_internal::soft_quad_draw(q);
}

// One textured copy: the image's source rectangle into dst, turned by angle
// degrees about centre (dst's middle when null), flipped as asked.
int copy_image(kit_handle image, SDL_Rect source, SDL_FRect dst, bool transparent,
               SDL_RendererFlip flip = SDL_FLIP_NONE, double angle = 0.0,
               const SDL_FPoint* centre = nullptr) {
  const image_entry* entry = platform_internal::find_image(image);
  if (!entry) return -1;
  if (!begin_textured_draw()) return 0;
  if (dst.w <= 0.0f || dst.h <= 0.0f || source.w <= 0 || source.h <= 0) return 0;
  picture& pic = *entry->pic;
  const bool plain_copy = flip == SDL_FLIP_NONE && angle == 0.0;
  if (!batch().enabled) {
    if (soft_copy_done(pic, source, dst, transparent, flip, angle, centre)) return 0;
    platform_internal::soft_session_close();
    if (plain_copy && (fill_single_colour(pic, source, dst, transparent) ||
                       copy_visible_part(pic, source, dst, transparent))) {
      return 0;
    }
  }
  SDL_Texture* texture = texture_for(pic, transparent);
  if (batch().enabled) {
    queue_copy(texture, pic, source, dst, flip, angle, centre);
    return 0;
  }
  if (plain_copy) {
    SDL_RenderCopyF(kit().renderer, texture, &source, &dst);
  } else {
    SDL_RenderCopyExF(kit().renderer, texture, &source, &dst, angle, centre, flip);
  }
  return 0;
}

SDL_FRect frect(double x, double y, double w, double h) {
  return SDL_FRect{static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
                   static_cast<float>(h)};
}

int rotated(double left, double top, double scale, double angle, const SDL_FPoint* centre,
            kit_handle image, int transparent, int mirror) {
  const image_entry* entry = platform_internal::find_image(image);
  if (!entry) return -1;
  const SDL_Rect source = entry->rect;
  return copy_image(image, source, frect(left, top, source.w * scale, source.h * scale),
                    transparent != 0, mirror ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE,
                    angle * degrees_per_radian, centre);
}

void fill_spans(const std::vector<SDL_Rect>& spans) {
  if (!spans.empty()) {
    SDL_RenderFillRects(kit().renderer, spans.data(), static_cast<int>(spans.size()));
  }
}

int floor_sqrt(int64_t value) {
  if (value < 0) return -1;
  auto root = static_cast<int64_t>(std::sqrt(static_cast<double>(value)));
  while (root * root > value) --root;
  while ((root + 1) * (root + 1) <= value) ++root;
  return static_cast<int>(root);
}

}  // namespace

namespace platform_internal {

void prepare_texture(SDL_Texture* texture, bool transparent) {
  if (texture) prepare(texture, !transparent);
}

bool raster_enabled() { return kit().started && !kit().no_raster; }

void flush_batch() {
  soft_session_close();
  sprite_batch& b = batch();
  if (b.vertices.empty()) return;
  SDL_SetTextureBlendMode(b.texture, b.blend);
  SDL_SetTextureColorMod(b.texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(b.texture, 255);
  SDL_RenderGeometry(kit().renderer, b.texture, b.vertices.data(),
                     static_cast<int>(b.vertices.size()), b.indices.data(),
                     static_cast<int>(b.indices.size()));
  b.vertices.clear();
  b.indices.clear();
  b.texture = nullptr;
}

void discard_batch() {
  batch().vertices.clear();
  batch().indices.clear();
  batch().texture = nullptr;
}

// The renderer frees every texture it made, so no picture may outlive it here.
void drawing_shutdown() {
  discard_batch();
  soft_shutdown();
  target() = {};
  free_scratch_texture(visible_part().texture);
  visible_part() = {};
}

SDL_Texture* fit_scratch_texture(scratch_texture& scratch, int width, int height) {
  if (scratch.texture && scratch.width >= width && scratch.height >= height) return scratch.texture;
  free_scratch_texture(scratch);
  scratch.width = std::max(scratch.width, width);
  scratch.height = std::max(scratch.height, height);
  scratch.texture = SDL_CreateTexture(kit().renderer, SDL_PIXELFORMAT_ARGB8888,
                                      SDL_TEXTUREACCESS_STREAMING, scratch.width, scratch.height);
  return scratch.texture;
}

void free_scratch_texture(scratch_texture& scratch) {
  if (scratch.texture) SDL_DestroyTexture(scratch.texture);
  scratch.texture = nullptr;
}

bool begin_draw() {
  flush_batch();
  count_draw_call();
  if (!raster_enabled()) return false;
  if (target().pic) ++target().pic->generation;
  return true;
}

void drawing_start() {
  target() = {};
  discard_batch();
  soft_session_drop();
  SDL_RendererInfo info{};
  batch().enabled = raster_enabled() && SDL_GetRendererInfo(kit().renderer, &info) == 0 &&
                    (info.flags & SDL_RENDERER_SOFTWARE) == 0;
  auto& state = kit();
  state.target = state.back_buffer;
  state.blend_mode = blend_opaque;
  state.blend_opacity = 255;
  state.bright_r = state.bright_g = state.bright_b = 255;
  restore_draw_target();
}

void restore_draw_target() {
  if (!raster_enabled()) return;
  flush_batch();
  SDL_SetRenderTarget(kit().renderer, kit().target);
  SDL_RenderSetViewport(kit().renderer, &target().rect);
}

SDL_Texture* current_target_texture() { return kit().target; }
picture* current_target_picture() { return target().pic.get(); }
SDL_Rect current_target_rect() { return target().rect; }

std::vector<uint32_t> read_texture_pixels(SDL_Texture* texture, int width, int height) {
  if (!raster_enabled() || !texture) return {};
  flush_batch();
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
  SDL_SetRenderTarget(kit().renderer, texture);
  SDL_RenderSetViewport(kit().renderer, nullptr);
  const SDL_Rect area{0, 0, width, height};
  const bool ok = SDL_RenderReadPixels(kit().renderer, &area, SDL_PIXELFORMAT_ARGB8888,
                                       pixels.data(), width * 4) == 0;
  restore_draw_target();
  if (!ok) return {};
  return pixels;
}

SDL_Rect letterbox(int out_w, int out_h) {
  double scale = std::min(static_cast<double>(out_w) / screen_width,
                          static_cast<double>(out_h) / screen_height);
  if (scale >= 1.0) scale = std::floor(scale);
  const int w = static_cast<int>(screen_width * scale);
  const int h = static_cast<int>(screen_height * scale);
  return SDL_Rect{(out_w - w) / 2, (out_h - h) / 2, w, h};
}

// Scaled to the window with the aspect kept, black bars around.
void present_back_buffer() {
  SDL_Renderer* renderer = kit().renderer;
  // The window's size: with a texture as the target it would be the texture's.
  SDL_SetRenderTarget(renderer, nullptr);
  int out_w = screen_width, out_h = screen_height;
  SDL_GetRendererOutputSize(renderer, &out_w, &out_h);
  const SDL_Rect dst = letterbox(out_w, out_h);
  SDL_RenderSetViewport(renderer, nullptr);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_SetTextureBlendMode(kit().back_buffer, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(kit().back_buffer, 255, 255, 255);
  SDL_SetTextureAlphaMod(kit().back_buffer, 255);
  SDL_RenderCopy(renderer, kit().back_buffer, nullptr, &dst);
  SDL_RenderPresent(renderer);
}

}  // namespace platform_internal

int set_draw_target(int target_id) {
  platform_internal::flush_batch();
  target_state next;
  SDL_Texture* texture = nullptr;
  if (target_id == draw_target_back) {
    texture = kit().back_buffer;
  } else if (target_id == draw_target_front) {
    texture = kit().front_buffer;
  } else {
    const image_entry* entry = platform_internal::find_image(target_id);
    if (!entry || !entry->pic->render_target) return -1;
    next.pic = entry->pic;
    next.rect = entry->rect;
    texture = entry->pic->texture;
  }
  target() = std::move(next);
  kit().target = texture;
  platform_internal::restore_draw_target();
  return 0;
}

int clear_draw_target() {
  if (!kit().started) return -1;
  if (!platform_internal::raster_enabled()) return 0;
  platform_internal::flush_batch();
  SDL_Renderer* renderer = kit().renderer;
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  if (target().pic) {
    // An image clears to empty, and only its own rectangle.
    ++target().pic->generation;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    const SDL_Rect whole{0, 0, target().rect.w, target().rect.h};
    SDL_RenderFillRect(renderer, &whole);
  } else {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
  }
  return 0;
}

int flip_screen() {
  using namespace platform_internal;
  if (!kit().started) return -1;
  pace_frame();
  if (raster_enabled()) {
    flush_batch();
    // The front buffer keeps the frame for screen captures.
    SDL_Renderer* renderer = kit().renderer;
    SDL_SetRenderTarget(renderer, kit().front_buffer);
    SDL_RenderSetViewport(renderer, nullptr);
    SDL_SetTextureBlendMode(kit().back_buffer, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(kit().back_buffer, 255, 255, 255);
    SDL_SetTextureAlphaMod(kit().back_buffer, 255);
    SDL_RenderCopy(renderer, kit().back_buffer, nullptr, nullptr);
    if (kit().window_shown) present_back_buffer();
    restore_draw_target();
  }
  if (kit().headless) headless_frame_flipped();
  return 0;
}

int set_blend_mode(int mode, int opacity) {
  if (mode != blend_opaque && mode != blend_alpha) return -1;
  kit().blend_mode = mode;
  kit().blend_opacity = clamp_byte(opacity);
  return 0;
}

int set_draw_brightness(int r, int g, int b) {
  kit().bright_r = clamp_byte(r);
  kit().bright_g = clamp_byte(g);
  kit().bright_b = clamp_byte(b);
  return 0;
}

uint32_t make_colour(int r, int g, int b) {
  return (static_cast<uint32_t>(clamp_byte(r)) << 16) |
         (static_cast<uint32_t>(clamp_byte(g)) << 8) | static_cast<uint32_t>(clamp_byte(b));
}

int draw_image(int x, int y, kit_handle image, int transparent) {
  const image_entry* entry = platform_internal::find_image(image);
  if (!entry) return -1;
  const SDL_Rect source = entry->rect;
  return copy_image(image, source, frect(x, y, source.w, source.h), transparent != 0);
}

int draw_image_mirrored(int x, int y, kit_handle image, int transparent) {
  const image_entry* entry = platform_internal::find_image(image);
  if (!entry) return -1;
  const SDL_Rect source = entry->rect;
  return copy_image(image, source, frect(x, y, source.w, source.h), transparent != 0,
                    SDL_FLIP_HORIZONTAL);
}

int draw_image_stretched(int x1, int y1, int x2, int y2, kit_handle image, int transparent) {
  const image_entry* entry = platform_internal::find_image(image);
  if (!entry) return -1;
  int flip = SDL_FLIP_NONE;
  if (x2 < x1) {
    std::swap(x1, x2);
    flip |= SDL_FLIP_HORIZONTAL;
  }
  if (y2 < y1) {
    std::swap(y1, y2);
    flip |= SDL_FLIP_VERTICAL;
  }
  return copy_image(image, entry->rect, frect(x1, y1, x2 - x1, y2 - y1), transparent != 0,
                    static_cast<SDL_RendererFlip>(flip));
}

int draw_image_part(int x, int y, int source_x, int source_y, int width, int height,
                    kit_handle image, int transparent, int mirror) {
  const image_entry* entry = platform_internal::find_image(image);
  if (!entry) return -1;
  // The part is cut to the image's own rectangle, never into a neighbouring cell.
  const SDL_Rect asked{entry->rect.x + source_x, entry->rect.y + source_y, width, height};
  SDL_Rect part{};
  if (!SDL_IntersectRect(&asked, &entry->rect, &part)) {
    platform_internal::begin_draw();
    return 0;
  }
  const int left = mirror ? x + (asked.x + asked.w - (part.x + part.w)) : x + (part.x - asked.x);
  const int top = y + (part.y - asked.y);
  return copy_image(image, part, frect(left, top, part.w, part.h), transparent != 0,
                    mirror ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

int draw_image_quad(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4,
                    kit_handle image, int transparent) {
  const image_entry* entry = platform_internal::find_image(image);
  if (!entry) return -1;
  if (!begin_textured_draw()) return 0;
  picture& pic = *entry->pic;
  const float u0 = static_cast<float>(entry->rect.x) / pic.width;
  const float v0 = static_cast<float>(entry->rect.y) / pic.height;
  const float u1 = static_cast<float>(entry->rect.x + entry->rect.w) / pic.width;
  const float v1 = static_cast<float>(entry->rect.y + entry->rect.h) / pic.height;
  const SDL_Color colour = vertex_colour();
  auto at = [](int x, int y) { return SDL_FPoint{static_cast<float>(x), static_cast<float>(y)}; };
  const std::array<SDL_Vertex, 4> corners{{
      {at(x1, y1), colour, {u0, v0}},
      {at(x2, y2), colour, {u1, v0}},
      {at(x3, y3), colour, {u1, v1}},
      {at(x4, y4), colour, {u0, v1}},
  }};
  if (!batch().enabled && (soft_rectangle_done(pic, entry->rect, corners, transparent != 0) ||
                            soft_quad_done(pic, corners, transparent != 0))) {
    return 0;
  }
  SDL_Texture* texture = texture_for(pic, transparent != 0);
  // Vertex colours carry brightness and opacity; the texture's own stay neutral.
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  if (batch().enabled) {
    queue_quad(texture, corners);
    return 0;
  }
  constexpr std::array<int, 6> triangles{0, 1, 2, 0, 2, 3};
  platform_internal::soft_session_close();
  SDL_RenderGeometry(kit().renderer, texture, corners.data(), 4, triangles.data(), 6);
  return 0;
}

int draw_image_rotated(int x, int y, double scale, double angle, kit_handle image,
                       int transparent, int mirror) {
  const image_entry* entry = platform_internal::find_image(image);
  if (!entry) return -1;
  const double w = entry->rect.w * scale;
  const double h = entry->rect.h * scale;
  return rotated(x - w / 2.0, y - h / 2.0, scale, angle, nullptr, image, transparent, mirror);
}

int draw_image_rotated_about(int x, int y, int pivot_x, int pivot_y, double scale, double angle,
                             kit_handle image, int transparent, int mirror) {
  // The pivot is a point of the picture as drawn (after mirroring).
  const SDL_FPoint centre{static_cast<float>(pivot_x * scale), static_cast<float>(pivot_y * scale)};
  return rotated(x - pivot_x * scale, y - pivot_y * scale, scale, angle, &centre, image,
                 transparent, mirror);
}

int draw_box(int x1, int y1, int x2, int y2, uint32_t colour, int filled) {
  if (!kit().started) return -1;
  if (!platform_internal::begin_draw()) return 0;
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  const int w = x2 - x1;
  const int h = y2 - y1;
  if (w <= 0 || h <= 0) return 0;
  prepare_shape(colour);
  if (filled || w <= 2 || h <= 2) {
    const SDL_Rect box{x1, y1, w, h};
    SDL_RenderFillRect(kit().renderer, &box);
    return 0;
  }
  // Four edges that never overlap, so a translucent outline blends once.
  fill_spans({{x1, y1, w, 1}, {x1, y2 - 1, w, 1}, {x1, y1 + 1, 1, h - 2}, {x2 - 1, y1 + 1, 1, h - 2}});
  return 0;
}

int draw_line(int x1, int y1, int x2, int y2, uint32_t colour, int thickness) {
  if (!kit().started) return -1;
  if (!platform_internal::begin_draw()) return 0;
  prepare_shape(colour);
  if (thickness <= 1) {
    SDL_RenderDrawLine(kit().renderer, x1, y1, x2, y2);
    return 0;
  }
  // A thick line is a band of its width around the segment.
  const double dx = x2 - x1, dy = y2 - y1;
  const double length = std::hypot(dx, dy);
  if (length == 0.0) return 0;
  const auto nx = static_cast<float>(-dy / length * thickness / 2.0);
  const auto ny = static_cast<float>(dx / length * thickness / 2.0);
  SDL_Color c{};
  SDL_GetRenderDrawColor(kit().renderer, &c.r, &c.g, &c.b, &c.a);
  const auto fx1 = static_cast<float>(x1), fy1 = static_cast<float>(y1);
  const auto fx2 = static_cast<float>(x2), fy2 = static_cast<float>(y2);
  const std::array<SDL_Vertex, 4> band{{
      {{fx1 + nx, fy1 + ny}, c, {0, 0}},
      {{fx2 + nx, fy2 + ny}, c, {0, 0}},
      {{fx2 - nx, fy2 - ny}, c, {0, 0}},
      {{fx1 - nx, fy1 - ny}, c, {0, 0}},
  }};
  constexpr std::array<int, 6> triangles{0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(kit().renderer, nullptr, band.data(), 4, triangles.data(), 6);
  return 0;
}

int draw_circle(int x, int y, int radius, uint32_t colour, int filled, int thickness) {
  if (!kit().started) return -1;
  if (!platform_internal::begin_draw()) return 0;
  if (radius < 0) return 0;
  prepare_shape(colour);
  // Row by row: the pixels within the radius, less those within the inner
  // radius for an outline; spans never overlap, so blending is even.
  const int inner = filled ? -1 : radius - std::max(thickness, 1);
  std::vector<SDL_Rect> spans;
  spans.reserve(static_cast<size_t>(radius) * 4 + 2);
  for (int dy = -radius; dy <= radius; ++dy) {
    const int64_t dy2 = static_cast<int64_t>(dy) * dy;
    const int outer = floor_sqrt(static_cast<int64_t>(radius) * radius - dy2);
    const int hole = inner < 0 ? -1 : floor_sqrt(static_cast<int64_t>(inner) * inner - dy2);
    if (hole < 0) {
      spans.push_back({x - outer, y + dy, 2 * outer + 1, 1});
    } else if (outer > hole) {
      spans.push_back({x - outer, y + dy, outer - hole, 1});
      spans.push_back({x + hole + 1, y + dy, outer - hole, 1});
    }
  }
  fill_spans(spans);
  return 0;
}
