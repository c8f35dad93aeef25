/*
 * Input queued between frames gathers in one pending record that the next poll hands over whole,
 * while presents and audio calls only update counters and logs.
 */
#include "engine/HeadlessBackend.h"

#include <cmath>
#include <stdexcept>

#include "engine/ScrollClip.h"

namespace engine {

// A Monday morning, so a headless run starts on the same weekday every time.
HeadlessBackend::HeadlessBackend() : wallClock_(DateTime::FromFields(2025, 1, 6, 9, 0, 0)) {}

void HeadlessBackend::SetFrameSeconds(double seconds) {
  // Written as a negated comparison so that NaN, which fails every comparison, is refused too.
  if (!(seconds > 0) || !std::isfinite(seconds)) {
    throw std::invalid_argument("HeadlessBackend: the frame time must be positive");
  }
  frameSeconds_ = seconds;
}

double HeadlessBackend::NextFrame(int) { return frameSeconds_; }

PlatformInput HeadlessBackend::PollInput() {
  PlatformInput input = std::move(pending_);
  // A moved-from record has unspecified contents, so without this reset a quit or pause could be
  // delivered again next frame.
  pending_ = PlatformInput{};
  return input;
}

void HeadlessBackend::Present(const Engine& engine) {
  ++presents_;
  // Replaces the count rather than adding to it; while counting is off the last value stays.
  if (countingDrawn_) drawn_ = CountDrawnObjects(engine);
}

void HeadlessBackend::AudioStarted(int sourceId, const std::string& clip, float, bool) {
  audio_.push_back("start " + std::to_string(sourceId) + " " + clip);
}

void HeadlessBackend::AudioStopped(int sourceId) { audio_.push_back("stop " + std::to_string(sourceId)); }

}  // namespace engine
