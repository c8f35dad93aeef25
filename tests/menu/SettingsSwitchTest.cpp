// The seven settings switches, each pressed twice: the flag flips and back,
// the picture follows, what the flag controls changes at once, the file is
// written (twice for sound), the tap sounds (never for vibration) and the
// page is redrawn.

#include <gtest/gtest.h>

#include <string>

#include "menu/MenuFixture.h"

namespace {

using qmtest::MenuTest;

enum class Effect { None, Volume, Music, Vibration };

struct SwitchCase {
  const char* button;
  bool ConfigData::*flag;
  bool newRecord;  // the flag in a new player's record
  int savesPerPress;
  bool taps;
  Effect effect;
};

const SwitchCase kCases[] = {
    {"oSettings/btnSetSound", &ConfigData::UserSound, true, 2, true, Effect::Volume},
    {"oSettings/btnSetMusic", &ConfigData::UserMusic, true, 1, true, Effect::Music},
    {"oSettings/btnSetVibro", &ConfigData::UserVibrate, false, 1, false, Effect::Vibration},
    {"oSettings/bntSetPullButton", &ConfigData::UserPullBtnCenter, false, 1, true, Effect::None},
    {"oSettings/bntSetColorDot", &ConfigData::UserColorDot, false, 1, true, Effect::None},
    {"oSettings/btnSpinSpeed", &ConfigData::UserBtnSpinSpeed, true, 1, true, Effect::None},
    {"oSettings/btnMetricSystem", &ConfigData::UserMetricSystem, true, 1, true, Effect::None},
};

class SettingsSwitch : public MenuTest, public testing::WithParamInterface<SwitchCase> {};

TEST_P(SettingsSwitch, FlipsAppliesSavesAndRedraws) {
  const SwitchCase& c = GetParam();
  StartGame();
  OpenSettings();
  ConfigData& user = GameManager::gUserData;
  ASSERT_EQ(user.*c.flag, c.newRecord);

  for (int press = 0; press < 2; ++press) {
    SCOPED_TRACE("press " + std::to_string(press + 1));
    const bool before = user.*c.flag;
    const int saves = ConfigManager::SaveCount();
    const int taps = Taps();
    const int vibrations = Backend().VibrationCount();
    // The tap is heard only while sound is on; the sound switch taps before it turns sound off.
    const bool tapHeard = c.taps && user.UserSound;
    LabelAt("oPanelButtons/btnPlay/textBtnPlay").text = "stale";

    Press(c.button);

    EXPECT_EQ(user.*c.flag, !before);
    EXPECT_EQ(ConfigManager::ReadFromFile().*c.flag, !before);
    EXPECT_EQ(SpriteAt(c.button), !before ? "spriteYes" : "spriteNo");
    EXPECT_EQ(ConfigManager::SaveCount(), saves + c.savesPerPress);
    EXPECT_EQ(Taps(), taps + (tapHeard ? 1 : 0));
    EXPECT_EQ(Backend().VibrationCount(), vibrations + (c.effect == Effect::Vibration ? 1 : 0));
    EXPECT_EQ(LabelAt("oPanelButtons/btnPlay/textBtnPlay").text, "Play");
    EXPECT_TRUE(At("oSettings").ActiveSelf());
    switch (c.effect) {
      case Effect::Volume:
        EXPECT_EQ(Engine().Sound().MasterVolume(), user.UserSound ? 1.0f : 0.0f);
        break;
      case Effect::Music:
        EXPECT_EQ(GameManager::Instance->MusicSource().IsPlaying(), user.UserMusic);
        break;
      default:
        break;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AllSeven, SettingsSwitch, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<SwitchCase>& info) {
                           std::string name = info.param.button;
                           return name.substr(name.find('/') + 1);
                         });

}  // namespace
