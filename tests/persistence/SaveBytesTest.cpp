// The save file's bytes, byte for byte, against the file built the long way
// from the same record: the compact text, a one-shot cipher and OpenSSL's own
// Base64 encoder. The save path builds into reused buffers with its own
// encoder; whatever it does for speed, the file must not change.

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <string>

#include "SampleRecords.h"
#include "SaveFileFixture.h"
#include "persistence/SaveCipher.h"
#include "persistence/SaveJson.h"
#include "persistence/SaveSettings.h"

namespace persistence {
namespace {

std::string FileTheLongWay(const ConfigData& data) {
  SaveWriter writer({.compact = true, .blankGearTexts = true});
  writer.Write(data);
  const std::string cipher = Encrypt(writer.Take(), DeriveKey(settings::kSavePassPhrase),
                                     IvFromString(settings::kSaveIv));
  std::string base64(4 * ((cipher.size() + 2) / 3) + 1, '\0');
  const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(base64.data()),
                                      reinterpret_cast<const unsigned char*>(cipher.data()),
                                      static_cast<int>(cipher.size()));
  base64.resize(static_cast<std::size_t>(written));
  return base64 + "\n";
}

struct Record {
  const char* name;
  ConfigData (*make)();
};

class SaveBytes : public fixtures::SaveFileTest, public testing::WithParamInterface<Record> {};

// Each record saved twice, so the second save runs on buffers the first left
// (a longer record first, then a shorter one, leaves nothing behind).
TEST_P(SaveBytes, TheFileIsTheOneTheLongWayBuilds) {
  GameManager::gUserData = samples::SixHundredFish();
  ConfigManager::SaveConfig();
  GameManager::gUserData = GetParam().make();
  ConfigManager::SaveConfig();
  const std::string expected = FileTheLongWay(GameManager::gUserData);
  EXPECT_EQ(OnDisk("config.ini"), expected);
  ConfigManager::SaveConfig();
  EXPECT_EQ(OnDisk("config.ini"), expected);
}

INSTANTIATE_TEST_SUITE_P(Records, SaveBytes,
                         testing::Values(Record{"NewPlayer", &samples::NewPlayer}, Record{"MidGame", &samples::MidGame},
                                         Record{"MidGameFortyFish", &samples::MidGameFortyFish},
                                         Record{"SixHundredFish", &samples::SixHundredFish}),
                         [](const testing::TestParamInfo<Record>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace persistence
