#pragma once

// A window test's set-up: one private X server for the test program, a
// desktop-backed engine over temporary data and asset folders, and the steps
// a screen's window test takes: resize to an aspect, draw with the drawing
// record on, click an element through real SDL mouse events.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GameSetup.h"
#include "ScreenContrast.h"
#include "ScreenTextCheck.h"
#include "Shot.h"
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

  static void HideLabels(engine::GameObject& object, std::vector<engine::Label*>& hidden) {
    for (const auto& c : object.Components()) {
      auto* label = dynamic_cast<engine::Label*>(c.get());
      if (label != nullptr && label->Enabled()) {
        label->SetEnabled(false);
        hidden.push_back(label);
      }
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) HideLabels(object.Child(i), hidden);
  }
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

  // The window as it is now drawn again with every label hidden: what lies
  // under each text, as the contrast rule reads it. Read straight from the
  // renderer (no file between), in window pixels.
  std::unique_ptr<Shot> DrawnWithoutLabels() {
    std::vector<engine::Label*> hidden;
    for (std::size_t i = 0; i < App().RootCount(); ++i) HideLabels(App().Root(i), hidden);
    backend_->RecordDrawing(true);  // for the canvas area of this very drawing
    backend_->KeepNextPresented();
    backend_->Present(App());
    backend_->RecordDrawing(false);
    for (engine::Label* label : hidden) label->SetEnabled(true);
    const engine::RgbImage* canvas = backend_->PresentedFrame();
    if (canvas == nullptr) return nullptr;
    const engine::desktop::PixelRect area = backend_->LastDrawn().canvas;
    const int x0 = static_cast<int>(area.x0), y0 = static_cast<int>(area.y0);
    return std::make_unique<Shot>(*canvas, x0, y0, x0 + canvas->width, y0 + canvas->height);
  }

  // The contrast rule of the audit on a frame just drawn (a copy of the
  // record: the drawing without labels replaces the backend's own).
  // The drawing without labels is written to `file` too, when one is named.
  std::vector<std::string> ContrastProblemsOf(const engine::desktop::DrawnFrame& frame,
                                              const std::filesystem::path& file = {}) {
    const std::vector<AuditedLabel> labels = AuditLabels(App(), frame);
    const auto under = DrawnWithoutLabels();
    if (under == nullptr || !under->Ok()) return {"the window could not be read back"};
    if (!file.empty()) {
      EXPECT_TRUE(under->Save(file)) << file;
    }
    return ContrastProblems(labels, *under);
  }

  // The contrast rule of the audit on the window as it is now.
  std::vector<std::string> ContrastProblemsOfTheWindow(const std::filesystem::path& file = {}) {
    const engine::desktop::DrawnFrame frame = Draw();
    return ContrastProblemsOf(frame, file);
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
