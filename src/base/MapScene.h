#pragma once

// The map scene "3_Map": one world's seven bases on a map field, an info
// board for the chosen base and the trip's moving status. Paths from the
// root "Map" (label pairs X/XPro, buttons with the caption pair Text/TextPro):
//   Background                      the screen behind everything
//   oBackground                     the chart table's picture, to the window's edges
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
//                                   (on a short screen these five stand on
//                                   the sea beside the lands)
//   oMoving                         shown while the icon travels
//     txtMoveStatus

#include <array>
#include <cstddef>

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

// How the screen's height is shared: the board's height, the sea's between
// the header and the board, the lands' scale (canvas units per map unit) and
// centre across the sea. The lands take the sea's width (a little over 2);
// where the screen is too short for that, the travel buttons and "Go!" leave
// the board's foot for a block on the sea beside the lands (`controls` 1 or
// 2; 0 is the row in the board), whichever draws the lands largest.
struct Arrangement {
  float boardHeight;
  float seaHeight;
  float fieldScale;
  float fieldX;
  std::size_t controls;
};
Arrangement Arrange(float screenHeight);

// The scene's objects: the screen and its controller.
void Build(engine::Engine& engine);

}  // namespace MapScene
