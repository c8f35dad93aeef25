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
constexpr engine::Color kBoard{0.96f, 0.95f, 0.9f, 0.94f};
constexpr engine::Color kBackground{0.8f, 0.87f, 0.9f, 1};
constexpr engine::Color kHeader{0.85f, 0.93f, 0.98f, 1};
constexpr engine::Color kLine{0.2f, 0.35f, 0.6f, 1};
constexpr engine::Color kModeButton{1, 1, 1, 1};
constexpr engine::Color kStartButton{0.45f, 0.8f, 0.4f, 1};
constexpr engine::Vec2 kBottomPivot{0.5f, 0};
constexpr engine::Vec2 kModeSize{140, 140};
constexpr float kModeY = 80;

// Markers, map field and moving icon are placed by the builder (the field's
// place depends on its scale); the rest of the screen is this table.
const ui::Element kLayout[] = {
    {"Background", "", Kind::Backdrop, ui::kCentre, {}, {}, {}, kBackground},
    {"oPanelIcon", "", Kind::Image, ui::kTop, {0, kHeaderY}, {1080, kHeaderHeight}, {}, kHeader},
    {"btnWorld", "", Kind::Tappable, ui::kTop, {-115, kHeaderY}, {820, 150}, {}, {1, 1, 1, 0}},
    {"txtWorldName", "btnWorld", Kind::Text, ui::kCentre, {0, 34}, {800, 66}, {}, ui::kDarkText, 46},
    {"txtWorldNameComment", "btnWorld", Kind::Text, ui::kCentre, {0, -36}, {800, 56}, {}, ui::kDarkText, 32},
    {"btnClose", "", Kind::Button, ui::kTopRight, {-135, kHeaderY}, {250, 130}, {}, {0.95f, 0.6f, 0.5f, 1}, 40},
    {"MapField", "", Kind::Image, ui::kTop, {}, kFieldSize, "sMapWorld1"},
    {"uiLine", "MapField", Kind::Image, ui::kCentre, {}, {0, kLineThickness}, {}, kLine},
    {"oInfoBoard", "", Kind::Image, ui::kBottom, {0, kBottomReserve}, {1040, kBoardHeight}, {}, kBoard, 40,
     engine::TextAlign::Center, kBottomPivot},
    {"textTitle", "oInfoBoard", Kind::Text, ui::kTop, {0, -38}, {1000, 64}, {}, ui::kDarkText, 44},
    {"textDayCost", "oInfoBoard", Kind::Text, ui::kTop, {0, -96}, {1000, 48}, {}, ui::kDarkText, 34},
    {"textMinLevel", "oInfoBoard", Kind::Text, ui::kTop, {0, -145}, {1000, 48}, {}, ui::kDarkText, 34},
    {"textDistance", "oInfoBoard", Kind::Text, ui::kTop, {0, -194}, {1000, 48}, {}, ui::kDarkText, 34},
    {"textComment", "oInfoBoard", Kind::Text, ui::kTop, {0, -272}, {1000, 108}, {}, ui::kDarkText, 30},
    {"btnGoWalk", "oInfoBoard", Kind::Tappable, ui::kBottom, {-440, kModeY}, kModeSize, "sWalk", kModeButton},
    {"btnGoBike", "oInfoBoard", Kind::Tappable, ui::kBottom, {-290, kModeY}, kModeSize, "sBike", kModeButton},
    {"btnGoCar", "oInfoBoard", Kind::Tappable, ui::kBottom, {-140, kModeY}, kModeSize, "sCar", kModeButton},
    // The plane is offered only where the other three are not, so it takes the walk's place.
    {"btnGoAir", "oInfoBoard", Kind::Tappable, ui::kBottom, {-440, kModeY}, kModeSize, "sAir", kModeButton},
    {"btnStartGo", "oInfoBoard", Kind::Button, ui::kBottom, {270, kModeY}, {460, 140}, {}, kStartButton, 52},
    {"oMoving", "", Kind::Image, ui::kBottom, {0, kBottomReserve}, {1040, kBoardHeight}, {}, kBoard, 40,
     engine::TextAlign::Center, kBottomPivot},
    {"txtMoveStatus", "oMoving", Kind::Text, ui::kCentre, {}, {1000, 80}, {}, ui::kDarkText, 52},
};

}  // namespace

float FieldScale(float screenHeight) {
  const float room = screenHeight - kTopReserve - kHeaderHeight - kBoardHeight - kBottomReserve - 2 * kGap;
  return std::clamp(room / kFieldSize.y, 0.5f, 2.0f);
}

void Build(engine::Engine& engine) {
  engine::GameObject& root = ui::CreateScreenRoot(engine, "Map");
  ui::Build(root, kLayout);

  engine::GameObject& field = ui::RequireObject(root, "MapField");
  const float scale = FieldScale(root.geometry.size.y);
  field.geometry.scale = {scale, scale};
  field.geometry.position = {0, -(kTopReserve + kHeaderHeight + kGap + kFieldSize.y * scale / 2)};

  for (std::size_t k = 0; k < kMarkers.size(); ++k) {
    const std::string name = "btnLocation" + std::to_string(k + 1);
    const ui::Element marker[] = {
        {name, "MapField", Kind::Button, ui::kCentre, kMarkers[k], {kMarkerSize, kMarkerSize}, "sMapMarker",
         {1, 1, 1, 1}, 30},
    };
    ui::Build(root, marker);
    // The base's number takes the whole marker: the field is scaled down on short screens.
    for (const char* part : {"Text", "TextPro"}) {
      ui::RequireObject(root, "MapField/" + name + "/" + part).geometry.size = {kMarkerSize, kMarkerSize};
    }
  }
  const ui::Element icon[] = {
      {"oMoveObj", "MapField", Kind::Image, ui::kCentre, {}, {48, 48}, "sWalk"},
  };
  ui::Build(root, icon);

  root.AddComponent<MapController>();
}

}  // namespace MapScene
