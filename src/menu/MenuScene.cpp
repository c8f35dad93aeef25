/*
 * Builds the menu's object tree from one compile-time layout table, then adds the behaviour the
 * table cannot express. BuildMenuScene creates the root, lets ui::Build turn the rows into
 * objects, and from there finds what it needs by name, so a name used in kLayout, kSlideIns or
 * kHiddenAtStart has to change in step everywhere. Hidden panels, slide-in paths and the
 * controller follow in that order, once the objects exist. Many constants depend on each other,
 * since sizes, pitches and start positions are worked out against the same canvas.
 */
#include "menu/MenuScene.h"

#include <array>
#include <string>

#include "engine/Engine.h"
#include "menu/MenuController.h"
#include "services/AdMediation.h"
#include "shell/ui/CoverCanvas.h"
#include "shell/ui/FollowPath.h"
#include "shell/ui/MovementPath.h"

namespace menu {

namespace {

using engine::Color;
using engine::TextAlign;
using engine::Vec2;
using ui::Element;
using enum ui::Kind;

// ---- the layout table
// Canvas units. The root covers the safe area (1080 wide, 1440 to 2520 high
// by aspect), so the elements hang from its edges and its centre: the corner
// lines from the top, the logo, the buttons and the settings panel from the
// centre, the social row from the bottom, clear of the banner strip.

using ui::kBottom;
using ui::kCentre;
using ui::kLeft;
using ui::kRight;
using ui::kTop;
using ui::kTopLeft;
using ui::kTopRight;
constexpr Vec2 kNone{0, 0};  // a path and its points have no size

constexpr Color kBackground{0.07f, 0.22f, 0.28f, 1};
// Light, so the shared builder rings it in dark: it reads on every shade of the face.
constexpr Color kButtonText{1, 1, 1, 1};
constexpr Color kCornerText{0.85f, 0.92f, 0.95f, 1};
constexpr Color kSheet{0.95f, 0.94f, 0.89f, 1};
constexpr Color kSheetText{0.12f, 0.14f, 0.16f, 1};
constexpr Color kDim{0, 0, 0, 0.6f};
// Element takes its values by position, so a row that needs its own pivot in the last column must
// first spell out a colour, a font size and an alignment.
constexpr Color kPicture{1, 1, 1, 1};

// The main buttons: a column 600 x 120, 28 apart, centred 30 above the canvas centre.
constexpr Vec2 kButtonSize{600, 120};
// One button's height plus the gap, 120 + 28. Buttons hang from the panel's top by their own top
// edge, so the fourth starts at -3 * 148 = -444 and ends at -564, exactly the height of
// kButtonsPanel. A fifth button needs another 148 there, or it hangs out below the panel.
constexpr float kButtonPitch = 148;
constexpr float kButtonsCentreY = 30;
constexpr Vec2 kButtonsPanel{600, 4 * 120 + 3 * 28};
constexpr Vec2 kButtonLabel{540, 90};
// The language button's label leaves the left end to the flag.
constexpr Vec2 kLanguageLabel{430, 90};
// The flag takes 18 to 128 from the button's left edge. A label 430 wide, centred 55 right of the
// middle, starts at 300 + 55 - 215 = 140, 12 clear of the flag, and ends at 570, where the 540
// wide labels of the other buttons end too.
constexpr float kLanguageLabelX = 55;
constexpr float kButtonFont = 48;
// The version and player id in the top corners: small notes, at the floor.
constexpr ui::TextSize kCorner = ui::Small(engine::kTextFloor);

// The social row: a strip across the canvas, its centre 420 above the bottom.
constexpr float kSocialStripY = 420;
constexpr Vec2 kSocialButton{140, 140};
// Buttons of 140 at this pitch leave gaps of 40. The row is 2 * 180 + 140 = 500 wide, the size
// oPanelSocial is given, and its lower edge at 420 - 70 = 350 stays 110 above the banner strip.
constexpr float kSocialPitch = 180;

// Ties two headers together at compile time: if the banner's height on the canvas grows past 240,
// the build stops here instead of the advert rising above the strip. An equal height passes.
static_assert(kBannerStripHeight >= ads::SizeOnCanvas(ads::AdSize::Banner).y, "the banner fits in the menu's strip");

// The settings panel, modal, centred in the space above the banner strip.
constexpr Vec2 kSettingsSize{900, 1180};
// Raising the panel by half the strip centres it in the space left above. On the shortest canvas,
// 1440, that space is 1200 high and the panel 1180, so 10 stays free at each end and the panel has
// almost no room to grow.
constexpr float kSettingsCentreY = kBannerStripHeight / 2;
// Anchors count from the panel's bottom, 0 to 1, so this edge becomes 1 - 140 / 1180, about 0.88.
// The title's offset of 62 above it then lies 78 below the panel's top.
constexpr float kTitleRowBottom = 140;  // from the panel's top
// The title's offsets are measured from the bottom of its row.
constexpr Vec2 kTitleAnchor{0.5f, 1 - kTitleRowBottom / kSettingsSize.y};
constexpr float kFirstRowTop = 150;
constexpr float kRowPitch = 128;
// Gives the middle of a settings row, counted from 0, as an offset from the panel's top; negative
// because y grows upwards. Row 0 gives -(150 + 64) = -214 and row 6 gives -982. Row 6 ends 1046
// below the top and the txtRates note starts at 1180 - 120 = 1060, so an eighth row would run into
// it.
constexpr float RowY(int row) { return -(kFirstRowTop + kRowPitch / 2 + kRowPitch * static_cast<float>(row)); }
constexpr Vec2 kRowLabel{600, 100};
// The height is 8 less than the row pitch, so neighbouring switches do not overlap. Across,
// margin, label, gap, switch and margin, 40 + 600 + 40 + 180 + 40, fill the panel's 900 exactly.
constexpr Vec2 kSwitch{180, 120};
constexpr float kSideMargin = 40;
constexpr float kRowFont = 40;

// Slide-in starts, off the canvas in every aspect.
constexpr float kLogoStartY = 1500;
// The moving object's own size counts too: the 600 wide button panel centred at -1200 ends at
// -900, left of the canvas edge at -540. The social row, 500 wide at 1300, begins at 1050, and the
// logo, 280 high at 1500, begins at 1360, above the tallest canvas's top at 1260.
constexpr float kButtonsStartX = -1200;
constexpr float kSocialStartX = 1300;

// clang-format off
constexpr std::array kLayout = {
    // name, parent, kind, anchor, position, size, picture, colour, font size, alignment, pivot
    // The lake behind everything, taller than the tallest screen.
    Element{"oBackground",       "",                           Image,     kCentre,       {0, 0},                             {1080, 2600},    kBackdropPicture},
    Element{"txtVersion",        "",                           Text,      kTopLeft,      {24, -20},                          {500, 44},       "",                  kCornerText,  kCorner,   TextAlign::UpperLeft,   kTopLeft},
    Element{"txtPFID",           "",                           Text,      kTopRight,     {-24, -20},                         {500, 44},       "",                  kCornerText,  kCorner,   TextAlign::UpperRight,  kTopRight},

    Element{"logoPath",          "",                           Panel,     kCentre,       {0, 0},                             kNone},
    Element{"logoStartPath",     "logoPath",                   Panel,     kCentre,       {0, kLogoStartY},                   kNone},
    Element{"logoEndPath",       "logoPath",                   Panel,     kCentre,       {0, 570},                           kNone},
    Element{"imgLogo",           "",                           Image,     kCentre,       {0, kLogoStartY},                   {560, 280},      "imgLogo"},

    Element{"buttonsPath",       "",                           Panel,     kCentre,       {0, 0},                             kNone},
    Element{"buttonsStartPath",  "buttonsPath",                Panel,     kCentre,       {kButtonsStartX, kButtonsCentreY},  kNone},
    Element{"buttonsEndPath",    "buttonsPath",                Panel,     kCentre,       {0, kButtonsCentreY},               kNone},
    Element{"oPanelButtons",     "",                           Panel,     kCentre,       {kButtonsStartX, kButtonsCentreY},  kButtonsPanel},
    Element{"btnPlay",           "oPanelButtons",              Tappable,  kTop,          {0, 0},                             kButtonSize,     "Button",                  kPicture,      40,        TextAlign::Center,      kTop},
    Element{"textBtnPlay",       "oPanelButtons/btnPlay",      Text,      kBottom,       {0, 60},                            kButtonLabel,    "",                  kButtonText,  kButtonFont},
    Element{"btnLang",           "oPanelButtons",              Tappable,  kTop,          {0, -kButtonPitch},                 kButtonSize,     "Button",                  kPicture,      40,        TextAlign::Center,      kTop},
    Element{"imgFlag",           "oPanelButtons/btnLang",      Image,     kLeft,         {18, 0},                            {110, 74},       "flagGb",            kPicture,     40,        TextAlign::Center,      kLeft},
    Element{"textBtnLang",       "oPanelButtons/btnLang",      Text,      kBottom,       {kLanguageLabelX, 60},              kLanguageLabel,  "",                  kButtonText,  kButtonFont},
    Element{"btnSettings",       "oPanelButtons",              Tappable,  kTop,          {0, -2 * kButtonPitch},             kButtonSize,     "Button",                  kPicture,      40,        TextAlign::Center,      kTop},
    Element{"textBtnSettings",   "oPanelButtons/btnSettings",  Text,      kBottom,       {0, 60},                            kButtonLabel,    "",                  kButtonText,  kButtonFont},
    Element{"btnExit",           "oPanelButtons",              Tappable,  kTop,          {0, -3 * kButtonPitch},             kButtonSize,     "Button",                  kPicture,      40,        TextAlign::Center,      kTop},
    Element{"textBtnExit",       "oPanelButtons/btnExit",      Text,      kBottom,       {0, 60},                            kButtonLabel,    "",                  kButtonText,  kButtonFont},

    Element{"socialPath",        "",                           Panel,     kBottom,       {0, kSocialStripY},                 kNone},
    Element{"socialStartPath",   "socialPath",                 Panel,     kCentre,       {kSocialStartX, 0},                 kNone},
    Element{"socialEndPath",     "socialPath",                 Panel,     kCentre,       {-15, 20},                          kNone},
    Element{"oPanelSocial",      "",                           Panel,     kBottom,       {kSocialStartX, kSocialStripY},     {2 * kSocialPitch + 140, 140}},
    Element{"btnShare",          "oPanelSocial",               Tappable,  kCentre,       {-kSocialPitch, 0},                 kSocialButton,   "btnShare"},
    Element{"btnFeedback",       "oPanelSocial",               Tappable,  kCentre,       {0, 0},                             kSocialButton,   "btnFeedback"},
    Element{"btnWeb",            "oPanelSocial",               Tappable,  kCentre,       {kSocialPitch, 0},                  kSocialButton,   "btnWeb"},

    Element{"oDarkBg",           "",                           Backdrop,  kCentre,       {0, 0},                             {1080, 2600},    "",                  kDim},
    Element{"oSettings",         "",                           Image,     kCentre,       {0, kSettingsCentreY},              kSettingsSize,   "",                  kSheet},
    Element{"txtSettings",       "oSettings",                  Text,      kTitleAnchor,  {-40, 62},                          {640, 80},       "",                  kSheetText,   ui::Title(56)},
    Element{"btnCloseSettings",  "oSettings",                  Tappable,  kTopRight,     {-20, -20},                         {120, 120},      "btnClose",          kPicture,     40,        TextAlign::Center,      kTopRight},
    Element{"txtSetSound",       "oSettings",                  Text,      kTopLeft,      {kSideMargin, RowY(0)},             kRowLabel,       "",                  kSheetText,   kRowFont,  TextAlign::Left,        kLeft},
    Element{"btnSetSound",       "oSettings",                  Tappable,  kTopRight,     {-kSideMargin, RowY(0)},            kSwitch,         "spriteYes",         kPicture,     40,        TextAlign::Center,      kRight},
    Element{"txtSetMusic",       "oSettings",                  Text,      kTopLeft,      {kSideMargin, RowY(1)},             kRowLabel,       "",                  kSheetText,   kRowFont,  TextAlign::Left,        kLeft},
    Element{"btnSetMusic",       "oSettings",                  Tappable,  kTopRight,     {-kSideMargin, RowY(1)},            kSwitch,         "spriteYes",         kPicture,     40,        TextAlign::Center,      kRight},
    Element{"txtSetVibro",       "oSettings",                  Text,      kTopLeft,      {kSideMargin, RowY(2)},             kRowLabel,       "",                  kSheetText,   kRowFont,  TextAlign::Left,        kLeft},
    Element{"btnSetVibro",       "oSettings",                  Tappable,  kTopRight,     {-kSideMargin, RowY(2)},            kSwitch,         "spriteNo",          kPicture,     40,        TextAlign::Center,      kRight},
    Element{"txtSetPullButton",  "oSettings",                  Text,      kTopLeft,      {kSideMargin, RowY(3)},             kRowLabel,       "",                  kSheetText,   kRowFont,  TextAlign::Left,        kLeft},
    Element{"bntSetPullButton",  "oSettings",                  Tappable,  kTopRight,     {-kSideMargin, RowY(3)},            kSwitch,         "spriteNo",          kPicture,     40,        TextAlign::Center,      kRight},
    Element{"txtSetColorDot",    "oSettings",                  Text,      kTopLeft,      {kSideMargin, RowY(4)},             kRowLabel,       "",                  kSheetText,   kRowFont,  TextAlign::Left,        kLeft},
    Element{"bntSetColorDot",    "oSettings",                  Tappable,  kTopRight,     {-kSideMargin, RowY(4)},            kSwitch,         "spriteNo",          kPicture,     40,        TextAlign::Center,      kRight},
    Element{"txtSpinSpeed",      "oSettings",                  Text,      kTopLeft,      {kSideMargin, RowY(5)},             kRowLabel,       "",                  kSheetText,   kRowFont,  TextAlign::Left,        kLeft},
    Element{"btnSpinSpeed",      "oSettings",                  Tappable,  kTopRight,     {-kSideMargin, RowY(5)},            kSwitch,         "spriteYes",         kPicture,     40,        TextAlign::Center,      kRight},
    Element{"txtMetricSystem",   "oSettings",                  Text,      kTopLeft,      {kSideMargin, RowY(6)},             kRowLabel,       "",                  kSheetText,   kRowFont,  TextAlign::Left,        kLeft},
    Element{"btnMetricSystem",   "oSettings",                  Tappable,  kTopRight,     {-kSideMargin, RowY(6)},            kSwitch,         "spriteYes",         kPicture,     40,        TextAlign::Center,      kRight},
    Element{"txtRates",          "oSettings",                  Text,      kBottom,       {0, 20},                            {840, 100},      "",                  kSheetText,   engine::kBodyTextFloor,        TextAlign::Center,      kBottom},

    Element{"oPanelGDPR",        "",                           Image,     kCentre,       {0, 0},                             {820, 460},      "",                  kSheet},
    Element{"btnAgree",          "oPanelGDPR",                 Tappable,  kCentre,       {0, 80},                            {520, 130},      "btnAgree"},
    Element{"btnPrivacyPolicy",  "oPanelGDPR",                 Tappable,  kCentre,       {0, -90},                           {520, 130},      "btnPrivacyPolicy"},
};
// clang-format on

// Which object slides along which path, and how fast (world units a second).
struct SlideIn {
  // Looked up from the root, like the path. The mover's position in the layout table should equal
  // its path's first marker, or it starts off the path: oPanelSocial at (1300, 420) matches
  // socialPath at 420 plus socialStartPath at 1300.
  std::string_view mover;
  std::string_view path;
  float speed;
};
// With the table's end markers the three slides take almost the same time: the logo covers 930
// canvas units at 18, the buttons 1200 at 24 and the social row about 1315 at 26, each close to 50
// units of travel per unit of speed. Moving a start or end marker calls for scaling the speed with
// it.
constexpr std::array kSlideIns = {
    SlideIn{"imgLogo", "logoPath", 18},
    SlideIn{"oPanelButtons", "buttonsPath", 24},
    SlideIn{"oPanelSocial", "socialPath", 26},
};

// Shown only when the player opens them (the consent panel: never by code).
constexpr std::array<std::string_view, 3> kHiddenAtStart = {"oDarkBg", "oSettings", "oPanelGDPR"};

}  // namespace

void BuildMenuScene(engine::Engine& engine) {
  engine::GameObject& root = engine.CreateObject(std::string(kRootName));
  ui::FitRootTo(root, ui::SafeArea(engine));
  root.AddComponent<engine::Image>().color = kBackground;
  ui::Build(root, kLayout);
  ui::RequireObject(root, "oBackground").AddComponent<ui::CoverCanvas>();
  // oDarkBg and oSettings are siblings, so switching one leaves the other as it is; both have to
  // be switched for the settings to open or close.
  for (std::string_view name : kHiddenAtStart) ui::RequireObject(root, name).SetActive(false);
  for (const SlideIn& slide : kSlideIns) {
    engine::GameObject& path = ui::RequireObject(root, slide.path);
    auto& route = path.AddComponent<MovementPath>();
    // Route points are taken in child order, which follows the table's rows: logoStartPath, then
    // logoEndPath. Swapping those rows reverses the slide, and a further child under a path panel
    // becomes a further point on the route.
    for (std::size_t i = 0; i < path.ChildCount(); ++i) route.PathSequence.emplace_back(&path.Child(i));
    auto& mover = ui::RequireObject(root, slide.mover).AddComponent<FollowPath>();
    mover.MyPath = &route;
    mover.Speed = slide.speed;
    // Arrive exactly on the marker: the last step lands on the point.
    mover.MaxDistanceToGoal = 0.001f;
  }
  // Added after the rest, so whatever the controller looks up when it starts is already in place.
  // The lambdas below capture it by reference, which holds because it sits on the root above both
  // buttons.
  auto& controller = root.AddComponent<MenuController>();
  // The consent panel's buttons are wired by the scene, whatever the start does.
  ui::Require<engine::Button>(root, "oPanelGDPR/btnAgree").onClick.Add([&controller] { controller.ClickAgree(); });
  // oPanelGDPR is already inactive here, so these lookups depend on Require finding components
  // under hidden objects.
  ui::Require<engine::Button>(root, "oPanelGDPR/btnPrivacyPolicy").onClick.Add([&controller] {
    controller.ClickLink();
  });
}

}  // namespace menu
