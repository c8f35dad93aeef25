/*
 * Builds the market screen from a table of elements and supplies the two parts that change later:
 * list rows and the frame's height. Build creates the tree, stretches the list to the screen,
 * hides the confirmation window and adds MarketController last. The controller then calls AddRow
 * for each fish and FitFrame whenever the stock is redrawn. Vertical positions derive from the
 * room the player panel takes at the top and bottom, so a change in PanelRoom moves the whole
 * screen.
 */
#include "base/MarketScene.h"

#include "assets/AssetCatalog.h"
#include "base/MarketController.h"
#include "base/PanelRoom.h"
#include "engine/Engine.h"
#include "shell/ui/CoverCanvas.h"
#include "shell/ui/ScreenLayout.h"

namespace MarketScene {

namespace {

using ui::Kind;

constexpr float kTopReserve = PanelRoom::kTop;
constexpr float kBottomReserve = PanelRoom::kBottom;
// Negative because positions under a top anchor count upwards, so going down the screen means
// going below zero.
constexpr float kHeaderY = -(kTopReserve + 70);
constexpr float kListTop = kTopReserve + 270;
// The buttons are 150 high and centred here, so their lower edge is 85 - 75 = 10 above the panel's
// room.
constexpr float kButtonsY = kBottomReserve + 85;
// The buttons reach 75 above their centre, which leaves a gap of 20 between them and the list.
constexpr float kListBottom = kButtonsY + 95;
constexpr float kRowHeight = 150;
// The frame holds the comment and the list, from under the header down to the
// buttons, so it grows with the screen; the market's hall shows around it.
constexpr float kFrameTop = kTopReserve + 140;
// Takes 15 of that gap of 20, so the frame ends 5 above the buttons.
constexpr float kFrameBelowList = 15;
// With nothing to sell the frame is a card under the header holding the
// notice in its middle; the hall shows below it.
constexpr float kEmptyFrameHeight = 300;
constexpr float kFrameWidth = 1064;
constexpr float kFull = assets::kSceneBackdropHeight;  // the hall's picture covers the tallest canvas
constexpr engine::Color kBackground{0.93f, 0.9f, 0.82f, 1};
constexpr engine::Color kHeader{0.99f, 0.93f, 0.8f, 1};
constexpr engine::Color kList{1, 1, 1, 0};  // clear: a drag anywhere in it scrolls
// A row is a card of the list, tapped as a button: it wears the rows' picture.
constexpr const char* kRowPicture = "sRowBg";
constexpr engine::Color kPicture{1, 1, 1, 1};  // a picture shown as drawn
constexpr engine::Color kDim{0, 0, 0, 0.6f};
constexpr engine::Color kWindow{0.98f, 0.97f, 0.93f, 1};
// With the pivot on the upper edge, a change of height moves only the lower edge. The frame and
// the list depend on this, as their heights are set after they are built.
constexpr engine::Vec2 kTopPivot{0.5f, 1};
constexpr engine::Vec2 kBottomPivot{0.5f, 0};
constexpr engine::Vec2 kLeft{0, 0.5f};

// Parents stand before their children, which name them by path. The frame and the list have height
// 0 here because it depends on the screen; Build fills it in. MarketController finds elements by
// these names.
const ui::Element kLayout[] = {
    {"Background", "", Kind::Backdrop, ui::kCentre, {}, {}, {}, kBackground},
    {"oBackground", "", Kind::Image, ui::kBottom, {}, {1080, kFull}, "bgMarket", kPicture, 40,
     engine::TextAlign::Center, kBottomPivot},
    {"oMarketFrame", "", Kind::Image, ui::kTop, {0, -kFrameTop}, {kFrameWidth, 0}, "sPanelBg", kPicture, 40,
     engine::TextAlign::Center, kTopPivot},
    {"oPanelIcon", "", Kind::Image, ui::kTop, {0, kHeaderY}, {1080, 140}, {}, kHeader},
    {"txtMarketHeader", "", Kind::Text, ui::kTop, {-110, kHeaderY}, {760, 90}, {}, ui::kDarkText, ui::Title(56)},
    {"btnCloseMarket", "", Kind::Button, ui::kTopRight, {-135, kHeaderY}, {240, 120}, "Button", kPicture, 40},
    {"txtMarketComment", "", Kind::Text, ui::kTop, {0, -(kTopReserve + 203)}, {1000, 122}, {}, ui::kDarkText, 34},
    {"MarketList", "", Kind::Image, ui::kTop, {0, -kListTop}, {1040, 0}, {}, kList, 40, engine::TextAlign::Center,
     kTopPivot},
    {"marketWrap", "MarketList", Kind::Panel, ui::kTop, {}, {1000, 0}, {}, {}, 40, engine::TextAlign::Center,
     kTopPivot},
    {"txtNoMarketItem", "", Kind::Text, ui::kTop, {0, -(kFrameTop + kEmptyFrameHeight / 2)}, {960, 160}, {},
     ui::kDarkText, 44},
    {"btnSaleAll", "", Kind::Button, ui::kBottom, {-262, kButtonsY}, {510, 150}, "sBtnGreen", kPicture, 38},
    {"btnSaleAllAds", "", Kind::Button, ui::kBottom, {262, kButtonsY}, {510, 150}, "sVideo", kPicture, 38},
    {"oTutHand", "", Kind::Image, ui::kBottom, {-262, kButtonsY + 150}, {140, 140}, "sTutHand"},
    {"oConfirmWindows", "", Kind::Panel, ui::kCentre, {}, {900, 820}},
    {"bg_layer", "oConfirmWindows", Kind::Backdrop, ui::kCentre, {}, {}, {}, kDim},
    {"bg_panel", "oConfirmWindows/bg_layer", Kind::Image, ui::kCentre, {}, {900, 820}, {}, kWindow},
    {"txtConfirmMessage", "oConfirmWindows/bg_layer/bg_panel", Kind::Text, ui::kTop, {0, -70}, {840, 90}, {},
     ui::kDarkText, ui::Title(48)},
    {"Image", "oConfirmWindows/bg_layer/bg_panel", Kind::Image, ui::kCentre, {0, 150}, {300, 220}},
    {"Comment", "oConfirmWindows/bg_layer/bg_panel", Kind::Text, ui::kCentre, {0, -30}, {840, 110}, {},
     ui::kDarkText, 36},
    {"Price", "oConfirmWindows/bg_layer/bg_panel", Kind::Label, ui::kCentre, {0, -135}, {400, 70}, {},
     ui::kDarkText, 44},
    {"btnYes", "oConfirmWindows/bg_layer/bg_panel", Kind::Button, ui::kBottom, {-220, 110}, {360, 140}, "sBtnGreen", kPicture,
     44},
    {"btnNo", "oConfirmWindows/bg_layer/bg_panel", Kind::Button, ui::kBottom, {220, 110}, {360, 140}, "sBtnGrey",
     kPicture, 44},
};

// One row of the list, 1000 x 150: picture, name and size on the left, price on the right.
const ui::Element kRowLayout[] = {
    {"Image", "", Kind::Image, kLeft, {85, 0}, {140, 130}},
    {"Text", "", Kind::Text, kLeft, {470, 32}, {600, 56}, {}, ui::kDarkText, 38, engine::TextAlign::Left},
    {"Size", "", Kind::Text, kLeft, {470, -32}, {600, 50}, {}, ui::kDarkText, engine::kBodyTextFloor, engine::TextAlign::Left},
    {"Price", "", Kind::Label, {1, 0.5f}, {-120, 0}, {210, 64}, {}, ui::kDarkText, 40, engine::TextAlign::Right},
};

}  // namespace

// The row comes back with its template's texts and pictures still to be filled, and without a tap
// handler; InitMarket adds both.
engine::GameObject& AddRow(engine::GameObject& wrap) {
  engine::GameObject& row = wrap.CreateChild("MarketItem");
  row.geometry.size = {1000, kRowHeight};
  // This picture is the card on the row itself; the fish's picture is the child named "Image".
  row.AddComponent<engine::Image>(kRowPicture);
  row.AddComponent<engine::Button>();
  ui::Build(row, kRowLayout);
  return row;
}

// On a root 1920 high the full frame is 1920 - (top room + 140) - (bottom room + 180) + 15, which
// is 1615 less both rooms. The empty card is 300 on every screen.
void FitFrame(engine::GameObject& root, bool anything) {
  ui::RequireObject(root, "oMarketFrame").geometry.size.y =
      anything ? root.geometry.size.y - kFrameTop - kListBottom + kFrameBelowList : kEmptyFrameHeight;
}

void Build(engine::Engine& engine) {
  engine::GameObject& root = ui::CreateScreenRoot(engine, "Market");
  ui::Build(root, kLayout);
  ui::RequireObject(root, "oBackground").AddComponent<ui::CoverCanvas>();

  engine::GameObject& list = ui::RequireObject(root, "MarketList");
  // What is left between the comment and the buttons: on a root 1920 high, 1470 less the panel's
  // two rooms.
  list.geometry.size.y = root.geometry.size.y - kListTop - kListBottom;
  // Starts with the full frame; InitMarket fits it again once the stock is known.
  FitFrame(root, true);
  // Both pictures are decoration, so they are kept from catching taps and drags meant for the
  // controls.
  for (const char* picture : {"oBackground", "oMarketFrame"}) {
    ui::Require<engine::Image>(root, picture).raycastTarget = false;
  }
  engine::GameObject& wrap = ui::RequireObject(list, "marketWrap");
  // Stacks the rows with a gap of 12, so each one begins 162 below the one before.
  wrap.AddComponent<engine::VerticalLayout>().spacing = 12;
  list.AddComponent<engine::ScrollView>().SetContent(wrap);
  ui::RequireObject(root, "oConfirmWindows").SetActive(false);

  // Added last, so the elements it looks up by path already exist.
  root.AddComponent<MarketController>();
}

}  // namespace MarketScene
