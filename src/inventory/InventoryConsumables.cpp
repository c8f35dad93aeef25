// The consumables: the soup, ticket and repair confirmations and their uses.

#include <string_view>

#include "base/FishingBaseController.h"
#include "catalogs/ReelData.h"
#include "catalogs/RodData.h"
#include "engine/Engine.h"
#include "engine/NumberText.h"
#include "fishing/FishingManager.h"
#include "inventory/InventoryManager.h"
#include "locations/LocationsData.h"
#include "panel/PanelText.h"
#include "persistence/ConfigManager.h"
#include "rules/Trips.h"
#include "shell/GameManager.h"
#include "text/FillPlaceholders.h"

using panel_text::PlayTap;
using panel_text::T;
using panel_text::Write;

namespace {

// Kept in seconds; UseSoup converts it to clock ticks.
constexpr std::int64_t kSoupSeconds = GameManager::SECONDS_ONE_GAME_DAY;
constexpr float kRepairWear = 90;  // worn beyond this, premium gear may be repaired

// The member pointers let one table row tell UseSoup which stock to lower and which end time to
// set, so a new soup needs a row and no new branch.
struct SoupKind {
  std::string_view kind;
  std::int32_t Inventory::*count;
  std::int64_t ConfigData::*endTime;
  const char* sprite;
  const char* nameKey;
  const char* descKey;
};

constexpr SoupKind kSoups[] = {
    {"power", &Inventory::iSoupPower, &ConfigData::UserSPowerEndTime, "sSPower", "SOUP_POWER", "SHOP_SOUP_POWER_DESC"},
    {"exp", &Inventory::iSoupExp, &ConfigData::UserSExpEndTime, "sSExp", "SOUP_EXP", "SHOP_SOUP_EXP_DESC"},
    {"luck", &Inventory::iSoupLuck, &ConfigData::UserSLuckEndTime, "sSLuck", "SOUP_LUCKY", "SHOP_SOUP_LUCK_DESC"},
    {"bodrost", &Inventory::iSoupBodrost, &ConfigData::UserSBodrostEndTime, "sSBodrost", "SOUP_BODROST",
     "SHOP_SOUP_BODROST_DESC"},
    {"accuracy", &Inventory::iSoupAccuracy, &ConfigData::UserSAccuracyEndTime, "sSAccuracy", "SOUP_ACCURACY",
     "SHOP_SOUP_ACCURACY_DESC"},
};

// The result points into the constant table and stays valid; an unknown kind gives null.
const SoupKind* SoupOf(std::string_view kind) {
  for (const SoupKind& soup : kSoups) {
    if (soup.kind == kind) return &soup;
  }
  return nullptr;
}

// Returns the counter itself so the caller can lower it in place. Locations without a ticket, such
// as 5, give null. The inventory must exist, as value() throws otherwise.
std::int32_t* TicketCount(int locationId) {
  Inventory& gear = GameManager::gUserData.UserInventory.value();
  switch (locationId) {
    case 3: return &gear.iTickets3;
    case 4: return &gear.iTickets4;
    case 6: return &gear.iTickets6;
    case 7: return &gear.iTickets7;
    case 8: return &gear.iTickets8;
    case 9: return &gear.iTickets9;
    case 10: return &gear.iTickets10;
    case 11: return &gear.iTickets11;
    case 12: return &gear.iTickets12;
    case 13: return &gear.iTickets13;
    case 14: return &gear.iTickets14;
    default: return nullptr;
  }
}

void Hide(engine::GameObject* window) {
  if (window != nullptr) window->SetActive(false);
}

void ShowWindow(engine::GameObject* window) {
  if (window != nullptr) window->SetActive(true);
}

std::string WearText(float wear) { return engine::ShortestText(wear); }

}  // namespace

// ---- soups

void InventoryManager::UseSoupConfirm(const std::string& type) {
  PlayTap();
  const SoupKind* soup = SoupOf(type);
  // An unknown type leaves the earlier selection alone and opens no window.
  if (soup == nullptr) return;
  if (imgSoup != nullptr) imgSoup->sprite = GameManager::GetSpriteByName(soup->sprite);
  Write({txtConfirmUseSoup, txtConfirmUseSoupPro},
        T("SOUP_USE_CONFIRM") + T("SOUP") + " \"" + T(soup->nameKey) + "\"? " + T(soup->descKey), false);
  sSelectedSoup = type;
  ShowWindow(oConfirmUseSoup);
}

void InventoryManager::UseSoup() {
  const SoupKind* soup = SoupOf(sSelectedSoup);
  if (soup == nullptr) {
    Hide(oConfirmUseSoup);
    return;
  }
  ConfigData& user = GameManager::gUserData;
  // Any end time above zero counts as a soup still working, whatever the clock says, and the new
  // one is not spent.
  if (user.*(soup->endTime) > 0) {
    PlayTap();
    GameManager::CreateMessage(T("SOUP_ALREADY_USED"));
    Hide(oConfirmUseSoup);
    return;
  }
  // The end is stored as an absolute local time in ticks, so the seconds are multiplied up before
  // being added.
  user.*(soup->endTime) = App().Time().LocalNow().ticks + kSoupSeconds * engine::DateTime::kTicksPerSecond;
  user.UserInventory.value().*(soup->count) -= 1;
  // With the selection cleared, a second confirmation finds no soup and only closes the window.
  sSelectedSoup.clear();
  InitInventory();
  Hide(oConfirmUseSoup);
  panel_text::Play("Accept");
  ConfigManager::SaveConfig();
}

// ---- tickets

void InventoryManager::UseTicketConfirm(int iBaseId) {
  PlayTap();
  iSelectedTicket = iBaseId;
  Write({txtConfirmTicket, txtConfirmTicketPro},
        FillPlaceholders(T("MSG_AVIA_TRIP"), {{"{1}", T("LOCATION_NAME_" + std::to_string(iBaseId))}}), false);
  ShowWindow(oConfirmTicket);
}

void InventoryManager::UseTicket() {
  PlayTap();
  // With a rod out the fishing place's state would travel along to the next
  // base, which has no rod in hand to match it: the player puts it away first.
  const auto state = FishingManager::fishingState;
  // The message depends on how far the rod is out: with the line in, the player only has to put
  // the rod away, while in the other states the line must be reeled in first.
  if (state != FishingManager::FishingState::NoRod) {
    GameManager::CreateMessage(T(state == FishingManager::FishingState::RodTaked ? "MSG_DO_HIDE_ROD_BEFORE"
                                                                                 : "MSG_DO_USE_KATUHA_BEFORE"));
    Hide(oConfirmTicket);
    return;
  }
  // Copied because the selection is reset before the trip is finished.
  const int t = iSelectedTicket;
  std::int32_t* count = TicketCount(t);
  // A destination without a ticket counter closes the window before anything is spent or changed.
  if (count == nullptr) {
    Hide(oConfirmTicket);
    return;
  }
  *count -= 1;
  // Tickets to 8 through 14 lead to world 2; the remaining ones, 3, 4, 6 and 7, lead to world 1.
  const int world = t >= 8 && t <= 14 ? 2 : 1;
  InitInventory();
  ConfigData& user = GameManager::gUserData;
  user.UserCurrentBase = t;
  user.UserCurrentWorld = world;
  StaticUtils::AddTrip(t);
  // Saved after the ticket is spent and the base and world are set, so the file never holds one
  // without the others.
  ConfigManager::SaveConfig();
  iSelectedTicket = 0;
  LocationsData::LoadCurrentLocation();
  FishingBaseController::SetFishForTournaments();
  Hide(oConfirmTicket);
  GameManager::SwitchScene(std::string(GameManager::SCENE_FISHING_BASE));
}

// ---- repair kits

void InventoryManager::SelectItemForRepair() {
  SelectedRodRepair = nullptr;
  SelectedReelRepair = nullptr;
  Inventory& gear = GameManager::gUserData.UserInventory.value();
  Rod* rod = nullptr;
  for (Rod& r : gear.aRods) {
    // The limit is exclusive: wear of 90 does not qualify, 90.5 does. Entries without a shop id
    // are passed over, and a later match replaces an earlier one.
    if (r.ShopId > 0 && r.Iznos > kRepairWear) rod = &r;
  }
  Reel* reel = nullptr;
  for (Reel& r : gear.aReels) {
    if (r.ShopId > 0 && r.Iznos > kRepairWear) reel = &r;
  }
  if (rod != nullptr && reel != nullptr) {
    // The more worn item wins and a tie goes to the reel: rod 95 against reel 92 picks the rod, 95
    // against 95 the reel.
    if (rod->Iznos > reel->Iznos) {
      SelectedRodRepair = rod;
    } else {
      SelectedReelRepair = reel;
    }
  } else {
    // At most one of these is set here, so copying both selects that one, or nothing.
    SelectedRodRepair = rod;
    SelectedReelRepair = reel;
  }
}

void InventoryManager::RepairConfirm() {
  PlayTap();
  // The choice is made afresh on each opening, so wear gained since the last time counts.
  SelectItemForRepair();
  std::string text;
  if (SelectedRodRepair != nullptr) {
    text = FillPlaceholders(T("LBL_REPAIR_TEXT"), {{"{1}", RodData::GetName(SelectedRodRepair->Id)},
                                                   {"{2}", WearText(SelectedRodRepair->Iznos)}});
    if (imgRepairItem != nullptr) imgRepairItem->sprite = GameManager::GetRodSprite(SelectedRodRepair->Id);
  } else if (SelectedReelRepair != nullptr) {
    // The reel's name and picture are fixed to the premium reel, whereas a rod's come from its own
    // id.
    text = FillPlaceholders(T("LBL_REPAIR_TEXT"),
                            {{"{1}", T("REEL_NAME_6")}, {"{2}", WearText(SelectedReelRepair->Iznos)}});
    if (imgRepairItem != nullptr) imgRepairItem->sprite = GameManager::GetReelSprite(ReelData::PremiumReelId);
  } else {
    GameManager::CreateMessage(T("LBL_REPAIR_NOREPAIR"));
    return;
  }
  Write({txtConfirmRepair, txtConfirmRepairPro}, text, false);
  ShowWindow(oConfirmRepair);
}

void InventoryManager::UseRepairKit() {
  // The chosen record is cleared when it leaves its list (sold, or the whole
  // record restored): then there is nothing to repair and no kit is used.
  if (SelectedRodRepair == nullptr && SelectedReelRepair == nullptr) {
    Hide(oConfirmRepair);
    return;
  }
  panel_text::Play("LevelUp");
  if (Rod* rod = SelectedRodRepair) {
    // The counters go back to zero together with the wear.
    rod->Iznos = rod->CountSmall = rod->CountBig = 0;
    // Dropping the selection sends a repeated press to the check at the top, so it costs no second
    // kit.
    SelectedRodRepair = nullptr;
  }
  if (Reel* reel = SelectedReelRepair) {
    reel->Iznos = reel->CountSmall = reel->CountBig = 0;
    SelectedReelRepair = nullptr;
  }
  GameManager::CreateMessage(T("LBL_REPAIR_SUCCESS"));
  GameManager::gUserData.UserRepairKitCount -= 1;
  ConfigManager::SaveConfig();
  InitInventory();
  InitRods();
  Hide(oConfirmRepair);
}
