// kit_start outside headless mode: only a window the player can see, and
// one copy per user.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "platform/headless.h"
#include "platform/platform.h"

namespace {

constexpr const char* no_display =
    "no display to show the game on (DISPLAY or WAYLAND_DISPLAY must name a running display server)";
constexpr const char* second_copy = "another copy of the game is already running for this user";

// An environment variable set or unset for one test.
class scoped_env {
 public:
  scoped_env(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~scoped_env() {
    if (old_) {
      ::setenv(name_.c_str(), old_->c_str(), 1);
    } else {
      ::unsetenv(name_.c_str());
    }
  }
  scoped_env(const scoped_env&) = delete;
  scoped_env& operator=(const scoped_env&) = delete;

 private:
  std::string name_;
  std::optional<std::string> old_;
};

// The lock another copy holds, while this object lives.
class held_lock {
 public:
  explicit held_lock(const std::string& path)
      : fd_(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {}
  ~held_lock() {
    if (fd_ >= 0) ::close(fd_);
  }
  held_lock(const held_lock&) = delete;
  held_lock& operator=(const held_lock&) = delete;
  bool held() const { return fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0; }

 private:
  int fd_ = -1;
};

class PlatformStart : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::disable();
    char name[] = "/tmp/qm-start-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    folder_ = name;
    set_window_title("Quillmere");
  }
  void TearDown() override {
    kit_shutdown();
    std::system(("rm -rf '" + folder_ + "'").c_str());
  }
  std::string folder_;
};

TEST_F(PlatformStart, DriverThatShowsNoWindowIsRefused) {
  scoped_env runtime("XDG_RUNTIME_DIR", folder_.c_str());
  for (const char* driver : {"offscreen", "dummy"}) {
    SCOPED_TRACE(driver);
    scoped_env video("SDL_VIDEODRIVER", driver);
    EXPECT_EQ(kit_start(), -1);
    EXPECT_STREQ(kit_start_failure(), no_display);
    // Nothing stays taken: the lock is free for the next start.
    EXPECT_TRUE(held_lock(folder_ + "/Quillmere.instance.lock").held());
  }
}

TEST_F(PlatformStart, SecondCopyIsRefusedWithOrWithoutARuntimeFolder) {
  struct place {
    const char* name;
    const char* runtime;  // XDG_RUNTIME_DIR, nullptr: unset
    std::string lock;
  };
  const std::string uid = std::to_string(::geteuid());
  const place places[] = {
      {"runtime folder", folder_.c_str(), folder_ + "/Quillmere.instance.lock"},
      {"temporary folder", nullptr, folder_ + "/Quillmere-" + uid + ".instance.lock"},
  };
  scoped_env temporary("TMPDIR", folder_.c_str());
  scoped_env video("SDL_VIDEODRIVER", "offscreen");  // never a real window here
  for (const place& p : places) {
    SCOPED_TRACE(p.name);
    scoped_env runtime("XDG_RUNTIME_DIR", p.runtime);
    {
      held_lock first_copy(p.lock);
      ASSERT_TRUE(first_copy.held());
      EXPECT_EQ(kit_start(), -1);
      EXPECT_STREQ(kit_start_failure(), second_copy);
    }
    // With the first copy gone the lock passes, and the driver is what fails.
    EXPECT_EQ(kit_start(), -1);
    EXPECT_STREQ(kit_start_failure(), no_display);
  }
}

}  // namespace
