#include "persistence/SaveText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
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

// The shortest text that reads back as `value`, in plain notation, into
// `buffer`; its length is returned and `point` set to where its point is.
size_t FloatDigits(float value, char (&buffer)[128], size_t& point) {
  if (std::isnan(value)) {
    value = 0.0f;
  } else if (std::isinf(value)) {
    value = std::copysign(std::numeric_limits<float>::max(), value);
  }
  const auto result = std::to_chars(buffer, buffer + sizeof buffer - 2, value, std::chars_format::fixed);
  size_t length = static_cast<size_t>(result.ptr - buffer);
  const void* at = std::memchr(buffer, '.', length);
  if (at == nullptr) {
    point = length;
    buffer[length++] = '.';
    buffer[length++] = '0';
  } else {
    point = static_cast<size_t>(static_cast<const char*>(at) - buffer);
  }
  return length;
}

}  // namespace

void AppendFloat(std::string& out, float value) {
  char buffer[128];
  size_t point = 0;
  out.append(buffer, FloatDigits(value, buffer, point));
}

// The cut keeps `cutLength` characters from the point on (the point counted).
void AppendCutFloat(std::string& out, float value, int cutLength) {
  char buffer[128];
  size_t point = 0;
  const size_t length = FloatDigits(value, buffer, point);
  out.append(buffer, std::min(length, point + static_cast<size_t>(cutLength)));
}

void AppendJsonString(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80) {
      const size_t length = Utf8SequenceLength(text, i);
      if (length == 0) {
        out += "\xEF\xBF\xBD";
        ++i;
      } else {
        out.append(text.substr(i, length));
        i += length;
      }
      continue;
    }
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          out += "\\u00";
          out += kHex[c >> 4];
          out += kHex[c & 0xF];
        } else {
          out += static_cast<char>(c);
        }
    }
    ++i;
  }
  out += '"';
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
