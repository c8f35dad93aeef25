// The game's own stand-in ad service, headless: loads after 1 s, the banner
// strip's one loaded event, the full-screen placeholders' buttons and the
// events they raise, and the overlay kept across scene loads.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/LocalAdMediation.h"
#include "support/FreshUserData.h"
#include "support/HeadlessEngine.h"

namespace {

using ads::AdType;

// Fixture that turns the manager's events into short strings in events_, so one comparison checks
// both which events came and in what order. The member order matters: service_ has to stand before
// manager_, because the constructor builds the manager from it.
class AdStandIn : public FreshUserData {
 protected:
  AdStandIn() : manager_(service_.BuildManager(ads::ConsentFlow{true, ""})) {
    manager_->OnInterstitialLoaded.Add([this] { events_.push_back("interstitial loaded"); });
    manager_->OnInterstitialClosed.Add([this] { events_.push_back("interstitial closed"); });
    manager_->OnRewardedLoaded.Add([this] { events_.push_back("rewarded loaded"); });
    manager_->OnRewardedCompleted.Add([this] { events_.push_back("completed"); });
    manager_->OnRewardedClosed.Add([this] { events_.push_back("closed"); });
  }
  engine::Engine& Engine() { return headless_.Engine(); }
  // Throws instead of returning, since a reference cannot stand for a missing object; the failed
  // test then names the path it looked for.
  engine::GameObject& At(const std::string& path) {
    engine::GameObject* found = Engine().Find(path);
    if (found == nullptr) throw std::logic_error("no object " + path);
    return *found;
  }
  // The tests read the events and look for the placeholder after these two frames, not straight
  // after the tap.
  void Tap(const std::string& path) {
    headless_.Tap(At(path));
    Engine().RunFrames(2);
  }
  // Runs 1.1 s to get past the one-second load, then clears the record after Show, so the loaded
  // event does not turn up in the caller's comparison. A failed ASSERT leaves this helper alone,
  // not the calling test.
  void ShowLoaded(AdType type) {
    manager_->Load(type);
    Engine().RunForSeconds(1.1);
    ASSERT_TRUE(manager_->IsReady(type));
    manager_->Show(type);
    events_.clear();
  }

  qmtest::HeadlessEngine headless_;
  LocalAdMediation service_;
  std::shared_ptr<ads::AdMediationManager> manager_;
  std::vector<std::string> events_;
};

TEST_F(AdStandIn, LoadsSucceedOneSecondAfterTheyAreOrdered) {
  manager_->Load(AdType::Interstitial);
  manager_->Load(AdType::Rewarded);
  EXPECT_TRUE(events_.empty());
  // 0.9 s and then 1.1 s in total bracket the one-second load with 0.1 s to spare on both sides,
  // so frame rounding does not decide the result.
  Engine().RunForSeconds(0.9);
  EXPECT_TRUE(events_.empty());
  EXPECT_FALSE(manager_->IsReady(AdType::Rewarded));
  Engine().RunForSeconds(0.2);
  EXPECT_EQ(events_, (std::vector<std::string>{"interstitial loaded", "rewarded loaded"}));
  EXPECT_TRUE(manager_->IsReady(AdType::Interstitial));
  EXPECT_TRUE(manager_->IsReady(AdType::Rewarded));
}

TEST_F(AdStandIn, TheBannerLoadsOnceHalfASecondAfterItFirstShowsAndSurvivesSceneLoads) {
  auto banner = manager_->GetBannerView(ads::AdSize::Banner);
  ASSERT_TRUE(banner);
  EXPECT_EQ(manager_->GetBannerView(ads::AdSize::Banner), banner);
  int loaded = 0;
  banner->OnLoaded.Add([&](ads::AdBannerView* view) {
    EXPECT_EQ(view, banner.get());
    ++loaded;
  });
  EXPECT_FALSE(At("AdStandIn/Banner").ActiveSelf());  // given hidden
  banner->SetPosition(ads::AdPosition::BottomCenter);
  banner->SetActive(true);
  // The half second counts from the first SetActive(true), not from GetBannerView: nothing at 0.4
  // s, one event by 0.6 s.
  Engine().RunForSeconds(0.4);
  EXPECT_EQ(loaded, 0);
  Engine().RunForSeconds(0.2);
  EXPECT_EQ(loaded, 1);
  // Showing the strip again must not repeat the event, and the full second that follows is twice
  // the loading time.
  banner->SetActive(false);
  banner->SetActive(true);
  Engine().RunForSeconds(1);
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(At("AdStandIn/Banner/Label").GetComponent<engine::Label>()->text, "Advert (stand-in)");

  // The scene builds nothing, so a banner found afterwards must be the one from before the load.
  Engine().RegisterScene("next", [](engine::Engine&) {});
  Engine().LoadSceneAsync("next");
  Engine().RunFrames(4);
  EXPECT_TRUE(At("AdStandIn/Banner").ActiveInHierarchy());

  banner->Destroy();
  Engine().RunFrame();
  EXPECT_EQ(Engine().Find("AdStandIn/Banner"), nullptr);
  EXPECT_NE(manager_->GetBannerView(ads::AdSize::Banner), banner);  // a new view after a destroy
}

TEST_F(AdStandIn, TheFullScreenButtonsRaiseTheirEvents) {
  ShowLoaded(AdType::Interstitial);
  EXPECT_FALSE(At("AdStandIn/FullScreen/WatchedToTheEnd").ActiveSelf());
  Tap("AdStandIn/FullScreen/Close");
  EXPECT_EQ(events_, std::vector<std::string>{"interstitial closed"});
  EXPECT_EQ(Engine().Find("AdStandIn/FullScreen"), nullptr);

  ShowLoaded(AdType::Rewarded);
  Tap("AdStandIn/FullScreen/WatchedToTheEnd");
  EXPECT_EQ(events_, (std::vector<std::string>{"completed", "closed"}));
  EXPECT_EQ(Engine().Find("AdStandIn/FullScreen"), nullptr);

  ShowLoaded(AdType::Rewarded);
  // Close on a rewarded placeholder raises no completed event, which is what separates it from the
  // button that pays.
  Tap("AdStandIn/FullScreen/Close");
  EXPECT_EQ(events_, std::vector<std::string>{"closed"});

  // Nothing ready, nothing shown.
  manager_->Show(AdType::Rewarded);
  EXPECT_EQ(Engine().Find("AdStandIn/FullScreen"), nullptr);
}

}  // namespace
