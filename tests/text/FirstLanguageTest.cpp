/*
 * Checks which game language a device's system language leads to on a first start. One table of
 * expected pairs drives both tests: the first compares FirstLanguageCode with it, the second
 * collects the codes it reaches and subtracts them from Languages(). What remains must be exactly
 * the languages no listed system language selects.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "engine/DeviceInfo.h"
#include "text/FirstLanguage.h"
#include "text/Languages.h"

namespace {

using enum engine::SystemLanguage;

struct Case {
  engine::SystemLanguage systemLanguage;
  std::string_view code;
};

constexpr Case kCases[] = {
    {Russian, "RU"},    {Belarusian, "RU"},        {Ukrainian, "UA"},          {Slovak, "SK"},
    {German, "DE"},     {Spanish, "ES"},           {French, "FR"},             {Italian, "IT"},
    {Polish, "PL"},     {Portuguese, "PT"},        {Chinese, "ZH"},            {ChineseSimplified, "ZH"},
    {ChineseTraditional, "ZH"}, {Indonesian, "ID"}, {Korean, "KR"},            {Turkish, "TR"},
    {Japanese, "JP"},   {Vietnamese, "VI"},        {Romanian, "RO"},           {Swedish, "SV"},
    {Danish, "DA"},     {Norwegian, "NO"},         {Finnish, "FI"},            {Greek, "EL"},
    {Hungarian, "HU"},  {Czech, "CS"},             {Bulgarian, "BG"},          {Hindi, "HI"},
    {Thai, "TH"},       {Arabic, "AR"},            {Hebrew, "IW"},
    // No table of their own: English.
    {English, "EN"},    {Dutch, "EN"},             {SerboCroatian, "EN"},      {Slovenian, "EN"},
    {Afrikaans, "EN"},  {Basque, "EN"},            {Catalan, "EN"},            {Estonian, "EN"},
    {Faroese, "EN"},    {Icelandic, "EN"},         {Latvian, "EN"},            {Lithuanian, "EN"},
    {Unknown, "EN"},
};

TEST(FirstLanguage, SystemLanguageToCode) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(engine::SystemLanguageName(c.systemLanguage)));
    EXPECT_EQ(FirstLanguageCode(c.systemLanguage), c.code);
  }
  // A value the platform added later still starts in English.
  EXPECT_EQ(FirstLanguageCode(static_cast<engine::SystemLanguage>(9999)), "EN");
}

TEST(FirstLanguage, EveryCodeHasATableAndEightAreReachedOnlyThroughTheMenu) {
  std::set<std::string_view> reached;
  for (const Case& c : kCases) {
    const std::string_view code = FirstLanguageCode(c.systemLanguage);
    // FindLanguage answers an unknown code with the English entry, so getting the same code back
    // proves that the code has an entry of its own.
    EXPECT_EQ(FindLanguage(code).code, code) << code;
    reached.insert(code);
  }
  std::set<std::string_view> menuOnly;
  for (const LanguageInfo& language : Languages()) {
    if (!reached.contains(language.code)) menuOnly.insert(language.code);
  }
  // The table reaches 29 codes, and these eight make up the 37 in Languages(). NL and SR belong
  // here because Dutch and SerboCroatian start in English; mapping either to its own code means
  // removing it from this set.
  EXPECT_EQ(menuOnly, (std::set<std::string_view>{"AZ", "HR", "KK", "MS", "NL", "SR", "TL", "UZ"}));
}

}  // namespace
