/*
 * Holds typed settings in a sorted map and mirrors that map to a text file. The constructor fills
 * the map from the file once; after that, reads are answered from memory, while a change goes into
 * the map first and then rewrites the whole file. Escaping on the way out and unescaping on the
 * way in keep tabs and line feeds free to act as separators.
 */
#include "engine/Preferences.h"

#include <cmath>
#include <optional>

#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/NumberText.h"

namespace engine {
namespace {

// The backslash has to be escaped too: otherwise a stored backslash followed by the letter t would
// read back as a tab.
std::string Escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
  }
  return out;
}

// Reverses Escape. A lone backslash at the end or an unknown escape gives nullopt, which makes
// Load skip the line.
std::optional<std::string> Unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    if (++i == text.size()) return std::nullopt;
    switch (text[i]) {
      case '\\': out += '\\'; break;
      case 't': out += '\t'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      default: return std::nullopt;
    }
  }
  return out;
}

// The value under `key` when it is stored with type T; null otherwise.
template <typename T, typename Map>
const T* Stored(const Map& values, std::string_view key) {
  // The map's transparent std::less<> lets find take the string_view without building a string.
  // get_if gives null on a type mismatch, so a wrong type and a missing key look alike to the
  // getters.
  const auto it = values.find(key);
  return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

}  // namespace

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) { Load(); }

void Preferences::Load() {
  auto contents = ReadWholeFile(file_);
  if (!contents) return;
  std::string_view rest = *contents;
  int lineNumber = 0;
  while (!rest.empty()) {
    auto end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    // A last line without a line feed must end the loop here: npos + 1 wraps to 0 and would read
    // the same text forever.
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    ++lineNumber;
    if (line.empty()) continue;
    auto tab1 = line.find('\t');
    auto tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
    std::optional<std::string> key;
    std::optional<std::string> text;
    // The type tag must be exactly one character. For "i<TAB>level<TAB>3" the tabs are at 1 and 7,
    // so the key is the 5 characters from 2 and the value starts at 8.
    if (tab2 != std::string_view::npos && tab1 == 1) {
      key = Unescape(line.substr(2, tab2 - 2));
      text = Unescape(line.substr(tab2 + 1));
    }
    std::optional<Value> value;
    if (key && text) {
      switch (line[0]) {
        case 's': value = *text; break;
        case 'i':
          if (auto n = ParseNumber<int>(*text)) value = *n;
          break;
        case 'f':
          if (auto f = ParseNumber<float>(*text)) value = *f;
          break;
        default: break;
      }
    }
    if (!value) {
      Log::Write("Preferences: skipped unreadable line " + std::to_string(lineNumber) + " of " +
                 file_.string());
      continue;
    }
    // When a key occurs on several lines, the last readable one wins.
    values_.insert_or_assign(std::move(*key), std::move(*value));
  }
}

void Preferences::Store() const {
  std::string out;
  for (const auto& [key, value] : values_) {
    if (const auto* s = std::get_if<std::string>(&value)) {
      out += "s\t" + Escape(key) + "\t" + Escape(*s);
    } else if (const auto* i = std::get_if<int>(&value)) {
      out += "i\t" + Escape(key) + "\t" + std::to_string(*i);
    } else {
      out += "f\t" + Escape(key) + "\t" + ShortestText(std::get<float>(value));
    }
    out += '\n';
  }
  WriteFileAtomically(file_, out);
}

// Ignores the type, so this can be true for a key whose GetInt still gives the fallback.
bool Preferences::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* s = Stored<std::string>(values_, key);
  return s != nullptr ? *s : std::string(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  const int* i = Stored<int>(values_, key);
  return i != nullptr ? *i : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  const float* f = Stored<float>(values_, key);
  return f != nullptr ? *f : fallback;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  // Replaces the type along with the value: a key that held an int holds a string from here on.
  values_.insert_or_assign(std::string(key), Value(std::string(value)));
  Store();
}

void Preferences::SetInt(std::string_view key, int value) {
  values_.insert_or_assign(std::string(key), Value(value));
  Store();
}

void Preferences::SetFloat(std::string_view key, float value) {
  // A NaN or infinity would not read back through from_chars on every library;
  // refuse it rather than write a file that loses the entry on the next start.
  if (!std::isfinite(value)) throw std::invalid_argument("Preferences::SetFloat: value is not finite");
  values_.insert_or_assign(std::string(key), Value(value));
  Store();
}

void Preferences::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  // An absent key changes nothing, so the file is not rewritten.
  if (it == values_.end()) return;
  values_.erase(it);
  Store();
}

void Preferences::DeleteAll() {
  values_.clear();
  Store();
}

}  // namespace engine
