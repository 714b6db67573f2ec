// Effects with three buffers each, the volume law, music start and stop, and
// the sound log, on the headless kit (dummy audio driver).
#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "archive/streams.h"
#include "platform/headless.h"
#include "platform/headless_kit.h"
#include "platform/internal.h"
#include "platform/platform.h"

#ifdef QM_HAVE_LAME
#include <lame/lame.h>
#endif

namespace {

using platform_internal::last_sound_buffer;
using platform_internal::mixer_level;
using platform_internal::music_stream_playing;
using platform_internal::sound_channel_level;
using platform_internal::volume_gain;

// Appends the low `bytes` bytes of value, least significant first, as RIFF fields need; e.g. value
// 0x12345678 with bytes 2 pushes 0x78 then 0x56, and the higher bytes are dropped.
void put_le(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// A 16-bit mono tone of a few hundred samples.
std::vector<int16_t> tone_samples(int count, int rate) {
  // Sample i is 8000·sin(2π·440·i/rate), a 440 Hz sine well inside the int16 range, so the cast
  // never clips; at 22050 Hz one cycle spans about 50 samples.
  std::vector<int16_t> samples;
  for (int i = 0; i < count; ++i) {
    samples.push_back(static_cast<int16_t>(8000 * std::sin(2 * std::numbers::pi * 440.0 * i / rate)));
  }
  return samples;
}

// Builds a whole PCM WAV in memory: the 44-byte header for 16-bit mono at 22050 Hz, then count
// samples of the tone.
std::vector<uint8_t> tone_wav(int count) {
  constexpr int rate = 22050;
  std::vector<uint8_t> out;
  // Two bytes per 16-bit mono sample, so 400 samples give 800 data bytes.
  uint32_t data_bytes = static_cast<uint32_t>(count) * 2;
  for (char c : std::string("RIFF")) out.push_back(static_cast<uint8_t>(c));
  // The RIFF size counts everything after this field: "WAVE" (4), the fmt chunk (8 + 16), the data
  // header (8), and the data; 36 + 800 = 836 for 400 samples.
  put_le(out, 36 + data_bytes, 4);
  for (char c : std::string("WAVEfmt ")) out.push_back(static_cast<uint8_t>(c));
  put_le(out, 16, 4);
  put_le(out, 1, 2);  // PCM
  put_le(out, 1, 2);  // mono
  put_le(out, rate, 4);
  // Byte rate is rate times the 2-byte frame, 44100.
  put_le(out, rate * 2, 4);
  put_le(out, 2, 2);
  put_le(out, 16, 2);
  for (char c : std::string("data")) out.push_back(static_cast<uint8_t>(c));
  put_le(out, data_bytes, 4);
  // The cast to uint16_t keeps the two's-complement bits, so negative samples are written byte for
  // byte through put_le.
  for (int16_t s : tone_samples(count, rate)) put_le(out, static_cast<uint16_t>(s), 2);
  return out;
}

void write_file(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Each test gets a freshly written 400-sample tone.wav in the kit's scratch folder and an empty
// sound log, so log expectations see only that test's calls.
class PlatformSound : public test_kit::HeadlessKit {
 protected:
  void SetUp() override {
    HeadlessKit::SetUp();
    tone_path_ = path("tone.wav");
    write_file(tone_path_, tone_wav(400));
    // Cleared after the file is written, so anything logged while the kit started is not counted.
    headless::clear_sound_log();
  }
  // Starts the kit again with default options; the handle test below expects every earlier handle
  // to be dead afterwards. The log is emptied again for the same reason as in SetUp.
  void restart() {
    start(headless::options{});
    headless::clear_sound_log();
  }

  std::string tone_path_;
};

// With three buffers, four quick plays rotate 0, 1, 2 and wrap back to 0; each play logs the same
// line whichever buffer it took.
TEST_F(PlatformSound, FourQuickPlaysTakeTheBuffersInTurnAndAreLogged) {
  kit_handle tone = load_sound_file(tone_path_.c_str(), 3, -1);
  ASSERT_GT(tone, 0);
  std::vector<int> buffers;
  for (int i = 0; i < 4; ++i) {
    ASSERT_EQ(play_sound(tone, 1, 1), 0);
    buffers.push_back(last_sound_buffer(tone));
  }
  EXPECT_EQ(buffers, (std::vector<int>{0, 1, 2, 0}));
  const std::string line = "0 play " + tone_path_;
  EXPECT_EQ(headless::sound_log(), (std::vector<std::string>(4, line)));
}

TEST_F(PlatformSound, HandlesStartAboveZeroAndAreNeverReused) {
  kit_handle first = load_sound_file(tone_path_.c_str(), 3, -1);
  kit_handle second = load_sound_file(tone_path_.c_str(), 3, -1);
  ASSERT_GT(first, 0);
  // Handles count up by one per load, even for the same file.
  EXPECT_EQ(second, first + 1);
  // A handle of an earlier start is dead in the next one.
  restart();
  EXPECT_EQ(play_sound(second, 1, 1), -1);
  // The new start's first handle lies above every handle of the old start, so numbering carries on
  // and a stale handle can never name a new sound.
  EXPECT_GT(load_sound_file(tone_path_.c_str(), 3, -1), second);
}

TEST_F(PlatformSound, BadHandlesAndMissingFilesFailQuietly) {
  EXPECT_EQ(load_sound_file(path("missing.wav").c_str(), 3, -1), -1);
  // -1 and 0 are below the first handle and 9999 was never issued; each call must return -1 and
  // log nothing.
  for (kit_handle bad : {-1, 0, 9999}) {
    EXPECT_EQ(play_sound(bad, 1, 1), -1) << bad;
    EXPECT_EQ(set_sound_volume(200, bad), -1) << bad;
    EXPECT_EQ(last_sound_buffer(bad), -1) << bad;
  }
  EXPECT_TRUE(headless::sound_log().empty());
}

TEST(PlatformSoundVolume, GainIsFiftyLog10DecibelsWithZeroSilent) {
  // The law is decibels = 50·log10(v/255), so the gain is (v/255)^2.5: 255 gives 1.0, and 128
  // gives 0.50196^2.5 ≈ 0.178515.
  EXPECT_DOUBLE_EQ(volume_gain(255), 1.0);
  EXPECT_NEAR(volume_gain(128), 0.178515, 1e-6);
  EXPECT_NEAR(20 * std::log10(volume_gain(128)), 50 * std::log10(128.0 / 255.0), 1e-9);
  EXPECT_EQ(volume_gain(0), 0.0);
  EXPECT_EQ(volume_gain(300), 1.0);  // clamped to 255
  EXPECT_EQ(volume_gain(-4), 0.0);   // clamped to 0
}

// A volume must reach each of the handle's three buffers; the level is out of 128, so 255 and the
// clamped 400 give 128, and 0 gives 0.
TEST_F(PlatformSound, VolumeReachesAllThreeChannelsOfTheHandle) {
  kit_handle tone = load_sound_file(tone_path_.c_str(), 3, -1);
  ASSERT_GT(tone, 0);
  ASSERT_TRUE(platform_internal::kit().audio_open);
  struct volume_case {
    int volume;
    int level;  // of 128
  };
  for (volume_case c : {volume_case{255, 128}, {128, 23}, {0, 0}, {400, 128}}) {
    ASSERT_EQ(set_sound_volume(c.volume, tone), 0);
    for (int buffer = 0; buffer < 3; ++buffer) {
      EXPECT_EQ(sound_channel_level(tone, buffer), c.level) << c.volume << " buffer " << buffer;
    }
  }
  // 128 × 0.178515 ≈ 22.85, which the mixer turns into 23, the level the 128 case above expects on
  // every channel.
  EXPECT_EQ(mixer_level(128), 23);
}

// Stopping with nothing playing returns 0 and logs nothing, and a missing file starts no stream;
// only a stop after a real stream logs, and a second stop adds no line.
TEST_F(PlatformSound, MusicStopIsLoggedOnlyAfterAStreamPlayed) {
  EXPECT_EQ(stop_music(), 0);
  EXPECT_EQ(play_music_file(path("bgm99.mp3").c_str(), 3), -1);
  EXPECT_FALSE(music_stream_playing());
  EXPECT_EQ(stop_music(), 0);
  EXPECT_TRUE(headless::sound_log().empty());

  ASSERT_EQ(play_music_file(tone_path_.c_str(), 3), 0);
  EXPECT_TRUE(music_stream_playing());
  EXPECT_EQ(set_music_volume(128), 0);
  EXPECT_EQ(stop_music(), 0);
  EXPECT_EQ(stop_music(), 0);
  EXPECT_FALSE(music_stream_playing());
  EXPECT_EQ(headless::sound_log(), (std::vector<std::string>{"0 music stop"}));
}

// What a call writes to standard error.
template <typename Call>
std::string standard_error_of(const std::string& scratch, Call call) {
  // Flushed first so text buffered before the swap is not written into the scratch file.
  std::fflush(stderr);
  // The real stderr is kept as a spare descriptor so it can be put back on fd 2 after the call.
  const int saved = ::dup(STDERR_FILENO);
  // O_TRUNC makes each capture start from an empty file.
  const int file = ::open(scratch.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ::dup2(file, STDERR_FILENO);
  ::close(file);
  call();
  // Flushed again so everything the call wrote reaches the file before fd 2 points back at the
  // terminal.
  std::fflush(stderr);
  ::dup2(saved, STDERR_FILENO);
  ::close(saved);
  std::ifstream in(scratch);
  // Reads the whole scratch file back as one string.
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST_F(PlatformSound, WithoutADeviceTheKitSaysSoInOneLineAndRunsSilent) {
  // An unknown driver name makes the audio open fail during restart; the driver is reset to
  // nullptr right after so later starts use the default again.
  platform_internal::set_audio_driver("no-such-driver");
  const std::string said = standard_error_of(path("stderr.txt"), [&] { restart(); });
  platform_internal::set_audio_driver(nullptr);
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  // rfind from position 0 is a starts-with test: the single line must open with this prefix.
  EXPECT_EQ(said.rfind("quillmere: no audio device (", 0), 0u) << said;
  EXPECT_NE(said.find("); the game runs silent\n"), std::string::npos) << said;
  EXPECT_FALSE(platform_internal::kit().audio_open);
  // Silent, the handles and the sound log work as with a device.
  kit_handle tone = load_sound_file(tone_path_.c_str(), 3, -1);
  ASSERT_GT(tone, 0);
  EXPECT_EQ(play_sound(tone, 1, 1), 0);
  EXPECT_EQ(play_music_file(tone_path_.c_str(), 3), 0);
  EXPECT_EQ(stop_music(), 0);
  EXPECT_EQ(headless::sound_log(), (std::vector<std::string>{"0 play " + tone_path_, "0 music stop"}));
}

TEST_F(PlatformSound, FilesThatAreNotSoundFailAndLeaveNoFileOpen) {
  // Four byte sequences that are no sound: plain text, a RIFF header cut off after "WAVE", a lone
  // tag header, and an empty file.
  const struct {
    const char* name;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"words.wav", {'n', 'o', 't', ' ', 'a', ' ', 's', 'o', 'u', 'n', 'd', '\n'}},
      {"cut.wav", {'R', 'I', 'F', 'F', 36, 0, 0, 0, 'W', 'A', 'V', 'E'}},
      // A tag header and nothing after it: the mixer gives up without
      // closing what it was given.
      {"tag.mp3", {'I', 'D', '3', 3, 0, 0, 0, 0, 0, 0}},
      {"empty.wav", {}},
  };
  // The count is checked after each call, so a file left open is tied to the case and call that
  // left it.
  const int open_before = archive_open_file_count();
  for (const auto& c : cases) {
    write_file(path(c.name), c.bytes);
    EXPECT_EQ(load_sound_file(path(c.name).c_str(), 3, -1), -1) << c.name;
    EXPECT_EQ(archive_open_file_count(), open_before) << c.name;
    EXPECT_EQ(play_music_file(path(c.name).c_str(), 3), -1) << c.name;
    EXPECT_EQ(archive_open_file_count(), open_before) << c.name;
  }
  // Failed loads and starts log nothing.
  EXPECT_TRUE(headless::sound_log().empty());
}

#ifdef QM_HAVE_LAME
// Encodes 4410 samples, 0.2 s at 22050 Hz, as mono MP3 with LAME; the same buffer is passed as
// both channels and only the first is used in mono mode.
std::vector<uint8_t> tone_mp3() {
  constexpr int rate = 22050;
  std::vector<int16_t> samples = tone_samples(4410, rate);
  lame_global_flags* encoder = lame_init();
  lame_set_in_samplerate(encoder, rate);
  lame_set_num_channels(encoder, 1);
  lame_set_mode(encoder, MONO);
  lame_init_params(encoder);
  // Room for 8192 bytes plus two per sample, more than the encoded output of this short tone
  // needs.
  std::vector<uint8_t> out(8192 + samples.size() * 2);
  int size = lame_encode_buffer(encoder, samples.data(), samples.data(),
                                static_cast<int>(samples.size()), out.data(),
                                static_cast<int>(out.size()));
  // The flush writes the frames still held in the encoder after what the encode call produced.
  size += lame_encode_flush(encoder, out.data() + size, static_cast<int>(out.size()) - size);
  lame_close(encoder);
  // A negative total from an encoder error becomes an empty file rather than a huge size_t; an
  // empty file then fails the load assertion in the test.
  out.resize(static_cast<size_t>(std::max(size, 0)));
  return out;
}

// An MP3 effect takes buffer 0 on its first play and logs like a WAV, and the same file also plays
// as music.
TEST_F(PlatformSound, AnMp3EffectLoadsAndPlaysLikeAWav) {
  const std::string mp3 = path("fanfa.mp3");
  write_file(mp3, tone_mp3());
  kit_handle fanfare = load_sound_file(mp3.c_str(), 3, -1);
  ASSERT_GT(fanfare, 0);
  EXPECT_EQ(play_sound(fanfare, 1, 1), 0);
  EXPECT_EQ(last_sound_buffer(fanfare), 0);
  EXPECT_EQ(headless::sound_log(), (std::vector<std::string>{"0 play " + mp3}));
  EXPECT_EQ(play_music_file(mp3.c_str(), 3), 0);
  EXPECT_TRUE(music_stream_playing());
}
#endif

}  // namespace
