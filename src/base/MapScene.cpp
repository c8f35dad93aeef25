#include "base/MapScene.h"

#include <algorithm>
#include <string>

#include "base/MapController.h"
#include "base/PanelRoom.h"
#include "engine/Engine.h"
#include "shell/ui/ScreenLayout.h"

namespace MapScene {

namespace {

using ui::Kind;

constexpr float kTopReserve = PanelRoom::kTop;
constexpr float kBottomReserve = PanelRoom::kBottom;
constexpr float kHeaderHeight = 160;
constexpr float kBoardHeight = 470;
constexpr float kGap = 10;
constexpr float kHeaderY = -(kTopReserve + kHeaderHeight / 2);
constexpr float kSeaTop = kTopReserve + kHeaderHeight + kGap;
constexpr float kSeaBottom = kBottomReserve + kBoardHeight + kGap;
constexpr float kSeaWidth = 1040;
constexpr float kSeaMargin = 24;  // the lands keep clear of the sea's rim
constexpr engine::Vec2 kTopPivot{0.5f, 1};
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
    {"oPanelIcon", "", Kind::Image, ui::kTop, {0, kHeaderY}, {1080, kHeaderHeight}, {}, kHeader},
    {"btnWorld", "", Kind::Tappable, ui::kTop, {-115, kHeaderY}, {820, 150}, "sBtnSky"},
    {"txtWorldName", "btnWorld", Kind::Text, ui::kCentre, {0, 34}, {800, 66}, {}, kCaption, 46},
    {"txtWorldNameComment", "btnWorld", Kind::Text, ui::kCentre, {0, -36}, {800, 56}, {}, kCaption, 32},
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
    {"textTitle", "oInfoBoard", Kind::Text, ui::kTop, {0, -50}, {1000, 64}, {}, ui::kDarkText, 44},
    {"textDayCost", "oInfoBoard", Kind::Text, ui::kTop, {0, -104}, {1000, 48}, {}, ui::kDarkText, 34},
    {"textMinLevel", "oInfoBoard", Kind::Text, ui::kTop, {0, -151}, {1000, 48}, {}, ui::kDarkText, 34},
    {"textDistance", "oInfoBoard", Kind::Text, ui::kTop, {0, -198}, {1000, 48}, {}, ui::kDarkText, 34},
    {"textComment", "oInfoBoard", Kind::Text, ui::kTop, {0, -274}, {1000, 108}, {}, ui::kDarkText, 30},
    {"btnGoWalk", "oInfoBoard", Kind::Tappable, ui::kBottom, {-440, kModeY}, kModeSize, "sWalk", kModeButton},
    {"btnGoBike", "oInfoBoard", Kind::Tappable, ui::kBottom, {-290, kModeY}, kModeSize, "sBike", kModeButton},
    {"btnGoCar", "oInfoBoard", Kind::Tappable, ui::kBottom, {-140, kModeY}, kModeSize, "sCar", kModeButton},
    // The plane is offered only where the other three are not, so it takes the walk's place.
    {"btnGoAir", "oInfoBoard", Kind::Tappable, ui::kBottom, {-440, kModeY}, kModeSize, "sAir", kModeButton},
    {"btnStartGo", "oInfoBoard", Kind::Button, ui::kBottom, {270, kModeY}, {460, 140}, "sBtnGreen", kPicture, 52},
    {"oMoving", "", Kind::Image, ui::kBottom, {0, kBottomReserve}, {1040, kBoardHeight}, "sWindowBg", kPicture, 40,
     engine::TextAlign::Center, kBottomPivot},
    {"txtMoveStatus", "oMoving", Kind::Text, ui::kCentre, {}, {1000, 80}, {}, ui::kDarkText, 52},
};

}  // namespace

float FieldScale(float screenHeight) {
  const float room = screenHeight - kSeaTop - kSeaBottom - 2 * kSeaMargin;
  const float across = (kSeaWidth - 2 * kSeaMargin) / kFieldSize.x;
  return std::clamp(room / kFieldSize.y, 0.5f, across);
}

void Build(engine::Engine& engine) {
  engine::GameObject& root = ui::CreateScreenRoot(engine, "Map");
  ui::Build(root, kLayout);

  const float sea = std::max(0.0f, root.geometry.size.y - kSeaTop - kSeaBottom);
  engine::GameObject& seaObject = ui::RequireObject(root, "oMapSea");
  seaObject.geometry.size.y = sea;
  seaObject.GetComponent<engine::Image>()->raycastTarget = false;
  engine::GameObject& field = ui::RequireObject(root, "MapField");
  const float scale = FieldScale(root.geometry.size.y);
  field.geometry.scale = {scale, scale};
  field.geometry.position = {0, -(kSeaTop + sea / 2)};

  for (std::size_t k = 0; k < kMarkers.size(); ++k) {
    const std::string name = "btnLocation" + std::to_string(k + 1);
    const ui::Element marker[] = {
        {name, "MapField", Kind::Button, ui::kCentre, kMarkers[k], {kMarkerSize, kMarkerSize}, "sMapMarker",
         {1, 1, 1, 1}, kPinFont},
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
