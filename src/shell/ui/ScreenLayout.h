#pragma once

// A screen's elements as one table: name, parent, anchor, position, size and
// look, built into the scene tree in table order (a parent row comes before
// its children). A screen's builder declares its table and nothing else of
// its layout; its controller finds the elements by name once, at set-up.
//
// Kinds:
//   Panel   an object with no picture of its own (a group, a map field)
//   Image   a picture, or a plain rectangle of `color` without one
//   Text    a label pair (LabelPair.h): `name` and its twin `name` + "Pro"
//   Label   a single plain label (a price, a count)
//   Button  an image with a button and a caption pair "Text"/"TextPro"
//           filling it
//   Tappable  an image with a button and no caption (a marker, an icon)
//   Backdrop  a full-size image over everything below it that takes the
//           touches there (behind a modal window)
//   Slider  a picture with a horizontal slider over it
//   Input   a picture with a single-line text field over it
//   List    a picture with a scrolling list of rows, shown only inside it

#include <span>
#include <string_view>

#include "engine/Geometry.h"
#include "engine/Object.h"
#include "engine/Ui.h"
#include "shell/ui/LabelPair.h"

namespace ui {

enum class Kind { Panel, Image, Text, Label, Button, Tappable, Backdrop, Slider, Input, List };

// A row's text size with the text's role (engine::TextRole): a plain number
// is a body text's size, ui::Title(56) a title's, ui::Small(30) a small
// caption's. The window audit holds each role to its size rule.
struct TextSize {
  constexpr TextSize(float points) : size(points) {}  // NOLINT(google-explicit-constructor): a body size
  constexpr TextSize(float points, engine::TextRole as) : size(points), role(as) {}
  float size;
  engine::TextRole role = engine::TextRole::Body;
};
constexpr TextSize Title(float size) { return {size, engine::TextRole::Title}; }
constexpr TextSize Small(float size) { return {size, engine::TextRole::Small}; }

struct Element {
  std::string_view name;
  std::string_view parent;  // path below the screen's root; "" for the root itself
  Kind kind;
  engine::Vec2 anchor;      // in the parent's rectangle, 0..1
  engine::Vec2 position;    // pivot offset from the anchor point
  engine::Vec2 size;
  std::string_view sprite = {};
  engine::Color color = {1, 1, 1, 1};
  TextSize fontSize = 40;   // Text and Button captions
  engine::TextAlign align = engine::TextAlign::Center;
  engine::Vec2 pivot = {0.5f, 0.5f};
};

// Common anchors.
inline constexpr engine::Vec2 kTop{0.5f, 1};
inline constexpr engine::Vec2 kBottom{0.5f, 0};
inline constexpr engine::Vec2 kCentre{0.5f, 0.5f};
inline constexpr engine::Vec2 kTopLeft{0, 1};
inline constexpr engine::Vec2 kTopRight{1, 1};
inline constexpr engine::Vec2 kLeft{0, 0.5f};
inline constexpr engine::Vec2 kRight{1, 0.5f};
inline constexpr engine::Vec2 kBottomLeft{0, 0};
inline constexpr engine::Vec2 kBottomRight{1, 0};
inline constexpr engine::Color kDarkText{0.2f, 0.2f, 0.2f, 1};
// The deep blue that marks a trophy or a chosen row: on every paper and row
// card of the game it reads as well as body text must (4.5:1 and more).
inline constexpr engine::Color kDeepBlueText{4 / 255.0f, 72 / 255.0f, 180 / 255.0f, 1};

// The screens lay out in a band at most this tall for its width: the shape
// of the tallest screens they are made for (and about that of their 1080 x
// 2600 backgrounds). A taller window shows more of the scenery above and below.
inline constexpr float kTallestLayoutRatio = 2.4f;

// The screen's safe area in canvas units (origin bottom-left), no taller than
// the tallest layout band, centred in a taller one.
engine::Rect SafeArea(const engine::Engine& engine);
// Where the game's screens lie: the safe area less the strip at its bottom
// kept free for the banner advert while banners are shown.
engine::Rect ScreenArea(const engine::Engine& engine);
// The height of that strip, 0 while no banner can show.
float BottomStrip(const engine::Engine& engine);
// Sets a root's anchor, pivot, position and size to cover `area`.
void FitRootTo(engine::GameObject& root, const engine::Rect& area);

// A root object named `name` over the screen area, in canvas units.
engine::GameObject& CreateScreenRoot(engine::Engine& engine, std::string_view name);
// Puts a screen root over the screen area again (after the window changed shape).
void FitScreenRoot(engine::GameObject& root);

// Builds every row under `root`; throws std::logic_error for a parent path
// that no earlier row made.
void Build(engine::GameObject& root, std::span<const Element> table);

// Makes a tall captioned button a tile: the picture "Icon" (made on the first
// call, resized on later ones) fills the button above its caption pair
// `caption`, which moves to a strip `captionHeight` tall along the bottom;
// the picture keeps its shape, is never drawn larger than it was made and
// sits in the middle of the room above the caption.
void PutPictureOverCaption(engine::GameObject& button, std::string_view caption, std::string_view picture,
                           float captionHeight, float margin);

// Gives a built button another size; its caption pair "Text"/"TextPro"
// grows or shrinks by as much, so it keeps its margins inside the button
// (a caption left at the old width would spill out of a narrower button).
void ResizeButton(engine::GameObject& button, engine::Vec2 size);

// The label pair at `path` (the plain label's); throws std::logic_error when
// either label is missing.
LabelPair FindPair(const engine::GameObject& root, std::string_view path);

// Finds a component on the object at `path`; throws std::logic_error when
// either is missing, so a builder and its controller cannot drift apart.
template <typename T>
T& Require(const engine::GameObject& root, std::string_view path);

engine::GameObject& RequireObject(const engine::GameObject& root, std::string_view path);

[[noreturn]] void MissingComponent(const engine::GameObject& root, std::string_view path);

template <typename T>
T& Require(const engine::GameObject& root, std::string_view path) {
  T* found = RequireObject(root, path).GetComponent<T>();
  if (found == nullptr) MissingComponent(root, path);
  return *found;
}

}  // namespace ui
