#pragma once

// Plain geometry and colour values shared by the scene, UI and backends.
// UI coordinates live in a 1080 x 1920 reference canvas, origin at the
// bottom-left, y up; backends scale the canvas to the real screen.

namespace engine {

struct Vec2 {
  float x = 0;
  float y = 0;
  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
  friend constexpr bool operator==(Vec2 a, Vec2 b) = default;
};

struct Rect {
  float x = 0;  // left
  float y = 0;  // bottom
  float width = 0;
  float height = 0;
  // Edges included on the left and bottom, excluded on the right and top, so
  // two rectangles that share an edge never both claim a point.
  constexpr bool Contains(Vec2 p) const {
    return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
  }
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;
  friend constexpr bool operator==(const Color&, const Color&) = default;
};

inline constexpr float kCanvasWidth = 1080;
inline constexpr float kCanvasHeight = 1920;

}  // namespace engine
