/*
 * Turns a table of layout rows into a tree of engine objects. Build takes the rows in order, finds
 * each parent under the root, places the new object and adds the components its kind calls for.
 * Code that needs an element afterwards fetches it by path through Require. Both throw
 * std::logic_error when a path finds nothing.
 */
#include "panel/LayoutTable.h"

#include <stdexcept>

namespace layout {
namespace {

// Fractions of a rectangle: x runs from 0 at the left to 1 at the right, y from 0 at the bottom to
// 1 at the top.
engine::Vec2 PointOf(At at) {
  switch (at) {
    case At::TopLeft: return {0, 1};
    case At::Top: return {0.5f, 1};
    case At::TopRight: return {1, 1};
    case At::Left: return {0, 0.5f};
    case At::Centre: return {0.5f, 0.5f};
    case At::Right: return {1, 0.5f};
    case At::BottomLeft: return {0, 0};
    case At::Bottom: return {0.5f, 0};
    case At::BottomRight: return {1, 0};
  }
  return {0.5f, 0.5f};
}

void Place(engine::GameObject& object, const Row& row) {
  object.geometry.anchor = PointOf(row.at);
  // A negative pivot x means the row sets none, so the anchor point serves: TopRight then gives
  // pivot {1, 1}.
  object.geometry.pivot = row.pivot.x < 0 ? PointOf(row.at) : row.pivot;
  object.geometry.position = {row.x, row.y};
  object.geometry.size = {row.w, row.h};
}

engine::Label& AddLabel(engine::GameObject& object, const Row& row, bool rightToLeft) {
  auto& label = object.AddComponent<engine::Label>();
  label.fontSize = row.fontSize;
  label.alignment = row.align;
  label.color = row.color;
  label.rightToLeft = rightToLeft;
  return label;
}

// A label pair that fills its parent, inset so the text keeps off the edges.
void AddFillingPair(engine::GameObject& parent, const Row& row) {
  for (const char* name : {"Text", "TextPro"}) {
    engine::GameObject& child = parent.CreateChild(name);
    // A 200 by 60 row gives a 176 by 44 text.
    child.geometry.size = {row.w - 24, row.h - 16};
    Row text = row;
    AddLabel(child, text, std::string(name) == "TextPro");
  }
}

}  // namespace

// A parent's row must precede its children's, since the lookup sees just what is already built. A
// throw leaves the objects of earlier rows in place.
void Build(engine::GameObject& root, std::span<const Row> rows) {
  for (const Row& row : rows) {
    engine::GameObject* parent = std::string(row.parent).empty() ? &root : root.Find(row.parent);
    if (parent == nullptr) {
      throw std::logic_error(std::string("layout: row ") + row.name + " names a missing parent " + row.parent);
    }
    if (row.kind == Kind::Pair) {
      // Row "Title" makes siblings "Title" and "TitlePro" with the same placement; the second is
      // set right to left.
      for (const std::string& name : {std::string(row.name), std::string(row.name) + "Pro"}) {
        engine::GameObject& object = parent->CreateChild(name);
        Place(object, row);
        AddLabel(object, row, name.ends_with("Pro"));
        object.SetActive(row.active);
      }
      continue;
    }
    engine::GameObject& object = parent->CreateChild(row.name);
    Place(object, row);
    switch (row.kind) {
      case Kind::Group: break;
      case Kind::Picture: {
        auto& image = object.AddComponent<engine::Image>(row.sprite);
        image.color = row.color;
        image.raycastTarget = row.blocks;
        break;
      }
      case Kind::Button:
      case Kind::Caption: {
        auto& image = object.AddComponent<engine::Image>(row.sprite);
        // A caption's row colour goes to its two texts, so the picture behind them stays untinted.
        image.color = row.kind == Kind::Caption ? engine::Color{1, 1, 1, 1} : row.color;
        object.AddComponent<engine::Button>();
        if (row.kind == Kind::Caption) AddFillingPair(object, row);
        break;
      }
      case Kind::Label: AddLabel(object, row, false); break;
      case Kind::Slider: {
        object.AddComponent<engine::Image>(row.sprite).raycastTarget = true;
        object.AddComponent<engine::Slider>();
        break;
      }
      case Kind::Input: {
        object.AddComponent<engine::Image>(row.sprite);
        object.AddComponent<engine::TextInput>();
        break;
      }
      case Kind::List: {
        auto& image = object.AddComponent<engine::Image>(row.sprite);
        image.color = row.color;
        object.AddComponent<engine::ScrollList>();
        break;
      }
      // Pair rows took the continue above.
      case Kind::Pair: break;
    }
    object.SetActive(row.active);
  }
}

engine::GameObject& Require(const engine::GameObject& root, const std::string& path) {
  engine::GameObject* object = root.Find(path);
  if (object == nullptr) throw std::logic_error("layout: no element at " + root.Name() + "/" + path);
  return *object;
}

}  // namespace layout
