// The fishing place's elements for the catch and the place's clocks: the
// markers and the pearl find on the success panel, the task, daily-bonus and
// rating dialogs' contents, the darkness, the soup icons, the stay label,
// the level-up effect and the tutorial's hint hands. One layout table, added
// to the scene after its own elements; positions from the parent's centre.

#include "fishing/FishingPlaceScene.h"

#include <string>

#include "engine/Engine.h"
#include "engine/Media.h"
#include "fishing/HintHands.h"
#include "shell/ui/ScreenLayout.h"

namespace {

using ui::Kind;
using ui::kCentre;
using ui::kTop;
using ui::kTopLeft;

constexpr engine::Color kBlack{0, 0, 0, 0};
// Texts on the light dialog panels.
constexpr engine::Color kInk = ui::kDarkText;
// The backing of a white label over the scene, as the panel's bars.
constexpr engine::Color kDim{0.1f, 0.14f, 0.2f, 0.6f};

// clang-format off
constexpr ui::Element kCatchLayout[] = {
    // name              parent                  kind            anchor     position       size          picture
    {"imgIsGross",       "oSuccessPanel",        Kind::Image,    kCentre,   {-360, 360},   {130, 130},   "sPrizeFishType"},
    {"imgIsKlad",        "oSuccessPanel",        Kind::Image,    kCentre,   {-60, -160},   {64, 64},     "sPearl"},
    {"txtKladAmount",    "oSuccessPanel/imgIsKlad", Kind::Label, kCentre,   {110, 0},      {120, 80},    {}, kInk},

    {"Title",            "oQuest",               Kind::Text,     kCentre,   {0, 270},      {760, 80},    {}, kInk, ui::Title(46)},
    {"TargetImage",      "oQuest",               Kind::Image,    kCentre,   {-290, 140},   {200, 100}},
    {"TargetText",       "oQuest",               Kind::Text,     kCentre,   {90, 140},     {560, 160},   {}, kInk},
    {"PrizeImage",       "oQuest",               Kind::Image,    kCentre,   {-290, -40},   {100, 100}},
    {"PrizeText",        "oQuest",               Kind::Text,     kCentre,   {90, -40},     {560, 180},   {}, kInk},

    {"Text",             "oDailyBonus",          Kind::Text,     kCentre,   {0, 60},       {760, 260},   {}, kInk},

    {"Title",            "oAskRating",           Kind::Text,     kCentre,   {0, 110},      {760, 220},   {}, kInk},
    {"btnOk",            "oAskRating",           Kind::Button,   kCentre,   {-190, -160},  {340, 130},   "Button"},
    {"btnNo",            "oAskRating",           Kind::Button,   kCentre,   {190, -160},   {340, 130},   "Button"},

    // Under the top bar of the player panel.
    {"oSoups",           "",                     Kind::Panel,    kTop,      {0, -330},     {600, 110}},
    {"oSoupPower",       "oSoups",               Kind::Image,    kCentre,   {-240, 0},     {100, 100},   "sSPower"},
    {"Text",             "oSoups/oSoupPower",    Kind::Label,    kCentre,   {0, -30},      {100, 40}},
    {"oSoupExp",         "oSoups",               Kind::Image,    kCentre,   {-120, 0},     {100, 100},   "sSExp"},
    {"Text",             "oSoups/oSoupExp",      Kind::Label,    kCentre,   {0, -30},      {100, 40}},
    {"oSoupLuck",        "oSoups",               Kind::Image,    kCentre,   {0, 0},        {100, 100},   "sSLuck"},
    {"Text",             "oSoups/oSoupLuck",     Kind::Label,    kCentre,   {0, -30},      {100, 40}},
    {"oSoupBodrost",     "oSoups",               Kind::Image,    kCentre,   {120, 0},      {100, 100},   "sSBodrost"},
    {"Text",             "oSoups/oSoupBodrost",  Kind::Label,    kCentre,   {0, -30},      {100, 40}},
    {"oSoupAccuracy",    "oSoups",               Kind::Image,    kCentre,   {240, 0},      {100, 100},   "sSAccuracy"},
    {"Text",             "oSoups/oSoupAccuracy", Kind::Label,    kCentre,   {0, -30},      {100, 40}},

    // Its left edge moves by the screen's shape; the label keeps a margin. A
    // dim strip behind the white label keeps it readable over a light sky.
    {"oTimeLeft",        "",                     Kind::Image,    kTopLeft,  {0, -460},     {560, 80},    {}, kDim, 40,
     engine::TextAlign::Center, {0, 0.5f}},
    {"txtTripTimeLeft",  "oTimeLeft",            Kind::Text,     kCentre,   {30, 0},       {460, 70},    {}, {1, 1, 1, 1}, 36,
     engine::TextAlign::Left},

    {"psLevelUp",        "",                     Kind::Panel,    kCentre,   {0, 200},      {600, 600}},
};

// The tutorial's hint hands, on a root of their own that lies above the
// player panel: a hand points at the panel's buttons and its rods tab too.
constexpr ui::Element kHintLayout[] = {
    {"oTutHandOpenRod",  "",                     Kind::Image,    kCentre,   {-268, -760},  {160, 160},   "sTutHand"},
    // Beside the rods tab's take-rod button, pointing at it; its place is set when it shows.
    {"oTutHandTakeRod",  "",                     Kind::Image,    kCentre,   {360, -600},   {160, 160},   "sTutHand"},
    {"oTutHandRodCast",  "",                     Kind::Image,    kCentre,   {0, -100},     {160, 160},   "sTutHand"},
    {"oTutHandPull",     "",                     Kind::Image,    kCentre,   {410, -576},   {160, 160},   "sTutHand"},
    {"oTutHandTakeFish", "",                     Kind::Image,    kCentre,   {144, -300},   {160, 160},   "sTutHand"},
    {"oTutRodOff",       "",                     Kind::Image,    kCentre,   {-400, -550},  {160, 160},   "sTutHand"},
    {"oTutHandTakeOut",  "",                     Kind::Image,    kCentre,   {-450, 750},   {160, 160},   "sTutHand"},
};

// The picture points up; these hands lie above what they point at.
constexpr std::string_view kPointingDown[] = {"oTutHandOpenRod", "oTutRodOff", "oTutHandPull"};
// clang-format on

constexpr std::string_view kHiddenAtStart[] = {
    "oSuccessPanel/imgIsGross", "oSuccessPanel/imgIsKlad", "oSoups/oSoupPower", "oSoups/oSoupExp",
    "oSoups/oSoupLuck",         "oSoups/oSoupBodrost",     "oSoups/oSoupAccuracy", "oTimeLeft"};

}  // namespace

void BuildCatchElements(engine::GameObject& root) {
  // The darkness lies over the background and under everything else: it is
  // the background's child, as wide as the background it scrolls with.
  if (engine::GameObject* bg = root.Find("ImgBg")) {
    engine::GameObject& dark = bg->CreateChild("oDarkness");
    dark.geometry.size = bg->geometry.size;
    auto& image = dark.AddComponent<engine::Image>("");
    image.color = kBlack;
    image.raycastTarget = false;
  }
  ui::Build(root, kCatchLayout);
  for (std::string_view path : kHiddenAtStart) ui::RequireObject(root, path).SetActive(false);
  ui::Require<engine::Image>(root, "oTimeLeft").raycastTarget = false;
  // A short burst of stars over the success panel.
  ui::RequireObject(root, "psLevelUp").AddComponent<engine::ParticleEffect>().duration = 2;
}

engine::GameObject& BuildHintHands(engine::Engine& engine) {
  engine::GameObject& root = engine.CreateObject(std::string(kHintRootName));
  root.geometry.size = engine.CanvasSize();
  ui::Build(root, kHintLayout);
  for (const ui::Element& hand : kHintLayout) {
    engine::GameObject& o = ui::RequireObject(root, hand.name);
    // Taps go through to what the hand points at.
    o.GetComponent<engine::Image>()->raycastTarget = false;
    o.SetActive(false);
  }
  for (std::string_view name : kPointingDown) ui::RequireObject(root, name).geometry.scale.y = -1;
  ui::RequireObject(root, "oTutHandTakeRod").geometry.rotation = 90;
  root.AddComponent<HintHands>();
  return root;
}
