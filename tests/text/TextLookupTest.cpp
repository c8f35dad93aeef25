/*
 * Pins the contract of TextLookup: a language code selects a table, and a key must then be found
 * in that table. The two steps fail differently. An unknown code quietly reads the English table,
 * while an unknown key throws KeyNotFoundError, with no second try in English. Translate also
 * accepts a table directly, which lets tests use a small one made on the spot.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "text/TextLookup.h"
#include "text/tables/EN.h"
#include "text/Languages.h"
#include "text/tables/TextTable.h"
#include "text/tables/TextTables.h"

namespace {

TEST(TextLookup, EmptyKeyGivesEmptyTextInEveryLanguage) {
  for (std::string_view code : {"EN", "RU", "AR", "SP", "", "xx"}) {
    SCOPED_TRACE(std::string(code));
    EXPECT_EQ(TextLookup::Translate(code, ""), "");
  }
  // A table without entries shows that the empty text does not come from a stored entry.
  const TextDict empty;
  EXPECT_EQ(TextLookup::Translate(empty, "T", ""), "");
}

TEST(TextLookup, CodesWithoutATableReadTheEnglishTable) {
  const std::string* english = EN::dict().Find("LANG_NAME");
  // Without this check a missing English entry would leave nothing to compare the addresses with.
  ASSERT_NE(english, nullptr);
  for (std::string_view code : {"EN", "en", "En", "SP", "sp", "", " EN", "EN ", "ENG", "XX", "12"}) {
    SCOPED_TRACE("[" + std::string(code) + "]");
    // The stored text itself, not a copy.
    EXPECT_EQ(&TextLookup::Translate(code, "LANG_NAME"), english);
    EXPECT_EQ(&TextLookup::TableFor(code), &EN::dict());
  }
  EXPECT_EQ(TextLookup::Translate("EN", "DAY_MONDAY"), "Monday");
}

// The announcement text catches exactly this type; range failures of other
// code must not look like it.
static_assert(!std::is_base_of_v<std::logic_error, KeyNotFoundError>);

TEST(TextLookup, MissingKeyIsKeyNotFound) {
  try {
    TextLookup::Translate("EN", "NO_SUCH_KEY");
    // FAIL leaves the test at once, so it is reached only when nothing was thrown.
    FAIL() << "no exception";
  } catch (const KeyNotFoundError& error) {
    EXPECT_EQ(error.key(), "NO_SUCH_KEY");
    EXPECT_EQ(error.languageCode(), "EN");
    // The key must appear in the message too, so that a log line alone names the missing text.
    EXPECT_NE(std::string(error.what()).find("NO_SUCH_KEY"), std::string::npos);
  }
  // A lower-case code reads English, and the error says so.
  try {
    TextLookup::Translate("ru", "NO_SUCH_KEY");
    FAIL() << "no exception";
  } catch (const KeyNotFoundError& error) {
    EXPECT_EQ(error.languageCode(), "EN");
  }
  // Keys match character for character.
  EXPECT_THROW(TextLookup::Translate("EN", "lang_name"), KeyNotFoundError);
  EXPECT_THROW(TextLookup::Translate("EN", "LANG_NAME "), KeyNotFoundError);
}

TEST(TextLookup, NoFallbackToEnglishForASingleKey) {
  const TextDict table = MakeTextDict({{"ONLY_HERE", "hier"}});
  // The table passed in is the one read; the code "DE" serves to name the language in the error.
  EXPECT_EQ(TextLookup::Translate(table, "DE", "ONLY_HERE"), "hier");
  // English does have this key, so the exception below can only mean that it was not consulted.
  ASSERT_NE(EN::dict().Find("LANG_NAME"), nullptr);
  try {
    TextLookup::Translate(table, "DE", "LANG_NAME");
    FAIL() << "no exception";
  } catch (const KeyNotFoundError& error) {
    EXPECT_EQ(error.languageCode(), "DE");
    EXPECT_EQ(error.key(), "LANG_NAME");
  }
}

TEST(TextLookup, EveryRegisteredTableIsOneOfTheLanguagesAndReadByItsCode) {
  // With no registered tables the loop would check nothing and still pass.
  ASSERT_FALSE(TextTableCodes().empty());
  for (std::string_view code : TextTableCodes()) {
    SCOPED_TRACE(std::string(code));
    // An unlisted code would come back as EN, so equal codes prove that the table belongs to a
    // known language.
    EXPECT_EQ(FindLanguage(code).code, code);  // plural rule and fonts are known
    EXPECT_EQ(&TextLookup::TableFor(code), FindTextTable(code));
    const std::string* name = FindTextTable(code)->Find("LANG_NAME");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(&TextLookup::Translate(code, "LANG_NAME"), name);
  }
}

}  // namespace
