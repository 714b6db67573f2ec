// The sound catalogue: loading with three buffers, the two volume classes and
// play_bgm, seen through the headless sound log.
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/headless_game.h"
#include "core/settings.h"
#include "core/sound_catalogue.h"
#include "platform/headless.h"
#include "platform/internal.h"

namespace {

using headless_game::logged;
using headless_game::scoped_kit;
using headless_game::scoped_workdir;

// Scans sound_files for an exact name match and returns the handle from the same slot of
// sound_handles. It returns -1 when no name matches, so a misspelled name shows up as a wrong
// level, not as a crash.
kit_handle handle_of(std::string_view name) {
  for (size_t slot = 0; slot < sound_files.size(); ++slot) {
    if (sound_files[slot] == name) return sound_handles[slot];
  }
  return -1;
}

class CatalogueSounds : public ::testing::Test {
 protected:
  // The kit must have started before load_sounds runs. The log is cleared last so that each test
  // sees only the entries its own calls make, not those from loading.
  void SetUp() override {
    reset_settings();
    ASSERT_TRUE(kit.started());
    load_sounds();
    headless::clear_sound_log();
  }
  // Resetting again keeps volumes changed by one test from carrying into the next.
  void TearDown() override { reset_settings(); }
  scoped_workdir dir;
  scoped_kit kit;
};

// Slots are fixed by name: menuopen is slot 0, fanfa is 108 and enter is 114. Every loaded handle
// must be positive, and sound() must resolve to the same handle that the slot holds.
TEST_F(CatalogueSounds, EverySoundLoadsIntoItsSlot) {
  EXPECT_EQ(sound_slot("Sound\\menuopen.wav"), 0);
  EXPECT_EQ(sound_slot("Sound\\fanfa.mp3"), 108);
  EXPECT_EQ(sound_slot("Sound\\enter.wav"), 114);
  for (size_t slot = 0; slot < sound_files.size(); ++slot) {
    EXPECT_GT(sound_handles[slot], 0) << sound_files[slot];
  }
  EXPECT_EQ(static_cast<kit_handle>(sound("Sound\\enter.wav")), sound_handles[114]);
}

// Each sound has three buffers used in turn. The fourth play reuses buffer 0, the oldest, while
// the log still shows four identical play lines.
TEST_F(CatalogueSounds, AFourthPlayRestartsTheOldestOfThreeBuffers) {
  const kit_handle enter = sound("Sound\\enter.wav");
  std::vector<int> buffers;
  for (int i = 0; i < 4; ++i) {
    play_sound(enter, 1, 1);
    buffers.push_back(platform_internal::last_sound_buffer(enter));
  }
  EXPECT_EQ(buffers, (std::vector<int>{0, 1, 2, 0}));
  EXPECT_EQ(headless::sound_log(), (std::vector<std::string>(4, "0 play Sound\\enter.wav")));
}

// Music volume 100 and effect volume 200 must map to different mixer levels, or the test could not
// tell the two classes apart. The four jingles take the music level on all three buffers, while
// plain effects take the effect level.
TEST_F(CatalogueSounds, JinglesFollowTheMusicVolume) {
  bgm_volume = 100;
  set_effect_volume(200);
  const int music_level = platform_internal::mixer_level(100);
  const int effect_level = platform_internal::mixer_level(200);
  ASSERT_NE(music_level, effect_level);
  for (const char* jingle : {"Sound\\fanfa.mp3", "Sound\\death.wav", "Sound\\death2.wav",
                             "Sound\\death3.wav"}) {
    SCOPED_TRACE(jingle);
    const kit_handle handle = handle_of(jingle);
    for (int buffer = 0; buffer < 3; ++buffer) {
      EXPECT_EQ(platform_internal::sound_channel_level(handle, buffer), music_level);
    }
  }
  for (const char* effect : {"Sound\\menuopen.wav", "Sound\\enter.wav", "Sound\\change.wav"}) {
    SCOPED_TRACE(effect);
    EXPECT_EQ(platform_internal::sound_channel_level(handle_of(effect), 0),
              effect_level);
  }
  set_effect_volume(0);
  EXPECT_EQ(platform_internal::sound_channel_level(sound("Sound\\enter.wav"), 0), 0);
}

TEST_F(CatalogueSounds, PlayBgmLogsEveryNumberAndPlaysOnlyRealFiles) {
  struct bgm_case {
    int number;
    bool plays;
  };
  // After the first case a stream is playing, so the {0, true} case must also log a stop. The
  // cases 16, 25 and -1 log their number but leave nothing playing.
  const bgm_case cases[] = {{6, true}, {0, true}, {24, true}, {16, false},
                            {25, false}, {-1, false}, {17, true}};
  for (const bgm_case& c : cases) {
    SCOPED_TRACE(c.number);
    const bool was_playing = platform_internal::music_stream_playing();
    headless::clear_sound_log();
    play_bgm(c.number);
    EXPECT_TRUE(logged(headless::sound_log(), 0, "music " + std::to_string(c.number)));
    EXPECT_EQ(logged(headless::sound_log(), 0, "music stop"), was_playing);
    EXPECT_EQ(platform_internal::music_stream_playing(), c.plays);
  }
}

// The case with number 16 plays no file, yet the volume is still applied to the mixer. A later
// change to bgm_volume leaves the mixer level alone until the next play_bgm.
TEST_F(CatalogueSounds, PlayBgmSetsTheMusicVolumeEvenForSilence) {
  struct volume_case {
    int number;
    int volume;
  };
  for (const volume_case c : {volume_case{3, 60}, volume_case{16, 120}}) {
    SCOPED_TRACE(c.number);
    bgm_volume = c.volume;
    play_bgm(c.number);
    // Mix_VolumeMusic(-1) only queries the current music volume; it does not change it.
    EXPECT_EQ(Mix_VolumeMusic(-1), platform_internal::mixer_level(c.volume));
    bgm_volume = 200;  // the music already playing keeps its volume
    EXPECT_EQ(Mix_VolumeMusic(-1), platform_internal::mixer_level(c.volume));
  }
}

// Asking for the number already playing is not skipped: the log holds the number first and then
// the stop, and the music plays again.
TEST_F(CatalogueSounds, SameNumberRestartsTheMusic) {
  play_bgm(3);
  headless::clear_sound_log();
  play_bgm(3);
  EXPECT_EQ(headless::sound_log(), (std::vector<std::string>{"0 music 3", "0 music stop"}));
  EXPECT_TRUE(platform_internal::music_stream_playing());
}

}  // namespace
