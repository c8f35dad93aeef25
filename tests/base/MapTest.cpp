// The map played through the scripted driver: what the board shows and what
// a trip charges in each way of travel, the refusals, the worked routes, and
// a trip from the press of the start button to the arrival at the base.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "base/FishingBaseController.h"
#include "base/MapController.h"
#include "base/MapScene.h"
#include "locations/LocationsData.h"
#include "persistence/ConfigManager.h"
#include "ScreenFixture.h"

namespace {

const std::string kBoard = "Map/oInfoBoard/";
const std::string kField = "Map/MapField/";

// Takes a zero-based button index, while object names count from 1. The same seven markers serve
// both worlds, so Marker(4) taps btnLocation5, which is base 5 in the first world and base 12 (4 +
// 1 + 7) in the second.
std::string Marker(int button) { return kField + "btnLocation" + std::to_string(button + 1); }

class Map : public qmtest::ScreenTest {
 protected:
  // Level 60 and 500 coins cover the dearest trip in the charge table, 400 by plane, so a test
  // meets a refusal only after lowering one of them.
  Map() {
    User().UserLevel = 60;
    User().UserMoney = 500;
  }
  // Dereferences the live screen's instance, so call it after Open("3_Map").
  MapController& Controller() { return *MapController::Instance.Get(); }
  std::string Comment() { return Text(kBoard + "textComment"); }
  engine::Color CommentColour() { return Object(kBoard + "textComment").GetComponent<engine::Label>()->color; }
  // A failed ASSERT here ends this helper only. The calling test runs on, so later failures may
  // just follow from a tap that never landed.
  void Tap(const std::string& path) {
    const auto result = Run("tap " + path);
    ASSERT_TRUE(result.ok) << result.message;
  }
  // Runs frames until the trip has asked for the base screen.
  void UntilArrival() {
    // The frame cap turns a trip that never arrives into a failed assertion instead of an endless
    // loop. The longest wait checked here, the 60-unit walk, needs about 720 frames.
    for (int i = 0; i < 3000 && GameManager::GetCurrentSceneName() == "3_Map"; ++i) Engine().RunFrame();
    ASSERT_EQ(GameManager::GetCurrentSceneName(), "2_FishingBase");
  }
  // Locations count from 1 and the list from 0, so Stay(2) reads element 1, the same element that
  // the cases and tests below set directly.
  std::int64_t Stay(int location) { return User().UserTripEndTimeList[location - 1]; }
};

// ---- one table of the ways to travel and what each charges

struct ChargeCase {
  const char* name;
  std::function<void(ConfigData&)> setUp;
  // Steps are separated by a newline and run as one script, so the order matters: a mode button
  // comes after the marker.
  std::string taps;  // driver steps that choose the target and the mode
  // The id runs on across both worlds: 1 to 7 lie in the first and higher ones in the second.
  int target;
  std::string dayCost;
  std::string comment;
  float moneyAfter;  // from 500
  // One bought day adds 6172 to the stored value. It stays as it was when the trip costs nothing.
  std::int64_t stayAfter;
  std::string message;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in place of the
// struct's bytes, so it has to stay in the same namespace as ChargeCase.
void PrintTo(const ChargeCase& c, std::ostream* out) { *out << c.name; }

// Takes ready text because the two amounts are written differently: the charge as a whole number
// ("60") and the balance with one decimal ("440.0").
std::string Paid(const char* charge, const char* left) {
  return std::string("You have paid ") + charge + " coin(s) for the journey, you have " + left + " coin(s) lefts";
}

const std::string kWalk2 = "travel time on foot: 3 hours, free of charge";
const std::string kPrice10 = "Cost per day: 10 coins";
const std::string kCamper = "you have a camper, accommodation is free";
auto Nothing = [](ConfigData&) {};
// Returns a setup function that holds its own copy of the id, since it is called when the case
// runs, long after this call has returned.
auto Transport = [](int id) { return [id](ConfigData& u) { u.UserProperty->TransportId = id; }; };

// The strings and lambdas used here must stay above the table: namespace-scope objects in one file
// are initialised in order of definition. The charge is the day's cost plus the fare. Taxi pays 10
// + 50, leaving 440; Plane pays 100 + 300, leaving 100; RunningStayByTaxi pays the fare of 50
// alone, leaving 450, and its stay grows from 1000 to 7172.
const ChargeCase kChargeCases[] = {
    {"Walk", Nothing, "tap " + Marker(1), 2, kPrice10, kWalk2, 490, 6172, Paid("10", "490.0")},
    {"OwnBike", Transport(1), "tap " + Marker(1), 2, kPrice10, "travel time by bike: 1.2 hours, free of charge", 490,
     6172, Paid("10", "490.0")},
    {"OwnCar", Transport(2), "tap " + Marker(1), 2, kPrice10, "travel time by car: 0.2 hours, free of charge", 490,
     6172, Paid("10", "490.0")},
    {"Taxi", Nothing, "tap " + Marker(1) + "\ntap " + kBoard + "btnGoCar", 2, kPrice10,
     "you do not have a car, you'll take a taxi for 50 coins", 440, 6172, Paid("60", "440.0")},
    {"Plane", Nothing, "tap Map/btnWorld\ntap " + Marker(4), 12, "Cost per day: 100 coins",
     "you do not have a plane, fly for 300 coins", 100, 6172, Paid("400", "100.0")},
    // The own plane saves the fare only; the stay is charged and the board says so.
    {"OwnPlane", [](ConfigData& u) { u.HasAirplan = true; }, "tap Map/btnWorld\ntap " + Marker(4), 12,
     "Cost per day: 100 coins", "travel time by plane: 214.5 hours, free of charge", 400, 6172, Paid("100", "400.0")},
    {"TrailerByCar", Transport(3), "tap " + Marker(1), 2, kCamper, "travel time by car: 0.2 hours, free of charge",
     500, 0, Paid("0", "500.0")},
    // The trailer is the bed in every mode, and the board says so in every mode.
    {"TrailerOnFoot", Transport(3), "tap " + Marker(1) + "\ntap " + kBoard + "btnGoWalk", 2, kCamper, kWalk2, 500, 0,
     Paid("0", "500.0")},
    {"House", [](ConfigData& u) { u.UserProperty->HouseLocationIds = {2}; }, "tap " + Marker(1), 2,
     "you have a house here, accommodation is free", kWalk2, 500, 0, Paid("0", "500.0")},
    {"RunningStay", [](ConfigData& u) { u.UserTripEndTimeList[1] = 1000; }, "tap " + Marker(1), 2,
     "your stay here is already paid", kWalk2, 500, 1000, Paid("0", "500.0")},
    // A fare paid to a base with a running stay adds a day all the same.
    {"RunningStayByTaxi", [](ConfigData& u) { u.UserTripEndTimeList[1] = 1000; },
     "tap " + Marker(1) + "\ntap " + kBoard + "btnGoCar", 2, "your stay here is already paid",
     "you do not have a car, you'll take a taxi for 50 coins", 450, 7172, Paid("50", "450.0")},
    {"EconomyLevel5", [](ConfigData& u) { u.SkillEkonomy = 1500; }, "tap " + Marker(1), 2, "Cost per day: 5 coins",
     kWalk2, 495, 6172, Paid("5", "495.0")},
    {"EconomyLevel10", [](ConfigData& u) { u.SkillEkonomy = 5500; }, "tap " + Marker(1), 2, "Cost per day: 0 coins",
     kWalk2, 500, 0, Paid("0", "500.0")},
};

class MapCharge : public Map, public testing::WithParamInterface<ChargeCase> {};

TEST_P(MapCharge, TheBoardShowsWhatTheTripCharges) {
  const ChargeCase& c = GetParam();
  // The record is changed before the screen opens, so the map is built from the case's transport,
  // house and stays.
  c.setUp(User());
  Open("3_Map");
  auto result = Run(c.taps);
  ASSERT_TRUE(result.ok) << result.message;
  // The board is compared before the press, because a started trip hides it.
  EXPECT_EQ(Text(kBoard + "textDayCost"), c.dayCost);
  EXPECT_EQ(Comment(), c.comment);
  ASSERT_TRUE(Active(kBoard + "btnStartGo"));

  Tap(kBoard + "btnStartGo");
  UntilArrival();
  EXPECT_EQ(User().UserCurrentBase, c.target);
  EXPECT_EQ(User().UserCurrentWorld, c.target > 7 ? 2 : 1);
  EXPECT_FLOAT_EQ(User().UserMoney, c.moneyAfter);
  EXPECT_EQ(Stay(c.target), c.stayAfter);
  // This has to be an ASSERT: calling front() on an empty container is undefined behaviour.
  ASSERT_FALSE(GameManager::glMessage.empty());
  EXPECT_EQ(GameManager::glMessage.front().Text, c.message);
}

// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Modes, MapCharge, testing::ValuesIn(kChargeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- refusals

TEST_F(Map, TheLevelIsCheckedBeforeTheMoneyAndARunningStayLetsALowLevelThrough) {
  // Both refusals apply at once here, so seeing the level message proves which check comes first.
  User().UserLevel = 1;
  User().UserMoney = 0;
  Open("3_Map");
  Tap(Marker(1));
  // Drains the sounds of opening and choosing, so that the next call returns just what the start
  // button played.
  TakeSounds();
  Tap(kBoard + "btnStartGo");
  EXPECT_EQ(Comment(), "Your level is too low for this base.");
  EXPECT_EQ(CommentColour(), (engine::Color{1, 0, 0, 1}));
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_TRUE(Active(kBoard + "btnStartGo"));

  // Level 5 is enough for base 2, which leaves the missing coins as the reason. This refusal comes
  // after the tap sound, while the level refusal is silent.
  User().UserLevel = 5;
  Tap(kBoard + "btnStartGo");
  EXPECT_EQ(Comment(), "You do not have enough coins for this trip.");
  EXPECT_EQ(TakeSounds(), std::vector<std::string>{"Tap"});
  EXPECT_EQ(GameManager::GetCurrentSceneName(), "3_Map");

  // Level and coins are both too low again. The running stay at base 2 (element 1) waives the
  // level, and a free walk to a paid stay charges 0, which an empty purse can meet.
  User().UserLevel = 1;
  User().UserTripEndTimeList[1] = 300;
  Tap(kBoard + "btnGoWalk");  // the board is rebuilt for the running stay
  Tap(kBoard + "btnStartGo");
  UntilArrival();
  EXPECT_EQ(User().UserCurrentBase, 2);
  EXPECT_FLOAT_EQ(User().UserMoney, 0);
}

TEST_F(Map, CoinsEqualToTheChargeAreEnough) {
  // The exact boundary: the walk charges 10, so the balance must end at 0 and not be refused.
  User().UserMoney = 10;
  Open("3_Map");
  Tap(Marker(1));
  Tap(kBoard + "btnStartGo");
  UntilArrival();
  EXPECT_FLOAT_EQ(User().UserMoney, 0);
}

TEST_F(Map, BikeModeWithoutABikeHidesTheStartButton) {
  // Owning a car makes the map start in car mode, so the bike has to be chosen by hand to reach
  // the missing-bike case.
  User().UserProperty->TransportId = 2;
  Open("3_Map");
  Tap(Marker(1));
  EXPECT_EQ(Controller().sGoType, "GO_CAR");
  Tap(kBoard + "btnGoBike");
  EXPECT_EQ(Comment(), "you do not have a bike");
  EXPECT_FALSE(Active(kBoard + "btnStartGo"));
}

TEST_F(Map, AStrandedPlayerInTheFarWorldFliesHomeFree) {
  User().UserCurrentWorld = 2;
  User().UserCurrentBase = 8;
  // One coin short of the 300 fare, so the ordinary flight is refused and the free one home is the
  // way out.
  User().UserMoney = 299;
  Open("3_Map");
  EXPECT_EQ(Text("Map/btnWorld/txtWorldName"), "2. North America");

  // Switching to a world the player is not in clears the selection to 0, and the board falls back
  // to its prompt in red.
  Tap("Map/btnWorld");
  EXPECT_EQ(Controller().iSelectedLocationId, 0);
  EXPECT_EQ(Text(kBoard + "textDayCost"), "Choose a fishing base on the map");
  EXPECT_EQ(CommentColour(), Controller().colorRed);

  Tap(Marker(1));
  EXPECT_EQ(Comment(), "you do not have a plane, fly for 300 coins");
  Tap(kBoard + "btnStartGo");
  EXPECT_EQ(Comment(), "You do not have enough coins for this trip.");

  // Base 1 is the exception: its fare drops to 0 and no stay is charged either, so the 299 coins
  // remain and the stay stays at 0.
  Tap(Marker(0));
  EXPECT_EQ(Comment(), "you do not have a plane, fly for 0 coins");
  Tap(kBoard + "btnStartGo");
  EXPECT_EQ(User().UserCurrentBase, 1);  // the plane arrives in the press frame
  EXPECT_EQ(User().UserCurrentWorld, 1);
  EXPECT_FLOAT_EQ(User().UserMoney, 299);
  EXPECT_EQ(Stay(1), 0);
  EXPECT_FALSE(Active("Map/oMoving"));
  EXPECT_EQ(GameManager::glMessage.front().Text, Paid("0", "299.0"));
}

TEST_F(Map, ABaseOfTheOtherWorldIsReachedByPlaneOnly) {
  Open("3_Map");
  Tap("Map/btnWorld");
  // With the second world shown, this marker stands for base 8, not for the home base.
  Tap(Marker(0));
  EXPECT_EQ(Text(kBoard + "textDistance"), "12883 km");
  EXPECT_TRUE(Active(kBoard + "btnGoAir"));
  for (const char* mode : {"btnGoWalk", "btnGoBike", "btnGoCar"}) EXPECT_FALSE(Active(kBoard + mode)) << mode;
  EXPECT_EQ(Comment(), "you do not have a plane, fly for 300 coins");
  EXPECT_EQ(Controller().oMoveObj->sprite, "sAir");
  EXPECT_EQ(Object("Map/MapField").GetComponent<engine::Image>()->sprite, "sMapWorld2");
  // Start and target lie on different map pictures, so no line is drawn between them.
  EXPECT_FALSE(Active(kField + "uiLine"));

  // Back in the player's own world its base is selected again.
  Tap("Map/btnWorld");
  EXPECT_EQ(Controller().iSelectedLocationId, 1);
  EXPECT_EQ(Comment(), "Choose a fishing base on the map");
}

// ---- routes and trips

struct RouteCase {
  // Written to TransportId before the tap. The mode and icon the board picks follow from it.
  int transport;
  int button;
  const char* distance;
  const char* comment;
  const char* icon;
};

TEST_F(Map, TheWorkedRoutesFromTheHomeBase) {
  // The times follow from a steady speed in each mode: 12 km / 3 h = 4 km/h on foot, 25 / 2.5 = 10
  // by bike and 90 / 1.5 = 60 by car.
  const RouteCase routes[] = {
      {0, 1, "12.0 km", "travel time on foot: 3 hours, free of charge", "sWalk"},
      {1, 4, "25.0 km", "travel time by bike: 2.5 hours, free of charge", "sBike"},
      {2, 3, "90.0 km", "travel time by car: 1.5 hours, free of charge", "sCar"},
  };
  Open("3_Map");
  for (const RouteCase& r : routes) {
    // The transport changes while the map is open. Tapping a marker picks it up, so the screen is
    // not opened again.
    User().UserProperty->TransportId = r.transport;
    Tap(Marker(r.button));
    EXPECT_EQ(Text(kBoard + "textDistance"), r.distance);
    EXPECT_EQ(Comment(), r.comment);
    EXPECT_EQ(Controller().oMoveObj->sprite, r.icon);
  }
  // The route line joins the two markers' centres.
  Tap(Marker(1));
  const auto& line = Object(kField + "uiLine").geometry;
  // The line is as long as the markers are apart: 60 map units, and 60 / 5 gives the 12.0 km of
  // the first route.
  EXPECT_FLOAT_EQ(line.size.x, 60);
  EXPECT_FLOAT_EQ(line.size.y, 6);
  EXPECT_EQ(line.position, (engine::Vec2{-166, -138}));
  EXPECT_NEAR(line.rotation, -36.8699, 1e-3);
  // Red marks the base the player is at, blue the selected target and gray the rest. Element 0 is
  // base 1.
  EXPECT_EQ(Controller().aLocations[0]->color, Controller().markerRed);
  EXPECT_EQ(Controller().aLocations[1]->color, Controller().markerBlue);
  EXPECT_EQ(Controller().aLocations[2]->color, Controller().markerGray);
}

TEST_F(Map, NoPairOfMarkersLiesOnARoundingHalf) {
  // A distance whose fraction is almost exactly .5 could round either way on a tiny float
  // difference. Each pair is therefore kept more than 0.001 from a half under both divisors; 60 /
  // 5 = 12.0 lies 0.5 away.
  for (float divisor : {5.0f, 13.0f}) {
    for (std::size_t a = 0; a < MapScene::kMarkers.size(); ++a) {
      for (std::size_t b = a + 1; b < MapScene::kMarkers.size(); ++b) {
        const engine::Vec2 d = MapScene::kMarkers[a] - MapScene::kMarkers[b];
        const float km = std::sqrt(d.x * d.x + d.y * d.y) / divisor;
        EXPECT_GT(std::abs(km - std::floor(km) - 0.5f), 1e-3f) << a << "-" << b << " / " << divisor;
        // Markers 55 across never overlap.
        EXPECT_GE(std::sqrt(d.x * d.x + d.y * d.y), MapScene::kMarkerSize) << a << "-" << b;
      }
    }
  }
}

TEST_F(Map, AWalkCountsDownIgnoresPressesAndArrivesAtTheBase) {
  User().UserMoney = 100;
  // Both statics are emptied first, so the values checked at the end must have been filled in by
  // the arrival.
  FishingBaseController::FishIdTourBiggest = 0;
  LocationsData::LocArray = {};
  Open("3_Map");
  Tap(Marker(1));
  Tap(kBoard + "btnStartGo");
  EXPECT_TRUE(Active("Map/oMoving"));
  EXPECT_FALSE(Active("Map/oInfoBoard"));
  EXPECT_FALSE(Active("Map/btnWorld"));
  EXPECT_TRUE(Active(kField + "oMoveObj"));

  Tap(Marker(4));  // ignored while the icon moves
  EXPECT_EQ(Controller().iSelectedLocationId, 2);

  std::vector<std::string> statuses;
  int frames = 0;
  // The status is read before each frame and once more after the loop, so the list covers the trip
  // from the press to the arrival. The frame limit stops a trip that never ends.
  while (GameManager::GetCurrentSceneName() == "3_Map" && frames < 2000) {
    statuses.push_back(Text("Map/oMoving/txtMoveStatus"));
    Engine().RunFrame();
    ++frames;
  }
  statuses.push_back(Text("Map/oMoving/txtMoveStatus"));
  // 60 map units at 2.5 a second, a fixed step per frame of 1/30 s.
  EXPECT_NEAR(frames, 720, 2);
  EXPECT_EQ(statuses.back(), "0.0 km left to go");
  // Halfway through the frames about half of the 12.0 km is left, which shows that the count falls
  // evenly.
  EXPECT_EQ(statuses[statuses.size() / 2].substr(0, 2), "6.");

  EXPECT_EQ(User().UserCurrentBase, 2);
  EXPECT_FLOAT_EQ(User().UserMoney, 90);
  EXPECT_EQ(GameManager::glMessage.front().Text, Paid("10", "90.0"));
  EXPECT_EQ(Stay(2), 6172);
  ASSERT_EQ(LocationsData::LocArray.size(), 7u);
  EXPECT_EQ(LocationsData::LocArray[0].Id, 1);
  EXPECT_NE(FishingBaseController::FishIdTourBiggest, 0);
  // Reading the file back shows that the arrival also saved the record, not just changed it in
  // memory.
  const ConfigData saved = ConfigManager::ReadFromFile();
  EXPECT_EQ(saved.UserCurrentBase, 2);
  EXPECT_FLOAT_EQ(saved.UserMoney, 90);
  EXPECT_EQ(saved.UserTripEndTimeList[1], 6172);
}

TEST_F(Map, LeavingDuringATripChangesNothing) {
  User().UserMoney = 100;
  Open("3_Map");
  Tap(Marker(1));
  Tap(kBoard + "btnStartGo");
  // Leaves the trip far from its end, as the whole walk takes about 720 frames.
  Engine().RunFrames(100);
  Tap("Map/btnClose");
  EXPECT_EQ(GameManager::GetCurrentSceneName(), "2_FishingBase");
  // Further frames give a trip that was still running the chance to arrive. Charge, stay and new
  // base belong to the arrival, so all of them must be unchanged.
  Engine().RunFrames(10);
  EXPECT_EQ(User().UserCurrentBase, 1);
  EXPECT_FLOAT_EQ(User().UserMoney, 100);
  EXPECT_EQ(Stay(2), 0);
  EXPECT_TRUE(GameManager::glMessage.empty());
  EXPECT_EQ(ConfigManager::ReadFromFile().UserCurrentBase, 1);
}

TEST_F(Map, ImperialUnitsShowMiles) {
  User().UserMetricSystem = false;
  Open("3_Map");
  Tap(Marker(1));
  // The same 12.0 km route, converted to miles and shown to one decimal.
  EXPECT_EQ(Text(kBoard + "textDistance"), "7.5 mil");
  Tap(kBoard + "btnStartGo");
  // Looks for the unit and wording alone, as the number in front changes while the icon moves.
  EXPECT_NE(Text("Map/oMoving/txtMoveStatus").find(" mil left to go"), std::string::npos);
  UntilArrival();
  EXPECT_EQ(Text("Map/oMoving/txtMoveStatus"), "0.0 mil left to go");
}

}  // namespace

namespace {

// A damaged record whose base is no location still opens the map.
TEST_F(Map, ABaseThatIsNoLocationDrawsNoRoute) {
  // Location ids start at 1, so 0 matches none of them and the route has no starting marker.
  User().UserCurrentBase = 0;
  Open("3_Map");
  EXPECT_EQ(Text(kBoard + "textDayCost"), "Choose a fishing base on the map");
  Tap(Marker(1));
  EXPECT_FALSE(Active(kField + "uiLine"));
  // The target is still selected and named on the board, although no line can be drawn to it.
  EXPECT_EQ(Text(kBoard + "textTitle"), "2. Base " + GameManager::GetTranslate("LOCATION_NAME_2"));
}

}  // namespace
