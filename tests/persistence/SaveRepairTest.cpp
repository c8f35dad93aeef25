// The record check field by field: the edges the record allows start as
// saved, a bad field in config.ini or in its backup costs that field only
// (repaired, logged with the value found and the value used, the file as
// found kept beside it), a cloud record with the same field is refused whole,
// and files that cannot be read are kept aside over any number of starts.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "SampleRecords.h"
#include "SaveFileFixture.h"
#include "engine/Log.h"
#include "persistence/ConfigManager.h"
#include "persistence/SaveJson.h"
#include "persistence/SaveText.h"
#include "rules/RunningSums.h"
#include "shell/GameManager.h"
#include "support/Files.h"
#include "support/SaveReadBack.h"

namespace persistence {
namespace {

using qmtest::ReadAll;
using qmtest::WriteAll;

struct FieldCase {
  const char* name;
  void (*spoil)(ConfigData&);
  // The record as the repair leaves it.
  void (*repaired)(ConfigData&);
  // What the log names: the field, the value found and the value used.
  const char* line;
};

void Renumber(auto& list) {
  for (std::size_t i = 0; i < list.size(); ++i) list[i].InvId = static_cast<std::int32_t>(i + 1);
}

const FieldCase kFieldCases[] = {
    {"level_0", [](ConfigData& d) { d.UserLevel = 0; }, [](ConfigData& d) { d.UserLevel = 1; },
     "UserLevel: found 0, used 1"},
    {"level_501", [](ConfigData& d) { d.UserLevel = 501; }, [](ConfigData& d) { d.UserLevel = 500; },
     "UserLevel: found 501, used 500"},
    {"world_3", [](ConfigData& d) { d.UserCurrentWorld = 3; },
     [](ConfigData& d) {
       d.UserCurrentWorld = 1;
       d.UserCurrentBase = 1;
     },
     "UserCurrentWorld: found 3, used 1"},
    {"base_of_the_other_world", [](ConfigData& d) { d.UserCurrentBase = 3; }, [](ConfigData& d) { d.UserCurrentBase = 8; },
     "UserCurrentBase: found 3, used 8"},
    {"base_15", [](ConfigData& d) { d.UserCurrentBase = 15; }, [](ConfigData& d) { d.UserCurrentBase = 8; },
     "UserCurrentBase: found 15, used 8"},
    {"rod_id_25", [](ConfigData& d) { d.UserInventory->aRods[2].Id = 25; },
     [](ConfigData& d) { d.UserInventory->aRods[2].Id = 17; }, "UserInventory.aRods[2].Id: found 25, used 17"},
    {"rod_type_3", [](ConfigData& d) { d.UserInventory->aRods[1].Type = 3; }, [](ConfigData&) {},
     "UserInventory.aRods[1].Type: found 3, used 1"},
    {"reel_id_0", [](ConfigData& d) { d.UserInventory->aReels[0].Id = 0; },
     [](ConfigData& d) { d.UserInventory->aReels[0].Id = 1; }, "UserInventory.aReels[0].Id: found 0, used 1"},
    {"bait_id_30", [](ConfigData& d) { d.UserInventory->aNazhivka[0].Id = 30; },
     [](ConfigData& d) {
       d.UserInventory->aNazhivka.erase(std::size_t{0});
       Renumber(d.UserInventory->aNazhivka);
     },
     "UserInventory.aNazhivka[0].Id: found 30, used no entry"},
    {"groundbait_id_6", [](ConfigData& d) { d.UserInventory->aPrikorm[2].Id = 6; },
     [](ConfigData& d) {
       d.UserInventory->aPrikorm.erase(std::size_t{2});
       Renumber(d.UserInventory->aPrikorm);
     },
     "UserInventory.aPrikorm[2].Id: found 6, used no entry"},
    {"lure_id_16", [](ConfigData& d) { d.UserInventory->aLure[0].Id = 16; },
     [](ConfigData& d) {
       d.UserInventory->aLure.erase(std::size_t{0});
       Renumber(d.UserInventory->aLure);
     },
     "UserInventory.aLure[0].Id: found 16, used no entry"},
    {"chair_id_6", [](ConfigData& d) { d.UserInventory->oChair->Id = 6; }, [](ConfigData&) {},
     "UserInventory.oChair.Id: found 6, used 1"},
    {"basket_id_4", [](ConfigData& d) { d.UserInventory->oBusket->Id = 4; }, [](ConfigData&) {},
     "UserInventory.oBusket.Id: found 4, used 1"},
    {"negative_tickets", [](ConfigData& d) { d.UserInventory->iTickets14 = -1; }, [](ConfigData&) {},
     "UserInventory.iTickets14: found -1, used 0"},
    {"negative_bait_count", [](ConfigData& d) { d.UserInventory->aNazhivka[1].Count = -5; },
     [](ConfigData& d) { d.UserInventory->aNazhivka[1].Count = 0; },
     "UserInventory.aNazhivka[1].Count: found -5, used 0"},
    {"negative_money", [](ConfigData& d) { d.UserMoney = -1; }, [](ConfigData& d) { d.UserMoney = 0; },
     "UserMoney: found -1, used 0"},
    {"negative_pearls", [](ConfigData& d) { d.UserKladSum = -0.5f; }, [](ConfigData& d) { d.UserKladSum = 0; },
     "UserKladSum: found -0.5, used 0"},
    {"stay_beyond_any_paid_for", [](ConfigData& d) { d.UserTripEndTimeList[3] = std::numeric_limits<std::int64_t>::max(); },
     [](ConfigData&) {}, "UserTripEndTimeList[3]: found 9223372036854775807, used 0"},
    {"kept_fish_166",
     [](ConfigData& d) { d.UserSadok->aItems[0].FishId = 166; },
     [](ConfigData& d) { StaticUtils::TakeKeptFishAt(*d.UserSadok, 0); },
     "UserSadok.aItems[0].FishId: found 166, used no entry"},
    {"trunk_count_below_its_list", [](ConfigData& d) { d.UserCarTrunk->FishCount = -1; }, [](ConfigData&) {},
     "UserCarTrunk.FishCount: found -1, used 1"},
    // An empty keepnet whose sum was built by additions and taken apart by
    // subtractions, as an older game saved it after a sale.
    {"keepnet_sum_drifted_below_zero",
     [](ConfigData& d) {
       d.UserSadok.emplace();
       d.UserSadok->FishLenghtSum = -0.5f;
     },
     [](ConfigData& d) { d.UserSadok.emplace(); }, "UserSadok.FishLenghtSum: found -0.5, used 0"},
    {"fish_0_in_statistics", [](ConfigData& d) { d.UserStatistics->aFishStatistics[0].FishId = 0; },
     [](ConfigData& d) { d.UserStatistics->aFishStatistics.erase(d.UserStatistics->aFishStatistics.begin()); },
     "UserStatistics.aFishStatistics[0].FishId: found 0, used no entry"},
    {"transport_5", [](ConfigData& d) { d.UserProperty->TransportId = 5; },
     [](ConfigData& d) { d.UserProperty->TransportId = 0; }, "UserProperty.TransportId: found 5, used 0"},
    {"house_15", [](ConfigData& d) { d.UserProperty->HouseLocationIds.push_back(15); }, [](ConfigData&) {},
     "UserProperty.HouseLocationIds[2]: found 15, used no entry"},
    {"quest_fish_166", [](ConfigData& d) { d.UserQuest->at(0).TargetFish = 166; },
     [](ConfigData& d) { d.UserQuest->clear(); }, "UserQuest[0].TargetFish: found 166, used no task"},
    {"tournament_base_0", [](ConfigData& d) { d.currentTour->BaseId = 0; },
     [](ConfigData& d) { d.currentTour.emplace(); }, "currentTour.BaseId: found 0, used no tournament"},
};

// Values the game itself writes, or the record allows, at their edges: each
// starts as saved, from config.ini and from the backup.
const FieldCase kEdgeCases[] = {
    {"stay_that_ran_out", [](ConfigData& d) { d.UserTripEndTimeList[0] = -1; }, nullptr, ""},
    {"any_negative_stay", [](ConfigData& d) { d.UserTripEndTimeList[13] = std::numeric_limits<std::int64_t>::min(); },
     nullptr, ""},
    {"longest_stay", [](ConfigData& d) { d.UserTripEndTimeList[9] = std::int64_t{1} << 62; }, nullptr, ""},
    {"top_level", [](ConfigData& d) { d.UserLevel = 500; }, nullptr, ""},
    {"nothing_left",
     [](ConfigData& d) {
       d.UserMoney = 0;
       d.UserKladSum = 0;
       d.UserExp = 0;
       d.UserTiredness = 0;
       d.UserInventory->aNazhivka[0].Count = 0;
       d.UserInventory->aPrikorm[0].Count = 0;
       d.UserInventory->aLure.clear();
       d.UserSadok.emplace();
       d.UserCarTrunk.emplace();
       d.UserQuest->clear();
       d.UserProperty->HouseLocationIds.clear();
     },
     nullptr, ""},
    {"last_base_of_the_far_world", [](ConfigData& d) { d.UserCurrentBase = 14; }, nullptr, ""},
    {"the_jet", [](ConfigData& d) { d.UserProperty->TransportId = 4; }, nullptr, ""},
    {"no_tournament", [](ConfigData& d) { d.currentTour.emplace(); }, nullptr, ""},
};

enum class Where { File, Backup };

struct FieldParam {
  const FieldCase* field;
  Where where;
};

std::vector<FieldParam> Params(const auto& cases) {
  std::vector<FieldParam> params;
  for (const FieldCase& c : cases) {
    params.push_back({&c, Where::File});
    params.push_back({&c, Where::Backup});
  }
  return params;
}

std::string ParamName(const testing::TestParamInfo<FieldParam>& info) {
  return std::string(info.param.field->name) + (info.param.where == Where::File ? "_in_config_ini" : "_in_the_backup");
}

std::string FileBytes(const ConfigData& data) { return ConfigManager::EncryptString(ConfigManager::ZipData(data)) + "\n"; }

class SaveRepair : public fixtures::SaveFileTest, public testing::WithParamInterface<FieldParam> {
 protected:
  void SetUp() override {
    SaveFileTest::SetUp();
    engine::Log::Clear();
  }
  // `bad` in config.ini over a good backup, or in the backup with no config.ini.
  std::string PutOnDisk(const std::string& bad) {
    ConfigManager::WaitForSave();
    if (GetParam().where == Where::File) {
      WriteAll(File("config.ini.bak"), FileBytes(samples::MidGame()));
      WriteAll(File("config.ini"), bad);
      return "config.ini";
    }
    WriteAll(File("config.ini.bak"), bad);
    return "config.ini.bak";
  }
};

class FieldRepaired : public SaveRepair {};
class SaveRecords : public fixtures::SaveFileTest {};
class EdgeAccepted : public SaveRepair {};

TEST_P(FieldRepaired, TheFieldTakesItsSafeValueTheRestPlaysOnAndTheFileAsFoundIsKept) {
  const FieldCase& c = *GetParam().field;
  ConfigData spoiled = samples::MidGame();
  c.spoil(spoiled);
  // What the file gives back, its floats cut, is what the repair starts from.
  ConfigData expected = ConfigManager::UnZipData(ConfigManager::ZipData(spoiled));
  ConfigData fromGood = ConfigManager::UnZipData(ConfigManager::ZipData(samples::MidGame()));
  c.repaired(fromGood);
  // The repair gives the same record whether it starts from the spoiled one
  // or from the good one with the repair applied.
  const std::vector<FieldRepair> repairs = RepairRecord(expected);
  ASSERT_FALSE(repairs.empty());
  EXPECT_EQ(repairs.front().field + ": found " + repairs.front().found + ", used " + repairs.front().used, c.line);
  EXPECT_EQ(ConfigManager::ZipData(expected), ConfigManager::ZipData(fromGood));
  EXPECT_EQ(CheckOutsideRecord(expected), "");

  const std::string bad = FileBytes(spoiled);
  const std::string name = PutOnDisk(bad);
  const std::string text = ConfigManager::ZipData(expected);

  EXPECT_EQ(ConfigManager::ZipData(ConfigManager::LoadOrCreateConfig()), text);
  EXPECT_TRUE(engine::Log::Contains("Save file " + name + ": repaired " + c.line)) << engine::Log::Lines().front();
  EXPECT_EQ(ReadAll(File(name + ".repaired-1")), bad);
  EXPECT_TRUE(engine::Log::Contains("Save file " + name + " as found is kept as " + File(name + ".repaired-1").string()));
  EXPECT_FALSE(std::filesystem::exists(File(name + ".unreadable-1")));
  EXPECT_FALSE(engine::Log::Contains("new player"));
  // The repaired record is the file now; the backup of config.ini stays as it was.
  EXPECT_EQ(ConfigManager::ZipData(ConfigManager::ReadFromFile()), text);
  if (GetParam().where == Where::File) {
    EXPECT_EQ(OnDisk("config.ini.bak"), FileBytes(samples::MidGame()));
  } else {
    EXPECT_TRUE(engine::Log::Contains("restored the record from config.ini.bak"));
  }

  // The next start reads it with nothing to repair.
  EXPECT_TRUE(qmtest::SaveReadsBackUnchanged(expected));
  engine::Log::Clear();
  EXPECT_EQ(ConfigManager::ZipData(ConfigManager::LoadOrCreateConfig()), text);
  EXPECT_FALSE(engine::Log::Contains("repaired"));
  EXPECT_FALSE(std::filesystem::exists(File(name + ".repaired-2")));
}

INSTANTIATE_TEST_SUITE_P(Fields, FieldRepaired, testing::ValuesIn(Params(kFieldCases)), ParamName);

TEST_P(EdgeAccepted, StartsAsSavedTwiceOver) {
  ConfigData edge = samples::MidGame();
  GetParam().field->spoil(edge);
  EXPECT_EQ(CheckOutsideRecord(edge), "");
  const std::string name = PutOnDisk(FileBytes(edge));
  const std::string text = ConfigManager::ZipData(edge);
  for (int start = 0; start < 2; ++start) {
    EXPECT_EQ(ConfigManager::ZipData(ConfigManager::LoadOrCreateConfig()), text) << start;
  }
  EXPECT_FALSE(engine::Log::Contains("repaired"));
  EXPECT_FALSE(engine::Log::Contains("cannot be read"));
  EXPECT_FALSE(std::filesystem::exists(File(name + ".repaired-1")));
  EXPECT_FALSE(std::filesystem::exists(File(name + ".unreadable-1")));
}

INSTANTIATE_TEST_SUITE_P(Edges, EdgeAccepted, testing::ValuesIn(Params(kEdgeCases)), ParamName);

// A cloud record never replaces the live one unless it is good: the same
// fields refuse it whole.
TEST_F(SaveRecords, ACloudRecordWithAnyBadFieldIsRefusedWhole) {
  for (const FieldCase& c : kFieldCases) {
    SCOPED_TRACE(c.name);
    ConfigData spoiled = samples::MidGame();
    c.spoil(spoiled);
    GameManager::gUserData = samples::NewPlayer();
    try {
      ConfigManager::RenewProgressFromLoad(ConfigManager::ZipData(spoiled));
      ADD_FAILURE() << "accepted";
    } catch (const SaveFormatError& error) {
      EXPECT_EQ(std::string(error.what()).rfind("restored record refused: ", 0), 0u) << error.what();
    }
    EXPECT_EQ(GameManager::gUserData, samples::NewPlayer());
    EXPECT_FALSE(std::filesystem::exists(ConfigManager::GetConfigPath()));
  }
  for (const FieldCase& c : kEdgeCases) {
    SCOPED_TRACE(c.name);
    ConfigData edge = samples::MidGame();
    c.spoil(edge);
    EXPECT_NO_THROW(ConfigManager::RenewProgressFromLoad(ConfigManager::ZipData(edge)));
  }
}

// A text that lacks a member the game reads without asking gets a new
// player's; the rest of the record plays on.
TEST_F(SaveRecords, AMissingMemberIsANewPlayersAndTheRestIsKept) {
  SaveJson json = SaveJson::parse(RestoreBooleanTokens(ConfigManager::ZipData(samples::MidGame())));
  json["UI"].erase("oChair");
  json.erase("USa");
  const std::string bad = ConfigManager::EncryptString(json.dump()) + "\n";
  WriteAll(File("config.ini"), bad);
  engine::Log::Clear();
  const ConfigData loaded = ConfigManager::LoadOrCreateConfig();
  ConfigData expected = samples::MidGame();
  expected.UserInventory->oChair = ConfigManager::CreateDefaultConfig().UserInventory->oChair;
  expected.UserSadok.emplace();
  EXPECT_EQ(ConfigManager::ZipData(loaded), ConfigManager::ZipData(expected));
  EXPECT_TRUE(engine::Log::Contains("Save file config.ini: repaired UserInventory.oChair: found missing, used a new player's"));
  EXPECT_TRUE(engine::Log::Contains("Save file config.ini: repaired UserSadok: found missing, used a new player's"));
  EXPECT_EQ(ReadAll(File("config.ini.repaired-1")), bad);
}

// Repaired copies and files set aside are never overwritten nor deleted,
// however many starts follow, and a start that finds nothing readable says
// where the files are.
TEST_F(SaveRecords, KeptFilesSurviveEveryLaterStart) {
  for (int start = 1; start <= 3; ++start) {
    SCOPED_TRACE(start);
    ConfigData spoiled = samples::MidGame();
    spoiled.UserLevel = 600 + start;
    const std::string repairable = FileBytes(spoiled);
    ConfigManager::WaitForSave();
    WriteAll(File("config.ini"), repairable);
    ConfigManager::LoadOrCreateConfig();
    EXPECT_EQ(ReadAll(File("config.ini.repaired-" + std::to_string(start))), repairable);

    const std::string unreadable = "not a record " + std::to_string(start) + "\n";
    const std::string unreadableBackup = "nor this " + std::to_string(start) + "\n";
    ConfigManager::WaitForSave();
    WriteAll(File("config.ini"), unreadable);
    WriteAll(File("config.ini.bak"), unreadableBackup);
    engine::Log::Clear();
    EXPECT_EQ(ConfigManager::ZipData(ConfigManager::LoadOrCreateConfig()),
              ConfigManager::ZipData(ConfigManager::CreateDefaultConfig()));
    const std::string aside = File("config.ini.unreadable-" + std::to_string(start)).string();
    const std::string backupAside = File("config.ini.bak.unreadable-" + std::to_string(start)).string();
    EXPECT_TRUE(engine::Log::Contains("No save file can be read; started a new player's record; the files that could "
                                      "not be read are kept as " + aside + ", " + backupAside));
  }
  for (int start = 1; start <= 3; ++start) {
    ConfigData spoiled = samples::MidGame();
    spoiled.UserLevel = 600 + start;
    EXPECT_EQ(ReadAll(File("config.ini.repaired-" + std::to_string(start))), FileBytes(spoiled));
    EXPECT_EQ(ReadAll(File("config.ini.unreadable-" + std::to_string(start))), "not a record " + std::to_string(start) + "\n");
    EXPECT_EQ(ReadAll(File("config.ini.bak.unreadable-" + std::to_string(start))), "nor this " + std::to_string(start) + "\n");
  }
}

}  // namespace
}  // namespace persistence
