#pragma once

// A window screenshot read back from its PNG file, and boxes of window
// pixels, for the window tests' checks of what was drawn.

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "engine/Backend.h"

namespace qmtest {

struct PixelBox {
  int x0, y0, x1, y1;  // window pixels, top-left origin, x1 and y1 excluded
};

class Shot {
 public:
  explicit Shot(const std::filesystem::path& file) {
    if (SDL_Surface* loaded = IMG_Load(file.c_str())) {
      surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(loaded);
    }
  }
  // The canvas area as the backend read it (rows from the bottom up), placed
  // at (x0, y0) in a window of width x height pixels; the rest is black.
  Shot(const engine::RgbImage& canvas, int x0, int y0, int width, int height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_ == nullptr) return;
    SDL_FillRect(surface_, nullptr, SDL_MapRGB(surface_->format, 0, 0, 0));
    for (int row = 0; row < canvas.height; ++row) {
      const int y = y0 + canvas.height - 1 - row;
      if (y < 0 || y >= height) continue;
      auto* out = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface_->pixels) + y * surface_->pitch);
      for (int col = 0; col < canvas.width; ++col) {
        const int x = x0 + col;
        if (x < 0 || x >= width) continue;
        const std::uint8_t* p = canvas.At(col, row);
        out[x] = 0xFF000000u | (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
      }
    }
  }
  Shot(const Shot&) = delete;
  Shot& operator=(const Shot&) = delete;
  ~Shot() {
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
  }
  bool Ok() const { return surface_ != nullptr; }
  // Writes the picture: a BMP for a name ending in .bmp, else a PNG.
  bool Save(const std::filesystem::path& file) const {
    if (surface_ == nullptr) return false;
    return (file.extension() == ".bmp" ? SDL_SaveBMP(surface_, file.c_str()) : IMG_SavePNG(surface_, file.c_str())) == 0;
  }
  int Width() const { return surface_->w; }
  int Height() const { return surface_->h; }
  SDL_Color At(int x, int y) const {
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface_->pixels) +
                                                             y * surface_->pitch);
    const std::uint32_t p = row[x];
    return SDL_Color{static_cast<Uint8>(p >> 16), static_cast<Uint8>(p >> 8), static_cast<Uint8>(p), 255};
  }
  static bool Near(SDL_Color a, SDL_Color b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
  }
  // Pixels of the box that differ from `background`, and their bounds.
  int Ink(const PixelBox& box, SDL_Color background, PixelBox* bounds = nullptr) const {
    int count = 0;
    PixelBox b{box.x1, box.y1, box.x0, box.y0};
    for (int y = std::max(0, box.y0); y < std::min(Height(), box.y1); ++y) {
      for (int x = std::max(0, box.x0); x < std::min(Width(), box.x1); ++x) {
        if (Near(At(x, y), background, 6)) continue;
        ++count;
        b = {std::min(b.x0, x), std::min(b.y0, y), std::max(b.x1, x + 1), std::max(b.y1, y + 1)};
      }
    }
    if (bounds != nullptr) *bounds = b;
    return count;
  }

 private:
  SDL_Surface* surface_ = nullptr;
};

}  // namespace qmtest
