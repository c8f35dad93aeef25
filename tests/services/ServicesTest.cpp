// The replies of online services: answers come on the main thread in a later
// frame, after their real-time delay.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/Log.h"
#include "services/AnnouncementManager.h"
#include "services/MainThreadReplies.h"
#include "shell/GameManager.h"
#include "support/FreshUserData.h"
#include "support/HeadlessEngine.h"

namespace {

class Services : public FreshUserData {
 protected:
  Services() { Reset(); }
  ~Services() override { Reset(); }
  static void Reset() {
    AnnouncementManager::IsReady = false;
    AnnouncementManager::Current.reset();
  }
  engine::Engine& Engine() { return headless_.Engine(); }
  qmtest::HeadlessEngine headless_;
};

TEST_F(Services, RepliesComeInALaterFrameAfterTheirRealTimeDelay) {
  int calls = 0;
  MainThreadReplies::After(0, [&] { ++calls; });
  EXPECT_EQ(calls, 0);  // never inside the request
  Engine().RunFrame();
  EXPECT_EQ(calls, 1);

  MainThreadReplies::After(1.0, [&] { ++calls; });
  Engine().Time().SetTimeScale(0);  // real time: a stopped game clock does not hold it back
  Engine().RunForSeconds(0.9);
  EXPECT_EQ(calls, 1);
  Engine().RunForSeconds(0.2);
  EXPECT_EQ(calls, 2);
  Engine().RunForSeconds(2);
  EXPECT_EQ(calls, 2);
}

TEST_F(Services, RepliesSurviveSceneLoads) {
  Engine().RegisterScene("next", [](engine::Engine&) {});
  int calls = 0;
  MainThreadReplies::After(0.5, [&] { ++calls; });
  Engine().LoadSceneAsync("next");
  Engine().RunForSeconds(1);
  EXPECT_EQ(calls, 1);
}

}  // namespace
