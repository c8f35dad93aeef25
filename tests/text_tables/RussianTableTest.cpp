/*
 * Sets the player's language to Russian, fetches the three forms of each counted word with
 * GetTranslate and lets TranslateNumbers choose one for each count in a table. The language is a
 * global, so it is set before the lookups and restored at the end.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "shell/GameManager.h"
#include "text/TranslateNumbers.h"

namespace {

// The Russian counted words through the player's plural rule: 1, 21, 101 take the
// first form, 2 to 4 and 22, 104 the second, and 0, 5 to 20, 111 to 114 the third.
TEST(RussianTable, CountedWordsFollowTheThreeFormRule) {
  const std::optional<std::string> saved = GameManager::gUserData.UserLanguage;
  GameManager::gUserData.UserLanguage = "RU";
  struct Case {
    int count;
    const char* coin;
    const char* day;
    const char* pearl;
  };
  const Case cases[] = {
      {1, "монета", "день", "жемчужина"},   {21, "монета", "день", "жемчужина"},
      {31, "монета", "день", "жемчужина"},  {101, "монета", "день", "жемчужина"},
      {2, "монеты", "дня", "жемчужины"},    {3, "монеты", "дня", "жемчужины"},
      {4, "монеты", "дня", "жемчужины"},    {22, "монеты", "дня", "жемчужины"},
      {104, "монеты", "дня", "жемчужины"},  {0, "монет", "дней", "жемчужин"},
      {5, "монет", "дней", "жемчужин"},     {11, "монет", "дней", "жемчужин"},
      {12, "монет", "дней", "жемчужин"},    {14, "монет", "дней", "жемчужин"},
      {20, "монет", "дней", "жемчужин"},    {25, "монет", "дней", "жемчужин"},
      {111, "монет", "дней", "жемчужин"},   {114, "монет", "дней", "жемчужин"},
  };
  auto word = [](int count, const char* family) {
    const std::string key = std::string("CNT_") + family;
    return StaticUtils::TranslateNumbers(count, GameManager::GetTranslate(key + "_1"),
                                         GameManager::GetTranslate(key + "_2"), GameManager::GetTranslate(key + "_5"));
  };
  for (const Case& c : cases) {
    // Adds the count to the message of a failed check, as the three comparisons below don't name
    // it themselves.
    SCOPED_TRACE(c.count);
    EXPECT_EQ(word(c.count, "COIN"), c.coin);
    EXPECT_EQ(word(c.count, "DAY"), c.day);
    EXPECT_EQ(word(c.count, "PEARL"), c.pearl);
  }
  // A failed EXPECT doesn't leave the body, so this line is still reached. An ASSERT added above
  // could skip it and leave Russian set for later tests.
  GameManager::gUserData.UserLanguage = saved;
}

}  // namespace
