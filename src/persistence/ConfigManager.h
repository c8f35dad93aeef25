#pragma once

// ConfigManager keeps the save record on the device: the new player's record,
// the compact text (short keys, ^T/^F booleans, cut floats), its cipher, and
// the file "config.ini" in the engine's data folder, which is replaced
// durably on every save with the previous file kept as "config.ini.bak".
//
// A save text that cannot be read (bad Base64, bad padding, bad JSON, a value
// of the wrong kind, a record the game cannot play) raises
// persistence::SaveFormatError.
//
// Saving never fails the caller. The game thread builds the compact text and
// hands it to the engine's writer thread, which enciphers and writes it
// (newest wins); a write that fails
// leaves the old file as it was, is logged once per cause ("SaveConfig error:
// ...", or the scheduler's "SaveScheduler error: ...") and keeps the save
// pending, so the scheduler tries again.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/ConfigData.h"
#include "persistence/SaveCheck.h"
#include "persistence/SaveCipher.h"

class ConfigManager {
 public:
  // Static settings read by the menu, the shop and the advert layer.
  static constexpr std::string_view sStoreName = "Google Play";
  static constexpr int iCountAdsViewForOneDollar = 150;
  static const std::array<std::string, 4> testDeviceIds;
  // "market://details?id=" and the application identifier the platform reports.
  static const std::string& sAppMarketUrl();

  // The record of the save file, or a new player's record (written at once)
  // when there is none. A record with fields the check refuses plays on with
  // those fields repaired (ReadRecordToPlay), each repair logged and the file
  // as found kept as "config.ini.repaired-N". A file that cannot be read, is
  // no regular file or is larger than any record falls back to the backup
  // (repaired the same way); such a file is moved aside as
  // "config.ini.unreadable-N", never overwritten nor deleted, and logged.
  static ConfigData LoadOrCreateConfig();
  static std::string GetConfigPath();
  static std::string GetBackupPath();
  static ConfigData CreateDefaultConfig();
  // The first language of a new player, from the device's system language.
  static std::string SelectDefaultLanguage();

  // Who asked for a save: a failure is logged under its name.
  enum class SaveAsker { Direct, Scheduler };

  // Hands GameManager::gUserData to the writer now and sets
  // GameManager::lastSaveTime.
  static void SaveConfig();
  static void SaveConfig(SaveAsker asker);
  // Blocks until the saves handed over are on disk (or failed) and their
  // outcomes handled. Reads of the file wait for it themselves.
  static void WaitForSave();
  // How many times SaveConfig has handed the record over in this run.
  static int SaveCount();
  // The record a save writes: the live record itself. The writer never alters
  // what it writes, so a save needs no copy.
  static const ConfigData& PrepareConfigData();
  static void WriteIntoFile(const ConfigData& data);
  static ConfigData ReadFromFile();
  // The start-up reading of a save file's bytes: deciphered and read, then
  // every field the record check refuses given its safe value and listed in
  // `repairs` (empty for a record the game wrote). Raises
  // persistence::SaveFormatError for a file that cannot be read at all.
  static ConfigData ReadRecordToPlay(std::string_view contents, std::vector<persistence::FieldRepair>& repairs);

  // The compact text of `data`. Gear names and descriptions are blanked in the
  // text only; `data` is not touched.
  static std::string ZipData(const ConfigData& data);
  // A record from a compact text or from the plain JSON form. Sets
  // GameManager::bNeedToUpdateLabels.
  static ConfigData UnZipData(std::string_view text);
  static std::string shortFloats(std::string_view text, std::string_view key, int n);
  static std::string EncryptString(std::string_view text);
  static std::string DecryptString(std::string_view base64);

  // The compact text of the live record, without the cipher (the cloud copy).
  static std::string GetConfigForSave();
  // A record from outside (enciphered, compact or plain JSON) that has passed
  // CheckOutsideRecord; else raises persistence::SaveFormatError.
  static ConfigData ReadOutsideRecord(std::string_view text);
  // Replaces the live record by one from outside (ReadOutsideRecord), reloads
  // the current world's locations and saves at once, waiting for the write.
  // A text that fails leaves the live record untouched and raises
  // persistence::SaveFormatError; so does a write that fails, after the
  // previous record and its locations are put back.
  static void RenewProgressFromLoad(std::string_view text);

  static bool IsItMyTestPhone();
  static std::string GetGameRatingUrl();

  // Whether saves flush to the storage device before returning (on by
  // default). Only benchmarks and tests that measure or drive the format
  // itself turn it off.
  static void SetDurableWrites(bool durable);
};

namespace StaticUtils {

// True when `text` holds neither the short nor the long key of UserLevel.
bool IsConfigEncripted(std::string_view text);

}  // namespace StaticUtils

