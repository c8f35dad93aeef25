#include "persistence/ConfigManager.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "catalogs/LD.h"
#include "catalogs/ND.h"
#include "catalogs/PrikormData.h"
#include "catalogs/RodData.h"
#include "engine/DurableFile.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "locations/LocationsData.h"
#include "persistence/RecordCaches.h"
#include "persistence/SaveJson.h"
#include "persistence/SaveScheduler.h"
#include "persistence/SaveSettings.h"
#include "persistence/SaveText.h"
#include "shell/GameManager.h"
#include "text/FirstLanguage.h"
#include "text/Languages.h"

namespace {

using persistence::SaveFormatError;

constexpr std::string_view kConfigFileName = "config.ini";
constexpr std::string_view kBackupFileName = "config.ini.bak";
constexpr std::string_view kAsideSuffix = ".unreadable-";
constexpr std::string_view kRepairedSuffix = ".repaired-";

bool gDurableWrites = true;
int gSaveCount = 0;
// Failed writes so far, and the cause of the last one.
int gSaveFailures = 0;
std::string gLastSaveFailure;

const persistence::CipherKey& Key() {
  static const persistence::CipherKey key = persistence::DeriveKey(persistence::settings::kSavePassPhrase);
  return key;
}

const persistence::CipherIv& Iv() {
  static const persistence::CipherIv iv = persistence::IvFromString(persistence::settings::kSaveIv);
  return iv;
}

std::filesystem::path DataFolder() { return engine::Engine::Current().DataFolder(); }

// What the game thread keeps between saves: the buffer of the compact text,
// reused by every save, and the paths. The compact text goes to the engine's
// writer thread by a swap, which hands back a spare buffer; the cipher and
// the Base64 text are built there (EncodeForFile), so the game thread pays
// for the text alone, and a save that a newer one replaces is never
// enciphered.
struct SavePath {
  persistence::SaveWriter compact{{.compact = true, .blankGearTexts = true}, 8192};
  std::string handover;
  std::filesystem::path folder;
  std::filesystem::path file;
  std::filesystem::path backup;
  // The cause of the last failed save, logged once until a save succeeds or
  // the cause changes.
  std::string lastFailure;

  // The paths follow the running engine's data folder.
  void UseFolder(const std::filesystem::path& dataFolder) {
    if (dataFolder == folder && !file.empty()) return;
    folder = dataFolder;
    file = folder / kConfigFileName;
    backup = folder / kBackupFileName;
  }

  // The compact text of `data` in `handover`.
  void Build(const ConfigData& data) {
    compact.Clear();
    compact.Write(data);
    compact.SwapText(handover);
  }
};

// The writer thread's half of a save: the compact text handed over becomes
// the file's bytes, Base64 of its cipher text and a line break. The cipher is
// set up once per thread and its buffers reused, like the game thread's.
void EncodeForFile(std::string& text) {
  struct Encoder {
    persistence::CipherSession cipher{Key(), Iv()};
    std::string cipherText;
    std::string fileBytes;
  };
  thread_local Encoder encoder;
  encoder.cipher.Encrypt(text, encoder.cipherText);
  encoder.fileBytes.clear();
  persistence::CipherSession::AppendBase64(encoder.cipherText, encoder.fileBytes);
  encoder.fileBytes += '\n';
  text.swap(encoder.fileBytes);
}

SavePath& Saving() {
  static SavePath path;
  return path;
}

std::string_view ErrorLine(ConfigManager::SaveAsker asker) {
  return asker == ConfigManager::SaveAsker::Scheduler ? "SaveScheduler error: " : "SaveConfig error: ";
}

// Every outcome of a save comes here, on the game thread.
void SaveFinished(const std::string& error, ConfigManager::SaveAsker asker) {
  SavePath& path = Saving();
  if (error.empty()) {
    path.lastFailure.clear();
    if (asker == ConfigManager::SaveAsker::Scheduler) engine::Log::Write("Saved config");
    return;
  }
  ++gSaveFailures;
  gLastSaveFailure = error;
  if (error != path.lastFailure) {
    engine::Log::Write(std::string(ErrorLine(asker)) + error);
    path.lastFailure = error;
  }
  // The record on disk is behind the live one: it stays pending, and the
  // scheduler tries again when its window allows.
  SaveScheduler::Request(false);
}

// The one way a record reaches the file: built here, written by the engine's
// writer thread, its outcome handled by SaveFinished. Never throws.
void Save(const ConfigData& data, ConfigManager::SaveAsker asker, bool keepBackup) {
  SavePath& path = Saving();
  engine::Engine& app = engine::Engine::Current();
  try {
    path.UseFolder(app.DataFolder());
    path.Build(data);
  } catch (const std::exception& error) {
    SaveFinished(error.what(), asker);
    return;
  }
  engine::ReplaceOptions options;
  if (keepBackup) options.backup = path.backup;
  options.sync = gDurableWrites;
  app.Writer().Write(
      path.file, path.handover, options, [asker](const std::string& error) { SaveFinished(error, asker); },
      &EncodeForFile);
}

ConfigData ParseFileText(std::string_view contents) {
  return ConfigManager::UnZipData(ConfigManager::DecryptString(contents));
}

// What the start-up read of one save file found.
struct FileRecord {
  ConfigData data;
  // The record was repaired: it goes back to the file at once, the file as it
  // was found kept beside it.
  bool repaired = false;
};

// The record in `name`, or none when the file is missing or empty. A record
// with fields the check refuses is repaired field by field, each repair
// logged, and the file as found is kept as a byte-for-byte copy. A file that
// exists but cannot be read at all is moved aside whole, so no later save
// overwrites it, and its new name is added to `setAside`.
std::optional<FileRecord> TryReadSaveFile(std::string_view name, std::vector<std::string>& setAside) {
  const auto file = DataFolder() / name;
  std::string reason;
  try {
    const auto contents = engine::ReadFileIfPresent(file);
    if (!contents || contents->empty()) return std::nullopt;
    std::vector<persistence::FieldRepair> repairs;
    FileRecord found{ConfigManager::ReadRecordToPlay(*contents, repairs), !repairs.empty()};
    if (!found.repaired) return found;
    // The copy first: a record is changed only once the file as found is safe.
    const auto copy = engine::KeepCopy(file, *contents, kRepairedSuffix);
    for (const persistence::FieldRepair& repair : repairs) {
      engine::Log::Write("Save file " + std::string(name) + ": repaired " + repair.field + ": found " + repair.found +
                         ", used " + repair.used);
    }
    engine::Log::Write("Save file " + std::string(name) + " as found is kept as " + copy.string());
    return found;
  } catch (const SaveFormatError& error) {
    reason = error.what();
  } catch (const std::system_error& error) {
    reason = error.what();
  }
  try {
    const auto aside = engine::MoveAside(file, kAsideSuffix);
    engine::Log::Write("Save file " + std::string(name) + " cannot be read (" + reason + "); moved it aside as " +
                       aside.filename().string());
    setAside.push_back(aside.string());
  } catch (const std::system_error& error) {
    engine::Log::Write("Save file " + std::string(name) + " cannot be read (" + reason +
                       ") and cannot be moved aside (" + error.what() + ")");
    throw;
  }
  return std::nullopt;
}

}  // namespace

const std::array<std::string, 4> ConfigManager::testDeviceIds = {
    std::string(persistence::settings::kTestDeviceIds[0]), std::string(persistence::settings::kTestDeviceIds[1]),
    std::string(persistence::settings::kTestDeviceIds[2]), std::string(persistence::settings::kTestDeviceIds[3])};

const std::string& ConfigManager::sAppMarketUrl() {
  static const std::string url = "market://details?id=" + engine::Engine::Current().Device().appIdentifier;
  return url;
}

ConfigData ConfigManager::LoadOrCreateConfig() {
  WaitForSave();
  std::vector<std::string> setAside;
  if (auto found = TryReadSaveFile(kConfigFileName, setAside)) {
    // The repaired record replaces the file; the backup stays as it was.
    if (found->repaired) Save(found->data, SaveAsker::Direct, false);
    return std::move(found->data);
  }
  // config.ini is missing, empty or was moved aside just now.
  if (auto found = TryReadSaveFile(kBackupFileName, setAside)) {
    engine::Log::Write("Save file config.ini has no record; restored the record from config.ini.bak");
    Save(found->data, SaveAsker::Direct, false);
    return std::move(found->data);
  }
  if (!setAside.empty()) {
    std::string where;
    for (const std::string& path : setAside) where += (where.empty() ? "" : ", ") + path;
    engine::Log::Write("No save file can be read; started a new player's record; the files that could not be read "
                       "are kept as " + where);
  }
  ConfigData data = CreateDefaultConfig();
  Save(data, SaveAsker::Direct, false);
  return data;
}

ConfigData ConfigManager::ReadRecordToPlay(std::string_view contents, std::vector<persistence::FieldRepair>& repairs) {
  ConfigData data = ParseFileText(contents);
  repairs = persistence::RepairRecord(data);
  return data;
}

std::string ConfigManager::GetConfigPath() { return (DataFolder() / kConfigFileName).string(); }

std::string ConfigManager::GetBackupPath() { return (DataFolder() / kBackupFileName).string(); }

ConfigData ConfigManager::CreateDefaultConfig() {
  ConfigData data;
  data.UserLevel = 1;
  data.UserCurrentBase = 1;
  data.UserExp = 0;
  data.UserMoney = 0;
  data.UserTiredness = 0;
  data.UserLanguage = SelectDefaultLanguage();

  Inventory& inventory = data.UserInventory.emplace();
  const auto addRod = [&](std::int32_t id, std::int32_t invId, std::int32_t type) {
    Rod& rod = inventory.aRods.emplace_back();
    rod.Id = id;
    rod.InvId = invId;
    rod.Type = type;
    rod.Iznos = 0;
    rod.Selected = true;
  };
  // The first rod of each type in the rod catalog.
  addRod(1, 1, RodData::TypeFeeder);
  addRod(9, 2, RodData::TypePoplavok);
  addRod(17, 3, RodData::TypeSpinning);

  Reel& reel = inventory.aReels.emplace_back();
  reel.Id = 1;
  reel.InvId = 1;
  reel.Iznos = 0;
  reel.SelectedFeeder = reel.SelectedPop = reel.SelectedSpin = true;

  Nazhivka& worms = inventory.aNazhivka.emplace_back();
  worms.Id = ND::CHERVI;
  worms.InvId = 1;
  worms.Count = 50;
  worms.SelectedFeeder = worms.SelectedPop = true;
  Nazhivka& bread = inventory.aNazhivka.emplace_back();
  bread.Id = ND::CHLEB;
  bread.InvId = 2;
  bread.Count = 50;

  std::int32_t groundbaitInvId = 0;
  for (int id : {PrikormData::UNIVERSAL, PrikormData::KARAMEL, PrikormData::ANIS, PrikormData::CHESNOK,
                 PrikormData::MOTYL}) {
    Prikorm& groundbait = inventory.aPrikorm.emplace_back();
    groundbait.Id = id;
    groundbait.InvId = ++groundbaitInvId;
    groundbait.Count = id == PrikormData::UNIVERSAL ? 50 : 10;
    groundbait.Selected = id == PrikormData::UNIVERSAL;
  }

  Lure& spoon = inventory.aLure.emplace_back();
  spoon.Id = LD::KOLEB_1;
  spoon.InvId = 1;
  spoon.Selected = true;
  Lure& soft = inventory.aLure.emplace_back();
  soft.Id = LD::SILIK_1;
  soft.InvId = 2;

  inventory.oChair.emplace().Id = 1;
  inventory.oBusket.emplace().Id = 1;
  inventory.HasDepthmeter = false;

  data.UserStatistics.emplace().iTotalFishCount = 0;
  data.UserSadok.emplace();
  data.UserCarTrunk.emplace();
  data.UserProperty.emplace().TransportId = 0;
  data.UserProperty->HouseLocationIds = {1};
  data.UserQuest.emplace();
  return data;
}

std::string ConfigManager::SelectDefaultLanguage() { return ::SelectDefaultLanguage(); }

void ConfigManager::SaveConfig() { SaveConfig(SaveAsker::Direct); }

void ConfigManager::SaveConfig(SaveAsker asker) {
  Save(PrepareConfigData(), asker, true);
  ++gSaveCount;
  GameManager::lastSaveTime = static_cast<float>(engine::Engine::Current().Time().RealTime());
}

void ConfigManager::WaitForSave() { engine::Engine::Current().Writer().Wait(); }

const ConfigData& ConfigManager::PrepareConfigData() { return GameManager::gUserData; }

void ConfigManager::WriteIntoFile(const ConfigData& data) { Save(data, SaveAsker::Direct, true); }

ConfigData ConfigManager::ReadFromFile() {
  WaitForSave();
  const auto file = DataFolder() / kConfigFileName;
  const auto contents = engine::ReadFileIfPresent(file);
  if (!contents) {
    throw std::system_error(std::make_error_code(std::errc::no_such_file_or_directory), file.string());
  }
  return ParseFileText(*contents);
}

std::string ConfigManager::ZipData(const ConfigData& data) {
  persistence::SaveWriter writer({.compact = true, .blankGearTexts = true}, 8192);
  writer.Write(data);
  return writer.Take();
}

ConfigData ConfigManager::UnZipData(std::string_view text) {
  persistence::SaveJson json;
  try {
    json = persistence::SaveJson::parse(persistence::RestoreBooleanTokens(text));
  } catch (const persistence::SaveJson::exception& error) {
    throw SaveFormatError(std::string("save text is not valid JSON: ") + error.what());
  }
  if (!json.is_object()) throw SaveFormatError("save text is not a JSON object");
  ConfigData data;
  persistence::ReadRecord(json, data);
  GameManager::bNeedToUpdateLabels = true;
  return data;
}

std::string ConfigManager::shortFloats(std::string_view text, std::string_view key, int n) {
  return persistence::ShortFloats(text, key, n);
}

std::string ConfigManager::EncryptString(std::string_view text) {
  return persistence::Base64Encode(persistence::Encrypt(text, Key(), Iv()));
}

std::string ConfigManager::DecryptString(std::string_view base64) {
  return persistence::Decrypt(persistence::Base64Decode(base64), Key(), Iv());
}

std::string ConfigManager::GetConfigForSave() { return ZipData(PrepareConfigData()); }

ConfigData ConfigManager::ReadOutsideRecord(std::string_view text) {
  ConfigData data = UnZipData(StaticUtils::IsConfigEncripted(text) ? DecryptString(text) : std::string(text));
  if (const std::string problem = persistence::CheckOutsideRecord(data); !problem.empty()) {
    throw SaveFormatError("restored record refused: " + problem);
  }
  return data;
}

namespace {

// The live record becomes `data`: the caches that point into the old one go,
// and the record's world's tables become the current ones before the next cast.
void UseRecord(ConfigData data) {
  GameManager::gUserData = std::move(data);
  if (RecordCaches* caches = RecordCaches::Screen.Get()) caches->ForgetRecordEntries();
  LocationsData::LoadCurrentLocation();
}

}  // namespace

void ConfigManager::RenewProgressFromLoad(std::string_view text) {
  ConfigData data = ReadOutsideRecord(text);
  data.UserLanguage = StoredLanguageCode(data.UserLanguage);
  ConfigData previous = std::move(GameManager::gUserData);
  UseRecord(std::move(data));
  // A restore is rare and asked for by the player: it waits for its write, so
  // a record that never reached the file is not left playing.
  const int failures = gSaveFailures;
  SaveConfig();
  WaitForSave();
  if (gSaveFailures != failures) {
    UseRecord(std::move(previous));
    throw SaveFormatError("the restored record cannot be saved: " + gLastSaveFailure);
  }
}

bool ConfigManager::IsItMyTestPhone() {
  std::string id = engine::Engine::Current().Device().uniqueId;
  std::transform(id.begin(), id.end(), id.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return std::find(testDeviceIds.begin(), testDeviceIds.end(), id) != testDeviceIds.end();
}

std::string ConfigManager::GetGameRatingUrl() { return sAppMarketUrl(); }

int ConfigManager::SaveCount() { return gSaveCount; }

void ConfigManager::SetDurableWrites(bool durable) { gDurableWrites = durable; }

namespace StaticUtils {

bool IsConfigEncripted(std::string_view text) {
  return text.find("\"ULv\":") == std::string_view::npos && text.find("\"UserLevel\":") == std::string_view::npos;
}

}  // namespace StaticUtils
