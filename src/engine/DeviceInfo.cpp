/*
 * Maps POSIX locale names to SystemLanguage values and those values to printable names, and keeps
 * the device id of a data folder. Both language lookups scan constant tables from the front and
 * end in Unknown when nothing matches, so an odd input gives a value and not an error. The id
 * takes another path: it is read from the folder, checked against its exact form, and drawn and
 * stored anew when that check fails.
 */
#include "engine/DeviceInfo.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <random>
#include <utility>

#include "engine/DataFolder.h"

namespace engine {
namespace {

// The length is written by hand, so a new row has to raise it. Too small a length does not
// compile, while too large a one adds rows that pair Unknown with an empty name.
constexpr std::array<std::pair<SystemLanguage, std::string_view>, 44> kNames{{
    {SystemLanguage::Unknown, "Unknown"},
    {SystemLanguage::Afrikaans, "Afrikaans"},
    {SystemLanguage::Arabic, "Arabic"},
    {SystemLanguage::Basque, "Basque"},
    {SystemLanguage::Belarusian, "Belarusian"},
    {SystemLanguage::Bulgarian, "Bulgarian"},
    {SystemLanguage::Catalan, "Catalan"},
    {SystemLanguage::Chinese, "Chinese"},
    {SystemLanguage::ChineseSimplified, "ChineseSimplified"},
    {SystemLanguage::ChineseTraditional, "ChineseTraditional"},
    {SystemLanguage::Czech, "Czech"},
    {SystemLanguage::Danish, "Danish"},
    {SystemLanguage::Dutch, "Dutch"},
    {SystemLanguage::English, "English"},
    {SystemLanguage::Estonian, "Estonian"},
    {SystemLanguage::Faroese, "Faroese"},
    {SystemLanguage::Finnish, "Finnish"},
    {SystemLanguage::French, "French"},
    {SystemLanguage::German, "German"},
    {SystemLanguage::Greek, "Greek"},
    {SystemLanguage::Hebrew, "Hebrew"},
    {SystemLanguage::Hindi, "Hindi"},
    {SystemLanguage::Hungarian, "Hungarian"},
    {SystemLanguage::Icelandic, "Icelandic"},
    {SystemLanguage::Indonesian, "Indonesian"},
    {SystemLanguage::Italian, "Italian"},
    {SystemLanguage::Japanese, "Japanese"},
    {SystemLanguage::Korean, "Korean"},
    {SystemLanguage::Latvian, "Latvian"},
    {SystemLanguage::Lithuanian, "Lithuanian"},
    {SystemLanguage::Norwegian, "Norwegian"},
    {SystemLanguage::Polish, "Polish"},
    {SystemLanguage::Portuguese, "Portuguese"},
    {SystemLanguage::Romanian, "Romanian"},
    {SystemLanguage::Russian, "Russian"},
    {SystemLanguage::SerboCroatian, "SerboCroatian"},
    {SystemLanguage::Slovak, "Slovak"},
    {SystemLanguage::Slovenian, "Slovenian"},
    {SystemLanguage::Spanish, "Spanish"},
    {SystemLanguage::Swedish, "Swedish"},
    {SystemLanguage::Thai, "Thai"},
    {SystemLanguage::Turkish, "Turkish"},
    {SystemLanguage::Ukrainian, "Ukrainian"},
    {SystemLanguage::Vietnamese, "Vietnamese"},
}};

// ISO 639 codes; Serbian, Croatian and Bosnian share the one platform value.
constexpr std::array<std::pair<std::string_view, SystemLanguage>, 46> kCodes{{
    {"af", SystemLanguage::Afrikaans}, {"ar", SystemLanguage::Arabic},
    {"eu", SystemLanguage::Basque}, {"be", SystemLanguage::Belarusian},
    {"bg", SystemLanguage::Bulgarian}, {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech}, {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch}, {"en", SystemLanguage::English},
    {"et", SystemLanguage::Estonian}, {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish}, {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German}, {"el", SystemLanguage::Greek},
    {"he", SystemLanguage::Hebrew}, {"iw", SystemLanguage::Hebrew},
    {"hi", SystemLanguage::Hindi}, {"hu", SystemLanguage::Hungarian},
    {"is", SystemLanguage::Icelandic}, {"id", SystemLanguage::Indonesian},
    {"in", SystemLanguage::Indonesian}, {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese}, {"ko", SystemLanguage::Korean},
    {"lv", SystemLanguage::Latvian}, {"lt", SystemLanguage::Lithuanian},
    {"nb", SystemLanguage::Norwegian}, {"nn", SystemLanguage::Norwegian},
    {"no", SystemLanguage::Norwegian}, {"pl", SystemLanguage::Polish},
    {"pt", SystemLanguage::Portuguese}, {"ro", SystemLanguage::Romanian},
    {"ru", SystemLanguage::Russian}, {"sr", SystemLanguage::SerboCroatian},
    {"hr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian},
    {"sk", SystemLanguage::Slovak}, {"sl", SystemLanguage::Slovenian},
    {"es", SystemLanguage::Spanish}, {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai}, {"tr", SystemLanguage::Turkish},
    {"uk", SystemLanguage::Ukrainian}, {"vi", SystemLanguage::Vietnamese},
}};

}  // namespace

// Compares just the language part, in lower case. "ru_RU.UTF-8" becomes "ru_ru.utf-8", is cut to
// "ru" and matches the Russian row; "C" becomes "c", matches no row and gives Unknown, as an empty
// name does.
SystemLanguage SystemLanguageFromLocale(std::string_view locale) {
  std::string lower;
  // The cast to unsigned char is needed because tolower is undefined for a negative char other
  // than EOF.
  for (char c : locale) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // With none of these separators end is npos, and substr(0, npos) then takes the whole name.
  const auto end = lower.find_first_of("_-.@");
  const std::string code = lower.substr(0, end);
  // Chinese has no row in kCodes because its language code alone does not settle the script.
  if (code == "zh") {
    // Traditional script where the region or script says so; simplified otherwise.
    const std::string rest = end == std::string::npos ? "" : lower.substr(end);
    // Each mark may stand anywhere after the code, so "zh_TW.UTF-8" and "zh-Hant" both count as
    // traditional.
    if (rest.find("tw") != std::string::npos || rest.find("hk") != std::string::npos ||
        rest.find("mo") != std::string::npos || rest.find("hant") != std::string::npos) {
      return SystemLanguage::ChineseTraditional;
    }
    // A bare "zh" ends here too, so the plain Chinese value does not come out of this function.
    return SystemLanguage::ChineseSimplified;
  }
  for (const auto& [iso, language] : kCodes) {
    if (iso == code) return language;
  }
  return SystemLanguage::Unknown;
}

// The view points at a string literal and stays valid for the whole run. A number outside the
// enumeration also gives "Unknown".
std::string_view SystemLanguageName(SystemLanguage language) {
  for (const auto& [value, name] : kNames) {
    if (value == language) return name;
  }
  return "Unknown";
}

// A missing, unreadable or malformed file leads to the same result: a new id that replaces what
// was there. A failed write throws, so an id that could not be stored is not returned.
std::string LoadOrCreateDeviceId(const std::filesystem::path& dataFolder) {
  const auto file = dataFolder / "device-id";
  if (auto stored = ReadWholeFile(file)) {
    // The file is written with a newline behind the id, so 33 bytes on disk come back to the 32
    // checked below.
    std::string id = *stored;
    while (!id.empty() && std::isspace(static_cast<unsigned char>(id.back()))) id.pop_back();
    // Lower-case digits are refused as well, since the id is promised in upper case; such a file
    // gets a new id.
    const bool wellFormed = id.size() == 32 && std::all_of(id.begin(), id.end(), [](char c) {
      return std::isdigit(static_cast<unsigned char>(c)) || (c >= 'A' && c <= 'F');
    });
    if (wellFormed) return id;
  }
  std::random_device device;
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string id;
  // Each draw keeps four bits, so 32 draws make 128 bits. The generator's range is a multiple of
  // 16, which leaves every digit equally likely; a remainder of 11 gives B.
  for (int i = 0; i < 32; ++i) id += kHex[device() % 16];
  WriteFileAtomically(file, id + "\n");
  return id;
}

}  // namespace engine
