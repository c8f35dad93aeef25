/*
 * Runs the home screen by turning button taps into changes of the shared player record,
 * GameManager::gUserData, which ConfigManager then saves. Awake finds the scene's elements by
 * path, and Start fills in texts, hides what does not apply and hooks the taps up, so the elements
 * must exist before the controller is created. Resting is a sequence that repeats DoRestStep until
 * the tiredness is gone. Cooking goes through one recipe table: _checkFish must approve all the
 * ingredients before _deleteFish takes any of them, and _showMessage reports the result.
 */
#include "base/HomeController.h"

#include "base/HomeScene.h"

#include <array>

#include "catalogs/FD.h"
#include "engine/Engine.h"
#include "locations/LocationsData.h"
#include "persistence/ConfigManager.h"
#include "rules/NumberFormat.h"
#include "rules/RunningSums.h"
#include "rules/Trips.h"
#include "shell/AudioManager.h"
#include "shell/GameManager.h"
#include "text/FillPlaceholders.h"

namespace {

constexpr std::string_view kScene = GameManager::SCENE_HOME;
// Tiredness removed per rest step, with one step a second. From 10, the plain rate needs 8 steps
// (8 x 1.3 = 10.4) and the rate with HasKlima set needs 4 (4 x 2.6 = 10.4).
constexpr float kRestStep = 1.3f;
constexpr float kRestStepWithKlima = 2.6f;

const std::string& T(std::string_view key) { return GameManager::GetTranslate(key); }

// Stays silent when there is no audio manager instance, so callers need no check of their own.
void Play(std::string_view sound) {
  if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlaySound(sound, 1);
}

// A player with no inventory record counts as not having the unit.
bool HasKlima() {
  const auto& inventory = GameManager::gUserData.UserInventory;
  return inventory && inventory->HasKlima;
}

// One recipe of the kitchen.
struct Soup {
  std::string_view type;
  // Name of the soup's button in the scene. Start looks it up under panelKitchen and uses the
  // result unchecked, so it has to match an element that the scene builds.
  std::string_view button;
  int mainFish;
  int mainCount;
  int trophyFish;  // 0: none
  // Pointers to members: they name the counter to raise, not a particular player's record, so the
  // table can be constant and DoSoup needs no branch per soup.
  std::int32_t Inventory::*inventoryCount;
  std::int32_t Statistics::*statisticsCount;
  std::string_view nameKey;
  std::string_view descKey;
};

// The first row reads: 10 LESHC of any length plus two trophy ERSH make one "power" soup. A new
// row also needs its button in the scene, since Start walks the whole table.
constexpr Soup kSoups[] = {
    {"power", "btnDoEPower", FD::LESHC, 10, FD::ERSH, &Inventory::iSoupPower, &Statistics::iSoupPower, "SOUP_POWER",
     "SOUP_DESC_POWER"},
    {"bodrost", "btnDoEBodrost", FD::KARAS, 10, 0, &Inventory::iSoupBodrost, &Statistics::iSoupBodrost,
     "SOUP_BODROST", "SOUP_DESC_BODROST"},
    {"lucky", "btnDoELucky", FD::HARIUS, 10, 0, &Inventory::iSoupLuck, &Statistics::iSoupLuck, "SOUP_LUCKY",
     "SOUP_DESC_LUCKY"},
    {"clever", "btnDoEClever", FD::OKUN, 10, FD::PESKAR, &Inventory::iSoupExp, &Statistics::iSoupExp, "SOUP_EXP",
     "SOUP_DESC_EXP"},
    {"accuracy", "btnDoAccuracy", FD::PODUST, 5, 0, &Inventory::iSoupAccuracy, &Statistics::iSoupAccuracy,
     "SOUP_ACCURACY", "SOUP_DESC_ACCURACY"},
};
constexpr int kTrophiesPerSoup = 2;

std::string SoupName(const Soup& soup) { return T(soup.nameKey); }

// The keepnet, then the car trunk; an absent one is empty.
std::array<Sadok*, 2> Stores() {
  ConfigData& data = GameManager::gUserData;
  return {data.UserSadok ? &*data.UserSadok : nullptr, data.UserCarTrunk ? &*data.UserCarTrunk : nullptr};
}

}  // namespace

void HomeController::Awake() {
  Instance.Claim(*this);
  FindElements();
}

// Refitting on every update lets the board shrink or grow as its buttons are hidden or shown, and
// follows changes of the screen's size.
void HomeController::Update() { FitHomeScene(Object()); }

void HomeController::FindElements() {
  // The controller sits on the screen's root; every path is below it.
  const engine::GameObject& app = Object();
  // Gives null both when the path leads nowhere and when the object there has no button.
  auto button = [&app](std::string_view path) {
    engine::GameObject* o = app.Find(path);
    return o != nullptr ? o->GetComponent<engine::Button>() : nullptr;
  };
  btnRest = button("oBtnBG/Buttons/btnRest");
  btnContinueTrip = button("oBtnBG/Buttons/btnContinueTrip");
  btnBuyThisHouse = button("oBtnBG/Buttons/btnBuyThisHouse");
  btnYes = button("oConfirmWin/btnYes");
  btnNo = button("oConfirmWin/btnNo");
  btnClose = button("btnClose");
  btnToKitchen = button("oBtnBG/Buttons/btnToKitchen");
  btnBackFromKitchen = button("panelKitchen/btnBackFromKitchen");
  btnDoEPower = button("panelKitchen/SoupList/soupWrap/btnDoEPower");
  btnDoEBodrost = button("panelKitchen/SoupList/soupWrap/btnDoEBodrost");
  btnDoELucky = button("panelKitchen/SoupList/soupWrap/btnDoELucky");
  btnDoEClever = button("panelKitchen/SoupList/soupWrap/btnDoEClever");
  btnDoAccuracy = button("panelKitchen/SoupList/soupWrap/btnDoAccuracy");
  oBtnBG = app.Find("oBtnBG");
  oConfirmWin = app.Find("oConfirmWin");
  panelKitchen = app.Find("panelKitchen");
  oKitchenMessage = app.Find("panelKitchen/oKitchenMessage");
  oKlima = app.Find("oBtnBG/oKlima");
  if (engine::GameObject* o = app.Find("psRest")) psRest = o->GetComponent<engine::ParticleEffect>();
  if (oBtnBG != nullptr) txtTripTimeToEnd = FindLabelPair(*oBtnBG, "txtTripTimeToEnd");
  if (oConfirmWin != nullptr) txtHouseBuyConfirm = FindLabelPair(*oConfirmWin, "txtHouseBuyConfirm");
  if (engine::GameObject* o = app.Find("oBtnBG/Buttons/btnBuyThisHouse/txtHousePrice")) {
    txtHousePrice = o->GetComponent<engine::Label>();
  }
}

// In any other scene nothing is wired or hidden. The kitchen's panel is switched off only after
// its message labels have been found, and the stay line is refreshed at once, then every 15
// seconds.
void HomeController::Start() {
  if (GameManager::GetCurrentSceneName() != kScene) return;
  ConfigData& data = GameManager::gUserData;
  const int base = data.UserCurrentBase;
  InvokeRepeating("CheckTrip", 0, 15, [this] { CheckTrip(); });
  if (oKitchenMessage != nullptr) textOKitchenMessage = FindLabelPair(*oKitchenMessage, "Text");
  btnBackFromKitchen->Object().SetActive(false);
  const Location* location = LocationsData::GetLocationById(base, false);
  // Another day is offered only while a stay here is still open, the base is a known location and
  // the player has its minimum level.
  btnContinueTrip->Object().SetActive(StaticUtils::IsTripOpen(base) && location != nullptr &&
                                      data.UserLevel >= location->MinLevel);
  oKlima->SetActive(HasKlima());
  const std::string language = data.UserLanguage.value_or("");
  if ((language == "ZH" || language == "JP") && textOKitchenMessage.text != nullptr) {
    textOKitchenMessage.text->bestFit = false;
  }
  oKitchenMessage->SetActive(false);
  panelKitchen->SetActive(false);
  // BuyHouse charges this stored value, so the price shown on the button and the price paid are
  // the same.
  fHousePrice = location != nullptr ? location->HousePrice : 0;
  if (txtHousePrice != nullptr) txtHousePrice->text = StaticUtils::FormatNumber(fHousePrice, "0");
  txtHouseBuyConfirm.Write(T("LBL_CONFIRM_BUY_HOUSE"), false);

  auto caption = [](engine::Button* button, std::string_view key) {
    FindLabelPair(button->Object(), "Text").Write(T(key), true);
  };
  caption(btnRest, "BTN_REST");
  caption(btnContinueTrip, "BTN_CONINUE_TRIP");
  caption(btnBuyThisHouse, "BTN_BUY_HOUSE");
  caption(btnYes, "YES");
  caption(btnNo, "NO");
  caption(btnToKitchen, "KITCHEN");

  // The close button and the kitchen's back button trade places, so a player leaves the kitchen
  // before leaving the home.
  btnToKitchen->onClick.Add([this] {
    Play("Tap");
    oKitchenMessage->SetActive(false);
    panelKitchen->SetActive(true);
    btnClose->Object().SetActive(false);
    btnBackFromKitchen->Object().SetActive(true);
  });
  btnBackFromKitchen->onClick.Add([this] {
    Play("Tap");
    oKitchenMessage->SetActive(false);
    panelKitchen->SetActive(false);
    btnClose->Object().SetActive(true);
    btnBackFromKitchen->Object().SetActive(false);
  });
  for (const Soup& soup : kSoups) {
    engine::GameObject& button = *panelKitchen->FindDescendant(soup.button);
    FindLabelPair(button, "Name").Write(T("SOUP") + " \"" + SoupName(soup) + "\"", true);
    FindLabelPair(button, "Text").Write(T(soup.descKey), false);
    // The handler keeps its own copy of the type, which DoSoup later matches against the table.
    button.GetComponent<engine::Button>()->onClick.Add([this, type = std::string(soup.type)] { DoSoup(type); });
  }
  const auto& houses = data.UserProperty;
  // With no property record the player owns nothing, so the purchase stays on offer.
  const bool owned = houses && std::find(houses->HouseLocationIds.begin(), houses->HouseLocationIds.end(), base) !=
                                   houses->HouseLocationIds.end();
  btnBuyThisHouse->Object().SetActive(!owned);

  btnRest->onClick.Add([this] {
    Play("Tap");
    StartToRest();
  });
  btnContinueTrip->onClick.Add([this] { ContinueTrip(); });
  btnBuyThisHouse->onClick.Add([this] {
    Play("Tap");
    StartToBuyHouse();
  });
  btnNo->onClick.Add([this] {
    Play("Tap");
    oConfirmWin->SetActive(false);
  });
  btnYes->onClick.Add([this] { BuyHouse(); });
  btnRest->Object().SetActive(data.UserTiredness > 0);
  btnClose->onClick.Add([] {
    Play("Tap");
    GameManager::SwitchScene(std::string(GameManager::SCENE_FISHING_BASE));
  });
}

// ---- stay and house

void HomeController::CheckTrip() {
  // Once the stay has run out both labels are emptied, so an old time does not linger.
  const int base = GameManager::gUserData.UserCurrentBase;
  if (StaticUtils::IsTripOpen(base)) {
    txtTripTimeToEnd.Write(StaticUtils::GetTimeLeftMessage(base, true), false);
  } else {
    for (engine::Label* label : {txtTripTimeToEnd.text, txtTripTimeToEnd.rtlText}) {
      if (label != nullptr) label->text.clear();
    }
  }
}

void HomeController::ContinueTrip() {
  ConfigData& data = GameManager::gUserData;
  const int base = data.UserCurrentBase;
  const Location* location = LocationsData::GetLocationById(base, false);
  if (location == nullptr) return;
  // The full day price: the economy skill lowers only the map's trip charge.
  const float price = location->DayPrice;
  // Having exactly the price is enough: 500 in hand pays for a day at 500. Both refusals return
  // before anything is charged or added.
  if (price > data.UserMoney) {
    GameManager::CreateMessage(T("LBL_NO_MONEY_FOR_PURCHASE"));
    GameManager::SwitchScene(std::string(GameManager::SCENE_FISHING_BASE));
    return;
  }
  if (data.UserLevel < location->MinLevel) {
    GameManager::CreateMessage(T("LBL_NO_ENOUGH_LEVEL"));
    GameManager::SwitchScene(std::string(GameManager::SCENE_FISHING_BASE));
    return;
  }
  Play("AddCoins");
  StaticUtils::AddTrip(base);
  data.UserMoney = StaticUtils::LessAmount(data.UserMoney, price);
  ConfigManager::SaveConfig();
  // Writes the new time now instead of leaving the old one until the next 15-second refresh.
  txtTripTimeToEnd.Write(StaticUtils::GetTimeLeftMessage(base, true), false);
}

void HomeController::StartToBuyHouse() { oConfirmWin->SetActive(true); }

void HomeController::BuyHouse() {
  ConfigData& data = GameManager::gUserData;
  if (data.UserMoney < fHousePrice) {
    Play("Tap");
    GameManager::CreateMessage(T("LBL_NO_MONEY_FOR_PURCHASE"));
    GameManager::SwitchScene(std::string(GameManager::SCENE_FISHING_BASE));
    return;
  }
  Play("AddCoins");
  data.UserMoney = StaticUtils::LessAmount(data.UserMoney, fHousePrice);
  if (!data.UserProperty) data.UserProperty.emplace();
  data.UserProperty->HouseLocationIds.push_back(data.UserCurrentBase);
  oConfirmWin->SetActive(false);
  btnBuyThisHouse->Object().SetActive(false);
  btnContinueTrip->Object().SetActive(false);
  // The labels are hidden rather than emptied because CheckTrip goes on repeating and writes to
  // them.
  for (engine::Label* label : {txtTripTimeToEnd.text, txtTripTimeToEnd.rtlText}) {
    if (label != nullptr) label->Object().SetActive(false);
  }
  // Kept as designed: the paid stay left here goes with the purchase.
  data.UserTripEndTimeList.at(static_cast<std::size_t>(data.UserCurrentBase - 1)) = 0;
  ConfigManager::SaveConfig();
}

// ---- resting

void HomeController::StartToRest() {
  btnClose->Object().SetActive(false);
  oBtnBG->SetActive(false);
  if (psRest != nullptr) psRest->Play();
  // Must be set before the sequence runs, because RestSequence tests it before its first step.
  // Stopping the earlier sequence keeps two from draining tiredness at double speed.
  bInRestMode = true;
  restSequence_.Stop();
  restSequence_ = StartSequence(RestSequence());
}

// Real seconds: a paused or slowed game clock does not slow resting.
engine::Sequence HomeController::RestSequence() {
  while (bInRestMode) {
    // The step comes before the wait, so the first drop does not cost a second.
    DoRestStep();
    co_await engine::WaitRealSeconds(1);
  }
}

void HomeController::DoRestStep() {
  if (!bInRestMode) return;
  ConfigData& data = GameManager::gUserData;
  data.UserTiredness -= HasKlima() ? kRestStepWithKlima : kRestStep;
  // Above 0 the step ends here without saving. The last step may overshoot, say 0.9 - 1.3 = -0.4,
  // so the value is set back to 0.
  if (data.UserTiredness > 0) return;
  data.UserTiredness = 0;
  oBtnBG->SetActive(true);
  if (psRest != nullptr) psRest->Stop();
  btnRest->Object().SetActive(false);
  GameManager::CreateMessage(T("MSG_TIREDNESS_ABSENT"));
  ConfigManager::SaveConfig();
  // Ends the loop in RestSequence at its next test and turns any further DoRestStep call into a
  // no-op.
  bInRestMode = false;
  restSequence_.Stop();
  GameManager::SwitchScene(std::string(GameManager::SCENE_FISHING_BASE));
}

// ---- the kitchen

void HomeController::DoSoup(const std::string& type) {
  const auto soup = std::find_if(std::begin(kSoups), std::end(kSoups), [&](const Soup& s) { return s.type == type; });
  if (soup == std::end(kSoups)) {
    ConfigManager::SaveConfig();
    return;
  }
  // Both ingredients are checked before either is removed, so a refused soup costs no fish.
  const bool ready = _checkFish(soup->mainFish, soup->mainCount, false) &&
                     (soup->trophyFish == 0 || _checkFish(soup->trophyFish, kTrophiesPerSoup, true));
  if (!ready) {
    Play("Tap");
    _showMessage(T("SHOP_CREATE_ERROR"), true);
    // Kept as designed: a refused soup saves too.
    ConfigManager::SaveConfig();
    return;
  }
  Play("Breathing");
  _deleteFish(soup->mainFish, soup->mainCount, false);
  if (soup->trophyFish != 0) _deleteFish(soup->trophyFish, kTrophiesPerSoup, true);
  ConfigData& data = GameManager::gUserData;
  // The records are optional and must exist before a counter in them is raised.
  if (!data.UserInventory) data.UserInventory.emplace();
  if (!data.UserStatistics) data.UserStatistics.emplace();
  // The unary star binds tighter than .*, so the optional is opened first and the recipe's counter
  // is then picked from the record.
  ++(*data.UserInventory.*(soup->inventoryCount));
  ++(*data.UserStatistics.*(soup->statisticsCount));
  _showMessage(FillPlaceholders(T("SHOP_CREATE_SUCCESS"), {{"{1}", SoupName(*soup)}}), false);
  ConfigManager::SaveConfig();
}

// Counts across both stores: 6 in the keepnet and 4 in the trunk satisfy a demand for 10. A fish
// exactly at the trophy length counts as a trophy.
bool HomeController::_checkFish(int iFishId, int Count, bool isZachet) {
  const float trophy = FD::FishArray.ById(iFishId).GrossLength;
  int found = 0;
  for (const Sadok* store : Stores()) {
    if (store == nullptr) continue;
    for (const SadokItem& item : store->aItems) {
      if (item.FishId == iFishId && (!isZachet || item.FishLenght >= trophy)) ++found;
    }
  }
  return found >= Count;
}

void HomeController::_deleteOneSmallestFish(int iFishId, bool isZachet) {
  Sadok* holder = nullptr;
  const SadokItem* kept = nullptr;
  for (Sadok* store : Stores()) {
    if (store == nullptr) continue;
    for (const SadokItem& item : store->aItems) {
      if (item.FishId != iFishId || (isZachet && !item.IsGross)) continue;
      // Strictly shorter only: ties stay with the keepnet and the earlier item.
      if (kept == nullptr || item.FishLenght < kept->FishLenght) {
        kept = &item;
        holder = store;
      }
    }
  }
  // The check counts trophies by length, the removal by the trophy flag; an
  // old record can make them disagree, and then nothing is taken.
  if (kept == nullptr) return;
  // The chosen item lies inside the holder's own list, so do not read through that pointer after
  // the removal.
  StaticUtils::TakeKeptFish(*holder, kept->Id);
}

void HomeController::_deleteFish(int iFishId, int Count, bool isZachet) {
  // Each pass searches both stores afresh, so the fish go from shortest upwards and the longest
  // are spared. Passes left over once no match remains do nothing.
  for (int i = 0; i < Count; ++i) _deleteOneSmallestFish(iFishId, isZachet);
}

void HomeController::_showMessage(const std::string& text, bool isError) {
  textOKitchenMessage.Write(text, false);
  for (engine::Label* label : {textOKitchenMessage.text, textOKitchenMessage.rtlText}) {
    // The scene builder replaces both colours with light ones to suit the dark strip, so the names
    // do not tell the shade shown.
    if (label != nullptr) label->color = isError ? myRed : myBlack;
  }
  // The strip stays up until the kitchen is opened or closed again; another soup just overwrites
  // its text.
  oKitchenMessage->SetActive(true);
}
