#include "persistence/SaveJson.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "SampleRecords.h"
#include "persistence/ConfigManager.h"

namespace persistence {
namespace {

TEST(SaveJsonReader, RefusesMembersOfTheWrongKind) {
  for (const char* text : {
           R"({"ULv":"1"})",                  // text for a number
           R"({"ULv":1.5})",                  // fraction for a whole number
           R"({"ULv":3000000000})",           // beyond 32 bits
           R"({"ULv":-3000000000})",
           R"({"USE":18446744073709551615})",  // beyond 64 bits signed
           R"({"US":1})",                     // number for a flag
           R"({"UM":"x"})",
           R"({"PF":5})",
           R"({"UI":[]})",                    // list for a record
           R"({"UQ":{}})",                    // record for a list
           R"({"UTE":[0,0,0]})",              // not fourteen stay times
           R"({"UTE":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]})",
           R"({"UI":{"aRods":[{"Id":"x"}]}})",
           R"({"UI":{"aRods":[7]}})",
           R"({"UP":{"HLI":[1,"2"]}})",
           // Floats for whole numbers that no whole number of the field holds:
           // converting them unchecked would be undefined.
           R"({"ULv":1e30})",
           R"({"ULv":-1e30})",
           R"({"ULv":2147483648.0})",         // 2^31, one past the largest
           R"({"USE":9223372036854775807.0})",  // reads as 2^63, one past the largest
           R"({"ULv":1e39})",                 // too large for a float: an infinity
           R"({"UM":1e39})",                  // and a float field takes no infinity
           R"({"UM":-1e39})",
       }) {
    SCOPED_TRACE(text);
    EXPECT_THROW(ConfigManager::UnZipData(text), SaveFormatError);
  }
}

TEST(SaveJsonReader, AcceptsEquivalentForms) {
  const ConfigData data = ConfigManager::UnZipData(
      R"({"ULv":5.0,"UM":7,"USE":9223372036854775807,"UL":null,"currentTour":null,"UCB":null,"UKS":1e2})");
  EXPECT_EQ(data.UserLevel, 5);
  EXPECT_EQ(data.UserMoney, 7.0f);
  EXPECT_EQ(data.UserSExpEndTime, std::numeric_limits<std::int64_t>::max());
  EXPECT_FALSE(data.UserLanguage);
  EXPECT_FALSE(data.currentTour);
  EXPECT_EQ(data.UserCurrentBase, 1);
  EXPECT_EQ(data.UserKladSum, 100.0f);
}

TEST(SaveJsonReader, TakesTheEndsOfAWholeNumbersRangeWrittenAsFloats) {
  EXPECT_EQ(ConfigManager::UnZipData(R"({"ULv":-2147483648.0})").UserLevel, std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(ConfigManager::UnZipData(R"({"USE":-9223372036854775808.0})").UserSExpEndTime,
            std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(ConfigManager::UnZipData(R"({"ULv":16777216.0})").UserLevel, 16777216);
}

TEST(SaveJsonReader, LongAndShortKeysAreTheSameField) {
  EXPECT_EQ(ConfigManager::UnZipData(R"({"UserLevel":12})").UserLevel, 12);
  EXPECT_EQ(ConfigManager::UnZipData(R"({"ULv":12})").UserLevel, 12);
  const ConfigData data =
      ConfigManager::UnZipData(R"({"UI":{"aRods":[{"Id":3,"InvId":1,"Iznos":5.5,"S":^T,"Selected":false}]}})");
  const Rod& rod = data.UserInventory->aRods.at(0);
  EXPECT_EQ(rod.Id, 3);
  EXPECT_EQ(rod.InvId, 1);
  EXPECT_EQ(rod.Iznos, 5.5f);
  EXPECT_TRUE(rod.Selected);  // the short key wins
}

TEST(SaveJsonReader, FloatsReadBackToTheExactSinglePrecisionValue) {
  for (float value : {0.7f, 0.1f, 16777217.0f, 3.4028235e38f, 1.17549435e-38f, 123456.789f}) {
    std::string text = R"({"UKS":)";
    AppendFloat(text, value);
    text += "}";
    SCOPED_TRACE(text);
    EXPECT_EQ(ConfigManager::UnZipData(text).UserKladSum, value);
  }
}

TEST(SaveJsonReader, RefusesTextsThatAreNotJson) {
  for (const char* text : {"", "{", "{\"ULv\":1,}", "{\"ULv\":^X}", "{\"PF\":\"\xFF\"}", "[]", "1", "{}{}"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(ConfigManager::UnZipData(text), SaveFormatError);
  }
}

TEST(SaveJsonWriter, PlainFormKeepsLongKeysWordsAndUncutFloats) {
  ConfigData data;
  data.UserMoney = 12.345678f;
  data.UserInventory.emplace().aRods.emplace_back().Name = "Rod";
  SaveWriter plain({.compact = false});
  plain.Write(data);
  const std::string text = plain.Take();
  EXPECT_NE(text.find(R"("UserMoney":12.345678,)"), std::string::npos);
  EXPECT_NE(text.find(R"("UserSound":true,)"), std::string::npos);
  EXPECT_NE(text.find(R"("Name":"Rod")"), std::string::npos);
  EXPECT_EQ(text.find("^T"), std::string::npos);
}

// The writer's cursor runs in a buffer it grows and keeps: a text far longer
// than the buffer it started with, one written after a longer one in the same
// buffer, and one handed over to a string that held another text, are each the
// text a writer with room to spare from the start writes.
TEST(SaveJsonWriter, TheTextDoesNotDependOnTheBufferItWasWrittenIn) {
  ConfigData longName = samples::MidGame();
  // Every byte of it escaped: six characters written for each.
  longName.UserNickname = std::string(20000, '\x01') + "\"end";
  const struct {
    const char* name;
    ConfigData data;
  } records[] = {
      {"new player", samples::NewPlayer()},
      {"six hundred fish", samples::SixHundredFish()},
      {"long nickname", longName},
  };
  const auto roomy = [](const ConfigData& data) {
    SaveWriter writer({.compact = true, .blankGearTexts = true}, 1 << 20);
    writer.Write(data);
    return std::string(writer.Text());
  };
  SaveWriter reused({.compact = true, .blankGearTexts = true});
  std::string handedOver = "an older text, longer than the new player's? " + std::string(30000, 'x');
  for (const auto& record : records) {
    SCOPED_TRACE(record.name);
    const std::string expected = roomy(record.data);
    SaveWriter fresh({.compact = true, .blankGearTexts = true});
    fresh.Write(record.data);
    EXPECT_EQ(fresh.Take(), expected);
    reused.Write(samples::SixHundredFish());
    reused.Clear();
    reused.Write(record.data);
    reused.SwapText(handedOver);
    EXPECT_EQ(handedOver, expected);
  }
  EXPECT_NE(roomy(longName).find(R"("UserNickname":"\u0001\u0001)"), std::string::npos);
}

}  // namespace
}  // namespace persistence
