/*
 * Chooses a new player's language code from the system language the device reports. The codes must
 * be spelt exactly as in the language table, because a lookup there falls back to the English row
 * for any other spelling. Several system languages may share a code, and those without a case of
 * their own get English.
 */
#include "text/FirstLanguage.h"

#include "engine/Engine.h"

std::string_view FirstLanguageCode(engine::SystemLanguage systemLanguage) {
  using enum engine::SystemLanguage;
  switch (systemLanguage) {
    case Russian:
    case Belarusian:         return "RU";
    // The table's own code, not the locale's "uk"; likewise "KR", "JP" and "IW" below stand for
    // the locales "ko", "ja" and "he".
    case Ukrainian:          return "UA";
    case Slovak:             return "SK";
    case German:             return "DE";
    case Spanish:            return "ES";
    case French:             return "FR";
    case Italian:            return "IT";
    case Polish:             return "PL";
    case Portuguese:         return "PT";
    // All three Chinese values share the single "ZH" table, whose locale is zh_Hans.
    case Chinese:
    case ChineseSimplified:
    case ChineseTraditional: return "ZH";
    case Indonesian:         return "ID";
    case Korean:             return "KR";
    case Turkish:            return "TR";
    case Japanese:           return "JP";
    case Vietnamese:         return "VI";
    case Romanian:           return "RO";
    case Swedish:            return "SV";
    case Danish:             return "DA";
    case Norwegian:          return "NO";
    case Finnish:            return "FI";
    case Greek:              return "EL";
    case Hungarian:          return "HU";
    case Czech:              return "CS";
    case Bulgarian:          return "BG";
    case Hindi:              return "HI";
    case Thai:               return "TH";
    case Arabic:             return "AR";
    case Hebrew:             return "IW";
    default:                 return "EN";
  }
}

std::string SelectDefaultLanguage() {
  // No engine, no platform to report a language: as with none reported, English.
  if (!engine::Engine::HasCurrent()) return "EN";
  // The view is copied into a string of its own, which the caller keeps.
  return std::string(FirstLanguageCode(engine::Engine::Current().Device().systemLanguage));
}
