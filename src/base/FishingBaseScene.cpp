/*
 * Builds the base screen as a tree of elements under one root and sizes the parts that follow the
 * screen's height. The constants feed the kLayout table, which Build turns into elements.
 * BuildFishingBaseScene then adds what the table does not carry: the scrolling help list, the
 * slides, the starting visibility and the dialogs' hold on the bottom panels. It calls
 * FitFishingBaseScene for the sizes and adds the controller last. Elements are found again by
 * path, so a name changed in the table must change in the other lists and lookups too.
 */
#include "base/FishingBaseScene.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "assets/AssetCatalog.h"
#include "base/FishingBaseController.h"
#include "engine/Engine.h"
#include "shell/ui/CoverCanvas.h"
#include "shell/ui/FollowPath.h"
#include "shell/ui/HideWhileShown.h"
#include "shell/ui/ScreenLayout.h"
#include "shell/ui/MovementPath.h"

namespace {

using namespace ui;
using engine::TextAlign;

constexpr engine::Color kInk = kDarkText;
constexpr engine::Color kWhite{1, 1, 1, 1};
// Light letters with a dark rim (the shared builder rings every light text).
constexpr engine::Color kCaption = kWhite;
// The table gives the base's name and the clock kInk like other dark text; these sky colours
// replace it once the elements exist.
constexpr engine::Color kSkyInk = kWhite;
// Used twice: as the rim of the left-to-right letters and as the letter colour of their
// right-to-left twins.
constexpr engine::Color kSkyRim{0.08f, 0.12f, 0.18f, 1};
constexpr float kSkyRimWidth = 0.12f;
// Black at 60 percent, shared by the backdrops of the task, decline and load dialogs, so the
// screen still shows through.
constexpr engine::Color kDim{0, 0, 0, 0.6f};

// Canvas units. The canvas is 1080 wide and 1440 (4:3) to 2520 (21:9) high;
// everything hangs from an edge or the middle, so it fits the lowest.
constexpr float kMargin = 40;
constexpr float kFull = assets::kSceneBackdropHeight;  // backgrounds and backdrops cover the tallest canvas
// Holds the 140-high buttons, the name from 160 to 250 and the clock from 255 to 325 below the
// panel's top. pathTop starts the panel this height plus 50 above the edge, so it begins wholly
// out of sight.
constexpr float kTopPanelH = 330;
// Two columns and both margins take 2 * 480 + 2 * 40 = 1040 of the 1080 width, leaving 40 between
// the columns.
constexpr float kSideW = 480;
constexpr float kSideButtonH = 120;
constexpr float kSideGap = 16;
// On a canvas 1440 high the columns run from 476 to 1004 above the bottom. That leaves 76 over the
// message panel, whose top is at 400, and 66 under the top panel, whose foot is at 1070. A larger
// shift or a taller column soon touches one of them.
constexpr float kSideY = 20;  // the columns' middle above the canvas's
constexpr float kSideH = 4 * kSideButtonH + 3 * kSideGap;
// The text ends 200 below the top and the 120-high button, raised 25, begins 215 below it, so only
// 15 units part them.
constexpr float kBottomPanelH = 360;
constexpr float kButtonText = 44;
// Measured to the panel's centre: with half its width being 240, the nearer side starts 460 units
// beyond the edge.
constexpr float kSlide = 700;  // how far outside its edge a side panel starts
// A side panel's centre travels from -700 to 280, so 980 units take 0.49 seconds; the top panel's
// 420 units take 0.21.
constexpr float kSlideSpeed = 2000;  // canvas units a second: in within half a second
// Leaves 70 on each side of the canvas. Paired buttons, 400 wide at -220 and 220, keep 40 between
// them and 50 to the window's sides.
constexpr float kDialogW = 940;

// The help's page menu: its four buttons share the panel's height above the
// comment line, their pitch growing from its least to its most; buttons tall
// enough show their page's picture over the caption.
constexpr float kMenuTop = kMargin + 40;
// The 150 and 110 repeat labelComment's row in the table, which starts at kMargin + 150 and is 110
// high. The sum is 340, which is 40 above the comment's top at 300; moving that label means
// changing this too.
constexpr float kMenuBottom = kMargin + 150 + 110 + 40;  // above the comment and the close row
// The floor wins over fitting: below 680 units of room, four buttons at this pitch reach past the
// space left for them.
constexpr float kMenuPitch = 170;
constexpr float kMenuMaxPitch = 420;
constexpr float kMenuGap = 20;
// A button is its pitch less the gap, so a picture needs a pitch of 220, which four buttons reach
// from a screen height of 1300. The lowest canvas, at 1440, therefore shows them.
constexpr float kMenuPictureFrom = 200;  // the least button height a picture shows on
constexpr float kMenuCaptionH = 80;
constexpr float kMenuPictureMargin = 14;
// Ties a menu button to its caption and picture. The button and caption are names of rows in
// kLayout and must be spelled the same, because they are looked up when the menu is sized.
struct HelpPageButton {
  const char* button;
  const char* caption;
  const char* picture;
  // White leaves the picture's own colours; a row sets another tint only for a picture drawn to be
  // coloured.
  engine::Color tint = {1, 1, 1, 1};
};
// The order here is the order down the menu, whatever positions the table gives, and the number of
// rows divides the height. A new row also needs its button and caption in kLayout.
constexpr HelpPageButton kHelpPageButtons[] = {
    {"btnMenuBases", "textBtnMenuBases", "sMapMarker", {1, 0.2f, 0.2f, 1}},  // the map's pin, red as a base's
    {"btnMenuFish", "textBtnMenuFish", "Fish5"},
    {"btnMenuBait", "textBtnMenuBait", "Bait1"},
    {"btnMenuOther", "textBtnMenuOther", "sTickets"},
};

// The centre of button i measured down from the column's top, hence negative: -60, -196, -332 and
// -468 for 0 to 3. The last button ends at 468 + 60 = 528, which is exactly kSideH.
constexpr float SideY(int i) { return -(kSideButtonH / 2 + static_cast<float>(i) * (kSideButtonH + kSideGap)); }

const engine::Color kSky{0.55f, 0.75f, 0.85f, 1};
// Alpha 0 makes the shade over the background start fully clear, so the scene opens undimmed until
// this alpha is raised.
const engine::Color kNight{0, 0, 0, 0};
// Slightly see-through, for the two panels that share the place at the bottom.
const engine::Color kPanel{1, 1, 1, 0.85f};

// The screen, in drawing order.
const Element kLayout[] = {
    {"oBackground", "", Kind::Image, kCentre, {0, 0}, {1080, kFull}, "aSpriteBg1", kSky, 40, engine::TextAlign::Center, kCentre},
    {"oDarkness", "", Kind::Image, kCentre, {0, 0}, {1080, kFull}, "", kNight, 40, engine::TextAlign::Center, kCentre},

    // The top bar: menu and help buttons, the base's name and the clock.
    {"panelTop", "", Kind::Panel, kTop, {0, -kMargin}, {1000, kTopPanelH}, {}, {1, 1, 1, 1}, 40, engine::TextAlign::Center, kTop},
    {"btnToMenu", "panelTop", Kind::Tappable, kTopLeft, {0, 0}, {300, 140}, "btnToMenu", {1, 1, 1, 1}, 40, engine::TextAlign::Center, kTopLeft},
    {"textBtnToMenu", "panelTop/btnToMenu", Kind::Text, kCentre, {0, 0}, {270, 110}, {}, kCaption, kButtonText, engine::TextAlign::Center, kCentre},
    {"btnHelp", "panelTop", Kind::Tappable, kTopRight, {0, 0}, {300, 140}, "btnHelp", {1, 1, 1, 1}, 40, engine::TextAlign::Center, kTopRight},
    {"textBtnHelp", "panelTop/btnHelp", Kind::Text, kCentre, {0, 0}, {270, 110}, {}, kCaption, kButtonText, engine::TextAlign::Center, kCentre},
    {"labelBaseName", "panelTop", Kind::Text, kTop, {0, -160}, {1000, 90}, {}, kInk, ui::Title(52), engine::TextAlign::Center, kTop},
    {"labelDateTime", "panelTop", Kind::Text, kTop, {0, -255}, {1000, 70}, {}, kInk, 40, engine::TextAlign::Center, kTop},

    // The two columns of ways out, sliding in from the sides.
    {"panelLeft", "", Kind::Panel, kLeft, {kMargin + kSideW / 2, kSideY}, {kSideW, kSideH}, {}, {1, 1, 1, 1}, 40, engine::TextAlign::Center, kCentre},
    {"btnToFishingPlace", "panelLeft", Kind::Tappable, kTop, {0, SideY(0)}, {kSideW, kSideButtonH}, "btnToFishingPlace", {1, 1, 1, 1}, 40, engine::TextAlign::Center, kCentre},
    {"textBtnToFishingPlace", "panelLeft/btnToFishingPlace", Kind::Text, kCentre, {0, 0}, {440, 110}, {}, kCaption, kButtonText, engine::TextAlign::Center, kCentre},
    {"btnToHome", "panelLeft", Kind::Tappable, kTop, {0, SideY(1)}, {kSideW, kSideButtonH}, "btnToHome", {1, 1, 1, 1}, 40, engine::TextAlign::Center, kCentre},
    {"textBtnToHome", "panelLeft/btnToHome", Kind::Text, kCentre, {0, 0}, {440, 110}, {}, kCaption, kButtonText, engine::TextAlign::Center, kCentre},
    {"btnToShop", "panelLeft", Kind::Tappable, kTop, {0, SideY(2)}, {kSideW, kSideButtonH}, "btnToShop", {1, 1, 1, 1}, 40, engine::TextAlign::Center, kCentre},
    {"textBtnToShop", "panelLeft/btnToShop", Kind::Text, kCentre, {0, 0}, {440, 110}, {}, kCaption, kButtonText, engine::TextAlign::Center, kCentre},
    {"btnQuest", "panelLeft", Kind::Tappable, kTop, {0, SideY(3)}, {kSideW, kSideButtonH}, "btnQuest", kWhite, 40, engine::TextAlign::Center, kCentre},
    {"textBtnQuest", "panelLeft/btnQuest", Kind::Text, kCentre, {0, 0}, {440, 110}, {}, kCaption, kButtonText, engine::TextAlign::Center, kCentre},
    {"oTutHandGoFish", "panelLeft", Kind::Image, kTopRight, {-10, SideY(0) - 70}, {120, 120}, "oTutHandGoFish", kWhite, 40, engine::TextAlign::Center, kCentre},

    {"panelRight", "", Kind::Panel, kRight, {-kMargin - kSideW / 2, kSideY}, {kSideW, kSideH}, {}, {1, 1, 1, 1}, 40, engine::TextAlign::Center, kCentre},
    {"btnToMarket", "panelRight", Kind::Tappable, kTop, {0, SideY(0)}, {kSideW, kSideButtonH}, "btnToMarket", {1, 1, 1, 1}, 40, engine::TextAlign::Center, kCentre},
    {"textBtnToMarket", "panelRight/btnToMarket", Kind::Text, kCentre, {0, 0}, {440, 110}, {}, kCaption, kButtonText, engine::TextAlign::Center, kCentre},
    {"btnToMap", "panelRight", Kind::Tappable, kTop, {0, SideY(1)}, {kSideW, kSideButtonH}, "btnToMap", {1, 1, 1, 1}, 40, engine::TextAlign::Center, kCentre},
    {"textBtnToMap", "panelRight/btnToMap", Kind::Text, kCentre, {0, 0}, {440, 110}, {}, kCaption, kButtonText, engine::TextAlign::Center, kCentre},
    {"btnSave", "panelRight", Kind::Tappable, kTop, {0, SideY(2)}, {kSideW, kSideButtonH}, "btnSave", {1, 1, 1, 1}, 40, engine::TextAlign::Center, kCentre},
    {"textBtnSave", "panelRight/btnSave", Kind::Text, kCentre, {0, 0}, {440, 110}, {}, kCaption, kButtonText, engine::TextAlign::Center, kCentre},
    {"btnLoad", "panelRight", Kind::Tappable, kTop, {0, SideY(3)}, {kSideW, kSideButtonH}, "btnLoad", {1, 1, 1, 1}, 40, engine::TextAlign::Center, kCentre},
    {"textBtnLoad", "panelRight/btnLoad", Kind::Text, kCentre, {0, 0}, {440, 110}, {}, kCaption, kButtonText, engine::TextAlign::Center, kCentre},
    {"oTutHandGoMarket", "panelRight", Kind::Image, kTopLeft, {10, SideY(0) - 70}, {120, 120}, "oTutHandGoMarket", kWhite, 40, engine::TextAlign::Center, kCentre},

    // Where the panels slide from and to: points hung from the same edges.
    {"pathTop", "", Kind::Panel, kTop, {0, 0}, {0, 0}, {}, {1, 1, 1, 1}, 40, engine::TextAlign::Center, kTop},
    {"From", "pathTop", Kind::Panel, kTop, {0, kTopPanelH + 50}, {0, 0}, {}, {1, 1, 1, 1}, 40, engine::TextAlign::Center, kTop},
    {"To", "pathTop", Kind::Panel, kTop, {0, -kMargin}, {0, 0}, {}, {1, 1, 1, 1}, 40, engine::TextAlign::Center, kTop},
    {"pathLeft", "", Kind::Panel, kLeft, {0, 0}, {0, 0}, {}, {1, 1, 1, 1}, 40, engine::TextAlign::Center, kLeft},
    {"From", "pathLeft", Kind::Panel, kLeft, {-kSlide, kSideY}, {0, 0}, {}, {1, 1, 1, 1}, 40, engine::TextAlign::Center, kLeft},
    {"To", "pathLeft", Kind::Panel, kLeft, {kMargin + kSideW / 2, kSideY}, {0, 0}, {}, {1, 1, 1, 1}, 40, engine::TextAlign::Center, kLeft},
    {"pathRight", "", Kind::Panel, kRight, {0, 0}, {0, 0}, {}, {1, 1, 1, 1}, 40, engine::TextAlign::Center, kRight},
    {"From", "pathRight", Kind::Panel, kRight, {kSlide, kSideY}, {0, 0}, {}, {1, 1, 1, 1}, 40, engine::TextAlign::Center, kRight},
    {"To", "pathRight", Kind::Panel, kRight, {-kMargin - kSideW / 2, kSideY}, {0, 0}, {}, {1, 1, 1, 1}, 40, engine::TextAlign::Center, kRight},

    // The message panel and the announcement take the same place at the bottom.
    {"panelMessage", "", Kind::Tappable, kBottom, {0, kMargin}, {1000, kBottomPanelH}, "panelMessage", kPanel, 40, engine::TextAlign::Center, kBottom},
    {"labelMessage", "panelMessage", Kind::Text, kTop, {0, -20}, {940, 180}, {}, kInk, 40, engine::TextAlign::Center, kTop},
    {"btnCloseMessage", "panelMessage", Kind::Tappable, kBottom, {0, 25}, {320, 120}, "btnCloseMessage", {1, 1, 1, 1}, 40, engine::TextAlign::Center, kBottom},
    {"textBtnCloseMessage", "panelMessage/btnCloseMessage", Kind::Text, kCentre, {0, 0}, {290, 100}, {}, kCaption, kButtonText, engine::TextAlign::Center, kCentre},
    {"panelOffer", "", Kind::Tappable, kBottom, {0, kMargin}, {1000, kBottomPanelH}, "panelOffer", kPanel, 40, engine::TextAlign::Center, kBottom},
    {"textOffer", "panelOffer", Kind::Text, kTop, {0, -20}, {940, 180}, {}, kInk, 40, engine::TextAlign::Center, kTop},
    {"btnOfferShop", "panelOffer", Kind::Tappable, kBottom, {0, 25}, {420, 120}, "btnOfferShop", {1, 1, 1, 1}, 40, engine::TextAlign::Center, kBottom},
    {"textOfferShop", "panelOffer/btnOfferShop", Kind::Text, kCentre, {0, 0}, {390, 100}, {}, kCaption, kButtonText, engine::TextAlign::Center, kCentre},
    {"btnOfferClose", "panelOffer", Kind::Tappable, kBottom, {0, 25}, {420, 120}, "btnOfferClose", {1, 1, 1, 1}, 40, engine::TextAlign::Center, kBottom},
    {"textOfferClose", "panelOffer/btnOfferClose", Kind::Text, kCentre, {0, 0}, {390, 100}, {}, kCaption, kButtonText, engine::TextAlign::Center, kCentre},

    // The help pages: a full-screen panel with the page menu or one page.
    {"oPanelHints", "", Kind::Image, kCentre, {0, 0}, {1080, kFull}, "oPanelHints", {0.93f, 0.95f, 0.97f, 1}, 40, engine::TextAlign::Center, kCentre},
    {"oPanelMenu", "oPanelHints", Kind::Panel, kTop, {0, -kMenuTop}, {760, 660}, {}, {1, 1, 1, 1}, 40, engine::TextAlign::Center, kTop},
    {"btnMenuBases", "oPanelHints/oPanelMenu", Kind::Tappable, kTop, {0, 0}, {760, 150}, "btnMenuBases", {1, 1, 1, 1}, 40, engine::TextAlign::Center, kTop},
    {"textBtnMenuBases", "oPanelHints/oPanelMenu/btnMenuBases", Kind::Text, kCentre, {0, 0}, {720, 120}, {}, kCaption, 48, engine::TextAlign::Center, kCentre},
    {"btnMenuFish", "oPanelHints/oPanelMenu", Kind::Tappable, kTop, {0, -170}, {760, 150}, "btnMenuFish", {1, 1, 1, 1}, 40, engine::TextAlign::Center, kTop},
    {"textBtnMenuFish", "oPanelHints/oPanelMenu/btnMenuFish", Kind::Text, kCentre, {0, 0}, {720, 120}, {}, kCaption, 48, engine::TextAlign::Center, kCentre},
    {"btnMenuBait", "oPanelHints/oPanelMenu", Kind::Tappable, kTop, {0, -340}, {760, 150}, "btnMenuBait", {1, 1, 1, 1}, 40, engine::TextAlign::Center, kTop},
    {"textBtnMenuBait", "oPanelHints/oPanelMenu/btnMenuBait", Kind::Text, kCentre, {0, 0}, {720, 120}, {}, kCaption, 48, engine::TextAlign::Center, kCentre},
    {"btnMenuOther", "oPanelHints/oPanelMenu", Kind::Tappable, kTop, {0, -510}, {760, 150}, "btnMenuOther", {1, 1, 1, 1}, 40, engine::TextAlign::Center, kTop},
    {"textBtnMenuOther", "oPanelHints/oPanelMenu/btnMenuOther", Kind::Text, kCentre, {0, 0}, {720, 120}, {}, kCaption, 48, engine::TextAlign::Center, kCentre},
    {"labelComment", "oPanelHints", Kind::Text, kBottom, {0, kMargin + 150}, {1000, 110}, {}, kInk, 34, engine::TextAlign::Center, kBottom},
    {"btnCloseHints", "oPanelHints", Kind::Tappable, kBottomLeft, {kMargin, kMargin}, {140, 140}, "btnCloseHints", {1, 1, 1, 1}, 40, engine::TextAlign::Center, kBottomLeft},
    {"btnWwwHints", "oPanelHints", Kind::Tappable, kBottomRight, {-kMargin, kMargin}, {140, 140}, "btnWwwHints", {1, 1, 1, 1}, 40, engine::TextAlign::Center, kBottomRight},

    // The task dialog over its backdrop; its parts are found by name.
    {"panelQuest", "", Kind::Backdrop, kCentre, {0, 0}, {1080, kFull}, "", kDim, 40, engine::TextAlign::Center, kCentre},
    {"Window", "panelQuest", Kind::Image, kCentre, {0, 0}, {kDialogW, 1180}, "panelQuest", {1, 1, 1, 1}, 40, engine::TextAlign::Center, kCentre},
    {"labelNewQuest", "panelQuest", Kind::Text, kCentre, {0, 510}, {700, 90}, {}, kInk, ui::Title(50), engine::TextAlign::Center, kCentre},
    {"btnQuestClose", "panelQuest", Kind::Tappable, kCentre, {kDialogW / 2 - 80, 510}, {120, 120}, "btnQuestClose", {1, 1, 1, 1}, 40, engine::TextAlign::Center, kCentre},
    {"FishBg", "panelQuest", Kind::Image, kCentre, {0, 290}, {340, 300}, "FishBg", {1, 1, 1, 1}, 40, engine::TextAlign::Center, kCentre},
    {"TargetImage", "panelQuest/FishBg", Kind::Image, kCentre, {0, 0}, {300, 260}, "", {1, 1, 1, 1}, 40, engine::TextAlign::Center, kCentre},
    {"TargetText", "panelQuest", Kind::Text, kCentre, {0, 25}, {860, 200}, {}, kInk, 40, engine::TextAlign::Center, kCentre},
    {"PrizeImage", "panelQuest", Kind::Image, kCentre, {-360, -160}, {120, 120}, "", {1, 1, 1, 1}, 40, engine::TextAlign::Center, kCentre},
    {"PrizeText", "panelQuest", Kind::Text, kCentre, {70, -160}, {700, 140}, {}, kInk, 40, engine::TextAlign::Center, kCentre},
    {"btnQuestAccept", "panelQuest", Kind::Tappable, kCentre, {-220, -440}, {400, 130}, "btnQuestAccept", {1, 1, 1, 1}, 40, engine::TextAlign::Center, kCentre},
    {"textBtnQuestAccept", "panelQuest/btnQuestAccept", Kind::Text, kCentre, {0, 0}, {370, 110}, {}, kCaption, kButtonText, engine::TextAlign::Center, kCentre},
    {"btnQuestCancel", "panelQuest", Kind::Tappable, kCentre, {220, -440}, {400, 130}, "btnQuestCancel", {1, 1, 1, 1}, 40, engine::TextAlign::Center, kCentre},
    {"textBtnQuestCancel", "panelQuest/btnQuestCancel", Kind::Text, kCentre, {0, 0}, {370, 110}, {}, kCaption, kButtonText, engine::TextAlign::Center, kCentre},
    {"btnQuestDecline", "panelQuest", Kind::Tappable, kCentre, {0, -440}, {520, 130}, "btnQuestDecline", {1, 1, 1, 1}, 40, engine::TextAlign::Center, kCentre},
    {"textBtnQuestDecline", "panelQuest/btnQuestDecline", Kind::Text, kCentre, {0, 0}, {490, 110}, {}, kCaption, kButtonText, engine::TextAlign::Center, kCentre},

    {"panelDeclineQuest", "", Kind::Backdrop, kCentre, {0, 0}, {1080, kFull}, "", kDim, 40, engine::TextAlign::Center, kCentre},
    {"Window", "panelDeclineQuest", Kind::Image, kCentre, {0, 0}, {kDialogW, 560}, "panelDeclineQuest", {1, 1, 1, 1}, 40, engine::TextAlign::Center, kCentre},
    {"labelDecline", "panelDeclineQuest", Kind::Text, kCentre, {0, 90}, {860, 260}, {}, kInk, 42, engine::TextAlign::Center, kCentre},
    {"btnDeclineYes", "panelDeclineQuest", Kind::Tappable, kCentre, {-220, -180}, {400, 130}, "btnDeclineYes", {1, 1, 1, 1}, 40, engine::TextAlign::Center, kCentre},
    {"textBtnDeclineYes", "panelDeclineQuest/btnDeclineYes", Kind::Text, kCentre, {0, 0}, {370, 110}, {}, kCaption, kButtonText, engine::TextAlign::Center, kCentre},
    {"btnDeclineNo", "panelDeclineQuest", Kind::Tappable, kCentre, {220, -180}, {400, 130}, "btnDeclineNo", {1, 1, 1, 1}, 40, engine::TextAlign::Center, kCentre},
    {"textBtnDeclineNo", "panelDeclineQuest/btnDeclineNo", Kind::Text, kCentre, {0, 0}, {370, 110}, {}, kCaption, kButtonText, engine::TextAlign::Center, kCentre},

    {"oDarkBg", "", Kind::Backdrop, kCentre, {0, 0}, {1080, kFull}, "", kDim, 40, engine::TextAlign::Center, kCentre},
    {"oConfirmLoad", "", Kind::Image, kCentre, {0, 0}, {kDialogW, 560}, "oConfirmLoad", kWhite, 40, engine::TextAlign::Center, kCentre},
    {"txtConfirmLoadText", "oConfirmLoad", Kind::Text, kCentre, {0, 90}, {860, 260}, {}, kInk, 42, engine::TextAlign::Center, kCentre},
    {"btnLoadYes", "oConfirmLoad", Kind::Tappable, kCentre, {-220, -180}, {400, 130}, "btnLoadYes", {1, 1, 1, 1}, 40, engine::TextAlign::Center, kCentre},
    {"txtConfirmLoadYes", "oConfirmLoad/btnLoadYes", Kind::Text, kCentre, {0, 0}, {370, 110}, {}, kCaption, kButtonText, engine::TextAlign::Center, kCentre},
    {"bntLoadNo", "oConfirmLoad", Kind::Tappable, kCentre, {220, -180}, {400, 130}, "bntLoadNo", {1, 1, 1, 1}, 40, engine::TextAlign::Center, kCentre},
    {"txtConfirmLoadNo", "oConfirmLoad/bntLoadNo", Kind::Text, kCentre, {0, 0}, {370, 110}, {}, kCaption, kButtonText, engine::TextAlign::Center, kCentre},
};

// The slide of one panel: a two-point path and its mover, fast enough to
// arrive within about half a second.
void AddSlide(engine::GameObject& root, const char* panel, const char* path) {
  // The path is its own object beside the panel, not a child of it; otherwise its points would
  // move along with the panel they guide.
  engine::GameObject& points = RequireObject(root, path);
  auto& route = points.AddComponent<MovementPath>();
  // From and To exist under each of the three paths, so they are looked up from this path's own
  // object. To repeats the panel's resting position in kLayout; change both together or the panel
  // comes to rest elsewhere.
  route.PathSequence = {points.Find("From"), points.Find("To")};
  auto& mover = RequireObject(root, panel).AddComponent<FollowPath>();
  mover.MyPath = &route;
  // The speed and the arrival distance are given in canvas units, while the mover works in world
  // units, so both are divided by the same factor.
  mover.Speed = kSlideSpeed / kWorldUnit;
  // Arrival counts from one canvas unit away, so the mover need not hit the point exactly.
  mover.MaxDistanceToGoal = 1.0f / kWorldUnit;
}

// Elements the scene starts without, and pictures that take no touches.
constexpr std::string_view kHidden[] = {"panelLeft/btnQuest", "panelLeft/oTutHandGoFish",
                                        "panelRight/oTutHandGoMarket", "panelMessage", "panelOffer", "oPanelHints",
                                        "panelQuest", "panelDeclineQuest", "oDarkBg", "oConfirmLoad"};
// The hands lie partly over the buttons they point at: oTutHandGoFish spans 70 to 190 below the
// column's top and the first button reaches 120. Taking touches, a hand would catch taps meant for
// the button.
constexpr std::string_view kNoTouch[] = {"oBackground", "oDarkness", "panelLeft/oTutHandGoFish",
                                         "panelRight/oTutHandGoMarket"};

}  // namespace

// The order matters: Build must come first because every later step looks elements up, the help
// list must exist before the fitting sizes it, and the controller comes last because it finds its
// elements once, on creation. Hidden elements are looked up again after they are switched off, so
// the lookups must find inactive objects too.
void BuildFishingBaseScene(engine::Engine& engine) {
  engine::GameObject& root = CreateScreenRoot(engine, "FishingBase");
  Build(root, kLayout);
  RequireObject(root, "oBackground").AddComponent<ui::CoverCanvas>();
  // The image is used without a check, so each path in kNoTouch must name an element that carries
  // one.
  for (std::string_view path : kNoTouch) RequireObject(root, path).GetComponent<engine::Image>()->raycastTarget = false;
  // The base's name and the clock stand on the sky, light by day and dark
  // under the night's shade: letters on a rim of the opposite lightness read
  // on both (the right-to-left twins keep the white rim the screen gives them).
  for (const char* name : {"labelBaseName", "labelDateTime"}) {
    // Both halves of the pair are written below, so each of these labels needs its right-to-left
    // twin.
    const LabelPair pair = FindPair(RequireObject(root, "panelTop"), name);
    pair.text->color = kSkyInk;
    pair.text->outlineColor = kSkyRim;
    pair.text->outlineWidth = kSkyRimWidth;
    // The twin takes dark letters instead of light ones, because its rim stays white.
    pair.rtlText->color = kSkyRim;
  }
  // The help panel is as tall as the screen, so what hangs from its edges
  // sits inside it; its page list is a scrolling view between the top and
  // the comment line.
  engine::GameObject& hints = RequireObject(root, "oPanelHints");
  // Only the place is set here; the height depends on the screen and comes from
  // FitFishingBaseScene, which requires this name under oPanelHints.
  engine::GameObject& view = hints.CreateChild("oScrollInfo");
  // Hung by its top, the view keeps its upper edge when a later fitting changes its height.
  view.geometry.anchor = view.geometry.pivot = kTop;
  view.geometry.position = {0, -kMargin};
  // A clear picture, so a drag anywhere in the view scrolls it, not only on a row.
  view.AddComponent<engine::Image>().color = engine::Color{1, 1, 1, 0};
  auto& scroll = view.AddComponent<engine::ScrollView>();
  engine::GameObject& wrap = view.CreateChild("HintWrap");
  wrap.geometry.anchor = wrap.geometry.pivot = kTop;
  // The height starts at zero because there are no rows yet; the help pages add them under this
  // object.
  wrap.geometry.size = {1000, 0};
  wrap.AddComponent<engine::VerticalLayout>().spacing = 12;
  scroll.SetContent(wrap);
  // The page menu stays active inside the hidden help panel, so the panel first opens on the menu
  // and not on an empty list.
  view.SetActive(false);

  AddSlide(root, "panelTop", "pathTop");
  AddSlide(root, "panelLeft", "pathLeft");
  AddSlide(root, "panelRight", "pathRight");
  // Runs after the slides are attached, and before the controller is added, so the controller
  // meets the scene in its starting state.
  for (std::string_view path : kHidden) RequireObject(root, path).SetActive(false);
  // A dialog's own buttons are the only ones shown: the message or the
  // announcement at the bottom waits, hidden, until it closes.
  const std::vector<engine::GameObject*> bottomPanels = {&RequireObject(root, "panelMessage"),
                                                         &RequireObject(root, "panelOffer")};
  // oDarkBg is not listed because it is only the shade behind oConfirmLoad, which carries the
  // buttons.
  for (const char* dialog : {"panelQuest", "panelDeclineQuest", "oConfirmLoad"}) {
    RequireObject(root, dialog).AddComponent<ui::HideWhileShown>(bottomPanels);
  }
  // Gives the first sizes through the same code that later window changes use, so the two cannot
  // drift apart.
  FitFishingBaseScene(root);

  root.AddComponent<FishingBaseController>();
}

// Works out sizes and positions from the root's present size, never from the previous ones, so
// repeated calls do not add up. It needs the whole scene, including oScrollInfo, to be built.
void FitFishingBaseScene(engine::GameObject& root) {
  // Must come first: all the heights below are read from the root's size.
  FitScreenRoot(root);
  engine::GameObject& hints = RequireObject(root, "oPanelHints");
  // Replaces the table's kFull height. At that height the close and wiki buttons, hung from the
  // panel's bottom, would fall below a shorter screen.
  hints.geometry.size = root.geometry.size;
  // The height left under the top margin and above the comment line, less a gap of 30. A root 1440
  // high gives 1440 - 80 - 150 - 110 - 30 = 1070, so the view ends 330 above the bottom, over the
  // comment's top at 300.
  RequireObject(hints, "oScrollInfo").geometry.size = {1000, root.geometry.size.y - 2 * kMargin - 150 - 110 - 30};
  engine::GameObject& menu = RequireObject(hints, "oPanelMenu");
  // For a root 1440 high this is 1440 - 80 - 340 = 1020.
  const float room = root.geometry.size.y - kMenuTop - kMenuBottom;
  // 1020 over four buttons gives a pitch of 255 and buttons 235 high, enough for pictures. At 2520
  // the share would be 525 and is held to 420, leaving the rest of the space free under the menu.
  const float pitch = std::clamp(room / static_cast<float>(std::size(kHelpPageButtons)), kMenuPitch, kMenuMaxPitch);
  const float buttonH = pitch - kMenuGap;
  menu.geometry.size.y = pitch * static_cast<float>(std::size(kHelpPageButtons));
  // Buttons hang from the menu's top, so y runs downwards: 0, -255, -510 and -765 at a pitch of
  // 255.
  float y = 0;
  for (const HelpPageButton& page : kHelpPageButtons) {
    engine::GameObject& button = RequireObject(menu, page.button);
    button.geometry.position.y = y;
    button.geometry.size.y = buttonH;
    // Lower buttons keep the caption alone, as the table laid it out.
    if (buttonH >= kMenuPictureFrom) {
      PutPictureOverCaption(button, page.caption, page.picture, kMenuCaptionH, kMenuPictureMargin);
      // The tint goes on the child named Icon, which has to exist by now, so this follows the call
      // that places the picture.
      Require<engine::Image>(button, "Icon").color = page.tint;
    }
    y -= pitch;
  }
}
