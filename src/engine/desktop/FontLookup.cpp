/*
 * Turns a label's font name and language into an ordered list of scripts to try, and asks
 * fontconfig for an installed font that can draw a given script. ParseFontSlot yields the pair and
 * weight, SlotScripts orders the scripts for that pair, and FindFont resolves one script to a file
 * through the kFaces table. Results are not kept here, so each FindFont call runs the match again.
 */
#include "engine/desktop/FontLookup.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <memory>

namespace engine::desktop {

namespace {

// The family and language only steer the match; the sample letter decides whether a candidate is
// accepted.
struct ScriptFace {
  FontScript script;
  std::string_view name;
  const char* family;
  const char* lang;
  char32_t sample;
};

// Debian's Noto packages: fonts-noto-core for the alphabets, fonts-noto-cjk
// for Japanese, Korean and Chinese. Noto Sans itself covers Cyrillic and Greek.
constexpr std::array<ScriptFace, 10> kFaces{{
    {FontScript::Latin, "Latin", "Noto Sans", "en", U'\u00E9'},
    {FontScript::Cyrillic, "Cyrillic", "Noto Sans", "ru", U'\u0416'},
    {FontScript::Greek, "Greek", "Noto Sans", "el", U'\u03A9'},
    {FontScript::Arabic, "Arabic", "Noto Sans Arabic", "ar", U'\u0639'},
    {FontScript::Hebrew, "Hebrew", "Noto Sans Hebrew", "he", U'\u05D0'},
    {FontScript::Devanagari, "Devanagari", "Noto Sans Devanagari", "hi", U'\u0915'},
    {FontScript::Thai, "Thai", "Noto Sans Thai", "th", U'\u0E01'},
    {FontScript::Japanese, "Japanese", "Noto Sans CJK JP", "ja", U'\u3042'},
    {FontScript::Korean, "Korean", "Noto Sans CJK KR", "ko", U'\uD55C'},
    {FontScript::Chinese, "Chinese", "Noto Sans CJK SC", "zh-cn", U'\u4E2D'},
}};

// The search result is dereferenced unchecked, so every FontScript value needs its row in kFaces.
const ScriptFace& Face(FontScript script) {
  return *std::find_if(kFaces.begin(), kFaces.end(), [&](const ScriptFace& f) { return f.script == script; });
}

struct PatternFree {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
struct FontSetFree {
  void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};
using Pattern = std::unique_ptr<FcPattern, PatternFree>;

// Gives nothing when the font lacks the sample letter or names no file; a missing index, family or
// weight just leaves the default. The strings belong to the pattern, so they are copied out before
// the caller frees it.
std::optional<FontFile> Read(FcPattern* font, char32_t sample) {
  FcCharSet* chars = nullptr;
  if (FcPatternGetCharSet(font, FC_CHARSET, 0, &chars) != FcResultMatch || !FcCharSetHasChar(chars, sample)) {
    return std::nullopt;
  }
  FcChar8* file = nullptr;
  if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
  FontFile out;
  out.path = reinterpret_cast<const char*>(file);
  int index = 0;
  if (FcPatternGetInteger(font, FC_INDEX, 0, &index) == FcResultMatch) out.index = index;
  FcChar8* family = nullptr;
  if (FcPatternGetString(font, FC_FAMILY, 0, &family) == FcResultMatch) {
    out.family = reinterpret_cast<const char*>(family);
  }
  int weight = FC_WEIGHT_REGULAR;
  // Describes the face found, not the one requested: a bold request answered by a regular or
  // semibold file leaves this false.
  if (FcPatternGetInteger(font, FC_WEIGHT, 0, &weight) == FcResultMatch) out.bold = weight >= FC_WEIGHT_BOLD;
  return out;
}

}  // namespace

std::string_view ScriptName(FontScript script) { return Face(script).name; }

std::optional<FontFile> FindFont(FontScript script, bool bold) {
  if (FcInit() == FcFalse) return std::nullopt;
  const ScriptFace& face = Face(script);
  Pattern pattern(FcPatternCreate());
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(face.family));
  FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>(face.lang));
  FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
  FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
  // Both substitutions must run before matching: the configured rules first, then defaults for
  // whatever is still unset.
  FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());

  // The best match first; when it lacks the script (the family is missing
  // and fontconfig offered a stand-in), the first of the sorted list that has it.
  FcResult result = FcResultNoMatch;
  Pattern best(FcFontMatch(nullptr, pattern.get(), &result));
  if (best) {
    if (auto found = Read(best.get(), face.sample)) return found;
  }
  std::unique_ptr<FcFontSet, FontSetFree> sorted(FcFontSort(nullptr, pattern.get(), FcFalse, nullptr, &result));
  if (!sorted) return std::nullopt;
  for (int i = 0; i < sorted->nfont; ++i) {
    // Entries of a sorted set are not complete until merged with the request; each merged pattern
    // is a new one, freed at the end of its round.
    Pattern rendered(FcFontRenderPrepare(nullptr, pattern.get(), sorted->fonts[i]));
    if (!rendered) continue;
    if (auto found = Read(rendered.get(), face.sample)) return found;
  }
  return std::nullopt;
}

FontSlot ParseFontSlot(std::string_view name) {
  FontSlot slot;
  constexpr std::string_view kBold = "Bold";
  // The strict comparison keeps a bare "Bold" whole, so it ends as an unknown name. "ArabBold"
  // becomes "Arab" with bold set.
  if (name.size() > kBold.size() && name.substr(name.size() - kBold.size()) == kBold) {
    slot.bold = true;
    name.remove_suffix(kBold.size());
  }
  if (name == "Hindi") {
    slot.pair = FontPairSlot::Hindi;
  } else if (name == "Thai") {
    slot.pair = FontPairSlot::Thai;
  } else if (name == "Arab") {
    slot.pair = FontPairSlot::Arabic;
  } else if (name == "Ivrit") {
    slot.pair = FontPairSlot::Hebrew;
  } else if (name != "Default") {
    // Drops the bold flag as well: an unknown name ending in "Bold" gives the regular default, not
    // the bold one.
    slot = FontSlot{};
  }
  return slot;
}

// Codes are compared exactly, so "jp" or an empty language takes the Chinese face.
FontScript CjkFace(std::string_view language) {
  if (language == "JP") return FontScript::Japanese;
  if (language == "KR") return FontScript::Korean;
  return FontScript::Chinese;
}

std::vector<FontScript> SlotScripts(FontPairSlot pair, std::string_view language) {
  // Japanese, Korean and Chinese write in the default slot; their CJK face
  // comes after Latin so Latin digits keep the Latin design. One face of the
  // three is enough to draw every Han character, kana and Hangul; the
  // language picks which forms the Han characters take.
  std::vector<FontScript> order{FontScript::Latin, CjkFace(language), FontScript::Arabic, FontScript::Hebrew,
                                FontScript::Devanagari, FontScript::Thai};
  FontScript first = FontScript::Latin;
  switch (pair) {
    case FontPairSlot::Default: first = FontScript::Latin; break;
    case FontPairSlot::Hindi: first = FontScript::Devanagari; break;
    case FontPairSlot::Thai: first = FontScript::Thai; break;
    case FontPairSlot::Arabic: first = FontScript::Arabic; break;
    case FontPairSlot::Hebrew: first = FontScript::Hebrew; break;
  }
  // Erasing before inserting keeps each script in the list once. Thai with "JP" gives Thai, Latin,
  // Japanese, Arabic, Hebrew, Devanagari; the default pair leaves the order unchanged.
  std::erase(order, first);
  order.insert(order.begin(), first);
  return order;
}

}  // namespace engine::desktop
