// Writes the fuzz targets' starting corpora into FOLDER/<target>/: save files
// and compact texts of a new player and a mid-game record, a preferences file
// and a script. Generated at each run, so nothing binary is kept.
//
//   fuzz_seeds FOLDER

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <utility>

#include "persistence/ConfigManager.h"
#include "persistence/SampleRecords.h"
#include "support/HeadlessEngine.h"

namespace {

void Write(const std::filesystem::path& folder, const std::string& name, const std::string& contents) {
  std::filesystem::create_directories(folder);
  std::ofstream(folder / name, std::ios::binary) << contents;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: fuzz_seeds FOLDER\n";
    return 2;
  }
  const std::filesystem::path root = argv[1];
  // The new player's record asks the running engine for the device's language.
  qmtest::HeadlessEngine engine;
  const std::string newPlayer = ConfigManager::ZipData(persistence::samples::NewPlayer());
  const std::string midGame = ConfigManager::ZipData(persistence::samples::MidGame());
  Write(root / "save_file", "new_player", ConfigManager::EncryptString(newPlayer) + "\n");
  Write(root / "save_file", "mid_game", ConfigManager::EncryptString(midGame) + "\n");
  Write(root / "save_text", "new_player", newPlayer);
  Write(root / "save_text", "mid_game", midGame);
  Write(root / "save_text", "plain", R"({"UserLevel":3,"UserMoney":1.5,"UserLanguage":"DE"})");
  // A stay that ran out, and fields the start-up check repairs.
  ConfigData edges = persistence::samples::MidGame();
  edges.UserTripEndTimeList[9] = -1;
  edges.UserSadok.emplace();
  ConfigData repairable = persistence::samples::MidGame();
  repairable.UserLevel = 900;
  repairable.UserInventory->aNazhivka[0].Id = 99;
  repairable.UserSadok->FishLenghtSum = -0.5f;
  for (const auto& [name, record] : {std::pair{"edges", &edges}, std::pair{"repairable", &repairable}}) {
    const std::string text = ConfigManager::ZipData(*record);
    Write(root / "save_file", name, ConfigManager::EncryptString(text) + "\n");
    Write(root / "save_text", name, text);
  }
  Write(root / "preferences", "typed", "s\tname\tAnna\\tB\ni\tcount\t42\nf\tvolume\t0.75\n");
  Write(root / "script", "steps",
        "# a comment\nframes 2\ntap menu/Play\nwait 1.5\nexpect-text menu/Title \"Fishing! \\\"now\\\"\"\n"
        "expect-log \"Scene fully loaded\"\nseed 42\nback\ndump\n");
  return 0;
}
