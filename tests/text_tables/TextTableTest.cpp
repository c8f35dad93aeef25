/*
 * Checks the dictionary that MakeTextDict builds, the registry that hands out one table per
 * language code, and the list of permitted keys. The dictionary tests build small tables of their
 * own. The registry and key tests walk whatever TextTableCodes and kTextKeys hold, so a newly
 * registered table or key is checked without a change here.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "text/tables/TextKeys.h"
#include "text/tables/TextTable.h"
#include "text/tables/TextTables.h"

namespace {

TEST(TextDict, KeepsTheGivenOrderAndFindsEveryKey) {
    const TextDict dict = MakeTextDict({{"B", "two"}, {"A", "one"}, {"C", ""}});
    std::vector<std::string> keys;
    for (const TextDict::Entry& entry : dict) {
        keys.push_back(entry.key);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"B", "A", "C"}));
    ASSERT_EQ(dict.size(), 3u);
    // ASSERT rather than EXPECT, because the next line dereferences the pointer.
    ASSERT_NE(dict.Find("A"), nullptr);
    EXPECT_EQ(*dict.Find("A"), "one");
    // A key with an empty text is still found: Find returns a pointer to "", and null only means
    // the key is absent.
    ASSERT_NE(dict.Find("C"), nullptr);
    EXPECT_EQ(*dict.Find("C"), "");
}

TEST(TextDict, MatchesKeysCharacterForCharacter) {
    const TextDict dict = MakeTextDict({{"LBL_MARKET", "Market"}, {"LENGHT", "Length"}});
    // Near misses: other case, a blank at either end, another spelling, the empty key and a stored
    // key short of its last letter.
    for (const char* absent : {"lbl_market", "LBL_MARKET ", " LBL_MARKET", "LENGTH", "", "LBL_MARKE"}) {
        EXPECT_EQ(dict.Find(absent), nullptr) << '"' << absent << '"';
    }
}

TEST(TextDict, KeepsBlanksAndLineBreaksOfTexts) {
    const TextDict dict = MakeTextDict({{"K", " a\nb "}});
    EXPECT_EQ(*dict.Find("K"), " a\nb ");
}

TEST(TextDict, ATableThatNamesAKeyTwiceIsNotBuilt) {
    try {
        (void)MakeTextDict({{"YES", "Yes"}, {"NO", "No"}, {"YES", "Yes again"}});
        FAIL() << "a repeated key was accepted";
    } catch (const DuplicateTextKeyError& error) {
        EXPECT_EQ(error.key(), "YES");
        EXPECT_NE(std::string(error.what()).find("YES"), std::string::npos);
    }
}

TEST(TextDict, StaysValidAfterAMove) {
    // Short keys live inside the string object itself; the index must not point there.
    TextDict source = MakeTextDict({{"OK", "Ok"}, {"NO", "No"}});
    const TextDict moved = std::move(source);
    ASSERT_NE(moved.Find("NO"), nullptr);
    EXPECT_EQ(*moved.Find("NO"), "No");
}

TEST(TextTables, FindsRegisteredTablesByExactCode) {
    const auto codes = TextTableCodes();
    ASSERT_FALSE(codes.empty());
    for (std::string_view code : codes) {
        const TextDict* table = FindTextTable(code);
        ASSERT_NE(table, nullptr) << code;
        EXPECT_EQ(table, FindTextTable(code)) << "a table is built once and kept: " << code;
    }
    EXPECT_NE(FindTextTable("EN"), nullptr);
    for (const char* code : {"en", "SP", "", " EN", "EN ", "XX", "ENG"}) {
        EXPECT_EQ(FindTextTable(code), nullptr) << '"' << code << '"';
    }
}

TEST(TextTables, CodesAreSortedAndUnique) {
    const auto codes = TextTableCodes();
    // Strictly less between neighbours proves both order and uniqueness, since two equal codes
    // would fail it.
    for (std::size_t i = 1; i < codes.size(); ++i) {
        EXPECT_LT(codes[i - 1], codes[i]);
    }
}

TEST(TextKeys, AreUniqueAndWellFormed) {
    std::set<std::string_view> seen;
    for (std::string_view key : kTextKeys) {
        EXPECT_TRUE(seen.insert(key).second) << "listed twice: " << key;
        // Stops the test here, as front() on an empty view is undefined.
        ASSERT_FALSE(key.empty());
        EXPECT_LE(key.size(), 32u) << key;
        EXPECT_TRUE(key.front() >= 'A' && key.front() <= 'Z') << key;
        for (char c : key) {
            EXPECT_TRUE((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_') << key;
        }
    }
}

// Checks one direction only: a table may lack a listed key, but a key that is not listed fails
// under its language code.
TEST(TextKeys, EveryTableKeyBelongsToTheKeySet) {
    const std::set<std::string_view> keySet(kTextKeys.begin(), kTextKeys.end());
    for (std::string_view code : TextTableCodes()) {
        for (const TextDict::Entry& entry : *FindTextTable(code)) {
            EXPECT_TRUE(keySet.count(entry.key)) << code << ": " << entry.key;
        }
    }
}

}  // namespace
