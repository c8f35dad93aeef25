// The "3_FishingPlace" scene: one layout table of its elements, then the
// controllers. Positions are canvas units from the parent's centre, y up,
// on the 1080-wide canvas whose height follows the screen; the controllers
// move the elements whose places depend on the cast or the screen.

#include "fishing/FishingPlaceScene.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "assets/FishingLooks.h"
#include "engine/Engine.h"
#include "engine/Media.h"
#include "fishing/FishingManager.h"
#include "fishing/FishingPlaceController.h"
#include "fishing/FishingPlaceView.h"
#include "fishing/GestureManager.h"
#include "panel/PlayerPanelLayout.h"
#include "shell/GameManager.h"
#include "shell/ui/ScreenLayout.h"
#include "shell/ui/ScreenRatioBands.h"
#include "shell/ui/WorldUnits.h"

namespace {

using ui::Kind;
using ui::kCentre;

// Texts on the light dialog panels.
constexpr engine::Color kInk = ui::kDarkText;

// The buttons at the bottom of the place: the rod-off button stands lower on
// screens taller than 3:2. On short screens both rise just enough to keep
// this gap above the player panel's bottom row, so a tap meant for one never
// lands on the other.
constexpr float kRodOffTallY = -600;
constexpr float kRodOffShortY = -540;
constexpr float kRodOffSize = 150;
constexpr float kReelY = -440;
constexpr float kReelSize = 220;
constexpr float kBottomRowClearance = 10;
// The rod in hand's picture; its butt and reel lie at the lower edge.
constexpr float kRodW = 360, kRodH = 720;
// The catch panel; on short screens it stands lower, clear of the top bar.
constexpr float kSuccessY = 80, kSuccessW = 940, kSuccessH = 900;
constexpr float kTopBarClearance = 10;
// The bait button's caption moves right and narrows, clear of its picture.
constexpr float kBaitCaptionShift = 45;
constexpr float kBaitCaptionNarrowing = 100;

// The float: its picture's shape, at least 60 units of it above the water,
// lifted so its water line lies on the marker.
constexpr float kFloatW = 64, kFloatH = 160;
constexpr float kFloatLift = kFloatH * static_cast<float>(assets::kFloatWaterLine - 0.5);

// clang-format off
// Every element, parent rows first; positions from the centre of the parent.
constexpr ui::Element kLayout[] = {
    // name                parent                        kind            anchor   position      size          picture
    {"Water",              "",                           Kind::Panel,    kCentre, {0, 0},       {1080, 0}},
    {"WaterPanel",         "",                           Kind::Panel,    kCentre, {0, 0},       {0, 0}},
    {"fishingPlacePoint",  "WaterPanel",                 Kind::Panel,    kCentre, {0, 0},       {80, 80}},
    {"imgCastPoint",       "WaterPanel/fishingPlacePoint", Kind::Image,  kCentre, {0, 0},       {44, 44},     "CastPoint"},
    // The float meets the water at the marker's centre.
    {"animatorPop",        "WaterPanel/fishingPlacePoint", Kind::Image,  kCentre, {0, kFloatLift}, {kFloatW, kFloatH}, "Poplavok"},
    {"oFishingLine",       "",                           Kind::Panel,    kCentre, {0, 0},       {0, 0}},
    {"oSplash",            "",                           Kind::Image,    kCentre, {0, 0},       {220, 132},   "Splash"},

    {"oRodFeeder",         "",                           Kind::Image,    kCentre, {-156, -210}, {kRodW, kRodH},   "RodFeeder"},
    {"oRodPoplavok",       "",                           Kind::Image,    kCentre, {-156, -210}, {kRodW, kRodH},   "RodPoplavok"},
    {"oRodSpining",        "",                           Kind::Image,    kCentre, {-156, -210}, {kRodW, kRodH},   "RodSpining"},
    {"ReelHandle",         "oRodFeeder",                 Kind::Image,    kCentre, {0, -240},    {90, 90},     "ReelHandle"},
    {"ReelHandle",         "oRodPoplavok",               Kind::Image,    kCentre, {0, -240},    {90, 90},     "ReelHandle"},
    {"ReelHandle",         "oRodSpining",                Kind::Image,    kCentre, {0, -240},    {90, 90},     "ReelHandle"},

    {"oCastFlight",        "",                           Kind::Image,    kCentre, {0, 0},       {72, 72},     "FlyFeeder"},

    {"oScale",             "",                           Kind::Image,    kCentre, {320, 300},   {260, 260},   "Scale"},
    // The needle turns about its foot, at the dial's centre, and reaches the scale's inner edge.
    {"oScaleArrow",        "oScale",                     Kind::Image,    kCentre, {0, 0},       {22, 106},    "ScaleArrow",
     {1, 1, 1, 1}, 40, engine::TextAlign::Center, {0.5f, 0.1f}},
    {"oDepthmeter",        "",                           Kind::Image,    kCentre, {0, 300},     {300, 100},   "Depthmeter"},
    {"txtDepth",           "oDepthmeter",                Kind::Text,     kCentre, {0, 0},       {280, 80}},

    {"btnMoveScreenLeft",  "",                           Kind::Tappable, kCentre, {-360, 100},  {120, 160},   "ArrowLeft"},
    {"btnMoveScreenRight", "",                           Kind::Tappable, kCentre, {360, 100},   {120, 160},   "ArrowRight"},
    {"btnSpinSpeed",       "",                           Kind::Tappable, kCentre, {0, 450},     {140, 140},   "BtnSpinSpeed"},
    // The speed's digit at the button's lower right, clear of the dial's needle, at a caption's size.
    {"txtSpinText",        "btnSpinSpeed",               Kind::Label,    kCentre, {50, -46},    {64, 64},     {}, kInk, 44},
    {"btnRepair",          "",                           Kind::Tappable, kCentre, {-400, 450},  {140, 140},   "BtnRepair"},
    {"btnSleepInCar",      "",                           Kind::Button,   kCentre, {0, 140},     {420, 130},   "Button"},
    {"btnMoveFishToCar",   "",                           Kind::Button,   kCentre, {0, -20},     {420, 130},   "Button"},
    {"btnRodOff",          "",                           Kind::Tappable, kCentre, {-400, kRodOffTallY}, {kRodOffSize, kRodOffSize}, "BtnRodOff"},
    {"btnKatuha",          "",                           Kind::Tappable, kCentre, {360, kReelY}, {kReelSize, kReelSize}, "BtnKatuha"},

    {"oRepair",            "",                           Kind::Image,    kCentre, {0, 100},     {860, 560},   "Panel"},
    {"txtRepairHeader",    "oRepair",                    Kind::Text,     kCentre, {0, 200},     {780, 80},    {}, kInk, ui::Title(46)},
    {"txtRepair",          "oRepair",                    Kind::Text,     kCentre, {0, 30},      {780, 220},   {}, kInk},
    {"btnCloseRepair",     "oRepair",                    Kind::Tappable, kCentre, {0, -190},    {200, 120},   "BtnClose"},

    {"oSuccessPanel",      "",                           Kind::Image,    kCentre, {0, kSuccessY}, {kSuccessW, kSuccessH}, "Panel"},
    {"imgFish",            "oSuccessPanel",              Kind::Image,    kCentre, {0, 230},     {520, 260}},
    {"txtFish",            "oSuccessPanel",              Kind::Text,     kCentre, {0, 40},      {880, 90},    {}, kInk},
    {"txtFishComment",     "oSuccessPanel",              Kind::Text,     kCentre, {0, -50},     {880, 80},    {}, kInk},
    {"btnTakeFish",        "oSuccessPanel",              Kind::Button,   kCentre, {kTakeFishX, -300}, {kTakeFishW, 130}, "Button"},
    {"btnOutFish",         "oSuccessPanel",              Kind::Button,   kCentre, {-230, -300}, {300, 130},   "Button"},
    {"btnDoNazivka",       "oSuccessPanel",              Kind::Button,   kCentre, {-190, -300}, {300, 130},   "Button"},
    {"Image",              "oSuccessPanel/btnDoNazivka", Kind::Image,    kCentre, {-100, 0},    {80, 80}},
    {"btnShareFish",       "oSuccessPanel",              Kind::Tappable, kCentre, {360, 360},   {130, 130},   "BtnShare"},

    {"oSleepPanel",        "",                           Kind::Image,    kCentre, {0, 100},     {820, 460},   "Panel"},
    {"Header",             "oSleepPanel",                Kind::Panel,    kCentre, {0, 120},     {760, 100}},
    {"Text",               "oSleepPanel/Header",         Kind::Text,     kCentre, {0, 0},       {760, 100},   {}, kInk},
    {"btnStopRest",        "oSleepPanel",                Kind::Tappable, kCentre, {0, -120},    {200, 120},   "BtnClose"},
    {"psRest",             "oSleepPanel",                Kind::Panel,    kCentre, {0, 0},       {0, 0}},
    {"oQuest",             "",                           Kind::Image,    kCentre, {0, 100},     {820, 680},   "Panel"},
    {"btnOk",              "oQuest",                     Kind::Tappable, kCentre, {0, -250},    {200, 120},   "BtnOk"},
    {"Text",               "oQuest/btnOk",               Kind::Text,     kCentre, {0, 0},       {180, 90}},
    {"oAskRating",         "",                           Kind::Image,    kCentre, {0, 100},     {820, 520},   "Panel"},
    {"oDailyBonus",        "",                           Kind::Image,    kCentre, {0, 100},     {820, 520},   "Panel"},
    {"Button",             "oDailyBonus",                Kind::Tappable, kCentre, {0, -170},    {200, 120},   "BtnOk"},
    {"Text",               "oDailyBonus/Button",         Kind::Text,     kCentre, {0, 0},       {180, 90}},
};
// clang-format on

// Shown only when the game shows them.
constexpr std::string_view kHiddenAtStart[] = {
    "fishingPlacePoint", "oFishingLine", "oSplash", "oCastFlight", "oRodFeeder", "oRodPoplavok", "oRodSpining", "ReelHandle", "oScale", "oDepthmeter",
    "btnSpinSpeed", "btnRepair", "btnSleepInCar", "btnMoveFishToCar", "btnRodOff", "btnKatuha", "oRepair",
    "oSuccessPanel", "btnDoNazivka", "btnShareFish", "oSleepPanel", "oQuest", "oAskRating", "oDailyBonus"};

// Pictures over the water that a tap goes through.
constexpr std::string_view kSeeThrough[] = {"imgCastPoint", "animatorPop", "oSplash", "oCastFlight", "oRodFeeder", "oRodPoplavok", "oRodSpining",
                                            "ReelHandle", "oScale", "oScaleArrow", "oDepthmeter"};

// The water panel's origin below the canvas centre by screen ratio, tallest
// band first: every row's marker stays at least 30 units above the shore,
// a fish's ceiling of -0.6 world units lies between rows 0 and 1, and the
// markers sit on the rows that a touch at them resolves to.
constexpr std::array<float, 5> kWaterPanelDrop = {215, 225, 241, 265, 295};

// How far a button at canvas y `y` (from the centre) of height `height`
// rises: by the banner's strip, as the panel's bottom row does, and further
// where the row's top (with the gap) would still reach its lower edge.
float LowButtonLift(const engine::Engine& engine, float y, float height) {
  const float rowTop = ui::ScreenArea(engine).y + PlayerPanelLayout::kBottomRowHeight + kBottomRowClearance;
  const float lowerEdge = engine.CanvasSize().y / 2 + y - height / 2;
  return std::max(ui::BottomStrip(engine), rowTop - lowerEdge);
}

}  // namespace

float FishingPlaceWaterPanelDrop(float screenRatio) {
  return ScreenRatioBands::Pick(screenRatio, kWaterPanelDrop);
}

float FishingPlaceRodOffY(float screenRatio) { return screenRatio > 1.5f ? kRodOffTallY : kRodOffShortY; }

float FishingPlaceRodOffLift(const engine::Engine& engine, float screenRatio) {
  return LowButtonLift(engine, FishingPlaceRodOffY(screenRatio), kRodOffSize);
}

float FishingPlaceReelLift(const engine::Engine& engine) { return LowButtonLift(engine, kReelY, kReelSize); }

float FishingPlaceRodLift(const engine::Engine& engine, float rodY) {
  const float rowTop = ui::ScreenArea(engine).y + PlayerPanelLayout::kBottomRowHeight + kBottomRowClearance;
  const float butt = engine.CanvasSize().y / 2 + rodY - kRodH / 2;
  return std::max(0.0f, rowTop - butt);
}

void BuildFishingPlace(engine::Engine& engine) {
  const engine::Vec2 canvas = engine.CanvasSize();
  engine::GameObject& root = engine.CreateObject("FishingPlace");
  root.geometry.size = canvas;

  // The background first, so everything else lies above it; it is seven
  // world units wider than the canvas, the room the arrows scroll through.
  engine::GameObject& bg = root.CreateChild("ImgBg");
  bg.geometry.size = {canvas.x + 7 * kWorldUnit, canvas.y};
  auto& bgImage = bg.AddComponent<engine::Image>("aBg1");
  bgImage.raycastTarget = false;

  ui::Build(root, kLayout);
  // Names that recur (a rod's reel handle) are all reached by a walk of the tree.
  const std::function<void(engine::GameObject&)> settle = [&settle](engine::GameObject& o) {
    for (std::string_view name : kSeeThrough) {
      if (o.Name() == name) o.GetComponent<engine::Image>()->raycastTarget = false;
    }
    for (std::size_t i = 0; i < o.ChildCount(); ++i) settle(o.Child(i));
    for (std::string_view name : kHiddenAtStart) {
      if (o.Name() == name) o.SetActive(false);
    }
  };
  settle(root);

  const auto find = [&root](const char* name) { return root.FindDescendant(name); };
  engine::GameObject& water = *find("Water");
  water.geometry.size = canvas;
  water.AddComponent<engine::Collider2D>();
  water.AddComponent<GestureManager>();
  find("WaterPanel")->geometry.position.y = -FishingPlaceWaterPanelDrop(GameManager::fScreenRatio);
  find("animatorPop")->AddComponent<engine::Animator>();
  find("oFishingLine")->AddComponent<engine::LineStrip>();
  find("oSplash")->AddComponent<engine::Animator>();
  find("btnKatuha")->AddComponent<ButtonKatuhaManager>();
  find("btnKatuha")->geometry.position.y += FishingPlaceReelLift(engine);
  const engine::Rect area = ui::ScreenArea(engine);
  const float underTopBar = area.y + area.height - PlayerPanelLayout::kTopBarHeight - kTopBarClearance - canvas.y / 2;
  find("oSuccessPanel")->geometry.position.y = std::min(kSuccessY, underTopBar - kSuccessH / 2);
  find("psRest")->AddComponent<engine::ParticleEffect>().loop = true;
  // A light rim keeps the dark digit readable over the green button and the water.
  if (auto* digit = find("txtSpinText")->GetComponent<engine::Label>()) {
    digit->bold = true;
    digit->outlineColor = {1, 1, 1, 1};
    digit->outlineWidth = 0.14f;
  }

  for (const char* rodName : {"oRodFeeder", "oRodPoplavok", "oRodSpining"}) {
    engine::GameObject& rod = *find(rodName);
    rod.AddComponent<engine::Animator>();
    auto& source = rod.AddComponent<engine::AudioSource>();
    source.loop = true;
    rod.AddComponent<RodObject>().handler = rod.Find("ReelHandle");
    rod.Find("ReelHandle")->AddComponent<engine::Animator>();
  }

  // The bait button's caption keeps clear of its picture at the left end.
  for (const char* pair : {"Text", "TextPro"}) {
    if (engine::GameObject* caption = find("btnDoNazivka")->Find(pair)) {
      caption->geometry.position.x += kBaitCaptionShift;
      caption->geometry.size.x -= kBaitCaptionNarrowing;
    }
  }

  BuildCatchElements(root);
  auto& place = root.AddComponent<FishingPlaceController>();
  place.ImgBg = &bgImage;
  root.AddComponent<FishingManager>();
  // After the controller, so each frame shows the state it has just set.
  root.AddComponent<FishingPlaceView>();
}
