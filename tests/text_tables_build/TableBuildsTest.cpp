// Each language table is built once, at the first lookup in its language, and
// no table is built for a language nobody looks up. A test program of its own,
// so no other test has built a table before these run; each check reads the
// registry's build counts against what it saw before, so the order of the
// tests does not matter.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "GameSetup.h"
#include "shell/GameManager.h"
#include "shell/ShellFixture.h"
#include "text/TextLookup.h"
#include "text/tables/EnglishTexts.h"
#include "text/tables/TextTables.h"

namespace {

// Stand-ins for languages whose real table is not registered yet: the English
// texts under the language's code, built through the registry like a real one.
template <const char* kCode>
const TextDict& StandIn() {
    static const TextDict table =
        BuildTextTable(kCode, {EnglishFishTexts(), EnglishInterfaceTexts(), EnglishTackleTexts(), EnglishGameTexts()});
    return table;
}
constexpr char kDE[] = "DE";
constexpr char kEL[] = "EL";
constexpr char kIW[] = "IW";
constexpr char kJP[] = "JP";
constexpr char kKR[] = "KR";

bool HasTable(std::string_view code) {
    const auto codes = TextTableCodes();
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// The codes built since `before`.
std::vector<std::string> BuiltSince(const std::vector<std::string>& before) {
    const std::vector<std::string> now = BuiltTextTables();
    return {now.begin() + static_cast<std::ptrdiff_t>(before.size()), now.end()};
}

class TableBuilds : public qmtest::ShellTest {
 protected:
    // Real tables where they have landed, stand-ins for the rest.
    static void SetUpTestSuite() {
        if (!HasTable("DE")) RegisterTextTable("DE", &StandIn<kDE>);
        if (!HasTable("EL")) RegisterTextTable("EL", &StandIn<kEL>);
        if (!HasTable("IW")) RegisterTextTable("IW", &StandIn<kIW>);
        if (!HasTable("JP")) RegisterTextTable("JP", &StandIn<kJP>);
        if (!HasTable("KR")) RegisterTextTable("KR", &StandIn<kKR>);
    }

    // Starts the game with `code` saved and checks that the start-up built no
    // language table but that one.
    void StartUpBuildsOnly(const std::string& code) {
        ASSERT_TRUE(HasTable(code)) << code;
        GameManager::gUserData = ConfigManager::CreateDefaultConfig();
        GameManager::gUserData.UserLanguage = code;
        ConfigManager::SaveConfig();
        const std::vector<std::string> before = BuiltTextTables();

        quillmere::SetUpGame(Engine());
        Engine().RunFrames(150);  // the launch sequence and the menu at rest
        ASSERT_TRUE(GameManager::Instance);
        ASSERT_EQ(GameManager::gUserData.UserLanguage, code);

        for (const std::string& built : BuiltSince(before)) {
            EXPECT_EQ(built, code) << "the start-up in " << code << " built the table of " << built;
        }
        EXPECT_EQ(TextTableBuilds(code), 1);
    }
};

// Languages looked up in turn, back and forth: each table is built at its
// first lookup and read again afterwards, and a lookup builds no other table.
struct Switches {
    const char* name;
    std::vector<std::string> codes;
};

class TableSwitches : public TableBuilds, public testing::WithParamInterface<Switches> {};

TEST_P(TableSwitches, BuildEachLanguageOnceAtItsFirstLookup) {
    std::map<std::string, const std::string*> firstRead;
    for (const std::string& code : GetParam().codes) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(HasTable(code));
        std::map<std::string, int> others;
        for (std::string_view other : TextTableCodes()) {
            if (other != code) others[std::string(other)] = TextTableBuilds(other);
        }
        const std::string& name = TextLookup::Translate(code, "LANG_NAME");
        EXPECT_EQ(TextTableBuilds(code), 1);
        // Back in a language read before: the table built first, not a new one.
        const auto [seen, first] = firstRead.try_emplace(code, &name);
        if (!first) {
          EXPECT_EQ(&name, seen->second);
        }
        for (const auto& [other, builds] : others) {
            EXPECT_EQ(TextTableBuilds(other), builds) << "a lookup in " << code << " built the table of " << other;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    BackAndForth, TableSwitches,
    testing::Values(Switches{"HebrewJapaneseHebrew", {"IW", "JP", "IW"}},
                    Switches{"RussianGermanRussian", {"RU", "DE", "RU"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TableBuilds, AStartUpInKoreanBuildsNoOtherLanguage) { StartUpBuildsOnly("KR"); }

TEST_F(TableBuilds, AStartUpInRussianBuildsNoOtherLanguage) { StartUpBuildsOnly("RU"); }

TEST_F(TableBuilds, SwitchingBackAndForthBuildsEachLanguageOnce) {
    const bool greekFresh = TextTableBuilds("EL") == 0;

    const std::string& german = TextLookup::Translate("DE", "LANG_NAME");
    EXPECT_EQ(TextTableBuilds("DE"), 1);
    if (greekFresh) {
      EXPECT_EQ(TextTableBuilds("EL"), 0) << "a German lookup built the Greek table";
    }

    TextLookup::Translate("EL", "LANG_NAME");
    EXPECT_EQ(TextTableBuilds("EL"), 1);
    // Back in German: the table built first is the one read, not a new build.
    EXPECT_EQ(&TextLookup::Translate("DE", "LANG_NAME"), &german);
    EXPECT_EQ(TextTableBuilds("DE"), 1);
    EXPECT_EQ(TextTableBuilds("EL"), 1);
}

TEST_F(TableBuilds, AStartUpInGreekBuildsNoOtherLanguage) { StartUpBuildsOnly("EL"); }

TEST_F(TableBuilds, ACodeWithoutATableReadsEnglishAndBuildsNothingOfItsOwn) {
    const std::vector<std::string> before = BuiltTextTables();
    for (const char* code : {"XX", "SP", "de", " EL", ""}) {
        EXPECT_EQ(&TextLookup::Translate(code, "LANG_NAME"), &TextLookup::Translate("EN", "LANG_NAME")) << code;
        EXPECT_EQ(TextTableBuilds(code), 0) << code;
    }
    for (const std::string& code : BuiltSince(before)) {
        EXPECT_EQ(code, "EN");
    }
    EXPECT_LE(TextTableBuilds("EN"), 1);
}

TEST_F(TableBuilds, AnEmptyKeyTouchesNoTable) {
    const std::vector<std::string> before = BuiltTextTables();
    const int greek = TextTableBuilds("EL");
    EXPECT_EQ(TextLookup::Translate("EL", ""), "");
    EXPECT_EQ(TextTableBuilds("EL"), greek);
    EXPECT_TRUE(BuiltSince(before).empty());
}

// A table class that filled its dict on its own would escape the counts above.
TEST(TableRegistry, EveryRegisteredTableIsBuiltThroughTheRegistryOnce) {
    for (std::string_view code : TextTableCodes()) {
        ASSERT_NE(FindTextTable(code), nullptr) << code;
        FindTextTable(code);
        EXPECT_EQ(TextTableBuilds(code), 1) << code;
    }
}

TEST(TableRegistry, ACodeWithATableCannotBeRegisteredAgain) {
    EXPECT_FALSE(RegisterTextTable("EN", &StandIn<kDE>));
    EXPECT_EQ(std::count(TextTableCodes().begin(), TextTableCodes().end(), "EN"), 1);
    EXPECT_TRUE(std::is_sorted(TextTableCodes().begin(), TextTableCodes().end()));
}

}  // namespace
