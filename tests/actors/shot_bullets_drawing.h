// A headless kit without pixels for counting what a shot's drawing issues,
// with a stand-in picture for the shot to show.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <string>

#include "actors/shot.h"
#include "core/globals.h"
#include "platform/headless.h"
#include "platform/platform.h"

class shot_drawing_test : public ::testing::Test {
 protected:
  void SetUp() override {
    char name[] = "/tmp/qm-shot-draw-XXXXXX";
    folder_ = mkdtemp(name) ? name : "/tmp";
    headless::options opts;
    opts.no_raster = true;
    opts.out_dir = folder_;
    headless::enable(opts);
    ASSERT_EQ(kit_start(), 0);
    camera_x = camera_y = 0;
    picture = make_empty_image(20, 20);
    ASSERT_GT(picture, 0);
  }
  void TearDown() override {
    kit_shutdown();
    headless::disable();
    if (folder_ != "/tmp") std::system(("rm -rf '" + folder_ + "'").c_str());
  }
  // Draw calls one drawing of the shot makes, showing the stand-in picture.
  int64_t draws_of(shot s) const {
    s.image = picture;
    const int64_t before = headless::draw_calls();
    s.draw();
    return headless::draw_calls() - before;
  }

  kit_handle picture = 0;

 private:
  std::string folder_;
};
