// The software renderer's textured copies that SDL makes costly (turned,
// flipped, scaled or modulated ones), composited here into a copy of the
// draw target's pixels that is read back tile by tile as draws reach it and
// written back when anything else is about to use the renderer.
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#endif

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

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
  platform_internal::scratch_texture upload;  // what is written back passes through it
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
  SDL_Texture* upload = platform_internal::fit_scratch_texture(session().upload, width, height);
  if (upload) {
    SDL_SetTextureBlendMode(upload, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(upload, 255, 255, 255);
    SDL_SetTextureAlphaMod(upload, 255);
  }
  return upload;
}

// How a copy's texels go onto the pixels, as the renderer's blitter for
// that copy does it.
enum class put_rule : uint8_t {
  replace,        // unblended: the texels replace the pixels
  premultiplied,  // src + (255 - src alpha) * dst / 255, the texels premultiplied
  // Unmodulated copies that the renderer mirrors or turns first end in its
  // plain per-pixel blitter: each channel (src * alpha >> 8) +
  // (dst * (255 - alpha) >> 8), alpha (src alpha * 255 >> 8) + (dst alpha *
  // (255 - alpha) >> 8); a clear texel leaves the pixel, an opaque one
  // replaces it.
  straight,
};

put_rule rule_of(const soft_copy& c) {
  if (!c.blend) return put_rule::replace;
  const bool modulated = c.r < 255 || c.g < 255 || c.b < 255 || c.a < 255;
  const bool mirrored_or_turned = c.flip_h || c.flip_v || c.turned;
  return !modulated && mirrored_or_turned ? put_rule::straight : put_rule::premultiplied;
}

// The source as one draw sees it: each texel with the forced alpha, the
// colour and alpha modulation and, for premultiplied blending, multiplied
// by its alpha, all in the renderer's own arithmetic. Kept for the next draws
// of the same cell in the same look.
struct prepared_key {
  uint64_t picture = 0;  // the picture's serial
  uint64_t generation = 0;
  uint64_t look = 0;  // forced alpha, blend and the modulation, packed
  SDL_Rect source{};
  bool operator==(const prepared_key& other) const {
    return picture == other.picture && generation == other.generation && look == other.look &&
           SDL_RectEquals(&source, &other.source);
  }
};

struct prepared_key_hash {
  size_t operator()(const prepared_key& k) const {
    uint64_t h = k.picture * 0x9E3779B97F4A7C15ull ^ k.generation * 0xC2B2AE3D27D4EB4Full ^
                 k.look * 0x165667B19E3779F9ull;
    h ^= (static_cast<uint64_t>(static_cast<uint32_t>(k.source.x)) << 32 |
          static_cast<uint32_t>(k.source.y)) * 0x27D4EB2F165667C5ull;
    h ^= (static_cast<uint64_t>(static_cast<uint32_t>(k.source.w)) << 32 |
          static_cast<uint32_t>(k.source.h)) * 0x94D049BB133111EBull;
    return static_cast<size_t>(h ^ (h >> 29));
  }
};

struct prepared_cell {
  std::vector<uint32_t> texels;  // source.w x source.h
  bool clear = false;            // blended, and every texel fully clear
};

// Every (cell, look) drawn lately; emptied when it holds too many texels
// (a picture drawn into changes its generation with every draw).
struct prepared_cache {
  std::unordered_map<prepared_key, prepared_cell, prepared_key_hash> cells;
  size_t texels = 0;
};

constexpr size_t prepared_texel_budget = size_t{8} << 20;

prepared_cache& prepared() {
  static prepared_cache cache;
  return cache;
}

uint64_t look_of(const soft_copy& c) {
  return (c.forced_alpha ? 1u : 0u) | uint64_t{static_cast<uint8_t>(rule_of(c))} << 1 |
         uint64_t{c.r} << 8 |
         uint64_t{c.g} << 16 | uint64_t{c.b} << 24 | uint64_t{c.a} << 32;
}

uint32_t prepare_texel(uint32_t texel, const soft_copy& c, put_rule rule) {
  texel |= c.forced_alpha;
  uint32_t a = div255((texel >> 24) * c.a);
  uint32_t r = div255(((texel >> 16) & 0xFF) * c.r);
  uint32_t g = div255(((texel >> 8) & 0xFF) * c.g);
  uint32_t b = div255((texel & 0xFF) * c.b);
  if (rule == put_rule::premultiplied && a < 255) {
    r = div255(r * a);
    g = div255(g * a);
    b = div255(b * a);
  }
  return a << 24 | r << 16 | g << 8 | b;
}

const prepared_cell& prepared_texels(const soft_copy& c) {
  prepared_cache& cache = prepared();
  const prepared_key key{c.serial, c.generation, look_of(c), c.source};
  if (auto found = cache.cells.find(key); found != cache.cells.end()) return found->second;
  const size_t count = static_cast<size_t>(c.source.w) * static_cast<size_t>(c.source.h);
  if (cache.texels + count > prepared_texel_budget) {
    cache.cells.clear();
    cache.texels = 0;
  }
  prepared_cell& cell = cache.cells[key];
  cache.texels += count;
  cell.texels.reserve(count);
  const put_rule rule = rule_of(c);
  uint32_t alphas = 0;
  for (int y = 0; y < c.source.h; ++y) {
    const uint32_t* row = c.pixels + static_cast<size_t>(c.source.y + y) * c.pitch + c.source.x;
    for (int x = 0; x < c.source.w; ++x) {
      cell.texels.push_back(prepare_texel(row[x], c, rule));
      alphas |= cell.texels.back();
    }
  }
  cell.clear = c.blend && (alphas >> 24) == 0;
  return cell;
}

// Prepared texels onto target pixels: for blending, each channel becomes
// src + (255 - src alpha) * dst / 255 (the texels are premultiplied, so a
// clear one leaves the pixel as it was); else the texels replace them.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
bool has_avx2() {
  static const bool present = __builtin_cpu_supports("avx2");
  return present;
}

// Eight prepared texels onto eight pixels: each channel becomes
// src + (255 - src alpha) * dst / 255.
__attribute__((target("avx2"), always_inline)) inline __m256i blend_eight(__m256i s, __m256i d) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i all = _mm256_set1_epi16(255);
  const __m256i one = _mm256_set1_epi16(1);
  auto div255x16 = [&](__m256i v) __attribute__((target("avx2"))) {
    return _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(v, one), _mm256_srli_epi16(v, 8)),
                             8);
  };
  __m256i alpha = _mm256_srli_epi32(s, 24);
  alpha = _mm256_or_si256(alpha, _mm256_slli_epi32(alpha, 16));
  const __m256i alpha_lo = _mm256_sub_epi16(all, _mm256_unpacklo_epi32(alpha, alpha));
  const __m256i alpha_hi = _mm256_sub_epi16(all, _mm256_unpackhi_epi32(alpha, alpha));
  const __m256i d_lo = div255x16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), alpha_lo));
  const __m256i d_hi = div255x16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), alpha_hi));
  const __m256i sum_lo = _mm256_add_epi16(_mm256_unpacklo_epi8(s, zero), d_lo);
  const __m256i sum_hi = _mm256_add_epi16(_mm256_unpackhi_epi8(s, zero), d_hi);
  return _mm256_packus_epi16(sum_lo, sum_hi);
}

// Eight texels onto eight pixels by the straight rule.
__attribute__((target("avx2"), always_inline)) inline __m256i straight_eight(__m256i s, __m256i d) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i all = _mm256_set1_epi16(255);
  const __m256i alpha_mask = _mm256_set1_epi32(static_cast<int32_t>(0xFF000000u));
  // The source's own alpha lane is weighed by 255, its colour lanes by alpha.
  const __m256i alpha_lane = _mm256_set1_epi64x(0x00FF000000000000ll);
  __m256i alpha = _mm256_srli_epi32(s, 24);
  alpha = _mm256_or_si256(alpha, _mm256_slli_epi32(alpha, 16));
  const __m256i alpha_lo = _mm256_unpacklo_epi32(alpha, alpha);
  const __m256i alpha_hi = _mm256_unpackhi_epi32(alpha, alpha);
  auto weigh = [&](__m256i v, __m256i w) __attribute__((target("avx2"))) {
    return _mm256_srli_epi16(_mm256_mullo_epi16(v, w), 8);
  };
  const __m256i lo = _mm256_add_epi16(
      weigh(_mm256_unpacklo_epi8(s, zero), _mm256_or_si256(alpha_lo, alpha_lane)),
      weigh(_mm256_unpacklo_epi8(d, zero), _mm256_sub_epi16(all, alpha_lo)));
  const __m256i hi = _mm256_add_epi16(
      weigh(_mm256_unpackhi_epi8(s, zero), _mm256_or_si256(alpha_hi, alpha_lane)),
      weigh(_mm256_unpackhi_epi8(d, zero), _mm256_sub_epi16(all, alpha_hi)));
  const __m256i mixed = _mm256_packus_epi16(lo, hi);
  const __m256i source_alpha = _mm256_and_si256(s, alpha_mask);
  const __m256i opaque = _mm256_cmpeq_epi32(source_alpha, alpha_mask);
  const __m256i clear = _mm256_cmpeq_epi32(source_alpha, zero);
  return _mm256_blendv_epi8(_mm256_blendv_epi8(mixed, s, opaque), d, clear);
}

template <put_rule rule>
__attribute__((target("avx2"), always_inline)) inline __m256i put_eight(__m256i s, __m256i d) {
  if constexpr (rule == put_rule::premultiplied) return blend_eight(s, d);
  if constexpr (rule == put_rule::straight) return straight_eight(s, d);
  return s;
}

// A span put eight pixels a step by a blending rule; a step of clear
// texels leaves the pixels as they are, and one of opaque texels replaces
// them. Returns how many pixels it did.
template <put_rule rule>
__attribute__((target("avx2"))) int put_span_avx2(uint32_t* dst, const uint32_t* src, int count) {
  const __m256i alpha_mask = _mm256_set1_epi32(static_cast<int32_t>(0xFF000000u));
  int x = 0;
  for (; x + 8 <= count; x += 8) {
    const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + x));
    if (_mm256_testz_si256(s, alpha_mask)) continue;
    auto* to = reinterpret_cast<__m256i*>(dst + x);
    _mm256_storeu_si256(to, _mm256_testc_si256(s, alpha_mask)
                                ? s
                                : put_eight<rule>(s, _mm256_loadu_si256(to)));
  }
  return x;
}
#endif

void blend_span(uint32_t* dst, const uint32_t* src, int count) {
  int x = 0;
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
  if (has_avx2()) x = put_span_avx2<put_rule::premultiplied>(dst, src, count);
#endif
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i all = _mm_set1_epi16(255);
  const __m128i one = _mm_set1_epi16(1);
  // (x + 1 + (x >> 8)) >> 8 is x / 255 for every product of two bytes.
  auto div255x8 = [&](__m128i v) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(v, one), _mm_srli_epi16(v, 8)), 8);
  };
  for (; x + 4 <= count; x += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x));
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + x));
    // Each pixel's alpha in all four of its 16-bit lanes.
    __m128i alpha = _mm_srli_epi32(s, 24);
    alpha = _mm_or_si128(alpha, _mm_slli_epi32(alpha, 16));
    const __m128i alpha_lo = _mm_sub_epi16(all, _mm_unpacklo_epi32(alpha, alpha));
    const __m128i alpha_hi = _mm_sub_epi16(all, _mm_unpackhi_epi32(alpha, alpha));
    const __m128i d_lo = div255x8(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), alpha_lo));
    const __m128i d_hi = div255x8(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), alpha_hi));
    const __m128i sum_lo = _mm_add_epi16(_mm_unpacklo_epi8(s, zero), d_lo);
    const __m128i sum_hi = _mm_add_epi16(_mm_unpackhi_epi8(s, zero), d_hi);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), _mm_packus_epi16(sum_lo, sum_hi));
  }
#endif
  for (; x < count; ++x) {
    const uint32_t texel = src[x];
    const uint32_t keep = 255 - (texel >> 24);
    const uint32_t d = dst[x];
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
      out |= (((texel >> shift) & 0xFF) + div255(keep * ((d >> shift) & 0xFF))) << shift;
    }
    dst[x] = out;
  }
}

uint32_t straight_blend(uint32_t texel, uint32_t d) {
  const uint32_t alpha = texel >> 24;
  if (alpha == 0) return d;
  if (alpha == 255) return texel;
  uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const uint32_t weight = shift == 24 ? 255 : alpha;
    out |= ((((texel >> shift) & 0xFF) * weight >> 8) + (((d >> shift) & 0xFF) * (255 - alpha) >> 8))
           << shift;
  }
  return out;
}

void straight_span(uint32_t* dst, const uint32_t* src, int count) {
  int x = 0;
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
  if (has_avx2()) x = put_span_avx2<put_rule::straight>(dst, src, count);
#endif
  for (; x < count; ++x) dst[x] = straight_blend(src[x], dst[x]);
}

void put_span(uint32_t* dst, const uint32_t* src, int count, put_rule rule) {
  switch (rule) {
    case put_rule::replace: std::copy(src, src + count, dst); break;
    case put_rule::premultiplied: blend_span(dst, src, count); break;
    case put_rule::straight: straight_span(dst, src, count); break;
  }
}

// The renderer's nearest stretch: the source index for destination index
// `at` of `length`, out of `source_length`.
int stretched_from(int at, int length, int source_length) {
  const auto step = static_cast<uint32_t>((static_cast<uint64_t>(source_length) << 16) /
                                          static_cast<uint64_t>(length));
  return static_cast<int>((step / 2 + static_cast<uint32_t>(at) * step) >> 16);
}

// One row of a turned copy: pixels [first, last) of the shown part, and
// the 16.16 texel position at the first.
struct turned_row {
  int y = 0;
  int first = 0;
  int last = 0;
  int32_t u = 0;
  int32_t v = 0;
};

// Room for one row: the source column of each pixel, the texels gathered;
// and the rows of a turned copy.
struct row_buffers {
  std::vector<int> columns;
  std::vector<uint32_t> texels;
  std::vector<turned_row> turned;
};

row_buffers& rows() {
  static row_buffers buffers;
  return buffers;
}

// The source index for destination index `at` of `length`, mirrored
// where asked: the renderer stretches first and then mirrors the stretch.
int stretched_from(int at, int length, int source_length, bool mirrored) {
  return stretched_from(mirrored ? length - 1 - at : at, length, source_length);
}

// An upright copy: the renderer's stretch, mirrored where asked.
void copy_upright(const soft_copy& c, const SDL_Rect& placed, const SDL_Rect& shown,
                  const std::vector<uint32_t>& texels) {
  const put_rule rule = rule_of(c);
  session_state& s = session();
  row_buffers& row_room = rows();
  row_room.columns.resize(static_cast<size_t>(shown.w));
  row_room.texels.resize(static_cast<size_t>(shown.w));
  int* cols = row_room.columns.data();
  bool straight = !c.flip_h && placed.w == c.source.w;
  for (int x = 0; x < shown.w; ++x) {
    cols[x] = stretched_from(shown.x + x - placed.x, placed.w, c.source.w, c.flip_h);
  }
  for (int y = 0; y < shown.h; ++y) {
    const int row = stretched_from(shown.y + y - placed.y, placed.h, c.source.h, c.flip_v);
    const uint32_t* from = texels.data() + static_cast<size_t>(row) * c.source.w;
    uint32_t* to = s.pixels.data() + static_cast<size_t>(shown.y + y) * s.view.w + shown.x;
    if (straight) {
      put_span(to, from + cols[0], shown.w, rule);
      continue;
    }
    uint32_t* gathered = row_room.texels.data();
    for (int x = 0; x < shown.w; ++x) gathered[x] = from[cols[x]];
    put_span(to, gathered, shown.w, rule);
  }
}

// One row of a turned copy: 16.16 fixed-point texel coordinates stepped
// per pixel, each clamped into the cell, then mirrored where asked.
struct turned_walk {
  int32_t u = 0;
  int32_t v = 0;
  int32_t step_u = 0;
  int32_t step_v = 0;
  int last_column = 0;
  int last_row = 0;
  int width = 0;
  bool flip_h = false;
  bool flip_v = false;
};

// The walk's next texel, and the walk moved past it.
uint32_t turned_texel(turned_walk& w, const uint32_t* texels) {
  int column = std::clamp(w.u >> 16, 0, w.last_column);
  int row = std::clamp(w.v >> 16, 0, w.last_row);
  if (w.flip_h) column = w.last_column - column;
  if (w.flip_v) row = w.last_row - row;
  w.u += w.step_u;
  w.v += w.step_v;
  return texels[static_cast<size_t>(row) * static_cast<size_t>(w.width) + column];
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// A turned row gathered and put in one pass, eight pixels a step and the
// last few under a mask; the same texels and sums as gather_turned and
// put_span give.
template <put_rule rule>
__attribute__((target("avx2"))) void turned_span_avx2(const turned_walk& w,
                                                      const uint32_t* texels, uint32_t* dst,
                                                      int count) {
  const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  __m256i u = _mm256_add_epi32(_mm256_set1_epi32(w.u),
                               _mm256_mullo_epi32(lanes, _mm256_set1_epi32(w.step_u)));
  __m256i v = _mm256_add_epi32(_mm256_set1_epi32(w.v),
                               _mm256_mullo_epi32(lanes, _mm256_set1_epi32(w.step_v)));
  const __m256i step_u = _mm256_set1_epi32(static_cast<int32_t>(8u * static_cast<uint32_t>(w.step_u)));
  const __m256i step_v = _mm256_set1_epi32(static_cast<int32_t>(8u * static_cast<uint32_t>(w.step_v)));
  const __m256i zero = _mm256_setzero_si256();
  const __m256i last_column = _mm256_set1_epi32(w.last_column);
  const __m256i last_row = _mm256_set1_epi32(w.last_row);
  const __m256i width = _mm256_set1_epi32(w.width);
  for (int x = 0; x < count; x += 8) {
    __m256i column = _mm256_min_epi32(_mm256_max_epi32(_mm256_srai_epi32(u, 16), zero), last_column);
    __m256i row = _mm256_min_epi32(_mm256_max_epi32(_mm256_srai_epi32(v, 16), zero), last_row);
    if (w.flip_h) column = _mm256_sub_epi32(last_column, column);
    if (w.flip_v) row = _mm256_sub_epi32(last_row, row);
    // Lanes past the row still fetch a texel of the cell; they are not put.
    const __m256i at = _mm256_add_epi32(_mm256_mullo_epi32(row, width), column);
    const __m256i s = _mm256_i32gather_epi32(reinterpret_cast<const int*>(texels), at, 4);
    u = _mm256_add_epi32(u, step_u);
    v = _mm256_add_epi32(v, step_v);
    auto* to = reinterpret_cast<__m256i*>(dst + x);
    if (x + 8 <= count) {
      // Blended without testing for clear or opaque texels: the sum leaves
      // the pixel or takes the texel then anyway, and a test would guess wrong
      // as often as not over the glows and trails drawn this way.
      _mm256_storeu_si256(to, put_eight<rule>(s, _mm256_loadu_si256(to)));
      continue;
    }
    const __m256i inside = _mm256_cmpgt_epi32(_mm256_set1_epi32(count - x), lanes);
    auto* at_int = reinterpret_cast<int*>(dst + x);
    const __m256i put = put_eight<rule>(s, _mm256_maskload_epi32(at_int, inside));
    _mm256_maskstore_epi32(at_int, inside, put);
  }
}

// The rule chosen once a row, so the step of eight has no branch for it.
void turned_span_avx2(const turned_walk& w, const uint32_t* texels, uint32_t* dst, int count,
                      put_rule rule) {
  switch (rule) {
    case put_rule::replace: return turned_span_avx2<put_rule::replace>(w, texels, dst, count);
    case put_rule::premultiplied:
      return turned_span_avx2<put_rule::premultiplied>(w, texels, dst, count);
    case put_rule::straight: return turned_span_avx2<put_rule::straight>(w, texels, dst, count);
  }
}
#endif

void gather_turned(turned_walk w, const uint32_t* texels, uint32_t* out, int count) {
  for (int x = 0; x < count; ++x) out[x] = turned_texel(w, texels);
}

// std::lround without the library call or a branch: halves away from
// zero, exact for the 16.16 positions here (far inside the range a double
// holds exactly).
int32_t round_half_away(double x) {
  const auto whole = static_cast<int64_t>(x);
  const double rest = x - static_cast<double>(whole);
  return static_cast<int32_t>(whole + int64_t{rest >= 0.5} - int64_t{rest <= -0.5});
}

// A turned copy: every pixel whose centre falls inside the turned
// rectangle takes the nearest texel under it.
void copy_turned(const soft_copy& c, const SDL_Rect& placed, const SDL_Rect& shown,
                 const std::vector<uint32_t>& texels) {
  const put_rule rule = rule_of(c);
  session_state& s = session();
  row_buffers& row_room = rows();
  row_room.texels.resize(static_cast<size_t>(shown.w));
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
  constexpr double fixed_one = 65536.0;
  const auto step_u = round_half_away(du_dx * fixed_one);
  const auto step_v = round_half_away(dv_dx * fixed_one);
  const int last_column = c.source.w - 1, last_row = c.source.h - 1;
  // Every row's span first, then the pixels: the rows' sums do not wait on
  // each other, so the processor works on several at once.
  std::vector<turned_row>& spans = row_room.turned;
  spans.clear();
  for (int y = shown.y; y < shown.y + shown.h; ++y) {
    const double ry = y + 0.5 - pivot_y;
    const double rx = shown.x + 0.5 - pivot_x;
    const double u = u_origin + rx * du_dx + ry * du_dy;
    const double v = v_origin + rx * dv_dx + ry * dv_dy;
    // The pixels of this row whose centres lie inside: 0 <= u < w, 0 <= v < h.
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
    // Held inside the row before they become whole numbers: next to a whole
    // quarter turn a step of some 1e-16 puts them far out of an int's range.
    const double row_end = shown.w;
    const int first = static_cast<int>(std::ceil(std::clamp(enter, 0.0, row_end)));
    const int last = static_cast<int>(std::ceil(std::clamp(leave, -1.0, row_end)));
    if (last <= first) continue;
    spans.push_back({y, first, last, round_half_away((u + first * du_dx) * fixed_one),
                     round_half_away((v + first * dv_dx) * fixed_one)});
  }
  for (size_t i = 0; i < spans.size(); ++i) {
    const turned_row& span = spans[i];
    // The pixels of a row a few ahead asked for now, so they are at hand
    // when it comes: the rows of a turned copy lie a screen's width apart.
    if (i + 4 < spans.size()) {
      const turned_row& ahead = spans[i + 4];
      const uint32_t* row = s.pixels.data() + static_cast<size_t>(ahead.y) * s.view.w + shown.x;
      for (int x = ahead.first; x < ahead.last; x += 16) __builtin_prefetch(row + x, 1);
    }
    const turned_walk walk{span.u,     span.v,   step_u,   step_v,  last_column,
                           last_row,   c.source.w, c.flip_h, c.flip_v};
    const int count = span.last - span.first;
    uint32_t* to = s.pixels.data() + static_cast<size_t>(span.y) * s.view.w + shown.x + span.first;
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    if (has_avx2()) {
      turned_span_avx2(walk, texels.data(), to, count, rule);
      continue;
    }
#endif
    uint32_t* gathered = row_room.texels.data();
    gather_turned(walk, texels.data(), gathered, count);
    put_span(to, gathered, count, rule);
  }
}

// ---- quads, as the renderer rasterises its triangles ----

// Whole-number positions at twice the pixel scale, so a pixel's centre is
// a whole number too.
struct twice_point {
  int64_t x = 0;
  int64_t y = 0;
};

int64_t edge(const twice_point& a, const twice_point& b, int64_t x, int64_t y) {
  return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
}

// The top-left rule: a pixel centre on an edge belongs to the triangle
// only on its top and left edges.
bool top_left(const twice_point& a, const twice_point& b, bool clockwise) {
  if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
  return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

int64_t floor_div(int64_t n, int64_t d) {  // d > 0
  return n >= 0 ? n / d : -((-n + d - 1) / d);
}

// A quotient n / d (n >= 0) stepped by a fixed amount without dividing.
struct stepped_quotient {
  int64_t whole = 0;
  int64_t rest = 0;
  int64_t step_whole = 0;
  int64_t step_rest = 0;
  int64_t divisor = 1;
  stepped_quotient(int64_t n, int64_t step, int64_t d)
      : whole(n / d), rest(n % d), step_whole(floor_div(step, d)),
        step_rest(step - floor_div(step, d) * d), divisor(d) {}
  void advance() {
    whole += step_whole;
    rest += step_rest;
    if (rest >= divisor) {
      rest -= divisor;
      ++whole;
    }
  }
};

struct triangle_corner {
  SDL_Point at{};     // view coordinates
  SDL_Point texel{};  // in the prepared cell
};

// One triangle: every pixel whose centre it covers takes the texel its
// barycentric weights give, rounded down.
void fill_triangle(std::array<triangle_corner, 3> t, const SDL_Rect& view,
                   const std::vector<uint32_t>& texels, int texels_across, bool blend) {
  // The texel coordinates reach one short of the largest on each axis.
  const int most_u = std::max({t[0].texel.x, t[1].texel.x, t[2].texel.x});
  const int least_u = std::min({t[0].texel.x, t[1].texel.x, t[2].texel.x});
  const int most_v = std::max({t[0].texel.y, t[1].texel.y, t[2].texel.y});
  const int least_v = std::min({t[0].texel.y, t[1].texel.y, t[2].texel.y});
  for (triangle_corner& c : t) {
    if (most_u > least_u && c.texel.x == most_u) --c.texel.x;
    if (most_v > least_v && c.texel.y == most_v) --c.texel.y;
  }
  const int x0 = std::max({std::min({t[0].at.x, t[1].at.x, t[2].at.x}), 0});
  const int x1 = std::min({std::max({t[0].at.x, t[1].at.x, t[2].at.x}), view.w});
  const int y0 = std::max({std::min({t[0].at.y, t[1].at.y, t[2].at.y}), 0});
  const int y1 = std::min({std::max({t[0].at.y, t[1].at.y, t[2].at.y}), view.h});
  if (x1 <= x0 || y1 <= y0) return;
  std::array<twice_point, 3> d{};
  for (size_t i = 0; i < 3; ++i) d[i] = {int64_t{t[i].at.x} * 2, int64_t{t[i].at.y} * 2};
  int64_t area = edge(d[0], d[1], d[2].x, d[2].y);
  if (area == 0) return;
  const bool clockwise = area > 0;
  const int64_t sign = clockwise ? 1 : -1;
  area *= sign;
  // Edge i faces corner i; its weight at a pixel, its step along x and y.
  const std::array<std::array<size_t, 2>, 3> sides{{{1, 2}, {2, 0}, {0, 1}}};
  std::array<int64_t, 3> row_weight{}, step_x{}, step_y{}, bias{};
  for (size_t i = 0; i < 3; ++i) {
    const twice_point& a = d[sides[i][0]];
    const twice_point& b = d[sides[i][1]];
    row_weight[i] = sign * edge(a, b, 2 * int64_t{x0} + 1, 2 * int64_t{y0} + 1);
    step_x[i] = sign * -2 * (b.y - a.y);
    step_y[i] = sign * 2 * (b.x - a.x);
    bias[i] = top_left(a, b, clockwise) ? 0 : -1;
  }
  auto texel_step = [&](auto of) {
    return step_x[0] * (of(t[0]) - of(t[2])) + step_x[1] * (of(t[1]) - of(t[2]));
  };
  auto numerator = [&](const std::array<int64_t, 3>& w, auto of) {
    return w[0] * (of(t[0]) - of(t[2])) + w[1] * (of(t[1]) - of(t[2])) + of(t[2]) * area;
  };
  auto u_of = [](const triangle_corner& c) { return int64_t{c.texel.x}; };
  auto v_of = [](const triangle_corner& c) { return int64_t{c.texel.y}; };
  const int64_t u_step = texel_step(u_of), v_step = texel_step(v_of);
  session_state& s = session();
  std::vector<uint32_t>& gathered = rows().texels;
  gathered.resize(static_cast<size_t>(x1 - x0));
  for (int y = y0; y < y1; ++y) {
    // The pixels of this row inside all three edges: [first, last).
    int64_t first = 0, last = x1 - x0;
    for (size_t i = 0; i < 3; ++i) {
      const int64_t w = row_weight[i] + bias[i];
      if (step_x[i] > 0) {
        first = std::max(first, floor_div(-w + step_x[i] - 1, step_x[i]));
      } else if (step_x[i] < 0) {
        last = std::min(last, floor_div(w, -step_x[i]) + 1);
      } else if (w < 0) {
        last = 0;
      }
    }
    if (first < last) {
      std::array<int64_t, 3> w{};
      for (size_t i = 0; i < 3; ++i) w[i] = row_weight[i] + first * step_x[i];
      stepped_quotient u(numerator(w, u_of), u_step, area);
      stepped_quotient v(numerator(w, v_of), v_step, area);
      const int count = static_cast<int>(last - first);
      for (int x = 0; x < count; ++x) {
        gathered[static_cast<size_t>(x)] =
            texels[static_cast<size_t>(v.whole) * static_cast<size_t>(texels_across) +
                   static_cast<size_t>(u.whole)];
        u.advance();
        v.advance();
      }
      uint32_t* to = s.pixels.data() + static_cast<size_t>(y) * s.view.w + x0 + first;
      put_span(to, gathered.data(), count, blend ? put_rule::premultiplied : put_rule::replace);
    }
    for (size_t i = 0; i < 3; ++i) row_weight[i] += step_y[i];
  }
}

// Shapes the renderer draws some other way than as two triangles: corners
// that meet, and triangles with two sides along the axes (it takes some of
// those for rectangles), but for an upright rectangle mirrored one way
// only; and positions too far out for the arithmetic.
bool drawn_as_triangles(const std::array<SDL_Point, 4>& p) {
  for (size_t i = 0; i < 4; ++i) {
    if (std::abs(p[i].x) > (1 << 20) || std::abs(p[i].y) > (1 << 20)) return false;
    for (size_t j = i + 1; j < 4; ++j) {
      if (p[i].x == p[j].x && p[i].y == p[j].y) return false;
    }
  }
  if (p[0].y == p[1].y && p[2].y == p[3].y && p[0].x == p[3].x && p[1].x == p[2].x) {
    return (p[1].x < p[0].x) != (p[3].y < p[0].y);
  }
  auto along_axis = [&](size_t i, size_t j) {
    return int{p[i].x == p[j].x || p[i].y == p[j].y};
  };
  return along_axis(0, 1) + along_axis(1, 2) + along_axis(0, 2) < 2 &&
         along_axis(0, 2) + along_axis(2, 3) + along_axis(0, 3) < 2;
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
  const prepared_cell& cell = prepared_texels(c);
  if (cell.clear) return true;  // blended, such texels change nothing
  const std::vector<uint32_t>& texels = cell.texels;
  session_state& s = session();
  if (s.target != kit().target || !SDL_RectEquals(&s.view, &view)) {
    soft_session_close();
    open_session(kit().target, view);
  }
  if (!hold_area(shown)) {
    s.target = nullptr;
    return false;
  }
  if (c.turned) {
    copy_turned(c, c.placed, shown, texels);
  } else {
    copy_upright(c, c.placed, shown, texels);
  }
  return true;
}

bool soft_quad_draw(const soft_quad& q) {
  if (!drawn_as_triangles(q.corners)) return false;
  // The renderer's texel positions of the corners, in its float arithmetic.
  std::array<SDL_Point, 4> texel{};
  for (size_t i = 0; i < 4; ++i) {
    texel[i] = {static_cast<int>(q.uv[i].x * static_cast<float>(q.width)),
                static_cast<int>(q.uv[i].y * static_cast<float>(q.height))};
  }
  SDL_Rect cell{};
  SDL_EnclosePoints(texel.data(), 4, nullptr, &cell);
  // A corner's texel is one short of the largest, so the cell ends there.
  if (cell.w > 1) --cell.w;
  if (cell.h > 1) --cell.h;
  const SDL_Rect whole_picture{0, 0, q.width, q.height};
  if (!rect_inside(cell, whole_picture)) return false;
  const SDL_Rect view = current_target_rect();
  const SDL_Rect local_view{0, 0, view.w, view.h};
  SDL_Rect area{};
  SDL_EnclosePoints(q.corners.data(), 4, nullptr, &area);
  SDL_Rect shown{};
  if (!SDL_IntersectRect(&area, &local_view, &shown)) return true;
  soft_copy c;
  c.pixels = q.pixels;
  c.pitch = q.width;
  c.serial = q.serial;
  c.generation = q.generation;
  c.source = cell;
  c.forced_alpha = q.forced_alpha;
  c.blend = q.blend;
  c.r = q.r;
  c.g = q.g;
  c.b = q.b;
  c.a = q.a;
  const prepared_cell& prepared = prepared_texels(c);
  if (prepared.clear) return true;
  session_state& s = session();
  if (s.target != kit().target || !SDL_RectEquals(&s.view, &view)) {
    soft_session_close();
    open_session(kit().target, view);
  }
  if (!hold_area(shown)) {
    s.target = nullptr;
    return false;
  }
  auto corner = [&](size_t i) {
    return triangle_corner{q.corners[i], {texel[i].x - cell.x, texel[i].y - cell.y}};
  };
  fill_triangle({corner(0), corner(1), corner(2)}, view, prepared.texels, cell.w, q.blend);
  fill_triangle({corner(0), corner(2), corner(3)}, view, prepared.texels, cell.w, q.blend);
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
  platform_internal::free_scratch_texture(s.upload);
  s = {};
  prepared() = {};
}

}  // namespace platform_internal
