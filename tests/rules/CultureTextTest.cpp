#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/DeviceInfo.h"
#include "engine/Engine.h"
#include "rules/CultureText.h"
#include "support/CaseNames.h"
#include "support/HeadlessEngine.h"

namespace {

using Names = std::vector<std::string>;

struct SortCase {
  const char* culture;
  Names input;
  Names sorted;
};

class CultureSort : public ::testing::TestWithParam<SortCase> {};

TEST_P(CultureSort, OrdersByTheCulturesCollation) {
  Names names = GetParam().input;
  CultureText::StableSort(names, GetParam().culture);
  EXPECT_EQ(names, GetParam().sorted);
}

INSTANTIATE_TEST_SUITE_P(
    Cultures, CultureSort,
    ::testing::Values(
        // German files a-umlaut with a; Swedish puts it after z.
        SortCase{"de", {"Zander", "\xC3\x84sche", "Aal"}, {"Aal", "\xC3\x84sche", "Zander"}},
        SortCase{"sv", {"Zander", "\xC3\x84sche", "Aal"}, {"Aal", "Zander", "\xC3\x84sche"}},
        // Case-sensitive, yet not by code point: lower case before upper, both
        // before the next letter (a byte compare would put every capital first).
        SortCase{"en", {"bream", "Bream", "Asp", "asp"}, {"asp", "Asp", "bream", "Bream"}},
        // Cyrillic and Latin names in one list: Russian files its own script first.
        SortCase{"ru", {"\xD0\xA9\xD1\x83\xD0\xBA\xD0\xB0", "Carp", "\xD0\x90\xD0\xBC\xD1\x83\xD1\x80"},
                 {"\xD0\x90\xD0\xBC\xD1\x83\xD1\x80", "\xD0\xA9\xD1\x83\xD0\xBA\xD0\xB0", "Carp"}},
        SortCase{"en", {"\xD0\xA9\xD1\x83\xD0\xBA\xD0\xB0", "Carp", "\xD0\x90\xD0\xBC\xD1\x83\xD1\x80"},
                 {"Carp", "\xD0\x90\xD0\xBC\xD1\x83\xD1\x80", "\xD0\xA9\xD1\x83\xD0\xBA\xD0\xB0"}},
        SortCase{"en", {}, {}},
        SortCase{"en", {"Perch"}, {"Perch"}}),
    [](const auto& info) { return qmtest::CaseName(info.param.culture, info.index); });

TEST(CultureSortStability, EqualNamesKeepTheirOrder) {
  // Records with the same display name must stay in their first-seen order.
  std::vector<std::pair<std::string, int>> rows{{"Roach", 1}, {"Carp", 2}, {"Roach", 3}, {"Carp", 4}, {"Roach", 5}};
  CultureText::StableSortBy(rows, [](const auto& r) -> const std::string& { return r.first; }, "en");
  std::vector<int> ids;
  for (const auto& r : rows) ids.push_back(r.second);
  EXPECT_EQ(ids, (std::vector<int>{2, 4, 1, 3, 5}));
}

TEST(CultureSortStability, CaseBlindOrderKeepsNamesThatDifferOnlyInCaseInListOrder) {
  // Lure names written "spoon" and "Spoon" are one name to the player: they
  // sort together and keep catalog order, and accents still count.
  std::vector<std::pair<std::string, int>> rows{
      {"spoon", 1}, {"Wobbler", 2}, {"Spoon", 3}, {"\xC3\xA9" "clair", 4}, {"eclair", 5}, {"SPOON", 6}, {"wobbler", 7}};
  CultureText::StableSortBy(rows, [](const auto& r) -> const std::string& { return r.first; }, "en",
                            CultureText::Case::Insensitive);
  std::vector<int> ids;
  for (const auto& r : rows) ids.push_back(r.second);
  EXPECT_EQ(ids, (std::vector<int>{5, 4, 1, 3, 6, 2, 7}));
  EXPECT_EQ(CultureText::Compare("Spoon", "spoon", "en", CultureText::Case::Insensitive), 0);
  // The case-sensitive order of the same culture is not disturbed by the other one's cache.
  EXPECT_LT(CultureText::Compare("spoon", "Spoon", "en"), 0);
  EXPECT_LT(CultureText::Compare("\xC3\xA9", "f", "en", CultureText::Case::Insensitive), 0);
}

TEST(CultureCompare, SignFollowsOrder) {
  EXPECT_LT(CultureText::Compare("a", "B", "en"), 0);
  EXPECT_GT(CultureText::Compare("b", "A", "en"), 0);
  EXPECT_LT(CultureText::Compare("a", "A", "en"), 0);
  EXPECT_EQ(CultureText::Compare("Pike", "Pike", "en"), 0);
  // Switching cultures between calls must not reuse the previous collator.
  EXPECT_LT(CultureText::Compare("\xC3\x84", "Z", "de"), 0);
  EXPECT_GT(CultureText::Compare("\xC3\x84", "Z", "sv"), 0);
}

struct LowerCase {
  const char* culture;
  const char* text;
  const char* lower;
};

class CultureLower : public ::testing::TestWithParam<LowerCase> {};

TEST_P(CultureLower, LowersByTheCulture) {
  EXPECT_EQ(CultureText::ToLower(GetParam().text, GetParam().culture), GetParam().lower);
}

INSTANTIATE_TEST_SUITE_P(
    Cultures, CultureLower,
    ::testing::Values(
        LowerCase{"en", "PIKE", "pike"},
        // Turkish dotless and dotted capitals.
        LowerCase{"tr", "I\xC4\xB0", "\xC4\xB1i"},
        LowerCase{"en", "I", "i"},
        LowerCase{"ru", "\xD0\xA9\xD0\xA3\xD0\x9A\xD0\x90", "\xD1\x89\xD1\x83\xD0\xBA\xD0\xB0"},
        LowerCase{"de", "\xC3\x84SCHE", "\xC3\xA4sche"},
        LowerCase{"en", "", ""}),
    [](const auto& info) { return qmtest::CaseName(info.param.culture, info.param.lower); });

}  // namespace

namespace {

struct DeviceCulture {
  engine::SystemLanguage language;
  const char* culture;
};

class CurrentCultureTest : public ::testing::TestWithParam<DeviceCulture> {};

TEST_P(CurrentCultureTest, FollowsTheDevicesSystemLanguage) {
  engine::DeviceInfo device = qmtest::HeadlessEngine::DefaultDevice();
  device.systemLanguage = GetParam().language;
  qmtest::HeadlessEngine engine(device);
  EXPECT_EQ(CultureText::CurrentCulture(), GetParam().culture);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, CurrentCultureTest,
    ::testing::Values(DeviceCulture{engine::SystemLanguage::English, "en"},
                      DeviceCulture{engine::SystemLanguage::Swedish, "sv"},
                      DeviceCulture{engine::SystemLanguage::Ukrainian, "uk"},
                      DeviceCulture{engine::SystemLanguage::Norwegian, "nb"},
                      DeviceCulture{engine::SystemLanguage::ChineseTraditional, "zh_Hant"},
                      DeviceCulture{engine::SystemLanguage::Unknown, ""}),
    [](const auto& info) { return qmtest::CaseName(info.param.culture); });

TEST(CultureLanguageTable, EveryLanguageButUnknownHasALocaleIcuKnows) {
  for (int i = static_cast<int>(engine::SystemLanguage::Afrikaans);
       i <= static_cast<int>(engine::SystemLanguage::Vietnamese); ++i) {
    const auto language = static_cast<engine::SystemLanguage>(i);
    const std::string_view culture = CultureText::CultureForLanguage(language);
    ASSERT_FALSE(culture.empty()) << engine::SystemLanguageName(language);
    // A collator must open for it, and order plain Latin letters.
    EXPECT_LT(CultureText::Compare("a", "b", culture), 0) << culture;
  }
}

TEST(CultureWithoutEngine, IsTheRootOrder) {
  ASSERT_FALSE(engine::Engine::HasCurrent());
  EXPECT_EQ(CultureText::CurrentCulture(), "");
  Names names{"b", "A", "a"};
  CultureText::StableSort(names, CultureText::CurrentCulture());
  EXPECT_EQ(names, (Names{"a", "A", "b"}));
}

}  // namespace
