// Drawing work that needs no display: the canvas fit, placeholder captions
// and colours, and text pictures drawn through a software renderer.

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/desktop/FontLookup.h"
#include "engine/desktop/SceneDrawer.h"
#include "engine/desktop/TextRenderer.h"

namespace engine::desktop {
namespace {

struct FitCase {
  int width, height;
  Viewport expected;
};

TEST(FitCanvas, FillsPortraitWindowsAndCentresTheRest) {
  const FitCase cases[] = {
      {540, 960, {0, 0, 540, 960}},    // 9:16
      {600, 900, {0, 0, 600, 900}},    // 2:3, inside the range
      {300, 400, {0, 0, 300, 400}},    // 3:4, the widest that still fills
      {900, 600, {225, 0, 450, 600}},  // landscape: bars left and right
      {800, 800, {100, 0, 600, 800}},  // square
      {432, 1100, {0, 0, 432, 1100}},  // taller than 21:9: filled too
      {400, 1200, {0, 0, 400, 1200}},  // 3:1
      {200, 1400, {0, 0, 200, 1400}},  // 7:1: still no bars above and below
      {0, 0, {0, 0, 1, 1}},            // a minimised window still gives an area
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    const Viewport v = FitCanvas(c.width, c.height, 4.0f / 3.0f);
    EXPECT_EQ(v.x, c.expected.x);
    EXPECT_EQ(v.y, c.expected.y);
    EXPECT_EQ(v.width, c.expected.width);
    EXPECT_EQ(v.height, c.expected.height);
  }
}

TEST(Placeholder, CaptionIsTheShortNameOfTheSprite) {
  const std::pair<std::string, std::string> cases[] = {
      {"fish_pike", "fish pike"},
      {"ui/buttons/btn_ok", "btn ok"},
      {"a_very_long_sprite_name", "a very long s\u2026"},
      {"\u0441\u0443\u043f_\u0441\u0438\u043b\u044b_\u0438_\u0431\u043e\u0434\u0440\u043e\u0441\u0442\u0438",
       "\u0441\u0443\u043f \u0441\u0438\u043b\u044b \u0438 \u0431\u043e\u2026"},  // cut by letters, not bytes
      {"", ""},
  };
  for (const auto& [sprite, caption] : cases) EXPECT_EQ(PlaceholderCaption(sprite), caption) << sprite;
}

TEST(Placeholder, TintIsStablePerNameAndLight) {
  EXPECT_EQ(PlaceholderTint("sMoney"), PlaceholderTint("sMoney"));
  EXPECT_FALSE(PlaceholderTint("sMoney") == PlaceholderTint("sFeeder"));
  for (const char* name : {"sMoney", "sFeeder", "sKlima", "fish_pike", ""}) {
    const Color c = PlaceholderTint(name);
    // Light enough for the dark caption to read on it.
    EXPECT_GT(0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b, 0.5f) << name;
  }
}

// Sprites and clips share the rule, so no name reaches a file outside the
// asset folder, whichever of the two asks.
TEST(AssetName, StaysInsideTheAssetFolder) {
  for (const char* name : {"Fish1", "ui/Button_Ok", "Click..2", "music/night.v2"}) {
    EXPECT_TRUE(IsSafeAssetName(name)) << name;
  }
  for (const char* name : {"", "..", "../save", "ui/../../save", "/etc/passwd", "ui\\..\\save", "ui/.."}) {
    EXPECT_FALSE(IsSafeAssetName(name)) << name;
  }
}

TEST(DrawnPixelSize, ExactWhenSmallThenOnALadder) {
  const std::pair<int, int> cases[] = {{0, 1},   {1, 1},   {12, 12}, {32, 32},   {33, 32},   {34, 36},
                                       {50, 52}, {96, 96}, {97, 96}, {101, 104}, {900, 512}};
  for (const auto& [wanted, drawn] : cases) EXPECT_EQ(DrawnPixelSize(wanted), drawn) << wanted;
  // Never more than 6 % from the size asked for, within the ladder.
  for (int wanted = 1; wanted <= 512; ++wanted) {
    EXPECT_LE(std::abs(DrawnPixelSize(wanted) - wanted) * 100, 6 * wanted) << wanted;
  }
}

// Text pictures drawn into memory, read column by column.
class TextPicture : public ::testing::Test {
 protected:
  struct Columns {
    int width = 0;
    int height = 0;
    std::vector<bool> ink;  // a column with a pixel of at least half coverage
    // Empty columns between the first and the last inked one.
    int Gaps() const {
      int first = -1, last = -1;
      for (int x = 0; x < width; ++x) {
        if (ink[static_cast<std::size_t>(x)]) {
          if (first < 0) first = x;
          last = x;
        }
      }
      int gaps = 0;
      for (int x = first; x >= 0 && x <= last; ++x) gaps += ink[static_cast<std::size_t>(x)] ? 0 : 1;
      return gaps;
    }
  };

  Columns Read(const TextStyle& style) {
    Columns c;
    SDL_Surface* s = text_.Draw(style);
    if (s == nullptr) return c;
    c.width = s->w;
    c.height = s->h;
    c.ink.assign(static_cast<std::size_t>(s->w), false);
    for (int y = 0; y < s->h; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch);
      for (int x = 0; x < s->w; ++x) {
        if ((row[x] >> 24) >= 128) c.ink[static_cast<std::size_t>(x)] = true;
      }
    }
    SDL_FreeSurface(s);
    return c;
  }

  static TextStyle Style(std::string text, std::string font = "Default", bool rtl = false) {
    TextStyle style;
    style.text = std::move(text);
    style.font = std::move(font);
    style.rightToLeft = rtl;
    style.pixelSize = 48;
    return style;
  }

  TextRenderer text_{nullptr};
};

// Shaping joins Arabic letters into one connected word; the same letters
// kept apart by zero-width non-joiners stand as separate shapes.
TEST_F(TextPicture, ArabicLettersJoin) {
  const Columns joined = Read(Style("\u0633\u0633\u0633\u0633", "Arab", true));
  const Columns apart = Read(Style("\u0633\u200C\u0633\u200C\u0633\u200C\u0633", "Arab", true));
  ASSERT_GT(joined.width, 0);
  ASSERT_GT(apart.width, 0);
  EXPECT_EQ(joined.Gaps(), 0);
  EXPECT_GT(apart.Gaps(), 0);
  EXPECT_LT(joined.width, apart.width);
}

TEST_F(TextPicture, EveryScriptDrawsInk) {
  const std::pair<const char*, const char*> samples[] = {
      {"Latin", "Caught"},        {"Cyrillic", "\u0420\u044b\u0431\u0430"}, {"Greek", "\u03a8\u03ac\u03c1\u03b9"},
      {"Arabic", "\u0633\u0645\u0643"}, {"Hebrew", "\u05d3\u05d2"},        {"Devanagari", "\u092e\u091b\u0932\u0940"},
      {"Thai", "\u0e1b\u0e25\u0e32"},   {"Japanese", "\u3055\u304b\u306a"}, {"Korean", "\ubb3c\uace0\uae30"},
      {"Chinese", "\u9c7c"},
  };
  for (const auto& [script, text] : samples) {
    SCOPED_TRACE(script);
    const Columns c = Read(Style(text));
    ASSERT_GT(c.width, 0);
    int inked = 0;
    for (bool b : c.ink) inked += b ? 1 : 0;
    // Each letter is at least a few columns of ink: no empty boxes, no blanks.
    EXPECT_GT(inked, c.width / 3);
  }
}

// The same Han character takes the forms of the label's language: 返 and 次
// are drawn differently by the Japanese, Korean and simplified-Chinese faces.
TEST_F(TextPicture, HanCharactersTakeTheFormsOfTheLabelsLanguage) {
  const auto pixels = [this](const std::string& text, const std::string& language, const std::string& font) {
    TextStyle style = Style(text, font);
    style.language = language;
    SDL_Surface* s = text_.Draw(style);
    std::vector<std::uint8_t> alpha;
    if (s == nullptr) return alpha;
    for (int y = 0; y < s->h; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch);
      for (int x = 0; x < s->w; ++x) alpha.push_back(static_cast<std::uint8_t>(row[x] >> 24));
    }
    SDL_FreeSurface(s);
    return alpha;
  };
  for (const std::string font : {"Default", "DefaultBold"}) {
    SCOPED_TRACE(font);
    const std::string han = "\u8FD4\u6B21";
    const auto jp = pixels(han, "JP", font);
    const auto zh = pixels(han, "ZH", font);
    const auto kr = pixels(han, "KR", font);
    ASSERT_FALSE(jp.empty());
    ASSERT_FALSE(zh.empty());
    ASSERT_FALSE(kr.empty());
    EXPECT_NE(jp, zh);
    EXPECT_NE(kr, zh);
    EXPECT_NE(kr, jp);
    // Every code that is neither Japanese nor Korean draws the Chinese forms.
    EXPECT_EQ(pixels(han, "EN", font), zh);
    EXPECT_EQ(pixels(han, "", font), zh);
    // Latin letters stay in the Latin face whatever the language.
    EXPECT_EQ(pixels("Rod 12", "JP", font), pixels("Rod 12", "ZH", font));
  }
}

// A label draws its Han characters with its language's face itself: cut to
// its ink, the picture is the one that face alone draws.
TEST_F(TextPicture, EachCjkLabelDrawsHanInItsOwnFace) {
  // The coverage inside the box of the pixels with ink, row by row.
  const auto cropped = [](SDL_Surface* surface) {
    std::vector<std::uint8_t> out;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (s == nullptr) return out;
    const auto alpha = [s](int x, int y) {
      return static_cast<std::uint8_t>(
          reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch)[x] >> 24);
    };
    int left = s->w, right = -1, top = s->h, bottom = -1;
    for (int y = 0; y < s->h; ++y) {
      for (int x = 0; x < s->w; ++x) {
        if (alpha(x, y) == 0) continue;
        left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
      }
    }
    for (int y = top; y <= bottom; ++y) {
      for (int x = left; x <= right; ++x) out.push_back(alpha(x, y));
    }
    out.push_back(static_cast<std::uint8_t>(right - left));  // the width, so rows cannot shift unseen
    SDL_FreeSurface(s);
    return out;
  };
  TTF_Init();
  const std::string han = "\u6B21";
  std::vector<std::vector<std::uint8_t>> drawn;
  for (const auto& [language, face] : {std::pair{"KR", FontScript::Korean}, std::pair{"JP", FontScript::Japanese},
                                       std::pair{"ZH", FontScript::Chinese}}) {
    SCOPED_TRACE(language);
    const auto file = FindFont(face, false);
    ASSERT_TRUE(file.has_value());
    TTF_Font* alone = TTF_OpenFontIndex(file->path.c_str(), 48, file->index);
    ASSERT_NE(alone, nullptr);
    SDL_Surface* own = TTF_RenderUTF8_Blended(alone, han.c_str(), SDL_Color{255, 255, 255, 255});
    TTF_CloseFont(alone);
    ASSERT_NE(own, nullptr);
    TextStyle style = Style(han);
    style.language = language;
    SDL_Surface* label = text_.Draw(style);
    ASSERT_NE(label, nullptr);
    const auto expected = cropped(own);
    EXPECT_EQ(cropped(label), expected);
    drawn.push_back(expected);
    SDL_FreeSurface(own);
    SDL_FreeSurface(label);
  }
  TTF_Quit();
  // The three faces really draw the character apart, or the check above could not fail.
  EXPECT_NE(drawn[0], drawn[1]);
  EXPECT_NE(drawn[0], drawn[2]);
  EXPECT_NE(drawn[1], drawn[2]);
}

TEST_F(TextPicture, LongTextWrapsInsideItsWidth) {
  TextStyle style = Style("Cast the line at dawn and wait for the bite");
  const Columns one = Read(style);
  style.maxWidth = 400;
  const Columns wrapped = Read(style);
  EXPECT_LE(wrapped.width, 400);
  EXPECT_GE(wrapped.height, 2 * one.height);
}

TEST_F(TextPicture, EmptyTextHasNoPicture) {
  EXPECT_EQ(text_.Draw(Style("")), nullptr);
  EXPECT_EQ(text_.Draw(Style("   ")), nullptr);
}

}  // namespace
}  // namespace engine::desktop
