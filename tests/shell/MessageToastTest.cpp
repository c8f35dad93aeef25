// The panel's toast: placement, the show and hide timeline, and a toast that
// replaces an earlier one.

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "shell/GameManager.h"
#include "shell/MessageToast.h"
#include "support/CaseNames.h"
#include "support/FreshUserData.h"
#include "support/HeadlessEngine.h"

namespace {

class Toast : public FreshUserData {
 protected:
  Toast() {
    auto& engine = headless_.Engine();
    auto& panel = engine.CreateObject("Panel");
    toast_ = &panel.AddComponent<MessageToast>();
    auto& background = panel.CreateChild("Toast");
    backgroundImage_ = &background.AddComponent<engine::Image>();
    backgroundImage_->SetAlpha(0);
    auto& pictureObject = background.CreateChild("Picture");
    pictureImage_ = &pictureObject.AddComponent<engine::Image>();
    pictureImage_->SetAlpha(0);
    label_ = &background.CreateChild("Text").AddComponent<engine::Label>();
    rtl_ = &background.CreateChild("TextRtl").AddComponent<engine::Label>();
    background.SetActive(false);
    toast_->Bind(*backgroundImage_, *pictureImage_, label_, rtl_);
    GameManager::fScreenRatio = 16.0f / 9.0f;
    User().UserLevel = 5;
  }
  ~Toast() override { GameManager::fScreenRatio = 0; }

  void Run(double seconds) { headless_.Engine().RunForSeconds(seconds); }
  bool Shown() const { return backgroundImage_->Object().ActiveSelf(); }

  qmtest::HeadlessEngine headless_;
  MessageToast* toast_ = nullptr;
  engine::Image* backgroundImage_ = nullptr;
  engine::Image* pictureImage_ = nullptr;
  engine::Label* label_ = nullptr;
  engine::Label* rtl_ = nullptr;
};

struct PlaceCase {
  bool shop;
  float ratio;
  float y;
};

class ToastPlace : public testing::TestWithParam<PlaceCase> {};

TEST_P(ToastPlace, ByShopOrScreenRatio) {
  EXPECT_EQ(MessageToast::VerticalPosition(GetParam().shop, GetParam().ratio), GetParam().y);
}

INSTANTIATE_TEST_SUITE_P(Ratios, ToastPlace,
                         testing::Values(PlaceCase{true, 2.3f, -702}, PlaceCase{true, 1.3f, -702},
                                         PlaceCase{false, 2.2f, 850}, PlaceCase{false, 2.1f, 750},
                                         PlaceCase{false, 2.0f, 750}, PlaceCase{false, 1.9f, 700},
                                         PlaceCase{false, 1.78f, 700}, PlaceCase{false, 1.7f, 700}, PlaceCase{false, 1.69f, 660},
                                         PlaceCase{false, 1.6f, 660}, PlaceCase{false, 1.5f, 585},
                                         PlaceCase{false, 1.33f, 585}),
                         [](const auto& info) {
                           return qmtest::CaseName(info.param.shop ? "shop" : "elsewhere", "ratio", info.param.ratio);
                         });

TEST_F(Toast, FadesInWaitsAndHides) {
  User().UserAds = false;  // no banner strip; the strip's shift is told below
  toast_->Show("Keepnet is full", false);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(label_->text, "Keepnet is full");
  EXPECT_EQ(backgroundImage_->Object().geometry.position.y, 700);
  Run(0.75);
  EXPECT_FLOAT_EQ(backgroundImage_->Alpha(), 1);
  EXPECT_FLOAT_EQ(pictureImage_->Alpha(), 1);
  Run(5.0);
  EXPECT_TRUE(Shown());
  Run(0.4);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(label_->text, "");
  EXPECT_FLOAT_EQ(backgroundImage_->Alpha(), 0);
}

// Under the banner's strip (132 units with adverts on) the screen's root is
// that much shorter and its centre half of it higher: the toast keeps its
// distance from the top, the shop's toast its distance from the bottom.
TEST_F(Toast, UnderTheBannerStripItKeepsItsDistanceFromItsEdge) {
  struct Case {
    bool adverts;
    bool shop;
    float y;
  };
  for (const Case& c : {Case{false, false, 700}, Case{true, false, 634}, Case{false, true, -702}, Case{true, true, -636}}) {
    User().UserAds = c.adverts;
    toast_->Show("Keepnet is full", c.shop);
    EXPECT_EQ(backgroundImage_->Object().geometry.position.y, c.y) << "adverts " << c.adverts << ", shop " << c.shop;
  }
}

// A short screen's band height would put the toast over the top bar: it comes
// down just below the bar; a tall screen keeps its height, and the shop's toast
// at the bottom is not moved.
TEST_F(Toast, OnAShortScreenItStaysBelowTheTopBar) {
  struct Case {
    float ratio;
    float parentHeight;
    bool shop;
    float y;
  };
  User().UserAds = false;
  engine::GameObject& toast = backgroundImage_->Object();
  toast.geometry.size = {1040, 120};
  toast_->KeepBelowTop(200);
  for (const Case& c : {Case{4.0f / 3.0f, 1440, false, 720 - 200 - 60}, Case{16.0f / 9.0f, 1920, false, 700},
                        Case{4.0f / 3.0f, 1440, true, -702}}) {
    GameManager::fScreenRatio = c.ratio;
    toast.Parent()->geometry.size = {1080, c.parentHeight};
    toast_->Show("Keepnet is full", c.shop);
    EXPECT_EQ(toast.geometry.position.y, c.y) << "ratio " << c.ratio << ", shop " << c.shop;
  }
}

TEST_F(Toast, BeginnersReadItForFifteenSeconds) {
  User().UserLevel = 1;
  User().UserAds = false;
  toast_->Show("Welcome", true);
  EXPECT_EQ(backgroundImage_->Object().geometry.position.y, -702);
  Run(15.5);
  EXPECT_TRUE(Shown());
  Run(0.6);
  EXPECT_FALSE(Shown());
}

TEST_F(Toast, ANewerToastIsNotHiddenByTheEarlierOnesTimer) {
  toast_->Show("first", false);
  Run(2);
  toast_->Show("second", false);
  Run(4.5);  // 6.5 s after the first: its hide would have come at 6 s
  EXPECT_TRUE(Shown());
  EXPECT_EQ(label_->text, "second");
  EXPECT_FLOAT_EQ(backgroundImage_->Alpha(), 1);
  Run(1.7);  // 8.2 s: the second one's own hide
  EXPECT_FALSE(Shown());
}

TEST_F(Toast, AToastDuringTheFadeOutComesBackFullyShown) {
  toast_->Show("first", false);
  Run(5.85);  // fading out
  ASSERT_TRUE(Shown());
  ASSERT_LT(backgroundImage_->Alpha(), 1);
  toast_->Show("second", false);
  Run(1);
  EXPECT_TRUE(Shown());
  EXPECT_FLOAT_EQ(backgroundImage_->Alpha(), 1);
  EXPECT_EQ(label_->text, "second");
}

}  // namespace
