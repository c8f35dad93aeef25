#include "base/HomeScene.h"

#include "base/HomeController.h"
#include "engine/Engine.h"
#include "engine/Media.h"
#include "panel/PlayerPanelLayout.h"
#include "shell/ui/LayoutTable.h"

namespace {

using namespace ui;
using engine::TextAlign;
using K = UiKind;

// Canvas units; the canvas is 1080 wide and 1440 to 2520 high. The player
// panel's top bar and bottom row lie over the screen, so everything here
// sits between them, from 4:3 up.
constexpr float kTopClear = PlayerPanelLayout::kTopBarHeight + 20;
constexpr float kBottomClear = PlayerPanelLayout::kBottomRowHeight + 20;
constexpr float kFull = 2600;
constexpr float kButtonW = 760;
constexpr float kButtonH = 140;
constexpr float kGap = 30;
constexpr float kBoxW = 900;
constexpr float kBoxH = 840;
constexpr float kSoupH = 140;
constexpr float kSoupStep = kSoupH + 12;
constexpr float kStripH = 120;
constexpr float kSoupTop = kTopClear + kStripH + 15;  // below the kitchen's message strip
constexpr float kBackSize = 120;
constexpr float kButtonText = 46;
const engine::Color kRoom{0.86f, 0.78f, 0.66f, 1};

const UiRow kLayout[] = {
    {"oBackground", "", K::Image, kCentre, kCentre, {0, 0}, {1080, kFull}, "homeBackground", kRoom},

    // The middle: the stay line between the close button and the climate
    // unit, then the buttons, stacked so one the set-up hides leaves no gap.
    {"oBtnBG", "", K::Image, kCentre, kCentre, {0, (kBottomClear - kTopClear) / 2}, {kBoxW, kBoxH}, "oBtnBG", {1, 1, 1, 0.85f}},
    {"txtTripTimeToEnd", "oBtnBG", K::Text, kTop, kTop, {0, -25}, {600, 110}, {}, kInk, 38},
    {"oKlima", "oBtnBG", K::Image, kTopRight, kTopRight, {-20, -20}, {120, 120}, "oKlima", kWhite, 40, TextAlign::Center, true, false},
    {"Buttons", "oBtnBG", K::Panel, kTop, kTop, {0, -160}, {kButtonW, 0}},
    {"btnRest", "oBtnBG/Buttons", K::Button, kTop, kTop, {0, 0}, {kButtonW, kButtonH}, "btnRest"},
    {"Text", "oBtnBG/Buttons/btnRest", K::Text, kCentre, kCentre, {0, 0}, {720, 120}, {}, kInk, kButtonText},
    {"btnContinueTrip", "oBtnBG/Buttons", K::Button, kTop, kTop, {0, 0}, {kButtonW, kButtonH}, "btnContinueTrip"},
    {"Text", "oBtnBG/Buttons/btnContinueTrip", K::Text, kCentre, kCentre, {0, 0}, {720, 120}, {}, kInk, kButtonText},
    {"btnBuyThisHouse", "oBtnBG/Buttons", K::Button, kTop, kTop, {0, 0}, {kButtonW, kButtonH}, "btnBuyThisHouse"},
    {"Text", "oBtnBG/Buttons/btnBuyThisHouse", K::Text, kLeft, kLeft, {20, 0}, {500, 120}, {}, kInk, kButtonText},
    {"txtHousePrice", "oBtnBG/Buttons/btnBuyThisHouse", K::PlainText, kRight, kRight, {-20, 0}, {200, 120}, {}, kInk, kButtonText, TextAlign::Right},
    {"btnToKitchen", "oBtnBG/Buttons", K::Button, kTop, kTop, {0, 0}, {kButtonW, kButtonH}, "btnToKitchen"},
    {"Text", "oBtnBG/Buttons/btnToKitchen", K::Text, kCentre, kCentre, {0, 0}, {720, 120}, {}, kInk, kButtonText},
    // Over the box's top-left corner, so it hides on its own while resting.
    {"btnClose", "", K::Button, kCentre, kCentre, {-kBoxW / 2 + 80, (kBottomClear - kTopClear) / 2 + kBoxH / 2 - 80}, {120, 120}, "btnClose"},
    {"psRest", "", K::Panel, kCentre, kCentre, {0, 0}, {kBoxW, kBoxH}},

    // The kitchen covers the screen between the panel's bars.
    {"panelKitchen", "", K::Backdrop, kCentre, kCentre, {0, 0}, {1080, kFull}, "panelKitchen", {0.95f, 0.92f, 0.86f, 1}, 40, TextAlign::Center, true, false},
    // The way back and the message strip share the top row: the panel's
    // message line takes the room above its bottom row.
    {"btnBackFromKitchen", "panelKitchen", K::Button, kTopLeft, kTopLeft, {40, -kTopClear}, {kBackSize, kStripH}, "btnBackFromKitchen"},
    {"oKitchenMessage", "panelKitchen", K::Image, kTopRight, kTopRight, {-40, -kTopClear}, {860, kStripH}, "oKitchenMessage", kWhite, 40, TextAlign::Center, true, false},
    {"Text", "panelKitchen/oKitchenMessage", K::Text, kCentre, kCentre, {0, 0}, {830, 110}, {}, kInk, 38},
    {"btnDoEPower", "panelKitchen", K::Button, kTop, kTop, {0, -kSoupTop}, {1000, kSoupH}, "btnDoEPower"},
    {"btnDoEBodrost", "panelKitchen", K::Button, kTop, kTop, {0, -kSoupTop - kSoupStep}, {1000, kSoupH}, "btnDoEBodrost"},
    {"btnDoELucky", "panelKitchen", K::Button, kTop, kTop, {0, -kSoupTop - 2 * kSoupStep}, {1000, kSoupH}, "btnDoELucky"},
    {"btnDoEClever", "panelKitchen", K::Button, kTop, kTop, {0, -kSoupTop - 3 * kSoupStep}, {1000, kSoupH}, "btnDoEClever"},
    {"btnDoAccuracy", "panelKitchen", K::Button, kTop, kTop, {0, -kSoupTop - 4 * kSoupStep}, {1000, kSoupH}, "btnDoAccuracy"},

    {"oConfirmWin", "", K::Backdrop, kCentre, kCentre, {0, 0}, {1080, kFull}, "", kDim, 40, TextAlign::Center, true, false},
    {"Window", "oConfirmWin", K::Image, kCentre, kCentre, {0, 0}, {940, 560}, "oConfirmWin"},
    {"txtHouseBuyConfirm", "oConfirmWin", K::Text, kCentre, kCentre, {0, 90}, {860, 260}, {}, kInk, 42},
    {"btnYes", "oConfirmWin", K::Button, kCentre, kCentre, {-220, -180}, {400, 130}, "btnYes"},
    {"Text", "oConfirmWin/btnYes", K::Text, kCentre, kCentre, {0, 0}, {370, 110}, {}, kInk, kButtonText},
    {"btnNo", "oConfirmWin", K::Button, kCentre, kCentre, {220, -180}, {400, 130}, "btnNo"},
    {"Text", "oConfirmWin/btnNo", K::Text, kCentre, kCentre, {0, 0}, {370, 110}, {}, kInk, kButtonText},
};

// Each soup button: its title over its description.
const UiRow kSoupParts[] = {
    {"Name", "", K::Text, kTop, kTop, {0, -6}, {940, 60}, {}, kInk, 42},
    {"Text", "", K::Text, kBottom, kBottom, {0, 6}, {940, 68}, {}, kInk, 30},
};

}  // namespace

void BuildHomeScene(engine::Engine& engine) {
  BuildLayout(engine, kLayout);
  engine.Find("oBtnBG/Buttons")->AddComponent<engine::VerticalLayout>().spacing = kGap;
  // The kitchen is as tall as this canvas, so what hangs from its edges sits inside it.
  engine.Find("panelKitchen")->geometry.size.y = engine.CanvasSize().y;
  for (const char* soup : {"btnDoEPower", "btnDoEBodrost", "btnDoELucky", "btnDoEClever", "btnDoAccuracy"}) {
    BuildLayout(engine, kSoupParts, engine.Find(std::string("panelKitchen/") + soup));
  }
  auto& rest = engine.Find("psRest")->AddComponent<engine::ParticleEffect>();
  rest.loop = true;
  // The player panel and the gear controller lie over the home; the game's
  // scene set-up adds them after this screen.
  engine.CreateObject("Home").AddComponent<HomeController>();
}
