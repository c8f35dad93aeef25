#pragma once

// Where the home's room picture puts its window, shared by the asset
// generator (which draws it) and the home screen (which hangs its board of
// buttons beside it, so the board never covers the window at any aspect).
// Picture units: the picture is the canvas's width; heights count up from
// the screen's bottom edge, below which the picture's floor goes on for
// kHomeRoomBelow.

namespace assets {

struct HomeWindow {
  double left, right;    // the frame's outer edges, x from the picture's left
  double bottom, top;    // the panes, heights above the picture's bottom
  double frame;          // the frame's width around the panes
};
inline constexpr HomeWindow kHomeWindow{20, 300, 750, 1070, 20};
// The room reaches past the screen's band of at most 2.4 widths (2592 units)
// by more than a 3:1 window's canvas (3240) leaves above and below it (324),
// and below also past the banner's strip of a window 360 points wide (150),
// so at 3:1 it covers the window without growing, and so without losing the
// window and the kitchen at its sides.
inline constexpr int kHomeRoomBelow = 480;
inline constexpr int kHomeRoomHeight = 3400;
static_assert(kHomeRoomBelow >= 324 + 150 && kHomeRoomHeight - kHomeRoomBelow >= 2592 + 324,
              "the room falls short of a 3:1 window");
// The board keeps this far right of the window's frame.
inline constexpr double kHomeBoardClearance = 20;

}  // namespace assets
