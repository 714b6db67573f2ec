#include "archive/lz.h"

#include <algorithm>
#include <array>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define QM_WIDE_LITERALS 1
#endif

namespace {

// Copies length bytes from distance bytes back. A distance shorter than the
// length repeats the last distance bytes; the copy doubles its chunk so that
// each memcpy reads only bytes already written.
inline void copy_match(uint8_t* out, size_t distance, size_t length) {
  const uint8_t* from = out - distance;
  if (distance >= length) {
    std::memcpy(out, from, length);
    return;
  }
  if (distance == 1) {
    std::memset(out, *from, length);
    return;
  }
  size_t chunk = distance;
  while (length > chunk) {
    std::memcpy(out, from, chunk);
    out += chunk;
    length -= chunk;
    chunk *= 2;
  }
  std::memcpy(out, from, length);
}

// Block bytes as the decoder reads them: stored already descrambled, or
// still scrambled and descrambled as they are read (which saves a pass over
// the block and a copy of it). The decoder carries the key phase of its
// read position along, so descrambling a byte needs no division.
struct descrambled_bytes {
  const uint8_t* data = nullptr;
  static size_t phase_of(size_t) { return 0; }
  // 64 key bytes from a phase on (none here: all zero).
  static const uint8_t* keys64_at(size_t) {
    static constexpr std::array<uint8_t, 64> zeros{};
    return zeros.data();
  }
  static size_t advance(size_t, size_t) { return 0; }
  uint8_t at(size_t offset, size_t) const { return data[offset]; }
#if defined(__SSE2__)
  struct keys48 {};
  static keys48 keys_at(size_t) { return {}; }
  void load48(size_t offset, keys48, __m128i& a, __m128i& b, __m128i& c) const {
    const auto* from = reinterpret_cast<const __m128i*>(data + offset);
    a = _mm_loadu_si128(from);
    b = _mm_loadu_si128(from + 1);
    c = _mm_loadu_si128(from + 2);
  }
#endif
};

struct scrambled_bytes {
  // Bytes read at a phase at most this far past a carried one.
  static constexpr size_t reach = 96;

  const uint8_t* data = nullptr;
  uint64_t position = 0;  // scrambling position of data[0]
  // The key repeated, so that the key bytes from any phase on lie side by side.
  std::array<uint8_t, archive_key_length + reach> repeated{};

  scrambled_bytes(const uint8_t* bytes, uint64_t first_position, const archive_key& key)
      : data(bytes), position(first_position) {
    for (size_t at = 0; at < repeated.size(); at += archive_key_length) {
      const size_t count = std::min(archive_key_length, repeated.size() - at);
      std::copy_n(key.begin(), count, repeated.begin() + static_cast<std::ptrdiff_t>(at));
    }
  }
  size_t phase_of(size_t offset) const {
    return static_cast<size_t>((position + offset) % archive_key_length);
  }
  static size_t advance(size_t phase, size_t bytes) { return (phase + bytes) % archive_key_length; }
  // The byte at `offset`, whose phase is `phase` (less than 12 + reach).
  uint8_t at(size_t offset, size_t phase) const { return data[offset] ^ repeated[phase]; }
  const uint8_t* keys64_at(size_t phase) const { return repeated.data() + phase; }
#if defined(__SSE2__)
  // The 48 key bytes from a phase on: the same for every 48 bytes read from
  // there until the phase moves.
  struct keys48 {
    __m128i a;
    __m128i b;
    __m128i c;
  };
  keys48 keys_at(size_t phase) const {
    const auto* keys = reinterpret_cast<const __m128i*>(repeated.data() + phase);
    return {_mm_loadu_si128(keys), _mm_loadu_si128(keys + 1), _mm_loadu_si128(keys + 2)};
  }
  void load48(size_t offset, const keys48& keys, __m128i& a, __m128i& b, __m128i& c) const {
    const auto* from = reinterpret_cast<const __m128i*>(data + offset);
    _mm_prefetch(reinterpret_cast<const char*>(data + offset + 1024), _MM_HINT_T0);
    a = _mm_xor_si128(_mm_loadu_si128(from), keys.a);
    b = _mm_xor_si128(_mm_loadu_si128(from + 1), keys.b);
    c = _mm_xor_si128(_mm_loadu_si128(from + 2), keys.c);
  }
#endif
};

#if defined(QM_WIDE_LITERALS)
// Literals 60 block bytes a step with the 64-byte compress of newer x86
// processors. Escaped escapes inside a step cost nothing extra: the second
// byte of each pair is left out by the compress. A step that holds any other
// escape (a token, three or more escapes in a row, or a pair split by the
// step's end) ends the run and is left to the narrower copy. Each step
// stores 64 bytes, so it runs only while the block holds enough after it to
// decode over what lies past the produced bytes.
struct wide_run {
  size_t consumed = 0;
  size_t produced = 0;
};

bool processor_has_wide_compress() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
         __builtin_cpu_supports("avx512vbmi2") && __builtin_cpu_supports("popcnt");
}

bool& wide_literals_allowed() {
  static bool allowed = true;
  return allowed;
}

bool use_wide_literals() {
  static const bool available = processor_has_wide_compress();
  return available && wide_literals_allowed();
}

__attribute__((target("avx512f,avx512bw,avx512vbmi2,popcnt"))) wide_run copy_literals_wide(
    const uint8_t* block, const uint8_t* keys, size_t left, size_t room, uint8_t escape, uint8_t* out) {
  constexpr size_t step = 60;  // a whole number of keys: the key phase stays
  constexpr size_t load = 64;
  constexpr size_t spare = 2 * load;  // block bytes that decode to 64 or more
  static_assert(step % archive_key_length == 0);
  constexpr uint64_t in_step = (uint64_t{1} << step) - 1;
  const __m512i key = _mm512_loadu_si512(keys);
  const __m512i escapes = _mm512_set1_epi8(static_cast<char>(escape));
  size_t src = 0;
  size_t dst = 0;
  while (src + load + spare <= left && dst + load <= room) {
    _mm_prefetch(reinterpret_cast<const char*>(block + src + 1024), _MM_HINT_T0);
    const __m512i bytes = _mm512_xor_si512(_mm512_loadu_si512(block + src), key);
    const uint64_t found = _cvtmask64_u64(_mm512_cmpeq_epi8_mask(bytes, escapes)) & in_step;
    const uint64_t firsts = found & ~(found << 1);  // where runs of escapes begin
    const uint64_t seconds = firsts << 1;
    // Every escape of the step must be the first or second of a pair.
    if ((found ^ (firsts | seconds)) != 0) break;
    const uint64_t kept = ~seconds & in_step;
    _mm512_storeu_si512(out + dst, _mm512_maskz_compress_epi8(_cvtu64_mask64(kept), bytes));
    dst += static_cast<size_t>(__builtin_popcountll(kept));
    src += step;
  }
  return {src, dst};
}
#endif

struct literal_run {
  size_t consumed = 0;    // block bytes taken
  size_t produced = 0;    // output bytes written
  bool at_token = false;  // it stopped on an escape that is not an escaped escape
};

// Where a copy of literals stands: block bytes taken, output bytes written
// and the key phase of the next block byte.
struct literal_cursor {
  size_t src = 0;
  size_t dst = 0;
  size_t phase = 0;
};

enum class narrow_stop {
  token,  // on the escape of a token
  pair,   // just past an escaped escape, when asked to stop there
  end,    // too near the block's or the output's end for 48 at a time
};

// 48 bytes at a time; when one of them is an escape, all 48 are still
// stored if the block holds enough after them to decode over the rest.
template <typename Bytes>
narrow_stop copy_literals_narrow(const Bytes& block, size_t from, size_t left, size_t room, uint8_t escape,
                                 uint8_t* out, literal_cursor& at, bool stop_after_pair) {
#if defined(__SSE2__)
  constexpr size_t stretch = 48;
  constexpr size_t spare = 2 * stretch;  // block bytes that decode to 48 or more
  // 48 is a whole number of keys: the phase moves only past an escape.
  static_assert(stretch % archive_key_length == 0);
  const __m128i escapes = _mm_set1_epi8(static_cast<char>(escape));
  auto escapes_in = [&](__m128i bytes) {
    return static_cast<uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, escapes))));
  };
  size_t src = at.src;
  size_t dst = at.dst;
  auto keys = block.keys_at(at.phase);
  narrow_stop stop = narrow_stop::end;
  while (src + stretch <= left && dst + stretch <= room) {
    __m128i a;
    __m128i b;
    __m128i c;
    block.load48(from + src, keys, a, b, c);
    auto* to = reinterpret_cast<__m128i*>(out + dst);
    const __m128i any = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(a, escapes), _mm_cmpeq_epi8(b, escapes)),
                                     _mm_cmpeq_epi8(c, escapes));
    if (_mm_movemask_epi8(any) == 0) {  // the common case: no escape among the 48
      _mm_storeu_si128(to, a);
      _mm_storeu_si128(to + 1, b);
      _mm_storeu_si128(to + 2, c);
      src += stretch;
      dst += stretch;
      continue;
    }
    if (left - src < stretch + spare) break;  // the last ones one by one
    _mm_storeu_si128(to, a);
    _mm_storeu_si128(to + 1, b);
    _mm_storeu_si128(to + 2, c);
    const uint64_t found = escapes_in(a) | escapes_in(b) << 16 | escapes_in(c) << 32;
    const size_t before = static_cast<size_t>(__builtin_ctzll(found));
    // The usual escape in noise: one escaped escape, wholly inside the 48.
    // The bytes after it go one place back, and the step stays 48 block
    // bytes long, so the next loads need not wait for this one.
    if (found == uint64_t{3} << before && left - src >= stretch + spare + 2 &&
        dst + before + 1 + stretch <= room) {
      __m128i d;
      __m128i e;
      __m128i f;
      block.load48(from + src + before + 2, block.keys_at(at.phase + before + 2), d, e, f);
      auto* past = reinterpret_cast<__m128i*>(out + dst + before + 1);
      _mm_storeu_si128(past, d);
      _mm_storeu_si128(past + 1, e);
      _mm_storeu_si128(past + 2, f);
      src += stretch;
      dst += stretch - 1;
      if (stop_after_pair) {
        stop = narrow_stop::pair;
        break;
      }
      continue;
    }
    if (block.at(from + src + before + 1, at.phase + before + 1) != escape) {
      src += before;
      dst += before;
      at.phase = block.advance(at.phase, before);
      stop = narrow_stop::token;
      break;
    }
    // An escaped escape: the escape byte itself is already in place.
    src += before + 2;
    dst += before + 1;
    at.phase = block.advance(at.phase, before + 2);
    if (stop_after_pair) {
      stop = narrow_stop::pair;
      break;
    }
    keys = block.keys_at(at.phase);
  }
  at.src = src;
  at.dst = dst;
  return stop;
#else
  (void)block, (void)from, (void)left, (void)room, (void)escape, (void)out, (void)at, (void)stop_after_pair;
  return narrow_stop::end;
#endif
}

// The literals from block byte `from` (of key phase `phase`) on, with the
// escaped escapes among them, up to the escape of a match: at most `left`
// block bytes and `room` output bytes. Nothing past what it produced is
// written, unless the block holds so much more that a whole decode writes
// over it again.
template <typename Bytes>
literal_run copy_literals(const Bytes& block, size_t from, size_t phase, size_t left, size_t room,
                          uint8_t escape, uint8_t* out) {
  literal_cursor at{0, 0, phase};
#if defined(QM_WIDE_LITERALS)
  const bool wide = use_wide_literals();
#else
  constexpr bool wide = false;
#endif
  for (;;) {
#if defined(QM_WIDE_LITERALS)
    if (wide) {
      const wide_run run = copy_literals_wide(block.data + from + at.src, block.keys64_at(at.phase),
                                              left - at.src, room - at.dst, escape, out + at.dst);
      at.src += run.consumed;
      at.dst += run.produced;
      at.phase = block.advance(at.phase, run.consumed);
    }
#endif
    // Past what stopped the wide copy, then back to it.
    const narrow_stop stop = copy_literals_narrow(block, from, left, room, escape, out, at, wide);
    if (stop == narrow_stop::token) return {at.src, at.dst, true};
    if (stop == narrow_stop::end) break;
  }
  size_t src = at.src;
  size_t dst = at.dst;
  phase = at.phase;
  while (src < left && dst < room) {
    const uint8_t byte = block.at(from + src, phase);
    if (byte != escape) {
      out[dst++] = byte;
      ++src;
      phase = block.advance(phase, 1);
      continue;
    }
    if (left - src < 2 || block.at(from + src + 1, phase + 1) != escape) return {src, dst, true};
    out[dst++] = escape;
    src += 2;
    phase = block.advance(phase, 2);
  }
  // Out of room with block bytes left: an escape there still begins a token.
  return {src, dst, src < left && block.at(from + src, phase) == escape};
}

ArchiveLzHeader header_of(const std::array<uint8_t, archive_lz_header_size>& bytes) {
  ArchiveLzHeader header;
  header.decompressed_size = static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
                             static_cast<uint32_t>(bytes[2]) << 16 |
                             static_cast<uint32_t>(bytes[3]) << 24;
  header.block_size = static_cast<uint32_t>(bytes[4]) | static_cast<uint32_t>(bytes[5]) << 8 |
                      static_cast<uint32_t>(bytes[6]) << 16 | static_cast<uint32_t>(bytes[7]) << 24;
  header.escape = bytes[8];
  return header;
}

template <typename Bytes>
bool read_header(const Bytes& block, size_t block_capacity, ArchiveLzHeader& header) {
  if (!block.data || block_capacity < archive_lz_header_size) return false;
  std::array<uint8_t, archive_lz_header_size> bytes{};
  const size_t phase = block.phase_of(0);
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = block.at(i, phase + i);
  header = header_of(bytes);
  return true;
}

template <typename Bytes>
uint32_t decode(const Bytes& block, size_t block_capacity, uint8_t* output, size_t output_capacity,
                ArchiveLzResult* result) {
  ArchiveLzResult outcome;
  ArchiveLzHeader header;
  if (!read_header(block, block_capacity, header)) {
    if (result) *result = outcome;
    return 0;
  }
  if (!output) {
    if (result) *result = outcome;
    return header.decompressed_size;
  }

  const uint8_t escape = header.escape;
  const size_t stated = header.block_size >= archive_lz_header_size
                            ? header.block_size - archive_lz_header_size
                            : 0;
  const size_t in_end = archive_lz_header_size + std::min(stated, block_capacity - archive_lz_header_size);
  size_t in = archive_lz_header_size;
  uint8_t* out = output;
  uint8_t* const out_end = output + std::min<size_t>(header.decompressed_size, output_capacity);
  size_t previous_distance = 0;
  bool stopped = header.block_size < archive_lz_header_size;

  size_t phase = block.phase_of(in);  // the key phase of block byte `in`
  while (!stopped && in < in_end) {
    // A run of literals (and escaped escapes) up to the next match.
    const literal_run run = copy_literals(block, in, phase, in_end - in,
                                          static_cast<size_t>(out_end - out), escape, out);
    out += run.produced;
    in += run.consumed;
    phase = block.advance(phase, run.consumed);
    if (in == in_end) break;
    if (!run.at_token) {  // the output is full before the block ends
      stopped = true;
      break;
    }

    // The escape begins a token of at least two bytes.
    if (in_end - in < 2) {
      stopped = true;
      break;
    }
    unsigned code = block.at(in + 1, phase + 1);
    if (code == escape) {  // an escaped escape with no room left for it
      stopped = true;
      break;
    }
    if (code > escape) --code;
    const size_t extension = (code & 4u) ? 1 : 0;
    static constexpr size_t distance_bytes[4] = {1, 2, 3, 0};
    const size_t field = distance_bytes[code & 3u];
    if (in_end - in < 2 + extension + field) {
      stopped = true;
      break;
    }
    size_t length = code >> 3;
    if (extension) length |= static_cast<size_t>(block.at(in + 2, phase + 2)) << 5;
    length += 4;
    const size_t distance_at = 2 + extension;
    size_t distance = 0;
    if (field == 0) {
      distance = previous_distance + 1;
    } else {
      for (size_t i = 0; i < field; ++i) {
        const size_t k = distance_at + i;
        distance |= static_cast<size_t>(block.at(in + k, phase + k)) << (8 * i);
      }
      distance += 1;
    }
    previous_distance = distance;
    if (distance > static_cast<size_t>(out - output) ||
        length > static_cast<size_t>(out_end - out)) {
      stopped = true;
      break;
    }
    copy_match(out, distance, length);
    out += length;
    in += 2 + extension + field;
    phase = block.advance(phase, 2 + extension + field);
  }

  outcome.produced = static_cast<uint64_t>(out - output);
  outcome.complete = !stopped && in == in_end && in_end - archive_lz_header_size == stated;
  if (result) *result = outcome;
  return header.decompressed_size;
}

}  // namespace

void archive_lz_allow_wide_literals(bool allowed) {
#if defined(QM_WIDE_LITERALS)
  wide_literals_allowed() = allowed;
#else
  (void)allowed;
#endif
}

bool archive_lz_uses_wide_literals() {
#if defined(QM_WIDE_LITERALS)
  return use_wide_literals();
#else
  return false;
#endif
}

bool archive_lz_read_header(const uint8_t* block, size_t block_capacity, ArchiveLzHeader& header) {
  return read_header(descrambled_bytes{block}, block_capacity, header);
}

bool archive_lz_read_scrambled_header(const uint8_t* block, size_t block_capacity,
                                      uint64_t position, const archive_key& key,
                                      ArchiveLzHeader& header) {
  return read_header(scrambled_bytes(block, position, key), block_capacity, header);
}

uint32_t archive_lz_decode(const uint8_t* block, size_t block_capacity, uint8_t* output,
                           size_t output_capacity, ArchiveLzResult* result) {
  return decode(descrambled_bytes{block}, block_capacity, output, output_capacity, result);
}

uint32_t archive_lz_decode_scrambled(const uint8_t* block, size_t block_capacity, uint64_t position,
                                     const archive_key& key, uint8_t* output,
                                     size_t output_capacity, ArchiveLzResult* result) {
  return decode(scrambled_bytes(block, position, key), block_capacity, output, output_capacity,
                result);
}
