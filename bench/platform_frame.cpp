// Cost of whole frames as a fraction of the 16.67 ms budget (the counter
// "budget"): a typical stage-like frame, the heaviest one and a frame of
// the title's transition (a 640x480 emblem drawn at up to six times its
// size, mostly off screen, black boxes closing in and a translucent
// full-screen darkening), in the software renderer, the accelerated
// renderer (offscreen OpenGL, skipped when it cannot start) and with no
// raster.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/internal.h"
#include "platform/platform.h"

namespace {

enum class mode { software, accelerated, no_raster };

// Every handle stays -1 until start loads it. The 16 tiles come from one divided sheet.
struct scene {
  kit_handle backdrop = -1;
  kit_handle haze = -1;
  std::vector<kit_handle> tiles = std::vector<kit_handle>(16, -1);
  kit_handle sprite = -1;
  kit_handle spark = -1;
  kit_handle big = -1;
  kit_handle emblem = -1;
  kit_handle dot = -1;
  kit_handle font = -1;
  std::string folder;
};

// Pixels are ARGB: alpha is FF inside the shape and 0 outside, red is x*7, green is y*5 and blue
// is 0x60. For example, pixel (1, 2) inside the shape is 0xFF070A60.
std::vector<uint32_t> pattern(int width, int height, bool round) {
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const double dx = x - width / 2.0, dy = y - height / 2.0;
      // The circle's diameter is the width, so on a round 640x480 image it is cut off at the top
      // and bottom.
      const bool inside = !round || dx * dx + dy * dy < width * width / 4.0;
      pixels[static_cast<size_t>(y) * width + x] =
          (inside ? 0xFF000000u : 0u) | static_cast<uint32_t>((x * 7) & 0xFF) << 16 |
          static_cast<uint32_t>((y * 5) & 0xFF) << 8 | 0x60u;
    }
  }
  return pixels;
}

// Each image is written as a PNG first so that loading goes through the file loader.
kit_handle load(const scene& s, const char* name, int width, int height, bool round) {
  const std::string path = s.folder + "/" + name;
  platform_internal::write_png_file(path, pattern(width, height, round), width, height);
  return load_image_file(path.c_str());
}

bool start(mode m, scene& s) {
  char name[] = "/tmp/qm-bench-XXXXXX";
  s.folder = mkdtemp(name) ? name : "/tmp";
  headless::options opts;
  // The options must be set and enabled before kit_start reads them.
  opts.no_raster = m == mode::no_raster;
  opts.accelerated = m == mode::accelerated;
  opts.out_dir = s.folder;
  headless::enable(opts);
  // On failure no images are loaded; run_frames still calls stop to undo enable.
  if (kit_start() == -1) return false;
  s.backdrop = load(s, "backdrop.png", 640, 480, false);
  s.haze = load(s, "haze.png", 640, 480, true);
  const std::string tiles = s.folder + "/tiles.png";
  platform_internal::write_png_file(tiles, pattern(100, 100, false), 100, 100);
  // The 100x100 sheet is cut into 16 tiles of 25x25, four across and four down.
  load_image_divided(tiles.c_str(), 16, 4, 4, 25, 25, s.tiles.data());
  s.sprite = load(s, "sprite.png", 50, 50, true);
  s.spark = load(s, "spark.png", 16, 16, true);
  s.big = load(s, "big.png", 100, 100, true);
  s.emblem = load(s, "emblem.png", 640, 480, true);
  s.dot = load(s, "dot.png", 1, 1, false);
  s.font = create_font(nullptr, 16);
  return true;
}

void stop(const scene& s) {
  kit_shutdown();
  headless::disable();
  std::system(("rm -rf '" + s.folder + "'").c_str());
}

// One pixel read back makes an accelerated renderer finish the frame.
void finish_frame() {
  // With no raster there is nothing to read back, so the frame ends at the flip.
  if (platform_internal::raster_enabled()) {
    uint32_t pixel = 0;
    const SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(platform_internal::kit().renderer, &one, SDL_PIXELFORMAT_ARGB8888,
                         &pixel, 4);
    benchmark::DoNotOptimize(pixel);
  }
}

void typical_frame(const scene& s, int frame) {
  clear_draw_target();
  // The backdrop scrolls one pixel left per frame and wraps every 640 frames.
  draw_image(-(frame % 640), 0, s.backdrop, 0);
  draw_image(0, 0, s.haze, 1);
  // 26 columns by 20 rows of 25-pixel tiles, starting at x = -5, cover the whole screen.
  for (int i = 0; i < 520; ++i) {
    draw_image((i % 26) * 25 - 5, (i / 26) * 25, s.tiles[i % 16], 1);
  }
  for (int i = 0; i < 100; ++i) {
    const int x = (i * 37 + frame) % 600, y = (i * 53) % 440;
    // Odd sprites are drawn plainly. Even ones are mirrored at alpha 160, and the mode is reset to
    // opaque afterwards so the next sprite is unaffected.
    if (i % 2) {
      draw_image(x, y, s.sprite, 1);
    } else {
      set_blend_mode(blend_alpha, 160);
      draw_image_mirrored(x, y, s.sprite, 1);
      set_blend_mode(blend_opaque, 0);
    }
  }
  for (int i = 0; i < 30; ++i) {
    // 30 lines of text in three columns 200 pixels apart and ten rows 16 pixels apart.
    draw_text_format_font(10 + (i % 3) * 200, 10 + (i / 3) * 16, make_colour(255, 255, 255),
                          s.font, "Time:%02d:%02d:%02d", i, frame % 60, 99 - i);
  }
  flip_screen();
}

void heaviest_frame(const scene& s, int frame) {
  clear_draw_target();
  set_blend_mode(blend_alpha, 128);
  // 6000 small blended sprites stress per-draw overhead.
  for (int i = 0; i < 6000; ++i) {
    draw_image((i * 97 + frame) % 630, (i * 61) % 470, s.spark, 1);
  }
  for (int i = 0; i < 300; ++i) {
    // Scales run from 0.5 to 1.5 in steps of 0.25, and the angle grows by 0.05 each frame.
    draw_image_rotated((i * 41) % 640, (i * 29) % 480, 0.5 + (i % 5) * 0.25,
                       (i + frame) * 0.05, s.big, 1, i % 2);
  }
  set_blend_mode(blend_opaque, 0);
  for (int i = 0; i < 40; ++i) {
    // A line of non-ASCII glyphs exercises the font's wider character set.
    draw_text_format_font(10, i * 12, make_colour(255, 255, 200), s.font, "%s",
                          "ひらがなとカタカナと漢字の混じった一行の文章です。");
  }
  flip_screen();
}

void transition_frame(const scene& s, int frame) {
  clear_draw_target();
  draw_image(0, 0, s.backdrop, 1);
  // The emblem shrinks from six times its size to nothing in 30 frames.
  set_blend_mode(blend_alpha, 255);
  // Frame 0 gives a scale of 6.0, frame 25 gives 1.0, and frame 29 gives 0.2.
  draw_image_rotated(320, 240, (30 - frame % 30) / 5.0, 0, s.emblem, 1);
  // c - 25 runs from 0 to 9, so the four black boxes grow for ten frames and then start over.
  const int c = 25 + frame % 10;
  draw_image_stretched(0, 0, 640, 48 * (c - 25), s.dot, 0);
  draw_image_stretched(0, 0, 64 * (c - 25), 480, s.dot, 0);
  draw_image_stretched(64 * (35 - c), 0, 640, 480, s.dot, 0);
  draw_image_stretched(0, 48 * (35 - c), 640, 480, s.dot, 0);
  // The darkening's alpha cycles from 96 to 159 every 64 frames.
  set_blend_mode(blend_alpha, 96 + frame % 64);
  draw_image_stretched(0, 0, 640, 480, s.dot, 0);
  set_blend_mode(blend_opaque, 0);
  flip_screen();
}

void run_frames(benchmark::State& state, mode m, void (*frame)(const scene&, int)) {
  scene s;
  // stop runs even after a failed start, to shut the kit down and disable headless mode.
  if (!start(m, s)) {
    stop(s);
    state.SkipWithError("the renderer cannot start here");
    return;
  }
  int n = 0;
  for (auto _ : state) {
    // The frame number is passed in so each scene moves from one iteration to the next.
    frame(s, n++);
    finish_frame();
  }
  // Elapsed seconds per frame, over the budget of a sixtieth of a second.
  state.counters["budget"] = benchmark::Counter(static_cast<double>(state.iterations()) / 60.0,
                                                benchmark::Counter::kIsRate |
                                                    benchmark::Counter::kInvert);
  // Divided by n, the number of frames played, for a per-frame figure.
  state.counters["draw_calls"] =
      benchmark::Counter(static_cast<double>(headless::draw_calls()) / n);
  stop(s);
}

void BM_TypicalSoftware(benchmark::State& state) { run_frames(state, mode::software, typical_frame); }
void BM_TypicalAccelerated(benchmark::State& state) {
  run_frames(state, mode::accelerated, typical_frame);
}
void BM_TypicalNoRaster(benchmark::State& state) { run_frames(state, mode::no_raster, typical_frame); }
void BM_HeaviestSoftware(benchmark::State& state) {
  run_frames(state, mode::software, heaviest_frame);
}
void BM_HeaviestAccelerated(benchmark::State& state) {
  run_frames(state, mode::accelerated, heaviest_frame);
}
void BM_HeaviestNoRaster(benchmark::State& state) {
  run_frames(state, mode::no_raster, heaviest_frame);
}

void BM_TransitionSoftware(benchmark::State& state) {
  run_frames(state, mode::software, transition_frame);
}
void BM_TransitionAccelerated(benchmark::State& state) {
  run_frames(state, mode::accelerated, transition_frame);
}

// Real time is used so that waiting on the renderer, forced by the one-pixel readback, counts
// towards each frame.
BENCHMARK(BM_TypicalSoftware)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypicalAccelerated)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypicalNoRaster)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeaviestSoftware)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeaviestAccelerated)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeaviestNoRaster)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TransitionSoftware)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TransitionAccelerated)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

// Supplies main, which runs the eight benchmarks registered above.
BENCHMARK_MAIN();
