#pragma once

// The player panel over the fishing place, home, map, market and shop. Only
// what the rules call on it is declared here; the panel itself fills it in.

#include <string>

namespace engine {
class Label;
}

class PlayerPanelController {
 public:
  // The panel of the scene in view; none in scenes without a panel.
  inline static PlayerPanelController* Instance = nullptr;

  virtual ~PlayerPanelController() = default;

  // Shows the big modal message: sMessage (already translated) with the
  // picture of type 0 (plain message) to 6; types 1 to 5 are the prize badges
  // with the counters UserPrizeFish, UserPrizeCount, UserPrizeQuest,
  // UserPrizePearls and UserPrizeOnline, 6 the release badge with
  // UserPrizeRelease, read at the moment of the call. A later call replaces an
  // earlier one. Changes no game state and does not save.
  virtual void ShowBigMessage(const std::string& sMessage, int type) = 0;

  // Shows an already translated text as the toast, placed for the shop when
  // `shop` is set, and hides it again after a while.
  virtual void ShowMessage(const std::string& text, bool shop) = 0;

  // Shows the messages button labelled with the number of queued messages.
  virtual void ShowMessagesButton() = 0;

  // --- tournament standings rows ---
  // The label pairs of the tournament tab's five rows, row 1 on top: a plain
  // label and its right-to-left twin, written with GameManager::LocalizeUniversal.
  engine::Label* txtRow1 = nullptr;
  engine::Label* txtRow1Pro = nullptr;
  engine::Label* txtRow2 = nullptr;
  engine::Label* txtRow2Pro = nullptr;
  engine::Label* txtRow3 = nullptr;
  engine::Label* txtRow3Pro = nullptr;
  engine::Label* txtRow4 = nullptr;
  engine::Label* txtRow4Pro = nullptr;
  engine::Label* txtRow5 = nullptr;
  engine::Label* txtRow5Pro = nullptr;
  // --- end ---
};
