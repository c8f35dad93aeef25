// The tournaments page: the offers with the join confirmation, the running
// tournament with its standings, and leaving.

#include <array>
#include <cstddef>
#include <utility>

#include "base/FishingBaseController.h"
#include "catalogs/FD.h"
#include "panel/PlayerPanelController.h"
#include "persistence/ConfigManager.h"
#include "rules/Tournament.h"
#include "rules/Trips.h"
#include "shell/GameManager.h"
#include "text/FillPlaceholders.h"
#include "text/TranslateNumbers.h"

using panel_text::PairAt;
using panel_text::PlayTap;
using panel_text::T;
using panel_text::Write;
using panel_text::WritePath;

namespace {

// In whole game hours; exactly 5 left is still enough, 4 is not.
constexpr int kTripHoursNeeded = 5;

// Before the offers are drawn their ids are 0: no name yet.
std::string FishName(int id) {
  // Valid ids run from 1 to the catalogue's size. The test for less than 1 must come first,
  // because a negative id would turn into a huge number in the cast.
  if (id < 1 || static_cast<std::size_t>(id) > FD::FishArray.size()) return "";
  return T(FD::FishArray.ById(id).Name);
}

std::string Coins(int n) {
  return std::to_string(n) + " " + StaticUtils::TranslateNumbers(n, T("CNT_COIN_1"), T("CNT_COIN_2"), T("CNT_COIN_5"));
}

}  // namespace

// Wires the page's buttons. Joining, refusal and leaving share the one window oTourMessage, so
// each path that opens it sets its text and switches its four answer buttons to suit.
void PlayerPanelController::SetUpTournamentButtons() {
  const std::string tour = "panelsArea/panelPersona/oPersonToutnament/";
  const std::string list = tour + "oTourAvailListPanel/";
  const std::string window = tour + "oTourMessage/";
  // The fish id is read when the button is tapped, not when it is bound, so the confirmation names
  // the offer current at that moment.
  Bind(list + "btnTourJoin1", [this] {
    ShowConfirmTourWindow("TOURNAMENT_TYPE_BIGGEST", FishingBaseController::FishIdTourBiggest);
    // Kept until JoinTournament hands it to GenerateTournament. The numbers follow the same order
    // as the type names in UpdateTournaments: 1 biggest, 2 total weight, 3 total count.
    _selectedTour = 1;
  });
  Bind(list + "btnTourJoin2", [this] {
    ShowConfirmTourWindow("TOURNAMENT_TYPE_TOTAL_WEIGHT", FishingBaseController::FishIdTourWeight);
    _selectedTour = 2;
  });
  Bind(list + "btnTourJoin3", [this] {
    ShowConfirmTourWindow("TOURNAMENT_TYPE_TOTAL_COUNT", FishingBaseController::FishIdTourCount);
    _selectedTour = 3;
  });
  Bind(window + "btnTourConfirmMessage", [this] { JoinTournament(); });
  Bind(tour + "oTourCurrentPanel/btnCancelTour", [this] {
    PlayTap();
    WritePath(*oTourMessage, "txtTourMessage", T("TOURNAMENT_LEAVE_CONFIRM"), false);
    // The join pair goes off and the yes/no pair on, undoing whatever the window showed last.
    btnTourConfirmMessage->SetActive(false);
    btnTourCancelMessage->SetActive(false);
    btnYesCancelTour->SetActive(true);
    btnNoCancelTour->SetActive(true);
    oTourMessage->SetActive(true);
  });
  Bind(window + "btnYesCancelTour", [this] { LeaveTournament(); });
  // Three ways out with one effect: the window closes and the tournament, if there is one, goes
  // on.
  for (const char* close : {"btnNoCancelTour", "btnTourCancelMessage", "btnTourCloseMessage"}) {
    Bind(window + close, [this] {
      PlayTap();
      oTourMessage->SetActive(false);
    });
  }
  WritePath(*btnYesCancelTour, "txtYesCancelTour", T("YES"), true);
  WritePath(*btnNoCancelTour, "txtNoCancelTour", T("NO"), true);
}

// Shows either the running tournament or the three offers, never both: each branch fills its own
// panel and then switches the other off.
void PlayerPanelController::UpdateTournaments() {
  if (!found_) return;
  const ConfigData& user = GameManager::gUserData;
  if (StaticUtils::IsTournamentRunning()) {
    // Dereferenced only inside this branch, where the running check has passed.
    const CurrentTour& t = *user.currentTour;
    WritePath(*oTourCurrentPanel, "lblTitleCurrentTour", T("TOURNAMENT_CURRENT"), true);
    const char* typeKey = t.TourType == 1   ? "TOURNAMENT_TYPE_BIGGEST"
                          : t.TourType == 2 ? "TOURNAMENT_TYPE_TOTAL_WEIGHT"
                                            : "TOURNAMENT_TYPE_TOTAL_COUNT";
    WritePath(*oTourCurrentPanel, "txtTourName",
              T("LOCATION_BASE") + " " + T("LOCATION_NAME_" + std::to_string(t.BaseId)) + "\n" + FishName(t.FishId) +
                  " (" + T(typeKey) + ")",
              true);
    StaticUtils::PrintTourMembers();
    WritePath(*oTourCurrentPanel, "txtTimeLeft", StaticUtils::GetTournamentTimeLeftString(), false);
    WritePath(*oTourCurrentPanel, "btnCancelTour/txtBtnCancelTour", T("TOURMAMENT_LEAVE"), true);
    oTourAvailListPanel->SetActive(false);
    oTourCurrentPanel->SetActive(true);
  } else {
    WritePath(*oTourAvailListPanel, "lblTitleTourList", T("TOURNAMENT_AVAILABLE"), true);
    WritePath(*oTourAvailListPanel, "txtTour1Name",
              FillPlaceholders(T("TOURNAMENT_RULE_BIGGEST"), {{"{1}", FishName(FishingBaseController::FishIdTourBiggest)}}),
              false);
    WritePath(*oTourAvailListPanel, "txtTour2Name",
              FillPlaceholders(T("TOURNAMENT_RULE_TOTAL_WEIGHT"),
                               {{"{1}", FishName(FishingBaseController::FishIdTourWeight)}}),
              false);
    WritePath(*oTourAvailListPanel, "txtTour3Name",
              FillPlaceholders(T("TOURNAMENT_RULE_TOTAL_COUNT"), {{"{1}", FishName(FishingBaseController::FishIdTourCount)}}),
              false);
    for (int i = 1; i <= 3; ++i) {
      // Builds the path from the offer's number: for 2 it is "btnTourJoin2/txtTour2Join".
      WritePath(*oTourAvailListPanel, "btnTourJoin" + std::to_string(i) + "/txtTour" + std::to_string(i) + "Join",
                T("TOURMAMENT_JOIN"), false);
    }
    WritePath(*btnTourConfirmMessage, "txtTourConfirmMessage", T("TOURMAMENT_JOIN"), false);
    WritePath(*btnTourCancelMessage, "txtTourCancelMessage", T("CANCEL"), false);
    oTourAvailListPanel->SetActive(true);
    oTourCurrentPanel->SetActive(false);
  }
  // Outside the branches, so the totals are refreshed whether or not a tournament is running.
  WritePath(*personPages[4], "lblTourStat",
            FillPlaceholders(T("TOURNAMENTS_STAT"), {{"{1}", std::to_string(user.TourTotal)},
                                                     {"{2}", std::to_string(user.TourWin)},
                                                     {"{3}", std::to_string(user.TourTie)}}),
            false);
}

// Fills the shared window for an offer and shows its join buttons. Nothing is checked or charged
// yet; JoinTournament does the checks when the player confirms.
void PlayerPanelController::ShowConfirmTourWindow(const std::string& TourName, int FishId) {
  // Twice the player's level: at level 7 the rules text gets 14 and, as its second amount, 28
  // coins.
  const int fee = 2 * GameManager::gUserData.UserLevel;
  PlayTap();
  const std::string text =
      FillPlaceholders(T("TOURNAMENT_JOIN_CONFIRM"), {{"{1}", T(TourName) + " - " + FishName(FishId)}}) + "\n\n" +
      FillPlaceholders(T("TOURNAMENT_RULES"), {{"{1}", Coins(fee)}, {"{2}", Coins(2 * fee)}});
  WritePath(*oTourMessage, "txtTourMessage", text, false);
  btnTourConfirmMessage->SetActive(true);
  btnTourCancelMessage->SetActive(true);
  btnYesCancelTour->SetActive(false);
  btnNoCancelTour->SetActive(false);
  oTourMessage->SetActive(true);
}

// Tests the conditions as they stand at the confirming tap, not as they were when the window
// opened.
void PlayerPanelController::JoinTournament() {
  PlayTap();
  const ConfigData& user = GameManager::gUserData;
  const int base = user.UserCurrentBase;
  const char* refusal = nullptr;
  // The hours matter just for a base with an active trip. This reason is looked at first, so it is
  // the one shown when the money is short as well.
  if (StaticUtils::IsTripActive(base) && StaticUtils::GetWholeGameHoursLeft(base) < kTripHoursNeeded) {
    refusal = "TOURNAMENT_TRIP_END";
  } else if (user.UserMoney < static_cast<float>(2 * user.UserLevel)) {
    refusal = "TOURNAMENT_NO_MONEY";
  }
  // The refusal replaces the question in the open window. Both join buttons go, so the player can
  // close it but not try again from there.
  if (refusal != nullptr) {
    WritePath(*oTourMessage, "txtTourMessage", T(refusal), false);
    btnTourConfirmMessage->SetActive(false);
    btnTourCancelMessage->SetActive(false);
    return;
  }
  // Comes before UpdateTournaments, which then finds the tournament running and changes panels.
  StaticUtils::GenerateTournament(_selectedTour);
  oTourMessage->SetActive(false);
  UpdateTournaments();
}

// Ends the running tournament on the player's wish. It counts in the total but as neither a win
// nor a tie.
void PlayerPanelController::LeaveTournament() {
  PlayTap();
  ConfigData& user = GameManager::gUserData;
  // Cleared before the save and the redraw, so the stored data no longer holds it and the page
  // goes back to the offers.
  user.currentTour.reset();
  user.TourTotal += 1;
  ConfigManager::SaveConfig();
  // Has to precede the redraw, which reads the offers' fish ids.
  FishingBaseController::SetFishForTournaments();
  UpdateTournaments();
  oTourMessage->SetActive(false);
}

// Writes one line of the standings. Places count from 0, so place 0 goes to txtRow1 and place 4 to
// txtRow5.
void PlayerPanelController::WriteStandingRow(int place, const std::string& text, bool isPlayer) {
  const std::array<std::pair<engine::Label*, engine::Label*>, 5> rows = {{{txtRow1, txtRow1Pro},
                                                                          {txtRow2, txtRow2Pro},
                                                                          {txtRow3, txtRow3Pro},
                                                                          {txtRow4, txtRow4Pro},
                                                                          {txtRow5, txtRow5Pro}}};
  // at() throws std::out_of_range for a place of 5 or more, and for a negative one too, which the
  // cast makes huge.
  const auto& row = rows.at(static_cast<std::size_t>(place));
  GameManager::LocalizeUniversal(row.first, row.second, text, isPlayer);
}
