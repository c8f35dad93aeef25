// The stand-in ad service in the window, driven directly: its banner strip at
// the bottom centre over the menu, its rewarded video over everything, and a
// real mouse click on Close that ends the video without a reward.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "GameWindowFixture.h"
#include "ScreenTextCheck.h"
#include "services/LocalAdMediation.h"

namespace {

using ads::AdType;

class AdStandInWindow : public qmtest::GameWindowFixture {
 protected:
  // Returns the first image with this path, or null when the frame has none. The pointer leads
  // into the frame's own list, so it must not be used after that frame is gone or replaced.
  const engine::desktop::DrawnImage* ImageAt(const engine::desktop::DrawnFrame& frame, const std::string& path) {
    for (const auto& image : frame.images) {
      if (image.path == path) return &image;
    }
    return nullptr;
  }
  LocalAdMediation service_;
};

TEST_F(AdStandInWindow, TheBannerSitsAtTheBottomAndTheVideoAboveEverythingUntilClosed) {
  auto manager = service_.BuildManager(ads::ConsentFlow{true, ""});
  auto banner = manager->GetBannerView(ads::AdSize::Banner);
  EXPECT_EQ(manager->GetBannerView(ads::AdSize::Banner), banner);  // one view per size
  banner->SetPosition(ads::AdPosition::BottomCenter);
  banner->SetActive(true);
  App().RunFrames(3);

  const auto& withBanner = Draw();
  const auto* strip = ImageAt(withBanner, "AdStandIn/Banner");
  ASSERT_NE(strip, nullptr);
  // Converts canvas units to window pixels. On a canvas drawn at half size the 840 by 132 strip
  // would measure 420 by 66, and the checks allow one pixel for rounding.
  const float scale = withBanner.canvas.Width() / engine::kCanvasWidth;
  EXPECT_NEAR(strip->box.Width(), 840 * scale, 1);
  EXPECT_NEAR(strip->box.Height(), 132 * scale, 1);
  EXPECT_NEAR((strip->box.x0 + strip->box.x1) / 2, (withBanner.canvas.x0 + withBanner.canvas.x1) / 2, 1);
  EXPECT_NEAR(strip->box.y1, withBanner.canvas.y1, 1);
  const auto label = std::find_if(withBanner.texts.begin(), withBanner.texts.end(),
                                  [](const auto& t) { return t.path == "AdStandIn/Banner/Label"; });
  ASSERT_NE(label, withBanner.texts.end());
  EXPECT_EQ(label->text, "Advert (stand-in)");
  EXPECT_THAT(qmtest::TextProblems(App(), withBanner), testing::IsEmpty());

  // Two counters, because closing and completing are separate events: leaving early must raise the
  // first and leave the second at 0.
  int closed = 0;
  int completed = 0;
  manager->OnRewardedClosed.Add([&] { ++closed; });
  manager->OnRewardedCompleted.Add([&] { ++completed; });
  manager->Load(AdType::Rewarded);
  // Loading takes time, so the clock has to run before the video is expected to be ready. The
  // ASSERT stops the test if it is not, since Show would then have nothing to present.
  App().RunForSeconds(1.1);
  ASSERT_TRUE(manager->IsReady(AdType::Rewarded));
  manager->Show(AdType::Rewarded);
  App().RunFrame();

  // Kept in the build folder, to be looked at.
  const auto& withVideo = Draw(std::filesystem::path(QM_BINARY_DIR) / "tests" / "ad-stand-in-video.png");
  const auto* screen = ImageAt(withVideo, "AdStandIn/FullScreen");
  ASSERT_NE(screen, nullptr);
  for (const auto& image : withVideo.images) {
    if (image.path.rfind("AdStandIn/", 0) != 0) {
      EXPECT_LT(image.order, screen->order) << image.path;
    }
  }
  EXPECT_TRUE(withVideo.canvas.Intersect(screen->box).Width() >= withVideo.canvas.Width() - 1);

  engine::GameObject* close = App().Find("AdStandIn/FullScreen/Close");
  ASSERT_NE(close, nullptr);
  // The video offers a second button for watching to the end. Checking that both exist shows that
  // the click below really chooses between two ways out.
  ASSERT_NE(App().Find("AdStandIn/FullScreen/WatchedToTheEnd"), nullptr);
  Click(*close);
  App().RunFrames(2);
  EXPECT_EQ(App().Find("AdStandIn/FullScreen"), nullptr);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(completed, 0);
  // Showing the video used up the loaded one, so another Load is needed before the next Show.
  EXPECT_FALSE(manager->IsReady(AdType::Rewarded));
  // Draws a fresh frame after the close, because the earlier ones cannot tell whether the banner
  // survived it.
  EXPECT_NE(ImageAt(Draw(), "AdStandIn/Banner"), nullptr);  // the banner stays
}

}  // namespace
