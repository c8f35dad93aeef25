#pragma once

// Contact sheets of the tour's screenshots, for a maintainer to look at: small
// copies of many screens on one picture, each under its caption.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;

namespace qmtest {

class ContactSheet {
 public:
  // Copies at `scale` of their size, `columns` to a row, below `title`.
  ContactSheet(std::string title, int columns, float scale);
  ~ContactSheet();
  ContactSheet(const ContactSheet&) = delete;
  ContactSheet& operator=(const ContactSheet&) = delete;

  // A small copy of the picture in `file` under its caption, and the picture
  // kept whole as a PNG at `keepAs`; false when it cannot be read or kept. A
  // picture that cannot be read leaves an empty cell under its caption.
  bool Add(const std::filesystem::path& file, const std::string& caption, const std::filesystem::path& keepAs);

  // The sheet as a PNG. The file appears whole or not at all (written aside,
  // then renamed), so a reader in another process never meets half a sheet.
  bool Write(const std::filesystem::path& out) const;

 private:
  struct Cell {
    std::string caption;
    std::shared_ptr<SDL_Surface> copy;  // null when the picture could not be read
  };
  std::string title_;
  int columns_;
  float scale_;
  std::vector<Cell> cells_;
};

// The pictures one under the other, left-aligned, in one file written the same way.
bool StackPictures(const std::vector<std::filesystem::path>& parts, const std::filesystem::path& out);

}  // namespace qmtest
