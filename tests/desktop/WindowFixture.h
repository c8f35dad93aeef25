#pragma once

// A window test's set-up: one private X server for the test program, a
// desktop-backed engine over temporary data and asset folders, and the steps
// a screen's window test takes: resize to an aspect, draw with the drawing
// record on, click an element through real SDL mouse events.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "GameSetup.h"
#include "ScreenTextCheck.h"
#include "VirtualDisplay.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/desktop/DesktopBackend.h"
#include "support/TempFolder.h"

namespace qmtest {

class WindowFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { display_ = new VirtualDisplay(); }
  static void TearDownTestSuite() {
    delete display_;
    display_ = nullptr;
  }

  void SetUp() override {
    ASSERT_TRUE(display_->Ok()) << display_->Error();
    quillmere::LinkScreens();
    engine::Log::SetEcho(false);
    engine::Log::Clear();
    std::filesystem::create_directories(assets_.Path());
    engine::DesktopOptions options;
    options.assetFolder = AssetFolder();
    options.windowWidth = kWindowAspects[1].width;
    options.windowHeight = kWindowAspects[1].height;
    options.audio = false;
    auto backend = std::make_unique<engine::DesktopBackend>(options);
    backend_ = backend.get();
    engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{data_.Path(), {}}, std::move(backend));
  }
  void TearDown() override { engine_.reset(); }

  // The pictures the window draws: none by default (every picture a
  // placeholder), the generated art for a test that looks at it.
  virtual std::filesystem::path AssetFolder() const { return assets_.Path(); }

  engine::Engine& App() { return *engine_; }
  engine::DesktopBackend& Backend() { return *backend_; }

  // Resizes the window and runs frames until the engine's screen has the new size.
  void UseAspect(const WindowAspect& aspect) {
    backend_->ResizeWindow(aspect.width, aspect.height);
    for (int i = 0; i < 100 && (App().Screen().width != aspect.width || App().Screen().height != aspect.height);
         ++i) {
      App().RunFrame();
    }
    ASSERT_EQ(App().Screen().height, aspect.height) << aspect.name;
  }

  // Draws the current tree with the record on, and writes the window to
  // `file` unless it is empty; the record of that drawing.
  const engine::desktop::DrawnFrame& Draw(const std::filesystem::path& file = {}) {
    backend_->RecordDrawing(true);
    if (file.empty()) {
      backend_->DrawOnce(App());
    } else {
      EXPECT_TRUE(backend_->SaveScreenshot(App(), file));
    }
    backend_->RecordDrawing(false);
    return backend_->LastDrawn();
  }

  // A press and release at the middle of the element, through SDL's mouse events.
  void Click(const engine::GameObject& object) {
    const engine::Rect r = object.LocalRect();
    const engine::Vec2 at =
        App().CanvasToScreen(object.CanvasTransform().Apply({r.x + r.width / 2, r.y + r.height / 2}));
    backend_->QueuePointer({engine::PointerInput::Kind::Down, at});
    backend_->QueuePointer({engine::PointerInput::Kind::Up, at});
    App().RunFrame();
  }
  // The same at the middle of the element's rectangle, for an element whose
  // pivot sits on an edge (a list row's top, a button hung from its top).
  void ClickMiddle(const engine::GameObject& object) {
    const engine::Rect r = object.LocalRect();
    const engine::Vec2 at =
        App().CanvasToScreen(object.CanvasTransform().Apply({r.x + r.width / 2, r.y + r.height / 2}));
    backend_->QueuePointer({engine::PointerInput::Kind::Down, at});
    backend_->QueuePointer({engine::PointerInput::Kind::Up, at});
    App().RunFrame();
  }

  static inline VirtualDisplay* display_ = nullptr;
  TempFolder data_;
  TempFolder assets_;
  TempFolder shots_;
  engine::DesktopBackend* backend_ = nullptr;
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace qmtest
