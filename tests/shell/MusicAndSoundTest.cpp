// Background music by scene and night, the music and sound settings, and the
// sound service's playback by name.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/AudioManager.h"
#include "shell/GameManager.h"
#include "shell/ShellFixture.h"
#include "support/CaseNames.h"

namespace {

using qmtest::ShellTest;

// Every test starts with a created manager, and its music source and clip table are read live, so
// expected clips come from the manager's own table and not from names spelled here.
class Music : public ShellTest {
 protected:
  Music() : manager_(CreateManager()) {}
  engine::AudioSource& Source() { return manager_.MusicSource(); }
  const std::string& Slot(int slot) { return manager_.aBackgroundsMusics[static_cast<std::size_t>(slot)]; }
  // Counts the whole playback log, in which one-shot sounds also appear, so tests compare a count
  // taken before a step with one taken after it and never rely on the absolute number.
  std::size_t Starts() { return Engine().Sound().Played().size(); }
  GameManager& manager_;
};

struct MusicCase {
  const char* scene;
  bool night;
  // Index into aBackgroundsMusics, from 0 to 6 in the cases below.
  int slot;
  float volume;
};

// Music already derives from testing::Test through ShellTest, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second testing::Test base.
class MusicByScene : public Music, public testing::WithParamInterface<MusicCase> {};

TEST_P(MusicByScene, ChoosesTheSlotAndVolume) {
  const MusicCase& c = GetParam();
  // Night has to be set before the switch, because the clip is checked straight after SwitchScene
  // with no frame run in between.
  GameManager::bIsNightNow = c.night;
  GameManager::SwitchScene(c.scene);
  EXPECT_EQ(Source().clip, Slot(c.slot));
  EXPECT_TRUE(Source().IsPlaying());
  EXPECT_FLOAT_EQ(Source().Volume(), c.volume);
}

// Only the fishing place changes with the hour here (slot 0 by day, 6 at night); the base keeps
// slot 1 in both. The name adds night or day because test names must be unique and two scenes
// occur twice.
INSTANTIATE_TEST_SUITE_P(
    Scenes, MusicByScene,
    testing::Values(MusicCase{"3_FishingPlace", false, 0, 1}, MusicCase{"3_FishingPlace", true, 6, 1},
                    MusicCase{"2_FishingBase", false, 1, 1}, MusicCase{"2_FishingBase", true, 1, 1},
                    MusicCase{"3_Market", false, 2, 1}, MusicCase{"3_Home", false, 3, 0.3f},
                    MusicCase{"3_Shop", true, 4, 0.3f}, MusicCase{"3_Map", false, 5, 0.3f}),
    [](const auto& info) { return qmtest::CaseName(info.param.scene, info.param.night ? "night" : "day"); });

TEST_F(Music, TheMenuAtNightAndByDay) {
  GameManager::bIsNightNow = true;
  GameManager::UpdateBackgroundMusic();  // the target is "1_Menu" from creation
  EXPECT_EQ(Source().clip, Slot(6));
  GameManager::bIsNightNow = false;
  GameManager::UpdateBackgroundMusic();
  EXPECT_EQ(Source().clip, Slot(0));
}

// Each quiet scene is left twice, once for the base and once for the fishing place, since the
// fishing place restarts its clip and the base does not. The ASSERT on 0.3 makes sure that the
// later 1.0 is a real rise.
TEST_F(Music, TheQuieterVolumeDoesNotCarryOverToTheNextScene) {
  for (const char* quiet : {"3_Home", "3_Shop", "3_Map"}) {
    GameManager::SwitchScene(quiet);
    ASSERT_FLOAT_EQ(Source().Volume(), 0.3f);
    GameManager::SwitchScene("2_FishingBase");
    EXPECT_FLOAT_EQ(Source().Volume(), 1.0f) << "after " << quiet;
    GameManager::SwitchScene(quiet);
    GameManager::SwitchScene("3_FishingPlace");
    EXPECT_FLOAT_EQ(Source().Volume(), 1.0f) << "after " << quiet;
  }
}

TEST_F(Music, BaseToMarketAndBack) {
  GameManager::SwitchScene("2_FishingBase");
  GameManager::SwitchScene("3_Market");
  EXPECT_EQ(Source().clip, Slot(2));
  GameManager::SwitchScene("2_FishingBase");
  EXPECT_EQ(Source().clip, Slot(1));
}

// The menu and the fishing place start their music again; the other scenes
// leave a clip that already plays alone.
TEST_F(Music, OnlyTheMenuAndTheFishingPlaceRestartTheirClip) {
  GameManager::SwitchScene("3_FishingPlace");
  const auto before = Starts();
  GameManager::UpdateBackgroundMusic();
  EXPECT_EQ(Starts(), before + 1);

  GameManager::SwitchScene("3_Market");
  // A restart would leave both the clip and IsPlaying unchanged, so only the number of starts can
  // tell the two behaviours apart.
  const auto market = Starts();
  GameManager::UpdateBackgroundMusic();
  EXPECT_EQ(Starts(), market);
  EXPECT_TRUE(Source().IsPlaying());
}

TEST_F(Music, NightFallingAndEndingAtTheWaterSwitchesTheClipInThatTick) {
  GameManager::SwitchScene("3_FishingPlace");
  // 22 * 257 - 1 = 5653 is the last day value and 5654 the first night one. No frame runs between
  // setting the time and the check, so SetGameDateTimeAt has to switch the clip itself.
  GameManager::SetGameDateTimeAt(22 * 257 - 1);
  EXPECT_EQ(Source().clip, Slot(0));
  GameManager::SetGameDateTimeAt(22 * 257);
  EXPECT_EQ(Source().clip, Slot(6));
  const auto night = Starts();
  GameManager::SetGameDateTimeAt(23 * 257);  // still night: no change
  EXPECT_EQ(Starts(), night);
  // 5 * 257 = 1285 is day again, so slot 0 returns.
  GameManager::SetGameDateTimeAt(5 * 257);
  EXPECT_EQ(Source().clip, Slot(0));
}

TEST_F(Music, MusicOffStopsAndForgetsTheClipAndOnStartsTheTarget) {
  GameManager::SwitchScene("3_Market");
  GameManager::gUserData.UserMusic = false;
  GameManager::UpdateBackgroundMusic();
  EXPECT_EQ(Source().clip, "");
  EXPECT_FALSE(Source().IsPlaying());
  // A switch while music is off stays silent but still moves the target: turning music on below
  // gives the base's slot 1, not the market's slot 2.
  GameManager::SwitchScene("2_FishingBase");
  EXPECT_FALSE(Source().IsPlaying());
  GameManager::gUserData.UserMusic = true;
  GameManager::UpdateBackgroundMusic();
  EXPECT_EQ(Source().clip, Slot(1));
  EXPECT_TRUE(Source().IsPlaying());
}

TEST_F(Music, TheMusicSurvivesSceneLoads) {
  RunUntilResting(manager_, "1_Menu");
  GoTo(manager_, "2_FishingBase");
  GoTo(manager_, "3_Market");
  EXPECT_EQ(Source().clip, Slot(2));
  EXPECT_TRUE(Source().IsPlaying());
  // Continued play shows nothing if the clip simply has not ended, so the run goes on for five
  // seconds after the last load.
  Engine().RunForSeconds(5);
  EXPECT_TRUE(Source().IsPlaying());  // it loops
}

// ---- the sound service

class Sound : public ShellTest {
 protected:
  // The frame is needed before a test touches soundsCache: Start does the filling, and a lookup
  // made earlier would find no clips.
  Sound() {
    CreateManager();
    auto& object = Engine().CreateObject("Sound");
    audio_ = &object.AddComponent<AudioManager>();
    Engine().RunFrame();  // Start fills the cache
  }
  // Cuts each log line at '@' to leave the clip name; a line without '@' stays whole, because find
  // then returns npos. Names beginning with "Music" are dropped, since the manager's background
  // music shares the log.
  std::vector<std::string> OneShots() {
    std::vector<std::string> clips;
    for (const auto& line : Engine().Sound().Played()) clips.push_back(line.substr(0, line.find('@')));
    std::erase_if(clips, [](const std::string& clip) { return clip.rfind("Music", 0) == 0; });
    return clips;
  }
  AudioManager* audio_ = nullptr;
};

TEST_F(Sound, PlaysEveryClipOfTheNameAndNothingForAnUnknownOne) {
  // Start has already cached one "Tap", so this makes two entries of the same name, and a single
  // PlaySound call must play both. The lower-case "tap" adds nothing, as names match by exact
  // case.
  audio_->soundsCache.push_back(AudioClip{"Tap"});
  audio_->PlaySound("Tap", 1);
  audio_->PlaySound("tap", 1);
  audio_->PlaySound("NoSuchSound", 1);
  EXPECT_EQ(OneShots(), (std::vector<std::string>{"Tap", "Tap"}));
  ASSERT_TRUE(audio_->GetSound("LevelUp").has_value());
  EXPECT_FALSE(audio_->GetSound("levelup").has_value());
}

TEST_F(Sound, EveryNamedSoundIsInTheCache) {
  for (const char* name : {"Tap", "AddCoins", "Accept", "MenuClick", "LevelUp", "FishSplash", "WaterSplash",
                           "Water2", "Breathing", "DragWood"}) {
    EXPECT_TRUE(audio_->GetSound(name).has_value()) << name;
  }
}

TEST_F(Sound, SoundOffSilencesEverythingAndToggleBringsItBackAndSaves) {
  GameManager::gUserData.UserSound = false;
  // Writing the setting does not change the volume by itself; CheckMute carries it over to the
  // master volume.
  AudioManager::CheckMute();
  EXPECT_EQ(Engine().Sound().MasterVolume(), 0.0f);
  audio_->PlaySound("Tap", 1);
  EXPECT_TRUE(OneShots().empty());

  // A negative time marks "not saved yet", so a value of 0 or more afterwards can only come from
  // the save made by ToggleMute.
  GameManager::lastSaveTime = -1;
  audio_->ToggleMute();
  EXPECT_TRUE(GameManager::gUserData.UserSound);
  EXPECT_EQ(Engine().Sound().MasterVolume(), 1.0f);
  EXPECT_GE(GameManager::lastSaveTime, 0.0f);  // written now
  EXPECT_TRUE(ConfigManager::ReadFromFile().UserSound);
  audio_->PlaySound("Tap", 1);
  // One "Tap" and not two: the call made while sound was off was dropped, not held back until
  // sound returned.
  EXPECT_EQ(OneShots(), std::vector<std::string>{"Tap"});

  audio_->ToggleMute();
  EXPECT_EQ(Engine().Sound().MasterVolume(), 0.0f);
  EXPECT_FALSE(ConfigManager::ReadFromFile().UserSound);
}

// Uses ShellTest directly because the Sound fixture would create the manager too early; the
// setting must be in place and saved before creation. The ASSERT on 1.0 shows that the volume
// drops during CreateManager and not before.
TEST_F(ShellTest, CreationAppliesTheSavedSoundSetting) {
  GameManager::gUserData = ConfigManager::CreateDefaultConfig();
  GameManager::gUserData.UserSound = false;
  ConfigManager::SaveConfig();
  ASSERT_EQ(Engine().Sound().MasterVolume(), 1.0f);
  CreateManager();
  EXPECT_EQ(Engine().Sound().MasterVolume(), 0.0f);
}

}  // namespace
