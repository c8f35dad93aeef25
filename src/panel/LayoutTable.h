#pragma once

// A screen's layout as a table of rows: each names an element, its parent (a
// path below the screen's root, "" for the root), what it is, where it sits
// and what it shows. The builder makes the scene objects in row order, which
// is also the drawing order (later rows are drawn over earlier ones).

#include <span>
#include <string>

#include "engine/Geometry.h"
#include "engine/Object.h"
#include "engine/Ui.h"

namespace layout {

// The edge or corner of the parent an element is placed from; the element's
// own pivot is the same point of itself, so (x, y) is its distance from there.
enum class At { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

enum class Kind {
  Group,    // an empty box that holds others
  Picture,  // an image; a hit target only when `blocks` is set
  Button,   // an image that takes taps
  Caption,  // a button with a label pair "Text" / "TextPro" filling it
  Pair,     // a label `name` and its right-to-left twin `namePro`, on one box
  Label,    // a plain label
  Slider,
  Input,    // a text field on a picture
  List,     // a scrolling list of rows, clipped to its box
};

struct Row {
  const char* parent;
  const char* name;
  Kind kind;
  At at;
  float x, y, w, h;
  const char* sprite = "";  // pictures; for labels the font size as text is not used
  float fontSize = 34;
  engine::TextAlign align = engine::TextAlign::Center;
  engine::Color color{1, 1, 1, 1};
  bool blocks = false;  // pictures: catch touches so nothing below takes them
  bool active = true;
  // The point of the element placed at the anchor, when it is not the anchor's own.
  engine::Vec2 pivot{-1, -1};
};

// Makes the rows' objects under `root` and returns nothing; an unknown parent
// is a fault of the table and throws std::logic_error naming the row.
void Build(engine::GameObject& root, std::span<const Row> rows);

// The object at `path` below `root`; throws std::logic_error naming the path
// when the builder made none, so a controller never runs on a missing element.
engine::GameObject& Require(const engine::GameObject& root, const std::string& path);

template <class T>
T& RequireComponent(const engine::GameObject& root, const std::string& path) {
  engine::GameObject& object = Require(root, path);
  T* component = object.GetComponent<T>();
  if (component == nullptr) throw std::logic_error("layout: " + path + " lacks the expected component");
  return *component;
}

}  // namespace layout
