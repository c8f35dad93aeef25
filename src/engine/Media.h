#pragma once

// Sprite animators, particle effects and audio sources, plus the registry of
// named assets (pictures and sound clips) they refer to.

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/KeptHistory.h"

#include "engine/Object.h"

namespace engine {

// Named boolean parameters that drive a sprite animation. A parameter never
// set reads false; the drawing side picks the frames from them, counting a
// state's frames from the game time its parameter last turned on.
class Animator : public Component {
 public:
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  const std::map<std::string, bool, std::less<>>& Parameters() const { return params_; }
  // Game time at which the parameter last turned on (0 when it never has).
  double OnSince(std::string_view name) const;

 private:
  std::map<std::string, bool, std::less<>> params_;
  std::map<std::string, double, std::less<>> since_;
};

class ParticleEffect : public Component {
 public:
  // Seconds one play lasts; looping effects run until stopped.
  double duration = 1;
  bool loop = false;
  void Play();
  void Stop();
  bool IsPlaying() const;
  // Game seconds since the last Play.
  double Elapsed() const;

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

// What a picture is: its pixel size and, for a nine-slice panel, the
// border widths that keep their size however large the panel is drawn.
// A large picture may also come as a copy at half size ("<name>.half.png"),
// which a window drawing at half scale or less loads in its place.
struct SpriteInfo {
  int width = 0;
  int height = 0;
  int borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
  int halfWidth = 0, halfHeight = 0;  // 0: no half-size copy
  bool NineSlice() const { return borderLeft > 0 || borderBottom > 0 || borderRight > 0 || borderTop > 0; }
  bool HasHalfCopy() const { return halfWidth > 0 && halfHeight > 0; }
};

// The frames an image with an animator shows while one parameter is on.
struct AnimationInfo {
  std::vector<std::string> frames;
  float fps = 10;
  bool loop = true;
};

// How a particle effect looks: the picture it throws, how many are in the
// air at once, how long each lives, how fast it rises and how far apart
// they start (canvas units).
struct ParticleInfo {
  std::string sprite;
  int count = 1;
  float lifetime = 1;
  float rise = 0;
  float spread = 0;
};

// What the asset reader takes from a file: far above anything the generator
// writes (its manifest is some 50 kB, its largest picture or clip under
// 1 MB), far below what would hurt to hold.
inline constexpr std::size_t kMaxManifestBytes = 8 * 1024 * 1024;
inline constexpr std::size_t kMaxPictureBytes = 32 * 1024 * 1024;
inline constexpr std::size_t kMaxClipBytes = 32 * 1024 * 1024;
inline constexpr int kMaxPictureSide = 8192;      // pixels, width or height
inline constexpr int kMaxManifestCount = 1000;    // particles of an effect, frames of an animation
inline constexpr double kMaxClipSeconds = 3600;

class Assets {
 public:
  void RegisterSprite(std::string name, SpriteInfo info = {}) { sprites_.insert_or_assign(std::move(name), info); }
  bool HasSprite(std::string_view name) const { return sprites_.find(name) != sprites_.end(); }
  // Null for a sprite never registered.
  const SpriteInfo* Sprite(std::string_view name) const;
  void RegisterClip(std::string name, double seconds) { clips_.insert_or_assign(std::move(name), seconds); }
  // Length of a registered clip; unregistered clips play for kDefaultClipSeconds.
  std::optional<double> ClipSeconds(std::string_view name) const;
  static constexpr double kDefaultClipSeconds = 1.0;
  void RegisterAnimation(std::string sprite, std::string state, AnimationInfo info);
  const AnimationInfo* Animation(std::string_view sprite, std::string_view state) const;
  void RegisterParticle(std::string effect, ParticleInfo info) { particles_.insert_or_assign(std::move(effect), std::move(info)); }
  const ParticleInfo* Particle(std::string_view effect) const;

  // Registers every picture, clip, animation and particle effect that
  // folder/manifest.json lists. False (nothing registered) when the folder
  // has no readable manifest or one entry of it is out of its range; `error`
  // then says why, naming the entry.
  bool LoadManifest(const std::filesystem::path& folder, std::string* error = nullptr);
  // The same from the manifest's text, named `source` in messages; the folder stays as it was.
  bool ReadManifest(std::string_view text, const std::string& source, std::string* error = nullptr);
  const std::filesystem::path& Folder() const { return folder_; }

 private:
  std::map<std::string, SpriteInfo, std::less<>> sprites_;
  std::map<std::string, double, std::less<>> clips_;
  std::map<std::string, AnimationInfo, std::less<>> animations_;  // "sprite\nstate"
  std::map<std::string, ParticleInfo, std::less<>> particles_;
  std::filesystem::path folder_;
};

class Engine;
class Image;

// The frame an image shows at the engine's game time: an animation frame of
// the state its animator's parameters select (the one turned on last wins
// when several with frames are on), else the image's own picture. The
// window draws exactly this, so a test without one reads what a player sees.
struct ShownFrame {
  const std::string* sprite = nullptr;  // the picture drawn
  std::string_view state;               // the playing parameter; empty for the image's own picture
  std::size_t index = 0;                // the frame within that state's animation, from 0
};
ShownFrame CurrentFrame(const Engine& engine, const Image& image);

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
