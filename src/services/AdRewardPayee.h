#pragma once

// Who is paid when a rewarded video ends: the screen that offered it (the
// shop's bait gift, the market's sale of every kept fish at 30 % more).

#include "shell/ScreenLink.h"

class AdRewardPayee {
 public:
  // The reward's record part, then what the screen shows of it.
  virtual void PayAdReward() = 0;

 protected:
  ~AdRewardPayee() = default;
};

// The way to one payee. Its screen may have closed during the video: the
// same rule then pays on the save record alone, without the screen's steps.
struct AdRewardRoute {
  ScreenLink<AdRewardPayee> screen;
  void (*recordAlone)() = nullptr;

  void Pay() const {
    if (AdRewardPayee* payee = screen.Get()) {
      payee->PayAdReward();
    } else if (recordAlone != nullptr) {
      recordAlone();
    }
  }
};
