#pragma once

// The sound-effect service: plays the clips of the folder "Sounds" by name as
// one-shot sounds and applies the sound setting as the master volume.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/InstanceSlot.h"
#include "engine/Media.h"
#include "engine/Object.h"

// A sound clip, by its asset name.
struct AudioClip {
  std::string name;
  bool operator==(const AudioClip&) const = default;
};

class AudioManager : public engine::Behaviour {
 public:
  // The registered service; a later copy destroys its object.
  static inline engine::InstanceSlot<AudioManager> Instance;

  // The clips the folder "Sounds" holds, by asset name (a scene setting; two
  // clips may share a name).
  std::vector<std::string> soundsFolder = {"Tap",         "AddCoins",    "Accept", "MenuClick", "LevelUp",
                                           "FishSplash",  "WaterSplash", "Water2", "Breathing", "DragWood"};
  // Every clip of the folder, loaded when the service starts.
  std::vector<AudioClip> soundsCache;

  // Master volume 1 when UserSound is on, else 0.
  static void CheckMute();
  // Flips UserSound, applies it and saves.
  void ToggleMute();
  // Plays every cached clip of exactly that name, in cache order.
  void PlaySound(std::string_view name, float volume);
  // Plays one clip once, when UserSound is on.
  void PlaySound(const AudioClip& clip, float volume);
  // The first cached clip of that name, or none.
  std::optional<AudioClip> GetSound(std::string_view name) const;

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::AudioSource* effects_ = nullptr;
};
