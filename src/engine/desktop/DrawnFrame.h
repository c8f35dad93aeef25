#pragma once

// What the drawer put on screen in its last frame, in window pixels (origin
// top-left): every label that drew text and every image, in drawing order,
// with the clip area each was drawn under. Tests read it to check that a
// screen's texts sit inside their boxes and clear of one another, and where
// a line runs.

#include <string>
#include <vector>

namespace engine::desktop {

struct PixelRect {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // x1 and y1 excluded
  float Width() const { return x1 - x0; }
  float Height() const { return y1 - y0; }
  bool Empty() const { return x1 <= x0 || y1 <= y0; }
  PixelRect Intersect(const PixelRect& o) const;
  // Whether `inner` lies inside this one, allowing `slack` pixels on each side.
  bool Holds(const PixelRect& inner, float slack = 0) const;
};

struct DrawnText {
  const void* label = nullptr;  // the Label component, for identity only
  std::string path;  // the label's object path
  std::string text;
  PixelRect box;     // the label's rectangle
  PixelRect ink;     // the letters' own extent as drawn (the picture less its blank margins)
  PixelRect clip;    // the area drawing was cut to (the canvas area when nothing cut it)
  float fontPixels = 0;  // the size drawn at, after best fit
  int order = 0;
};

struct DrawnImage {
  std::string path;
  std::string sprite;
  PixelRect box;
  PixelRect clip;
  float alpha = 1;
  int order = 0;
};

struct PixelPoint {
  float x = 0, y = 0;
};

struct DrawnLine {
  std::string path;
  std::vector<PixelPoint> points;
  float width = 0;  // pixels
  float r = 1, g = 1, b = 1, a = 1;
  int order = 0;
};

struct DrawnFrame {
  PixelRect canvas;  // the canvas area of the window
  std::vector<DrawnText> texts;
  std::vector<DrawnImage> images;
  std::vector<DrawnLine> lines;
};

inline PixelRect PixelRect::Intersect(const PixelRect& o) const {
  PixelRect r{x0 > o.x0 ? x0 : o.x0, y0 > o.y0 ? y0 : o.y0, x1 < o.x1 ? x1 : o.x1, y1 < o.y1 ? y1 : o.y1};
  if (r.Empty()) return PixelRect{};
  return r;
}

inline bool PixelRect::Holds(const PixelRect& inner, float slack) const {
  return inner.x0 >= x0 - slack && inner.y0 >= y0 - slack && inner.x1 <= x1 + slack && inner.y1 <= y1 + slack;
}

}  // namespace engine::desktop
