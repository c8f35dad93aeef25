#pragma once

// Contact sheets of the tour's screenshots, for a maintainer to look at: small
// copies of many screens on one picture, each under its caption.

#include <filesystem>
#include <string>
#include <vector>

namespace qmtest {

struct SheetPicture {
  std::filesystem::path file;
  std::string caption;
};

// Writes the pictures as a grid `columns` wide, each copied at `scale` of its
// size under its caption, below a title line. The file appears whole or not at
// all (written aside, then renamed), so a reader in another process never
// meets half a sheet. False when nothing could be written.
bool WriteContactSheet(const std::vector<SheetPicture>& pictures, const std::string& title, int columns, float scale,
                       const std::filesystem::path& out);

// The pictures one under the other, left-aligned, in one file written the same way.
bool StackPictures(const std::vector<std::filesystem::path>& parts, const std::filesystem::path& out);

}  // namespace qmtest
