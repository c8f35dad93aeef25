#pragma once

// The player panel over the fishing place, home, map, market and shop. Only
// what the rules call on it is declared here; the panel itself fills it in.

#include <string>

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

  // --- tournament standings rows ---
  // Writes `text` into standings row `row` (1 on top to 5) of the tournament
  // tab: the label pair txtRowN / txtRowNPro, through
  // GameManager::LocalizeUniversal, bold when `isBold`.
  virtual void WriteTourRow(int row, const std::string& text, bool isBold) = 0;
  // --- end ---
};
