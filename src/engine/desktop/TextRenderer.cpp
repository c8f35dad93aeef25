/*
 * Turns styled text into SDL textures and keeps them for reuse. Render looks a style up in the
 * cache; on a miss, Draw opens a chain of fonts, lets LayoutText split the text into lines and
 * runs using that chain as its measure, and paints the runs into one white surface whose alpha is
 * the letters' coverage. The opened fonts and the finished textures belong to the renderer object,
 * so callers only borrow them. EndFrame moves the frame counter that Render stamps on each
 * picture, and is where old pictures and surplus fonts are released.
 */
#include "engine/desktop/TextRenderer.h"

#include <hb.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace engine::desktop {

namespace {

constexpr std::uint64_t kKeepFrames = 90;  // three seconds at 30 frames a second
// Checked in EndFrame only, so one frame may open more. Remembered failures to open count as
// entries too.
constexpr std::size_t kMaxOpenFonts = 64;

// A run without a known script is shaped as Latin. The fifth byte stays zero because
// hb_tag_to_string writes four characters and no terminator.
std::string ScriptTag(std::uint32_t script) {
  if (script == 0) return "Latn";
  char tag[5] = {};
  hb_tag_to_string(static_cast<hb_tag_t>(script), tag);
  return tag;
}

// Direction and script are state kept on the font, and one font may serve runs of both directions.
// Width and Draw both call this just before using the font, so a run is drawn with the shaping it
// was measured with.
void Prepare(TTF_Font* font, bool rightToLeft, std::uint32_t script) {
  TTF_SetFontDirection(font, rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
  TTF_SetFontScriptName(font, ScriptTag(script).c_str());
}

}  // namespace

// Rounds larger sizes to the nearest step, halves upwards, so that nearby sizes share fonts and
// pictures: 33 gives 32, 34 gives 36, 99 gives 96 and 100 gives 104. Zero and negative sizes
// become 1.
int DrawnPixelSize(int wanted) {
  if (wanted <= 32) return std::max(wanted, 1);
  if (wanted <= 96) return (wanted + 2) / 4 * 4;
  return std::min((wanted + 4) / 8 * 8, 512);
}

// The opened fonts of one style, in the slot's order of choice.
struct TextRenderer::Chain : TextMeasure {
  std::vector<TTF_Font*> fonts;

  int FontFor(char32_t c) override {
    for (std::size_t i = 0; i < fonts.size(); ++i) {
      if (TTF_GlyphIsProvided32(fonts[i], c)) return static_cast<int>(i);
    }
    // No font has the character, so the first one draws its missing-glyph shape.
    return 0;
  }
  float Width(std::u32string_view text, int font, bool rightToLeft, std::uint32_t script) override {
    if (fonts.empty() || text.empty()) return 0;
    TTF_Font* f = fonts[static_cast<std::size_t>(font)];
    Prepare(f, rightToLeft, script);
    int w = 0;
    int h = 0;
    if (TTF_SizeUTF8(f, EncodeUtf8(text).c_str(), &w, &h) != 0) return 0;
    return static_cast<float>(w);
  }
};

TextRenderer::TextRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
  if (TTF_WasInit() == 0 && TTF_Init() != 0) Log::Write(std::string("text: TTF_Init failed: ") + TTF_GetError());
}

// The SDL renderer must still exist here, since destroying it frees its textures, and SDL_ttf must
// still be initialised for the fonts to close.
TextRenderer::~TextRenderer() {
  for (auto& [key, cached] : cache_) {
    if (cached.image.texture != nullptr) SDL_DestroyTexture(cached.image.texture);
  }
  for (auto& [key, font] : fonts_) {
    if (font != nullptr) TTF_CloseFont(font);
  }
}

// Failures are stored as null: a missing font file is looked for and logged once per script and
// weight, and a file that will not open is not retried while its entry stays in fonts_. The
// returned font is valid until EndFrame clears that map.
TTF_Font* TextRenderer::Open(FontScript script, bool bold, int pixelSize) {
  const auto key = std::make_tuple(static_cast<int>(script), bold, pixelSize);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  auto fileKey = std::make_pair(static_cast<int>(script), bold);
  auto fit = files_.find(fileKey);
  if (fit == files_.end()) {
    fit = files_.emplace(fileKey, FindFont(script, bold)).first;
    if (!fit->second) Log::Write(std::string("text: no font for ") + std::string(ScriptName(script)));
  }
  TTF_Font* font = nullptr;
  if (fit->second) {
    const FontFile& file = *fit->second;
    font = TTF_OpenFontIndex(file.path.c_str(), pixelSize, file.index);
    if (font == nullptr) {
      Log::Write("text: cannot open " + file.path.string() + ": " + TTF_GetError());
    } else if (bold && !file.bold) {
      // The file found is not a bold face, so SDL_ttf thickens its glyphs instead.
      TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    }
  }
  fonts_.emplace(key, font);
  return font;
}

// Scripts without a font are left out, so a run's font index counts the fonts in this chain, not
// the slot's scripts.
TextRenderer::Chain TextRenderer::MakeChain(const TextStyle& style) {
  const FontSlot slot = ParseFontSlot(style.font);
  const bool bold = slot.bold || style.bold;
  Chain chain;
  for (FontScript script : SlotScripts(slot.pair, style.language)) {
    if (TTF_Font* font = Open(script, bold, style.pixelSize)) chain.fonts.push_back(font);
  }
  return chain;
}

namespace {
std::vector<TextLine> LayoutWith(const TextStyle& style, TextMeasure& fonts) {
  return LayoutText(DecodeUtf8(style.text),
                    style.rightToLeft ? BaseDirection::RightToLeft : BaseDirection::LeftToRight,
                    static_cast<float>(style.maxWidth), fonts, style.language);
}
}  // namespace

// The caller frees the returned surface. Runs are rendered first and merged afterwards, because
// the block's width, which alignment needs, is known only after the last line.
SDL_Surface* TextRenderer::Draw(const TextStyle& style) {
  if (style.text.empty()) return nullptr;
  Chain chain = MakeChain(style);
  if (chain.fonts.empty()) return nullptr;
  const auto lines = LayoutWith(style, chain);
  struct Placed {
    SDL_Surface* surface;
    int x;
    int y;
    std::size_t line;
  };
  std::vector<Placed> placed;
  std::vector<int> lineWidths;
  const int primarySkip = TTF_FontLineSkip(chain.fonts[0]);
  int top = 0;
  int width = 0;
  for (const TextLine& line : lines) {
    // Starting from the first font gives a line without runs its height too.
    int ascent = TTF_FontAscent(chain.fonts[0]);
    int descent = -TTF_FontDescent(chain.fonts[0]);
    for (const TextRun& run : line.runs) {
      TTF_Font* f = chain.fonts[static_cast<std::size_t>(run.font)];
      ascent = std::max(ascent, TTF_FontAscent(f));
      descent = std::max(descent, -TTF_FontDescent(f));
    }
    int x = 0;
    for (const TextRun& run : line.runs) {
      TTF_Font* f = chain.fonts[static_cast<std::size_t>(run.font)];
      Prepare(f, run.rightToLeft, run.script);
      SDL_Surface* s = TTF_RenderUTF8_Blended(f, EncodeUtf8(run.text).c_str(), SDL_Color{255, 255, 255, 255});
      if (s == nullptr) continue;
      // Puts all runs of a line on one baseline: with a line ascent of 26, a font of ascent 20
      // starts 6 pixels lower. The line's width is pushed after its runs, so lineWidths.size() is
      // still this line's index.
      placed.push_back({s, x, top + ascent - TTF_FontAscent(f), lineWidths.size()});
      x += s->w;
    }
    lineWidths.push_back(x);
    width = std::max(width, x);
    // A tall fallback font pushes the next line down: a skip of 30 with ascent 26 and descent 8
    // advances 34.
    top += std::max(primarySkip, ascent + descent);
  }
  if (width == 0 || top == 0) {
    for (auto& p : placed) SDL_FreeSurface(p.surface);
    return nullptr;
  }
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, top, 32, SDL_PIXELFORMAT_ARGB8888);
  if (out == nullptr) {
    for (auto& p : placed) SDL_FreeSurface(p.surface);
    return nullptr;
  }
  SDL_FillRect(out, nullptr, 0);
  // Runs are merged by the larger coverage, so a glyph that leans into its
  // neighbour's box is not cut off by that neighbour's transparent pixels.
  for (const Placed& p : placed) {
    // Each line sits in the block by the label's alignment.
    const int spare = width - lineWidths[p.line];
    // In a block 200 wide, a line of 150 shifts by 0, 25 or 50 pixels.
    const int shift = style.align == LineAlign::Left ? 0 : style.align == LineAlign::Center ? spare / 2 : spare;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(p.surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (s == nullptr) continue;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
      const int oy = p.y + y;
      if (oy < 0 || oy >= out->h) continue;
      const auto* src =
          reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch);
      auto* dst = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(out->pixels) + oy * out->pitch);
      for (int x = 0; x < s->w; ++x) {
        const int ox = p.x + shift + x;
        if (ox < 0 || ox >= out->w) continue;
        const std::uint32_t a = std::max(src[x] >> 24, dst[ox] >> 24);
        // Colour stays white even where alpha is 0, so scaling does not blend dark into the
        // letters' edges.
        dst[ox] = (a << 24) | 0x00FFFFFFu;
      }
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
  }
  for (auto& p : placed) SDL_FreeSurface(p.surface);
  return out;
}

// Expects 32-bit pixels with alpha in the top byte, as Draw makes them. Right and bottom are
// exclusive: ink in columns 3 to 9 gives left 3 and right 10.
std::array<int, 4> InkExtent(SDL_Surface* picture) {
  // Faint edge pixels of the antialiasing are not what a reader sees as the letter.
  constexpr std::uint32_t kSeen = 32;
  int left = picture->w, top = picture->h, right = 0, bottom = 0;
  SDL_LockSurface(picture);
  for (int y = 0; y < picture->h; ++y) {
    const auto* row =
        reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(picture->pixels) + y * picture->pitch);
    for (int x = 0; x < picture->w; ++x) {
      if ((row[x] >> 24) < kSeen) continue;
      left = std::min(left, x);
      right = std::max(right, x + 1);
      top = std::min(top, y);
      bottom = std::max(bottom, y + 1);
    }
  }
  SDL_UnlockSurface(picture);
  // With no pixel seen, the bounds keep their inverted starting values.
  if (right <= left || bottom <= top) return {0, 0, 0, 0};
  return {left, top, right, bottom};
}

TextImage TextRenderer::Render(const TextStyle& style) {
  if (style.text.empty()) return {};
  std::string key = style.text;
  // Whatever changes the picture must be in the key, or two styles would share one texture. The
  // separators keep size 12 with width 340 apart from size 123 with width 40.
  key += '\x1F' + style.font + '\x1F' + std::to_string(style.pixelSize) + '\x1F' + std::to_string(style.maxWidth) +
         '\x1F' + (style.bold ? 'b' : '-') + (style.rightToLeft ? 'r' : '-') +
         static_cast<char>('0' + static_cast<int>(style.align)) +
         static_cast<char>('A' + static_cast<int>(CjkFace(style.language))) + '\x1F' + style.language;
  auto it = cache_.find(key);
  if (it == cache_.end()) {
    Cached cached;
    if (SDL_Surface* surface = renderer_ != nullptr ? Draw(style) : nullptr) {
      cached.image.texture = SDL_CreateTextureFromSurface(renderer_, surface);
      cached.image.width = surface->w;
      cached.image.height = surface->h;
      const auto ink = InkExtent(surface);
      cached.image.inkLeft = ink[0];
      cached.image.inkTop = ink[1];
      cached.image.inkRight = ink[2];
      cached.image.inkBottom = ink[3];
      if (cached.image.texture != nullptr) SDL_SetTextureBlendMode(cached.image.texture, SDL_BLENDMODE_BLEND);
      SDL_FreeSurface(surface);
    }
    // An empty result is cached as well, so text that cannot be drawn is not laid out again each
    // frame.
    it = cache_.emplace(std::move(key), cached).first;
  }
  it->second.lastUsed = frame_;
  return it->second.image;
}

void TextRenderer::EndFrame() {
  ++frame_;
  // Fonts are reopened on demand; only the pictures outlive a frame.
  if (fonts_.size() > kMaxOpenFonts) {
    for (auto& [key, font] : fonts_) {
      if (font != nullptr) TTF_CloseFont(font);
    }
    fonts_.clear();
  }
  for (auto it = cache_.begin(); it != cache_.end();) {
    // A picture last used in frame 10 is kept at frame 100 and destroyed at 101.
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      if (it->second.image.texture != nullptr) SDL_DestroyTexture(it->second.image.texture);
      it = cache_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine::desktop
