/*
 * Runs the map screen, from picking a base and pricing the trip to moving the icon and recording
 * the arrival. A marker tap goes through SelectLocation, which stores the route's ends and then
 * has initMapInfoBlock fill the board from them. That call also leaves the travel mode and the
 * house flag that MoveToLocation prices the trip by. On foot, by bike or by car, Update then steps
 * the icon until it lands, while the plane goes straight to CompleteMovingToLocation. The player's
 * money, base and world change only there, so a trip under way has cost nothing yet.
 */
#include "base/MapController.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/FishingBaseController.h"
#include "engine/Engine.h"
#include "locations/LocationsData.h"
#include "persistence/ConfigManager.h"
#include "rules/NumberFormat.h"
#include "rules/RunningSums.h"
#include "rules/Rounding.h"
#include "rules/Skills.h"
#include "rules/Trips.h"
#include "rules/UnitLabels.h"
#include "shell/GameManager.h"
#include "shell/ui/UiSound.h"
#include "text/FillPlaceholders.h"
#include "text/TranslateNumbers.h"

namespace {

const std::string& T(std::string_view key) { return GameManager::GetTranslate(key); }

void Write(const LabelPair& pair, const std::string& text, bool bold = false) { pair.Write(text, bold); }

// Both twins take the colour, so the text looks the same whichever of the two is on show.
void Colour(const LabelPair& pair, engine::Color color) {
  pair.text->color = color;
  pair.rtlText->color = color;
}

void Show(engine::Component* c, bool on) { c->Object().SetActive(on); }

float Length(engine::Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// Each world holds seven ids in a row: world 1 starts at 7 * 1 - 6 = 1 and world 2 at 7 * 2 - 6 =
// 8.
int WorldFirstId(int world) { return 7 * world - 6; }

const engine::Color kBlack{0, 0, 0, 1};

}  // namespace

float MapController::StayPrice(const Location& location) {
  // The board and the economy skill's own texts promise 10 % a level and a
  // free stay at the top; a record holding no exact step counts as level 0.
  const int level = std::clamp(StaticUtils::GetSimpleSkillLevel(GameManager::gUserData.SkillEkonomy), 0, 10);
  // With the level held to 0..10 the factor stays between 1 and 0, so the price can't turn
  // negative. A DayPrice of 40 at level 3 gives 40 * 0.7 = 28.
  return location.DayPrice * (1 - 0.1f * static_cast<float>(level));
}

void MapController::Awake() { Instance.Claim(*this); }

void MapController::Start() {
  // A controller that doesn't hold the slot, or wakes in another scene, stops here with its
  // element pointers still null. Update stays harmless for it because bMovingStarted is never set.
  if (Instance.Get() != this || GameManager::GetCurrentSceneName() != GameManager::SCENE_MAP) return;
  FindElements();
  const ConfigData& user = GameManager::gUserData;

  oPanelIcon->geometry.size.x = oPanelIcon->Parent()->geometry.size.x;
  oPanelIcon->geometry.position.x = 0;

  // Selection and world come from the record before InitWorld, which colours the markers and picks
  // the chart by them.
  iSelectedLocationId = user.UserCurrentBase;
  iCurrentWorld = user.UserCurrentWorld;
  InitWorld();
  initMapInfoBlock("");
  BindHandlers();
  Write(btnStartGoText, T("START_MOVING"), true);
  Write(btnCloseText, T("BTN_TO_BASE"), true);
}

void MapController::FindElements() {
  const engine::GameObject& root = Object();
  btnGoWalk = &ui::Require<engine::Button>(root, "oInfoBoard/btnGoWalk");
  btnGoBike = &ui::Require<engine::Button>(root, "oInfoBoard/btnGoBike");
  btnGoCar = &ui::Require<engine::Button>(root, "oInfoBoard/btnGoCar");
  btnGoAir = &ui::Require<engine::Button>(root, "oInfoBoard/btnGoAir");
  btnStartGo = &ui::Require<engine::Button>(root, "oInfoBoard/btnStartGo");
  btnClose = &ui::Require<engine::Button>(root, "btnClose");
  btnWorld = &ui::Require<engine::Button>(root, "btnWorld");
  oInfoBoard = &ui::RequireObject(root, "oInfoBoard");
  oMoving = &ui::RequireObject(root, "oMoving");
  oMoveObj = &ui::Require<engine::Image>(root, "MapField/oMoveObj");
  oPanelIcon = &ui::RequireObject(root, "oPanelIcon");
  uiLine = &ui::RequireObject(root, "MapField/uiLine");
  oMapField = &ui::Require<engine::Image>(root, "MapField");
  // Scene names count from 1 and the arrays from 0, so aLocations[0] is btnLocation1. The same
  // seven markers serve both worlds.
  for (std::size_t k = 0; k < aLocations.size(); ++k) {
    const std::string marker = "MapField/btnLocation" + std::to_string(k + 1);
    aLocations[k] = &ui::Require<engine::Image>(root, marker);
    aTexts[k] = ui::FindPair(root, marker + "/Text");
  }
  txtMoveStatus = ui::FindPair(root, "oMoving/txtMoveStatus");
  txtWorldName = ui::FindPair(root, "btnWorld/txtWorldName");
  txtWorldNameComment = ui::FindPair(root, "btnWorld/txtWorldNameComment");
  textDayCost = ui::FindPair(root, "oInfoBoard/textDayCost");
  textComment = ui::FindPair(root, "oInfoBoard/textComment");
  textTitle = ui::FindPair(root, "oInfoBoard/textTitle");
  textMinLevel = ui::FindPair(root, "oInfoBoard/textMinLevel");
  textDistance = ui::FindPair(root, "oInfoBoard/textDistance");
  btnStartGoText = ui::FindPair(root, "oInfoBoard/btnStartGo/Text");
  btnCloseText = ui::FindPair(root, "btnClose/Text");

  Show(oMoveObj, false);
  oMoving->SetActive(false);
  uiLine->SetActive(false);
}

void MapController::BindHandlers() {
  for (int k = 0; k < static_cast<int>(aLocations.size()); ++k) {
    aLocations[k]->Object().GetComponent<engine::Button>()->onClick.Add([this, k] {
      UiSound::Play("Tap", 1);
      // The world is read at the tap, not when the handler is bound, so one handler serves both
      // charts: k = 2 means base 3 in world 1 and base 10 in world 2.
      SelectLocation(iCurrentWorld == 1 ? k + 1 : k + 8);
    });
  }
  const std::pair<engine::Button*, std::string_view> modes[] = {
      {btnGoWalk, GO_WALK}, {btnGoBike, GO_BIKE}, {btnGoCar, GO_CAR}, {btnGoAir, GO_AIR}};
  for (const auto& [button, mode] : modes) {
    // The handler keeps its own copy of the view. The local table is gone by the time of a tap,
    // but the view's characters belong to a static constant.
    button->onClick.Add([this, mode = mode] {
      UiSound::Play("Tap", 1);
      initMapInfoBlock(mode);
    });
  }
  btnWorld->onClick.Add([this] {
    UiSound::Play("Tap", 1);
    ShowWorld(iCurrentWorld == 1 ? 2 : 1);
  });
  btnClose->onClick.Add([this] {
    UiSound::Play("Tap", 1);
    iSelectedLocationId = GameManager::gUserData.UserCurrentBase;
    iCurrentWorld = GameManager::gUserData.UserCurrentWorld;
    GameManager::SwitchScene(std::string(GameManager::SCENE_FISHING_BASE));
  });
  // No tap sound is added here, because MoveToLocation chooses the sound by how the request ends.
  btnStartGo->onClick.Add([this] { MoveToLocation(); });
}

void MapController::ShowWorld(int world) {
  const ConfigData& user = GameManager::gUserData;
  iCurrentWorld = world;
  // In the world where the player isn't, nothing is selected: 0 stands for no base, and the board
  // then asks for a choice.
  iSelectedLocationId = world == user.UserCurrentWorld ? user.UserCurrentBase : 0;
  InitWorld();
  initMapInfoBlock("");
}

void MapController::InitWorld() {
  const bool playersWorld = iCurrentWorld == GameManager::gUserData.UserCurrentWorld;
  Write(txtWorldName, std::to_string(iCurrentWorld) + ". " + T("WORLD_NAME_" + std::to_string(iCurrentWorld)), true);
  Write(txtWorldNameComment,
        (playersWorld ? T("LBL_YOU_ALREADY_HERE") + ", " : std::string()) + T("LBL_PRESS_TO_CHANGE"));
  oMapField->sprite = "sMapWorld" + std::to_string(iCurrentWorld);
  SetLocationsButtons(true);
  // The route drawn for the earlier selection doesn't belong to the chart now shown.
  uiLine->SetActive(false);
}

void MapController::SetLocationsButtons(bool bWithText) {
  for (int k = 0; k < static_cast<int>(aLocations.size()); ++k) {
    const int id = WorldFirstId(iCurrentWorld) + k;
    // The numbers change only with the world, so a mere change of selection passes false and
    // leaves them alone.
    if (bWithText) Write(aTexts[k], std::to_string(id), true);
    // The player's own base is tested first, so it stays red even while it is the selected one.
    aLocations[k]->color = id == GameManager::gUserData.UserCurrentBase ? markerRed
                           : id == iSelectedLocationId                  ? markerBlue
                                                                        : markerGray;
    Show(aLocations[k], StaticUtils::IsLocImplemented(id));
  }
}

engine::GameObject* MapController::Marker(int locationId) const {
  const Location* location = LocationsData::GetLocationById(locationId, true);
  // Num counts from 1 within the seven markers. An id with no location gives null, which callers
  // must test.
  return location != nullptr ? &aLocations[location->Num - 1]->Object() : nullptr;
}

// Takes the marker's index from 0 and maps it to an id as the tap handler does, but without the
// sound.
void MapController::PressLocationButton(int locIdx) { SelectLocation(iCurrentWorld == 1 ? locIdx + 1 : locIdx + 8); }

void MapController::SelectLocation(int LocationId) {
  // Arrival books iSelectedLocationId and the icon heads for posTo, so neither may change during a
  // trip.
  if (bMovingStarted) return;
  iSelectedLocationId = LocationId;
  const ConfigData& user = GameManager::gUserData;
  const engine::GameObject* from = Marker(user.UserCurrentBase);
  const engine::GameObject* to = Marker(LocationId);
  // A damaged record's base that is no location draws no route.
  if (from != nullptr && to != nullptr &&
      LocationsData::GetLocationById(LocationId, true)->WorldId == user.UserCurrentWorld) {
    // Must come before initMapInfoBlock, which measures the distance between the ends stored here.
    // The world test matters because markers are shared: on the other chart the player's base
    // would point at a foreign place.
    DrawUILine(*from, *to);
  }
  SetLocationsButtons(false);
  initMapInfoBlock("");
}

// The line is one image, stretched to the route's length, centred on its midpoint and turned to
// its angle. From (0, 0) to (30, 40) it is 50 long, lies at (15, 20) and is turned by about 53
// degrees.
void MapController::DrawUILine(const engine::GameObject& from, const engine::GameObject& to) {
  const engine::Vec2 a = from.geometry.position;
  const engine::Vec2 b = to.geometry.position;
  const engine::Vec2 d = b - a;
  uiLine->SetActive(true);
  uiLine->geometry.size = {Length(d), uiLine->geometry.size.y};
  uiLine->geometry.position = a + d * 0.5f;
  uiLine->geometry.rotation = static_cast<float>(std::atan2(d.y, d.x) * 180 / std::numbers::pi);
  posFrom = a;
  posTo = b;
}

// Callers ask about HasAirplan first; this is the fare for a player without a plane. With 250
// coins in the far world, the flight to LOC_HOME costs 0, while another base of world 1 still
// costs 300 and is refused for lack of money.
int MapController::GetAirPrice(int world, int locationId) const {
  const ConfigData& user = GameManager::gUserData;
  const int price = world == user.UserCurrentWorld ? kFlightInWorld : kFlightToOtherWorld;
  // A player stranded in the far world without the fare flies home free.
  if (user.UserMoney < static_cast<float>(price) && locationId == LocationsData::LOC_HOME) return 0;
  return price;
}

// The colour stays on the label after the text changes, so initMapInfoBlock sets black again
// before it writes a mode's ordinary text.
void MapController::ShowComment(const std::string& text, engine::Color color) {
  Write(textComment, text);
  Colour(textComment, color);
}

// Refills the whole board for the selected base and the given mode; an empty mode picks a default.
// "Go!" is shown only once a base other than the player's own, and implemented, is selected.
void MapController::initMapInfoBlock(std::string_view sTrevelType) {
  const ConfigData& user = GameManager::gUserData;
  const int transport = user.UserProperty ? user.UserProperty->TransportId : 0;
  const bool homeWorld = iCurrentWorld == 1 && user.UserCurrentWorld == 1;
  if (sTrevelType.empty()) {
    // The ground modes exist only when the player is in world 1 and looking at it. There
    // TransportId decides: above 1 the car, 1 the bike, otherwise walking.
    sTrevelType = !homeWorld ? GO_AIR : transport > 1 ? GO_CAR : transport == 1 ? GO_BIKE : GO_WALK;
  }
  // MoveToLocation reads the mode from here to set the fare and the icon's rate.
  sGoType = std::string(sTrevelType);

  // Everything is hidden first, so the early returns below leave no travel button behind.
  for (engine::Button* b : {btnGoWalk, btnGoBike, btnGoCar, btnGoAir, btnStartGo}) Show(b, false);
  Write(textDistance, "");
  Write(textComment, "");

  const int id = iSelectedLocationId;
  if (id == 0) {
    Write(textDayCost, T("LBL_CHOOSE_LOCATION"));
    Write(textTitle, "");
    Write(textMinLevel, "");
    ShowComment(T("TRIP_ATTENTION"), colorRed);
    return;
  }
  const Location& location = *LocationsData::GetLocationById(id, true);
  std::string title = std::to_string(id) + ". " + T("LOCATION_BASE") + " " + T("LOCATION_NAME_" + std::to_string(id));
  if (id == user.UserCurrentBase) title += " (" + T("LBL_YOU_ALREADY_HERE") + ")";
  Write(textTitle, title, true);

  // Kept as a field because MoveToLocation and the arrival both need it for this same selection.
  // The free cases tested from here on match those that make the stay free in MoveToLocation;
  // change them together.
  bHasHouse = LocationsData::HasHouse(id);
  if (bHasHouse) {
    Write(textDayCost, T("LBL_HAS_HOUSE"));
  } else if (StaticUtils::HasPremiumAuto()) {
    // The trailer is the bed in every mode, so the board says so in every mode.
    Write(textDayCost, T("PREMIUM_AUTO_NO_RENT"));
  } else if (StaticUtils::IsTripActive(id)) {
    Write(textDayCost, T("LBL_HAS_TICKET"));
  } else {
    const float price = StayPrice(location);
    // The coin word follows the price rounded half to even, so 4.5 takes the form for 4.
    Write(textDayCost, T("LBL_DAILY_PRICE") + ": " + StaticUtils::FormatNumber(price, "0") + " " +
                           StaticUtils::TranslateNumbers(StaticUtils::RoundHalfToEven(price), T("CNT_COIN_1"),
                                                         T("CNT_COIN_2"), T("CNT_COIN_5")));
  }
  Write(textMinLevel, T("LBL_MINIMUM_LEVEL") + ": " + std::to_string(location.MinLevel));

  // There is no trip to the base the player is at, and leaving here keeps an old route's ends from
  // being measured.
  if (id == user.UserCurrentBase) {
    Write(textComment, T("LBL_CHOOSE_LOCATION"));
    return;
  }
  if (!StaticUtils::IsLocImplemented(id)) {
    ShowComment(T("LBL_NOT_AVAILABLE"), colorRed);
    return;
  }
  for (engine::Button* b : {btnGoWalk, btnGoBike, btnGoCar}) Show(b, homeWorld);
  Show(btnGoAir, !homeWorld);

  int distance = 0;
  if (iCurrentWorld == user.UserCurrentWorld) {
    const float route = Length(posFrom - posTo);
    // Map units become the shown distance by each world's own divisor: 62.5 units in world 1 give
    // 12.5, rounded to the even 12, and 130 units in world 2 give 10.
    distance = StaticUtils::RoundHalfToEven(route / (iCurrentWorld == 1 ? 5.0f : 13.0f));
  } else {
    // Bases on different charts have no route to measure, so the distance comes from the id: base
    // 8 gives 12907 - 24 = 12883.
    distance = 12907 - 3 * id;
  }
  Write(textDistance, StaticUtils::PrintDistance(static_cast<float>(distance), homeWorld));

  Show(btnStartGo, true);
  for (engine::Button* b : {btnGoWalk, btnGoBike, btnGoCar, btnGoAir}) {
    // Clears the tint of the mode chosen before, so that only one button ends up blue.
    b->Object().GetComponent<engine::Image>()->color = colorWhite;
  }
  Colour(textComment, kBlack);

  // Marks the mode's button and gives the moving icon its picture, ready for when the trip starts.
  auto chosen = [this](engine::Button* button, const std::string& picture) {
    button->Object().GetComponent<engine::Image>()->color = colorBlue;
    oMoveObj->sprite = picture;
  };
  auto withTime = [&](std::string_view key) {
    return FillPlaceholders(T(key), {{"{1}", LocationsData::GetTripTime(sGoType, distance)}});
  };
  if (sGoType == GO_WALK) {
    chosen(btnGoWalk, sWalk);
    // A very short route can round to 0, such as 2.5 units / 5 = 0.5, and then the warning takes
    // the place of a travel time.
    if (distance != 0) {
      Write(textComment, withTime("LBL_GO_WOLK"));
    } else {
      ShowComment(T("TRIP_ATTENTION"), colorRed);
    }
  } else if (sGoType == GO_BIKE) {
    chosen(btnGoBike, sBike);
    // Only TransportId 1 counts as a bike, so a car owner can't ride one. Nothing can be hired
    // here, hence "Go!" is hidden.
    if (transport == 1) {
      Write(textComment, withTime("LBL_GO_BIKE"));
    } else {
      Write(textComment, T("LBL_NO_BIKE"));
      Show(btnStartGo, false);
    }
  } else if (sGoType == GO_CAR) {
    chosen(btnGoCar, sCar);
    // Without a car the trip is still possible by taxi, so "Go!" stays and the text names the
    // fare.
    if (transport > 1) {
      Write(textComment, withTime("LBL_GO_CAR"));
    } else {
      Write(textComment, FillPlaceholders(T("LBL_NO_CAR"), {{"{1}", std::to_string(kTaxiFare)}}));
    }
  } else if (sGoType == GO_AIR) {
    chosen(btnGoAir, sAir);
    if (user.HasAirplan) {
      Write(textComment, withTime("LBL_GO_AIR"));
    } else {
      Write(textComment, FillPlaceholders(T("LBL_NO_AIR"), {{"{1}", std::to_string(GetAirPrice(iCurrentWorld, id))}}));
    }
  }
}

void MapController::MoveToLocation() {
  const Location* target = LocationsData::GetLocationById(iSelectedLocationId, true);
  if (target == nullptr) return;
  const ConfigData& user = GameManager::gUserData;
  const bool stayRunning = StaticUtils::IsTripActive(target->Id);
  // A stay still running at the target lets the player back in below the minimum level.
  if (user.UserLevel < target->MinLevel && !stayRunning) {
    ShowComment(T("LBL_NO_ENOUGH_LEVEL"), {1, 0, 0, 1});
    return;
  }
  const int transport = user.UserProperty ? user.UserProperty->TransportId : 0;
  // Relies on bHasHouse from the last initMapInfoBlock call for this base. A stay of 28 with a
  // taxi at 50 makes a charge of 78.
  const float stay = stayRunning || StaticUtils::HasPremiumAuto() || bHasHouse ? 0.0f : StayPrice(*target);
  float fare = 0;
  if (sGoType == GO_CAR && transport < 2) {
    fare = kTaxiFare;
  } else if (sGoType == GO_AIR && !user.HasAirplan) {
    fare = static_cast<float>(GetAirPrice(iCurrentWorld, iSelectedLocationId));
  }
  const float charge = stay + fare;
  // Having exactly the charge is enough.
  if (charge > user.UserMoney) {
    UiSound::Play("Tap", 1);
    ShowComment(T("LBL_NO_MONEY_FOR_TRIP"), {1, 0, 0, 1});
    return;
  }
  // Only remembered here; the money is taken on arrival.
  fTripChargeSum = charge;
  if (sGoType == GO_AIR) {
    CompleteMovingToLocation();
    return;
  }
  // The plane has already returned above, so the last case is the car or the taxi.
  const float rate = sGoType == GO_WALK ? kWalkRate : sGoType == GO_BIKE ? kBikeRate : kCarRate;
  // Fixed for the whole trip, so its length in frames does not follow later frame times.
  tripSpeed = rate * static_cast<float>(App().Time().DeltaTime());

  UiSound::Play("Tap", 1);
  uiLine->SetActive(false);
  oInfoBoard->SetActive(false);
  oMoveObj->Object().geometry.position = posFrom;
  Show(oMoveObj, true);
  oMoving->SetActive(true);
  Show(btnStartGo, false);
  // Switching worlds during the trip would replace the world and the selection that the arrival
  // books.
  Show(btnWorld, false);
  bMovingStarted = true;
}

void MapController::Update() {
  if (!bMovingStarted) return;
  // A reference into the icon's geometry, so assigning to it moves the icon.
  engine::Vec2& at = oMoveObj->Object().geometry.position;
  const engine::Vec2 left = posTo - at;
  const float remaining = Length(left);
  // When the rest is no longer than a step, the icon is put exactly on posTo. That prevents
  // overshooting and a division by zero, and lets the arrival test below compare with 0 exactly.
  if (remaining == 0 || remaining <= tripSpeed) {
    at = posTo;
  } else {
    // Goes the fraction of the rest that equals one step: with 10 units left and a step of 0.5, a
    // twentieth of the way.
    at = at + left * (tripSpeed / remaining);
  }
  const float r = Length(posTo - at);
  const bool metric = GameManager::gUserData.UserMetricSystem;
  // The icon moves only inside world 1, so world 1's divisor applies.
  const float shown = metric ? r / 5 : r * 0.6214f / 5;
  Write(txtMoveStatus, FillPlaceholders(T("LEFT_TO_GO"), {{"{1}", StaticUtils::FormatNumber(shown, "0.0") + " " +
                                                                      T(metric ? "LENGHT_KM" : "LENGHT_MI")}}));
  if (r == 0) {
    // Cleared before the arrival is booked, so a later frame can't charge the trip again.
    bMovingStarted = false;
    CompleteMovingToLocation();
  }
}

void MapController::CompleteMovingToLocation() {
  ConfigData& user = GameManager::gUserData;
  // Needs the base being left, so it must run before UserCurrentBase is overwritten.
  StaticUtils::CorrectLeavedLocationTime(user.UserCurrentBase);
  user.UserCurrentBase = iSelectedLocationId;
  if (iCurrentWorld != user.UserCurrentWorld) user.UserCurrentWorld = iCurrentWorld;
  UiSound::Play("AddCoins", 1);
  user.UserMoney = StaticUtils::LessAmount(user.UserMoney, fTripChargeSum);
  // Built after the deduction, so the second number is the money left. The message appears for a
  // free trip too, with 0 as the charge.
  GameManager::CreateMessage(FillPlaceholders(T("LBL_YOU_PAYD_FOR_TRIP"),
                                              {{"{1}", StaticUtils::FormatNumber(fTripChargeSum, "0")},
                                               {"{2}", StaticUtils::FormatNumber(user.UserMoney, "0.0")}}));
  // On the whole charge: a taxi or a flight to a base with a running stay adds a day too.
  if (!StaticUtils::HasPremiumAuto() && !bHasHouse && fTripChargeSum > 0) StaticUtils::AddTrip(iSelectedLocationId);
  // Base and world are already the new ones at this point.
  LocationsData::LoadCurrentLocation();
  FishingBaseController::SetFishForTournaments();
  // Saved once money, base, world and stay are all updated, and before the scene changes, so the
  // record holds the whole arrival.
  ConfigManager::SaveConfig();
  GameManager::SwitchScene(std::string(GameManager::SCENE_FISHING_BASE));
}
