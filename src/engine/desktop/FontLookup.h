#pragma once

// Finds the font files of the scripts the game writes in, through
// fontconfig, and groups them into the ten font slots a label names.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::desktop {

enum class FontScript { Latin, Cyrillic, Greek, Arabic, Hebrew, Devanagari, Thai, Japanese, Korean, Chinese };

inline constexpr std::array kAllFontScripts{
    FontScript::Latin, FontScript::Cyrillic,   FontScript::Greek, FontScript::Arabic,   FontScript::Hebrew,
    FontScript::Devanagari, FontScript::Thai, FontScript::Japanese, FontScript::Korean, FontScript::Chinese};

std::string_view ScriptName(FontScript script);

struct FontFile {
  std::filesystem::path path;
  int index = 0;  // face inside a collection (.ttc)
  std::string family;
  bool bold = false;  // the file is a bold face (else bold is synthesised)
  friend bool operator==(const FontFile&, const FontFile&) = default;
};

// The font fontconfig gives for the script, checked to draw its sample
// letter; none when no installed font does.
std::optional<FontFile> FindFont(FontScript script, bool bold);

// The ten font names a label's font field may hold, the game's own: a pair
// per writing ("Default", "Hindi", "Thai", "Arab", "Ivrit"), its bold face
// named with "Bold" after it. Any other name (the empty one too) is the
// default pair.
enum class FontPairSlot { Default, Hindi, Thai, Arabic, Hebrew };
struct FontSlot {
  FontPairSlot pair = FontPairSlot::Default;
  bool bold = false;
};
FontSlot ParseFontSlot(std::string_view name);
inline constexpr std::array<std::string_view, 10> kFontSlotNames{
    "Default", "DefaultBold", "Hindi", "HindiBold", "Thai", "ThaiBold", "Arab", "ArabBold", "Ivrit", "IvritBold"};

// The CJK face for a label written in `language` (a language code): "JP" the
// Japanese face, "KR" the Korean one, every other code the simplified-Chinese
// face.
FontScript CjkFace(std::string_view language);

// The scripts a slot tries, first choice first: the slot's own script, Latin,
// the language's CJK face, then the other alphabets. Every script a label may
// meet is in each list, so a stray letter of another script still finds a font.
std::vector<FontScript> SlotScripts(FontPairSlot pair, std::string_view language = {});

}  // namespace engine::desktop
