#pragma once

// The save file read back through the game's own start-up path: the bytes of
// config.ini deciphered and read, then the record check with its repairs, as
// LoadOrCreateConfig does. Every record the game writes must come back
// accepted, with nothing repaired, and write back to the very text the file
// holds. Use it after any save a test makes the game do:
//
//   ConfigManager::SaveConfig();
//   EXPECT_TRUE(qmtest::SaveReadsBackUnchanged());
//   EXPECT_TRUE(qmtest::SaveReadsBackUnchanged(GameManager::gUserData));  // and holds the live record
//
// The file keeps floats cut (coins to the hundredth), so the record read back
// may differ from the live one in those digits; written again it must give
// the same record and the same text for ever.

#include <gtest/gtest.h>

#include <exception>
#include <string>
#include <vector>

#include "engine/DurableFile.h"
#include "model/ConfigData.h"
#include "persistence/ConfigManager.h"

namespace qmtest {

// What the start-up path makes of config.ini once the saves handed over are
// written: "" when it is accepted unchanged, else what went wrong. With
// `live`, the file must also hold that record (as the save text writes it).
inline std::string SaveReadBackProblem(const ConfigData* live = nullptr) {
  ConfigManager::WaitForSave();
  const auto contents = engine::ReadFileIfPresent(ConfigManager::GetConfigPath());
  if (!contents || contents->empty()) return "there is no config.ini";
  std::string text;  // the compact text the file holds
  ConfigData read;
  std::vector<persistence::FieldRepair> repairs;
  try {
    text = ConfigManager::DecryptString(*contents);
    read = ConfigManager::ReadRecordToPlay(*contents, repairs);
  } catch (const std::exception& error) {
    return std::string("config.ini cannot be read: ") + error.what();
  }
  std::string problem;
  for (const persistence::FieldRepair& repair : repairs) {
    problem += "\n  repaired " + repair.field + ": found " + repair.found + ", used " + repair.used;
  }
  if (!problem.empty()) return "the start-up check repairs the record the game wrote:" + problem;
  const std::string back = ConfigManager::ZipData(read);
  const auto differs = [](const std::string& a, const std::string& b) {
    std::size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
    const std::size_t from = at < 60 ? 0 : at - 60;
    return "\n  ..." + a.substr(from, 160) + "\n  ..." + b.substr(from, 160);
  };
  // The file cuts floats once; what it holds then stays: the record read
  // back, written and read again, is the same record and the same text.
  try {
    std::vector<persistence::FieldRepair> again;
    const ConfigData reread = ConfigManager::ReadRecordToPlay(ConfigManager::EncryptString(back) + "\n", again);
    if (!again.empty() || !(reread == read)) return "the record read back does not read back the same once written again";
    if (ConfigManager::ZipData(reread) != back) {
      return "the record read back writes another text each time:" + differs(ConfigManager::ZipData(reread), back);
    }
  } catch (const std::exception& error) {
    return std::string("the record read back, written again, cannot be read: ") + error.what();
  }
  if (live != nullptr) {
    const std::string expected = ConfigManager::ZipData(*live);
    if (expected != text) return "config.ini does not hold the live record:" + differs(expected, text);
  }
  return "";
}

inline testing::AssertionResult SaveReadsBackUnchanged(const ConfigData* live = nullptr) {
  const std::string problem = SaveReadBackProblem(live);
  if (problem.empty()) return testing::AssertionSuccess();
  return testing::AssertionFailure() << problem;
}

inline testing::AssertionResult SaveReadsBackUnchanged(const ConfigData& live) { return SaveReadsBackUnchanged(&live); }

}  // namespace qmtest
