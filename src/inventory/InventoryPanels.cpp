// The gear controller's tabs: creation and set-up, the gear cards with their
// rod-type sub-tabs and sliders, the inventory tab and the item window.

#include <array>

#include "catalogs/BusketData.h"
#include "catalogs/ChairData.h"
#include "catalogs/LD.h"
#include "catalogs/ND.h"
#include "catalogs/PrikormData.h"
#include "catalogs/ReelData.h"
#include "catalogs/RodData.h"
#include "fishing/FishingManager.h"
#include "inventory/InventoryManager.h"
#include "shell/ui/ScreenLayout.h"
#include "panel/PanelText.h"
#include "panel/PlayerPanelController.h"
#include "panel/PlayerPanelLayout.h"
#include "persistence/ConfigManager.h"
#include "rules/NumberFormat.h"
#include "rules/Rounding.h"
#include "rules/UnitLabels.h"
#include "shell/GameManager.h"

using panel_text::PairAt;
using panel_text::PlayTap;
using panel_text::T;
using panel_text::Write;
using panel_text::WritePath;

namespace {

// Both prefixes are relative to the controller's own object and end in a slash, so an element's
// name can be appended as it is: kRods plus "btnRodFeeder" gives
// "panelsArea/panelRods/btnRodFeeder".
constexpr const char* kRods = "panelsArea/panelRods/";
constexpr const char* kInventory = "panelsArea/panelInventory/";
// Slots 0 to 2 and 5 of oBtnTickets stay null, so loops over the ticket buttons must run through
// this list and not from 0 to 14.
constexpr int kTicketIds[] = {3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14};
// Same order as the soups array in BindElements, which pairs button and kind by index; reordering
// only one of them would make a button ask about another soup.
constexpr const char* kSoupKinds[] = {"power", "exp", "luck", "bodrost", "accuracy"};

// InitRods fills no card outside these five scenes.
bool InPanelScene() {
  const std::string scene = GameManager::GetCurrentSceneName();
  return scene == GameManager::SCENE_FISHING_PLACE || scene == GameManager::SCENE_HOME ||
         scene == GameManager::SCENE_MAP || scene == GameManager::SCENE_MARKET || scene == GameManager::SCENE_SHOP;
}

// A card without an "Image" child is left as it is; a child that is found must carry an Image
// component, as the result is used at once.
void SetPicture(engine::GameObject* card, const std::string& sprite) {
  if (engine::GameObject* image = card->Find("Image")) image->GetComponent<engine::Image>()->sprite = sprite;
}

// Two decimals are kept even for round values, so a wear of 12.5 reads "12.50%" after the
// translated word.
std::string WearLine(float wear) { return T("IZNOS") + ": " + StaticUtils::FormatNumber(wear, "0.00") + "%"; }

}  // namespace

// A controller that fails to claim the slot never looks up its elements. Its pointers stay null,
// so Start, which tests sliderPoplavok, binds nothing for it either.
void InventoryManager::Awake() {
  if (!Instance.Claim(*this)) return;
  FindElements();
}

// The lookup is all or nothing: only the rods panel is tested, and once it exists every other
// element is required. That is why later methods test a single pointer, such as oBtnRepairs or
// oPanelRodBobber, and then use the others without a test. A new element must be looked up here,
// after the early return, to keep that rule.
void InventoryManager::FindElements() {
  const engine::GameObject& root = Object();
  // A controller without the panel's elements (none built) keeps its gear state only.
  if (root.Find("panelsArea/panelRods") == nullptr) return;
  // Both helpers turn the reference they get into a pointer. They hold root by reference, so they
  // must not outlive this call.
  auto at = [&root](const std::string& path) { return &ui::RequireObject(root, path); };
  auto label = [&root](const std::string& path) { return &ui::Require<engine::Label>(root, path); };
  const std::string rods = kRods;
  btnRodFeeder = at(rods + "btnRodFeeder");
  btnRodBobber = at(rods + "btnRodBobber");
  btnRodSpinning = at(rods + "btnRodSpinning");
  oPanelRodFeeder = at(rods + "oPanelRodFeeder");
  oPanelRodBobber = at(rods + "oPanelRodBobber");
  oPanelRodSpinning = at(rods + "oPanelRodSpinning");
  btnChangeRodFeeder = at(rods + "oPanelRodFeeder/btnChangeRodFeeder");
  btnChangeReelFeeder = at(rods + "oPanelRodFeeder/btnChangeReelFeeder");
  btnChangeBaitFeeder = at(rods + "oPanelRodFeeder/btnChangeBaitFeeder");
  btnChangePrikorm = at(rods + "oPanelRodFeeder/btnChangePrikorm");
  btnChangePopRod = at(rods + "oPanelRodBobber/btnChangePopRod");
  btnChangePopReel = at(rods + "oPanelRodBobber/btnChangePopReel");
  btnChangePopBait = at(rods + "oPanelRodBobber/btnChangePopBait");
  btnChangeSpinRod = at(rods + "oPanelRodSpinning/btnChangeSpinRod");
  btnChangeSpinReel = at(rods + "oPanelRodSpinning/btnChangeSpinReel");
  btnChangeSpinLure = at(rods + "oPanelRodSpinning/btnChangeSpinLure");
  sliderPoplavok = &ui::Require<engine::Slider>(root, rods + "oPanelRodBobber/sliderPoplavok");
  sliderSpinning = &ui::Require<engine::Slider>(root, rods + "oPanelRodSpinning/sliderSpinning");
  txtDepthName = label(rods + "oPanelRodBobber/txtDepthName");
  txtDepthNamePro = label(rods + "oPanelRodBobber/txtDepthNamePro");
  txtDepthValue = label(rods + "oPanelRodBobber/txtDepthValue");
  txtDepthValuePro = label(rods + "oPanelRodBobber/txtDepthValuePro");
  txtSpeedName = label(rods + "oPanelRodSpinning/txtSpeedName");
  txtSpeedNamePro = label(rods + "oPanelRodSpinning/txtSpeedNamePro");
  const std::string inv = kInventory;
  oBtnSoupPower = at(inv + "oBtnSoupPower");
  oBtnSoupExp = at(inv + "oBtnSoupExp");
  oBtnSoupLuck = at(inv + "oBtnSoupLuck");
  oBtnSoupBodrost = at(inv + "oBtnSoupBodrost");
  oBtnSoupAccuracy = at(inv + "oBtnSoupAccuracy");
  oBtnRepairs = at(inv + "oBtnRepairs");
  for (int id : kTicketIds) oBtnTickets[id] = at(inv + "oBtnTickets" + std::to_string(id));
  btnDepthmeter = at(inv + "btnDepthmeter");
  btnSadok = at(inv + "btnSadok");
  btnChair = at(inv + "btnChair");
  oInfoItem = at(inv + "oInfoItem");
  btnCloseInfoItem = at(inv + "oInfoItem/btnCloseInfoItem");
  oConfirmUseSoup = at(inv + "oConfirmUseSoup");
  oConfirmTicket = at(inv + "oConfirmTicket");
  oConfirmRepair = at(inv + "oConfirmRepair");
  txtConfirmUseSoup = label(inv + "oConfirmUseSoup/txtConfirmUseSoup");
  txtConfirmUseSoupPro = label(inv + "oConfirmUseSoup/txtConfirmUseSoupPro");
  txtConfirmTicket = label(inv + "oConfirmTicket/txtConfirmTicket");
  txtConfirmTicketPro = label(inv + "oConfirmTicket/txtConfirmTicketPro");
  txtConfirmRepair = label(inv + "oConfirmRepair/txtConfirmRepair");
  txtConfirmRepairPro = label(inv + "oConfirmRepair/txtConfirmRepairPro");
  imgSoup = &ui::Require<engine::Image>(root, inv + "oConfirmUseSoup/imgSoup");
  imgRepairItem = &ui::Require<engine::Image>(root, inv + "oConfirmRepair/imgRepairItem");
  btnUseSoupYes = at(inv + "oConfirmUseSoup/btnUseSoupYes");
  btnUseSoupNo = at(inv + "oConfirmUseSoup/btnUseSoupNo");
  btnTicketYes = at(inv + "oConfirmTicket/btnTicketYes");
  btnTicketNo = at(inv + "oConfirmTicket/btnTicketNo");
  btnRepairYes = at(inv + "oConfirmRepair/btnRepairYes");
  btnRepairNo = at(inv + "oConfirmRepair/btnRepairNo");
  // The limits are set before Start binds the slider handlers and before InitRods puts the saved
  // values in, so those values meet the final range.
  sliderPoplavok->minValue = PlayerPanelLayout::kDepthMin;
  sliderPoplavok->maxValue = PlayerPanelLayout::kDepthMax;
  // Three whole stops, 0, 1 and 2, matching the slow, normal and fast texts chosen in
  // UpdateFishingSpeedLabel.
  sliderSpinning->minValue = 0;
  sliderSpinning->maxValue = 2;
  sliderSpinning->wholeNumbers = true;
}

// The float slider stands for the whole element set: it is null when FindElements did not run or
// returned early, and then there is nothing to label or bind.
void InventoryManager::Start() {
  if (sliderPoplavok == nullptr) return;
  const ConfigData& user = GameManager::gUserData;
  // 1. the depth labels
  Write({txtDepthName, txtDepthNamePro}, T("DEPTH_CAST"), false);
  WriteDepthValue(user.FishingDepth);
  // 2. bindings; 3. labels; 4. the first fill
  BindElements();
  WriteButtonLabels();
  InitRods();
}

// Only the text is rounded; the stored depth keeps its fraction. Halves go to the even neighbour,
// so 2.5 is labelled as 2 and 3.5 as 4.
void InventoryManager::WriteDepthValue(float depth) {
  Write({txtDepthValue, txtDepthValuePro}, StaticUtils::GetCastingDepthLabel(StaticUtils::RoundHalfToEven(depth)), false);
}

// Handlers are added, not replaced, so this must run once per controller; a second call would make
// one click cycle the gear twice. The rod-type numbers passed here are 0 feeder, 1 float and 2
// spinning.
void InventoryManager::BindElements() {
  auto bind = [](engine::GameObject* object, std::function<void()> handler) {
    object->GetComponent<engine::Button>()->onClick.Add(std::move(handler));
  };
  bind(btnChangeRodFeeder, [this] { ChangeRod(0); });
  bind(btnChangePopRod, [this] { ChangeRod(1); });
  bind(btnChangeSpinRod, [this] { ChangeRod(2); });
  bind(btnChangeReelFeeder, [this] { ChangeReel(0); });
  bind(btnChangePopReel, [this] { ChangeReel(1); });
  bind(btnChangeSpinReel, [this] { ChangeReel(2); });
  bind(btnChangeBaitFeeder, [this] { ChangeNazhivkaFeeder(); });
  bind(btnChangePopBait, [this] { ChangeNazhivkaPop(); });
  bind(btnChangeSpinLure, [this] { ChangeLureSpinning(); });
  bind(btnChangePrikorm, [this] { ChangePrikorm(); });
  sliderPoplavok->onValueChanged.Add([this](float value) { OnDepthSliderChanged(value); });
  sliderSpinning->onValueChanged.Add([this](float value) { OnSpeedSliderChanged(value); });
  engine::GameObject* soups[] = {oBtnSoupPower, oBtnSoupExp, oBtnSoupLuck, oBtnSoupBodrost, oBtnSoupAccuracy};
  // The kind is captured as a string of its own, because the handler runs long after the loop and
  // its index are gone.
  for (int i = 0; i < 5; ++i) bind(soups[i], [this, kind = std::string(kSoupKinds[i])] { UseSoupConfirm(kind); });
  bind(oBtnRepairs, [this] { RepairConfirm(); });
  for (int id : kTicketIds) bind(oBtnTickets[id], [this, id] { UseTicketConfirm(id); });
  bind(btnUseSoupYes, [this] { UseSoup(); });
  bind(btnRepairYes, [this] { UseRepairKit(); });
  bind(btnTicketYes, [this] { UseTicket(); });
  for (engine::GameObject* window : {oConfirmUseSoup, oConfirmRepair, oConfirmTicket}) {
    engine::GameObject* no = window == oConfirmUseSoup ? btnUseSoupNo : window == oConfirmRepair ? btnRepairNo : btnTicketNo;
    // "No" only hides its window. The soup, ticket or repair item chosen before stays in its
    // field, so the fields alone do not tell whether a window is open. The window pointer is
    // captured by value, since the loop variable ends with each pass.
    bind(no, [window] {
      PlayTap();
      window->SetActive(false);
    });
  }
  bind(btnDepthmeter, [this] {
    ShowItemInfo(T("SHOP_DEPTHOMETR"), T("SHOP_DEPTH_DESC") + " " + T("LBL_AUTO_USE"),
                 GameManager::GetSpriteByName("sDepthmeter"));
  });
  // The basket is asked for at the click, not at binding, so a basket acquired later is shown
  // without binding again. The active basket supplies the id, while name and length come from its
  // catalog row. The chair handler below works the same way.
  bind(btnSadok, [this] {
    const Busket& busket = GetActiveBusket();
    const Busket& row = BusketData::BusketArray.ById(busket.Id);
    ShowItemInfo(T(row.Name), T("LENGHT") + ": " + StaticUtils::PrintLengthMeter(row.Lenght) + "\n" + T("LBL_AUTO_USE"),
                 GameManager::GetBusketSprite(busket.Id));
  });
  bind(btnChair, [this] {
    const Chair& chair = GetActiveChair();
    const Chair& row = ChairData::ChairArray.ById(chair.Id);
    ShowItemInfo(T(row.Name), T("COMFORT") + " +" + std::to_string(row.ComfortType) + "\n" + T("LBL_AUTO_USE"),
                 GameManager::GetChairSprite(chair.Id));
  });
  bind(btnCloseInfoItem, [this] {
    PlayTap();
    oInfoItem->SetActive(false);
  });
  bind(btnRodFeeder, [this] { ShowRodTab(0); });
  bind(btnRodBobber, [this] { ShowRodTab(1); });
  bind(btnRodSpinning, [this] { ShowRodTab(2); });
}

// Holds the texts that do not depend on what the player owns, so one pass from Start is enough.
// The counts and the basket and chair lines change with the gear and are left to InitInventory.
void InventoryManager::WriteButtonLabels() {
  const std::pair<engine::GameObject*, const char*> plain[] = {
      {oBtnSoupPower, "SOUP_POWER"}, {oBtnSoupExp, "SOUP_EXP"},           {oBtnSoupLuck, "SOUP_LUCKY"},
      {oBtnSoupBodrost, "SOUP_BODROST"}, {oBtnSoupAccuracy, "SOUP_ACCURACY"}, {oBtnRepairs, "SHOP_KIT"},
      {btnDepthmeter, "SHOP_DEPTHOMETR"}};
  for (const auto& [button, key] : plain) WritePath(*button, "Text", T(key), false);
  // The key is built from the location id, so button 7 takes "SHOP_TICKETS_7"; an id added to
  // kTicketIds needs a text under such a key.
  for (int id : kTicketIds) WritePath(*oBtnTickets[id], "Text", T("SHOP_TICKETS_" + std::to_string(id)), false);
  for (engine::GameObject* yes : {btnUseSoupYes, btnRepairYes, btnTicketYes}) WritePath(*yes, "Text", T("YES"), true);
  for (engine::GameObject* no : {btnUseSoupNo, btnRepairNo, btnTicketNo}) WritePath(*no, "Text", T("NO"), true);
  WritePath(*btnRodFeeder, "Text", T("TAB_ROD_FEEDER"), true);
  WritePath(*btnRodBobber, "Text", T("TAB_ROD_BOBBER"), true);
  WritePath(*btnRodSpinning, "Text", T("TAB_ROD_SPINNING"), true);
}

// ---- the gear cards

void InventoryManager::FillRodCard(engine::GameObject* card, const Rod* rod, const char* missingKey) {
  // Two forms of "no rod" meet here: a null pointer from the getter and an unresolved record with
  // Id 0. Both get the message passed in, which differs per rod type.
  if (rod != nullptr && rod->Id != 0) {
    SetPicture(card, GameManager::GetRodSprite(rod->Id));
    // The number shown is InvId, which names the owned piece, while picture, name and description
    // go by the catalog Id.
    WritePath(*card, "Title", "#" + std::to_string(rod->InvId) + " " + RodData::GetName(rod->Id), true);
    WritePath(*card, "Description", RodData::GetDescription(rod->Id), false);
    WritePath(*card, "Info", WearLine(rod->Iznos), false);
  } else {
    WritePath(*card, "Title", "", true);
    WritePath(*card, "Description", T(missingKey), false);
    WritePath(*card, "Info", "", false);
  }
}

void InventoryManager::FillReelCard(engine::GameObject* card, const Reel* reel) {
  // Follows the rod card, except that all three rod types share one message for a missing reel.
  if (reel != nullptr && reel->Id != 0) {
    SetPicture(card, GameManager::GetReelSprite(reel->Id));
    WritePath(*card, "Title", "#" + std::to_string(reel->InvId) + " " + ReelData::GetName(reel->Id), true);
    WritePath(*card, "Description", ReelData::GetDescription(reel->Id), false);
    WritePath(*card, "Info", WearLine(reel->Iznos), false);
  } else {
    WritePath(*card, "Title", "", true);
    WritePath(*card, "Description", T("MSG_NO_ONE_REEL"), false);
    WritePath(*card, "Info", "", false);
  }
}

void InventoryManager::FillBaitCard(engine::GameObject* card, const Nazhivka* bait) {
  // Bait is judged by Count, not Id: an entry used up to 0 still has its Id but must read as
  // missing.
  if (bait != nullptr && bait->Count != 0) {
    SetPicture(card, GameManager::GetBaitSprite(bait->Id));
    WritePath(*card, "Title", ND::GetName(bait->Id), false);
    WritePath(*card, "Info", T("COUNT") + ": " + std::to_string(bait->Count), false);
  } else {
    SetPicture(card, "");
    WritePath(*card, "Title", T("MSG_NO_ONE_BAIT"), false);
    WritePath(*card, "Info", "", false);
  }
}

void InventoryManager::FillPrikormCard(engine::GameObject* card, const Prikorm* prikorm) {
  // As with bait, a count of 0 means none left, whatever the Id says.
  if (prikorm != nullptr && prikorm->Count != 0) {
    SetPicture(card, GameManager::GetPrikormSprite(prikorm->Id));
    // The groundbait card shows the description, not the name.
    WritePath(*card, "Title", PrikormData::GetDescription(prikorm->Id), false);
    WritePath(*card, "Info", T("COUNT") + ": " + std::to_string(prikorm->Count), false);
  } else {
    // The empty groundbait card keeps a picture and an explicit zero count, where the empty bait
    // card drops its count line.
    SetPicture(card, GameManager::GetSpriteByName("sFeeder"));
    WritePath(*card, "Title", T("MSG_NO_ONE_LURE"), false);
    WritePath(*card, "Info", T("COUNT") + ": 0", false);
  }
}

void InventoryManager::FillLureCard(engine::GameObject* card, const Lure* lure) {
  // Lures go by Id, and the Info line carries the description where bait shows a count.
  if (lure != nullptr && lure->Id != 0) {
    SetPicture(card, GameManager::GetLureSprite(lure->Id));
    WritePath(*card, "Title", LD::GetName(lure->Id), false);
    WritePath(*card, "Info", LD::GetDescription(lure->Id), false);
  } else {
    SetPicture(card, "");
    WritePath(*card, "Title", T("MSG_NO_ONE_LURE"), false);
    WritePath(*card, "Info", "", false);
  }
}

// Fills only the sub-tab that is open, so it has to run again after each switch and after gear
// shown on it changes. The getters resolve the gear in use on the way, so the cards need no
// earlier set-up.
void InventoryManager::InitRods() {
  if (!InPanelScene() || oPanelRodBobber == nullptr) return;
  const ConfigData& user = GameManager::gUserData;
  if (oPanelRodBobber->ActiveSelf()) {
    // The false keeps the change handler quiet. Otherwise merely opening the tab would run
    // OnDepthSliderChanged and save the configuration.
    sliderPoplavok->SetValue(user.FishingDepth, false);
    FillRodCard(btnChangePopRod, GetActiveRodPop(), "MSG_NO_ONE_BOBBER_ROD");
    FillReelCard(btnChangePopReel, GetActiveReelPop());
    FillBaitCard(btnChangePopBait, GetActiveNazhivkaPoplavok());
  } else if (!oPanelRodSpinning->ActiveSelf()) {
    FillRodCard(btnChangeRodFeeder, GetActiveRodFeeder(), "MSG_NO_ONE_FEEDER_ROD");
    FillReelCard(btnChangeReelFeeder, GetActiveReelFeeder());
    FillBaitCard(btnChangeBaitFeeder, GetActiveNazhivkaFeeder());
    FillPrikormCard(btnChangePrikorm, GetActivePrikorm());
  } else {
    // Set silently like the depth slider, so OnSpeedSliderChanged does not run and the speed text
    // has to be written by the next call.
    sliderSpinning->SetValue(static_cast<float>(user.FishingSpeed), false);
    UpdateFishingSpeedLabel();
    FillRodCard(btnChangeSpinRod, GetActiveRodSpin(), "MSG_NO_ONE_SPINNING_ROD");
    FillReelCard(btnChangeSpinReel, GetActiveReelSpin());
    FillLureCard(btnChangeSpinLure, GetActiveLure());
  }
}

void InventoryManager::ShowRodTab(int fishingType) {
  PlayTap();
  if (btnRodFeeder == nullptr) return;
  engine::GameObject* tabs[3] = {btnRodFeeder, btnRodBobber, btnRodSpinning};
  engine::GameObject* panels[3] = {oPanelRodFeeder, oPanelRodBobber, oPanelRodSpinning};
  for (int i = 0; i < 3; ++i) {
    // The first three sprites are for the selected tab and the next three for the others. With
    // type 1 the tabs take sprites 3, 1 and 5.
    tabs[i]->GetComponent<engine::Image>()->sprite = PlayerPanelController::aTabSprites[i == fishingType ? i : i + 3];
    panels[i]->SetActive(i == fishingType);
  }
  // Must come after the loop, because InitRods picks the cards to fill from which panel is active.
  InitRods();
}

void InventoryManager::UpdateFishingSpeedLabel() {
  const int speed = GameManager::gUserData.FishingSpeed;
  // 0 is slow and 1 is normal; every other stored value, not just 2, reads as fast.
  const char* key = speed == 0 ? "SPEED_CAST_SLOW" : speed == 1 ? "SPEED_CAST_NORMAL" : "SPEED_CAST_FAST";
  Write({txtSpeedName, txtSpeedNamePro}, T("SPEED_CAST") + " " + T(key), false);
}

// The depth may change only with no rod out or with the rod just taken up.
void InventoryManager::OnDepthSliderChanged(float value) {
  const auto state = FishingManager::fishingState;
  if (state != FishingManager::FishingState::NoRod && state != FishingManager::FishingState::RodTaked) {
    // The float is in the water: the slider springs back, silently.
    if (sliderPoplavok != nullptr) sliderPoplavok->SetValue(GameManager::gUserData.FishingDepth, false);
    return;
  }
  // Stored unrounded, then saved on every accepted change, so a drag that reports several values
  // saves several times.
  GameManager::gUserData.FishingDepth = value;
  WriteDepthValue(value);
  ConfigManager::SaveConfig();
}

// Unlike the depth, the speed has no check of the fishing state and can change with the hook in
// the water.
void InventoryManager::OnSpeedSliderChanged(float value) {
  // Must precede both label updates: UpdateFishingSpeedLabel reads the stored speed, not the
  // slider.
  GameManager::gUserData.FishingSpeed = StaticUtils::RoundHalfToEven(value);
  ConfigManager::SaveConfig();
  UpdateFishingSpeedLabel();
  // Scenes without fishing have no manager in the slot; the speed is saved all the same.
  if (FishingManager* fishing = FishingManager::Instance.Get()) fishing->UpdateReelSpeedLabel();
}

// ---- the inventory tab

void InventoryManager::InitInventory() {
  // One button stands for the whole tab, as FindElements finds all of its elements or none.
  if (oBtnRepairs == nullptr) return;
  const ConfigData& user = GameManager::gUserData;
  // The record must already hold an inventory when the tab is filled.
  const Inventory& gear = user.UserInventory.value();
  // The order of this list is the order on screen, so moving an entry moves its button.
  const std::pair<engine::GameObject*, int> counts[] = {
      {oBtnSoupPower, gear.iSoupPower},       {oBtnSoupExp, gear.iSoupExp},       {oBtnSoupLuck, gear.iSoupLuck},
      {oBtnSoupBodrost, gear.iSoupBodrost},   {oBtnSoupAccuracy, gear.iSoupAccuracy},
      {oBtnRepairs, user.UserRepairKitCount}, {oBtnTickets[3], gear.iTickets3},   {oBtnTickets[4], gear.iTickets4},
      {oBtnTickets[6], gear.iTickets6},       {oBtnTickets[7], gear.iTickets7},   {oBtnTickets[8], gear.iTickets8},
      {oBtnTickets[9], gear.iTickets9},       {oBtnTickets[10], gear.iTickets10}, {oBtnTickets[11], gear.iTickets11},
      {oBtnTickets[12], gear.iTickets12},     {oBtnTickets[13], gear.iTickets13}, {oBtnTickets[14], gear.iTickets14}};
  // Shown buttons close up in grid order, so the tab has no holes.
  int cell = 0;
  // Call it once per visible button and in display order: each call uses up the next cell. Columns
  // come from the remainder and rows from the quotient, so with 4 columns, for example, cell 5
  // would land in column 1 of row 1, both counted from 0. Rows go down by subtracting from the
  // top.
  auto place = [&cell](engine::GameObject* button) {
    button->geometry.position = {
        PlayerPanelLayout::kInventoryGridLeft + (cell % PlayerPanelLayout::kInventoryColumns) * PlayerPanelLayout::kInventoryCellWidth,
        PlayerPanelLayout::kInventoryGridTop - (cell / PlayerPanelLayout::kInventoryColumns) * PlayerPanelLayout::kInventoryCellHeight};
    ++cell;
  };
  for (const auto& [button, count] : counts) {
    const bool shown = count >= 1;
    button->SetActive(shown);
    // Leaving before place is what closes the gaps: with 2 power soups, no exp soup and 1 luck
    // soup, luck takes cell 1, right after power.
    if (!shown) continue;
    button->Find("Count")->GetComponent<engine::Label>()->text = std::to_string(count);
    place(button);
  }
  // The depth meter is owned or not, so it has no count to write, and it takes the cell after the
  // last counted item.
  btnDepthmeter->SetActive(gear.HasDepthmeter);
  if (gear.HasDepthmeter) place(btnDepthmeter);

  // Basket and chair are not part of the grid: they are neither hidden nor moved here, only their
  // text and picture are refreshed.
  const Busket& busket = GetActiveBusket();
  WritePath(*btnSadok, "Text", T("LENGHT") + ": " + StaticUtils::PrintLengthMeter(BusketData::BusketArray.ById(busket.Id).Lenght),
            false);
  SetPicture(btnSadok, GameManager::GetBusketSprite(busket.Id));
  const Chair& chair = GetActiveChair();
  WritePath(*btnChair, "Text", T("COMFORT") + " +" + std::to_string(ChairData::ChairArray.ById(chair.Id).ComfortType),
            false);
  SetPicture(btnChair, GameManager::GetChairSprite(chair.Id));
}

// The tap sounds even when there is no window to open. Texts and picture are written before the
// window is activated, so it never appears with the previous item's content, and a call while it
// is open simply replaces what it shows.
void InventoryManager::ShowItemInfo(const std::string& name, const std::string& desc, const std::string& sprite) {
  PlayTap();
  if (oInfoItem == nullptr) return;
  WritePath(*oInfoItem, "Name", name, true);
  WritePath(*oInfoItem, "Text", desc, false);
  oInfoItem->Find("Image")->GetComponent<engine::Image>()->sprite = sprite;
  oInfoItem->SetActive(true);
}
