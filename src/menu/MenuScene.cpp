#include "menu/MenuScene.h"

#include <array>
#include <string>

#include "engine/Engine.h"
#include "menu/MenuController.h"
#include "shell/ui/FollowPath.h"
#include "shell/ui/MovementPath.h"

namespace menu {

namespace {

using engine::Color;
using engine::TextAlign;
using engine::Vec2;
using enum Part;

// ---- the layout table
// Canvas units. The root covers the canvas (1080 wide, 1440 to 2520 high by
// aspect), so the elements hang from its edges and its centre: the corner
// lines from the top, the logo, the buttons and the settings panel from the
// centre, the social row from the bottom, clear of the banner strip.

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kTop{0.5f, 1};
constexpr Vec2 kBottom{0.5f, 0};
constexpr Vec2 kTopLeft{0, 1};
constexpr Vec2 kTopRight{1, 1};
constexpr Vec2 kLeft{0, 0.5f};
constexpr Vec2 kRight{1, 0.5f};
constexpr Vec2 kNone{0, 0};

constexpr Color kBackground{0.07f, 0.22f, 0.28f, 1};
constexpr Color kClear{1, 1, 1, 0};
constexpr Color kButton{0.95f, 0.66f, 0.22f, 1};
constexpr Color kButtonText{0.13f, 0.09f, 0.05f, 1};
constexpr Color kCornerText{0.85f, 0.92f, 0.95f, 1};
constexpr Color kSheet{0.95f, 0.94f, 0.89f, 1};
constexpr Color kSheetText{0.12f, 0.14f, 0.16f, 1};
constexpr Color kDim{0, 0, 0, 0.6f};
constexpr Color kPicture{1, 1, 1, 1};

// The main buttons: a column 600 x 120, 28 apart, centred 30 above the canvas centre.
constexpr Vec2 kButtonSize{600, 120};
constexpr float kButtonPitch = 148;
constexpr float kButtonsCentreY = 30;
constexpr Vec2 kButtonsPanel{600, 4 * 120 + 3 * 28};
constexpr Vec2 kButtonLabel{540, 90};
// The language button's label leaves the left end to the flag.
constexpr Vec2 kLanguageLabel{430, 90};
constexpr float kLanguageLabelX = 55;
constexpr float kButtonFont = 48;

// The social row: a strip across the canvas, its centre 420 above the bottom.
constexpr float kSocialStripY = 420;
constexpr Vec2 kSocialButton{140, 140};
constexpr float kSocialPitch = 180;

// The settings panel, modal, centred in the space above the banner strip.
constexpr Vec2 kSettingsSize{900, 1180};
constexpr float kSettingsCentreY = kBannerStripHeight / 2;
constexpr float kTitleRowBottom = 140;  // from the panel's top
constexpr float kFirstRowTop = 150;
constexpr float kRowPitch = 128;
constexpr float RowY(int row) { return -(kFirstRowTop + kRowPitch / 2 + kRowPitch * static_cast<float>(row)); }
constexpr Vec2 kRowLabel{600, 100};
constexpr Vec2 kSwitch{180, 120};
constexpr float kSideMargin = 40;
constexpr float kRowFont = 40;

// Slide-in starts, off the canvas in every aspect.
constexpr float kLogoStartY = 1500;
constexpr float kButtonsStartX = -1200;
constexpr float kSocialStartX = 1300;

constexpr std::array kLayout = {
    // name                  parent                    part       anchor    pivot     position                         size              picture          colour       font  align
    MenuElement{"txtVersion", "", Label, kTopLeft, kTopLeft, {24, -20}, {500, 44}, "", kCornerText, 28, TextAlign::UpperLeft},
    MenuElement{"txtPFID", "", Label, kTopRight, kTopRight, {-24, -20}, {500, 44}, "", kCornerText, 28, TextAlign::UpperRight},

    MenuElement{"logoPath", "", Path, kCentre, kCentre, {0, 0}, kNone, "", kClear},
    MenuElement{"logoStartPath", "logoPath", Point, kCentre, kCentre, {0, kLogoStartY}, kNone, "", kClear},
    MenuElement{"logoEndPath", "logoPath", Point, kCentre, kCentre, {0, 570}, kNone, "", kClear},
    MenuElement{"imgLogo", "", Picture, kCentre, kCentre, {0, kLogoStartY}, {560, 280}, "MenuLogo", kPicture},

    MenuElement{"buttonsPath", "", Path, kCentre, kCentre, {0, 0}, kNone, "", kClear},
    MenuElement{"buttonsStartPath", "buttonsPath", Point, kCentre, kCentre, {kButtonsStartX, kButtonsCentreY}, kNone, "", kClear},
    MenuElement{"buttonsEndPath", "buttonsPath", Point, kCentre, kCentre, {0, kButtonsCentreY}, kNone, "", kClear},
    MenuElement{"oPanelButtons", "", Panel, kCentre, kCentre, {kButtonsStartX, kButtonsCentreY}, kButtonsPanel, "", kClear},
    MenuElement{"btnPlay", "oPanelButtons", Button, kTop, kTop, {0, 0}, kButtonSize, "", kButton},
    MenuElement{"textBtnPlay", "oPanelButtons/btnPlay", LabelPair, kBottom, kCentre, {0, 60}, kButtonLabel, "", kButtonText, kButtonFont},
    MenuElement{"btnLang", "oPanelButtons", Button, kTop, kTop, {0, -kButtonPitch}, kButtonSize, "", kButton},
    MenuElement{"imgFlag", "oPanelButtons/btnLang", Picture, kLeft, kLeft, {18, 0}, {110, 74}, "flagGb", kPicture},
    MenuElement{"textBtnLang", "oPanelButtons/btnLang", LabelPair, kBottom, kCentre, {kLanguageLabelX, 60}, kLanguageLabel, "", kButtonText, kButtonFont},
    MenuElement{"btnSettings", "oPanelButtons", Button, kTop, kTop, {0, -2 * kButtonPitch}, kButtonSize, "", kButton},
    MenuElement{"textBtnSettings", "oPanelButtons/btnSettings", LabelPair, kBottom, kCentre, {0, 60}, kButtonLabel, "", kButtonText, kButtonFont},
    MenuElement{"btnExit", "oPanelButtons", Button, kTop, kTop, {0, -3 * kButtonPitch}, kButtonSize, "", kButton},
    MenuElement{"textBtnExit", "oPanelButtons/btnExit", LabelPair, kBottom, kCentre, {0, 60}, kButtonLabel, "", kButtonText, kButtonFont},

    MenuElement{"socialPath", "", Path, kBottom, kCentre, {0, kSocialStripY}, kNone, "", kClear},
    MenuElement{"socialStartPath", "socialPath", Point, kCentre, kCentre, {kSocialStartX, 0}, kNone, "", kClear},
    MenuElement{"socialEndPath", "socialPath", Point, kCentre, kCentre, {-15, 20}, kNone, "", kClear},
    MenuElement{"oPanelSocial", "", Panel, kBottom, kCentre, {kSocialStartX, kSocialStripY}, {2 * kSocialPitch + 140, 140}, "", kClear},
    MenuElement{"btnShare", "oPanelSocial", Button, kCentre, kCentre, {-kSocialPitch, 0}, kSocialButton, "btnShare", kPicture},
    MenuElement{"btnFeedback", "oPanelSocial", Button, kCentre, kCentre, {0, 0}, kSocialButton, "btnFeedback", kPicture},
    MenuElement{"btnWeb", "oPanelSocial", Button, kCentre, kCentre, {kSocialPitch, 0}, kSocialButton, "btnWeb", kPicture},

    MenuElement{"oDarkBg", "", Panel, kCentre, kCentre, {0, 0}, {1080, 2600}, "", kDim, 0, TextAlign::Center, false},
    MenuElement{"oSettings", "", Panel, kCentre, kCentre, {0, kSettingsCentreY}, kSettingsSize, "", kSheet, 0, TextAlign::Center, false},
    MenuElement{"txtSettings", "oSettings", LabelPair, {0.5f, 1 - kTitleRowBottom / kSettingsSize.y}, kCentre, {-40, 62}, {640, 80}, "", kSheetText, 56},
    MenuElement{"btnCloseSettings", "oSettings", Button, kTopRight, kTopRight, {-20, -20}, {120, 120}, "btnCloseSettings", kPicture},
    MenuElement{"txtSetSound", "oSettings", LabelPair, kTopLeft, kLeft, {kSideMargin, RowY(0)}, kRowLabel, "", kSheetText, kRowFont, TextAlign::Left},
    MenuElement{"btnSetSound", "oSettings", Button, kTopRight, kRight, {-kSideMargin, RowY(0)}, kSwitch, "spriteYes", kPicture},
    MenuElement{"txtSetMusic", "oSettings", LabelPair, kTopLeft, kLeft, {kSideMargin, RowY(1)}, kRowLabel, "", kSheetText, kRowFont, TextAlign::Left},
    MenuElement{"btnSetMusic", "oSettings", Button, kTopRight, kRight, {-kSideMargin, RowY(1)}, kSwitch, "spriteYes", kPicture},
    MenuElement{"txtSetVibro", "oSettings", LabelPair, kTopLeft, kLeft, {kSideMargin, RowY(2)}, kRowLabel, "", kSheetText, kRowFont, TextAlign::Left},
    MenuElement{"btnSetVibro", "oSettings", Button, kTopRight, kRight, {-kSideMargin, RowY(2)}, kSwitch, "spriteNo", kPicture},
    MenuElement{"txtSetPullButton", "oSettings", LabelPair, kTopLeft, kLeft, {kSideMargin, RowY(3)}, kRowLabel, "", kSheetText, kRowFont, TextAlign::Left},
    MenuElement{"bntSetPullButton", "oSettings", Button, kTopRight, kRight, {-kSideMargin, RowY(3)}, kSwitch, "spriteNo", kPicture},
    MenuElement{"txtSetColorDot", "oSettings", LabelPair, kTopLeft, kLeft, {kSideMargin, RowY(4)}, kRowLabel, "", kSheetText, kRowFont, TextAlign::Left},
    MenuElement{"bntSetColorDot", "oSettings", Button, kTopRight, kRight, {-kSideMargin, RowY(4)}, kSwitch, "spriteNo", kPicture},
    MenuElement{"txtSpinSpeed", "oSettings", LabelPair, kTopLeft, kLeft, {kSideMargin, RowY(5)}, kRowLabel, "", kSheetText, kRowFont, TextAlign::Left},
    MenuElement{"btnSpinSpeed", "oSettings", Button, kTopRight, kRight, {-kSideMargin, RowY(5)}, kSwitch, "spriteYes", kPicture},
    MenuElement{"txtMetricSystem", "oSettings", LabelPair, kTopLeft, kLeft, {kSideMargin, RowY(6)}, kRowLabel, "", kSheetText, kRowFont, TextAlign::Left},
    MenuElement{"btnMetricSystem", "oSettings", Button, kTopRight, kRight, {-kSideMargin, RowY(6)}, kSwitch, "spriteYes", kPicture},
    MenuElement{"txtRates", "oSettings", LabelPair, kBottom, kBottom, {0, 20}, {840, 100}, "", kSheetText, 32},

    MenuElement{"oPanelGDPR", "", Panel, kCentre, kCentre, {0, 0}, {820, 460}, "", kSheet, 0, TextAlign::Center, false},
    MenuElement{"btnAgree", "oPanelGDPR", Button, kCentre, kCentre, {0, 80}, {520, 130}, "btnAgree", kPicture},
    MenuElement{"btnPrivacyPolicy", "oPanelGDPR", Button, kCentre, kCentre, {0, -90}, {520, 130}, "btnPrivacyPolicy", kPicture},
};

// Which object slides along which path, and how fast (world units a second).
struct SlideIn {
  std::string_view mover;
  std::string_view path;
  float speed;
};
constexpr std::array kSlideIns = {
    SlideIn{"imgLogo", "logoPath", 18},
    SlideIn{"oPanelButtons", "buttonsPath", 24},
    SlideIn{"oPanelSocial", "socialPath", 26},
};

// A right-to-left twin reads from the other edge of the same box.
TextAlign Mirrored(TextAlign align) {
  switch (align) {
    case TextAlign::UpperLeft: return TextAlign::UpperRight;
    case TextAlign::UpperRight: return TextAlign::UpperLeft;
    case TextAlign::Left: return TextAlign::Right;
    case TextAlign::Right: return TextAlign::Left;
    case TextAlign::LowerLeft: return TextAlign::LowerRight;
    case TextAlign::LowerRight: return TextAlign::LowerLeft;
    default: return align;
  }
}

engine::GameObject& Place(engine::GameObject& parent, std::string name, const MenuElement& e) {
  engine::GameObject& object = parent.CreateChild(std::move(name));
  object.geometry.anchor = e.anchor;
  object.geometry.pivot = e.pivot;
  object.geometry.position = e.position;
  object.geometry.size = e.size;
  object.SetActive(e.active);
  return object;
}

void AddLabel(engine::GameObject& object, const MenuElement& e, TextAlign align) {
  auto& label = object.AddComponent<engine::Label>();
  label.color = e.color;
  label.fontSize = e.fontSize;
  label.alignment = align;
}

void Build(engine::GameObject& root, const MenuElement& e) {
  engine::GameObject* parent = root.Find(e.parent);
  if (parent == nullptr) throw std::logic_error("menu layout: no parent " + std::string(e.parent));
  engine::GameObject& object = Place(*parent, std::string(e.name), e);
  switch (e.part) {
    case Panel:
    case Picture:
    case Button: {
      auto& image = object.AddComponent<engine::Image>(std::string(e.picture));
      image.color = e.color;
      image.raycastTarget = e.part != Picture;
      if (e.part == Button) object.AddComponent<engine::Button>();
      break;
    }
    case Label:
      AddLabel(object, e, e.align);
      break;
    case LabelPair: {
      AddLabel(object, e, e.align);
      // The label writer shows the half the language needs.
      engine::GameObject& twin = Place(*parent, std::string(e.name) + "Pro", e);
      AddLabel(twin, e, Mirrored(e.align));
      twin.SetActive(false);
      break;
    }
    case Path:
      object.AddComponent<MovementPath>();
      break;
    case Point:
      object.GetComponentInParent<MovementPath>()->PathSequence.emplace_back(&object);
      break;
  }
}

}  // namespace

std::span<const MenuElement> MenuLayout() { return kLayout; }

void BuildMenuScene(engine::Engine& engine) {
  engine::GameObject& root = engine.CreateObject(std::string(kRootName));
  root.geometry.size = engine.CanvasSize();
  root.AddComponent<engine::Image>().color = kBackground;
  for (const MenuElement& e : kLayout) Build(root, e);
  for (const SlideIn& slide : kSlideIns) {
    auto& mover = root.Find(slide.mover)->AddComponent<FollowPath>();
    mover.MyPath = root.Find(slide.path)->GetComponent<MovementPath>();
    mover.Speed = slide.speed;
    // Arrive exactly on the marker: the last step lands on the point.
    mover.MaxDistanceToGoal = 0.001f;
  }
  auto& controller = root.AddComponent<MenuController>();
  // The consent panel's buttons are wired by the scene, whatever the start does.
  root.Find("oPanelGDPR/btnAgree")->GetComponent<engine::Button>()->onClick.Add([&controller] { controller.ClickAgree(); });
  root.Find("oPanelGDPR/btnPrivacyPolicy")->GetComponent<engine::Button>()->onClick.Add([&controller] {
    controller.ClickLink();
  });
}

}  // namespace menu
