// Sound: effects decoded into memory, each with its own few mixer channels
// so it can overlap itself, and one looped music stream read as it plays.
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/asset_io.h"
#include "platform/headless.h"
#include "platform/internal.h"
#include "platform/platform.h"

namespace platform_internal {
namespace {

constexpr int mixer_rate = 44100;
constexpr int mixer_channels = 2;  // stereo
constexpr int mixer_chunk_frames = 1024;
// The dummy driver sleeps one buffer's time per pass and twice that when it
// closes, so a small buffer lets a headless kit shut down at once (2 ms).
constexpr int dummy_chunk_frames = 64;
constexpr int largest_buffer_count = 16;
constexpr int loudest = 255;
constexpr double gain_exponent = 2.5;  // 50 * log10(v / 255) dB as a power of v / 255
constexpr int music_loop_type = 3;

struct chunk_freer {
  void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
struct music_freer {
  void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};
using chunk_ptr = std::unique_ptr<Mix_Chunk, chunk_freer>;
using music_ptr = std::unique_ptr<Mix_Music, music_freer>;

struct sound_entry {
  bool alive = false;
  std::string name;            // the path as loaded, for the sound log
  chunk_ptr chunk;             // null when the kit runs silent
  std::vector<int> channels;   // one mixer channel per buffer; empty when silent
  int buffer_count = 0;
  int next_buffer = 0;
  int last_buffer = -1;
  int volume = loudest;
};

struct sound_state {
  bool started = false;
  bool audio_open = false;
  bool audio_subsystem = false;
  std::vector<sound_entry> sounds;  // handle - 1; entries are never reused
  int channels_in_use = 0;
  music_ptr music;
  bool music_playing = false;  // a stream was started and not stopped
  int music_volume = loudest;

  sound_state() = default;
  sound_state(const sound_state&) = delete;
  sound_state& operator=(const sound_state&) = delete;
  // At exit without a shutdown the mixer may already be gone: leak.
  ~sound_state() {
    if (!started) return;
    for (auto& sound : sounds) (void)sound.chunk.release();
    (void)music.release();
  }
};

sound_state& sound_kit() {
  static sound_state state;
  return state;
}

int clamp_volume(int volume) { return std::clamp(volume, 0, loudest); }

sound_entry* sound_for(kit_handle handle) {
  sound_state& state = sound_kit();
  if (!state.started || handle < 1 || static_cast<size_t>(handle) > state.sounds.size()) {
    return nullptr;
  }
  sound_entry& entry = state.sounds[static_cast<size_t>(handle) - 1];
  return entry.alive ? &entry : nullptr;
}

// Channels are allocated as handles are made; the mixer keeps those it has.
bool reserve_channels(sound_entry& entry) {
  sound_state& state = sound_kit();
  int first = state.channels_in_use;
  int wanted = first + entry.buffer_count;
  if (Mix_AllocateChannels(wanted) < wanted) return false;
  state.channels_in_use = wanted;
  for (int i = 0; i < entry.buffer_count; ++i) entry.channels.push_back(first + i);
  return true;
}

void apply_volume(const sound_entry& entry) {
  for (int channel : entry.channels) Mix_Volume(channel, mixer_level(entry.volume));
}

// ---- the music stream reads through the asset source ----

asset_file file_of(SDL_RWops* stream) {
  return static_cast<asset_file>(reinterpret_cast<intptr_t>(stream->hidden.unknown.data1));
}

Sint64 stream_seek(SDL_RWops* stream, Sint64 offset, int whence) {
  asset_file file = file_of(stream);
  if (asset_seek(file, offset, whence) != 0) return SDL_SetError("seek failed");
  return asset_tell(file);
}

Sint64 stream_size(SDL_RWops* stream) {
  asset_file file = file_of(stream);
  int64_t here = asset_tell(file);
  if (here < 0 || asset_seek(file, 0, RW_SEEK_END) != 0) return -1;
  int64_t size = asset_tell(file);
  asset_seek(file, here, RW_SEEK_SET);
  return size;
}

size_t stream_read(SDL_RWops* stream, void* buffer, size_t size, size_t count) {
  if (size == 0 || count == 0) return 0;
  return asset_read(buffer, size * count, file_of(stream)) / size;
}

size_t stream_write(SDL_RWops*, const void*, size_t, size_t) {
  SDL_SetError("music streams are read-only");
  return 0;
}

int stream_close(SDL_RWops* stream) {
  int result = asset_close(file_of(stream));
  SDL_FreeRW(stream);
  return result == 0 ? 0 : -1;
}

// An SDL stream over an open asset; closing it closes the asset.
SDL_RWops* open_asset_stream(asset_file file) {
  static_assert(sizeof(void*) >= sizeof(asset_file));
  SDL_RWops* stream = SDL_AllocRW();
  if (!stream) return nullptr;
  stream->type = SDL_RWOPS_UNKNOWN;
  stream->size = stream_size;
  stream->seek = stream_seek;
  stream->read = stream_read;
  stream->write = stream_write;
  stream->close = stream_close;
  stream->hidden.unknown.data1 = reinterpret_cast<void*>(static_cast<intptr_t>(file));
  return stream;
}

// Ends the current stream without a log line (replacing or shutting down).
void end_music() {
  sound_state& state = sound_kit();
  if (state.music) {
    Mix_HaltMusic();
    state.music.reset();
  }
  state.music_playing = false;
}

std::string& requested_driver() {
  static std::string name;
  return name;
}

void select_audio_driver() {
  // The dummy driver mixes into nothing, so tests need no sound card. An
  // override hint beats SDL_AUDIODRIVER from the environment.
  if (!requested_driver().empty()) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, requested_driver().c_str(), SDL_HINT_OVERRIDE);
  } else if (headless::enabled()) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  } else {
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  }
}

// The audio libraries behind SDL write their own complaints to standard
// error while a device is looked for (eight lines of them when there is no
// sound card); the kit says what matters in one line of its own instead.
class quiet_standard_error {
 public:
  quiet_standard_error() {
    std::fflush(stderr);
    const int null_device = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null_device < 0) return;
    saved_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (saved_ >= 0 && ::dup2(null_device, STDERR_FILENO) < 0) {
      ::close(saved_);
      saved_ = -1;
    }
    ::close(null_device);
  }
  ~quiet_standard_error() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
  }
  quiet_standard_error(const quiet_standard_error&) = delete;
  quiet_standard_error& operator=(const quiet_standard_error&) = delete;

 private:
  int saved_ = -1;
};

// Whatever the kit's log setting: the player should know why there is no sound.
void report_silence(const std::string& reason) {
  std::fprintf(stderr, "quillmere: no audio device (%s); the game runs silent\n", reason.c_str());
}

// False, with the reason in `reason`, when no device can be opened.
bool open_device(std::string& reason) {
  sound_state& state = sound_kit();
  quiet_standard_error quiet;
  select_audio_driver();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    reason = SDL_GetError();
    return false;
  }
  state.audio_subsystem = true;
  Mix_Init(MIX_INIT_MP3);
  const int frames = headless::enabled() ? dummy_chunk_frames : mixer_chunk_frames;
  if (Mix_OpenAudio(mixer_rate, MIX_DEFAULT_FORMAT, mixer_channels, frames) != 0) {
    reason = Mix_GetError();
    return false;
  }
  return true;
}

bool open_audio() {
  std::string reason;
  if (!open_device(reason)) {
    report_silence(reason);
    return false;
  }
  Mix_AllocateChannels(0);
  return true;
}

}  // namespace

bool sound_start() {
  sound_state& state = sound_kit();
  if (state.started) return state.audio_open;
  state.started = true;
  state.channels_in_use = 0;
  state.audio_open = open_audio();
  kit().audio_open = state.audio_open;
  if (state.audio_open) Mix_VolumeMusic(mixer_level(state.music_volume));
  return state.audio_open;
}

void sound_shutdown() {
  sound_state& state = sound_kit();
  if (!state.started) return;
  end_music();
  if (state.audio_open) Mix_HaltChannel(-1);
  // The handles stay counted so that none is ever given out twice.
  for (auto& entry : state.sounds) {
    entry.chunk.reset();
    entry.channels.clear();
    entry.alive = false;
  }
  if (state.audio_open) Mix_CloseAudio();
  Mix_Quit();
  if (state.audio_subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  state.audio_subsystem = false;
  state.audio_open = false;
  kit().audio_open = false;
  state.channels_in_use = 0;
  state.started = false;
}

double volume_gain(int volume) {
  volume = clamp_volume(volume);
  if (volume == 0) return 0.0;
  return std::pow(static_cast<double>(volume) / loudest, gain_exponent);
}

int mixer_level(int volume) {
  return static_cast<int>(std::lround(volume_gain(volume) * MIX_MAX_VOLUME));
}

int last_sound_buffer(kit_handle sound) {
  const sound_entry* entry = sound_for(sound);
  return entry ? entry->last_buffer : -1;
}

int sound_channel_level(kit_handle sound, int buffer) {
  const sound_entry* entry = sound_for(sound);
  if (!entry || buffer < 0 || static_cast<size_t>(buffer) >= entry->channels.size()) return -1;
  return Mix_Volume(entry->channels[static_cast<size_t>(buffer)], -1);
}

bool music_stream_playing() { return sound_kit().music_playing; }

void set_audio_driver(const char* name) { requested_driver() = name ? name : ""; }

}  // namespace platform_internal

using namespace platform_internal;

kit_handle load_sound_file(const char* path, int buffers, int /*unused*/) {
  sound_state& state = sound_kit();
  if (!state.started || !path) return -1;
  const asset_file file = asset_open(path);
  if (file == 0) return -1;
  sound_entry entry;
  entry.name = path;
  entry.buffer_count = std::clamp(buffers, 1, largest_buffer_count);
  // WAV and MP3 alike are decoded whole into memory, straight from the file.
  SDL_RWops* stream = open_asset_stream(file);
  if (!stream) {
    asset_close(file);
    return -1;
  }
  const bool has_bytes = SDL_RWsize(stream) > 0;
  // The mixer does not close its input on every failure, so it never owns it.
  if (has_bytes && state.audio_open) entry.chunk.reset(Mix_LoadWAV_RW(stream, 0));
  SDL_RWclose(stream);
  if (!has_bytes) return -1;
  if (state.audio_open) {
    if (!entry.chunk || !reserve_channels(entry)) return -1;
    apply_volume(entry);
  }
  entry.alive = true;
  state.sounds.push_back(std::move(entry));
  return static_cast<kit_handle>(state.sounds.size());
}

// Every play returns at once and starts the handle's next buffer from its
// start, so the fourth of four quick plays restarts the oldest.
int play_sound(kit_handle sound, int /*play_type*/, int /*from_start*/) {
  sound_entry* entry = sound_for(sound);
  if (!entry) return -1;
  int buffer = entry->next_buffer;
  entry->next_buffer = (buffer + 1) % entry->buffer_count;
  entry->last_buffer = buffer;
  if (entry->chunk && !entry->channels.empty()) {
    Mix_PlayChannel(entry->channels[static_cast<size_t>(buffer)], entry->chunk.get(), 0);
  }
  log_sound_line("play " + entry->name);
  return 0;
}

int set_sound_volume(int volume, kit_handle sound) {
  sound_entry* entry = sound_for(sound);
  if (!entry) return -1;
  entry->volume = clamp_volume(volume);
  apply_volume(*entry);
  return 0;
}

int play_music_file(const char* path, int play_type) {
  sound_state& state = sound_kit();
  if (!state.started || !path) return -1;
  end_music();
  asset_file file = asset_open(path);
  if (file == 0) return -1;
  if (!state.audio_open) {
    // Silent: the stream "plays" so that stopping it reads the same.
    asset_close(file);
    state.music_playing = true;
    return 0;
  }
  SDL_RWops* stream = open_asset_stream(file);
  if (!stream) {
    asset_close(file);
    return -1;
  }
  state.music.reset(Mix_LoadMUS_RW(stream, 1));
  if (!state.music) return -1;
  int loops = play_type == music_loop_type ? -1 : 0;
  if (Mix_PlayMusic(state.music.get(), loops) != 0) {
    state.music.reset();
    return -1;
  }
  state.music_playing = true;
  return 0;
}

int set_music_volume(int volume) {
  sound_state& state = sound_kit();
  state.music_volume = clamp_volume(volume);
  if (state.audio_open) Mix_VolumeMusic(mixer_level(state.music_volume));
  return 0;
}

int stop_music() {
  sound_state& state = sound_kit();
  if (!state.music_playing) return 0;
  end_music();
  log_sound_line("music stop");
  return 0;
}
