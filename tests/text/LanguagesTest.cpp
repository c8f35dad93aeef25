/*
 * Guards the language list that text lookup, plural choice, fonts and lower-casing rely on.
 * FindLanguage matches a code exactly and returns the English entry for anything else, so several
 * tests compare entry addresses or codes to tell a real match from that fallback.
 * StoredLanguageCode is the lenient way in, for codes from a saved record. Expected families are
 * written out here by code, so a changed entry shows up as a difference.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include <unicode/locid.h>

#include "rules/CultureText.h"
#include "text/Languages.h"

namespace {

TEST(Languages, ThirtySevenDistinctUpperCaseCodes) {
  std::set<std::string_view> codes;
  for (const LanguageInfo& language : Languages()) {
    SCOPED_TRACE(std::string(language.code));
    ASSERT_EQ(language.code.size(), 2u);
    for (char letter : language.code) EXPECT_TRUE(letter >= 'A' && letter <= 'Z');
    // The second member of insert's result is false for a code already in the set, which exposes a
    // duplicate.
    EXPECT_TRUE(codes.insert(language.code).second);
    // The lookup must return this very entry; a wrong match or the English fallback has another
    // address.
    EXPECT_EQ(&FindLanguage(language.code), &language);
  }
  EXPECT_EQ(codes.size(), 37u);
}

// Each language's locale is one ICU knows, and it lower-cases by that
// language's rules: the dotless ı only in Turkish and Azerbaijani.
TEST(Languages, EachLocaleLowerCasesByItsLanguagesRules) {
  std::set<std::string_view> locales;
  for (const LanguageInfo& language : Languages()) {
    SCOPED_TRACE(std::string(language.code));
    const icu::Locale locale(std::string(language.locale).c_str());
    EXPECT_FALSE(locale.isBogus());
    EXPECT_TRUE(locales.insert(language.locale).second);
    std::string known;
    // ICU builds a locale even from a language code it does not know, so isBogus alone is not
    // enough. The code is also searched for in ICU's own list, which ends with a null pointer.
    for (const char* const* id = icu::Locale::getISOLanguages(); *id != nullptr; ++id) {
      if (locale.getLanguage() == std::string_view(*id)) known = *id;
    }
    EXPECT_FALSE(known.empty()) << language.locale;
    const bool dotless = language.code == "TR" || language.code == "AZ";
    EXPECT_EQ(CultureText::ToLower("HAYIR", language.locale), dotless ? "hayır" : "hayir");
  }
  EXPECT_EQ(CultureText::ToLower("EVET", FindLanguage("TR").locale), "evet");
  EXPECT_EQ(CultureText::ToLower("YO‘Q", FindLanguage("UZ").locale), "yo‘q");
  // The game's code and the ICU locale differ for these languages, so a locale cannot be derived
  // by lower-casing the code.
  EXPECT_EQ(FindLanguage("IW").locale, "he");
  EXPECT_EQ(FindLanguage("JP").locale, "ja");
  EXPECT_EQ(FindLanguage("KR").locale, "ko");
  EXPECT_EQ(FindLanguage("UA").locale, "uk");
  EXPECT_EQ(FindLanguage("XX").locale, "en");
}

TEST(Languages, CodesWithoutATableBehaveAsEnglish) {
  const LanguageInfo& english = FindLanguage("EN");
  ASSERT_EQ(english.code, "EN");
  // Matching neither trims nor folds case: " AR" and "ar" miss the Arabic entry just as "XX" does.
  for (std::string_view code : {"SP", "en", "ar", " AR", "AR ", "", "ARA", "A", "XX", "ZZ"}) {
    SCOPED_TRACE(std::string(code));
    EXPECT_EQ(&FindLanguage(code), &english);
  }
}

TEST(Languages, FontPairsByLanguageFamily) {
  struct Case {
    std::string_view code;
    FontPair fonts;
    bool rightToLeft;
  };
  const Case cases[] = {
      {"AR", FontPair::Arabic, true},   {"IW", FontPair::Hebrew, true},
      {"HI", FontPair::Hindi, false},   {"TH", FontPair::Thai, false},
      {"EN", FontPair::Default, false}, {"ZH", FontPair::Default, false},
      {"RU", FontPair::Default, false}, {"JP", FontPair::Default, false},
      {"XX", FontPair::Default, false}, {"ar", FontPair::Default, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code));
    EXPECT_EQ(FindLanguage(c.code).fonts, c.fonts);
    EXPECT_EQ(IsRightToLeft(FindLanguage(c.code).fonts), c.rightToLeft);
  }
  int rightToLeft = 0;
  // Each true adds 1, so the sum counts the right-to-left languages; a third one would also need
  // the label and font handling checked.
  for (const LanguageInfo& language : Languages()) rightToLeft += IsRightToLeft(language.fonts);
  EXPECT_EQ(rightToLeft, 2);
}

TEST(Languages, EveryCodeHasTheRuleAndFontsOfItsFamily) {
  // The families as groups of codes; every code outside them counts one / other
  // in the default fonts.
  const std::set<std::string_view> oneFewMany{"CS", "HR", "PL", "RU", "SK", "SR", "UA"};
  // A new language that belongs to one of these groups must be added here too, or the test expects
  // one / other for it.
  const std::set<std::string_view> singleForm{"AZ", "HI", "KR", "TH", "UZ", "VI", "ZH"};
  const std::set<std::string_view> oneTwoMany{"AR"};
  const auto fontsOf = [](std::string_view code) {
    if (code == "AR") return FontPair::Arabic;
    if (code == "IW") return FontPair::Hebrew;
    if (code == "HI") return FontPair::Hindi;
    if (code == "TH") return FontPair::Thai;
    return FontPair::Default;
  };
  for (const LanguageInfo& language : Languages()) {
    SCOPED_TRACE(std::string(language.code));
    const PluralRule rule = oneFewMany.contains(language.code)   ? PluralRule::OneFewMany
                            : singleForm.contains(language.code) ? PluralRule::SingleForm
                            : oneTwoMany.contains(language.code) ? PluralRule::OneTwoMany
                                                                 : PluralRule::OneOther;
    EXPECT_EQ(language.plural, rule);
    EXPECT_EQ(language.fonts, fontsOf(language.code));
  }
}

TEST(Languages, AStoredCodeBecomesOneWithATable) {
  struct Case {
    std::optional<std::string> stored;
    std::string used;
  };
  // Outer white space and case are forgiven, so "Iw\t" becomes IW, but an inner space is not. The
  // old code SP becomes ES only in capitals; "sp" ends as English.
  const Case cases[] = {
      {"SP", "ES"}, {" ru", "RU"}, {"de", "DE"}, {"Iw\t", "IW"}, {"EN", "EN"}, {"UA", "UA"},
      {"XX", "EN"}, {"sp", "EN"}, {"", "EN"}, {"  ", "EN"}, {"R U", "EN"}, {"RUS", "EN"}, {std::nullopt, "EN"},
  };
  for (const Case& c : cases) EXPECT_EQ(StoredLanguageCode(c.stored), c.used) << c.stored.value_or("(none)");
}

}  // namespace
