/*
 * Builds one large picture out of several image files, either as a captioned grid or as a plain
 * stack. Both ways load every file first, because the sheet's size depends on the pictures, then
 * draw them onto a blank sheet and pass it to SaveWhole. They differ on a file that cannot be
 * loaded: the grid carries on without it, the stack gives up.
 */
#include "ContactSheet.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <system_error>

#include "engine/desktop/FontLookup.h"

namespace qmtest {
namespace {

constexpr int kGap = 6;
constexpr int kCaptionHeight = 18;
constexpr int kTitleHeight = 30;
constexpr SDL_Color kPaper{245, 245, 240, 255};
constexpr SDL_Color kInk{20, 20, 24, 255};

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Blank(int width, int height) {
  Surface s(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888), &SDL_FreeSurface);
  if (s) SDL_FillRect(s.get(), nullptr, SDL_MapRGB(s->format, kPaper.r, kPaper.g, kPaper.b));
  return s;
}

// Brings every picture to the pixel format Blank uses, since SDL_SoftStretchLinear needs source
// and target in the same 32-bit format. Null when reading or converting fails.
Surface Load(const std::filesystem::path& file) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (loaded == nullptr) return Surface(nullptr, &SDL_FreeSurface);
  Surface s(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0), &SDL_FreeSurface);
  SDL_FreeSurface(loaded);
  return s;
}

// Captions in the system's Latin face; a sheet without captions is still a sheet.
class Captions {
 public:
  explicit Captions(int pixelSize) {
    // SDL_ttf counts its initialisations, so two Captions can live side by side as long as each
    // successful start is matched by one TTF_Quit. Without a font, Write does nothing.
    if (TTF_Init() != 0) return;
    started_ = true;
    if (auto face = engine::desktop::FindFont(engine::desktop::FontScript::Latin, false)) {
      font_ = TTF_OpenFontIndex(face->path.c_str(), pixelSize, face->index);
    }
  }
  ~Captions() {
    // The font has to be closed while SDL_ttf is still running, so before TTF_Quit.
    if (font_ != nullptr) TTF_CloseFont(font_);
    if (started_) TTF_Quit();
  }
  void Write(SDL_Surface* onto, const std::string& text, int x, int y, int width) {
    if (font_ == nullptr || text.empty()) return;
    SDL_Surface* line = TTF_RenderUTF8_Blended(font_, text.c_str(), kInk);
    if (line == nullptr) return;
    // A line longer than the given width is cut off at the right, which keeps it out of the next
    // cell.
    SDL_Rect from{0, 0, std::min(line->w, width), line->h};
    SDL_Rect to{x, y, from.w, from.h};
    SDL_BlitSurface(line, &from, onto, &to);
    SDL_FreeSurface(line);
  }

 private:
  bool started_ = false;
  TTF_Font* font_ = nullptr;
};

bool SaveWhole(SDL_Surface* sheet, const std::filesystem::path& out) {
  std::error_code error;
  // An error here is not checked by itself: without the folder, the save below fails and returns
  // false.
  std::filesystem::create_directories(out.parent_path(), error);
  // The process id keeps two processes writing the same sheet off each other's unfinished file. It
  // lies beside the target, so the rename stays within one folder.
  const std::filesystem::path aside = out.string() + "." + std::to_string(getpid()) + ".part";
  if (IMG_SavePNG(sheet, aside.c_str()) != 0) return false;
  std::filesystem::rename(aside, out, error);
  return !error;
}

}  // namespace

bool WriteContactSheet(const std::vector<SheetPicture>& pictures, const std::string& title, int columns, float scale,
                       const std::filesystem::path& out) {
  std::vector<Surface> loaded;
  // Starting at 1 keeps the cells from having no size when no picture loads.
  int cellWidth = 1, cellHeight = 1;
  for (const SheetPicture& p : pictures) {
    // Failed loads are kept as null entries, so that loaded[i] still belongs to pictures[i] in the
    // drawing loop.
    loaded.push_back(Load(p.file));
    if (!loaded.back()) continue;
    cellWidth = std::max(cellWidth, static_cast<int>(std::lround(loaded.back()->w * scale)));
    cellHeight = std::max(cellHeight, static_cast<int>(std::lround(loaded.back()->h * scale)));
  }
  // No more columns than pictures, and at least one, so the division below is never by zero. The
  // row count rounds up: 30 pictures in 14 columns give (30 + 13) / 14 = 3 rows.
  columns = std::max(1, std::min<int>(columns, static_cast<int>(pictures.size())));
  const int rows = (static_cast<int>(pictures.size()) + columns - 1) / columns;
  // One gap before the first column and one after each: 3 columns of 100 pixels make 6 + 3 * 106 =
  // 324.
  const int width = kGap + columns * (cellWidth + kGap);
  const int height = kTitleHeight + rows * (kCaptionHeight + cellHeight + kGap) + kGap;
  Surface sheet = Blank(width, height);
  if (!sheet) return false;
  Captions captions(13);
  Captions heading(20);
  heading.Write(sheet.get(), title, kGap, 4, width - 2 * kGap);
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    // Cells fill row by row: with 14 columns, picture 16 lands in column 2 of row 1, both counted
    // from 0.
    const int x = kGap + static_cast<int>(i) % columns * (cellWidth + kGap);
    const int y = kTitleHeight + static_cast<int>(i) / columns * (kCaptionHeight + cellHeight + kGap);
    captions.Write(sheet.get(), pictures[i].caption, x, y, cellWidth);
    if (!loaded[i]) continue;  // a missing screenshot leaves its cell empty under its caption
    // Scaled by the picture's own size with the same rounding as the cell size, so it fits its
    // cell; a smaller one sits at the top left.
    SDL_Rect to{x, y + kCaptionHeight, static_cast<int>(std::lround(loaded[i]->w * scale)),
                static_cast<int>(std::lround(loaded[i]->h * scale))};
    SDL_SoftStretchLinear(loaded[i].get(), nullptr, sheet.get(), &to);
  }
  return SaveWhole(sheet.get(), out);
}

bool StackPictures(const std::vector<std::filesystem::path>& parts, const std::filesystem::path& out) {
  std::vector<Surface> loaded;
  int width = 1, height = 0;
  for (const auto& file : parts) {
    Surface s = Load(file);
    // One missing part fails the whole stack, before anything is written.
    if (!s) return false;
    width = std::max(width, s->w);
    height += s->h;
    loaded.push_back(std::move(s));
  }
  // An empty list of parts gives a sheet of 1 by 1 pixel.
  Surface sheet = Blank(width, std::max(height, 1));
  if (!sheet) return false;
  int y = 0;
  for (const Surface& s : loaded) {
    SDL_Rect to{0, y, s->w, s->h};
    SDL_BlitSurface(s.get(), nullptr, sheet.get(), &to);
    y += s->h;
  }
  return SaveWhole(sheet.get(), out);
}

}  // namespace qmtest
