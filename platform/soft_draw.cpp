// The software renderer's textured copies that SDL makes costly (turned,
// flipped, scaled or modulated ones), composited here into a copy of the
// draw target's pixels that is read back tile by tile as draws reach it and
// written back when anything else is about to use the renderer.
#include <algorithm>
#include <array>
#include <cmath>

#include "platform/internal.h"

namespace {

using platform_internal::kit;
using platform_internal::soft_copy;

constexpr int tile_side = 32;

// x / 255 for x up to 255 * 255, exactly.
constexpr uint32_t div255(uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

struct session_state {
  SDL_Texture* target = nullptr;  // the texture whose pixels are held; null: closed
  SDL_Rect view{};                // the target's part of that texture
  std::vector<uint32_t> pixels;   // view.w x view.h
  std::vector<uint8_t> loaded;    // per tile: read from the texture
  std::vector<uint8_t> dirty;     // per tile: written since
  int tiles_across = 0;
  int tiles_down = 0;
  SDL_Texture* upload = nullptr;  // streaming, what is written back passes through it
  int upload_w = 0;
  int upload_h = 0;
};

session_state& session() {
  static session_state state;
  return state;
}

void open_session(SDL_Texture* target, const SDL_Rect& view) {
  session_state& s = session();
  s.target = target;
  s.view = view;
  s.pixels.resize(static_cast<size_t>(view.w) * static_cast<size_t>(view.h));
  s.tiles_across = (view.w + tile_side - 1) / tile_side;
  s.tiles_down = (view.h + tile_side - 1) / tile_side;
  s.loaded.assign(static_cast<size_t>(s.tiles_across) * s.tiles_down, 0);
  s.dirty.assign(s.loaded.size(), 0);
}

// The tiles row `ty`, columns [from, to), as a rectangle of the view.
SDL_Rect tile_run(const session_state& s, int ty, int from, int to) {
  const int x = from * tile_side;
  const int y = ty * tile_side;
  return SDL_Rect{x, y, std::min(to * tile_side, s.view.w) - x, std::min(tile_side, s.view.h - y)};
}

// Reads the tiles under `area` (view coordinates, inside the view) that are
// not held yet, and marks them all as written.
bool hold_area(const SDL_Rect& area) {
  session_state& s = session();
  const int tx0 = area.x / tile_side, tx1 = (area.x + area.w - 1) / tile_side + 1;
  const int ty0 = area.y / tile_side, ty1 = (area.y + area.h - 1) / tile_side + 1;
  for (int ty = ty0; ty < ty1; ++ty) {
    uint8_t* loaded = s.loaded.data() + static_cast<size_t>(ty) * s.tiles_across;
    for (int tx = tx0; tx < tx1;) {
      if (loaded[tx]) {
        ++tx;
        continue;
      }
      int end = tx;
      while (end < tx1 && !loaded[end]) loaded[end++] = 1;
      const SDL_Rect run = tile_run(s, ty, tx, end);
      const SDL_Rect on_texture{run.x + s.view.x, run.y + s.view.y, run.w, run.h};
      uint32_t* at = s.pixels.data() + static_cast<size_t>(run.y) * s.view.w + run.x;
      if (SDL_RenderReadPixels(kit().renderer, &on_texture, SDL_PIXELFORMAT_ARGB8888, at,
                               s.view.w * 4) != 0) {
        return false;
      }
      tx = end;
    }
    std::fill(s.dirty.begin() + static_cast<ptrdiff_t>(ty) * s.tiles_across + tx0,
              s.dirty.begin() + static_cast<ptrdiff_t>(ty) * s.tiles_across + tx1, 1);
  }
  return true;
}

SDL_Texture* upload_texture(int width, int height) {
  session_state& s = session();
  if (s.upload && s.upload_w >= width && s.upload_h >= height) return s.upload;
  if (s.upload) SDL_DestroyTexture(s.upload);
  s.upload_w = std::max(s.upload_w, width);
  s.upload_h = std::max(s.upload_h, height);
  s.upload = SDL_CreateTexture(kit().renderer, SDL_PIXELFORMAT_ARGB8888,
                               SDL_TEXTUREACCESS_STREAMING, s.upload_w, s.upload_h);
  if (s.upload) {
    SDL_SetTextureBlendMode(s.upload, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(s.upload, 255, 255, 255);
    SDL_SetTextureAlphaMod(s.upload, 255);
  }
  return s.upload;
}

// The source as one draw sees it: each texel with the forced alpha, the
// colour and alpha modulation and, for blending, premultiplied by its
// alpha, all in the renderer's own arithmetic. Kept for the next draws
// of the same cell in the same look.
struct prepared_cell {
  uint64_t picture = 0;  // the picture's serial; 0: unused
  SDL_Rect source{};
  uint64_t generation = 0;
  uint64_t look = 0;  // forced alpha, blend and the modulation, packed
  std::vector<uint32_t> texels;  // source.w x source.h
  uint64_t last_use = 0;
};

struct prepared_cache {
  std::array<prepared_cell, 48> cells{};
  uint64_t uses = 0;
};

prepared_cache& prepared() {
  static prepared_cache cache;
  return cache;
}

uint64_t look_of(const soft_copy& c) {
  return (c.forced_alpha ? 1u : 0u) | (c.blend ? 2u : 0u) | uint64_t{c.r} << 8 |
         uint64_t{c.g} << 16 | uint64_t{c.b} << 24 | uint64_t{c.a} << 32;
}

uint32_t prepare_texel(uint32_t texel, const soft_copy& c) {
  texel |= c.forced_alpha;
  uint32_t a = div255((texel >> 24) * c.a);
  uint32_t r = div255(((texel >> 16) & 0xFF) * c.r);
  uint32_t g = div255(((texel >> 8) & 0xFF) * c.g);
  uint32_t b = div255((texel & 0xFF) * c.b);
  if (c.blend && a < 255) {
    r = div255(r * a);
    g = div255(g * a);
    b = div255(b * a);
  }
  return a << 24 | r << 16 | g << 8 | b;
}

const std::vector<uint32_t>& prepared_texels(const soft_copy& c) {
  prepared_cache& cache = prepared();
  const uint64_t look = look_of(c);
  ++cache.uses;
  prepared_cell* oldest = &cache.cells[0];
  for (prepared_cell& cell : cache.cells) {
    if (cell.picture == c.serial && cell.generation == c.generation && cell.look == look &&
        SDL_RectEquals(&cell.source, &c.source)) {
      cell.last_use = cache.uses;
      return cell.texels;
    }
    if (cell.last_use < oldest->last_use) oldest = &cell;
  }
  prepared_cell& cell = *oldest;
  cell.picture = c.serial;
  cell.source = c.source;
  cell.generation = c.generation;
  cell.look = look;
  cell.last_use = cache.uses;
  cell.texels.resize(static_cast<size_t>(c.source.w) * c.source.h);
  uint32_t* out = cell.texels.data();
  for (int y = 0; y < c.source.h; ++y) {
    const uint32_t* row = c.pixels + static_cast<size_t>(c.source.y + y) * c.pitch + c.source.x;
    for (int x = 0; x < c.source.w; ++x) *out++ = prepare_texel(row[x], c);
  }
  return cell.texels;
}

// One prepared texel onto one target pixel.
inline void put(uint32_t& dst, uint32_t src, bool blend) {
  if (!blend) {
    dst = src;
    return;
  }
  const uint32_t a = src >> 24;
  if (a == 0) return;
  if (a == 255) {
    dst = src;
    return;
  }
  const uint32_t keep = 255 - a;
  const uint32_t d = dst;
  const uint32_t r = ((src >> 16) & 0xFF) + div255(keep * ((d >> 16) & 0xFF));
  const uint32_t g = ((src >> 8) & 0xFF) + div255(keep * ((d >> 8) & 0xFF));
  const uint32_t b = (src & 0xFF) + div255(keep * (d & 0xFF));
  const uint32_t da = a + div255(keep * (d >> 24));
  dst = da << 24 | r << 16 | g << 8 | b;
}

// The renderer's nearest stretch: the source index for destination index
// `at` of `length`, out of `source_length`.
int stretched_from(int at, int length, int source_length) {
  const auto step = static_cast<uint32_t>((static_cast<uint64_t>(source_length) << 16) /
                                          static_cast<uint64_t>(length));
  return static_cast<int>((step / 2 + static_cast<uint32_t>(at) * step) >> 16);
}

struct column_table {
  std::vector<int> columns;
};

column_table& columns() {
  static column_table table;
  return table;
}

// An upright copy: the renderer's stretch, mirrored where asked.
void copy_upright(const soft_copy& c, const SDL_Rect& placed, const SDL_Rect& shown,
                  const std::vector<uint32_t>& texels) {
  session_state& s = session();
  std::vector<int>& cols = columns().columns;
  cols.resize(static_cast<size_t>(shown.w));
  for (int x = 0; x < shown.w; ++x) {
    int column = stretched_from(shown.x + x - placed.x, placed.w, c.source.w);
    if (c.flip_h) column = c.source.w - 1 - column;
    cols[static_cast<size_t>(x)] = column;
  }
  for (int y = 0; y < shown.h; ++y) {
    int row = stretched_from(shown.y + y - placed.y, placed.h, c.source.h);
    if (c.flip_v) row = c.source.h - 1 - row;
    const uint32_t* from = texels.data() + static_cast<size_t>(row) * c.source.w;
    uint32_t* to = s.pixels.data() + static_cast<size_t>(shown.y + y) * s.view.w + shown.x;
    if (c.blend) {
      for (int x = 0; x < shown.w; ++x) put(to[x], from[cols[static_cast<size_t>(x)]], true);
    } else {
      for (int x = 0; x < shown.w; ++x) to[x] = from[cols[static_cast<size_t>(x)]];
    }
  }
}

// A turned copy: every pixel whose centre falls inside the turned
// rectangle takes the nearest texel under it.
void copy_turned(const soft_copy& c, const SDL_Rect& placed, const SDL_Rect& shown,
                 const std::vector<uint32_t>& texels) {
  session_state& s = session();
  const double radians = c.angle_degrees * (3.14159265358979323846 / 180.0);
  const double cos_a = std::cos(radians), sin_a = std::sin(radians);
  const double pivot_x = placed.x + static_cast<double>(c.pivot.x);
  const double pivot_y = placed.y + static_cast<double>(c.pivot.y);
  // Texel steps per destination pixel along x and along y.
  const double su = c.source.w / static_cast<double>(placed.w);
  const double sv = c.source.h / static_cast<double>(placed.h);
  const double du_dx = cos_a * su, dv_dx = -sin_a * sv;
  const double du_dy = sin_a * su, dv_dy = cos_a * sv;
  const double u_origin = c.pivot.x * su, v_origin = c.pivot.y * sv;
  const double limit_u = c.source.w, limit_v = c.source.h;
  for (int y = shown.y; y < shown.y + shown.h; ++y) {
    const double ry = y + 0.5 - pivot_y;
    const double rx = shown.x + 0.5 - pivot_x;
    double u = u_origin + rx * du_dx + ry * du_dy;
    double v = v_origin + rx * dv_dx + ry * dv_dy;
    // The span of this row that lies inside: solve 0 <= u < w, 0 <= v < h.
    double enter = 0.0, leave = shown.w;
    auto narrow = [&](double start, double step, double limit) {
      if (step == 0.0) {
        if (start < 0.0 || start >= limit) leave = -1.0;
        return;
      }
      double a = (0.0 - start) / step, b = (limit - start) / step;
      if (a > b) std::swap(a, b);
      enter = std::max(enter, a);
      leave = std::min(leave, b);
    };
    narrow(u, du_dx, limit_u);
    narrow(v, dv_dx, limit_v);
    if (leave <= enter) continue;
    const int first = std::max(0, static_cast<int>(std::floor(enter)) - 1);
    const int last = std::min(shown.w, static_cast<int>(std::ceil(leave)) + 1);
    uint32_t* to = s.pixels.data() + static_cast<size_t>(y) * s.view.w + shown.x;
    u += first * du_dx;
    v += first * dv_dx;
    for (int x = first; x < last; ++x, u += du_dx, v += dv_dx) {
      if (u < 0.0 || v < 0.0 || u >= limit_u || v >= limit_v) continue;
      int column = static_cast<int>(u), row = static_cast<int>(v);
      if (c.flip_h) column = c.source.w - 1 - column;
      if (c.flip_v) row = c.source.h - 1 - row;
      put(to[x], texels[static_cast<size_t>(row) * c.source.w + column], c.blend);
    }
  }
}

}  // namespace

namespace platform_internal {

SDL_Rect soft_copy_area(const soft_copy& c) {
  if (!c.turned) return c.placed;
  const double radians = c.angle_degrees * (3.14159265358979323846 / 180.0);
  const double cos_a = std::cos(radians), sin_a = std::sin(radians);
  double left = 1e300, top = 1e300, right = -1e300, bottom = -1e300;
  for (const auto& [x, y] : std::array<std::array<double, 2>, 4>{
           {{0.0, 0.0}, {1.0 * c.placed.w, 0.0}, {1.0 * c.placed.w, 1.0 * c.placed.h},
            {0.0, 1.0 * c.placed.h}}}) {
    const double rx = x - c.pivot.x, ry = y - c.pivot.y;
    const double px = c.placed.x + c.pivot.x + rx * cos_a - ry * sin_a;
    const double py = c.placed.y + c.pivot.y + rx * sin_a + ry * cos_a;
    left = std::min(left, px);
    top = std::min(top, py);
    right = std::max(right, px);
    bottom = std::max(bottom, py);
  }
  // Far outside is outside; the clamp keeps the arithmetic in range.
  auto whole = [](double v) { return static_cast<int>(std::clamp(v, -1e8, 1e8)); };
  const int x0 = whole(std::floor(left)), y0 = whole(std::floor(top));
  return SDL_Rect{x0, y0, whole(std::ceil(right)) - x0 + 1, whole(std::ceil(bottom)) - y0 + 1};
}

bool soft_copy_draw(const soft_copy& c) {
  const SDL_Rect view = current_target_rect();
  const SDL_Rect local_view{0, 0, view.w, view.h};
  const SDL_Rect area = soft_copy_area(c);
  SDL_Rect shown{};
  if (!SDL_IntersectRect(&area, &local_view, &shown)) return true;
  session_state& s = session();
  if (s.target != kit().target || !SDL_RectEquals(&s.view, &view)) {
    soft_session_close();
    open_session(kit().target, view);
  }
  if (!hold_area(shown)) {
    session() = {};
    return false;
  }
  const std::vector<uint32_t>& texels = prepared_texels(c);
  if (c.turned) {
    copy_turned(c, c.placed, shown, texels);
  } else {
    copy_upright(c, c.placed, shown, texels);
  }
  return true;
}

void soft_session_close() {
  session_state& s = session();
  if (!s.target) return;
  SDL_Texture* upload = upload_texture(s.view.w, s.view.h);
  SDL_Renderer* renderer = kit().renderer;
  for (int ty = 0; upload && ty < s.tiles_down; ++ty) {
    const uint8_t* dirty = s.dirty.data() + static_cast<size_t>(ty) * s.tiles_across;
    for (int tx = 0; tx < s.tiles_across;) {
      if (!dirty[tx]) {
        ++tx;
        continue;
      }
      int end = tx;
      while (end < s.tiles_across && dirty[end]) ++end;
      const SDL_Rect run = tile_run(s, ty, tx, end);
      const uint32_t* at = s.pixels.data() + static_cast<size_t>(run.y) * s.view.w + run.x;
      SDL_UpdateTexture(upload, &run, at, s.view.w * 4);
      SDL_RenderCopy(renderer, upload, &run, &run);
      tx = end;
    }
  }
  s.target = nullptr;
}

namespace {
bool soft_copies_on = true;
}

bool soft_copies_enabled() { return soft_copies_on; }
void set_soft_copies(bool on) {
  soft_session_close();
  soft_copies_on = on;
}

void soft_session_drop() { session().target = nullptr; }

void soft_shutdown() {
  session_state& s = session();
  if (s.upload) SDL_DestroyTexture(s.upload);
  s = {};
  prepared() = {};
}

}  // namespace platform_internal
