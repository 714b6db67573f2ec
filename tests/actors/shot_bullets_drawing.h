// A headless kit for looking at what the actors draw: without pixels for
// counting draw calls, or with a back buffer to read; and the shot tests'
// drawing fixture, with a stand-in picture for the shot to show.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <string>

#include "actors/shot.h"
#include "core/globals.h"
#include "core/image_catalogue.h"
#include "fixtures/shot_timeline.h"
#include "platform/headless.h"
#include "platform/platform.h"

// The kit started in a scratch folder of its own; close() shuts it down,
// forgets the pictures it held and removes the folder.
class drawing_kit {
 public:
  void open(bool raster) {
    char name[] = "/tmp/qm-draw-XXXXXX";
    own_folder_ = mkdtemp(name) != nullptr;
    folder_ = own_folder_ ? name : "/tmp";
    headless::options opts;
    opts.no_raster = !raster;
    opts.out_dir = folder_;
    headless::enable(opts);
    ASSERT_EQ(kit_start(), 0);
    camera_x = camera_y = 0;
  }
  void close() {
    image_handles.fill(0);
    kit_shutdown();
    headless::disable();
    if (own_folder_) std::system(("rm -rf '" + folder_ + "'").c_str());
  }
  const std::string& folder() const { return folder_; }

 private:
  std::string folder_;
  bool own_folder_ = false;
};

// Draw calls a piece of drawing makes.
template <class Draw>
int64_t draw_calls_of(Draw draw) {
  const int64_t before = headless::draw_calls();
  draw();
  return headless::draw_calls() - before;
}

inline int64_t draws_made(const shot& s) {
  return draw_calls_of([&] { s.draw(); });
}

// The draw calls of a shot's drawing after a number of updates.
struct draw_case {
  int32_t kind;
  double angle;
  int updates;
  int64_t draws;
};

inline void expect_draws(const draw_case& c, const shot& fired) {
  const shot s = after(fired, c.updates);
  ASSERT_NE(s.kind, 0) << "kind " << c.kind;
  EXPECT_EQ(draws_made(s), c.draws)
      << "kind " << c.kind << " angle " << c.angle << " age " << s.age;
}

class shot_drawing_test : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(kit.open(false));
    picture = make_empty_image(20, 20);
    ASSERT_GT(picture, 0);
  }
  void TearDown() override { kit.close(); }
  // Draw calls one drawing of the shot makes, showing the stand-in picture.
  int64_t draws_of(shot s) const {
    s.image = picture;
    return draws_made(s);
  }

  drawing_kit kit;
  kit_handle picture = 0;
};
