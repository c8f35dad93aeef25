/*
 * Works out which picture an image shows and passes sound from AudioSource components to the
 * backend. Animation and particle times are differences of game time, while Audio counts clips
 * down by the seconds given to Advance. Audio keeps raw pointers to the playing sources, so a
 * source's playing_ flag and its place in that list change together, in Start and Forget.
 */
#include "engine/Media.h"

#include <algorithm>

#include "engine/Backend.h"
#include "engine/Engine.h"
#include "engine/Ui.h"

namespace engine {

// The result points into the image, the animator's parameters and the registered assets, so use it
// before any of them changes.
ShownFrame CurrentFrame(const Engine& engine, const Image& image) {
  ShownFrame shown{&image.sprite, {}, 0};
  const auto* animator = image.Object().GetComponent<Animator>();
  if (animator == nullptr || !animator->Enabled() || image.sprite.empty()) return shown;
  const AnimationInfo* chosen = nullptr;
  double since = 0;
  for (const auto& [state, on] : animator->Parameters()) {
    if (!on) continue;
    const AnimationInfo* info = engine.Resources().Animation(image.sprite, state);
    if (info == nullptr || info->frames.empty()) continue;
    // The map runs in name order and >= lets the later name win a tie: with "idle" and "walk" both
    // turned on at 3.0, "walk" is shown.
    if (chosen == nullptr || animator->OnSince(state) >= since) {
      chosen = info;
      since = animator->OnSince(state);
      shown.state = state;
    }
  }
  if (chosen == nullptr) return shown;
  const double elapsed = std::max(0.0, engine.Time().GameTime() - since);
  // Truncates to whole frames: 0.75 s at 10 fps gives 7. With 6 frames a loop shows 7 % 6 = 1,
  // while a single run holds the last, 5.
  auto frame = static_cast<std::size_t>(elapsed * chosen->fps);
  const std::size_t n = chosen->frames.size();
  shown.index = chosen->loop ? frame % n : std::min(frame, n - 1);
  shown.sprite = &chosen->frames[shown.index];
  return shown;
}

void Animator::SetBool(std::string_view name, bool value) {
  // Must run before params_ is written, as GetBool reads the old value. Setting true again keeps
  // the first time, so callers may do it every frame without restarting the animation.
  if (value && !GetBool(name)) since_.insert_or_assign(std::string(name), App().Time().GameTime());
  params_.insert_or_assign(std::string(name), value);
}

double Animator::OnSince(std::string_view name) const {
  auto it = since_.find(name);
  return it == since_.end() ? 0.0 : it->second;
}

bool Animator::GetBool(std::string_view name) const {
  auto it = params_.find(name);
  return it != params_.end() && it->second;
}

void ParticleEffect::Play() {
  playing_ = true;
  startedAt_ = App().Time().GameTime();
}

void ParticleEffect::Stop() { playing_ = false; }

double ParticleEffect::Elapsed() const { return App().Time().GameTime() - startedAt_; }

// A non-looping effect ends by the clock alone and playing_ stays true: with duration 1, played at
// 5.0, this reads false from 6.0 on.
bool ParticleEffect::IsPlaying() const {
  if (!playing_) return false;
  return loop || App().Time().GameTime() - startedAt_ < duration;
}

const SpriteInfo* Assets::Sprite(std::string_view name) const {
  auto it = sprites_.find(name);
  return it == sprites_.end() ? nullptr : &it->second;
}

namespace {
// The separator keeps pairs apart: without it "ab" + "c" and "a" + "bc" would share one key.
std::string AnimationKey(std::string_view sprite, std::string_view state) {
  std::string key(sprite);
  key += '\n';
  key += state;
  return key;
}
}  // namespace

void Assets::RegisterAnimation(std::string sprite, std::string state, AnimationInfo info) {
  animations_.insert_or_assign(AnimationKey(sprite, state), std::move(info));
}

const AnimationInfo* Assets::Animation(std::string_view sprite, std::string_view state) const {
  auto it = animations_.find(AnimationKey(sprite, state));
  return it == animations_.end() ? nullptr : &it->second;
}

const ParticleInfo* Assets::Particle(std::string_view effect) const {
  auto it = particles_.find(effect);
  return it == particles_.end() ? nullptr : &it->second;
}

std::optional<double> Assets::ClipSeconds(std::string_view name) const {
  auto it = clips_.find(name);
  if (it == clips_.end()) return std::nullopt;
  return it->second;
}

// Takes the pointer off Audio's list before the memory goes; otherwise the next Advance would
// follow it.
AudioSource::~AudioSource() {
  if (playing_ && Engine::HasCurrent()) Engine::Current().Sound().Forget(*this);
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  // The backend hears source times master volume, so 0.5 under a master of 0.4 is sent as 0.2.
  if (playing_) App().Sound().backend_.AudioVolume(id_, volume_ * App().Sound().master_);
}

void AudioSource::Play() {
  if (clip.empty() || !IsActiveAndEnabled()) return;
  auto& resources = App().Resources();
  App().Sound().Start(*this, clip, volume_, loop, resources.ClipSeconds(clip).value_or(Assets::kDefaultClipSeconds));
}

void AudioSource::Stop() {
  if (playing_) App().Sound().Stop(*this);
}

void AudioSource::PlayOneShot(const std::string& clipName, float volume) {
  if (clipName.empty() || !IsActiveAndEnabled()) return;
  auto& audio = App().Sound();
  audio.played_.Add(clipName + "@" + std::to_string(std::clamp(volume, 0.0f, 1.0f)));
  // Id 0 marks a one-shot, as sources get ids from 1. It joins no list, so a later master volume
  // change or Stop does not reach it.
  audio.backend_.AudioStarted(0, clipName, std::clamp(volume, 0.0f, 1.0f) * audio.master_, false);
}

void Audio::SetMasterVolume(float volume) {
  master_ = std::clamp(volume, 0.0f, 1.0f);
  for (AudioSource* s : playing_) backend_.AudioVolume(s->id_, s->volume_ * master_);
}

void Audio::Start(AudioSource& source, const std::string& clip, float volume, bool loop, double seconds) {
  // Restarting stops first, or the source would be listed twice and counted down twice per frame.
  // Its id is kept from the first play on.
  if (source.playing_) Stop(source);
  if (source.id_ == 0) source.id_ = nextId_++;
  source.playing_ = true;
  source.remaining_ = seconds;
  playing_.push_back(&source);
  played_.Add(clip + "@" + std::to_string(volume));
  backend_.AudioStarted(source.id_, clip, volume * master_, loop);
}

void Audio::Stop(AudioSource& source) {
  Forget(source);
  backend_.AudioStopped(source.id_);
}

void Audio::Forget(AudioSource& source) {
  source.playing_ = false;
  std::erase(playing_, &source);
}

void Audio::Advance(double seconds) {
  if (seconds <= 0) return;
  bool anyEnded = false;
  for (AudioSource* s : playing_) {
    if (s->loop) continue;
    s->remaining_ -= seconds;
    anyEnded = anyEnded || s->remaining_ <= 0;
  }
  // Stopping removes a source from the list, so the stops walk a copy; most
  // frames end no clip and copy nothing.
  if (!anyEnded) return;
  const auto snapshot = playing_;
  for (AudioSource* s : snapshot) {
    if (!s->loop && s->remaining_ <= 0) Stop(*s);
  }
}

}  // namespace engine
