/*
 * Checks how the player's record becomes save text and comes back, and how the save file survives
 * damage and failed writes. Two references stand behind ZipData: fixed texts for known records,
 * and a slow rebuild by CompactByTheSteps for records with random floats. The file tests put a
 * record into the static GameManager::gUserData, save it, then read or spoil the files in the
 * fixture's folder. Where a test overwrites config.ini itself, it first calls WaitForSave, so that
 * no earlier save can land on top of its bytes.
 */
#include "persistence/ConfigManager.h"
#include "persistence/SaveScheduler.h"
#include "support/LogLines.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <random>
#include <regex>
#include <string>

#include "SampleRecords.h"
#include "SaveFileFixture.h"
#include "engine/DurableFile.h"
#include "locations/LocationsData.h"
#include "persistence/SaveJson.h"
#include "persistence/SaveKeys.h"
#include "persistence/SaveSettings.h"
#include "persistence/SaveText.h"
#include "shell/GameManager.h"
#include "support/Files.h"

namespace persistence {
namespace {

// The compact texts of the two sample records, checked by hand against the
// format: short keys, ^T/^F, the nine cut floats, gear texts blanked (the
// chair and the basket keep theirs), absent parts as zero values.
constexpr const char* kNewPlayerText =
    R"({"PF":"","ULv":1,"UCB":1,"UCW":1,"UE":0,"UM":0.0,"UserRates":1,"UL":"EN","US":^T,"UMu":^T,"UV":^F,"UCD":^F,)"
    R"("UPC":^F,"USS":^T,"UMS":^T,"UA":^T,"URU":^F,"UT":^T,"UTi":0.0,"UI":{"aRods":[{"Id":1,"II":1,"Type":0,)"
    R"("N":"","D":"","BP":0.0,"I":0.0,"CS":0.0,"CB":0.0,"S":^T,"SI":0},{"Id":9,"II":2,"Type":1,"N":"","D":"",)"
    R"("BP":0.0,"I":0.0,"CS":0.0,"CB":0.0,"S":^T,"SI":0},{"Id":17,"II":3,"Type":2,"N":"","D":"","BP":0.0,"I":0.0,)"
    R"("CS":0.0,"CB":0.0,"S":^T,"SI":0}],"aReels":[{"Id":1,"II":1,"N":"","D":"","BP":0.0,"Power":0.0,"I":0.0,)"
    R"("CS":0.0,"CB":0.0,"SF":^T,"SP":^T,"SS":^T,"SI":0}],"aNazhivka":[{"Id":1,"II":1,"N":"","BP":0.0,"C":50,)"
    R"("SF":^T,"SP":^T},{"Id":2,"II":2,"N":"","BP":0.0,"C":50,"SF":^F,"SP":^F}],"aPrikorm":[{"Id":1,"II":1,)"
    R"("N":"","D":"","BP":0.0,"C":50,"S":^T},{"Id":2,"II":2,"N":"","D":"","BP":0.0,"C":10,"S":^F},{"Id":3,"II":3,)"
    R"("N":"","D":"","BP":0.0,"C":10,"S":^F},{"Id":4,"II":4,"N":"","D":"","BP":0.0,"C":10,"S":^F},{"Id":5,"II":5,)"
    R"("N":"","D":"","BP":0.0,"C":10,"S":^F}],"aLure":[{"Id":7,"II":1,"N":"","D":"","BP":0.0,"S":^T},{"Id":12,)"
    R"("II":2,"N":"","D":"","BP":0.0,"S":^F}],"oChair":{"Id":1,"N":"","BP":0.0,"ComfortType":0,"S":^F,"SI":0},)"
    R"("oBusket":{"Id":1,"N":"","BP":0.0,"Lenght":0,"S":^F,"SI":0},"HD":^F,"HK":^F,"iSP":0,"iSE":0,"iSL":0,)"
    R"("iSB":0,"iSA":0,"iT3":0,"iT4":0,"iT6":0,"iT7":0,"iT8":0,"iT9":0,"iTickets10":0,"iTickets11":0,"iTickets12":0,)"
    R"("iTickets13":0,"iTickets14":0},"USs":{"iTFC":0,"iTFR":0,"iTP":0,"aFS":[],"iSP":0,"iSE":0,"iSL":0,"iSB":0,)"
    R"("iSA":0},"USa":{"FishCount":0,"FLS":0.0,"aItems":[]},"UCT":{"FishCount":0,"FLS":0.0,"aItems":[]},"UP":{"TI":0,)"
    R"("HLI":[1]},"UTE":[0,0,0,0,0,0,0,0,0,0,0,0,0,0],"USP":0,"USE":0,"USL":0,"USB":0,"USA":0,"UQ":[],"URK":0,)"
    R"("UPF":0,"UPCo":0,"UPQ":0,"UPP":0,"UPO":0,"UPR":0,"UQC":0,"UKC":0,"UKS":0.0,"UGD":^F,"UVA":0,"FD":100.0,)"
    R"("FS":0,"BD":0,"BA":0,"SFR":0,"SE":0,"SSa":0,"SPe":0,"HA":^F,"OI":0,"currentTour":{"EndTime":0,"Fee":0,)"
    R"("FI":0,"BI":0,"TourType":0,"Player":{"N":"","Cnt":0,"Wht":0},"Bot1":{"N":"","Cnt":0,"Wht":0},"Bot2":{"N":"",)"
    R"("Cnt":0,"Wht":0},"Bot3":{"N":"","Cnt":0,"Wht":0},"Bot4":{"N":"","Cnt":0,"Wht":0}},"TourPageSelected":^F,)"
    R"("TourTotal":0,"TourWin":0,"TourTie":0,"UserNickname":""})";

// Holds the awkward values: a nickname with escaped quotes, an emoji, ":true" and ":^T"; an end
// time of 18 digits, more than a double can hold exactly; and a length sum that keeps three
// decimals, 112.336, next to floats cut to two.
constexpr const char* kMidGameText =
    R"({"PF":"8F1C2D3E4A5B6C7D","ULv":23,"UCB":10,"UCW":2,"UE":48213,"UM":12345.67,"UserRates":1,"UL":"RU",)"
    R"("US":^T,"UMu":^T,"UV":^T,"UCD":^F,"UPC":^F,"USS":^T,"UMS":^T,"UA":^T,"URU":^F,"UT":^F,"UTi":55.5,"UI":{"aRods":[{"Id":1,)"
    R"("II":1,"Type":0,"N":"","D":"","BP":100.0,"I":37.56,"CS":12.34,"CB":3.0,"S":^T,"SI":0},{"Id":9,"II":2,)"
    R"("Type":1,"N":"","D":"","BP":0.0,"I":0.0,"CS":0.0,"CB":0.0,"S":^T,"SI":0},{"Id":17,"II":3,"Type":2,"N":"",)"
    R"("D":"","BP":0.0,"I":0.0,"CS":0.0,"CB":0.0,"S":^T,"SI":0},{"Id":8,"II":4,"Type":0,"N":"","D":"","BP":0.0,)"
    R"("I":0.7,"CS":0.0,"CB":0.0,"S":^F,"SI":1}],"aReels":[{"Id":1,"II":1,"N":"","D":"","BP":0.0,"Power":0.7,)"
    R"("I":99.99,"CS":0.12,"CB":0.0,"SF":^T,"SP":^T,"SS":^T,"SI":0}],"aNazhivka":[{"Id":1,"II":1,"N":"","BP":0.0,)"
    R"("C":31,"SF":^T,"SP":^T},{"Id":2,"II":2,"N":"","BP":0.0,"C":50,"SF":^F,"SP":^F}],"aPrikorm":[{"Id":1,)"
    R"("II":1,"N":"","D":"","BP":0.0,"C":50,"S":^T},{"Id":2,"II":2,"N":"","D":"","BP":0.0,"C":10,"S":^F},{"Id":3,)"
    R"("II":3,"N":"","D":"","BP":0.0,"C":10,"S":^F},{"Id":4,"II":4,"N":"","D":"","BP":0.0,"C":10,"S":^F},{"Id":5,)"
    R"("II":5,"N":"","D":"","BP":0.0,"C":10,"S":^F}],"aLure":[{"Id":7,"II":1,"N":"","D":"","BP":0.0,"S":^T},)"
    R"({"Id":12,"II":2,"N":"","D":"","BP":0.0,"S":^F}],"oChair":{"Id":1,"N":"Folding chair","BP":0.0,"ComfortType":1,)"
    R"("S":^F,"SI":0},"oBusket":{"Id":1,"N":"Small basket","BP":0.0,"Lenght":40,"S":^F,"SI":0},"HD":^T,"HK":^F,)"
    R"("iSP":0,"iSE":0,"iSL":2,"iSB":0,"iSA":0,"iT3":0,"iT4":0,"iT6":0,"iT7":0,"iT8":0,"iT9":0,"iTickets10":1,)"
    R"("iTickets11":0,"iTickets12":0,"iTickets13":0,"iTickets14":0},"USs":{"iTFC":412,"iTFR":37,"iTP":11,"aFS":[{"FI":5,)"
    R"("ML":40.0,"C":120},{"FI":131,"ML":88.8,"C":3}],"iSP":0,"iSE":0,"iSL":4,"iSB":0,"iSA":0},"USa":{"FishCount":2,)"
    R"("FLS":112.336,"aItems":[{"Id":1,"FI":5,"FL":23.4,"IG":^F,"Exp":14},{"Id":2,"FI":131,"FL":88.8,"IG":^T,)"
    R"("Exp":260}]},"UCT":{"FishCount":1,"FLS":10.0,"aItems":[{"Id":1,"FI":7,"FL":10.0,"IG":^F,"Exp":3}]},"UP":{"TI":2,)"
    R"("HLI":[1,10]},"UTE":[0,0,0,0,0,0,0,0,0,86400,0,0,0,0],"USP":0,"USE":639012345678901234,"USL":0,"USB":0,)"
    R"("USA":0,"UQ":[{"BI":10,"TF":131,"C":1,"TML":50,"TC":3,"PM":900}],"URK":0,"UPF":0,"UPCo":0,"UPQ":0,"UPP":0,)"
    R"("UPO":0,"UPR":0,"UQC":0,"UKC":9,"UKS":17.5,"UGD":^T,"UVA":0,"FD":150.2,"FS":2,"BD":0,"BA":0,"SFR":0,)"
    R"("SE":0,"SSa":3,"SPe":0,"HA":^F,"OI":0,"currentTour":{"EndTime":1800,"Fee":46,"FI":131,"BI":10,"TourType":2,)"
    R"("Player":{"N":"Big \"Pike\":true :^T 🎣","Cnt":2,"Wht":5120},"Bot1":{"N":"Ivan","Cnt":3,"Wht":6001},"Bot2":{"N":"Olga",)"
    R"("Cnt":1,"Wht":900},"Bot3":{"N":"","Cnt":0,"Wht":0},"Bot4":{"N":"","Cnt":0,"Wht":0}},"TourPageSelected":^F,)"
    R"("TourTotal":4,"TourWin":2,"TourTie":0,"UserNickname":"Big \"Pike\":true :^T 🎣"})";

// A record straight from the constructor: every absent part written as zero
// values, records nested in them too, an absent language as "".
constexpr const char* kConstructedText =
    R"({"PF":"","ULv":1,"UCB":1,"UCW":1,"UE":0,"UM":0.0,"UserRates":1,"UL":"","US":^T,"UMu":^T,"UV":^F,"UCD":^F,)"
    R"("UPC":^F,"USS":^T,"UMS":^T,"UA":^T,"URU":^F,"UT":^T,"UTi":0.0,"UI":{"aRods":[],"aReels":[],"aNazhivka":[],)"
    R"("aPrikorm":[],"aLure":[],"oChair":{"Id":0,"N":"","BP":0.0,"ComfortType":0,"S":^F,"SI":0},"oBusket":{"Id":0,)"
    R"("N":"","BP":0.0,"Lenght":0,"S":^F,"SI":0},"HD":^F,"HK":^F,"iSP":0,"iSE":0,"iSL":0,"iSB":0,"iSA":0,"iT3":0,)"
    R"("iT4":0,"iT6":0,"iT7":0,"iT8":0,"iT9":0,"iTickets10":0,"iTickets11":0,"iTickets12":0,"iTickets13":0,)"
    R"("iTickets14":0},"USs":{"iTFC":0,"iTFR":0,"iTP":0,"aFS":[],"iSP":0,"iSE":0,"iSL":0,"iSB":0,"iSA":0},)"
    R"("USa":{"FishCount":0,"FLS":0.0,"aItems":[]},"UCT":{"FishCount":0,"FLS":0.0,"aItems":[]},"UP":{"TI":0,)"
    R"("HLI":[]},"UTE":[0,0,0,0,0,0,0,0,0,0,0,0,0,0],"USP":0,"USE":0,"USL":0,"USB":0,"USA":0,"UQ":[],"URK":0,"UPF":0,)"
    R"("UPCo":0,"UPQ":0,"UPP":0,"UPO":0,"UPR":0,"UQC":0,"UKC":0,"UKS":0.0,"UGD":^F,"UVA":0,"FD":100.0,"FS":0,"BD":0,)"
    R"("BA":0,"SFR":0,"SE":0,"SSa":0,"SPe":0,"HA":^F,"OI":0,"currentTour":{"EndTime":0,"Fee":0,"FI":0,"BI":0,)"
    R"("TourType":0,"Player":{"N":"","Cnt":0,"Wht":0},"Bot1":{"N":"","Cnt":0,"Wht":0},"Bot2":{"N":"","Cnt":0,)"
    R"("Wht":0},"Bot3":{"N":"","Cnt":0,"Wht":0},"Bot4":{"N":"","Cnt":0,"Wht":0}},"TourPageSelected":^F,"TourTotal":0,)"
    R"("TourWin":0,"TourTie":0,"UserNickname":""})";

using qmtest::ReadAll;
using qmtest::WriteAll;

// The search goes on behind the inserted text, so a replacement that contains its own pattern does
// not loop. The pattern must not be empty, since an empty one matches at every position.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// The compact text made literally by its five steps, with the float cut done
// by the regular expression, as the independent reference for ZipData.
std::string CompactByTheSteps(ConfigData data) {
  // The record is taken by value, so blanking touches a copy. The inventory must be present,
  // because it is dereferenced without a check; callers with a bare ConfigData emplace one first.
  for (Rod& rod : data.UserInventory->aRods) rod.Name = rod.Description = "";
  for (Reel& reel : data.UserInventory->aReels) reel.Name = reel.Description = "";
  for (Nazhivka& bait : data.UserInventory->aNazhivka) bait.Name = "";
  for (Lure& lure : data.UserInventory->aLure) lure.Name = lure.Description = "";
  for (Prikorm& groundbait : data.UserInventory->aPrikorm) groundbait.Name = groundbait.Description = "";
  SaveWriter writer({.compact = false});
  writer.Write(data);
  std::string text = writer.Take();
  // These replacements run over the whole text, strings included. A nickname such as "a:true" is
  // changed as well, so this reference holds only for records whose texts have no such words.
  text = ReplaceAll(text, ":false", ":^F");
  text = ReplaceAll(text, ":true", ":^T");
  for (const auto& rename : kKeyRenames) {
    // The quotes and the colon are part of the pattern, so a key that is merely the end of a
    // longer one, or a word inside a text, is left alone.
    text = ReplaceAll(text, "\"" + std::string(rename.longKey) + "\":", "\"" + std::string(rename.shortKey) + "\":");
  }
  for (const auto& cut : kFloatCuts) {
    // The cuts run on the text after the renames, so they have to come last. A match reaches from
    // the key to the comma that ends its value.
    const std::regex pattern("\"" + std::string(cut.key) + "\":+?\\d{0,9}.+?\\d{0,2},");
    std::string out;
    auto last = text.cbegin();
    for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) {
      out.append(last, (*it)[0].first);
      const std::string match = it->str();
      // The length counts the decimal point. With a length of 3, "I":12.345678, is kept up to
      // "I":12.34, so digits are dropped and not rounded.
      std::string kept = match.substr(0, match.find('.') + static_cast<size_t>(cut.length));
      // A long value loses its comma in the cut and gets it back here. A short one such as 12.3,
      // is kept with its comma inside the length, and a second one would break the JSON.
      if (kept.find(',') == std::string::npos) kept += ',';
      out += kept;
      last = (*it)[0].second;
    }
    // The loop copies only what lies before each match, so the text behind the last one is added
    // here. With no match at all this copies everything.
    out.append(last, text.cend());
    text = out;
  }
  return text;
}

// Gives the long form, with full key names and true and false as words. It blanks no gear texts
// and cuts no floats.
std::string PlainJson(const ConfigData& data) {
  SaveWriter writer({.compact = false});
  writer.Write(data);
  return writer.Take();
}

using ConfigManagerTest = fixtures::SaveFileTest;

// Comparing the whole text pins key order, number format and boolean tokens at once. A moved
// member or a renamed key fails here even if reading would still cope with it.
TEST_F(ConfigManagerTest, CompactTextOfANewPlayer) {
  EXPECT_EQ(ConfigManager::ZipData(samples::NewPlayer()), kNewPlayerText);
}

TEST_F(ConfigManagerTest, CompactTextOfAMidGameRecord) {
  EXPECT_EQ(ConfigManager::ZipData(samples::MidGame()), kMidGameText);
}

TEST_F(ConfigManagerTest, CompactTextOfAConstructedRecordWritesAbsentPartsAsZeros) {
  EXPECT_EQ(ConfigManager::ZipData(ConfigData{}), kConstructedText);
}

// The build's default pass phrase and IV string, enciphered by the openssl
// command: the key and the vector reach the file as set. Another build's
// settings give other bytes, so there the check does not apply.
TEST_F(ConfigManagerTest, DefaultSettingsEncipherAsTheOpensslCommandDoes) {
  if (settings::kSavePassPhrase != "xle13ucdcjfun1eghnk3z" || settings::kSaveIv != "ph82wsm1tz2qurtr") {
    GTEST_SKIP() << "built with other cipher settings";
  }
  const std::string text = R"({"ULv":1,"UL":"EN","US":^T})";
  EXPECT_EQ(ConfigManager::EncryptString(text), "DgYkhJqKR1I4ribqq/HTw2MZWJNQKNaYbtgk01w9nZ0=");
  // The line break added here is the one a save file ends with, so deciphering has to accept a
  // whole line as read from disk.
  EXPECT_EQ(ConfigManager::DecryptString("DgYkhJqKR1I4ribqq/HTw2MZWJNQKNaYbtgk01w9nZ0=\n"), text);
}

TEST_F(ConfigManagerTest, CompactTextEqualsTheLiteralStepsForTextsWithoutBooleanWords) {
  ConfigData mid = samples::MidGame();
  // The sample's own nickname contains ":true", which the literal steps would rewrite. Both places
  // that hold the name are replaced, and the emoji stays to cover text beyond ASCII.
  mid.UserNickname = mid.currentTour->Player.Name = "Big \"Pike\" \xF0\x9F\x8E\xA3";
  ConfigData fresh;
  // CompactByTheSteps dereferences the inventory, so a bare record needs one. The other parts stay
  // absent and are written as zeros on both sides.
  fresh.UserInventory.emplace();
  for (const ConfigData& data : {samples::NewPlayer(), mid, fresh}) {
    EXPECT_EQ(ConfigManager::ZipData(data), CompactByTheSteps(data));
  }
}

// Every float of the record drawn from all bit patterns (huge, tiny, negative,
// whole), so the writer's own cut meets the regular expression's on values no
// table lists.
TEST_F(ConfigManagerTest, CompactTextEqualsTheLiteralStepsForAnyFloats) {
  // The fixed seed makes a failing round come back on the next run.
  std::mt19937 random(1229);
  std::uniform_int_distribution<std::uint32_t> bits;
  // Draws 32 bits until they form a finite float. About one pattern in 256 is an infinity or a NaN
  // and is drawn again; JSON has no form for these, and a NaN would not even equal itself when
  // records are compared.
  const auto anyFloat = [&] {
    for (;;) {
      const float value = std::bit_cast<float>(bits(random));
      if (std::isfinite(value)) return value;
    }
  };
  for (int round = 0; round < 200; ++round) {
    ConfigData data = samples::MidGame();
    // A plain name keeps the literal steps valid as a reference, as in the test above.
    data.UserNickname = data.currentTour->Player.Name = "Pike";
    data.UserMoney = anyFloat();
    data.UserTiredness = anyFloat();
    data.UserKladSum = anyFloat();
    data.FishingDepth = anyFloat();
    for (Rod& rod : data.UserInventory->aRods) {
      rod.BasePrice = anyFloat();
      rod.Iznos = anyFloat();
      rod.CountSmall = anyFloat();
      rod.CountBig = anyFloat();
    }
    Reel& reel = data.UserInventory->aReels[0];
    reel.Power = anyFloat();
    reel.Iznos = anyFloat();
    reel.CountSmall = anyFloat();
    reel.CountBig = anyFloat();
    for (StatisticsFish& fish : data.UserStatistics->aFishStatistics) fish.MaxLength = anyFloat();
    for (SadokItem& item : data.UserSadok->aItems) item.FishLenght = anyFloat();
    data.UserSadok->FishLenghtSum = anyFloat();
    const std::string text = ConfigManager::ZipData(data);
    ASSERT_EQ(text, CompactByTheSteps(data));
    // A cut value reads back as itself: a second save of what was read changes nothing.
    const ConfigData read = ConfigManager::UnZipData(text);
    // The comparison is with what was read, not with the drawn data, because the first save has
    // already cut digits and blanked the gear texts.
    ASSERT_EQ(ConfigManager::UnZipData(ConfigManager::ZipData(read)), read);
  }
}

TEST_F(ConfigManagerTest, BooleanWordsInsideTextsComeBackUnchanged) {
  // These names look like boolean values inside the text. The hardest is ":true" between quotes of
  // its own: its escaped quote followed by a colon resembles the end of a key, so a plain search
  // cannot tell it from a member.
  for (const char* nickname : {"a:true", "b:false", "c:^T", "d:^F", "\":true\"", "x\\:^T"}) {
    SCOPED_TRACE(nickname);
    ConfigData data = samples::NewPlayer();
    data.UserNickname = nickname;
    const std::string text = ConfigManager::ZipData(data);
    EXPECT_EQ(ConfigManager::UnZipData(text).UserNickname, nickname);
  }
  // The literal steps would have rewritten them; the compact text keeps them.
  ConfigData data = samples::NewPlayer();
  data.UserNickname = "a:true";
  // This first half shows that the danger is real: the reference does change the name, which
  // proves that the round trips above test something.
  EXPECT_NE(CompactByTheSteps(data).find("\"a:^T\""), std::string::npos);
  EXPECT_NE(ConfigManager::ZipData(data).find("\"a:true\""), std::string::npos);
}

TEST_F(ConfigManagerTest, NoBooleanIsWrittenAsAWord) {
  const std::string text = ConfigManager::ZipData(samples::NewPlayer());
  // The search covers the whole text, which works because no text in the new player's record
  // contains either word.
  EXPECT_EQ(text.find("true"), std::string::npos);
  EXPECT_EQ(text.find("false"), std::string::npos);
  // 13 of the record, 1 per rod, 3 of the reel, 2 per bait, 1 per groundbait
  // and lure, 1 each for chair and basket, 2 of the inventory.
  size_t tokens = 0;
  for (size_t at = 0; (at = text.find(":^", at)) != std::string::npos; ++at) ++tokens;
  // The sum is 34. A new boolean member in the record, or another piece of starting gear, changes
  // it.
  EXPECT_EQ(tokens, 13u + 3 * 1 + 3 + 2 * 2 + 5 * 1 + 2 * 1 + 2 + 2);
}

TEST_F(ConfigManagerTest, ZipDataBlanksGearTextsInTheTextOnly) {
  const ConfigData data = samples::MidGame();
  const std::string text = ConfigManager::ZipData(data);
  // ZipData has to blank its own output and not the record it is given, since the game goes on
  // showing these names after a save.
  EXPECT_EQ(data.UserInventory->aRods[0].Name, "Feeder \"Start\"");
  EXPECT_EQ(data.UserInventory->aReels[0].Name, "Reel 1");
  EXPECT_EQ(text.find("Feeder"), std::string::npos);
  EXPECT_EQ(text.find("Universal"), std::string::npos);
  EXPECT_NE(text.find("\"N\":\"Folding chair\""), std::string::npos);

  GameManager::gUserData = samples::MidGame();
  ConfigManager::SaveConfig();
  EXPECT_EQ(GameManager::gUserData.UserInventory->aRods[0].Name, "Feeder \"Start\"");
  EXPECT_EQ(GameManager::gUserData.UserInventory->aLure[0].Name, "Spoon");
  // What is read back has no rod name, so the live record and the saved one differ here by intent.
  EXPECT_EQ(ConfigManager::ReadFromFile().UserInventory->aRods[0].Name, "");
}

TEST_F(ConfigManagerTest, CloudCopyIsTheCompactTextOfTheLiveRecord) {
  GameManager::gUserData = samples::MidGame();
  EXPECT_EQ(ConfigManager::GetConfigForSave(), kMidGameText);
  EXPECT_EQ(GameManager::gUserData.UserInventory->aRods[0].Name, "Feeder \"Start\"");
  // Making the cloud copy must not write anything to disk.
  EXPECT_FALSE(std::filesystem::exists(ConfigManager::GetConfigPath()));
}

TEST(ConfigManagerShortFloats, CutsTheValuesOfOneKey) {
  // The key is matched together with its quotes, so cutting "I" leaves "II" as it was.
  EXPECT_EQ(ConfigManager::shortFloats(R"({"I":12.345678,"II":1.2345,"x":1})", "I", 3),
            R"({"I":12.34,"II":1.2345,"x":1})");
  // A length of 2 keeps the point and one decimal, so 100.0 comes out unchanged. "UM" has another
  // key and is not touched.
  EXPECT_EQ(ConfigManager::shortFloats(R"({"FD":100.0,"UM":0.5,"x":1})", "FD", 2), R"({"FD":100.0,"UM":0.5,"x":1})");
}

TEST_F(ConfigManagerTest, RecordRoundTripsThroughTheFile) {
  const ConfigData mid = samples::MidGame();
  // The record read back cannot equal this one as a whole, because gear texts are blanked and
  // floats cut on the way. The test therefore compares the text and then single members.
  ConfigManager::WriteIntoFile(mid);
  const ConfigData read = ConfigManager::ReadFromFile();
  // What the text holds comes back exactly, so writing it again gives the same text.
  EXPECT_EQ(ConfigManager::ZipData(read), kMidGameText);
  EXPECT_EQ(read.UserLevel, 23);
  // The value lies above 2^53, so it would come back changed if it passed through a double.
  EXPECT_EQ(read.UserSExpEndTime, 639012345678901234);
  EXPECT_EQ(read.UserNickname, mid.UserNickname);
  EXPECT_EQ(read.currentTour->Player.Name, mid.UserNickname);
  EXPECT_FLOAT_EQ(read.UserInventory->aRods[0].Iznos, 37.56f);
  EXPECT_EQ(read.UserInventory->aReels[0].Power, 0.7f);
  EXPECT_EQ(read.UserInventory->oChair->Name, "Folding chair");
  EXPECT_EQ(read.UserInventory->aRods[0].Name, "");
  EXPECT_EQ(read.UserSadok->aItems[1].IsGross, true);
  EXPECT_EQ(read.UserProperty->HouseLocationIds, (std::vector<std::int32_t>{1, 10}));
  EXPECT_EQ(read.UserQuest->at(0).PrizeMoney, 900);
  EXPECT_EQ(read.UserTripEndTimeList[9], 86400);
}

TEST_F(ConfigManagerTest, CutFloatsReadBackAsTheirCutValue) {
  ConfigData data = samples::NewPlayer();
  // The cut gives 37.56, where rounding would give 37.57.
  data.UserInventory->aRods[0].Iznos = 37.56789f;
  // A whole number is still written with a decimal, as 500.0, which the text check at the end
  // looks for.
  data.UserMoney = 500;
  data.FishingDepth = 0.5f;
  const ConfigData read = ConfigManager::UnZipData(ConfigManager::ZipData(data));
  EXPECT_EQ(read.UserInventory->aRods[0].Iznos, 37.56f);
  EXPECT_EQ(read.UserMoney, 500.0f);
  EXPECT_EQ(read.FishingDepth, 0.5f);
  EXPECT_NE(ConfigManager::ZipData(data).find("\"I\":37.56,"), std::string::npos);
  EXPECT_NE(ConfigManager::ZipData(data).find("\"UM\":500.0,"), std::string::npos);
}

TEST_F(ConfigManagerTest, AbsentTournamentIsWrittenAsZerosAndReadBackAsNone) {
  ConfigData data = samples::NewPlayer();
  ASSERT_FALSE(data.currentTour);
  const std::string text = ConfigManager::ZipData(data);
  EXPECT_NE(text.find(R"("currentTour":{"EndTime":0,"Fee":0,"FI":0,"BI":0,"TourType":0,"Player":{"N":"","Cnt":0,"Wht":0},)"
                      R"("Bot1":{"N":"","Cnt":0,"Wht":0},"Bot2":{"N":"","Cnt":0,"Wht":0},"Bot3":{"N":"","Cnt":0,"Wht":0},)"
                      R"("Bot4":{"N":"","Cnt":0,"Wht":0}})"),
            std::string::npos);
  const ConfigData read = ConfigManager::UnZipData(text);
  // Absence does not survive a save: the zeros come back as a tournament that exists. After
  // loading, the presence of currentTour says nothing about one being joined; its values have to
  // be looked at.
  ASSERT_TRUE(read.currentTour);
  EXPECT_EQ(read.currentTour->FishId, 0);
  EXPECT_EQ(read.currentTour->Bot4.Name, "");
}

TEST_F(ConfigManagerTest, ReadingKeepsDefaultsForMissingMembersAndIgnoresUnknownOnes) {
  // The text mixes the short key ULv with the long key UserExp, and both are read. The unknown
  // member holds a nested array, so skipping it means skipping a whole value.
  const ConfigData read = ConfigManager::UnZipData(R"({"ULv":7,"Unknown":{"x":[1,2]},"UserExp":12,"US":^F})");
  EXPECT_EQ(read.UserLevel, 7);
  EXPECT_EQ(read.UserExp, 12);
  EXPECT_FALSE(read.UserSound);
  EXPECT_TRUE(read.UserMusic);
  // Missing plain members keep the constructor's values, here 100 and 1. Missing parts stay empty,
  // unlike the parts that ZipData writes as zeros.
  EXPECT_EQ(read.FishingDepth, 100.0f);
  EXPECT_EQ(read.UserRates, 1);
  EXPECT_FALSE(read.UserInventory);
  EXPECT_FALSE(read.currentTour);
}

TEST_F(ConfigManagerTest, PlainJsonReadsLikeTheCompactText) {
  // The record comes from the compact text and not from the sample, so its floats are already cut
  // and its gear texts blank, and the two sides can be compared whole.
  const ConfigData mid = ConfigManager::UnZipData(kMidGameText);
  EXPECT_EQ(ConfigManager::UnZipData(PlainJson(mid)), mid);
}

TEST_F(ConfigManagerTest, ReadingSetsTheLabelRefreshFlag) {
  // The returned record is dropped because the test is about the side effect: reading a record
  // also sets a static flag of GameManager.
  ConfigManager::UnZipData(kNewPlayerText);
  EXPECT_TRUE(GameManager::bNeedToUpdateLabels);
}

TEST_F(ConfigManagerTest, SaveWritesOneLineOfEncipheredCompactText) {
  GameManager::gUserData = samples::MidGame();
  engine_->Time().BeginFrame(2.5);
  ConfigManager::SaveConfig();
  EXPECT_FLOAT_EQ(GameManager::lastSaveTime, 2.5f);
  const std::string contents = OnDisk("config.ini");
  // This has to come before the next check. For an empty text, size() - 1 wraps around to npos,
  // which is also what find returns, so the comparison would pass.
  ASSERT_FALSE(contents.empty());
  EXPECT_EQ(contents.find('\n'), contents.size() - 1);
  EXPECT_TRUE(StaticUtils::IsConfigEncripted(contents));
  const std::string text = ConfigManager::DecryptString(contents);
  EXPECT_EQ(text, kMidGameText);
  EXPECT_NE(text.find("\"ULv\":"), std::string::npos);
  EXPECT_EQ(text.find("\"UserLevel\":"), std::string::npos);
  // Key and vector are fixed, so the same text gives the same bytes each time and the file can be
  // compared exactly.
  EXPECT_EQ(ConfigManager::EncryptString(text) + "\n", contents);
}

TEST_F(ConfigManagerTest, EachSaveKeepsThePreviousFileAsBackup) {
  GameManager::gUserData = samples::NewPlayer();
  ConfigManager::SaveConfig();
  const std::string first = OnDisk("config.ini");
  GameManager::gUserData.UserLevel = 2;
  ConfigManager::SaveConfig();
  // The backup is compared byte for byte with the earlier file, so a save must carry the old
  // contents over and not write the record a second time.
  EXPECT_EQ(OnDisk("config.ini.bak"), first);
  EXPECT_EQ(ConfigManager::ReadFromFile().UserLevel, 2);
  EXPECT_FALSE(std::filesystem::exists(File("config.ini.tmp")));
}

TEST_F(ConfigManagerTest, FailedWriteLeavesRecordAndFileAsTheyWereAndIsLoggedOncePerCause) {
  GameManager::gUserData = samples::NewPlayer();
  ConfigManager::SaveConfig();
  const std::string before = OnDisk("config.ini");
  // A folder where the temporary file would go makes every write fail.
  std::filesystem::create_directory(File("config.ini.tmp"));
  GameManager::gUserData.UserLevel = 9;
  engine_->Time().BeginFrame(4);
  // Two saves fail for the same cause, and the log count below expects one line for both, so that
  // repeated attempts do not flood the log.
  EXPECT_NO_THROW(ConfigManager::SaveConfig());
  EXPECT_NO_THROW(ConfigManager::SaveConfig());
  ConfigManager::WaitForSave();
  EXPECT_EQ(GameManager::gUserData.UserLevel, 9);
  EXPECT_EQ(OnDisk("config.ini"), before);
  EXPECT_EQ(qmtest::LogCount("SaveConfig error: "), 1);
  EXPECT_TRUE(engine::Log::Contains("config.ini.tmp"));
  // A failed save stays pending instead of being forgotten. That static state would reach later
  // tests, hence the Reset at the end.
  EXPECT_TRUE(SaveScheduler::IsPending());

  // Another cause is logged again; a good write ends the failure, so the
  // next one is news.
  std::filesystem::remove(File("config.ini.tmp"));
  std::filesystem::create_directory(File("config.ini.bak.new"));
  // The inner folder makes the outer one non-empty, so neither a rename nor a plain remove can
  // clear it out of the way.
  std::filesystem::create_directory(File("config.ini.bak.new/x"));
  ConfigManager::SaveConfig();
  ConfigManager::WaitForSave();
  EXPECT_EQ(qmtest::LogCount("SaveConfig error: "), 2);
  std::filesystem::remove_all(File("config.ini.bak.new"));
  ConfigManager::SaveConfig();
  ConfigManager::WaitForSave();
  EXPECT_EQ(ConfigManager::ReadFromFile().UserLevel, 9);
  std::filesystem::create_directory(File("config.ini.tmp"));
  // This cause was logged at the start of the test. It is logged again because the good write in
  // between ended that failure.
  ConfigManager::SaveConfig();
  ConfigManager::WaitForSave();
  EXPECT_EQ(qmtest::LogCount("SaveConfig error: "), 3);
  SaveScheduler::Reset();
}

TEST_F(ConfigManagerTest, FirstStartWritesANewPlayerThatTheNextStartReads) {
  const ConfigData created = ConfigManager::LoadOrCreateConfig();
  ConfigManager::WaitForSave();
  ASSERT_TRUE(std::filesystem::exists(ConfigManager::GetConfigPath()));
  // A missing file is normal on a first start and must not be reported as one that cannot be read.
  EXPECT_FALSE(engine::Log::Contains("be read"));
  EXPECT_EQ(created.UserLanguage, "EN");
  const Inventory& inventory = *created.UserInventory;
  ASSERT_EQ(inventory.aRods.size(), 3u);
  EXPECT_EQ(inventory.aRods[0].Id, 1);
  EXPECT_EQ(inventory.aRods[1].Id, 9);
  EXPECT_EQ(inventory.aRods[2].Id, 17);
  EXPECT_EQ(inventory.aReels.size(), 1u);
  EXPECT_EQ(inventory.aNazhivka[0].Count, 50);
  EXPECT_EQ(inventory.aNazhivka[1].Count, 50);
  EXPECT_EQ(inventory.aPrikorm[0].Count, 50);
  for (size_t i = 1; i < 5; ++i) EXPECT_EQ(inventory.aPrikorm[i].Count, 10);
  EXPECT_EQ(inventory.aLure.size(), 2u);
  EXPECT_EQ(inventory.oChair->Id, 1);
  EXPECT_EQ(inventory.oBusket->Id, 1);
  EXPECT_EQ(created.UserProperty->HouseLocationIds, std::vector<std::int32_t>{1});

  ConfigData expected = created;
  expected.currentTour.emplace();  // written as zeros, read back as a record
  // The second start has to find the file that the first one wrote and return the same record, not
  // create another player.
  EXPECT_EQ(ConfigManager::LoadOrCreateConfig(), expected);
}

TEST_F(ConfigManagerTest, EmptyFileMakesANewPlayer) {
  ConfigManager::WaitForSave();
  // An empty file leads to a new player. A file with nothing but a line break is different: it is
  // listed among the damaged ones below and makes ReadFromFile throw.
  WriteAll(ConfigManager::GetConfigPath(), "");
  const ConfigData data = ConfigManager::LoadOrCreateConfig();
  EXPECT_EQ(ConfigManager::ZipData(data), kNewPlayerText);
  EXPECT_EQ(ConfigManager::ReadFromFile().UserInventory->aRods.size(), 3u);
}

// A way to spoil a save: contents receives the text of a good file and returns the bytes to put in
// its place. Some entries ignore the good text and make their own.
struct DamagedFile {
  const char* name;
  std::string (*contents)(const std::string& good);
};

// The entries fail at successive stages: Base64, cipher padding, JSON syntax, then the kind and
// range of a value. "truncated at a block" drops the line break and 24 Base64 characters, whole
// groups of four, so decoding alone does not notice. Compact text that was not enciphered is
// refused in the file, although RenewProgressFromLoad accepts it. The lambdas put off enciphering
// until a test runs.
const DamagedFile kDamagedFiles[] = {
    {"truncated", [](const std::string& good) { return good.substr(0, good.size() / 2); }},
    {"truncated at a block", [](const std::string& good) { return good.substr(0, good.size() - 25) + "\n"; }},
    {"bad Base64", [](const std::string&) { return std::string("not*base64!\n"); }},
    {"bad padding", [](const std::string&) { return persistence::Base64Encode(std::string(32, 'x')) + "\n"; }},
    {"bad JSON", [](const std::string&) { return ConfigManager::EncryptString("{\"ULv\":1,") + "\n"; }},
    {"not an object", [](const std::string&) { return ConfigManager::EncryptString("[1,2]") + "\n"; }},
    {"wrong kind", [](const std::string&) { return ConfigManager::EncryptString(R"({"ULv":"one"})") + "\n"; }},
    // Far beyond any whole number: refused before it is converted.
    {"level 1e30", [](const std::string&) { return ConfigManager::EncryptString(R"({"ULv":1e30})") + "\n"; }},
    {"plain compact text", [](const std::string&) { return std::string(kNewPlayerText) + "\n"; }},
    {"only a line break", [](const std::string&) { return std::string("\n"); }},
};

TEST_F(ConfigManagerTest, DamagedFileCannotBeRead) {
  GameManager::gUserData = samples::MidGame();
  ConfigManager::SaveConfig();
  const std::string good = OnDisk("config.ini");
  for (const auto& damaged : kDamagedFiles) {
    SCOPED_TRACE(damaged.name);
    ConfigManager::WaitForSave();
    WriteAll(ConfigManager::GetConfigPath(), damaged.contents(good));
    EXPECT_THROW(ConfigManager::ReadFromFile(), SaveFormatError);
  }
  ConfigManager::WaitForSave();
  std::filesystem::remove(ConfigManager::GetConfigPath());
  // A missing file gives another type of exception than a damaged one, so a caller can tell the
  // two apart.
  EXPECT_THROW(ConfigManager::ReadFromFile(), std::system_error);
}

TEST_F(ConfigManagerTest, DamagedFileFallsBackToTheBackupAndIsKept) {
  for (const auto& damaged : kDamagedFiles) {
    SCOPED_TRACE(damaged.name);
    // Each round starts from an empty folder, so the spoiled file gets the number 1 again.
    // Leftovers would shift it to 2 and fail the checks below.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    engine::Log::Clear();
    GameManager::gUserData = samples::MidGame();
    ConfigManager::SaveConfig();
    const std::string good = OnDisk("config.ini");
    ConfigManager::SaveConfig();  // the backup now holds the same record
    const std::string bad = damaged.contents(good);
    ConfigManager::WaitForSave();
    WriteAll(ConfigManager::GetConfigPath(), bad);

    const ConfigData loaded = ConfigManager::LoadOrCreateConfig();
    EXPECT_EQ(ConfigManager::ZipData(loaded), kMidGameText);
    // The restored record is also written back, so config.ini is readable again after the load and
    // the next start does not need the backup.
    EXPECT_EQ(ConfigManager::ZipData(ConfigManager::ReadFromFile()), kMidGameText);
    // The spoiled file is kept with its exact bytes under a new name, not deleted or overwritten.
    EXPECT_EQ(ReadAll(File("config.ini.unreadable-1")), bad);
    EXPECT_TRUE(engine::Log::Contains("config.ini.unreadable-1"));
    EXPECT_TRUE(engine::Log::Contains("restored the record from config.ini.bak"));
    EXPECT_FALSE(engine::Log::Contains("new player"));
  }
}

TEST_F(ConfigManagerTest, DamagedFileWithoutBackupStartsANewPlayerAndKeepsTheFile) {
  for (const auto& damaged : kDamagedFiles) {
    SCOPED_TRACE(damaged.name);
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    GameManager::gUserData = samples::MidGame();
    ConfigManager::SaveConfig();
    const std::string bad = damaged.contents(OnDisk("config.ini"));
    ConfigManager::WaitForSave();
    WriteAll(ConfigManager::GetConfigPath(), bad);
    ConfigManager::WaitForSave();
    // With the backup spoiled as well, no readable record is left and the new player is the last
    // resort. Both files are set aside, each under its own name.
    WriteAll(ConfigManager::GetBackupPath(), "broken too\n");
    // Clearing the log here, after the files are prepared, leaves only the lines of the load
    // itself to be searched.
    engine::Log::Clear();

    EXPECT_EQ(ConfigManager::ZipData(ConfigManager::LoadOrCreateConfig()), kNewPlayerText);
    EXPECT_EQ(ConfigManager::ZipData(ConfigManager::ReadFromFile()), kNewPlayerText);
    EXPECT_EQ(ReadAll(File("config.ini.unreadable-1")), bad);
    EXPECT_EQ(ReadAll(File("config.ini.bak.unreadable-1")), "broken too\n");
    EXPECT_TRUE(engine::Log::Contains("No save file can be read; started a new player's record"));
  }
}

TEST_F(ConfigManagerTest, SaveFileThatIsNoRegularFileOrTooLargeIsSetAsideUnread) {
  GameManager::gUserData = samples::MidGame();
  ConfigManager::SaveConfig();
  ConfigManager::WaitForSave();
  // The second save turns the first into the backup, which the three loads below fall back to one
  // after the other.
  ConfigManager::SaveConfig();
  ConfigManager::WaitForSave();
  std::filesystem::remove(ConfigManager::GetConfigPath());
  // Opening a pipe for reading waits until someone writes to it. If the load tried to read this
  // one, the test would hang instead of failing.
  ASSERT_EQ(::mkfifo(ConfigManager::GetConfigPath().c_str(), 0600), 0);
  EXPECT_EQ(ConfigManager::ZipData(ConfigManager::LoadOrCreateConfig()), kMidGameText);
  EXPECT_TRUE(std::filesystem::is_fifo(File("config.ini.unreadable-1")));

  ConfigManager::WaitForSave();
  std::filesystem::remove(ConfigManager::GetConfigPath());
  // Reading from this device never ends, so the kind of file has to be checked before reading. The
  // link itself is moved aside, which is_symlink confirms.
  std::filesystem::create_symlink("/dev/zero", ConfigManager::GetConfigPath());
  EXPECT_EQ(ConfigManager::ZipData(ConfigManager::LoadOrCreateConfig()), kMidGameText);
  EXPECT_TRUE(std::filesystem::is_symlink(File("config.ini.unreadable-2")));

  ConfigManager::WaitForSave();
  std::filesystem::remove(ConfigManager::GetConfigPath());
  {
    std::FILE* huge = std::fopen(ConfigManager::GetConfigPath().c_str(), "w");
    ASSERT_NE(huge, nullptr);
    // Extending an empty file this way makes it 400 MiB long without writing the data, so the test
    // stays quick. That is a hundred times the limit of 4194304 bytes named in the log.
    ASSERT_EQ(::ftruncate(::fileno(huge), 400LL * 1024 * 1024), 0);
    std::fclose(huge);
  }
  EXPECT_EQ(ConfigManager::ZipData(ConfigManager::LoadOrCreateConfig()), kMidGameText);
  EXPECT_EQ(std::filesystem::file_size(File("config.ini.unreadable-3")), 400ULL * 1024 * 1024);
  EXPECT_TRUE(engine::Log::Contains("is not a regular file"));
  EXPECT_TRUE(engine::Log::Contains("is larger than 4194304 bytes"));
}

TEST_F(ConfigManagerTest, MovingAsideNeverOverwritesAnEarlierUnreadableFile) {
  WriteAll(File("config.ini.unreadable-1"), "older");
  ConfigManager::WaitForSave();
  WriteAll(ConfigManager::GetConfigPath(), "newer");
  ConfigManager::LoadOrCreateConfig();
  // The number 1 is taken, so the new file gets 2 and the older one keeps its contents.
  EXPECT_EQ(ReadAll(File("config.ini.unreadable-1")), "older");
  EXPECT_EQ(ReadAll(File("config.ini.unreadable-2")), "newer");
}

TEST_F(ConfigManagerTest, MissingFileWithABackupReadsTheBackup) {
  GameManager::gUserData = samples::MidGame();
  ConfigManager::SaveConfig();
  ConfigManager::WaitForSave();
  ConfigManager::SaveConfig();
  ConfigManager::WaitForSave();
  std::filesystem::remove(ConfigManager::GetConfigPath());
  EXPECT_EQ(ConfigManager::ZipData(ConfigManager::LoadOrCreateConfig()), kMidGameText);
  // Falling back to the backup also puts config.ini in place again.
  EXPECT_EQ(ConfigManager::ZipData(ConfigManager::ReadFromFile()), kMidGameText);
}

TEST_F(ConfigManagerTest, RestoreAcceptsEncipheredCompactAndPlainTexts) {
  const ConfigData mid = ConfigManager::UnZipData(kMidGameText);
  // The same record in three forms. The plain one is made from the record already read, so its
  // floats are cut and all three must restore to equal records.
  const std::string forms[] = {ConfigManager::EncryptString(kMidGameText), kMidGameText, PlainJson(mid)};
  for (const auto& form : forms) {
    GameManager::gUserData = samples::NewPlayer();
    // The locations are first set for the new player's world. Otherwise the check at the end could
    // pass on what the previous form left behind.
    LocationsData::LoadCurrentLocation();
    ConfigManager::RenewProgressFromLoad(form);
    EXPECT_EQ(GameManager::gUserData, mid);
    EXPECT_EQ(ConfigManager::ZipData(ConfigManager::ReadFromFile()), kMidGameText);
    // The restored record is of world 2: its locations are the current ones now.
    ASSERT_EQ(LocationsData::LocArray.size(), 7u);
    EXPECT_EQ(LocationsData::LocArray[0].WorldId, 2);
  }
}

TEST_F(ConfigManagerTest, RestoreReadsTheStoredLanguageByTheOneRule) {
  const struct {
    // The stored code is trimmed and put in upper case, and SP is taken as ES. An unknown code, or
    // none at all, gives EN. An absent language reaches the reader as an empty text, since ZipData
    // writes it so.
    std::optional<std::string> stored;
    std::string used;
  } cases[] = {{"SP", "ES"}, {" ru", "RU"}, {"de", "DE"}, {"XX", "EN"}, {std::nullopt, "EN"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored.value_or("(none)"));
    ConfigData cloud = samples::MidGame();
    cloud.UserLanguage = c.stored;
    GameManager::gUserData = samples::NewPlayer();
    ConfigManager::RenewProgressFromLoad(ConfigManager::ZipData(cloud));
    EXPECT_EQ(GameManager::gUserData.UserLanguage, c.used);
    // The file must hold the corrected code too, not the one that came with the cloud record.
    EXPECT_EQ(ConfigManager::ReadFromFile().UserLanguage, c.used);
  }
}

// The record check's fields are played through in SaveRepairTest.cpp.
TEST_F(ConfigManagerTest, RestoreRefusesARecordThatFailsTheChecks) {
  // Texts that no writer of ours makes: members missing, a number beyond a float.
  const auto without = [](std::initializer_list<const char*> path) {
    // The tokens ^T and ^F are not JSON, so they are turned back into words before parsing.
    SaveJson json = SaveJson::parse(RestoreBooleanTokens(kMidGameText));
    SaveJson* parent = &json;
    // Walks down to the object that holds the last key of the path, then erases that key. For UI
    // and oChair it enters UI and removes oChair. The path needs at least one key.
    for (auto it = path.begin(); it + 1 != path.end(); ++it) parent = &(*parent)[*it];
    parent->erase(*(path.end() - 1));
    return json.dump();
  };
  // Besides missing parts, the list has a number above the float limit of about 3.4e38 and a trip
  // list of two entries where the game keeps fourteen.
  const std::string texts[] = {
      without({"UI"}),
      without({"UI", "oChair"}),
      without({"USa"}),
      without({"UQ"}),
      ReplaceAll(kMidGameText, "\"UM\":12345.67,", "\"UM\":1e39,"),
      ReplaceAll(kMidGameText, "\"UTE\":[0,0,0,0,0,0,0,0,0,86400,0,0,0,0]", "\"UTE\":[0,0]"),
  };
  for (const auto& text : texts) {
    SCOPED_TRACE(text.substr(0, 120));
    GameManager::gUserData = samples::NewPlayer();
    EXPECT_THROW(ConfigManager::RenewProgressFromLoad(text), SaveFormatError);
    // The refusal has to come before anything is changed: the live record stays as it was, and the
    // next check finds no file on disk.
    EXPECT_EQ(GameManager::gUserData, samples::NewPlayer());
  }
  EXPECT_FALSE(std::filesystem::exists(ConfigManager::GetConfigPath()));
  // Not every member is required: a record without a nickname is restored. This has to follow the
  // check that no file exists, because a successful restore writes one.
  EXPECT_NO_THROW(ConfigManager::RenewProgressFromLoad(without({"UserNickname"})));
  EXPECT_THROW(ConfigManager::RenewProgressFromLoad("garbage"), SaveFormatError);
}

TEST_F(ConfigManagerTest, GeneratedRecordsPassTheChecks) {
  EXPECT_EQ(CheckOutsideRecord(samples::NewPlayer()), "");
  EXPECT_EQ(CheckOutsideRecord(samples::MidGame()), "");
  // This record has been through the text, so it carries a tournament made of zeros, and the
  // checks have to let that pass.
  EXPECT_EQ(CheckOutsideRecord(ConfigManager::UnZipData(kNewPlayerText)), "");
  // An empty result means that the record passes; otherwise it names what is wrong.
  // ReadingKeepsDefaults above shows that a text without an inventory can still be read, so this
  // check is what stops it from outside.
  EXPECT_EQ(CheckOutsideRecord(ConfigData{}), "UserInventory is missing");
}

TEST(IsConfigEncripted, TrueOnlyWithoutEitherKeyOfTheLevel) {
  // The function looks for the exact characters of either key with its colon and does not parse. A
  // space before the colon or lower-case letters are enough to make a text count as enciphered.
  // Base64 has no quotes, so a real save cannot contain a key by chance.
  const struct {
    const char* text;
    bool encripted;
  } cases[] = {
      {R"({"ULv":1})", false},      {R"({"UserLevel":1})", false}, {R"("ULv":)", false},
      {R"(not json "UserLevel": at all)", false}, {"q2VzdA==", true}, {R"({"ULv" :1})", true},
      {R"({"ulv":1})", true},       {"", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(StaticUtils::IsConfigEncripted(c.text), c.encripted);
  }
}

TEST_F(ConfigManagerTest, TestPhoneByUpperCaseDeviceId) {
  EXPECT_FALSE(ConfigManager::IsItMyTestPhone());
  // A listed id is put in lower case and must still be recognised, so the device's id is compared
  // without regard to case.
  std::string id = ConfigManager::testDeviceIds[2];
  // The cast matters because tolower is undefined for negative values, which a plain char can
  // have.
  for (char& c : id) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  engine_->Device().uniqueId = id;
  EXPECT_TRUE(ConfigManager::IsItMyTestPhone());
}

TEST_F(ConfigManagerTest, StaticSettings) {
  EXPECT_EQ(ConfigManager::sStoreName, "Google Play");
  EXPECT_EQ(ConfigManager::iCountAdsViewForOneDollar, 150);
  EXPECT_EQ(ConfigManager::GetGameRatingUrl(), "market://details?id=com.quillmere.game");
  EXPECT_EQ(ConfigManager::GetConfigPath(), (folder_ / "config.ini").string());
  // The listed ids have to be in upper case, since a device's id is brought to that form before it
  // is looked up.
  for (const auto& id : ConfigManager::testDeviceIds) EXPECT_TRUE(std::regex_match(id, std::regex("[0-9A-F]{32}")));
}

}  // namespace
}  // namespace persistence
