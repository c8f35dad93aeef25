/*
 * Exercises the text functions that take their language from global state instead of an argument.
 * The fixture's tests write GameManager::gUserData.UserLanguage and then call GetTranslate or
 * TranslateNumbers, which must follow the new value at once. SelectDefaultLanguage depends on the
 * current engine's device instead, so its test creates one headless engine per case.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "shell/GameManager.h"
#include "support/HeadlessEngine.h"
#include "text/FirstLanguage.h"
#include "text/TextLookup.h"
#include "text/TranslateNumbers.h"
#include "text/tables/EN.h"

namespace {

class GameManagerText : public testing::Test {
 protected:
  void SetLanguage(std::optional<std::string> code) { GameManager::gUserData.UserLanguage = code; }
  void TearDown() override { GameManager::gUserData.UserLanguage = saved_; }

 private:
  // Read while the fixture is constructed, before the test body can change the language; TearDown
  // puts it back, since the record is shared by the whole process.
  std::optional<std::string> saved_ = GameManager::gUserData.UserLanguage;
};

TEST_F(GameManagerText, LookupReadsTheLanguageAtEveryCall) {
  // None of these codes but the first is an exact table code, yet all must read English, a missing
  // language included.
  for (std::optional<std::string> code :
       {std::optional<std::string>("EN"), std::optional<std::string>("en"),
        std::optional<std::string>("SP"), std::optional<std::string>(""),
        std::optional<std::string>()}) {
    SetLanguage(code);
    SCOPED_TRACE(code.value_or("(missing)"));
    // Comparing addresses shows that the reference points at the table's own string, not at a
    // copy.
    EXPECT_EQ(&GameManager::GetTranslate("LANG_NAME"), EN::dict().Find("LANG_NAME"));
    EXPECT_EQ(GameManager::GetTranslate(""), "");
    EXPECT_THROW(GameManager::GetTranslate("NO_SUCH_KEY"), KeyNotFoundError);
  }
}

TEST_F(GameManagerText, PluralFollowsTheCurrentLanguage) {
  struct Case {
    std::optional<std::string> code;
    int num;
    std::string form;
  };
  // A lower-case "ru" counts by the English rule: 5 gives the second text, where "RU" would give
  // the third.
  const Case cases[] = {
      {"RU", 21, "one"},  {"RU", 3, "few"},   {"RU", 12, "many"}, {"AR", 2, "few"},
      {"AR", 11, "many"}, {"ZH", 5, "one"},   {"EN", 5, "few"},   {"EN", 1, "one"},
      {std::nullopt, 0, "few"}, {"ru", 5, "few"},
  };
  for (const Case& c : cases) {
    SetLanguage(c.code);
    SCOPED_TRACE(c.code.value_or("(missing)") + " " + std::to_string(c.num));
    EXPECT_EQ(StaticUtils::TranslateNumbers(c.num, "one", "few", "many"), c.form);
  }
}

TEST_F(GameManagerText, HugeCountsAreClampedNotWrapped) {
  SetLanguage("RU");
  // 4294967297 wraps to 1 (form 1) if cut to 32 bits; clamped it is INT_MAX,
  // which ends in 7: form 5.
  EXPECT_EQ(StaticUtils::TranslateNumbers(std::int64_t{4294967297}, "one", "few", "many"), "many");
  EXPECT_EQ(StaticUtils::TranslateNumbers(1e20, "one", "few", "many"), "many");
  // Floating counts go through the same rule: 22 ends in 2 and is not 12, so Russian takes the
  // second text.
  EXPECT_EQ(StaticUtils::TranslateNumbers(22.0f, "one", "few", "many"), "few");
  EXPECT_EQ(StaticUtils::TranslateNumbers(std::int64_t{21}, "one", "few", "many"), "one");
}

TEST(SelectDefaultLanguage, ReadsTheDeviceOfTheCurrentEngine) {
  struct Case {
    engine::SystemLanguage systemLanguage;
    std::string code;
  };
  const Case cases[] = {
      {engine::SystemLanguage::Belarusian, "RU"},
      {engine::SystemLanguage::ChineseTraditional, "ZH"},
      {engine::SystemLanguage::Hebrew, "IW"},
      {engine::SystemLanguage::Dutch, "EN"},
      {engine::SystemLanguage::SerboCroatian, "EN"},
  };
  for (const Case& c : cases) {
    engine::DeviceInfo device = qmtest::HeadlessEngine::DefaultDevice();
    device.systemLanguage = c.systemLanguage;
    // Lives for one pass of the loop, so each case has its own device and no engine is current
    // once the loop ends.
    qmtest::HeadlessEngine headless(device);
    EXPECT_EQ(SelectDefaultLanguage(), c.code);
  }
  // The last check means something only without an engine: the choice must then fall back to
  // English.
  ASSERT_FALSE(engine::Engine::HasCurrent());
  EXPECT_EQ(SelectDefaultLanguage(), "EN");
}

}  // namespace
