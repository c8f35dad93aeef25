#pragma once

// Persistent key-value preferences (string, int, float) kept in one file of the
// data folder. Every change is written through at once (atomically), since the
// game has no shut-down hook to flush on. Reading a key under another type than
// it was stored with gives the caller's fallback, as a missing key does.
//
// File format, one entry per line:  <s|i|f> TAB <key> TAB <value>
// with backslash escapes for backslash, tab, line feed and carriage return.
// Lines that do not parse are skipped (and logged) rather than losing the rest.
// A Set or Delete that cannot write the file throws std::system_error; the
// value is then changed in memory only.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class Preferences {
 public:
  // The file name inside the data folder.
  static constexpr std::string_view kFileName = "preferences.txt";

  explicit Preferences(std::filesystem::path file);

  bool HasKey(std::string_view key) const;
  std::string GetString(std::string_view key, std::string_view fallback = "") const;
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0.0f) const;

  void SetString(std::string_view key, std::string_view value);
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  const std::filesystem::path& File() const { return file_; }

 private:
  using Value = std::variant<std::string, int, float>;
  void Load();
  void Store() const;

  std::filesystem::path file_;
  std::map<std::string, Value, std::less<>> values_;
};

}  // namespace engine
