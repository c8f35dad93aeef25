#pragma once

// A screen's layout as data: one row per element (name, parent, anchor,
// position, size, picture, text style), built in row order, so a reader sees
// a whole screen in one table and a layout fix never touches behaviour.
//
// Positions are canvas units from the anchor point of the parent's rectangle
// (the canvas for a root), to the element's pivot. Text rows make a label
// pair ("<name>" and "<name>Pro", shell/ui/LabelPair.h); PlainText one label.

#include <span>
#include <string_view>

#include "engine/Engine.h"
#include "engine/Geometry.h"
#include "engine/Ui.h"
#include "shell/ui/ScreenLayout.h"

enum class UiKind {
  Panel,      // a plain object that groups others
  Image,      // a picture (or a plain rectangle without one)
  Backdrop,   // a picture that takes every touch under it (a dialog's dimming)
  Button,     // a picture that is a button
  Text,       // a label pair
  PlainText,  // one label
};

struct UiRow {
  std::string_view name;
  std::string_view parent;  // path from the scene's roots; "" for a root
  UiKind kind;
  engine::Vec2 anchor;
  engine::Vec2 pivot;
  engine::Vec2 position;
  engine::Vec2 size;
  std::string_view sprite = {};  // pictures; empty draws a plain rectangle
  engine::Color color = {1, 1, 1, 1};
  float fontSize = 40;          // texts
  engine::TextAlign align = engine::TextAlign::Center;
  bool bestFit = true;          // texts shrink to their box
  bool active = true;
};

// Anchors beyond ScreenLayout.h's common ones.
namespace ui {
inline constexpr engine::Vec2 kLeft{0, 0.5f};
inline constexpr engine::Vec2 kRight{1, 0.5f};
inline constexpr engine::Vec2 kBottomLeft{0, 0};
inline constexpr engine::Vec2 kBottomRight{1, 0};
inline constexpr engine::Color kInk{0.1f, 0.1f, 0.12f, 1};
inline constexpr engine::Color kWhite{1, 1, 1, 1};
inline constexpr engine::Color kDim{0, 0, 0, 0.6f};
}  // namespace ui

// Builds the rows in order under `root` ("" parents are children of root),
// or as roots of the scene when `root` is null. Throws std::logic_error for a
// parent that no earlier row made.
void BuildLayout(engine::Engine& engine, std::span<const UiRow> rows, engine::GameObject* root = nullptr);
