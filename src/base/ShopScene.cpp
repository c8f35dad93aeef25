/*
 * Builds the shop screen from tables of elements and then stretches it to the height of the
 * canvas. Build creates the objects with fixed places first, works out the room left between the
 * top and bottom reserves, and hands that one height to the frame, the two lists and the
 * department buttons. The controller component goes on last. Later, the list rows are made one at
 * a time through AddBuyRow and AddSellRow, which share one card builder and differ in height and
 * element table.
 */
#include "base/ShopScene.h"

#include <algorithm>

#include "assets/AssetCatalog.h"
#include "base/ShopController.h"
#include "base/PanelRoom.h"
#include "engine/Engine.h"
#include "shell/ui/CoverCanvas.h"
#include "shell/ui/ScreenLayout.h"

namespace ShopScene {

namespace {

using ui::Kind;

// Offsets from the top edge are negative because y grows upwards, and they start below this
// reserve, so changing it moves header, tabs and content together.
constexpr float kTopReserve = PanelRoom::kTop;
constexpr float kBottomReserve = PanelRoom::kBottom;
// The header band is 140 tall, so a centre 70 below the reserve puts its upper edge exactly on the
// reserve.
constexpr float kHeaderY = -(kTopReserve + 70);
// The tabs are 120 tall: centred at 205 they span 145 to 265 below the reserve, 5 clear of the
// header band.
constexpr float kTabsY = -(kTopReserve + 205);
// The frame starts 10 above this, at 265, flush with the lower edge of the tabs. Move the tabs and
// this value has to follow.
constexpr float kContentTop = kTopReserve + 275;
// The back button is centred at 55 and 110 tall, so it ends at 110 and the list begins 10 below
// it.
constexpr float kListTop = 120;  // below the buy list's title
constexpr float kSellRowHeight = 200;
// The frame under the tabs holds the departments, the buy list and the sell
// list down to the bottom strip, so it grows with the screen; the shop's
// shelves show around it.
constexpr float kFrameTop = kContentTop - 10;
// The panels inside are 1040 wide, which leaves 12 of the frame showing on each side.
constexpr float kFrameWidth = 1064;
constexpr float kFrameBelowContent = 10;
// The video row's message lies on the video button's purple face: light
// letters, ringed in dark by the builder.
constexpr engine::Color kOnVideo{1, 1, 1, 1};
constexpr float kFull = assets::kSceneBackdropHeight;  // the shelves' picture covers the tallest canvas
constexpr engine::Color kBackground{0.88f, 0.92f, 0.88f, 1};
constexpr engine::Color kHeader{0.8f, 0.9f, 0.8f, 1};
constexpr engine::Color kPicture{1, 1, 1, 1};  // a picture shown as drawn
constexpr engine::Color kTab = kPicture;
constexpr engine::Color kList{1, 1, 1, 0};  // clear: a drag anywhere in it scrolls
// A row is a card of the list, tapped as a button: it wears the rows' picture.
constexpr const char* kRowPicture = "sRowBg";
constexpr engine::Color kDim{0, 0, 0, 0.6f};
constexpr engine::Color kWindow{0.98f, 0.97f, 0.93f, 1};
constexpr engine::Vec2 kTopPivot{0.5f, 1};
constexpr engine::Vec2 kBottomPivot{0.5f, 0};
constexpr engine::Vec2 kLeft{0, 0.5f};
constexpr engine::Vec2 kRight{1, 0.5f};
constexpr engine::Vec2 kPartButton{480, 140};
constexpr float kPartColumn = 250;
// The departments' three rows of buttons share the frame's height above the
// video's row: their pitch grows from its least to its most, and buttons
// tall enough show their department's picture over the caption.
constexpr float kPartPitch = 155;
// The pitch stops growing here, giving buttons of 505. A content height above 1715 leaves the rest
// of the frame empty below the video row.
constexpr float kPartMaxPitch = 520;
constexpr int kPartButtonRows = 3;
constexpr float kVideoRowH = 130;
constexpr float kPartRowGap = 15;
constexpr float kPartRowTop = 5;
// Reached at a pitch of 215, that is from a content height of 800.
constexpr float kPartIconMinButton = 200;  // the least height a picture shows on
constexpr float kPartCaptionH = 70;
constexpr float kPartIconMargin = 12;
// Ties a button of the layout table to its picture and its row. The column stays in the layout
// table as the button's x, so a department that changes sides is edited there.
struct Department {
  const char* button;
  const char* picture;
  int row;
};
// The lure and transport buttons share row 2 and the same column, so only one of them can be
// visible at a time; Build hides the transport one.
constexpr Department kDepartments[] = {
    {"btnBuyPremium", "sTickets", 0}, {"btnBuyNazhivka", "Bait1", 0},   {"btnBuyRods", "Rod3", 1},
    {"btnBuyReels", "Reel1", 1},      {"btnBuyOther", "Busket2", 2},    {"btnBuyLure", "Lure1", 2},
    {"btnBuyTransport", "Transport2", 2},
};
// These three lie on one line and must move together, or the prize picture and the message would
// come off the button's face.
constexpr const char* kVideoRow[] = {"btnShowVideoAds", "imgPrize", "txtMsgAfterVideoAds"};

// Elements run from back to front, the shelves first and the confirmation window last, and a
// parent is listed before its children. The zero heights of the frame, the buy and sell panels and
// their two lists are filled in by Build; their top pivot makes them grow downwards from a fixed
// upper edge. The y values of the department and video rows are likewise replaced when the
// departments are spread.
const ui::Element kLayout[] = {
    {"Background", "", Kind::Backdrop, ui::kCentre, {}, {}, {}, kBackground},
    {"oBackground", "", Kind::Image, ui::kBottom, {}, {1080, kFull}, "bgShop", kPicture, 40,
     engine::TextAlign::Center, kBottomPivot},
    {"oShopFrame", "", Kind::Image, ui::kTop, {0, -kFrameTop}, {kFrameWidth, 0}, "sPanelBg", kPicture, 40,
     engine::TextAlign::Center, kTopPivot},
    {"oPanelIcon", "", Kind::Image, ui::kTop, {0, kHeaderY}, {1080, 140}, {}, kHeader},
    {"txtHeader", "", Kind::Text, ui::kTop, {-110, kHeaderY}, {760, 90}, {}, ui::kDarkText, ui::Title(56)},
    {"btnCloseShop", "", Kind::Button, ui::kTopRight, {-135, kHeaderY}, {250, 120}, "Button", kPicture, 40},
    {"btnBuy", "", Kind::Button, ui::kTop, {-255, kTabsY}, {500, 120}, "sTabBuyActive", kTab, 44},
    {"btnSell", "", Kind::Button, ui::kTop, {255, kTabsY}, {500, 120}, "sTabSellInactive", kTab, 44},

    {"oPanelShopPart", "", Kind::Panel, ui::kTop, {0, -kContentTop}, {1040, 620}, {}, {}, 40,
     engine::TextAlign::Center, kTopPivot},
    {"btnBuyPremium", "oPanelShopPart", Kind::Button, ui::kTop, {-kPartColumn, -75}, kPartButton, "Button", kPicture, 40},
    {"btnBuyNazhivka", "oPanelShopPart", Kind::Button, ui::kTop, {kPartColumn, -75}, kPartButton, "sBtnCream", kPicture, 40},
    {"btnBuyRods", "oPanelShopPart", Kind::Button, ui::kTop, {-kPartColumn, -230}, kPartButton, "sBtnCream", kPicture, 40},
    {"btnBuyReels", "oPanelShopPart", Kind::Button, ui::kTop, {kPartColumn, -230}, kPartButton, "sBtnCream", kPicture, 40},
    {"btnBuyOther", "oPanelShopPart", Kind::Button, ui::kTop, {-kPartColumn, -385}, kPartButton, "sBtnCream", kPicture, 40},
    {"btnBuyLure", "oPanelShopPart", Kind::Button, ui::kTop, {kPartColumn, -385}, kPartButton, "sBtnCream", kPicture, 40},
    {"btnBuyTransport", "oPanelShopPart", Kind::Button, ui::kTop, {kPartColumn, -385}, kPartButton, "sBtnCream", kPicture, 40},
    {"btnShowVideoAds", "oPanelShopPart", Kind::Button, ui::kTop, {0, -540}, {980, kVideoRowH}, "sVideo", kPicture, 40},
    {"imgPrize", "oPanelShopPart", Kind::Image, ui::kTop, {-420, -540}, {120, 120}},
    {"txtMsgAfterVideoAds", "oPanelShopPart", Kind::Text, ui::kTop, {70, -540}, {820, 130}, {}, kOnVideo, 34},

    {"oPanelBuy", "", Kind::Panel, ui::kTop, {0, -kContentTop}, {1040, 0}, {}, {}, 40, engine::TextAlign::Center,
     kTopPivot},
    {"txtShopPartName", "oPanelBuy", Kind::Text, ui::kTop, {-130, -55}, {760, 90}, {}, ui::kDarkText, ui::Title(46)},
    {"btnBack", "oPanelBuy", Kind::Button, ui::kTopRight, {-120, -55}, {220, 110}, "sBtnGrey", kPicture, 40},
    {"BuyList", "oPanelBuy", Kind::Image, ui::kTop, {0, -kListTop}, {1040, 0}, {}, kList, 40,
     engine::TextAlign::Center, kTopPivot},
    {"buyWrap", "oPanelBuy/BuyList", Kind::Panel, ui::kTop, {}, {1000, 0}, {}, {}, 40, engine::TextAlign::Center,
     kTopPivot},

    {"oPanelSell", "", Kind::Panel, ui::kTop, {0, -kContentTop}, {1040, 0}, {}, {}, 40, engine::TextAlign::Center,
     kTopPivot},
    {"SellList", "oPanelSell", Kind::Image, ui::kTop, {}, {1040, 0}, {}, kList, 40, engine::TextAlign::Center,
     kTopPivot},
    {"sellWrap", "oPanelSell/SellList", Kind::Panel, ui::kTop, {}, {1000, 0}, {}, {}, 40, engine::TextAlign::Center,
     kTopPivot},
    {"txtNoItems", "oPanelSell", Kind::Text, ui::kTop, {0, -200}, {1000, 100}, {}, ui::kDarkText, 44},

    {"oConfirmWin", "", Kind::Panel, ui::kCentre, {}, {900, 900}},
    {"bg_layer", "oConfirmWin", Kind::Backdrop, ui::kCentre, {}, {}, {}, kDim},
    {"bg_panel", "oConfirmWin", Kind::Image, ui::kCentre, {}, {900, 900}, {}, kWindow},
    {"Text", "oConfirmWin/bg_panel", Kind::Text, ui::kTop, {0, -70}, {840, 90}, {}, ui::kDarkText, ui::Title(48)},
    {"Image", "oConfirmWin/bg_panel", Kind::Image, ui::kCentre, {0, 175}, {240, 220}},
    {"Comment", "oConfirmWin/bg_panel", Kind::Text, ui::kCentre, {0, -30}, {840, 150}, {}, ui::kDarkText, engine::kBodyTextFloor},
    {"Coins", "oConfirmWin/bg_panel", Kind::Image, ui::kCentre, {-90, -170}, {64, 64}, "sCoin"},
    {"Price", "oConfirmWin/bg_panel", Kind::Label, ui::kCentre, {40, -170}, {200, 70}, {}, ui::kDarkText, 44},
    {"btnConfirmYes", "oConfirmWin/bg_panel", Kind::Button, ui::kBottom, {-220, 110}, {360, 140}, "sBtnGreen", kPicture, 44},
    {"btnConfirmNo", "oConfirmWin/bg_panel", Kind::Button, ui::kBottom, {220, 110}, {360, 140}, "sBtnGrey", kPicture, 44},
};

constexpr float kBuyDescriptionSize = engine::kBodyTextFloor;
constexpr float kBuyAdsSize = engine::kBodyTextFloor;

// A buy row, 1000 x 380: picture on the left, title and description, the
// price (coins, or views for a reward good, on three lines) along the bottom.
const ui::Element kBuyRow[] = {
    {"Image", "", Kind::Image, kLeft, {115, 0}, {200, 200}},
    {"Title", "", Kind::Text, kLeft, {570, 150}, {680, 60}, {}, ui::kDarkText, ui::Title(40), engine::TextAlign::Left},
    {"Description", "", Kind::Text, kLeft, {570, 50}, {680, 120}, {}, ui::kDarkText, kBuyDescriptionSize, engine::TextAlign::Left},
    {"AdsCount", "", Kind::Text, kRight, {-200, -100}, {380, 176}, {}, ui::kDarkText, kBuyAdsSize, engine::TextAlign::Right},
    {"imgCoin", "", Kind::Image, kRight, {-200, -130}, {56, 56}, "sCoin"},
    {"Price", "", Kind::Label, kRight, {-95, -130}, {140, 56}, {}, ui::kDarkText, kBuyDescriptionSize, engine::TextAlign::Left},
    {"PriceReal", "", Kind::Text, kRight, {-150, -130}, {280, 60}, {}, ui::kDarkText, kBuyDescriptionSize, engine::TextAlign::Right},
};

// A sell row, 1000 x 200.
const ui::Element kSellRow[] = {
    {"Image", "", Kind::Image, kLeft, {100, 0}, {170, 170}},
    {"Title", "", Kind::Text, kLeft, {520, 40}, {620, 60}, {}, ui::kDarkText, ui::Title(44), engine::TextAlign::Left},
    {"Description", "", Kind::Text, kLeft, {520, -40}, {620, 56}, {}, ui::kDarkText, kBuyDescriptionSize, engine::TextAlign::Left},
    {"Price", "", Kind::Label, kRight, {-100, 0}, {170, 64}, {}, ui::kDarkText, 40, engine::TextAlign::Right},
};

// The whole card is the button, so a tap anywhere on the row counts. The width of 1000 matches the
// wraps and the x offsets in both row tables; change them together.
engine::GameObject& AddRow(engine::GameObject& wrap, const std::string& name, float height,
                           std::span<const ui::Element> layout) {
  engine::GameObject& row = wrap.CreateChild(name);
  row.geometry.size = {1000, height};
  row.AddComponent<engine::Image>(kRowPicture);
  row.AddComponent<engine::Button>();
  ui::Build(row, layout);
  return row;
}

// Spreads the departments over `height`, with their pictures where the buttons are tall enough.
void SpreadDepartments(engine::GameObject& parts, float height) {
  // One least pitch of 155 is set aside for the video row and the rest is split in three. A height
  // of 1400 gives (1400 - 155) / 3 = 415, so buttons of 400 with the 15 gap taken off. A height of
  // 500 would give 115 and is raised to 155.
  const float pitch = std::clamp((height - kPartPitch) / kPartButtonRows, kPartPitch, kPartMaxPitch);
  const float buttonH = pitch - kPartRowGap;
  // Gives the centre of a button, hence the half height. At a pitch of 415 the rows lie at -205,
  // -620 and -1035; at the least pitch they lie at -75, -230 and -385, as in the layout table.
  const auto rowY = [&](int row) { return -(kPartRowTop + buttonH / 2 + static_cast<float>(row) * pitch); };
  // Three rows plus the video share: 415 gives back the full 1400, and the least pitch gives 620.
  parts.geometry.size.y = pitch * kPartButtonRows + kPartPitch;
  const bool pictures = buttonH >= kPartIconMinButton;
  for (const Department& d : kDepartments) {
    engine::GameObject& button = ui::RequireObject(parts, d.button);
    button.geometry.size.y = buttonH;
    button.geometry.position.y = rowY(d.row);
    // Comes after the new height is set, since the picture has to fit the button's final size.
    // "Text" is the caption child it is placed over.
    if (pictures) ui::PutPictureOverCaption(button, "Text", d.picture, kPartCaptionH, kPartIconMargin);
  }
  // Half the row's height is added because y is a centre: at a pitch of 415 it is -(5 + 1245 + 65)
  // = -1315.
  const float videoY = -(kPartRowTop + kPartButtonRows * pitch + kVideoRowH / 2);
  for (const char* name : kVideoRow) ui::RequireObject(parts, name).geometry.position.y = videoY;
}

// A scrolling list over `wrap`, as tall as its panel leaves room for.
void MakeList(engine::GameObject& list, float height) {
  list.geometry.size.y = height;
  // The wrap has to be the list's first child, as the layout table has it. The list keeps a fixed
  // height as the window, while the wrap holds the rows and is what scrolls.
  engine::GameObject& wrap = list.Child(0);
  wrap.AddComponent<engine::VerticalLayout>().spacing = 12;
  list.AddComponent<engine::ScrollView>().SetContent(wrap);
}

}  // namespace

// A fresh row carries the coin with its price, the views text and the real price in the same lower
// right corner, where they overlap. The caller has to choose which of them stays visible.
engine::GameObject& AddBuyRow(engine::GameObject& wrap, const std::string& name) {
  return AddRow(wrap, name, kBuyRowHeight, kBuyRow);
}

// Sell rows all get the same name, so a lookup by name cannot tell them apart; keep the returned
// reference.
engine::GameObject& AddSellRow(engine::GameObject& wrap) { return AddRow(wrap, "SellItem", kSellRowHeight, kSellRow); }

void Build(engine::Engine& engine) {
  engine::GameObject& root = ui::CreateScreenRoot(engine, "Shop");
  ui::Build(root, kLayout);
  ui::RequireObject(root, "oBackground").AddComponent<ui::CoverCanvas>();
  // The height shared by both lists and the departments. On a root 1920 tall it is 1645 less the
  // two reserves.
  const float content = root.geometry.size.y - kContentTop - kBottomReserve;
  ui::RequireObject(root, "oPanelBuy").geometry.size.y = content;
  ui::RequireObject(root, "oPanelSell").geometry.size.y = content;
  // The buy list gives up 120 for its title line; the sell list has no title and takes the whole
  // panel.
  MakeList(ui::RequireObject(root, "oPanelBuy/BuyList"), content - kListTop);
  MakeList(ui::RequireObject(root, "oPanelSell/SellList"), content);
  // Adds the 10 above the content and the 10 below it, so the frame is 20 taller than the panels
  // and reaches 10 into the bottom reserve.
  ui::RequireObject(root, "oShopFrame").geometry.size.y = content + (kContentTop - kFrameTop) + kFrameBelowContent;
  // Both pictures are decoration and must not catch taps or drags.
  for (const char* picture : {"oBackground", "oShopFrame"}) ui::Require<engine::Image>(root, picture).raycastTarget = false;
  SpreadDepartments(ui::RequireObject(root, "oPanelShopPart"), content);
  // It sits exactly on the lure button, which could not be used with this one showing.
  ui::RequireObject(root, "oPanelShopPart/btnBuyTransport").SetActive(false);
  ui::RequireObject(root, "oConfirmWin").SetActive(false);
  // Added after everything else, so that the elements the controller finds at set-up already exist
  // with their final sizes.
  root.AddComponent<ShopController>();
}

}  // namespace ShopScene
