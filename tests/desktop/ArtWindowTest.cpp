// The generated art in the window: nine-slice panels keep their borders,
// an animator's state picks its frames, a particle effect throws its
// picture, a picture without art is drawn and counted as a placeholder;
// and a walk through every scene of the game draws no placeholder at all
// while a tap plays the generated "Tap" clip on a mixer channel.

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "GameSetup.h"
#include "Shot.h"
#include "WindowFixture.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Media.h"
#include "engine/Ui.h"
#include "engine/desktop/DesktopBackend.h"
#include "persistence/ConfigManager.h"
#include "services/AnnouncementManager.h"
#include "services/FakeOnlineServices.h"
#include "shell/AudioManager.h"
#include "shell/GameManager.h"
#include "shell/ShellFixture.h"
#include "support/FreshUserData.h"
#include "support/TempFolder.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using qmtest::PixelBox;
using qmtest::Shot;

constexpr int kWindowWidth = 540;
constexpr int kWindowHeight = 960;  // half the reference canvas: two units a pixel

class ArtWindow : public qmtest::WindowFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(display_->Ok()) << display_->Error();
    engine::Log::SetEcho(false);
    engine::Log::Clear();
    qmtest::ResetShellStatics();
    ConfigManager::SetDurableWrites(false);
    online_.cloud->SetFallback(services::BackendOp::LoginWithCustomId, services::FakeReply::Hold());
    engine::DesktopOptions options;
    options.assetFolder = QM_ASSET_DIR;
    options.windowWidth = kWindowWidth;
    options.windowHeight = kWindowHeight;
    auto backend = std::make_unique<engine::DesktopBackend>(options);
    backend_ = backend.get();
    engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{data_.Path(), {}}, std::move(backend));
    std::string why;
    ASSERT_TRUE(engine_->Resources().LoadManifest(QM_ASSET_DIR, &why)) << why;
  }
  void TearDown() override {
    engine_.reset();
    qmtest::ResetShellStatics();
    ConfigManager::SetDurableWrites(true);
  }

  services::FakeOnlineServices online_;

  GameObject& Picture(const std::string& name, const std::string& sprite, Vec2 size, Vec2 position) {
    GameObject& object = App().CreateObject(name);
    object.geometry.size = size;
    object.geometry.position = position;
    object.AddComponent<engine::Image>(sprite);
    return object;
  }

  PixelBox BoxOf(const GameObject& object) {
    const engine::Rect r = object.LocalRect();
    const auto t = object.CanvasTransform();
    const Vec2 a = App().CanvasToScreen(t.Apply({r.x, r.y}));
    const Vec2 b = App().CanvasToScreen(t.Apply({r.x + r.width, r.y + r.height}));
    const int h = App().Screen().height;
    return {static_cast<int>(std::ceil(std::min(a.x, b.x))), static_cast<int>(std::ceil(h - std::max(a.y, b.y))),
            static_cast<int>(std::floor(std::max(a.x, b.x))), static_cast<int>(std::floor(h - std::min(a.y, b.y)))};
  }

  Shot Screenshot(const std::string& name) {
    const auto file = shots_.Path() / (name + ".png");
    EXPECT_TRUE(backend_->SaveScreenshot(App(), file));
    return Shot(file);
  }

  qmtest::KeptUserData kept_;
};

TEST_F(ArtWindow, NineSlicePanelsKeepTheirBordersAtAnySize) {
  // "Panel" is 192 x 192 with 56-unit borders: a cream face inside a brown
  // rim about ten units wide. Drawn 800 units wide, a stretched picture
  // would widen the rim to forty units; nine-slice keeps it at ten.
  GameObject& panel = Picture("Panel", "Panel", {800, 300}, {0, 0});
  App().RunFrame();
  const Shot shot = Screenshot("nine-slice");
  ASSERT_TRUE(shot.Ok());
  const PixelBox b = BoxOf(panel);
  const int midY = (b.y0 + b.y1) / 2;
  const SDL_Color face{0xF4, 0xEA, 0xD2, 255};
  EXPECT_TRUE(Shot::Near(shot.At(b.x0 + 12, midY), face, 24)) << "the rim is stretched";  // 24 units in
  EXPECT_FALSE(Shot::Near(shot.At(b.x0 + 3, midY), face, 24)) << "no rim at the edge";
  EXPECT_TRUE(Shot::Near(shot.At((b.x0 + b.x1) / 2, midY), face, 24));
  EXPECT_EQ(backend_->PlaceholderCount(), 0);
}

TEST_F(ArtWindow, AnAnimatorShowsItsStatesFramesAndTheStillPictureWithoutOne) {
  GameObject& handle = Picture("Handle", "ReelHandle", {160, 160}, {0, 0});
  auto& animator = handle.AddComponent<engine::Animator>();
  App().RunFrame();
  const PixelBox b = BoxOf(handle);
  auto pixels = [&](const std::string& name) {
    const Shot s = Screenshot(name);
    std::string out;
    if (!s.Ok()) return out;
    for (int y = b.y0; y < b.y1; y += 2) {
      for (int x = b.x0; x < b.x1; x += 2) {
        const SDL_Color c = s.At(x, y);
        out += static_cast<char>(c.r), out += static_cast<char>(c.g), out += static_cast<char>(c.b);
      }
    }
    return out;
  };
  const std::string at0 = pixels("still");
  animator.SetBool("Do", true);
  App().RunFrame();
  const std::string turning1 = pixels("turning-1");
  App().RunForSeconds(0.2);  // 16 frames a second: three frames on
  const std::string turning2 = pixels("turning-2");
  EXPECT_NE(turning1, turning2) << "the handle does not turn";
  animator.SetBool("Do", false);
  App().RunFrame();
  ASSERT_FALSE(at0.empty());
  // The first frame after the switch may still show the still picture when the
  // frame clock had not moved on; one of the two turning shots must not.
  EXPECT_TRUE(turning1 != at0 || turning2 != at0) << "the state's frames are not shown";
  EXPECT_EQ(pixels("still-again"), at0);
  EXPECT_EQ(backend_->PlaceholderCount(), 0);
}

TEST_F(ArtWindow, AParticleEffectThrowsItsPictureOnlyWhilePlaying) {
  GameObject& rest = App().CreateObject("psRest");
  rest.geometry.size = {100, 100};
  auto& effect = rest.AddComponent<engine::ParticleEffect>();
  effect.loop = true;
  App().RunFrame();
  const PixelBox b = BoxOf(rest);
  const PixelBox above{b.x0 - 60, b.y0 - 120, b.x1 + 60, b.y1};  // the motes rise
  const SDL_Color background = Screenshot("before").At(b.x0, b.y0);
  EXPECT_EQ(Screenshot("idle").Ink(above, background), 0);
  effect.Play();
  App().RunForSeconds(1.5);
  EXPECT_GT(Screenshot("playing").Ink(above, background), 100);
  effect.Stop();
  App().RunFrame();
  EXPECT_EQ(Screenshot("stopped").Ink(above, background), 0);
  EXPECT_EQ(backend_->PlaceholderCount(), 0);
}

TEST_F(ArtWindow, APictureWithoutArtIsAPlaceholderAndIsCounted) {
  Picture("Fish", "Fish12", {512, 256}, {0, 300});
  Picture("Missing", "noSuchArt", {200, 200}, {0, -300});
  App().RunFrames(3);
  EXPECT_EQ(backend_->PlaceholderCount(), 3);
  EXPECT_EQ(backend_->PlaceholderNames(), (std::set<std::string>{"noSuchArt"}));
}

TEST_F(ArtWindow, EveryPictureOfTheShopsListsLoads) {
  // The shop's lists show every rod, reel, lure, bait and groundbait.
  std::vector<std::string> names;
  for (const char* prefix : {"Rod", "Reel", "Lure", "Bait", "Groundbait"}) {
    for (int id = 1; id <= 30; ++id) {
      const std::string name = prefix + std::to_string(id);
      if (App().Resources().HasSprite(name)) names.push_back(name);
    }
  }
  ASSERT_EQ(names.size(), 24u + 6u + 15u + 29u + 5u);
  for (const std::string& name : names) EXPECT_TRUE(backend_->PreloadPicture(name)) << name;
}

TEST_F(ArtWindow, EverySceneDrawsWithoutPlaceholdersAndATapSounds) {
  quillmere::SetUpGame(App());
  GameManager* manager = nullptr;
  for (int i = 0; i < 60 && manager == nullptr; ++i) {
    App().RunFrame();
    manager = GameManager::Instance.Get();
  }
  ASSERT_NE(manager, nullptr);
  const auto screens = std::filesystem::path(QM_BINARY_DIR) / "tests" / "screens";
  std::filesystem::create_directories(screens);
  for (const char* scene : qmtest::kAllScenes) {
    GameManager::SwitchScene(scene);
    for (int i = 0; i < 100 && !(manager->currentSceneName == scene &&
                                 manager->sceneState == GameManager::SceneState::Run); ++i) {
      App().RunFrame();
    }
    ASSERT_EQ(manager->currentSceneName, scene);
    App().RunForSeconds(1);
    // Kept in the build folder, to be looked at.
    EXPECT_TRUE(backend_->SaveScreenshot(App(), screens / (std::string(scene) + ".png"))) << scene;
    EXPECT_EQ(backend_->PlaceholderCount(), 0) << scene << " drew placeholders for: " << [&] {
      std::string all;
      for (const auto& name : backend_->PlaceholderNames()) all += name + " ";
      return all;
    }();
  }
  ASSERT_TRUE(AudioManager::Instance);
  AudioManager::Instance->PlaySound("Tap", 1);
  EXPECT_TRUE(backend_->ClipSounding("Tap")) << "the generated Tap clip is not on a mixer channel";
}

}  // namespace
