#pragma once

// A player panel for rule tests: holds PlayerPanelController::Instance for its
// lifetime (the slot reads empty again once it is gone), is linked to the
// rules as the game's set-up links the real one, and records every big
// message with the badge counter that the real panel would read at that
// moment, every toast with its shop flag, and the message count each refresh
// of the messages button would show.

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "GameSetup.h"
#include "panel/PlayerPanelController.h"
#include "shell/GameManager.h"

class FakePlayerPanel : public PlayerPanelController {
 public:
  struct BigMessage {
    std::string text;
    int type;
    int counter;  // the badge counter at the moment of the call; -1 for type 0
  };

  FakePlayerPanel() {
    if (Instance) throw std::logic_error("FakePlayerPanel: a player panel is already live");
    Instance.Claim(*this);
    quillmere::LinkScreens();
  }
  FakePlayerPanel(const FakePlayerPanel&) = delete;
  FakePlayerPanel& operator=(const FakePlayerPanel&) = delete;

  void ShowBigMessage(const std::string& sMessage, int type) override {
    bigMessages.push_back({sMessage, type, CounterFor(type)});
    if (onBigMessage) onBigMessage();
  }

  struct Toast {
    std::string text;
    bool shop;
  };

  void ShowMessage(const std::string& text, bool shop) override { toasts.push_back({text, shop}); }

  void ShowMessagesButton() override {
    messagesButtonCounts.push_back(static_cast<int>(GameManager::glMessage.size()));
  }

  std::vector<BigMessage> bigMessages;
  std::vector<Toast> toasts;
  std::vector<int> messagesButtonCounts;
  // Runs after each big message is recorded, to look at the game then.
  std::function<void()> onBigMessage;

 private:
  static int CounterFor(int type) {
    const ConfigData& user = GameManager::gUserData;
    switch (type) {
      case 1: return user.UserPrizeFish;
      case 2: return user.UserPrizeCount;
      case 3: return user.UserPrizeQuest;
      case 4: return user.UserPrizePearls;
      case 5: return user.UserPrizeOnline;
      case 6: return user.UserPrizeRelease;
      default: return -1;
    }
  }
};
