#include "LayerRules.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <regex>
#include <string_view>

namespace fs = std::filesystem;

namespace layers {
namespace {

constexpr std::array<std::string_view, 5> kScreens = {"base", "fishing", "inventory", "panel", "menu"};
constexpr std::array<std::string_view, 8> kBelowScreens = {"model",       "catalogs", "rules", "locations",
                                                           "persistence", "text",     "shell", "services"};
constexpr std::string_view kEngine = "engine";
// The composition root: above every screen, included by main.cpp and tests only.
constexpr std::string_view kRoot = "GameSetup.h";

template <std::size_t N>
bool OneOf(const std::array<std::string_view, N>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

bool IsSource(const fs::path& file) {
  const std::string ext = file.extension().string();
  return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc" || ext == ".in";
}

// The first component of a path below the root ("rules" for rules/Prizes.h);
// a file at the root is its own name.
std::string TopOf(const fs::path& relative) { return relative.begin()->string(); }

bool Inside(const fs::path& relative) {
  return !relative.empty() && relative.is_relative() && TopOf(relative) != "..";
}

// Where an include lands below the root, as the compiler would look: beside
// the including file first, then from the root (the one include folder the
// game has). An include found in neither place (a system header, a header
// the build generates) counts when it names one of the root's folders.
// Empty when it lands outside the tree.
fs::path Resolve(const fs::path& root, const fs::path& includerDir, const std::string& written, bool quoted) {
  const fs::path besides = (includerDir / written).lexically_normal();
  if (quoted && fs::is_regular_file(root / besides)) return besides;
  const fs::path fromRoot = fs::path(written).lexically_normal();
  if (fs::is_regular_file(root / fromRoot)) return Inside(fromRoot) ? fromRoot : fs::path();
  const bool relative = written.rfind("./", 0) == 0 || written.rfind("../", 0) == 0;
  const fs::path guess = quoted && relative ? besides : fromRoot;
  if (!Inside(guess) || std::distance(guess.begin(), guess.end()) < 2) return {};
  return fs::is_directory(root / TopOf(guess)) ? guess : fs::path();
}

// True when a file of the folder `from` may not include `to`.
bool Forbidden(const std::string& from, const fs::path& to) {
  const std::string top = TopOf(to);
  if (from == kEngine) return top != kEngine;
  if (OneOf(kBelowScreens, from)) return OneOf(kScreens, top) || to == fs::path(kRoot);
  return false;
}

}  // namespace

std::vector<Violation> FindUpwardIncludes(const fs::path& sourceRoot) {
  static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^">]+)[">])");
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(sourceRoot)) {
    if (entry.is_regular_file() && IsSource(entry.path())) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());

  std::vector<Violation> found;
  for (const fs::path& file : files) {
    const fs::path relative = file.lexically_relative(sourceRoot);
    if (!relative.has_parent_path()) continue;  // the root's own files use every folder
    const std::string from = TopOf(relative);
    std::ifstream in(file);
    std::string text;
    int line = 0;
    while (std::getline(in, text)) {
      ++line;
      std::smatch m;
      if (!std::regex_search(text, m, kInclude)) continue;
      const std::string written = m[2].str();
      const fs::path target = Resolve(sourceRoot, relative.parent_path(), written, m[1].str() == "\"");
      if (target.empty() || !Forbidden(from, target)) continue;
      found.push_back({relative.generic_string(), line, written, target.generic_string()});
    }
  }
  return found;
}

std::string Describe(const Violation& v) {
  return v.file + ":" + std::to_string(v.line) + " includes \"" + v.include + "\" (" + v.target + ")";
}

}  // namespace layers
