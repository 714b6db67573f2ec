/*
 * Converts archive name text between the supported code pages and UTF-16, and steps through
 * code-page strings one character at a time. Conversions skip iconv when a single-unit code page
 * carries only ASCII. Otherwise they pass through UTF-16LE bytes using a per-thread cached iconv
 * descriptor, which is reset before each use. The bytes are then packed into char16_t by hand, so
 * the result does not depend on the host's byte order. Code page numbers outside the known list
 * are converted as CP932.
 */
#include "archive/code_page.h"

#include <iconv.h>

#include <cerrno>
#include <map>
#include <memory>
#include <utility>

namespace {

const char* iconv_name(int code_page) {
  switch (code_page) {
    case 932: return "CP932";
    case 936: return "CP936";
    case 949: return "CP949";
    case 950: return "CP950";
    case 1200: return "UTF-16LE";
    case 1201: return "UTF-16BE";
    case 1252: return "CP1252";
    case 65001: return "UTF-8";
    case 32764: return "ISO-8859-1";
    case 32766: return "UTF-32LE";
    case 32767: return "UTF-32BE";
    default: return "CP932";
  }
}

// Single-unit code pages are treated as carrying ASCII bytes unchanged, so pure-ASCII text in them
// can be copied unit by unit.
bool ascii_compatible(int code_page) {
  return code_page_unit(code_page) == 1;
}

bool all_ascii(std::string_view bytes) {
  for (unsigned char ch : bytes) {
    if (ch >= 0x80) return false;
  }
  return true;
}

bool all_ascii(std::u16string_view text) {
  for (char16_t ch : text) {
    if (ch >= 0x80) return false;
  }
  return true;
}

struct iconv_closer {
  void operator()(void* handle) const { iconv_close(static_cast<iconv_t>(handle)); }
};

// One converter per pair and thread: iconv descriptors keep state.
iconv_t converter(const char* to, const char* from) {
  // Keyed by the (to, from) name pair; a failed iconv_open is not cached, so a later call tries to
  // open it again.
  thread_local std::map<std::pair<std::string, std::string>, std::unique_ptr<void, iconv_closer>> cache;
  auto key = std::make_pair(std::string(to), std::string(from));
  auto it = cache.find(key);
  if (it == cache.end()) {
    iconv_t handle = iconv_open(to, from);
    if (handle == reinterpret_cast<iconv_t>(-1)) return handle;
    it = cache.emplace(key, std::unique_ptr<void, iconv_closer>(handle)).first;
  }
  iconv_t handle = static_cast<iconv_t>(it->second.get());
  // The call with null arguments returns the descriptor to its initial shift state, because an
  // earlier conversion may have left it partway through a sequence.
  iconv(handle, nullptr, nullptr, nullptr, nullptr);
  return handle;
}

bool convert(const char* to, const char* from, const char* input, size_t length, std::string& out) {
  out.clear();
  iconv_t handle = converter(to, from);
  if (handle == reinterpret_cast<iconv_t>(-1)) return false;
  // Four output bytes per input byte plus slack covers the usual case; on E2BIG the buffer doubles
  // and the loop carries on after the bytes already written.
  out.resize(length * 4 + 16);
  char* in = const_cast<char*>(input);
  size_t in_left = length;
  char* dest = out.data();
  size_t dest_left = out.size();
  while (in_left != 0) {
    if (iconv(handle, &in, &in_left, &dest, &dest_left) == static_cast<size_t>(-1)) {
      // Any other error, such as an invalid or incomplete input sequence, fails the whole
      // conversion.
      if (errno != E2BIG) return false;
      const size_t used = out.size() - dest_left;
      out.resize(out.size() * 2);
      dest = out.data() + used;
      dest_left = out.size() - used;
    }
  }
  // Trims the unused tail so that out holds exactly the converted bytes.
  out.resize(out.size() - dest_left);
  return true;
}

}  // namespace

size_t code_page_unit(int code_page) {
  switch (code_page) {
    case code_page_utf16le:
    case code_page_utf16be:
      return 2;
    case code_page_utf32le:
    case code_page_utf32be:
      return 4;
    default:
      return 1;
  }
}

size_t code_page_ascii_byte(int code_page) {
  // In big-endian UTF-16 the ASCII value sits in the second byte and in big-endian UTF-32 in the
  // fourth; every other code page keeps it in byte 0.
  if (code_page == code_page_utf16be) return 1;
  if (code_page == code_page_utf32be) return 3;
  return 0;
}

size_t code_page_read_char(int code_page, const uint8_t* text, size_t available, uint32_t& code) {
  code = 0;
  const size_t unit = code_page_unit(code_page);
  // Fewer bytes than one unit left counts as the end of the string.
  if (available < unit) return 0;
  size_t size = unit;
  switch (code_page) {
    case code_page_utf16le:
    case code_page_utf16be: {
      const bool big = code_page == code_page_utf16be;
      code = big ? (uint32_t{text[0]} << 8 | text[1]) : (uint32_t{text[1]} << 8 | text[0]);
      // A high surrogate followed by two more bytes takes four bytes and keeps both halves in the
      // code: D83D then DE00 gives 0xD83DDE00.
      if (code >= 0xD800 && code <= 0xDBFF && available >= 4) {
        size = 4;
        code = code << 16 | (big ? (uint32_t{text[2]} << 8 | text[3]) : (uint32_t{text[3]} << 8 | text[2]));
      }
      break;
    }
    case code_page_utf32le:
      code = uint32_t{text[0]} | uint32_t{text[1]} << 8 | uint32_t{text[2]} << 16 | uint32_t{text[3]} << 24;
      break;
    case code_page_utf32be:
      code = uint32_t{text[3]} | uint32_t{text[2]} << 8 | uint32_t{text[1]} << 16 | uint32_t{text[0]} << 24;
      break;
    case 932: {
      const uint8_t lead = text[0];
      // Lead bytes in these ranges start a two-byte character.
      if ((lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC)) size = 2;
      break;
    }
    case 936:
    case 949:
    case 950:
      if (text[0] >= 0x81 && text[0] <= 0xFE) size = 2;
      break;
    case code_page_utf8: {
      const uint8_t lead = text[0];
      // 0xF0 to 0xF7 lead four bytes, 0xE0 to 0xEF three and 0xC0 to 0xDF two; 0xF8 and above and
      // continuation bytes count as one byte.
      if (lead >= 0xF0 && lead <= 0xF7) size = 4;
      else if (lead >= 0xE0) size = lead <= 0xEF ? 3 : 1;
      else if (lead >= 0xC0) size = 2;
      break;
    }
    default:
      break;
  }
  // A multi-byte lead with too few bytes after it is cut to what remains instead of reading past
  // the end.
  if (size > available) size = available;
  // For byte-oriented pages the code is the character's bytes, first byte highest: Shift-JIS 0x82
  // 0x5C gives 0x825C, so its trail byte never compares equal to a backslash.
  if (code == 0) {
    for (size_t i = 0; i < size; ++i) code = code << 8 | text[i];
  }
  // Only a single zero unit yields 0; every other character reports its size.
  return code == 0 && size == unit ? 0 : size;
}

bool code_page_to_utf16(std::string_view bytes, int code_page, std::u16string& out) {
  out.clear();
  // ASCII in a single-unit page maps byte for byte to the same UTF-16 unit without iconv.
  if (ascii_compatible(code_page) && all_ascii(bytes)) {
    out.assign(bytes.begin(), bytes.end());
    return true;
  }
  std::string raw;
  if (!convert("UTF-16LE", iconv_name(code_page), bytes.data(), bytes.size(), raw)) return false;
  // Reassembles the byte pairs low byte first, independent of the host's byte order.
  out.resize(raw.size() / 2);
  for (size_t i = 0; i < out.size(); ++i) {
    out[i] = static_cast<char16_t>(static_cast<uint8_t>(raw[2 * i]) |
                                   static_cast<uint8_t>(raw[2 * i + 1]) << 8);
  }
  return true;
}

bool utf16_to_code_page(std::u16string_view text, int code_page, std::string& out) {
  out.clear();
  if (ascii_compatible(code_page) && all_ascii(text)) {
    out.reserve(text.size());
    for (char16_t ch : text) out.push_back(static_cast<char>(ch));
    return true;
  }
  // Writes each unit low byte first to match the UTF-16LE source name given to iconv.
  std::string raw(text.size() * 2, '\0');
  for (size_t i = 0; i < text.size(); ++i) {
    raw[2 * i] = static_cast<char>(text[i] & 0xFF);
    raw[2 * i + 1] = static_cast<char>(text[i] >> 8);
  }
  return convert(iconv_name(code_page), "UTF-16LE", raw.data(), raw.size(), out);
}

std::u16string utf8_to_utf16(std::string_view text) {
  std::u16string out;
  // Text that cannot be converted yields an empty string, because code_page_to_utf16 returns
  // before filling out.
  code_page_to_utf16(text, code_page_utf8, out);
  return out;
}

std::string utf16_to_utf8(std::u16string_view text) {
  std::string out;
  utf16_to_code_page(text, code_page_utf8, out);
  return out;
}
