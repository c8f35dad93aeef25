// The strip kept free for the banner advert, in the window with the real
// advert layer over the stand-in service: once the banner is up, nothing a
// player taps or reads in any scene lies under it at any aspect, and a real
// mouse click on the rods button at the water still opens the rods tab.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "GameWindowFixture.h"
#include "fishing/FishingManager.h"
#include "locations/LocationsData.h"
#include "panel/PlayerPanelController.h"
#include "shell/GameManager.h"
#include "services/CASManager.h"
#include "services/LocalAdMediation.h"

namespace {

using engine::desktop::DrawnFrame;
using engine::desktop::PixelRect;

constexpr float kSlack = 1;  // pixels a rounded edge may touch the banner by

// An object's rectangle on the canvas (origin bottom-left).
engine::Rect CanvasRect(const engine::GameObject& object) {
  const engine::Rect r = object.LocalRect();
  const auto t = object.CanvasTransform();
  const engine::Vec2 a = t.Apply({r.x, r.y}), b = t.Apply({r.x + r.width, r.y + r.height});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

bool Tappable(const engine::GameObject& o) {
  return o.GetComponent<engine::Button>() != nullptr || o.GetComponent<engine::Slider>() != nullptr ||
         o.GetComponent<engine::TextInput>() != nullptr || o.GetComponent<engine::ScrollList>() != nullptr;
}

// Every shown element under `root` that takes taps.
void CollectTappable(const engine::GameObject& root, const std::string& path,
                     std::vector<std::pair<std::string, engine::Rect>>& out) {
  if (!root.ActiveInHierarchy()) return;
  if (Tappable(root)) out.emplace_back(path, CanvasRect(root));
  for (std::size_t i = 0; i < root.ChildCount(); ++i) {
    CollectTappable(root.Child(i), path + "/" + std::string(root.Child(i).Name()), out);
  }
}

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

// With a rod taken and the line out, the place's own buttons at the bottom
// (rod off, reel) stand clear of the panel's bottom row at every aspect, so a
// tap on either lands on what the player aimed at; the big message, plain or
// the tutorial's lowered one, lies between the top bar and the bottom row.
TEST_F(BannerStripWindow, TheRodButtonsClearTheBottomRowAndTheBigMessageLiesBetweenTheBars) {
  ConfigData& user = GameManager::gUserData;
  user.UserTutorial = false;
  user.UserStatistics->iTotalFishCount = 3;
  user.SkillFastRod = 100;  // the rod-off button stays up while the line is out
  LocationsData::LoadCurrentLocation();
  GoTo("3_FishingPlace");
  BringUpTheBanner();
  if (HasFatalFailure()) return;

  const auto overlaps = [this](const std::string& when) {
    std::vector<std::pair<std::string, engine::Rect>> place, row;
    CollectTappable(*App().Find("FishingPlace"), "FishingPlace", place);
    CollectTappable(*App().Find("PlayerPanel/panelBottomIcons"), "PlayerPanel/panelBottomIcons", row);
    std::vector<std::string> found;
    for (const auto& [a, ra] : place) {
      for (const auto& [b, rb] : row) {
        const float w = std::min(ra.x + ra.width, rb.x + rb.width) - std::max(ra.x, rb.x);
        const float h = std::min(ra.y + ra.height, rb.y + rb.height) - std::max(ra.y, rb.y);
        if (w > 0.5f && h > 0.5f) found.push_back(when + ": " + a + " over " + b);
      }
    }
    return found;
  };
  const auto tap = [this](engine::Vec2 canvas) {
    const engine::Vec2 at = App().CanvasToScreen(canvas);
    Backend().QueuePointer({engine::PointerInput::Kind::Down, at});
    Backend().QueuePointer({engine::PointerInput::Kind::Up, at});
    App().RunFrame();
  };

  for (const qmtest::WindowAspect& aspect : qmtest::kWindowAspects) {
    SCOPED_TRACE(aspect.name);
    UseAspect(aspect);
    Reload();
    ASSERT_TRUE(BannerUp());
    PlayerPanelController& panel = *PlayerPanelController::Instance.Get();
    const std::string shape = std::to_string(aspect.width) + "x" + std::to_string(aspect.height);
    // A cast into each half: the rod stands on the other side, the buttons with it.
    for (const float x : {800.0f, 280.0f}) {
      Click(*panel.btnRods);
      ClickMiddle(*App().Find("PlayerPanel/panelsArea/panelRods/oPanelRodFeeder/btnTakeRodFeeder"));
      ASSERT_EQ(FishingManager::fishingState, FishingManager::FishingState::RodTaked);
      ASSERT_TRUE(App().Find("FishingPlace")->FindDescendant("btnRodOff")->ActiveInHierarchy());
      EXPECT_THAT(overlaps("rod taken"), testing::IsEmpty());
      tap({x, 670.0f / 1920.0f * App().CanvasSize().y});
      App().RunForSeconds(1);
      ASSERT_EQ(FishingManager::fishingState, FishingManager::FishingState::WaitingForBite);
      ASSERT_TRUE(App().Find("FishingPlace")->FindDescendant("btnKatuha")->ActiveInHierarchy());
      EXPECT_THAT(overlaps("line out at x " + std::to_string(int(x))), testing::IsEmpty());
      // The rod's butt and reel, at its picture's lower edge, stand above the bottom row.
      const FishingManager& fishing = *FishingManager::Instance.Get();
      ASSERT_NE(fishing.oRod, nullptr);
      const engine::Rect bottomRow = CanvasRect(*App().Find("PlayerPanel/panelBottomIcons"));
      EXPECT_GE(CanvasRect(*fishing.oRod).y, bottomRow.y + bottomRow.height) << "the rod's butt under the bottom row";
      Draw(ShotFile("rod-buttons-" + shape + "-" + std::to_string(int(x))));
      ClickMiddle(*App().Find("FishingPlace")->FindDescendant("btnRodOff"));
      ASSERT_EQ(FishingManager::fishingState, FishingManager::FishingState::NoRod);
    }

    const float below = CanvasRect(*App().Find("PlayerPanel/oTopBar")).y;
    const engine::Rect row = CanvasRect(*App().Find("PlayerPanel/panelBottomIcons"));
    const std::string texts[] = {"A plain message", GameManager::GetTranslate("MSG_TUTORIAL_MOVE_SCREEN")};
    for (const std::string& text : texts) {
      SCOPED_TRACE(text);
      panel.ShowBigMessage(text, 0);
      App().RunFrame();
      const engine::Rect big = CanvasRect(*panel.panelBigMessage);
      EXPECT_GE(big.y, row.y + row.height);
      EXPECT_LE(big.y + big.height, below);
      Draw(ShotFile("big-message-" + shape + (&text == texts ? "-plain" : "-lowered")));
      panel.HideBigMessage();
    }
  }
}

}  // namespace
