#include "persistence/SaveText.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "text/Utf8.h"

namespace persistence {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// End of the match of "KEY" ":+?\d{0,9}.+?\d{0,2}," whose opening quote is at
// `at`, or 0 when there is none there. The loops follow a backtracking
// engine's order: fewest colons first, most leading digits first, shortest
// middle first, most trailing digits first; the first success is the match.
size_t MatchCutPattern(std::string_view text, size_t at, std::string_view key) {
  const size_t n = text.size();
  const size_t afterKey = at + key.size() + 2;
  if (afterKey > n || text[at] != '"' || text.compare(at + 1, key.size(), key) != 0 ||
      text[afterKey - 1] != '"') {
    return 0;
  }
  for (size_t colons = 1; afterKey + colons - 1 < n && text[afterKey + colons - 1] == ':'; ++colons) {
    const size_t digitsAt = afterKey + colons;
    size_t leading = 0;
    while (leading < 9 && digitsAt + leading < n && IsDigit(text[digitsAt + leading])) ++leading;
    for (size_t d = leading + 1; d-- > 0;) {
      const size_t middleAt = digitsAt + d;
      for (size_t m = middleAt + 1; m <= n && text[m - 1] != '\n'; ++m) {
        size_t trailing = 0;
        while (trailing < 2 && m + trailing < n && IsDigit(text[m + trailing])) ++trailing;
        for (size_t e = trailing + 1; e-- > 0;) {
          if (m + e < n && text[m + e] == ',') return m + e + 1;
        }
      }
    }
  }
  return 0;
}

}  // namespace

namespace {

// The shortest text of a float of everyday size (the save's lengths, sums,
// powers) by exact double arithmetic, in under half the library's time: for
// d = 0, 1, ... digits after the point, the d-digit decimal nearest the value
// (rounded half to even, as the library's shortest form is) is the text as
// soon as it lies within half a unit in the last place of the value, i.e.
// reads back as it. Every product and difference below is exact: the value's
// 24 bits times 5^d (d <= 10, 24 bits) fit a double. No decimal ever lies on
// the edge of the interval: the value's own exact digits are found first, one
// digit shorter than the edges'. Powers of two (their interval is uneven),
// zero, and values outside [2^-6, 2^24) are left to the library. Checked
// against the library over every float when written; the tests compare
// whole binades. Returns the text's length with `point` set, or 0 when the
// value is left to the library.
size_t FastShortestFixed(char* at, float value, size_t& point) {
  constexpr int kMaxDigits = 10;
  const auto bits = std::bit_cast<std::uint32_t>(value);
  const int exponentField = static_cast<int>((bits >> 23) & 0xFF);
  const std::uint32_t fraction = bits & 0x7FFFFF;
  if (fraction == 0 || exponentField < 127 - 6 || exponentField >= 127 + 24) return 0;
  double scaled = std::fabs(static_cast<double>(value));  // the value times 10^d
  // Half a unit in the last place, 2^(exponent - 24), built as a double's bits; times 10^d.
  double half = std::bit_cast<double>(static_cast<std::uint64_t>(exponentField - 127 - 24 + 1023) << 52);
  for (int digits = 0; digits <= kMaxDigits; ++digits, scaled *= 10.0, half *= 10.0) {
    // Rounds half to even to a whole number below 2^52; above, it is one.
    const double nearest = scaled < 0x1p52 ? (scaled + 0x1p52) - 0x1p52 : scaled;
    const double off = std::fabs(nearest - scaled);
    if (off >= half) continue;
    char* const start = at;
    if (std::signbit(value)) *at++ = '-';
    // The digits of the decimal, then the point put in among them.
    const auto whole = static_cast<std::uint64_t>(nearest);
    const auto length = static_cast<int>(std::to_chars(at, at + 24, whole).ptr - at);
    if (digits == 0) {
      at[length] = '.';
      at[length + 1] = '0';
      point = static_cast<size_t>(at - start + length);
      return point + 2;
    }
    // Zeros ahead of digits that all lie after the point: 0.00ddd.
    const int zeros = length <= digits ? digits - length + 1 : 0;
    if (zeros > 0) {
      for (int i = length; i-- > 0;) at[i + zeros] = at[i];
      for (int i = 0; i < zeros; ++i) at[i] = '0';
    }
    const int all = length + zeros;
    for (int i = all; i-- > all - digits;) at[i + 1] = at[i];
    at[all - digits] = '.';
    point = static_cast<size_t>(at - start + all - digits);
    return static_cast<size_t>(at - start + all + 1);
  }
  return 0;
}

// The shortest text that reads back as `value`, in plain notation, at `at`
// (kFloatRoom characters of room); its length is returned and `point` set to
// where its point is.
size_t FloatDigits(float value, char* at, size_t& point) {
  if (std::isnan(value)) {
    value = 0.0f;
  } else if (std::isinf(value)) {
    value = std::copysign(std::numeric_limits<float>::max(), value);
  }
  if (const size_t length = FastShortestFixed(at, value, point); length > 0) return length;
  const auto result = std::to_chars(at, at + kFloatRoom - 2, value, std::chars_format::fixed);
  const size_t length = static_cast<size_t>(result.ptr - at);
  const void* found = std::memchr(at, '.', length);
  if (found != nullptr) {
    point = static_cast<size_t>(static_cast<const char*>(found) - at);
    return length;
  }
  point = length;
  at[length] = '.';
  at[length + 1] = '0';
  return length + 2;
}

}  // namespace

char* WriteFloat(char* at, float value) {
  size_t point = 0;
  return at + FloatDigits(value, at, point);
}

// The cut keeps `cutLength` characters from the point on (the point counted).
char* WriteCutFloat(char* at, float value, int cutLength) {
  size_t point = 0;
  const size_t length = FloatDigits(value, at, point);
  return at + std::min(length, point + static_cast<size_t>(cutLength));
}

char* WriteJsonString(char* at, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  *at++ = '"';
  size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80) {
      const size_t length = Utf8SequenceLength(text, i);
      if (length == 0) {
        std::memcpy(at, "\xEF\xBF\xBD", 3);
        at += 3;
        ++i;
      } else {
        std::memcpy(at, text.data() + i, length);
        at += length;
        i += length;
      }
      continue;
    }
    char escape = 0;
    switch (c) {
      case '"': escape = '"'; break;
      case '\\': escape = '\\'; break;
      case '\b': escape = 'b'; break;
      case '\f': escape = 'f'; break;
      case '\n': escape = 'n'; break;
      case '\r': escape = 'r'; break;
      case '\t': escape = 't'; break;
      default: break;
    }
    if (escape != 0) {
      *at++ = '\\';
      *at++ = escape;
    } else if (c < 0x20) {
      std::memcpy(at, "\\u00", 4);
      at[4] = kHex[c >> 4];
      at[5] = kHex[c & 0xF];
      at += 6;
    } else {
      *at++ = static_cast<char>(c);
    }
    ++i;
  }
  *at++ = '"';
  return at;
}

namespace {

// Appends what `write` puts at a cursor, given `room` characters.
template <class Write>
void AppendWritten(std::string& out, size_t room, Write&& write) {
  const size_t used = out.size();
  out.resize(used + room);
  char* const end = write(out.data() + used);
  out.resize(static_cast<size_t>(end - out.data()));
}

}  // namespace

void AppendFloat(std::string& out, float value) {
  AppendWritten(out, kFloatRoom, [&](char* at) { return WriteFloat(at, value); });
}

void AppendCutFloat(std::string& out, float value, int cutLength) {
  AppendWritten(out, kFloatRoom, [&](char* at) { return WriteCutFloat(at, value, cutLength); });
}

void AppendJsonString(std::string& out, std::string_view text) {
  AppendWritten(out, JsonStringRoom(text), [&](char* at) { return WriteJsonString(at, text); });
}

std::string ShortFloats(std::string_view text, std::string_view key, int cutLength) {
  if (key.empty()) return std::string(text);
  std::string out;
  out.reserve(text.size());
  size_t copiedUpTo = 0;
  const size_t span = key.size() + 2;  // the key with its quotes
  for (size_t at = 0; at + span <= text.size(); ++at) {
    // Cheap tests first: most quotes in a save text open some other key.
    if (text[at] != '"' || text[at + 1] != key[0] || text[at + span - 1] != '"') continue;
    const size_t end = MatchCutPattern(text, at, key);
    if (end == 0) continue;
    out.append(text.substr(copiedUpTo, at - copiedUpTo));
    const std::string_view match = text.substr(at, end - at);
    const size_t point = match.find('.');
    if (point == std::string_view::npos) {
      out.append(match);
    } else {
      const std::string_view kept = match.substr(0, point + static_cast<size_t>(cutLength));
      out.append(kept);
      if (kept.find(',') == std::string_view::npos) out += ',';
    }
    copiedUpTo = end;
    at = end - 1;  // matches do not overlap
  }
  out.append(text.substr(copiedUpTo));
  return out;
}

std::string RestoreBooleanTokens(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      out += c;
      if (c == '\\' && i + 1 < text.size()) {
        out += text[++i];
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    if (c == '"') inString = true;
    if (c == ':' && i + 2 < text.size() && text[i + 1] == '^' &&
        (text[i + 2] == 'T' || text[i + 2] == 'F')) {
      out += text[i + 2] == 'T' ? ":true" : ":false";
      i += 2;
      continue;
    }
    out += c;
  }
  return out;
}

}  // namespace persistence
