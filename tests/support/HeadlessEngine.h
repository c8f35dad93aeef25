#pragma once

// A headless engine over a temporary data folder, for tests of engine users.
// The backend stays reachable to queue input and read what was recorded, and
// the engine keeps the record of shown pictures for tests to read.
// The screens are linked to the layers below them, as the game's set-up does.

#include <memory>

#include "GameSetup.h"
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/Log.h"
#include "support/TempFolder.h"

namespace qmtest {

class HeadlessEngine {
 public:
  explicit HeadlessEngine(engine::DeviceInfo device = DefaultDevice())
      : backend_(new engine::HeadlessBackend()),
        engine_(engine::EngineOptions{folder_.Path(), std::move(device)},
                std::unique_ptr<engine::Backend>(backend_)) {
    engine::Log::SetEcho(false);
    engine::Log::Clear();
    engine_.KeepShownSprites();
    quillmere::LinkScreens();
  }

  static engine::DeviceInfo DefaultDevice() {
    engine::DeviceInfo device;
    device.model = "Headless";
    device.uniqueId = "0123456789ABCDEF0123456789ABCDEF";
    device.appVersion = "0.0.0-test";
    device.appIdentifier = "test.quillmere";
    return device;
  }

  engine::Engine& Engine() { return engine_; }
  engine::HeadlessBackend& Backend() { return *backend_; }
  const std::filesystem::path& DataFolder() const { return folder_.Path(); }

  // A pointer event at a canvas point, handled in the next frame.
  void PointerAt(engine::PointerInput::Kind kind, engine::Vec2 canvas) {
    backend_->QueuePointer({kind, engine_.CanvasToScreen(canvas)});
  }
  void Down(const engine::GameObject& object) {
    PointerAt(engine::PointerInput::Kind::Down, object.WorldPosition());
  }
  void Up(const engine::GameObject& object) { PointerAt(engine::PointerInput::Kind::Up, object.WorldPosition()); }
  // A down and an up on the object, handled in the next frame.
  void Tap(const engine::GameObject& object) {
    Down(object);
    Up(object);
  }
  void Frames(int count) { engine_.RunFrames(count); }

 private:
  TempFolder folder_;
  engine::HeadlessBackend* backend_;  // owned by engine_
  engine::Engine engine_;
};

}  // namespace qmtest
