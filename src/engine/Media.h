#pragma once

// Sprite animators, particle effects and audio sources, plus the registry of
// named assets (pictures and sound clips) they refer to.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/KeptHistory.h"

#include "engine/Object.h"

namespace engine {

// Named boolean parameters that drive a sprite animation. A parameter never
// set reads false; the drawing side picks the clip from them.
class Animator : public Component {
 public:
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  const std::map<std::string, bool, std::less<>>& Parameters() const { return params_; }

 private:
  std::map<std::string, bool, std::less<>> params_;
};

class ParticleEffect : public Component {
 public:
  // Seconds one play lasts; looping effects run until stopped.
  double duration = 1;
  bool loop = false;
  void Play();
  void Stop();
  bool IsPlaying() const;

 private:
  bool playing_ = false;
  double startedAt_ = 0;
};

// Plays one clip at a time (or fire-and-forget one-shots). A source stops on
// its own when a non-looping clip has played for its length, counted in real
// time while the application is not paused.
class AudioSource : public Component {
 public:
  ~AudioSource() override;
  std::string clip;
  bool loop = false;
  float Volume() const { return volume_; }
  void SetVolume(float volume);  // clamped to 0..1
  void Play();
  void Stop();
  bool IsPlaying() const { return playing_; }
  // Plays `clipName` over whatever plays now, without changing `clip`.
  void PlayOneShot(const std::string& clipName, float volume = 1);
  int Id() const { return id_; }

 protected:
  void OnDisable() override { Stop(); }

 private:
  friend class Audio;
  float volume_ = 1;
  bool playing_ = false;
  double remaining_ = 0;
  int id_ = 0;
};

class Assets {
 public:
  void RegisterSprite(std::string name) { sprites_.insert_or_assign(std::move(name), true); }
  bool HasSprite(std::string_view name) const { return sprites_.find(name) != sprites_.end(); }
  void RegisterClip(std::string name, double seconds) { clips_.insert_or_assign(std::move(name), seconds); }
  // Length of a registered clip; unregistered clips play for kDefaultClipSeconds.
  std::optional<double> ClipSeconds(std::string_view name) const;
  static constexpr double kDefaultClipSeconds = 1.0;

 private:
  std::map<std::string, bool, std::less<>> sprites_;
  std::map<std::string, double, std::less<>> clips_;
};

}  // namespace engine

namespace engine {

class Backend;

// Master volume and the sources now playing; tells the backend what to make heard.
class Audio {
 public:
  explicit Audio(Backend& backend) : backend_(backend) {}
  float MasterVolume() const { return master_; }
  void SetMasterVolume(float volume);  // clamped to 0..1
  // One-shots and sources started in this run, for tests: "clip@volume",
  // at least the newest kKeptPlays of them.
  static constexpr std::size_t kKeptPlays = 1000;
  const std::vector<std::string>& Played() const { return played_.Entries(); }

  // Called by the frame loop with the real seconds of the frame (0 while paused).
  void Advance(double seconds);

 private:
  friend class AudioSource;
  void Start(AudioSource& source, const std::string& clip, float volume, bool loop, double seconds);
  void Stop(AudioSource& source);
  void Forget(AudioSource& source);

  Backend& backend_;
  float master_ = 1;
  int nextId_ = 1;
  std::vector<AudioSource*> playing_;
  KeptHistory played_{kKeptPlays};
};

}  // namespace engine
