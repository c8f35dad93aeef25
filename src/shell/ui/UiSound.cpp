/*
 * Passes the sound on to the audio manager if an instance exists.
 */
#include "shell/ui/UiSound.h"

#include "shell/AudioManager.h"

void UiSound::Play(std::string_view name, float volume) {
  if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlaySound(name, volume);
}
