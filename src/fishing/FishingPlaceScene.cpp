// The "3_FishingPlace" scene: one layout table of its elements, then the
// controllers. Positions are canvas units from the parent's centre, y up,
// on the 1080-wide canvas whose height follows the screen; the controllers
// move the elements whose places depend on the cast or the screen.

#include "fishing/FishingPlaceScene.h"

#include <array>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Media.h"
#include "fishing/FishingManager.h"
#include "fishing/FishingPlaceController.h"
#include "fishing/GestureManager.h"
#include "shell/GameManager.h"
#include "shell/ui/ScreenRatioBands.h"
#include "shell/ui/WorldUnits.h"

namespace {

enum class Kind {
  Node,    // a holder, drawn as nothing
  Image,   // a picture that takes no touches
  Label,   // a text
  Button,  // a picture that takes taps
};

struct Element {
  const char* name;
  const char* parent;  // "" for the scene's root
  Kind kind;
  engine::Vec2 position;
  engine::Vec2 size;
  const char* sprite = "";  // picture, or the label's first text
  bool active = true;
  float fontSize = 40;
};

using V = engine::Vec2;

// clang-format off
const Element kLayout[] = {
    // name                  parent            kind           position        size          picture            active
    {"Water",                "",               Kind::Node,    {0, 0},         {1080, 0}},
    {"WaterPanel",           "",               Kind::Node,    {0, 0},         {0, 0}},
    {"fishingPlacePoint",    "WaterPanel",     Kind::Node,    {0, 0},         {80, 80},     "",                false},
    {"imgCastPoint",         "fishingPlacePoint", Kind::Image, {0, 0},        {44, 44},     "CastPoint"},
    {"animatorPop",          "fishingPlacePoint", Kind::Image, {0, 30},       {36, 90},     "Poplavok"},

    {"oRodFeeder",           "",               Kind::Image,   {-156, -210},   {120, 720},   "RodFeeder",       false},
    {"oRodPoplavok",         "",               Kind::Image,   {-156, -210},   {120, 720},   "RodPoplavok",     false},
    {"oRodSpining",          "",               Kind::Image,   {-156, -210},   {120, 720},   "RodSpining",      false},
    {"ReelHandle",           "oRodFeeder",     Kind::Image,   {0, -240},      {90, 90},     "ReelHandle",      false},
    {"ReelHandle",           "oRodPoplavok",   Kind::Image,   {0, -240},      {90, 90},     "ReelHandle",      false},
    {"ReelHandle",           "oRodSpining",    Kind::Image,   {0, -240},      {90, 90},     "ReelHandle",      false},

    {"oScale",               "",               Kind::Image,   {320, 300},     {260, 260},   "Scale",           false},
    {"oScaleArrow",          "oScale",         Kind::Image,   {0, 0},         {16, 110},    "ScaleArrow"},
    {"oDepthmeter",          "",               Kind::Image,   {0, 300},       {300, 100},   "Depthmeter",      false},
    {"txtDepth",             "oDepthmeter",    Kind::Label,   {0, 0},         {280, 80}},
    {"txtDepthPro",          "oDepthmeter",    Kind::Label,   {0, 0},         {280, 80},    "",                false},

    {"btnMoveScreenLeft",    "",               Kind::Button,  {-360, 100},    {120, 160},   "ArrowLeft"},
    {"btnMoveScreenRight",   "",               Kind::Button,  {360, 100},     {120, 160},   "ArrowRight"},
    {"btnSpinSpeed",         "",               Kind::Button,  {0, 450},       {140, 140},   "BtnSpinSpeed",    false},
    {"txtSpinText",          "btnSpinSpeed",   Kind::Label,   {0, 0},         {120, 100},   "1"},
    {"btnRepair",            "",               Kind::Button,  {-400, 450},    {140, 140},   "BtnRepair",       false},
    {"btnSleepInCar",        "",               Kind::Button,  {0, 140},       {360, 130},   "Button",          false},
    {"Text",                 "btnSleepInCar",  Kind::Label,   {0, 0},         {340, 110}},
    {"TextPro",              "btnSleepInCar",  Kind::Label,   {0, 0},         {340, 110},   "",                false},
    {"btnMoveFishToCar",     "",               Kind::Button,  {0, -20},       {360, 130},   "Button",          false},
    {"Text",                 "btnMoveFishToCar", Kind::Label, {0, 0},         {340, 110}},
    {"TextPro",              "btnMoveFishToCar", Kind::Label, {0, 0},         {340, 110},   "",                false},
    {"btnRodOff",            "",               Kind::Button,  {-400, -600},   {150, 150},   "BtnRodOff",       false},
    {"btnKatuha",            "",               Kind::Button,  {360, -440},    {220, 220},   "BtnKatuha",       false},

    {"oRepair",              "",               Kind::Image,   {0, 100},       {820, 520},   "Panel",           false},
    {"txtRepairHeader",      "oRepair",        Kind::Label,   {0, 180},       {760, 80}},
    {"txtRepairHeaderPro",   "oRepair",        Kind::Label,   {0, 180},       {760, 80},    "",                false},
    {"txtRepair",            "oRepair",        Kind::Label,   {0, 40},        {760, 180}},
    {"txtRepairPro",         "oRepair",        Kind::Label,   {0, 40},        {760, 180},   "",                false},
    {"btnCloseRepair",       "oRepair",        Kind::Button,  {0, -170},      {200, 120},   "BtnClose"},

    {"oSuccessPanel",        "",               Kind::Image,   {0, 80},        {940, 900},   "Panel",           false},
    {"imgFish",              "oSuccessPanel",  Kind::Image,   {0, 230},       {520, 260},   ""},
    {"txtFish",              "oSuccessPanel",  Kind::Label,   {0, 40},        {880, 90}},
    {"txtFishPro",           "oSuccessPanel",  Kind::Label,   {0, 40},        {880, 90},    "",                false},
    {"txtFishComment",       "oSuccessPanel",  Kind::Label,   {0, -50},       {880, 80}},
    {"txtFishCommentPro",    "oSuccessPanel",  Kind::Label,   {0, -50},       {880, 80},    "",                false},
    {"btnTakeFish",          "oSuccessPanel",  Kind::Button,  {144, -300},    {373, 130},   "Button"},
    {"Text",                 "btnTakeFish",    Kind::Label,   {0, 0},         {340, 110}},
    {"TextPro",              "btnTakeFish",    Kind::Label,   {0, 0},         {340, 110},   "",                false},
    {"btnOutFish",           "oSuccessPanel",  Kind::Button,  {-230, -300},   {300, 130},   "Button"},
    {"Text",                 "btnOutFish",     Kind::Label,   {0, 0},         {280, 110}},
    {"TextPro",              "btnOutFish",     Kind::Label,   {0, 0},         {280, 110},   "",                false},
    {"btnDoNazivka",         "oSuccessPanel",  Kind::Button,  {-190, -300},   {300, 130},   "Button",          false},
    {"Image",                "btnDoNazivka",   Kind::Image,   {-100, 0},      {90, 90},     ""},
    {"Text",                 "btnDoNazivka",   Kind::Label,   {45, 0},        {190, 110}},
    {"TextPro",              "btnDoNazivka",   Kind::Label,   {45, 0},        {190, 110},   "",                false},
    {"btnShareFish",         "oSuccessPanel",  Kind::Button,  {360, 360},     {130, 130},   "BtnShare",        false},

    {"oSleepPanel",          "",               Kind::Image,   {0, 100},       {820, 460},   "Panel",           false},
    {"Header",               "oSleepPanel",    Kind::Node,    {0, 120},       {760, 100}},
    {"Text",                 "Header",         Kind::Label,   {0, 0},         {760, 100}},
    {"TextPro",              "Header",         Kind::Label,   {0, 0},         {760, 100},   "",                false},
    {"btnStopRest",          "oSleepPanel",    Kind::Button,  {0, -120},      {200, 120},   "BtnClose"},
    {"psRest",               "oSleepPanel",    Kind::Node,    {0, 0},         {0, 0}},
    {"oQuest",               "",               Kind::Image,   {0, 100},       {820, 520},   "Panel",           false},
    {"btnOk",                "oQuest",         Kind::Button,  {0, -170},      {200, 120},   "BtnOk"},
    {"oAskRating",           "",               Kind::Image,   {0, 100},       {820, 520},   "Panel",           false},
    {"oDailyBonus",          "",               Kind::Image,   {0, 100},       {820, 520},   "Panel",           false},
    {"Button",               "oDailyBonus",    Kind::Button,  {0, -170},      {200, 120},   "BtnOk"},
};
// clang-format on

// The water panel's origin below the canvas centre by screen ratio, tallest
// band first: every row's marker stays at least 30 units above the shore,
// a fish's ceiling of -0.6 world units lies between rows 0 and 1, and the
// markers sit on the rows that a touch at them resolves to.
constexpr std::array<float, 5> kWaterPanelDrop = {215, 225, 241, 265, 295};


engine::GameObject& Place(engine::GameObject& root, const Element& e,
                          std::vector<std::pair<const Element*, engine::GameObject*>>& made) {
  engine::GameObject* parent = &root;
  if (*e.parent != '\0') {
    // The latest element of that name: a child name such as "Text" recurs.
    for (auto it = made.rbegin(); it != made.rend(); ++it) {
      if (std::string_view(it->first->name) == e.parent) {
        parent = it->second;
        break;
      }
    }
  }
  engine::GameObject& o = parent->CreateChild(e.name);
  o.geometry.position = e.position;
  o.geometry.size = e.size;
  switch (e.kind) {
    case Kind::Node: break;
    case Kind::Image: o.AddComponent<engine::Image>(e.sprite).raycastTarget = false; break;
    case Kind::Label: {
      auto& label = o.AddComponent<engine::Label>(e.sprite);
      label.fontSize = e.fontSize;
      break;
    }
    case Kind::Button:
      o.AddComponent<engine::Image>(e.sprite);
      o.AddComponent<engine::Button>();
      break;
  }
  o.SetActive(e.active);
  made.emplace_back(&e, &o);
  return o;
}

}  // namespace

float FishingPlaceWaterPanelDrop(float screenRatio) {
  return ScreenRatioBands::Pick(screenRatio, kWaterPanelDrop);
}

void BuildFishingPlace(engine::Engine& engine) {
  const engine::Vec2 canvas = engine.CanvasSize();
  engine::GameObject& root = engine.CreateObject("FishingPlace");
  root.geometry.size = canvas;

  // The background first, so everything else lies above it; it is seven
  // world units wider than the canvas, the room the arrows scroll through.
  engine::GameObject& bg = root.CreateChild("ImgBg");
  bg.geometry.size = {canvas.x + 7 * kWorldUnit, canvas.y};
  auto& bgImage = bg.AddComponent<engine::Image>("FishingBg1");
  bgImage.raycastTarget = false;

  std::vector<std::pair<const Element*, engine::GameObject*>> made;
  for (const Element& e : kLayout) Place(root, e, made);

  const auto find = [&root](const char* name) { return root.FindDescendant(name); };
  engine::GameObject& water = *find("Water");
  water.geometry.size = canvas;
  water.AddComponent<engine::Collider2D>();
  water.AddComponent<GestureManager>();
  find("WaterPanel")->geometry.position.y = -FishingPlaceWaterPanelDrop(GameManager::fScreenRatio);
  find("animatorPop")->AddComponent<engine::Animator>();
  find("btnKatuha")->AddComponent<ButtonKatuhaManager>();
  find("psRest")->AddComponent<engine::ParticleEffect>().loop = true;

  for (const char* rodName : {"oRodFeeder", "oRodPoplavok", "oRodSpining"}) {
    engine::GameObject& rod = *find(rodName);
    rod.AddComponent<engine::Animator>();
    auto& source = rod.AddComponent<engine::AudioSource>();
    source.loop = true;
    rod.AddComponent<RodObject>().handler = rod.Find("ReelHandle");
    rod.Find("ReelHandle")->AddComponent<engine::Animator>();
  }

  BuildCatchElements(root);
  auto& place = root.AddComponent<FishingPlaceController>();
  place.ImgBg = &bgImage;
  root.AddComponent<FishingManager>();
}
