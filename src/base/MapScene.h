#pragma once

// The map scene "3_Map": one world's seven bases on a map field, an info
// board for the chosen base and the trip's moving status. Paths from the
// root "Map" (label pairs X/XPro, buttons with the caption pair Text/TextPro):
//   Background                      the screen behind everything
//   oPanelIcon                      header strip behind the world title
//   btnWorld                        shows the other world
//     txtWorldName, txtWorldNameComment
//   btnClose                        back to the base (caption Text)
//   oMapSea                         the sea between the header and the board
//   MapField                        480 x 400 map units, origin at its centre
//     uiLine                        route line, 6 thick
//     btnLocation1 .. btnLocation7  markers of the world's bases, Num order
//       Text                        the base's id
//     oMoveObj                      the moving icon
//   oInfoBoard
//     textTitle, textDayCost, textMinLevel, textDistance, textComment
//     btnGoWalk, btnGoBike, btnGoCar, btnGoAir   travel modes
//     btnStartGo                    start the trip
//   oMoving                         shown while the icon travels
//     txtMoveStatus

#include <array>

#include "engine/Geometry.h"

namespace engine {
class Engine;
}

namespace MapScene {

// Marker positions in map units, button k = base k + 1 of world 1 and
// k + 8 of world 2; route lengths / 5 (world 1) or / 13 (world 2) are the
// distances in km, so these numbers are game balance.
inline constexpr std::array<engine::Vec2, 7> kMarkers{{
    {-190, -120}, {-142, -156}, {2, -64}, {170, 150}, {-155, 0}, {-1, 132}, {194, -8}}};
inline constexpr engine::Vec2 kFieldSize{480, 400};
inline constexpr float kMarkerSize = 60;
// The pin's round head, where its number sits: its width and its centre's
// rise above the marker's centre (as the pin picture draws it).
inline constexpr float kPinHead = 0.68f * kMarkerSize;
inline constexpr float kPinHeadRise = 0.12f * kMarkerSize;
inline constexpr float kPinFont = 28;  // a small caption: a number on a pin
inline constexpr float kLineThickness = 6;

// Canvas units per map unit: as many as the sea's width allows (a little over
// 2), or less where the screen leaves the sea too short for it.
float FieldScale(float screenHeight);

// The scene's objects: the screen and its controller.
void Build(engine::Engine& engine);

}  // namespace MapScene
