#pragma once

// The map screen: pick a base of either world, read what the trip costs and
// how long it takes, and travel there on foot, by bike, by car or taxi, or by
// plane. The icon walks the route line at a fixed step per frame; the plane
// arrives at once. Arrival moves the player, charges the trip, pays a day of
// stay where one was charged, saves and returns to the base.

#include <array>
#include <string>
#include <string_view>

#include "engine/Geometry.h"
#include "engine/InstanceSlot.h"
#include "engine/Object.h"
#include "engine/Ui.h"
#include "shell/ui/ScreenLayout.h"

class Location;

class MapController : public engine::Behaviour {
 public:
  static inline engine::InstanceSlot<MapController> Instance;

  static constexpr std::string_view GO_WALK = "GO_WALK";
  static constexpr std::string_view GO_BIKE = "GO_BIKE";
  static constexpr std::string_view GO_CAR = "GO_CAR";
  static constexpr std::string_view GO_AIR = "GO_AIR";
  static constexpr int kTaxiFare = 50;
  static constexpr int kFlightInWorld = 100;
  static constexpr int kFlightToOtherWorld = 300;
  // Map units per second of the moving icon.
  static constexpr float kWalkRate = 2.5f;
  static constexpr float kBikeRate = 6;
  static constexpr float kCarRate = 25;

  // What a night at the location costs: DayPrice less 10 % per level of the
  // economy skill, free at the top level. The board shows it and a trip
  // charges it.
  static float StayPrice(const Location& location);

  // The moving icon's pictures by mode.
  std::string sWalk = "sWalk";
  std::string sBike = "sBike";
  std::string sCar = "sCar";
  std::string sAir = "sAir";

  // Found at set-up.
  engine::Button* btnGoWalk = nullptr;
  engine::Button* btnGoBike = nullptr;
  engine::Button* btnGoCar = nullptr;
  engine::Button* btnGoAir = nullptr;
  engine::Button* btnStartGo = nullptr;
  engine::Button* btnClose = nullptr;
  engine::Button* btnWorld = nullptr;
  engine::GameObject* oInfoBoard = nullptr;
  engine::GameObject* oMoving = nullptr;
  engine::Image* oMoveObj = nullptr;
  engine::GameObject* oPanelIcon = nullptr;
  engine::GameObject* uiLine = nullptr;
  engine::Image* oMapField = nullptr;
  std::array<engine::Image*, 7> aLocations{};
  std::array<LabelPair, 7> aTexts{};
  LabelPair txtMoveStatus, txtWorldName, txtWorldNameComment, textDayCost, textComment, textTitle, textMinLevel,
      textDistance, btnStartGoText, btnCloseText;

  int iSelectedLocationId = 0;
  int iCurrentWorld = 1;
  std::string sGoType;
  bool bMovingStarted = false;
  bool bHasHouse = false;
  engine::Vec2 posFrom;
  engine::Vec2 posTo;
  float tripSpeed = 0;
  float fTripChargeSum = 0;

  engine::Color colorBlue{100 / 255.f, 190 / 255.f, 233 / 255.f, 1};
  engine::Color colorWhite{1, 1, 1, 1};
  engine::Color colorRed{1, 0, 0, 1};
  engine::Color markerRed{1, 51 / 255.f, 51 / 255.f, 1};
  engine::Color markerBlue{0, 149 / 255.f, 1, 1};
  engine::Color markerGray{1, 1, 1, 1};

  void InitWorld();
  void SetLocationsButtons(bool bWithText);
  void PressLocationButton(int locIdx);
  void SelectLocation(int LocationId);
  void DrawUILine(const engine::GameObject& from, const engine::GameObject& to);
  void initMapInfoBlock(std::string_view sTrevelType);
  int GetAirPrice(int world, int locationId) const;
  void MoveToLocation();
  void CompleteMovingToLocation();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void FindElements();
  void BindHandlers();
  void ShowComment(const std::string& text, engine::Color color);
  void ShowWorld(int world);
  engine::GameObject* Marker(int locationId) const;
};
