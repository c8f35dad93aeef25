/*
 * Keeps a list of clip names, plays them as one-shot sounds and turns the sound setting into the
 * master volume. The list is filled in Start, so a play or lookup by name before that finds
 * nothing.
 */
#include "shell/AudioManager.h"

#include "engine/Engine.h"
#include "persistence/ConfigManager.h"
#include "shell/GameManager.h"

void AudioManager::Awake() {
  // A copy that loses the claim stops here with effects_ still null.
  if (!Instance.Claim(*this)) return;
  effects_ = Object().GetComponent<engine::AudioSource>();
  if (effects_ == nullptr) effects_ = &Object().AddComponent<engine::AudioSource>();
}

void AudioManager::Start() {
  // Without the clear, a second run would list each clip twice and PlaySound by name would play it
  // twice.
  soundsCache.clear();
  for (const std::string& name : soundsFolder) soundsCache.push_back(AudioClip{name});
}

void AudioManager::CheckMute() {
  engine::Engine::Current().Sound().SetMasterVolume(GameManager::gUserData.UserSound ? 1.0f : 0.0f);
}

void AudioManager::ToggleMute() {
  GameManager::gUserData.UserSound = !GameManager::gUserData.UserSound;
  CheckMute();
  ConfigManager::SaveConfig();
}

void AudioManager::PlaySound(std::string_view name, float volume) {
  for (const AudioClip& clip : soundsCache) {
    if (clip.name == name) PlaySound(clip, volume);
  }
}

void AudioManager::PlaySound(const AudioClip& clip, float volume) {
  if (!GameManager::gUserData.UserSound) return;
  effects_->PlayOneShot(clip.name, volume);
}

std::optional<AudioClip> AudioManager::GetSound(std::string_view name) const {
  for (const AudioClip& clip : soundsCache) {
    if (clip.name == name) return clip;
  }
  return std::nullopt;
}
