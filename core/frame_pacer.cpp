/*
 * Measures each pass against a fixed budget from a moving reference time, adding any lateness
 * carried over from a skipped pass. A late pass is skipped with its excess carried; any other pass
 * waits out the rest and restarts. start must run before the first pace.
 */
#include "core/frame_pacer.h"

#include <algorithm>

#include "core/settings.h"
#include "platform/platform.h"

void frame_pacer::start() {
  elapsed_us_ = 0.0;
  carried_us_ = 0;
  reference_us_ = now_us();
  no_skip_ = true;
  skips_in_row_ = 0;
}

void frame_pacer::exclude(int64_t blocked_us) {
  if (blocked_us > 0) reference_us_ += blocked_us;
}

bool frame_pacer::pace(bool stage_built, bool modal_ran) {
  const int64_t reading = now_us();
  elapsed_us_ = static_cast<double>(carried_us_ + (reading - reference_us_));
  reference_us_ = now_us();

  const bool skip = elapsed_us_ > budget_us && !stage_built && !modal_ran &&
                    !no_skip_ && frame_skip != 0 && skips_in_row_ < max_skips_in_row;
  if (skip) {
    // For example, 20000 µs elapsed carries about 3333 µs into the next pass.
    carried_us_ = static_cast<int64_t>(elapsed_us_ - budget_us);
    ++skips_in_row_;
    return false;
  }

  // Truncated toward zero; a late pass passes zero or less and does not wait.
  const double wait = std::clamp((budget_us - elapsed_us_) / 1000.0, -1.0e9, 1.0e9);
  wait_ms(static_cast<int>(wait));
  reference_us_ = now_us();
  elapsed_us_ = 0.0;
  carried_us_ = 0;
  skips_in_row_ = 0;
  return true;
}
