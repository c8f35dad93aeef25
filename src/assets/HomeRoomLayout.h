#pragma once

// Where the home's room picture puts its window, shared by the asset
// generator (which draws it) and the home screen (which hangs its board of
// buttons beside it, so the board never covers the window at any aspect).
// Picture units: the picture is the canvas's width, stood on the screen's
// bottom edge; heights count up from that edge.

namespace assets {

struct HomeWindow {
  double left, right;    // the frame's outer edges, x from the picture's left
  double bottom, top;    // the panes, heights above the picture's bottom
  double frame;          // the frame's width around the panes
};
inline constexpr HomeWindow kHomeWindow{20, 300, 750, 1070, 20};
// The board keeps this far right of the window's frame.
inline constexpr double kHomeBoardClearance = 20;

}  // namespace assets
