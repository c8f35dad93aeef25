// Background music by the target scene and the night flag.

#include "shell/GameManager.h"

namespace {

struct MusicChoice {
  int slot = -1;           // -1: no music for that scene
  bool restart = false;    // play again from the start when it already plays
  bool quiet = false;      // the home, the shop and the map play it quieter
};

MusicChoice ChooseMusic(const std::string& scene, bool night) {
  if (scene == GameManager::SCENE_MENU || scene == GameManager::SCENE_FISHING_PLACE) {
    return {night ? 6 : 0, true, false};
  }
  if (scene == GameManager::SCENE_FISHING_BASE) return {1, false, false};
  if (scene == GameManager::SCENE_MARKET) return {2, false, false};
  if (scene == GameManager::SCENE_HOME) return {3, false, true};
  if (scene == GameManager::SCENE_SHOP) return {4, false, true};
  if (scene == GameManager::SCENE_MAP) return {5, false, true};
  return {};
}

}  // namespace

void GameManager::UpdateBackgroundMusic() {
  GameManager* manager = Instance.Get();
  if (manager != nullptr) manager->PlayMusicForTarget();
}

void GameManager::PlayMusicForTarget() {
  engine::AudioSource& source = *music_;
  const MusicChoice choice = ChooseMusic(nextSceneName, bIsNightNow);
  if (!gUserData.UserMusic || choice.slot < 0) {
    source.clip.clear();
    source.Stop();
    return;
  }
  const std::string& clip = aBackgroundsMusics[static_cast<std::size_t>(choice.slot)];
  if (source.clip == clip && !choice.restart) return;
  source.clip = clip;
  // Every scene sets its own volume, so the quieter music of the home, the
  // shop and the map does not carry over to the scenes after them.
  source.SetVolume(choice.quiet ? kQuietMusicVolume : kMusicVolume);
  source.Play();
}
