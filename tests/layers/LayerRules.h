#pragma once

// The direction of includes between the source folders, read from the
// files themselves: the engine includes nothing of the game; the layers
// below the screens include no screen and not the composition root.

#include <filesystem>
#include <string>
#include <vector>

namespace layers {

struct Violation {
  std::string file;     // below the source root, e.g. "rules/Prizes.cpp"
  int line = 0;
  std::string include;  // as written
  std::string target;   // resolved below the source root, e.g. "panel/PlayerPanelController.h"
};

// Every include of every source file below `sourceRoot` that points up.
std::vector<Violation> FindUpwardIncludes(const std::filesystem::path& sourceRoot);

std::string Describe(const Violation& v);

}  // namespace layers
