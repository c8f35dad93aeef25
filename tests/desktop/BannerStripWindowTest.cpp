// The strip kept free for the banner advert, in the window with the real
// advert layer over the stand-in service: once the banner is up, nothing a
// player taps or reads in any scene lies under it at any aspect, and a real
// mouse click on the rods button at the water still opens the rods tab.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "GameWindowFixture.h"
#include "panel/PlayerPanelController.h"
#include "services/CASManager.h"
#include "services/LocalAdMediation.h"

namespace {

using engine::desktop::DrawnFrame;
using engine::desktop::PixelRect;

constexpr float kSlack = 1;  // pixels a rounded edge may touch the banner by

class BannerStripWindow : public qmtest::GameWindowFixture {
 protected:
  bool BannerUp() {
    const CASManager* layer = CASManager::Instance.Get();
    const engine::GameObject* strip = App().Find(std::string(LocalAdMediation::kOverlayName) + "/Banner");
    return layer != nullptr && layer->isBannerVisible && strip != nullptr && strip->ActiveInHierarchy();
  }
  // Runs the game until the advert layer has started and shown its banner
  // (about 45 s of its clock).
  void BringUpTheBanner() {
    for (int i = 0; i < 3000 && !BannerUp(); ++i) App().RunFrame();
    ASSERT_TRUE(BannerUp());
  }

  // Everything drawn in the banner's rectangle that a player taps or reads.
  std::vector<std::string> UnderTheBanner(const DrawnFrame& frame) {
    const std::string advert = std::string(LocalAdMediation::kOverlayName) + "/";
    const auto isAdvert = [&](const std::string& path) { return path.rfind(advert, 0) == 0; };
    const PixelRect* banner = nullptr;
    for (const auto& image : frame.images) {
      if (image.path == advert + "Banner") banner = &image.box;
    }
    if (banner == nullptr) return {"no banner drawn"};
    const auto touches = [&](const PixelRect& r) {
      const PixelRect both = r.Intersect(*banner);
      return both.Width() > kSlack && both.Height() > kSlack;
    };
    std::vector<std::string> found;
    for (const auto& text : frame.texts) {
      if (!isAdvert(text.path) && touches(text.ink.Intersect(text.clip))) found.push_back(text.path + " \"" + text.text + "\"");
    }
    for (const auto& image : frame.images) {
      if (isAdvert(image.path) || image.alpha <= 0) continue;
      const engine::GameObject* object = App().Find(image.path);
      const bool tappable = object != nullptr && (object->GetComponent<engine::Button>() != nullptr ||
                                                  object->GetComponent<engine::Slider>() != nullptr ||
                                                  object->GetComponent<engine::TextInput>() != nullptr ||
                                                  object->GetComponent<engine::ScrollList>() != nullptr);
      if (tappable && touches(image.box.Intersect(image.clip))) found.push_back(image.path);
    }
    return found;
  }

  static std::filesystem::path ShotFile(const std::string& name) {
    return std::filesystem::path(QM_BINARY_DIR) / "tests" / ("banner-" + name + ".png");
  }
};

TEST_F(BannerStripWindow, NothingToTapOrReadLiesUnderTheBannerInAnySceneAtAnyAspect) {
  ASSERT_GT(CASManager::BannerStripHeight(App().Device()), 0) << "this machine counts as a weak phone";
  BringUpTheBanner();
  if (HasFatalFailure()) return;

  const char* scenes[] = {"1_Menu", "2_FishingBase", "3_FishingPlace", "3_Home", "3_Market", "3_Shop", "3_Map"};
  for (const char* scene : scenes) {
    GoTo(scene);
    for (const qmtest::WindowAspect& aspect : qmtest::kWindowAspects) {
      SCOPED_TRACE(std::string(scene) + " at " + aspect.name);
      UseAspect(aspect);
      Reload();
      ASSERT_TRUE(BannerUp());
      const std::string shape = std::to_string(aspect.width) + "x" + std::to_string(aspect.height);
      // Kept in the build folder, to be looked at.
      EXPECT_THAT(UnderTheBanner(Draw(ShotFile(std::string(scene) + "-" + shape))), testing::IsEmpty());
    }
  }
}

TEST_F(BannerStripWindow, AtTheWaterARealClickOnTheRodsButtonOpensTheRodsTabOverTheBanner) {
  GoTo("3_FishingPlace");
  UseAspect(qmtest::kWindowAspects[1]);
  BringUpTheBanner();
  if (HasFatalFailure()) return;
  PlayerPanelController& panel = *PlayerPanelController::Instance.Get();
  ASSERT_FALSE(panel.panelRods->ActiveInHierarchy());
  Click(*panel.btnRods);
  EXPECT_TRUE(panel.panelRods->ActiveInHierarchy());
}

}  // namespace
