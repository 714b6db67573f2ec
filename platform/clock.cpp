// Time and chance: the millisecond and microsecond clocks, waits, the frame
// pace of flip_screen and the random source.
#include <time.h>

#include <cerrno>
#include <random>

#include "platform/headless.h"
#include "platform/internal.h"
#include "platform/platform.h"

namespace {

// Monotonic microseconds. (<chrono> cannot be built with the game's
// code-page-932 execution character set.)
int64_t monotonic_us() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<int64_t>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

void sleep_us(int64_t us) {
  timespec span{static_cast<time_t>(us / 1000000), static_cast<long>(us % 1000000) * 1000};
  while (nanosleep(&span, &span) != 0 && errno == EINTR) {
  }
}

struct clock_state {
  int64_t origin = monotonic_us();
  std::mt19937 random;
  double next_frame_us = -1.0;  // the real pace's next frame time, -1 none yet
};

clock_state& clocks() {
  static clock_state state;
  return state;
}

constexpr double frame_us = 1000000.0 / 60.0;

int64_t real_us() { return monotonic_us() - clocks().origin; }

void sleep_until_us(int64_t target) {
  const int64_t now = real_us();
  if (target > now) sleep_us(target - now);
}

}  // namespace

namespace platform_internal {

int64_t clock_us() {
  return kit().headless ? virtual_clock_read() : real_us();
}

void clock_start() {
  clocks().next_frame_us = -1.0;
  // The system's millisecond clock (time since boot), so each run differs.
  const uint32_t seed = kit().headless ? headless::current_options().seed
                                       : static_cast<uint32_t>(monotonic_us() / 1000);
  clocks().random.seed(seed);
}

// Frames are presented on a 60 Hz grid of our own, whatever the display's
// refresh; a frame more than one period late starts the grid afresh.
void pace_frame() {
  if (kit().headless) {
    virtual_wait_vblank();
    return;
  }
  clock_state& state = clocks();
  const auto now = static_cast<double>(real_us());
  if (state.next_frame_us < 0.0 || now - state.next_frame_us > frame_us) {
    state.next_frame_us = now;
  } else {
    sleep_until_us(static_cast<int64_t>(state.next_frame_us));
  }
  state.next_frame_us += frame_us;
}

}  // namespace platform_internal

int now_ms() { return static_cast<int>(platform_internal::clock_us() / 1000); }

int64_t now_us() { return platform_internal::clock_us(); }

int wait_ms(int ms) {
  using namespace platform_internal;
  if (ms <= 0) return 0;
  if (kit().headless) {
    virtual_clock_advance(static_cast<int64_t>(ms) * 1000);
    pump_events();
    return 0;
  }
  const int64_t until = real_us() + static_cast<int64_t>(ms) * 1000;
  for (;;) {
    pump_events();
    const int64_t left = until - real_us();
    if (left <= 0 || kit().closed) break;
    sleep_us(left < 1000 ? left : 1000);
  }
  return 0;
}

int random_up_to(int max) {
  // Every call takes one output, whatever the range, so the sequence the
  // game sees depends only on how many numbers it asked for. Multiply-shift
  // is even enough for ranges this small.
  const uint64_t draw = clocks().random();
  if (max <= 0) return 0;
  return static_cast<int>((draw * (static_cast<uint64_t>(max) + 1)) >> 32);
}
