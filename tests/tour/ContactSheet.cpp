#include "ContactSheet.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <png.h>
#include <unistd.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cmath>
#include <memory>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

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
    if (TTF_Init() != 0) return;
    started_ = true;
    if (auto face = engine::desktop::FindFont(engine::desktop::FontScript::Latin, false)) {
      font_ = TTF_OpenFontIndex(face->path.c_str(), pixelSize, face->index);
    }
  }
  ~Captions() {
    if (font_ != nullptr) TTF_CloseFont(font_);
    if (started_) TTF_Quit();
  }
  void Write(SDL_Surface* onto, const std::string& text, int x, int y, int width) {
    if (font_ == nullptr || text.empty()) return;
    SDL_Surface* line = TTF_RenderUTF8_Blended(font_, text.c_str(), kInk);
    if (line == nullptr) return;
    SDL_Rect from{0, 0, std::min(line->w, width), line->h};
    SDL_Rect to{x, y, from.w, from.h};
    SDL_BlitSurface(line, &from, onto, &to);
    SDL_FreeSurface(line);
  }

 private:
  bool started_ = false;
  TTF_Font* font_ = nullptr;
};

// A PNG at zlib's fastest setting: the tour writes thousands of screenshots,
// and the default setting spends several times longer for a file a third
// smaller. `s` is ARGB8888.
bool SavePng(SDL_Surface* s, const std::filesystem::path& file) {
  std::FILE* f = std::fopen(file.c_str(), "wb");
  if (f == nullptr) return false;
  std::vector<png_byte> row(static_cast<std::size_t>(s->w) * 3);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  if (png == nullptr || info == nullptr || setjmp(png_jmpbuf(png)) != 0) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return false;
  }
  png_init_io(png, f);
  png_set_compression_level(png, 1);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
  png_set_IHDR(png, info, static_cast<png_uint_32>(s->w), static_cast<png_uint_32>(s->h), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
  png_write_info(png, info);
  for (int y = 0; y < s->h; ++y) {
    const auto* pixel = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      row[3 * x] = static_cast<png_byte>(pixel[x] >> 16);
      row[3 * x + 1] = static_cast<png_byte>(pixel[x] >> 8);
      row[3 * x + 2] = static_cast<png_byte>(pixel[x]);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return std::fclose(f) == 0;
}

bool SaveWhole(SDL_Surface* sheet, const std::filesystem::path& out) {
  std::error_code error;
  std::filesystem::create_directories(out.parent_path(), error);
  const std::filesystem::path aside = out.string() + "." + std::to_string(getpid()) + ".part";
  if (!SavePng(sheet, aside)) return false;
  std::filesystem::rename(aside, out, error);
  return !error;
}

}  // namespace

ContactSheet::ContactSheet(std::string title, int columns, float scale)
    : title_(std::move(title)), columns_(std::max(1, columns)), scale_(scale) {}

ContactSheet::~ContactSheet() = default;

bool ContactSheet::Add(const std::filesystem::path& file, const std::string& caption,
                       const std::filesystem::path& keepAs) {
  Cell cell{caption, nullptr};
  Surface whole = Load(file);
  bool ok = static_cast<bool>(whole);
  if (whole) {
    std::error_code error;
    std::filesystem::create_directories(keepAs.parent_path(), error);
    ok = SavePng(whole.get(), keepAs);
    const int w = std::max(1, static_cast<int>(std::lround(whole->w * scale_)));
    const int h = std::max(1, static_cast<int>(std::lround(whole->h * scale_)));
    Surface copy = Blank(w, h);
    if (copy && SDL_SoftStretchLinear(whole.get(), nullptr, copy.get(), nullptr) == 0) {
      SDL_SetSurfaceBlendMode(copy.get(), SDL_BLENDMODE_NONE);  // copied as drawn, whatever its alpha
      cell.copy = std::shared_ptr<SDL_Surface>(copy.release(), &SDL_FreeSurface);
    }
  }
  cells_.push_back(std::move(cell));
  return ok;
}

bool ContactSheet::Write(const std::filesystem::path& out) const {
  int cellWidth = 1, cellHeight = 1;
  for (const Cell& c : cells_) {
    if (!c.copy) continue;
    cellWidth = std::max(cellWidth, c.copy->w);
    cellHeight = std::max(cellHeight, c.copy->h);
  }
  const int count = static_cast<int>(cells_.size());
  const int columns = std::max(1, std::min(columns_, count));
  const int rows = (count + columns - 1) / columns;
  const int width = kGap + columns * (cellWidth + kGap);
  const int height = kTitleHeight + rows * (kCaptionHeight + cellHeight + kGap) + kGap;
  Surface sheet = Blank(width, height);
  if (!sheet) return false;
  Captions captions(13);
  Captions heading(20);
  heading.Write(sheet.get(), title_, kGap, 4, width - 2 * kGap);
  for (int i = 0; i < count; ++i) {
    const int x = kGap + i % columns * (cellWidth + kGap);
    const int y = kTitleHeight + i / columns * (kCaptionHeight + cellHeight + kGap);
    captions.Write(sheet.get(), cells_[i].caption, x, y, cellWidth);
    if (!cells_[i].copy) continue;
    SDL_Rect to{x, y + kCaptionHeight, cells_[i].copy->w, cells_[i].copy->h};
    SDL_BlitSurface(cells_[i].copy.get(), nullptr, sheet.get(), &to);
  }
  return SaveWhole(sheet.get(), out);
}

bool StackPictures(const std::vector<std::filesystem::path>& parts, const std::filesystem::path& out) {
  std::vector<Surface> loaded;
  int width = 1, height = 0;
  for (const auto& file : parts) {
    Surface s = Load(file);
    if (!s) return false;
    SDL_SetSurfaceBlendMode(s.get(), SDL_BLENDMODE_NONE);
    width = std::max(width, s->w);
    height += s->h;
    loaded.push_back(std::move(s));
  }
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
