/*
 * Exercises the animator, particle, audio, vibration and sprite parts of the engine by letting
 * simulated time pass and asking what is still playing. Where sound or vibration has to reach the
 * platform, the headless backend's record is checked instead of the component.
 */
#include <gtest/gtest.h>

#include "support/HeadlessEngine.h"

namespace {

class Media : public ::testing::Test {
 protected:
  qmtest::HeadlessEngine h;
  engine::Engine& e = h.Engine();
};

TEST_F(Media, AnimatorParametersReadFalseUntilSet) {
  auto& rod = e.CreateObject("rod").AddComponent<engine::Animator>();
  EXPECT_FALSE(rod.GetBool("Taked"));
  rod.SetBool("Taked", true);
  // Reads the same as an unset parameter but is stored, which is why two parameters are counted
  // below.
  rod.SetBool("Wait", false);
  EXPECT_TRUE(rod.GetBool("Taked"));
  EXPECT_FALSE(rod.GetBool("Wait"));
  EXPECT_EQ(rod.Parameters().size(), 2u);
}

TEST_F(Media, ParticleEffectPlaysForItsDurationUnlessLooping) {
  auto& fx = e.CreateObject("psRest").AddComponent<engine::ParticleEffect>();
  fx.duration = 0.5;
  fx.Play();
  // At 0.3 s the 0.5 s effect is still running; the second call brings the total to 0.6 s, past
  // its end.
  e.RunForSeconds(0.3);
  EXPECT_TRUE(fx.IsPlaying());
  e.RunForSeconds(0.3);
  EXPECT_FALSE(fx.IsPlaying());
  fx.loop = true;
  fx.Play();
  e.RunForSeconds(3);
  EXPECT_TRUE(fx.IsPlaying());
  fx.Stop();
  EXPECT_FALSE(fx.IsPlaying());
}

TEST_F(Media, AudioSourceEndsAfterItsClipUnlessLooping) {
  e.Resources().RegisterClip("Reel", 0.5);
  auto& source = e.CreateObject("rod").AddComponent<engine::AudioSource>();
  source.clip = "Reel";
  source.SetVolume(0.5f);
  source.Play();
  EXPECT_TRUE(source.IsPlaying());
  e.RunForSeconds(0.6);
  EXPECT_FALSE(source.IsPlaying());
  source.loop = true;
  source.Play();
  e.RunForSeconds(2);
  EXPECT_TRUE(source.IsPlaying());
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());
  const auto& events = h.Backend().AudioEvents();
  // Two starts and two stops: the clip running out reports a stop just as Stop does, and looping
  // for 2 s over a 0.5 s clip adds no further starts.
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[0], "start " + std::to_string(source.Id()) + " Reel");
  EXPECT_EQ(events[1], "stop " + std::to_string(source.Id()));
}

TEST_F(Media, AudioWaitsOutAPause) {
  auto& source = e.CreateObject("s").AddComponent<engine::AudioSource>();
  source.clip = "Unregistered";  // plays for the default length
  source.Play();
  h.Backend().QueuePause(true);
  // The five paused seconds must not count towards the clip; after resuming, it needs its full
  // length, with 0.1 s added to get past the end.
  e.RunForSeconds(5);
  EXPECT_TRUE(source.IsPlaying());
  h.Backend().QueuePause(false);
  e.RunForSeconds(engine::Assets::kDefaultClipSeconds + 0.1);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Media, DisablingTheSourceStopsIt) {
  auto& source = e.CreateObject("s").AddComponent<engine::AudioSource>();
  source.clip = "Bell";
  source.Play();
  // Playback ends within this call, as no frame is run before the check.
  source.Object().SetActive(false);
  EXPECT_FALSE(source.IsPlaying());
  source.Play();  // an inactive source stays silent
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Media, VolumesAreClamped) {
  auto& source = e.CreateObject("s").AddComponent<engine::AudioSource>();
  // Volumes are held to 0 to 1, for a single source and for the master alike: 3 becomes 1 and -1
  // becomes 0.
  source.SetVolume(3);
  EXPECT_FLOAT_EQ(source.Volume(), 1);
  source.SetVolume(-1);
  EXPECT_FLOAT_EQ(source.Volume(), 0);
  e.Sound().SetMasterVolume(2);
  EXPECT_FLOAT_EQ(e.Sound().MasterVolume(), 1);
  e.Sound().SetMasterVolume(0);
  EXPECT_FLOAT_EQ(e.Sound().MasterVolume(), 0);
}

TEST_F(Media, DestroyedPlayingSourceLeavesNoDanglingEntry) {
  auto& obj = e.CreateObject("s");
  auto& source = obj.AddComponent<engine::AudioSource>();
  source.clip = "Splash";
  source.loop = true;
  source.Play();
  e.Destroy(obj);
  e.RunForSeconds(1);
  e.Sound().SetMasterVolume(0.5f);  // walks the playing list
  // The component is gone by now, so its id cannot be read from source. The stop being last also
  // shows that the volume change reported nothing for it.
  EXPECT_EQ(h.Backend().AudioEvents().back(), "stop " + std::to_string(1));
}

TEST_F(Media, VibrationReachesThePlatform) {
  e.Vibrate();
  e.Vibrate();
  EXPECT_EQ(h.Backend().VibrationCount(), 2);
}

TEST_F(Media, SpritesAreKnownByName) {
  e.Resources().RegisterSprite("flagEs");
  EXPECT_TRUE(e.Resources().HasSprite("flagEs"));
  EXPECT_FALSE(e.Resources().HasSprite("flagXx"));
  auto& image = e.CreateObject("flag").AddComponent<engine::Image>("flagEs");
  EXPECT_EQ(image.sprite, "flagEs");
}

}  // namespace
