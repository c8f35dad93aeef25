/*
 * Builds a screen's widgets from a table and fits the screen into the usable part of the canvas.
 * CreateScreenRoot sizes a new root to ScreenArea, which is SafeArea less the banner strip; Build
 * then hangs each element under the root or under an element found by path, so parents must come
 * before their children. The remaining functions adjust buttons or look up parts of a built
 * screen, and the lookups throw std::logic_error for a missing element.
 */
#include "shell/ui/ScreenLayout.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/Engine.h"
#include "services/CASManager.h"

namespace ui {

namespace {

// Light letters always carry a dark rim, so they read on whatever lies
// under them: a sky by day or under the night's shade, water, a picture, a
// bright glow. A button's caption is light too: its faces run from gold and
// green to red, blue and purple, and no one dark ink reads on all of them.
constexpr engine::Color kCaptionInk{1, 1, 1, 1};
constexpr engine::Color kRim{0.12f, 0.09f, 0.06f, 1};
constexpr float kRimWidth = 0.12f;  // of the letters' size

// The Rec. 709 luminance weights sum to 1, so white gives 1. Pure green scores 0.7152 and counts
// as light; pure red scores 0.2126 and does not.
bool Light(const engine::Color& c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b > 0.5f; }

LabelStyle StyleOf(const Element& e) {
  LabelStyle style{e.fontSize.size, e.align, false, e.kind == Kind::Button ? kCaptionInk : e.color};
  style.role = e.fontSize.role;
  if (Light(style.color)) {
    style.outlineColor = kRim;
    style.outlineWidth = kRimWidth;
  }
  return style;
}

// A longer translation shrinks to its box instead of spilling out of it,
// down to the text floor and no further: below it the layout must give room.
void FitToBox(const LabelPair& pair) {
  for (engine::Label* label : {pair.text, pair.rtlText}) {
    label->bestFit = true;
    label->minFontSize = engine::kTextFloor;
  }
}

engine::GameObject& Place(engine::GameObject& parent, std::string name, const Element& e) {
  engine::GameObject& o = parent.CreateChild(std::move(name));
  o.geometry.anchor = e.anchor;
  o.geometry.pivot = e.pivot;
  o.geometry.position = e.position;
  o.geometry.size = e.size;
  return o;
}

engine::Geometry Box(const Element& e) {
  engine::Geometry box;
  box.anchor = e.anchor;
  box.pivot = e.pivot;
  box.position = e.position;
  box.size = e.size;
  return box;
}

}  // namespace

engine::GameObject& CreateScreenRoot(engine::Engine& engine, std::string_view name) {
  engine::GameObject& root = engine.CreateObject(std::string(name));
  FitScreenRoot(root);
  return root;
}

engine::Rect SafeArea(const engine::Engine& engine) {
  const engine::Rect safe = engine.Screen().safeArea;
  const engine::Vec2 low = engine.ScreenToCanvas({safe.x, safe.y});
  const engine::Vec2 high = engine.ScreenToCanvas({safe.x + safe.width, safe.y + safe.height});
  engine::Rect area{low.x, low.y, high.x - low.x, high.y - low.y};
  // An area taller than the ratio allows is cut to the limit and centred. If the ratio were 2, an
  // area 1000 wide and 2400 high would become 2000 high and its lower edge would rise by 200.
  const float tallest = area.width * kTallestLayoutRatio;
  if (area.height > tallest) {
    area.y += (area.height - tallest) / 2;
    area.height = tallest;
  }
  return area;
}

engine::Rect ScreenArea(const engine::Engine& engine) {
  engine::Rect area = SafeArea(engine);
  // Capped at the area's height, so a strip of 120 in an area 100 high leaves a height of 0, not
  // -20. Raising y by the same amount takes the strip from the bottom.
  const float strip = std::min(CASManager::BannerStripHeight(engine.Device()), area.height);
  area.y += strip;
  area.height -= strip;
  return area;
}

float BottomStrip(const engine::Engine& engine) { return SafeArea(engine).height - ScreenArea(engine).height; }

// With anchor and pivot at zero, position is the area's lower-left corner, so the rectangle can be
// copied straight in.
void FitRootTo(engine::GameObject& root, const engine::Rect& area) {
  root.geometry.anchor = {0, 0};
  root.geometry.pivot = {0, 0};
  root.geometry.position = {area.x, area.y};
  root.geometry.size = {area.width, area.height};
}

void FitScreenRoot(engine::GameObject& root) { FitRootTo(root, ScreenArea(root.App())); }

void Build(engine::GameObject& root, std::span<const Element> table) {
  for (const Element& e : table) {
    engine::GameObject* parent = e.parent.empty() ? &root : root.Find(e.parent);
    if (parent == nullptr) {
      throw std::logic_error("layout: " + std::string(e.name) + " names the missing parent " + std::string(e.parent));
    }
    switch (e.kind) {
      case Kind::Panel:
        Place(*parent, std::string(e.name), e);
        break;
      case Kind::Image: {
        auto& image = Place(*parent, std::string(e.name), e).AddComponent<engine::Image>(std::string(e.sprite));
        image.color = e.color;
        break;
      }
      case Kind::Text:
        // FitToBox has to follow the creation: StyleOf leaves bestFit at its default of false, and
        // CreateLabelPair copies that.
        FitToBox(CreateLabelPair(*parent, std::string(e.name), Box(e), StyleOf(e)));
        break;
      case Kind::Label: {
        engine::GameObject& o = Place(*parent, std::string(e.name), e);
        auto& label = o.AddComponent<engine::Label>();
        const LabelStyle style = StyleOf(e);
        label.fontSize = style.fontSize;
        label.role = style.role;
        label.alignment = style.alignment;
        label.color = style.color;
        label.outlineColor = style.outlineColor;
        label.outlineWidth = style.outlineWidth;
        label.bestFit = true;
        label.minFontSize = engine::kTextFloor;
        break;
      }
      case Kind::Button: {
        engine::GameObject& o = Place(*parent, std::string(e.name), e);
        o.AddComponent<engine::Image>(std::string(e.sprite)).color = e.color;
        o.AddComponent<engine::Button>();
        engine::Geometry caption;
        // The caption keeps a margin inside the face: a 200 by 80 button gets a 184 by 72 caption.
        caption.size = {e.size.x - 16, e.size.y - 8};
        FitToBox(CreateLabelPair(o, "Text", caption, StyleOf(e)));
        break;
      }
      case Kind::Tappable: {
        engine::GameObject& o = Place(*parent, std::string(e.name), e);
        o.AddComponent<engine::Image>(std::string(e.sprite)).color = e.color;
        o.AddComponent<engine::Button>();
        break;
      }
      case Kind::Slider:
      case Kind::Input:
      case Kind::List: {
        engine::GameObject& o = Place(*parent, std::string(e.name), e);
        o.AddComponent<engine::Image>(std::string(e.sprite)).color = e.color;
        if (e.kind == Kind::Slider) o.AddComponent<engine::Slider>();
        if (e.kind == Kind::Input) o.AddComponent<engine::TextInput>();
        if (e.kind == Kind::List) o.AddComponent<engine::ScrollList>();
        break;
      }
      case Kind::Backdrop: {
        engine::GameObject& o = Place(*parent, std::string(e.name), e);
        // Anchor, position and size replace what Place has just copied from the row; the pivot is
        // still the row's.
        o.geometry.anchor = kCentre;
        o.geometry.position = {};
        o.geometry.size = {3 * engine::kCanvasWidth, 3 * engine::kCanvasHeight};  // past every edge
        o.AddComponent<engine::Image>().color = e.color;  // a hit target: it takes the touches
        break;
      }
    }
  }
}

// Splits the button's height into a caption at the bottom and a square for the picture above it.
// With height 200, caption 50 and margin 10 the square is 200 - 50 - 20 = 130; a 260 by 130
// picture is scaled by 0.5 to 130 by 65, while a 64 by 64 one keeps its size.
void PutPictureOverCaption(engine::GameObject& button, std::string_view caption, std::string_view picture,
                           float captionHeight, float margin) {
  for (const std::string& name : {std::string(caption), std::string(caption) + "Pro"}) {
    engine::GameObject& text = RequireObject(button, name);
    text.geometry.anchor = text.geometry.pivot = kBottom;
    text.geometry.position = {0, margin / 2};
    text.geometry.size.y = captionHeight;
  }
  // The room above the caption, square; the picture keeps its shape in it and
  // is never drawn larger than it was made.
  const float side = std::max(0.0f, button.geometry.size.y - captionHeight - 2 * margin);
  engine::Vec2 size{side, side};
  if (const engine::SpriteInfo* made = button.App().Resources().Sprite(picture);
      made != nullptr && made->width > 0 && made->height > 0) {
    const float w = static_cast<float>(made->width), h = static_cast<float>(made->height);
    const float k = std::min({side / w, side / h, 1.0f});
    size = {w * k, h * k};
  }
  engine::GameObject* icon = button.Find("Icon");
  // A repeated call finds the icon already there and moves and resizes it instead of stacking a
  // second one.
  if (icon == nullptr) {
    const Element row[] = {{"Icon", "", Kind::Image, kTop, {}, size, picture}};
    Build(button, row);
    icon = &RequireObject(button, "Icon");
    icon->GetComponent<engine::Image>()->raycastTarget = false;
  }
  // A picture smaller than the room, or of another shape, sits in its middle.
  icon->geometry.size = size;
  icon->geometry.position = {0, -(margin + side / 2)};
}

// Captions change by the same amount as the button, which keeps their margins: going from 200 by
// 80 to 260 by 100 takes a 184 by 72 caption to 244 by 92. The change must be computed before the
// button's size is overwritten.
void ResizeButton(engine::GameObject& button, engine::Vec2 size) {
  const engine::Vec2 change{size.x - button.geometry.size.x, size.y - button.geometry.size.y};
  button.geometry.size = size;
  for (const char* name : {"Text", "TextPro"}) {
    if (engine::GameObject* caption = button.Find(name)) {
      caption->geometry.size.x = std::max(0.0f, caption->geometry.size.x + change.x);
      caption->geometry.size.y = std::max(0.0f, caption->geometry.size.y + change.y);
    }
  }
}

// Unlike FindLabelPair, this takes the addresses of references, so a returned pair has no null
// label.
LabelPair FindPair(const engine::GameObject& root, std::string_view path) {
  return {&Require<engine::Label>(root, path), &Require<engine::Label>(root, std::string(path) + "Pro")};
}

engine::GameObject& RequireObject(const engine::GameObject& root, std::string_view path) {
  engine::GameObject* found = root.Find(path);
  if (found == nullptr) throw std::logic_error("screen " + root.Name() + " has no element " + std::string(path));
  return *found;
}

// Throws on every call, with a message distinct from RequireObject's, so a wrong path and a
// missing component can be told apart.
void MissingComponent(const engine::GameObject& root, std::string_view path) {
  throw std::logic_error("screen " + root.Name() + ": element " + std::string(path) + " lacks its component");
}

}  // namespace ui
