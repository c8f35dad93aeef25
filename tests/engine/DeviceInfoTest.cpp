/*
 * Checks what the engine knows about its device: the system language taken from a locale name, and
 * an id kept in the data folder. It also checks that one engine at a time is current, and that the
 * headless backend guards its frame length. The engine tests read values back through both the
 * engine itself and Engine::Current, which must lead to the same state.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/DataFolder.h"
#include "engine/DeviceInfo.h"
#include "support/CaseNames.h"
#include "support/HeadlessEngine.h"

namespace {

using engine::SystemLanguage;

struct LocaleCase {
  const char* locale;
  SystemLanguage language;
};

class Locales : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(Locales, MapToThePlatformLanguage) {
  EXPECT_EQ(engine::SystemLanguageFromLocale(GetParam().locale), GetParam().language) << GetParam().locale;
}

// Encoding and modifier suffixes, the separator and letter case make no difference. Chinese alone
// needs more than the language code here: TW or Hant gives Traditional, CN gives Simplified. Names
// with no match give Unknown and not a default language.
INSTANTIATE_TEST_SUITE_P(
    Cases, Locales,
    ::testing::Values(LocaleCase{"ru_RU.UTF-8", SystemLanguage::Russian}, LocaleCase{"de", SystemLanguage::German},
                      LocaleCase{"pt-BR", SystemLanguage::Portuguese}, LocaleCase{"zh_CN", SystemLanguage::ChineseSimplified},
                      LocaleCase{"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
                      LocaleCase{"zh-Hant-HK", SystemLanguage::ChineseTraditional},
                      LocaleCase{"he_IL", SystemLanguage::Hebrew}, LocaleCase{"nb_NO", SystemLanguage::Norwegian},
                      LocaleCase{"sr_RS@latin", SystemLanguage::SerboCroatian},
                      LocaleCase{"EN_us", SystemLanguage::English}, LocaleCase{"C", SystemLanguage::Unknown},
                      LocaleCase{"", SystemLanguage::Unknown}, LocaleCase{"kk_KZ", SystemLanguage::Unknown}),
    [](const auto& info) { return qmtest::CaseName(info.param.locale); });

TEST(DeviceId, IsMadeOnceAndKeptForTheDataFolder) {
  qmtest::TempFolder folder;
  const auto id = engine::LoadOrCreateDeviceId(folder.Path());
  ASSERT_EQ(id.size(), 32u);
  for (char c : id) EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')) << id;
  // The second call has to find the stored id, since a newly made one would differ.
  EXPECT_EQ(engine::LoadOrCreateDeviceId(folder.Path()), id);
  qmtest::TempFolder other;
  EXPECT_NE(engine::LoadOrCreateDeviceId(other.Path()), id);
}

TEST(DeviceId, MalformedStoredIdIsReplaced) {
  qmtest::TempFolder folder;
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the id is loaded.
  std::ofstream(folder.Path() / "device-id") << "not-an-id\n";
  const auto id = engine::LoadOrCreateDeviceId(folder.Path());
  EXPECT_EQ(id.size(), 32u);
  // The replacement is written back with a line break, so the next start reads the same id.
  EXPECT_EQ(engine::ReadWholeFile(folder.Path() / "device-id").value(), id + "\n");
}

TEST(EngineDevice, TestsSetTheSystemLanguageAndEmptyIdComesFromTheDataFolder) {
  auto device = qmtest::HeadlessEngine::DefaultDevice();
  // An empty id asks the engine to take one from its data folder. The direct call below then reads
  // the same stored id.
  device.uniqueId.clear();
  device.systemLanguage = SystemLanguage::Hebrew;
  qmtest::HeadlessEngine h(device);
  EXPECT_EQ(h.Engine().Device().systemLanguage, SystemLanguage::Hebrew);
  EXPECT_EQ(h.Engine().Device().uniqueId, engine::LoadOrCreateDeviceId(h.DataFolder()));
  // Device gives a reference into the engine, so a change made here is seen by code that goes
  // through Current.
  h.Engine().Device().systemLanguage = SystemLanguage::Thai;
  EXPECT_EQ(engine::Engine::Current().Device().systemLanguage, SystemLanguage::Thai);
}

TEST(EngineCurrent, OnlyOneEngineRunsAtATime) {
  EXPECT_FALSE(engine::Engine::HasCurrent());
  EXPECT_THROW(engine::Engine::Current(), std::logic_error);
  {
    // The inner block ends the engine's life before the last check, which shows that its
    // destruction clears the current engine.
    qmtest::HeadlessEngine h;
    EXPECT_EQ(&engine::Engine::Current(), &h.Engine());
    qmtest::TempFolder folder;
    // The second engine gets its own folder and backend, so the refusal can only come from the
    // first one still running.
    EXPECT_THROW(engine::Engine(engine::EngineOptions{folder.Path(), {}},
                                std::make_unique<engine::HeadlessBackend>()),
                 std::logic_error);
  }
  EXPECT_FALSE(engine::Engine::HasCurrent());
}

TEST(HeadlessBackend, FrameTimeMustBePositive) {
  engine::HeadlessBackend backend;
  EXPECT_DOUBLE_EQ(backend.FrameSeconds(), 1.0 / 30.0);
  EXPECT_THROW(backend.SetFrameSeconds(0), std::invalid_argument);
  EXPECT_THROW(backend.SetFrameSeconds(-1), std::invalid_argument);
  backend.SetFrameSeconds(0.5);
  // The set frame length is returned as it is, whatever the argument 30 would suggest.
  EXPECT_DOUBLE_EQ(backend.NextFrame(30), 0.5);
}

}  // namespace
