#include "base/HomeScene.h"

#include <algorithm>


#include "assets/AssetCatalog.h"
#include "assets/HomeRoomLayout.h"
#include "base/HomeController.h"
#include "engine/Engine.h"
#include "engine/Media.h"
#include "base/PanelRoom.h"
#include "shell/ui/CoverCanvas.h"
#include "shell/ui/ScreenLayout.h"

namespace {

using namespace ui;
using engine::TextAlign;

constexpr engine::Color kInk = kDarkText;
// Light letters on the buttons' faces and the dark message strip; the shared
// builder rings them in dark.
constexpr engine::Color kCaption{1, 1, 1, 1};
constexpr engine::Color kStripError{1, 0.6f, 0.52f, 1};
constexpr engine::Color kStripNote{1, 1, 1, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kDim{0, 0, 0, 0.6f};
constexpr engine::Color kFloor{0.42f, 0.27f, 0.13f, 1};

// Canvas units; the canvas is 1080 wide and 1440 to 2520 high. The player
// panel lies over the screen, so everything here sits in the room it
// leaves, from 4:3 up.
constexpr float kTopClear = PanelRoom::kTop + 20;
// The home shows the bottom row, with the recent messages above it.
constexpr float kBottomClear = PlayerPanelLayout::kRecentMessagesY + PlayerPanelLayout::kRecentMessagesHeight;
constexpr float kFull = assets::kSceneBackdropHeight;
constexpr float kRoomBelow = assets::kHomeRoomBelow;
constexpr float kRoomHeight = assets::kHomeRoomHeight;
// The board hangs on the wall's right, clear of the window the room draws
// over the bench on the left, so the window shows at every aspect however
// far down the board reaches.
constexpr float kBoxRight = 20;  // from the screen's right edge
constexpr float kBoxW = 1080 - kBoxRight - static_cast<float>(assets::kHomeWindow.right + assets::kHomeBoardClearance);
constexpr float kButtonW = kBoxW - 80;
constexpr float kCaptionW = kButtonW - 40;
constexpr float kHousePriceW = 200;
constexpr float kButtonH = 140;
constexpr float kGap = 30;
constexpr float kBoxH = 840;  // the most it takes: four buttons under the stay line
constexpr float kBoxTop = kTopClear + 10;  // its top edge, below the top bar
constexpr float kButtonsTop = 160;
constexpr float kBoxBottomMargin = 40;
// The least a soup button takes: its title and three lines of description
// at the text floor in every script. It grows into the kitchen's height.
constexpr float kSoupMinH = 250;
constexpr float kSoupMaxH = 360;
constexpr float kSoupGap = 12;
constexpr float kSoupNameH = 60;
constexpr float kSoupMargin = 6;
constexpr int kSoupCount = 5;
// The kitchen covers the screen but for the panel's bottom row.
constexpr float kSoupBottomClear = PlayerPanelLayout::kBottomRowHeight + 20;
constexpr float kSoupTextSize = engine::kBodyTextFloor;
constexpr float kStripH = 120;
constexpr float kSoupTop = kTopClear + kStripH + 15;  // below the kitchen's message strip
constexpr float kBackSize = 120;
constexpr float kButtonText = 46;

const Element kLayout[] = {
    // The room stands on the screen's bottom edge, so its bench and kitchen
    // stay clear of the panel's bottom row at every aspect; its floor goes on below.
    {"oBackground", "", Kind::Image, kBottom, {0, -kRoomBelow}, {1080, kRoomHeight}, "homeBackground", kWhite, 40, engine::TextAlign::Center, kBottom},
    // The floor goes on under the banner advert's strip, below the screen's area.
    {"oFloorBelow", "oBackground", Kind::Image, kBottom, {0, 0}, {1080, kFull}, {}, kFloor, 40, engine::TextAlign::Center, kTop},

    // The board on the wall: the stay line between the close button and the
    // climate unit, then the buttons, stacked so one the set-up hides leaves no gap.
    {"oBtnBG", "", Kind::Image, kTopRight, {-kBoxRight, -kBoxTop}, {kBoxW, kBoxH}, "oBtnBG", kWhite, 40, engine::TextAlign::Center, kTopRight},
    {"txtTripTimeToEnd", "oBtnBG", Kind::Text, kTop, {0, -25}, {kBoxW - 300, 110}, {}, kInk, 38, engine::TextAlign::Center, kTop},
    {"oKlima", "oBtnBG", Kind::Image, kTopRight, {-20, -20}, {120, 120}, "oKlima", kWhite, 40, engine::TextAlign::Center, kTopRight},
    {"Buttons", "oBtnBG", Kind::Panel, kTop, {0, -kButtonsTop}, {kButtonW, 0}, {}, {1, 1, 1, 1}, 40, engine::TextAlign::Center, kTop},
    {"btnRest", "oBtnBG/Buttons", Kind::Tappable, kTop, {0, 0}, {kButtonW, kButtonH}, "btnRest", {1, 1, 1, 1}, 40, engine::TextAlign::Center, kTop},
    {"Text", "oBtnBG/Buttons/btnRest", Kind::Text, kCentre, {0, 0}, {kCaptionW, 120}, {}, kCaption, kButtonText, engine::TextAlign::Center, kCentre},
    {"btnContinueTrip", "oBtnBG/Buttons", Kind::Tappable, kTop, {0, 0}, {kButtonW, kButtonH}, "btnContinueTrip", {1, 1, 1, 1}, 40, engine::TextAlign::Center, kTop},
    {"Text", "oBtnBG/Buttons/btnContinueTrip", Kind::Text, kCentre, {0, 0}, {kCaptionW, 120}, {}, kCaption, kButtonText, engine::TextAlign::Center, kCentre},
    {"btnBuyThisHouse", "oBtnBG/Buttons", Kind::Tappable, kTop, {0, 0}, {kButtonW, kButtonH}, "btnBuyThisHouse", {1, 1, 1, 1}, 40, engine::TextAlign::Center, kTop},
    {"Text", "oBtnBG/Buttons/btnBuyThisHouse", Kind::Text, kLeft, {20, 0}, {kCaptionW - kHousePriceW, 120}, {}, kCaption, kButtonText, engine::TextAlign::Center, kLeft},
    {"txtHousePrice", "oBtnBG/Buttons/btnBuyThisHouse", Kind::Label, kRight, {-20, 0}, {kHousePriceW, 120}, {}, kCaption, kButtonText, engine::TextAlign::Right, kRight},
    {"btnToKitchen", "oBtnBG/Buttons", Kind::Tappable, kTop, {0, 0}, {kButtonW, kButtonH}, "btnToKitchen", {1, 1, 1, 1}, 40, engine::TextAlign::Center, kTop},
    {"Text", "oBtnBG/Buttons/btnToKitchen", Kind::Text, kCentre, {0, 0}, {kCaptionW, 120}, {}, kCaption, kButtonText, engine::TextAlign::Center, kCentre},
    // Inside the board's top-left corner, beside the stay line.
    {"btnClose", "", Kind::Tappable, kTopRight, {-kBoxRight - kBoxW + 80, -kBoxTop - 80}, {120, 120}, "btnClose", {1, 1, 1, 1}, 40, engine::TextAlign::Center, kCentre},
    {"psRest", "", Kind::Panel, kCentre, {0, 0}, {kBoxW, kBoxH}, {}, {1, 1, 1, 1}, 40, engine::TextAlign::Center, kCentre},

    // The kitchen covers the screen between the panel's bars.
    {"panelKitchen", "", Kind::Image, kCentre, {0, 0}, {1080, kFull}, "panelKitchen", {0.95f, 0.92f, 0.86f, 1}, 40, engine::TextAlign::Center, kCentre},
    // The way back and the message strip share the top row.
    {"btnBackFromKitchen", "panelKitchen", Kind::Tappable, kTopLeft, {40, -kTopClear}, {kBackSize, kStripH}, "btnBackFromKitchen", {1, 1, 1, 1}, 40, engine::TextAlign::Center, kTopLeft},
    {"oKitchenMessage", "panelKitchen", Kind::Image, kTopRight, {-40, -kTopClear}, {860, kStripH}, "oKitchenMessage", kWhite, 40, engine::TextAlign::Center, kTopRight},
    {"Text", "panelKitchen/oKitchenMessage", Kind::Text, kCentre, {0, 0}, {830, 110}, {}, kCaption, 38, engine::TextAlign::Center, kCentre},
    // The soups scroll where the screen is too short to show all five whole.
    {"SoupList", "panelKitchen", Kind::Panel, kTop, {0, -kSoupTop}, {1000, 0}, {}, {1, 1, 1, 1}, 40, engine::TextAlign::Center, kTop},
    {"soupWrap", "panelKitchen/SoupList", Kind::Panel, kTop, {0, 0}, {1000, 0}, {}, {1, 1, 1, 1}, 40, engine::TextAlign::Center, kTop},
    {"btnDoEPower", "panelKitchen/SoupList/soupWrap", Kind::Tappable, kTop, {0, 0}, {1000, kSoupMinH}, "btnDoEPower", {1, 1, 1, 1}, 40, engine::TextAlign::Center, kTop},
    {"btnDoEBodrost", "panelKitchen/SoupList/soupWrap", Kind::Tappable, kTop, {0, 0}, {1000, kSoupMinH}, "btnDoEBodrost", {1, 1, 1, 1}, 40, engine::TextAlign::Center, kTop},
    {"btnDoELucky", "panelKitchen/SoupList/soupWrap", Kind::Tappable, kTop, {0, 0}, {1000, kSoupMinH}, "btnDoELucky", {1, 1, 1, 1}, 40, engine::TextAlign::Center, kTop},
    {"btnDoEClever", "panelKitchen/SoupList/soupWrap", Kind::Tappable, kTop, {0, 0}, {1000, kSoupMinH}, "btnDoEClever", {1, 1, 1, 1}, 40, engine::TextAlign::Center, kTop},
    {"btnDoAccuracy", "panelKitchen/SoupList/soupWrap", Kind::Tappable, kTop, {0, 0}, {1000, kSoupMinH}, "btnDoAccuracy", {1, 1, 1, 1}, 40, engine::TextAlign::Center, kTop},

    {"oConfirmWin", "", Kind::Backdrop, kCentre, {0, 0}, {1080, kFull}, "", kDim, 40, engine::TextAlign::Center, kCentre},
    {"Window", "oConfirmWin", Kind::Image, kCentre, {0, 0}, {940, 560}, "oConfirmWin", {1, 1, 1, 1}, 40, engine::TextAlign::Center, kCentre},
    {"txtHouseBuyConfirm", "oConfirmWin", Kind::Text, kCentre, {0, 90}, {860, 260}, {}, kInk, 42, engine::TextAlign::Center, kCentre},
    {"btnYes", "oConfirmWin", Kind::Tappable, kCentre, {-220, -180}, {400, 130}, "btnYes", {1, 1, 1, 1}, 40, engine::TextAlign::Center, kCentre},
    {"Text", "oConfirmWin/btnYes", Kind::Text, kCentre, {0, 0}, {370, 110}, {}, kCaption, kButtonText, engine::TextAlign::Center, kCentre},
    {"btnNo", "oConfirmWin", Kind::Tappable, kCentre, {220, -180}, {400, 130}, "btnNo", {1, 1, 1, 1}, 40, engine::TextAlign::Center, kCentre},
    {"Text", "oConfirmWin/btnNo", Kind::Text, kCentre, {0, 0}, {370, 110}, {}, kCaption, kButtonText, engine::TextAlign::Center, kCentre},
};

constexpr const char* kSoupWrap = "panelKitchen/SoupList/soupWrap";
constexpr const char* kSoups[] = {"btnDoEPower", "btnDoEBodrost", "btnDoELucky", "btnDoEClever", "btnDoAccuracy"};

// Each soup button: its title over its description.
const Element kSoupParts[] = {
    {"Name", "", Kind::Text, kTop, {0, -kSoupMargin}, {940, kSoupNameH}, {}, kCaption, ui::Title(42), engine::TextAlign::Center, kTop},
    {"Text", "", Kind::Text, kBottom, {0, kSoupMargin}, {940, 68}, {}, kCaption, kSoupTextSize, engine::TextAlign::Center, kBottom},
};

}  // namespace

void BuildHomeScene(engine::Engine& engine) {
  engine::GameObject& root = CreateScreenRoot(engine, "Home");
  Build(root, kLayout);
  RequireObject(root, "oBackground").AddComponent<ui::CoverCanvas>();
  RequireObject(root, "oBtnBG/Buttons").AddComponent<engine::VerticalLayout>().spacing = kGap;
  for (std::string_view path : {"oBackground", "oBackground/oFloorBelow", "oBtnBG", "oBtnBG/oKlima"}) {
    RequireObject(root, path).GetComponent<engine::Image>()->raycastTarget = false;
  }
  for (const char* soup : kSoups) Build(RequireObject(root, std::string(kSoupWrap) + "/" + soup), kSoupParts);
  RequireObject(root, "panelKitchen/SoupList")
      .AddComponent<engine::ScrollView>()
      .SetContent(RequireObject(root, kSoupWrap));
  auto& rest = RequireObject(root, "psRest").AddComponent<engine::ParticleEffect>();
  rest.loop = true;
  for (std::string_view path : {"oBtnBG/oKlima", "panelKitchen", "panelKitchen/oKitchenMessage", "oConfirmWin"}) {
    RequireObject(root, path).SetActive(false);
  }
  FitHomeScene(root);
  // The player panel and the gear controller lie over the home; the game's
  // scene set-up adds them after this screen.
  // The kitchen's message strip is dark: its error and success colours are
  // light (the rim the builder gave its labels stays dark under either).
  auto& controller = root.AddComponent<HomeController>();
  controller.myRed = kStripError;
  controller.myBlack = kStripNote;
}

void FitHomeScene(engine::GameObject& root) {
  FitScreenRoot(root);
  // The box ends under its last shown button, its top edge staying put.
  engine::GameObject& box = RequireObject(root, "oBtnBG");
  box.geometry.size.y = kButtonsTop + RequireObject(box, "Buttons").geometry.size.y + kBoxBottomMargin;
  // The kitchen is as tall as the screen, so what hangs from its edges sits inside it.
  engine::GameObject& kitchen = RequireObject(root, "panelKitchen");
  kitchen.geometry.size = root.geometry.size;
  // The soup buttons share the kitchen's height, so each description has
  // lines to wrap into; below their least height the list scrolls.
  const float room = root.geometry.size.y - kSoupTop - kSoupBottomClear;
  const float soupH = std::clamp((room - (kSoupCount - 1) * kSoupGap) / kSoupCount, kSoupMinH, kSoupMaxH);
  RequireObject(kitchen, "SoupList").geometry.size.y = room;
  engine::GameObject& wrap = RequireObject(root, kSoupWrap);
  wrap.geometry.size.y = kSoupCount * soupH + (kSoupCount - 1) * kSoupGap;
  int i = 0;
  for (const char* soup : kSoups) {
    engine::GameObject& button = RequireObject(wrap, soup);
    button.geometry.size.y = soupH;
    button.geometry.position.y = -static_cast<float>(i++) * (soupH + kSoupGap);
    for (const char* part : {"Text", "TextPro"}) {
      if (engine::GameObject* text = button.Find(part)) text->geometry.size.y = soupH - kSoupNameH - 3 * kSoupMargin;
    }
  }
}
