// The game manager's text operations: the lookup, the label writer and the
// plural chooser, each reading the player's language from the save record at
// every call, so a language switch takes effect at the next one.

#include <string>
#include <string_view>

#include "shell/GameManager.h"
#include "text/LabelWriter.h"
#include "text/Languages.h"
#include "text/PluralForms.h"
#include "text/TextLookup.h"
#include "text/TranslateNumbers.h"

namespace {

// A missing code is a code without a table, like any other.
std::string_view CurrentLanguage() {
  const auto& language = GameManager::gUserData.UserLanguage;
  return language ? std::string_view(*language) : std::string_view();
}

}  // namespace

const std::string& GameManager::GetTranslate(std::string_view key) {
  return TextLookup::Translate(CurrentLanguage(), key);
}

std::string StaticUtils::TranslateNumbers(int num, std::string_view form1, std::string_view form2,
                                          std::string_view form5) {
  return std::string(ChoosePluralText(CurrentLanguage(), num, form1, form2, form5));
}

void GameManager::LocalizeUniversal(engine::Label* text, engine::Label* rtlText,
                                    const std::string& localizedText, bool is_bold) {
  const LabelFonts fonts{fontDefault, fontDefaultBold, fontHindi, fontHindiBold, fontThai,
                         fontThaiBold, fontArab,    fontArabBold,    fontIvrit, fontIvritBold};
  WriteLabelPair(CurrentLanguage(), fonts, text, rtlText, localizedText, is_bold);
}

engine::Label* GameManager::Localize(engine::Label* text, const std::string& /*key*/, bool /*is_bold*/,
                                     const std::map<std::string, std::string>& /*replacements*/,
                                     const std::string& /*string_only*/) {
  return text;
}
