#include "base/FishingBaseScene.h"

#include <string>

#include "base/FishingBaseController.h"
#include "engine/Engine.h"
#include "shell/ui/FollowPath.h"
#include "shell/ui/LayoutTable.h"
#include "shell/ui/MovementPath.h"

namespace {

using namespace ui;
using engine::TextAlign;
using K = UiKind;

// Canvas units. The canvas is 1080 wide and 1440 (4:3) to 2520 (21:9) high;
// everything hangs from an edge or the middle, so it fits the lowest.
constexpr float kMargin = 40;
constexpr float kFull = 2600;  // backgrounds and backdrops cover the tallest canvas
constexpr float kTopPanelH = 330;
constexpr float kSideW = 480;
constexpr float kSideButtonH = 120;
constexpr float kSideGap = 16;
constexpr float kSideY = 20;  // the columns' middle above the canvas's
constexpr float kSideH = 4 * kSideButtonH + 3 * kSideGap;
constexpr float kBottomPanelH = 360;
constexpr float kButtonText = 44;
constexpr float kSlide = 700;  // how far outside its edge a side panel starts
constexpr float kSlideSpeed = 2000;  // canvas units a second: in within half a second
constexpr float kDialogW = 940;

constexpr float SideY(int i) { return -(kSideButtonH / 2 + static_cast<float>(i) * (kSideButtonH + kSideGap)); }

const engine::Color kSky{0.55f, 0.75f, 0.85f, 1};
const engine::Color kNight{0, 0, 0, 0};
const engine::Color kPanel{1, 1, 1, 0.85f};

// The screen, in drawing order.
const UiRow kLayout[] = {
    {"oBackground", "", K::Image, kCentre, kCentre, {0, 0}, {1080, kFull}, "aSpriteBg1", kSky},
    {"oDarkness", "", K::Image, kCentre, kCentre, {0, 0}, {1080, kFull}, "", kNight},

    // The top bar: menu and help buttons, the base's name and the clock.
    {"panelTop", "", K::Panel, kTop, kTop, {0, -kMargin}, {1000, kTopPanelH}},
    {"btnToMenu", "panelTop", K::Button, kTopLeft, kTopLeft, {0, 0}, {300, 140}, "btnToMenu"},
    {"textBtnToMenu", "panelTop/btnToMenu", K::Text, kCentre, kCentre, {0, 0}, {270, 110}, {}, kInk, kButtonText},
    {"btnHelp", "panelTop", K::Button, kTopRight, kTopRight, {0, 0}, {300, 140}, "btnHelp"},
    {"textBtnHelp", "panelTop/btnHelp", K::Text, kCentre, kCentre, {0, 0}, {270, 110}, {}, kInk, kButtonText},
    {"labelBaseName", "panelTop", K::Text, kTop, kTop, {0, -160}, {1000, 90}, {}, kInk, 52},
    {"labelDateTime", "panelTop", K::Text, kTop, kTop, {0, -255}, {1000, 70}, {}, kInk, 40},

    // The two columns of ways out, sliding in from the sides.
    {"panelLeft", "", K::Panel, kLeft, kCentre, {kMargin + kSideW / 2, kSideY}, {kSideW, kSideH}},
    {"btnToFishingPlace", "panelLeft", K::Button, kTop, kCentre, {0, SideY(0)}, {kSideW, kSideButtonH}, "btnToFishingPlace"},
    {"textBtnToFishingPlace", "panelLeft/btnToFishingPlace", K::Text, kCentre, kCentre, {0, 0}, {440, 110}, {}, kInk, kButtonText},
    {"btnToHome", "panelLeft", K::Button, kTop, kCentre, {0, SideY(1)}, {kSideW, kSideButtonH}, "btnToHome"},
    {"textBtnToHome", "panelLeft/btnToHome", K::Text, kCentre, kCentre, {0, 0}, {440, 110}, {}, kInk, kButtonText},
    {"btnToShop", "panelLeft", K::Button, kTop, kCentre, {0, SideY(2)}, {kSideW, kSideButtonH}, "btnToShop"},
    {"textBtnToShop", "panelLeft/btnToShop", K::Text, kCentre, kCentre, {0, 0}, {440, 110}, {}, kInk, kButtonText},
    {"btnQuest", "panelLeft", K::Button, kTop, kCentre, {0, SideY(3)}, {kSideW, kSideButtonH}, "btnQuest", kWhite, 40, TextAlign::Center, true, false},
    {"textBtnQuest", "panelLeft/btnQuest", K::Text, kCentre, kCentre, {0, 0}, {440, 110}, {}, kInk, kButtonText},
    {"oTutHandGoFish", "panelLeft", K::Image, kTopRight, kCentre, {-10, SideY(0) - 70}, {120, 120}, "oTutHandGoFish", kWhite, 40, TextAlign::Center, true, false},

    {"panelRight", "", K::Panel, kRight, kCentre, {-kMargin - kSideW / 2, kSideY}, {kSideW, kSideH}},
    {"btnToMarket", "panelRight", K::Button, kTop, kCentre, {0, SideY(0)}, {kSideW, kSideButtonH}, "btnToMarket"},
    {"textBtnToMarket", "panelRight/btnToMarket", K::Text, kCentre, kCentre, {0, 0}, {440, 110}, {}, kInk, kButtonText},
    {"btnToMap", "panelRight", K::Button, kTop, kCentre, {0, SideY(1)}, {kSideW, kSideButtonH}, "btnToMap"},
    {"textBtnToMap", "panelRight/btnToMap", K::Text, kCentre, kCentre, {0, 0}, {440, 110}, {}, kInk, kButtonText},
    {"btnSave", "panelRight", K::Button, kTop, kCentre, {0, SideY(2)}, {kSideW, kSideButtonH}, "btnSave"},
    {"textBtnSave", "panelRight/btnSave", K::Text, kCentre, kCentre, {0, 0}, {440, 110}, {}, kInk, kButtonText},
    {"btnLoad", "panelRight", K::Button, kTop, kCentre, {0, SideY(3)}, {kSideW, kSideButtonH}, "btnLoad"},
    {"textBtnLoad", "panelRight/btnLoad", K::Text, kCentre, kCentre, {0, 0}, {440, 110}, {}, kInk, kButtonText},
    {"oTutHandGoMarket", "panelRight", K::Image, kTopLeft, kCentre, {10, SideY(0) - 70}, {120, 120}, "oTutHandGoMarket", kWhite, 40, TextAlign::Center, true, false},

    // Where the panels slide from and to: points hung from the same edges.
    {"pathTop", "", K::Panel, kTop, kTop, {0, 0}, {0, 0}},
    {"From", "pathTop", K::Panel, kTop, kTop, {0, kTopPanelH + 50}, {0, 0}},
    {"To", "pathTop", K::Panel, kTop, kTop, {0, -kMargin}, {0, 0}},
    {"pathLeft", "", K::Panel, kLeft, kLeft, {0, 0}, {0, 0}},
    {"From", "pathLeft", K::Panel, kLeft, kLeft, {-kSlide, kSideY}, {0, 0}},
    {"To", "pathLeft", K::Panel, kLeft, kLeft, {kMargin + kSideW / 2, kSideY}, {0, 0}},
    {"pathRight", "", K::Panel, kRight, kRight, {0, 0}, {0, 0}},
    {"From", "pathRight", K::Panel, kRight, kRight, {kSlide, kSideY}, {0, 0}},
    {"To", "pathRight", K::Panel, kRight, kRight, {-kMargin - kSideW / 2, kSideY}, {0, 0}},

    // The message panel and the announcement take the same place at the bottom.
    {"panelMessage", "", K::Button, kBottom, kBottom, {0, kMargin}, {1000, kBottomPanelH}, "panelMessage", kPanel, 40, TextAlign::Center, true, false},
    {"labelMessage", "panelMessage", K::Text, kTop, kTop, {0, -20}, {940, 180}, {}, kInk, 40},
    {"btnCloseMessage", "panelMessage", K::Button, kBottom, kBottom, {0, 25}, {320, 120}, "btnCloseMessage"},
    {"textBtnCloseMessage", "panelMessage/btnCloseMessage", K::Text, kCentre, kCentre, {0, 0}, {290, 100}, {}, kInk, kButtonText},
    {"panelOffer", "", K::Button, kBottom, kBottom, {0, kMargin}, {1000, kBottomPanelH}, "panelOffer", kPanel, 40, TextAlign::Center, true, false},
    {"textOffer", "panelOffer", K::Text, kTop, kTop, {0, -20}, {940, 180}, {}, kInk, 40},
    {"btnOfferShop", "panelOffer", K::Button, kBottom, kBottom, {0, 25}, {420, 120}, "btnOfferShop"},
    {"textOfferShop", "panelOffer/btnOfferShop", K::Text, kCentre, kCentre, {0, 0}, {390, 100}, {}, kInk, kButtonText},
    {"btnOfferClose", "panelOffer", K::Button, kBottom, kBottom, {0, 25}, {420, 120}, "btnOfferClose"},
    {"textOfferClose", "panelOffer/btnOfferClose", K::Text, kCentre, kCentre, {0, 0}, {390, 100}, {}, kInk, kButtonText},

    // The help pages: a full-screen panel with the page menu or one page.
    {"oPanelHints", "", K::Backdrop, kCentre, kCentre, {0, 0}, {1080, kFull}, "oPanelHints", {0.93f, 0.95f, 0.97f, 1}, 40, TextAlign::Center, true, false},
    {"oPanelMenu", "oPanelHints", K::Panel, kCentre, kCentre, {0, 100}, {760, 660}},
    {"btnMenuBases", "oPanelHints/oPanelMenu", K::Button, kTop, kTop, {0, 0}, {760, 150}, "btnMenuBases"},
    {"textBtnMenuBases", "oPanelHints/oPanelMenu/btnMenuBases", K::Text, kCentre, kCentre, {0, 0}, {720, 120}, {}, kInk, 48},
    {"btnMenuFish", "oPanelHints/oPanelMenu", K::Button, kTop, kTop, {0, -170}, {760, 150}, "btnMenuFish"},
    {"textBtnMenuFish", "oPanelHints/oPanelMenu/btnMenuFish", K::Text, kCentre, kCentre, {0, 0}, {720, 120}, {}, kInk, 48},
    {"btnMenuBait", "oPanelHints/oPanelMenu", K::Button, kTop, kTop, {0, -340}, {760, 150}, "btnMenuBait"},
    {"textBtnMenuBait", "oPanelHints/oPanelMenu/btnMenuBait", K::Text, kCentre, kCentre, {0, 0}, {720, 120}, {}, kInk, 48},
    {"btnMenuOther", "oPanelHints/oPanelMenu", K::Button, kTop, kTop, {0, -510}, {760, 150}, "btnMenuOther"},
    {"textBtnMenuOther", "oPanelHints/oPanelMenu/btnMenuOther", K::Text, kCentre, kCentre, {0, 0}, {720, 120}, {}, kInk, 48},
    {"labelComment", "oPanelHints", K::Text, kBottom, kBottom, {0, kMargin + 150}, {1000, 110}, {}, kInk, 34},
    {"btnCloseHints", "oPanelHints", K::Button, kBottomLeft, kBottomLeft, {kMargin, kMargin}, {140, 140}, "btnCloseHints"},
    {"btnWwwHints", "oPanelHints", K::Button, kBottomRight, kBottomRight, {-kMargin, kMargin}, {140, 140}, "btnWwwHints"},

    // The task dialog over its backdrop; its parts are found by name.
    {"panelQuest", "", K::Backdrop, kCentre, kCentre, {0, 0}, {1080, kFull}, "", kDim, 40, TextAlign::Center, true, false},
    {"Window", "panelQuest", K::Image, kCentre, kCentre, {0, 0}, {kDialogW, 1180}, "panelQuest"},
    {"labelNewQuest", "panelQuest", K::Text, kCentre, kCentre, {0, 510}, {700, 90}, {}, kInk, 50},
    {"btnQuestClose", "panelQuest", K::Button, kCentre, kCentre, {kDialogW / 2 - 80, 510}, {120, 120}, "btnQuestClose"},
    {"FishBg", "panelQuest", K::Image, kCentre, kCentre, {0, 290}, {340, 300}, "FishBg"},
    {"TargetImage", "panelQuest/FishBg", K::Image, kCentre, kCentre, {0, 0}, {300, 260}, ""},
    {"TargetText", "panelQuest", K::Text, kCentre, kCentre, {0, 25}, {860, 200}, {}, kInk, 40},
    {"PrizeImage", "panelQuest", K::Image, kCentre, kCentre, {-360, -160}, {120, 120}, ""},
    {"PrizeText", "panelQuest", K::Text, kCentre, kCentre, {70, -160}, {700, 140}, {}, kInk, 40},
    {"btnQuestAccept", "panelQuest", K::Button, kCentre, kCentre, {-220, -440}, {400, 130}, "btnQuestAccept"},
    {"textBtnQuestAccept", "panelQuest/btnQuestAccept", K::Text, kCentre, kCentre, {0, 0}, {370, 110}, {}, kInk, kButtonText},
    {"btnQuestCancel", "panelQuest", K::Button, kCentre, kCentre, {220, -440}, {400, 130}, "btnQuestCancel"},
    {"textBtnQuestCancel", "panelQuest/btnQuestCancel", K::Text, kCentre, kCentre, {0, 0}, {370, 110}, {}, kInk, kButtonText},
    {"btnQuestDecline", "panelQuest", K::Button, kCentre, kCentre, {0, -440}, {520, 130}, "btnQuestDecline"},
    {"textBtnQuestDecline", "panelQuest/btnQuestDecline", K::Text, kCentre, kCentre, {0, 0}, {490, 110}, {}, kInk, kButtonText},

    {"panelDeclineQuest", "", K::Backdrop, kCentre, kCentre, {0, 0}, {1080, kFull}, "", kDim, 40, TextAlign::Center, true, false},
    {"Window", "panelDeclineQuest", K::Image, kCentre, kCentre, {0, 0}, {kDialogW, 560}, "panelDeclineQuest"},
    {"labelDecline", "panelDeclineQuest", K::Text, kCentre, kCentre, {0, 90}, {860, 260}, {}, kInk, 42},
    {"btnDeclineYes", "panelDeclineQuest", K::Button, kCentre, kCentre, {-220, -180}, {400, 130}, "btnDeclineYes"},
    {"textBtnDeclineYes", "panelDeclineQuest/btnDeclineYes", K::Text, kCentre, kCentre, {0, 0}, {370, 110}, {}, kInk, kButtonText},
    {"btnDeclineNo", "panelDeclineQuest", K::Button, kCentre, kCentre, {220, -180}, {400, 130}, "btnDeclineNo"},
    {"textBtnDeclineNo", "panelDeclineQuest/btnDeclineNo", K::Text, kCentre, kCentre, {0, 0}, {370, 110}, {}, kInk, kButtonText},

    {"oDarkBg", "", K::Backdrop, kCentre, kCentre, {0, 0}, {1080, kFull}, "", kDim, 40, TextAlign::Center, true, false},
    {"oConfirmLoad", "", K::Image, kCentre, kCentre, {0, 0}, {kDialogW, 560}, "oConfirmLoad", kWhite, 40, TextAlign::Center, true, false},
    {"txtConfirmLoadText", "oConfirmLoad", K::Text, kCentre, kCentre, {0, 90}, {860, 260}, {}, kInk, 42},
    {"btnLoadYes", "oConfirmLoad", K::Button, kCentre, kCentre, {-220, -180}, {400, 130}, "btnLoadYes"},
    {"txtConfirmLoadYes", "oConfirmLoad/btnLoadYes", K::Text, kCentre, kCentre, {0, 0}, {370, 110}, {}, kInk, kButtonText},
    {"bntLoadNo", "oConfirmLoad", K::Button, kCentre, kCentre, {220, -180}, {400, 130}, "bntLoadNo"},
    {"txtConfirmLoadNo", "oConfirmLoad/bntLoadNo", K::Text, kCentre, kCentre, {0, 0}, {370, 110}, {}, kInk, kButtonText},
};

// The slide of one panel: a two-point path and its mover, fast enough to
// arrive within about half a second.
void AddSlide(engine::Engine& engine, const char* panel, const char* path) {
  engine::GameObject& points = *engine.Find(path);
  auto& route = points.AddComponent<MovementPath>();
  route.PathSequence = {points.Find("From"), points.Find("To")};
  auto& mover = engine.Find(panel)->AddComponent<FollowPath>();
  mover.MyPath = &route;
  mover.Speed = kSlideSpeed / kWorldUnit;
  mover.MaxDistanceToGoal = 1.0f / kWorldUnit;
}

}  // namespace

void BuildFishingBaseScene(engine::Engine& engine) {
  BuildLayout(engine, kLayout);
  // The help panel is as tall as this canvas, so what hangs from its edges
  // sits inside it; its page list is a scrolling view between the top and
  // the comment line.
  engine::GameObject& hints = *engine.Find("oPanelHints");
  const float canvasH = engine.CanvasSize().y;
  hints.geometry.size.y = canvasH;
  engine::GameObject& view = hints.CreateChild("oScrollInfo");
  view.geometry.anchor = view.geometry.pivot = kTop;
  view.geometry.size = {1000, canvasH - 2 * kMargin - 150 - 110 - 30};
  view.geometry.position = {0, -kMargin};
  // A clear picture, so a drag anywhere in the view scrolls it, not only on a row.
  view.AddComponent<engine::Image>().color = engine::Color{1, 1, 1, 0};
  auto& scroll = view.AddComponent<engine::ScrollView>();
  engine::GameObject& wrap = view.CreateChild("HintWrap");
  wrap.geometry.anchor = wrap.geometry.pivot = kTop;
  wrap.geometry.size = {1000, 0};
  wrap.AddComponent<engine::VerticalLayout>().spacing = 12;
  scroll.SetContent(wrap);
  view.SetActive(false);

  AddSlide(engine, "panelTop", "pathTop");
  AddSlide(engine, "panelLeft", "pathLeft");
  AddSlide(engine, "panelRight", "pathRight");

  engine.CreateObject("FishingBase").AddComponent<FishingBaseController>();
}
