/*
 * Stores preferences in a temporary folder and mostly reads them back through a second instance on
 * the same file, so what is checked is the file and not memory. Further tests cover keys of
 * another type, damaged lines and values that are refused.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <fstream>
#include <limits>

#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "support/TempFolder.h"

namespace {

using engine::Preferences;

class PreferencesTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Log::SetEcho(false); }
  std::filesystem::path File() const { return folder.Path() / Preferences::kFileName; }
  // A fixture member, so the folder outlives the Preferences objects local to a test body.
  qmtest::TempFolder folder;
};

TEST_F(PreferencesTest, ValuesSurviveAReload) {
  // Tabs separate the fields and a newline ends a record, so these characters, and the backslash
  // that escapes them, would break the line if written raw.
  const std::string awkward = "tab\there\nline\\back\r\xE2\x9C\x85 {\"id\":1}";
  {
    Preferences prefs(File());
    prefs.SetString("AnnouncementCache_googleplay", awkward);
    prefs.SetString("key with\ttab", "v");
    prefs.SetString("empty", "");
    prefs.SetInt("min", INT_MIN);
    prefs.SetInt("max", INT_MAX);
    prefs.SetFloat("pi", 3.14159274f);
    // The smallest positive float, which would come back as zero if written with a few fixed
    // decimals.
    prefs.SetFloat("tiny", std::numeric_limits<float>::denorm_min());
  }
  Preferences again(File());
  EXPECT_EQ(again.GetString("AnnouncementCache_googleplay"), awkward);
  EXPECT_EQ(again.GetString("key with\ttab"), "v");
  EXPECT_TRUE(again.HasKey("empty"));
  // A stored empty string is a value, not a missing key, so the fallback is not used.
  EXPECT_EQ(again.GetString("empty", "fallback"), "");
  EXPECT_EQ(again.GetInt("min"), INT_MIN);
  EXPECT_EQ(again.GetInt("max"), INT_MAX);
  EXPECT_EQ(again.GetFloat("pi"), 3.14159274f);
  EXPECT_EQ(again.GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
}

TEST_F(PreferencesTest, MissingOrOtherTypedKeysGiveTheFallback) {
  Preferences prefs(File());
  prefs.SetString("s", "12");
  prefs.SetInt("i", 5);
  // Nothing is converted between types: the string "12" does not read as a number, nor the integer
  // 5 as a float.
  EXPECT_EQ(prefs.GetInt("s", -1), -1);
  EXPECT_EQ(prefs.GetFloat("i", 2.5f), 2.5f);
  EXPECT_EQ(prefs.GetString("i", "x"), "x");
  EXPECT_EQ(prefs.GetString("nothing", "none"), "none");
  EXPECT_FALSE(prefs.HasKey("nothing"));
}

TEST_F(PreferencesTest, OverwriteChangesTheType) {
  Preferences prefs(File());
  prefs.SetInt("k", 1);
  prefs.SetString("k", "one");
  // The first instance is still open here, so the setter itself must have written the file.
  Preferences again(File());
  EXPECT_EQ(again.GetString("k"), "one");
  EXPECT_EQ(again.GetInt("k", 0), 0);
}

TEST_F(PreferencesTest, DeletionIsWrittenThrough) {
  {
    Preferences prefs(File());
    prefs.SetInt("a", 1);
    prefs.SetInt("b", 2);
    prefs.DeleteKey("a");
    prefs.DeleteKey("not there");
  }
  Preferences again(File());
  EXPECT_FALSE(again.HasKey("a"));
  EXPECT_EQ(again.GetInt("b"), 2);
  again.DeleteAll();
  // A temporary instance reads the file afresh while again is still alive, which shows DeleteAll
  // writes at once too.
  EXPECT_FALSE(Preferences(File()).HasKey("b"));
}

TEST_F(PreferencesTest, UnreadableLinesAreSkippedNotFatal) {
  {
    std::ofstream out(File());
    // A line is a type letter, a key and a value, parted by tabs. The first and last are valid;
    // the four between fail for lack of tabs, a number with a trailing letter, an unknown type
    // letter and a lone backslash at the end.
    out << "s\tgood\tyes\n"
        << "garbage without tabs\n"
        << "i\tbadint\t12x\n"
        << "q\tunknown\ttype\n"
        << "s\tbadescape\tend\\\n"
        << "f\tspeed\t1.5\n";
  }
  // Emptied so that the message looked for below can only come from this load.
  engine::Log::Clear();
  Preferences prefs(File());
  EXPECT_EQ(prefs.GetString("good"), "yes");
  EXPECT_EQ(prefs.GetFloat("speed"), 1.5f);
  EXPECT_FALSE(prefs.HasKey("badint"));
  EXPECT_FALSE(prefs.HasKey("unknown"));
  EXPECT_FALSE(prefs.HasKey("badescape"));
  EXPECT_TRUE(engine::Log::Contains("skipped unreadable line 2"));
}

TEST_F(PreferencesTest, NonFiniteFloatIsRefused) {
  Preferences prefs(File());
  EXPECT_THROW(prefs.SetFloat("x", std::nanf("")), std::invalid_argument);
  EXPECT_THROW(prefs.SetFloat("x", std::numeric_limits<float>::infinity()), std::invalid_argument);
  // The refusal comes before anything is stored, leaving no key behind.
  EXPECT_FALSE(prefs.HasKey("x"));
}

TEST_F(PreferencesTest, NoTemporaryFileIsLeftBehind) {
  Preferences prefs(File());
  prefs.SetInt("a", 1);
  int files = 0;
  // A leftover temporary file would fail both the name check and the count.
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
    ++files;
    EXPECT_EQ(entry.path().filename(), Preferences::kFileName);
  }
  EXPECT_EQ(files, 1);
}

}  // namespace
