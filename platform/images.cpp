// The image table: handles of (texture, source rectangle), loading PNG files
// through the asset stream, empty images to draw into and screen captures.
#include <png.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <array>
#include <bit>
#include <csetjmp>
#include <cstring>

#include "platform/asset_io.h"
#include "platform/internal.h"
#include "platform/platform.h"

namespace platform_internal {

uint64_t next_picture_serial() {
  static uint64_t last = 0;
  return ++last;
}

picture::~picture() {
  if (opaque_twin) SDL_DestroyTexture(opaque_twin);
  if (texture) SDL_DestroyTexture(texture);
}

}  // namespace platform_internal

namespace {

using platform_internal::image_entry;
using platform_internal::kit;
using platform_internal::picture;

constexpr int max_image_side = 16384;

// Handle h is entry h - 1; entries are never removed, so handles never repeat.
std::vector<image_entry>& table() {
  static std::vector<image_entry> entries;
  return entries;
}

kit_handle add_entry(std::shared_ptr<picture> pic, SDL_Rect rect) {
  table().push_back(image_entry{std::move(pic), rect});
  return static_cast<kit_handle>(table().size());
}

image_entry* live_entry(kit_handle image) {
  if (image < 1 || static_cast<size_t>(image) > table().size()) return nullptr;
  image_entry& entry = table()[static_cast<size_t>(image) - 1];
  return entry.pic ? &entry : nullptr;
}

// ---- PNG decoding ----

// Deflate never packs more than 1032 bytes into one, so a file cannot hold
// more picture than this many times its own size.
constexpr uint64_t max_inflate_ratio = 1032;

struct png_source {
  const uint8_t* bytes = nullptr;
  size_t size = 0;
  size_t position = 0;
};

void read_from_memory(png_structp png, png_bytep out, png_size_t count) {
  auto* source = static_cast<png_source*>(png_get_io_ptr(png));
  if (count > source->size - source->position) png_error(png, "truncated");
  std::memcpy(out, source->bytes + source->position, count);
  source->position += count;
}

void ignore_warning(png_structp, png_const_charp) {}

// A file that cannot be decoded is a failed load, not a message.
[[noreturn]] void quiet_error(png_structp png, png_const_charp) { png_longjmp(png, 1); }

// Everything a decode touches lives here, outside the frame that calls
// setjmp, so nothing is left indeterminate after a longjmp.
struct png_job {
  png_structp png = nullptr;
  png_infop info = nullptr;
  png_source source;
  int width = 0;
  int height = 0;
  bool translucent = false;  // some decoded pixel is not fully opaque
  std::vector<png_bytep> rows;

  png_job() = default;
  png_job(const png_job&) = delete;
  png_job& operator=(const png_job&) = delete;
  ~png_job() {
    if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
  }
};

bool open_job(png_job& job, const uint8_t* bytes, size_t size) {
  job.source = png_source{bytes, size, 0};
  job.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, quiet_error, ignore_warning);
  if (!job.png) return false;
  // Of the ancillary chunks only tRNS shapes a texture; the others are
  // passed over unread. Read, a text or suggested-palette chunk first gets a
  // cleared buffer of the length it claims, up to 2 GB, before the read
  // finds that a short file does not hold it.
  png_set_keep_unknown_chunks(job.png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
  job.info = png_create_info_struct(job.png);
  return job.info != nullptr;
}

// The rows as the file stores them (a filter byte each) must fit what the
// file's bytes can inflate to; a tiny file that claims a huge picture is
// refused before anything is allocated for it.
bool plausible_for_file(const png_job& job) {
  const uint64_t bits_per_pixel = uint64_t{png_get_channels(job.png, job.info)} *
                                  png_get_bit_depth(job.png, job.info);
  const uint64_t row_bytes = (static_cast<uint64_t>(job.width) * bits_per_pixel + 7) / 8 + 1;
  return row_bytes * static_cast<uint64_t>(job.height) <= max_inflate_ratio * job.source.size;
}

bool read_header(png_job& job) {
  png_set_read_fn(job.png, &job.source, read_from_memory);
  png_read_info(job.png, job.info);
  job.width = static_cast<int>(png_get_image_width(job.png, job.info));
  job.height = static_cast<int>(png_get_image_height(job.png, job.info));
  return job.width > 0 && job.height > 0 && job.width <= max_image_side &&
         job.height <= max_image_side && plausible_for_file(job);
}

bool run_header(png_job& job) {
  if (setjmp(png_jmpbuf(job.png))) return false;
  return read_header(job);
}

// Every form the file may take comes out as 8-bit R, G, B, A bytes on a
// little-endian machine, whose red and blue the rows then swap (A, R, G, B
// on a big-endian one): the 0xAARRGGBB words of the textures. Palette and
// small grey depths expand, transparency becomes alpha, 16-bit channels are
// cut to 8, grey is widened to RGB and a missing alpha is filled opaque.
// Every chunk's CRC still guards the data, so the second checksum of the
// compressed stream is not computed. Returns the number of passes.
int ask_for_texture_layout(png_structp png) {
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  if constexpr (std::endian::native == std::endian::little) {
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
  } else {
    png_set_filler(png, 0xFF, PNG_FILLER_BEFORE);
    png_set_swap_alpha(png);
  }
#ifdef PNG_IGNORE_ADLER32
  png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
  return png_set_interlace_handling(png);
}

// Turns a decoded row into texture words; true when a pixel of it is not
// fully opaque.
bool finish_row(png_bytep row, int width) {
  auto* words = reinterpret_cast<uint32_t*>(row);
  uint32_t all_alpha = 0xFF000000u;
  int x = 0;
  if constexpr (std::endian::native == std::endian::little) {
#if defined(__SSE2__)
    // Four pixels at a time: red and blue trade places, alpha is gathered.
    const __m128i red_blue = _mm_set1_epi32(0x00FF00FF);
    __m128i alphas = _mm_set1_epi32(-1);
    for (; x + 4 <= width; x += 4) {
      auto* at = reinterpret_cast<__m128i*>(words + x);
      const __m128i word = _mm_loadu_si128(at);
      const __m128i ends = _mm_and_si128(word, red_blue);
      const __m128i swapped = _mm_or_si128(_mm_slli_epi32(ends, 16), _mm_srli_epi32(ends, 16));
      _mm_storeu_si128(at, _mm_or_si128(_mm_andnot_si128(red_blue, word), swapped));
      alphas = _mm_and_si128(alphas, word);
    }
    std::array<uint32_t, 4> lanes{};
    _mm_storeu_si128(reinterpret_cast<__m128i*>(lanes.data()), alphas);
    for (uint32_t lane : lanes) all_alpha &= lane;
#endif
    for (; x < width; ++x) {
      const uint32_t word = words[x];
      words[x] = (word & 0xFF00FF00u) | ((word & 0xFFu) << 16) | ((word >> 16) & 0xFFu);
      all_alpha &= word;
    }
  } else {
    for (; x < width; ++x) all_alpha &= words[x];
  }
  return all_alpha != 0xFF000000u;
}

bool run_decode(png_job& job, const platform_internal::room_for_pixels& room_for) {
  if (setjmp(png_jmpbuf(job.png))) return false;
  if (!read_header(job)) return false;
  const int passes = ask_for_texture_layout(job.png);
  png_read_update_info(job.png, job.info);
  const size_t row_bytes = static_cast<size_t>(job.width) * 4;
  if (png_get_channels(job.png, job.info) != 4 || png_get_rowbytes(job.png, job.info) != row_bytes) {
    return false;
  }
  const platform_internal::pixel_room room = room_for(job.width, job.height);
  if (!room.pixels || room.pitch < row_bytes) return false;
  job.rows.resize(static_cast<size_t>(job.height));
  auto* first_row = reinterpret_cast<png_bytep>(room.pixels);
  for (size_t y = 0; y < job.rows.size(); ++y) job.rows[y] = first_row + room.pitch * y;
  if (passes == 1) {
    // Each row is finished while it is still in the cache.
    for (png_bytep row : job.rows) {
      png_read_row(job.png, row, nullptr);
      job.translucent |= finish_row(row, job.width);
    }
  } else {
    png_read_image(job.png, job.rows.data());
    for (png_bytep row : job.rows) job.translucent |= finish_row(row, job.width);
  }
  png_read_end(job.png, nullptr);
  return true;
}

// ---- textures ----

// Sets what a picture knows of its pixels once they are decoded.
void describe_pixels(picture& pic, const platform_internal::pixel_room& room,
                     const platform_internal::decoded_picture& decoded) {
  pic.width = decoded.width;
  pic.height = decoded.height;
  pic.has_alpha = decoded.has_alpha;
  if (decoded.width == 1 && decoded.height == 1) pic.single_colour = *room.pixels;
}

// Room for decoded pixels that keeps its size for the next decode and is
// never zero-filled.
class pixel_store {
 public:
  platform_internal::pixel_room room(int width, int height) {
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    if (count > capacity_) {
      pixels_ = std::make_unique_for_overwrite<uint32_t[]>(count);
      capacity_ = count;
    }
    return {pixels_.get(), static_cast<size_t>(width) * 4};
  }

 private:
  std::unique_ptr<uint32_t[]> pixels_;
  size_t capacity_ = 0;
};

// The file's bytes and the decoded pixels of the last load stay allocated
// for the next one: the game loads its pictures one after another.
struct load_buffers {
  asset_buffer file;
  pixel_store pixels;
};

load_buffers& buffers() {
  static load_buffers shared;
  return shared;
}

bool software_renderer() {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(kit().renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// The software renderer's textures are plain memory: the pixels are decoded
// straight into a streaming texture's own.
std::shared_ptr<picture> decode_into_texture(const asset_buffer& file) {
  auto pic = std::make_shared<picture>();
  platform_internal::pixel_room locked;
  auto room_for = [&](int width, int height) {
    pic->texture = SDL_CreateTexture(kit().renderer, SDL_PIXELFORMAT_ARGB8888,
                                     SDL_TEXTUREACCESS_STREAMING, width, height);
    void* pixels = nullptr;
    int pitch = 0;
    if (pic->texture && SDL_LockTexture(pic->texture, nullptr, &pixels, &pitch) == 0) {
      locked = {static_cast<uint32_t*>(pixels), static_cast<size_t>(pitch)};
    }
    return locked;
  };
  platform_internal::decoded_picture decoded;
  const bool done = platform_internal::decode_png(file.data(), file.size(), room_for, decoded);
  if (done) describe_pixels(*pic, locked, decoded);
  if (locked.pixels) SDL_UnlockTexture(pic->texture);
  return done ? pic : nullptr;
}

// Other renderers keep their pixels elsewhere: decoded into reused room,
// then uploaded.
std::shared_ptr<picture> decode_and_upload(const asset_buffer& file, pixel_store& store) {
  platform_internal::pixel_room room;
  auto room_for = [&](int width, int height) { return room = store.room(width, height); };
  platform_internal::decoded_picture decoded;
  if (!platform_internal::decode_png(file.data(), file.size(), room_for, decoded)) return nullptr;
  auto pic = std::make_shared<picture>();
  describe_pixels(*pic, room, decoded);
  pic->texture = SDL_CreateTexture(kit().renderer, SDL_PIXELFORMAT_ARGB8888,
                                   SDL_TEXTUREACCESS_STATIC, decoded.width, decoded.height);
  if (!pic->texture ||
      SDL_UpdateTexture(pic->texture, nullptr, room.pixels, static_cast<int>(room.pitch)) != 0) {
    return nullptr;
  }
  return pic;
}

// A picture for a file: decoded and uploaded, or with no raster only sized.
std::shared_ptr<picture> load_picture(const char* path) {
  if (!kit().started || !path) return nullptr;
  load_buffers& scratch = buffers();
  if (!asset_read_all(path, scratch.file)) return nullptr;
  if (kit().no_raster) {
    int width = 0, height = 0;
    if (!platform_internal::read_png_size(scratch.file.data(), scratch.file.size(), width, height)) {
      return nullptr;
    }
    auto pic = std::make_shared<picture>();
    pic->width = width;
    pic->height = height;
    return pic;
  }
  return software_renderer() ? decode_into_texture(scratch.file)
                             : decode_and_upload(scratch.file, scratch.pixels);
}

bool inside(const SDL_Rect& part, const SDL_Rect& whole) {
  return part.w > 0 && part.h > 0 && part.x >= whole.x && part.y >= whole.y &&
         part.x + part.w <= whole.x + whole.w && part.y + part.h <= whole.y + whole.h;
}

}  // namespace

namespace platform_internal {

bool read_png_size(const uint8_t* bytes, size_t size, int& width, int& height) {
  png_job job;
  if (!open_job(job, bytes, size) || !run_header(job)) return false;
  width = job.width;
  height = job.height;
  return true;
}

bool decode_png(const uint8_t* bytes, size_t size, const room_for_pixels& room_for,
                decoded_picture& decoded) {
  png_job job;
  if (!open_job(job, bytes, size) || !run_decode(job, room_for)) return false;
  decoded = decoded_picture{job.width, job.height, job.translucent};
  return true;
}

bool decode_png(const std::vector<uint8_t>& bytes, std::vector<uint32_t>& pixels, int& width,
                int& height) {
  auto room_for = [&](int w, int h) {
    pixels.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    return pixel_room{pixels.data(), static_cast<size_t>(w) * 4};
  };
  decoded_picture decoded;
  if (!decode_png(bytes.data(), bytes.size(), room_for, decoded)) {
    pixels.clear();
    return false;
  }
  width = decoded.width;
  height = decoded.height;
  return true;
}

const image_entry* find_image(kit_handle image) { return live_entry(image); }

void release_images() {
  for (image_entry& entry : table()) entry.pic.reset();
}

const std::vector<uint32_t>& picture_pixels(picture& pic) {
  if (pic.pixels_generation == pic.generation && !pic.pixels.empty()) return pic.pixels;
  if (pic.render_target) {
    pic.pixels = read_texture_pixels(pic.texture, pic.width, pic.height);
  } else {
    // A loaded picture's texture cannot be read: copy it to one that can.
    SDL_Renderer* renderer = kit().renderer;
    flush_batch();
    SDL_Texture* staging = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_TARGET, pic.width, pic.height);
    pic.pixels.clear();
    if (staging) {
      SDL_SetRenderTarget(renderer, staging);
      SDL_RenderSetViewport(renderer, nullptr);
      SDL_SetTextureBlendMode(pic.texture, SDL_BLENDMODE_NONE);
      SDL_SetTextureColorMod(pic.texture, 255, 255, 255);
      SDL_SetTextureAlphaMod(pic.texture, 255);
      SDL_RenderCopy(renderer, pic.texture, nullptr, nullptr);
      pic.pixels = read_texture_pixels(staging, pic.width, pic.height);
      SDL_DestroyTexture(staging);
    }
    restore_draw_target();
  }
  pic.pixels_generation = pic.generation;
  return pic.pixels;
}

SDL_Texture* opaque_texture(picture& pic) {
  if (!pic.has_alpha || !pic.texture) return pic.texture;
  if (pic.opaque_twin && pic.twin_generation == pic.generation) return pic.opaque_twin;
  SDL_Renderer* renderer = kit().renderer;
  flush_batch();
  if (!pic.opaque_twin) {
    pic.opaque_twin = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                        SDL_TEXTUREACCESS_TARGET, pic.width, pic.height);
    if (!pic.opaque_twin) return pic.texture;
  }
  // Copy the picture as it is, read it back, and set every alpha to 255.
  SDL_SetRenderTarget(renderer, pic.opaque_twin);
  SDL_RenderSetViewport(renderer, nullptr);
  SDL_SetTextureBlendMode(pic.texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(pic.texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(pic.texture, 255);
  SDL_RenderCopy(renderer, pic.texture, nullptr, nullptr);
  std::vector<uint32_t> pixels(static_cast<size_t>(pic.width) * pic.height);
  SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), pic.width * 4);
  for (uint32_t& pixel : pixels) pixel |= 0xFF000000u;
  SDL_UpdateTexture(pic.opaque_twin, nullptr, pixels.data(), pic.width * 4);
  restore_draw_target();
  pic.twin_generation = pic.generation;
  return pic.opaque_twin;
}

}  // namespace platform_internal

kit_handle load_image_file(const char* path, int) {
  std::shared_ptr<picture> pic = load_picture(path);
  if (!pic) return -1;
  const SDL_Rect whole{0, 0, pic->width, pic->height};
  return add_entry(std::move(pic), whole);
}

int load_image_divided(const char* path, int count, int across, int down, int cell_width,
                       int cell_height, kit_handle* handles, int) {
  if (!handles || count <= 0 || across <= 0 || down <= 0 || cell_width <= 0 || cell_height <= 0 ||
      count > across * down) {
    return -1;
  }
  std::shared_ptr<picture> pic = load_picture(path);
  if (!pic) return -1;
  // Every cell asked for must lie inside the picture.
  const int rows = (count - 1) / across + 1;
  const int columns = count < across ? count : across;
  if (static_cast<int64_t>(columns) * cell_width > pic->width ||
      static_cast<int64_t>(rows) * cell_height > pic->height) {
    return -1;
  }
  for (int k = 0; k < count; ++k) {
    const SDL_Rect cell{(k % across) * cell_width, (k / across) * cell_height, cell_width,
                        cell_height};
    handles[k] = add_entry(pic, cell);
  }
  return 0;
}

kit_handle derive_image(int x, int y, int width, int height, kit_handle source) {
  const image_entry* parent = live_entry(source);
  if (!parent) return -1;
  const SDL_Rect part{parent->rect.x + x, parent->rect.y + y, width, height};
  if (!inside(part, parent->rect)) return -1;
  std::shared_ptr<picture> pic = parent->pic;
  return add_entry(std::move(pic), part);
}

kit_handle make_empty_image(int width, int height, int) {
  if (!kit().started || width <= 0 || height <= 0 || width > max_image_side ||
      height > max_image_side) {
    return -1;
  }
  auto pic = std::make_shared<picture>();
  pic->width = width;
  pic->height = height;
  pic->render_target = true;
  if (!kit().no_raster) {
    platform_internal::flush_batch();
    SDL_Renderer* renderer = kit().renderer;
    pic->texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                     width, height);
    if (!pic->texture) return -1;
    // Starts empty: a fresh image shows nothing until something is drawn in.
    SDL_SetRenderTarget(renderer, pic->texture);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    platform_internal::restore_draw_target();
  }
  return add_entry(std::move(pic), SDL_Rect{0, 0, width, height});
}

int delete_image(kit_handle image) {
  image_entry* entry = live_entry(image);
  if (!entry) return -1;
  if (platform_internal::current_target_picture() == entry->pic.get()) {
    set_draw_target(draw_target_back);
  }
  platform_internal::flush_batch();  // it may still draw from this texture
  entry->pic.reset();
  return 0;
}

int get_image_size(kit_handle image, int* width, int* height) {
  const image_entry* entry = live_entry(image);
  if (!entry) return -1;
  if (width) *width = entry->rect.w;
  if (height) *height = entry->rect.h;
  return 0;
}

int capture_screen_to_image(int x1, int y1, int x2, int y2, kit_handle image, int) {
  image_entry* entry = live_entry(image);
  if (!entry || !entry->pic->render_target || !kit().started) return -1;
  picture& pic = *entry->pic;
  if (platform_internal::current_target_picture() == &pic) return -1;  // no copy onto itself
  // The source rectangle in the target's texture, kept inside the target and
  // no larger than the image.
  const SDL_Rect area = platform_internal::current_target_rect();
  SDL_Rect source{area.x + x1, area.y + y1, x2 - x1, y2 - y1};
  if (source.w > entry->rect.w) source.w = entry->rect.w;
  if (source.h > entry->rect.h) source.h = entry->rect.h;
  SDL_Rect clipped{};
  if (!SDL_IntersectRect(&source, &area, &clipped)) return 0;
  if (kit().no_raster) return 0;
  SDL_Texture* from = platform_internal::current_target_texture();
  const SDL_Rect to{entry->rect.x + clipped.x - source.x, entry->rect.y + clipped.y - source.y,
                    clipped.w, clipped.h};
  SDL_Renderer* renderer = kit().renderer;
  platform_internal::flush_batch();
  SDL_SetRenderTarget(renderer, pic.texture);
  SDL_RenderSetViewport(renderer, nullptr);
  SDL_SetTextureBlendMode(from, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(from, 255, 255, 255);
  SDL_SetTextureAlphaMod(from, 255);
  SDL_RenderCopy(renderer, from, &clipped, &to);
  platform_internal::restore_draw_target();
  ++pic.generation;
  return 0;
}
