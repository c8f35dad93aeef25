#pragma once

// Draws label texts into textures with SDL_ttf: the layout splits the text
// into runs (TextLayout.h), each run is shaped by HarfBuzz with its own
// direction and script, and the runs are put side by side in visual order.
// Pictures are cached by everything that shapes them and dropped once unused
// for a while.

#include <SDL.h>
#include <SDL_ttf.h>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/desktop/FontLookup.h"
#include "engine/desktop/TextLayout.h"

namespace engine::desktop {

enum class LineAlign { Left, Center, Right };

struct TextStyle {
  std::string text;
  std::string font;  // a slot name; anything else is the default slot
  bool bold = false;
  bool rightToLeft = false;
  std::string language;  // the label's language code: picks the CJK face
  int pixelSize = 36;
  int maxWidth = 0;  // pixels; 0 keeps each paragraph on one line
  LineAlign align = LineAlign::Center;
};

// The size a text is drawn at for a wanted pixel size: exact up to 32, then
// on a coarser ladder, so a label that grows in a tween is not drawn (and its
// fonts opened) anew at every size it passes; the picture is scaled by the
// small remainder.
int DrawnPixelSize(int wanted);

struct TextImage {
  SDL_Texture* texture = nullptr;  // white on transparent; null for an empty text
  int width = 0;
  int height = 0;
  // The letters' own extent in the picture (pixels, right and bottom
  // excluded): the picture's line boxes reach past it by the fonts' ascent
  // and descent, which in Arabic or Devanagari faces is most of a line.
  int inkLeft = 0, inkTop = 0, inkRight = 0, inkBottom = 0;
};

// The extent of the pixels of `picture` (ARGB8888) that show, as
// {left, top, right, bottom}; all zero when none does.
std::array<int, 4> InkExtent(SDL_Surface* picture);

class TextRenderer {
 public:
  // `renderer` may be null when only Draw and Layout are used.
  explicit TextRenderer(SDL_Renderer* renderer);
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // The texture stays valid until EndFrame drops it.
  TextImage Render(const TextStyle& style);
  // The picture itself: white, its alpha the coverage; null for an empty
  // text. The caller frees it. Needs no renderer.
  SDL_Surface* Draw(const TextStyle& style);
  // Called once a frame; frees the pictures of texts not drawn lately.
  void EndFrame();

 private:
  struct Chain;
  Chain MakeChain(const TextStyle& style);
  TTF_Font* Open(FontScript script, bool bold, int pixelSize);

  struct Cached {
    TextImage image;
    std::uint64_t lastUsed = 0;
  };
  SDL_Renderer* renderer_;
  std::map<std::pair<int, bool>, std::optional<FontFile>> files_;
  std::map<std::tuple<int, bool, int>, TTF_Font*> fonts_;
  std::map<std::string, Cached> cache_;
  std::uint64_t frame_ = 0;
};

}  // namespace engine::desktop
