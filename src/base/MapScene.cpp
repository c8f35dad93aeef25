#include "base/MapScene.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "assets/AssetCatalog.h"
#include "base/MapController.h"
#include "base/PanelRoom.h"
#include "engine/Engine.h"
#include "shell/ui/CoverCanvas.h"
#include "shell/ui/ScreenLayout.h"

namespace MapScene {

namespace {

using ui::Kind;

constexpr float kTopReserve = PanelRoom::kTop;
constexpr float kBottomReserve = PanelRoom::kBottom;
constexpr float kHeaderHeight = 160;
constexpr float kBoardHeight = 470;
// Without its row of travel buttons the board ends under its comment, clear of its rim.
constexpr float kBoardShortHeight = 360;
constexpr float kGap = 10;
constexpr float kHeaderY = -(kTopReserve + kHeaderHeight / 2);
constexpr float kSeaTop = kTopReserve + kHeaderHeight + kGap;
constexpr float kSeaWidth = 1040;
constexpr float kSeaMargin = 24;  // the lands keep clear of the sea's rim
constexpr engine::Vec2 kTopPivot{0.5f, 1};
constexpr float kFull = assets::kSceneBackdropHeight;  // the chart's picture covers the tallest canvas
constexpr engine::Color kBackground{0.8f, 0.87f, 0.9f, 1};
constexpr engine::Color kHeader{0.85f, 0.93f, 0.98f, 1};
constexpr engine::Color kLine{0.2f, 0.35f, 0.6f, 1};
constexpr engine::Color kModeButton{1, 1, 1, 1};
// Light letters on the world button's sky face; the shared builder rings them in dark.
constexpr engine::Color kCaption{1, 1, 1, 1};
constexpr engine::Color kPicture{1, 1, 1, 1};
// The board's warnings in a red dark enough to read on its paper (pure red
// read at 3.5:1 there).
constexpr engine::Color kWarning{0.72f, 0.06f, 0.06f, 1};
constexpr engine::Vec2 kBottomPivot{0.5f, 0};
constexpr engine::Vec2 kModeSize{140, 140};
constexpr float kModeY = 80;
constexpr engine::Color kPinInk{0.1f, 0.1f, 0.12f, 1};
constexpr engine::Color kPinRim{1, 1, 1, 1};
constexpr float kPinRimWidth = 0.16f;
constexpr float kPinNumberSpill = 6;  // two wide digits may reach the head's rim

// Markers, map field and moving icon are placed by the builder (the field's
// place depends on its scale); the rest of the screen is this table.
const ui::Element kLayout[] = {
    {"Background", "", Kind::Backdrop, ui::kCentre, {}, {}, {}, kBackground},
    {"oBackground", "", Kind::Image, ui::kBottom, {}, {1080, kFull}, "bgMap", kPicture, 40, engine::TextAlign::Center,
     kBottomPivot},
    {"oPanelIcon", "", Kind::Image, ui::kTop, {0, kHeaderY}, {1080, kHeaderHeight}, {}, kHeader},
    {"btnWorld", "", Kind::Tappable, ui::kTop, {-115, kHeaderY}, {820, 150}, "sBtnSky"},
    {"txtWorldName", "btnWorld", Kind::Text, ui::kCentre, {0, 34}, {800, 66}, {}, kCaption, 46},
    {"txtWorldNameComment", "btnWorld", Kind::Text, ui::kCentre, {0, -36}, {800, 56}, {}, kCaption, engine::kBodyTextFloor},
    {"btnClose", "", Kind::Button, ui::kTopRight, {-135, kHeaderY}, {250, 130}, "Button", kPicture, 40},
    // The sea takes the height between the header and the board; the world's
    // lands lie on it, as large as it lets them be.
    {"oMapSea", "", Kind::Image, ui::kTop, {0, -kSeaTop}, {kSeaWidth, 0}, "sMapSea", kPicture, 40,
     engine::TextAlign::Center, kTopPivot},
    {"MapField", "", Kind::Image, ui::kTop, {}, kFieldSize, "sMapWorld1"},
    {"uiLine", "MapField", Kind::Image, ui::kCentre, {}, {0, kLineThickness}, {}, kLine},
    {"oInfoBoard", "", Kind::Image, ui::kBottom, {0, kBottomReserve}, {1040, kBoardHeight}, "sWindowBg", kPicture, 40,
     engine::TextAlign::Center, kBottomPivot},
    // The title keeps off the board's rim: a tall script's letters fill its box.
    {"textTitle", "oInfoBoard", Kind::Text, ui::kTop, {0, -50}, {1000, 64}, {}, ui::kDarkText, ui::Title(44)},
    {"textDayCost", "oInfoBoard", Kind::Text, ui::kTop, {0, -104}, {1000, 48}, {}, ui::kDarkText, 34},
    {"textMinLevel", "oInfoBoard", Kind::Text, ui::kTop, {0, -151}, {1000, 48}, {}, ui::kDarkText, 34},
    {"textDistance", "oInfoBoard", Kind::Text, ui::kTop, {0, -198}, {1000, 48}, {}, ui::kDarkText, 34},
    {"textComment", "oInfoBoard", Kind::Text, ui::kTop, {0, -274}, {1000, 108}, {}, ui::kDarkText, engine::kBodyTextFloor},
    {"oMoving", "", Kind::Image, ui::kBottom, {0, kBottomReserve}, {1040, kBoardHeight}, "sWindowBg", kPicture, 40,
     engine::TextAlign::Center, kBottomPivot},
    {"txtMoveStatus", "oMoving", Kind::Text, ui::kCentre, {}, {1000, 80}, {}, ui::kDarkText, 52},
};

// The travel buttons and "Go!": a row along the board's foot, or, where the
// screen is too short for the lands over a whole board, a block standing on
// the sea beside the lands, its foot on the sea's: three buttons over "Go!",
// or, narrower and taller, two over one. The plane is offered only where the
// other three are not, so it takes the walk's place. A block's places are
// from the board's top right corner.
constexpr engine::Vec2 kGoSize{460, 140};
constexpr engine::Vec2 kNarrowGoSize{300, 140};
constexpr float kStep = kModeSize.y + kGap;                   // from one row of the block to the next
constexpr float kFoot = kGap + kSeaMargin + kModeSize.y / 2;  // the block's lowest row
constexpr float kRight = -kSeaMargin - kModeSize.x / 2;       // the block's right column
struct Controls {
  float boardHeight;
  engine::Vec2 block;  // the block's width and height; none for the row
  engine::Vec2 walk, bike, car, go, goSize;
  engine::Vec2 anchor;
};
constexpr Controls kControls[] = {
    {kBoardHeight, {}, {-440, kModeY}, {-290, kModeY}, {-140, kModeY}, {270, kModeY}, kGoSize, ui::kBottom},
    {kBoardShortHeight, {kGoSize.x, kFoot + kStep + kModeSize.y / 2 - kGap - kSeaMargin},
     {kRight - 2 * kStep, kFoot + kStep}, {kRight - kStep, kFoot + kStep}, {kRight, kFoot + kStep},
     {-kSeaMargin - kGoSize.x / 2, kFoot}, kGoSize, ui::kTopRight},
    {kBoardShortHeight, {kNarrowGoSize.x, kFoot + 2 * kStep + kModeSize.y / 2 - kGap - kSeaMargin},
     {kRight - kNarrowGoSize.x + kModeSize.x, kFoot + 2 * kStep}, {kRight, kFoot + 2 * kStep},
     {-kSeaMargin - kNarrowGoSize.x / 2, kFoot + kStep}, {-kSeaMargin - kNarrowGoSize.x / 2, kFoot}, kNarrowGoSize,
     ui::kTopRight},
};

void BuildControls(engine::GameObject& root, const Controls& c) {
  const ui::Element rows[] = {
      {"btnGoWalk", "oInfoBoard", Kind::Tappable, c.anchor, c.walk, kModeSize, "sWalk", kModeButton},
      {"btnGoBike", "oInfoBoard", Kind::Tappable, c.anchor, c.bike, kModeSize, "sBike", kModeButton},
      {"btnGoCar", "oInfoBoard", Kind::Tappable, c.anchor, c.car, kModeSize, "sCar", kModeButton},
      {"btnGoAir", "oInfoBoard", Kind::Tappable, c.anchor, c.walk, kModeSize, "sAir", kModeButton},
      {"btnStartGo", "oInfoBoard", Kind::Button, c.anchor, c.go, c.goSize, "sBtnGreen", kPicture, 52},
  };
  ui::Build(root, rows);
}

}  // namespace

Arrangement Arrange(float screenHeight) {
  Arrangement best{};
  for (std::size_t i = 0; i < std::size(kControls); ++i) {
    const Controls& c = kControls[i];
    const float sea = std::max(0.0f, screenHeight - kSeaTop - kBottomReserve - c.boardHeight - kGap);
    if (c.block.y > 0 && sea < c.block.y + 2 * kSeaMargin) continue;  // the block would reach the header
    // Beside a block the lands have the sea's width less the block's.
    const float width = c.block.x > 0 ? kSeaWidth - c.block.x - kSeaMargin - kGap : kSeaWidth;
    const float scale =
        std::max(0.0f, std::min((sea - 2 * kSeaMargin) / kFieldSize.y, (width - 2 * kSeaMargin) / kFieldSize.x));
    if (i == 0 || scale > best.fieldScale) best = {c.boardHeight, sea, scale, (width - kSeaWidth) / 2, i};
  }
  return best;
}

void Build(engine::Engine& engine) {
  engine::GameObject& root = ui::CreateScreenRoot(engine, "Map");
  ui::Build(root, kLayout);

  ui::RequireObject(root, "oBackground").AddComponent<ui::CoverCanvas>();
  ui::Require<engine::Image>(root, "oBackground").raycastTarget = false;
  const Arrangement a = Arrange(root.geometry.size.y);
  for (const char* board : {"oInfoBoard", "oMoving"}) ui::RequireObject(root, board).geometry.size.y = a.boardHeight;
  BuildControls(root, kControls[a.controls]);
  engine::GameObject& seaObject = ui::RequireObject(root, "oMapSea");
  seaObject.geometry.size.y = a.seaHeight;
  seaObject.GetComponent<engine::Image>()->raycastTarget = false;
  engine::GameObject& field = ui::RequireObject(root, "MapField");
  field.geometry.scale = {a.fieldScale, a.fieldScale};
  field.geometry.position = {a.fieldX, -(kSeaTop + a.seaHeight / 2)};

  for (std::size_t k = 0; k < kMarkers.size(); ++k) {
    const std::string name = "btnLocation" + std::to_string(k + 1);
    const ui::Element marker[] = {
        {name, "MapField", Kind::Button, ui::kCentre, kMarkers[k], {kMarkerSize, kMarkerSize}, "sMapMarker",
         {1, 1, 1, 1}, ui::Small(kPinFont)},
    };
    ui::Build(root, marker);
    // The number sits in the pin's head, dark with a light rim, so it reads
    // on a pin of any colour and on the map around it.
    engine::GameObject& pin = ui::RequireObject(field, name);
    for (const char* label : {"Text", "TextPro"}) {
      engine::GameObject& number = ui::RequireObject(pin, label);
      number.geometry.position = {0, kPinHeadRise};
      number.geometry.size = {kPinHead + kPinNumberSpill, kMarkerSize};  // a line of the font is taller than the head
      auto& text = *number.GetComponent<engine::Label>();
      text.color = kPinInk;
      text.outlineColor = kPinRim;
      text.outlineWidth = kPinRimWidth;
      text.bestFit = false;
    }
  }
  const ui::Element icon[] = {
      {"oMoveObj", "MapField", Kind::Image, ui::kCentre, {}, {48, 48}, "sWalk"},
  };
  ui::Build(root, icon);

  root.AddComponent<MapController>().colorRed = kWarning;
}

}  // namespace MapScene
