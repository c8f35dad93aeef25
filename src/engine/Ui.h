#pragma once

// User-interface elements. Each is a component on a GameObject, whose
// Geometry places it on the 1080 x 1920 reference canvas, so a renderer can
// draw it and the event system can hit-test it.
//
// Pointer events go to the topmost element under the pointer that is a hit
// target: an enabled Graphic with raycastTarget set, or an enabled Collider2D,
// on an active object. Topmost is the last in drawing order: roots in
// creation order, each object before its children, children in
// order. From that element the event goes to the nearest object, itself or an
// ancestor, carrying a PointerHandler (down, up, click) or a DragHandler
// (begin, drag, end).
//
// Click rule: a click follows an up over the same handler object that took
// the down, unless a drag that another object handled began in between.
// Events are handled in arrival order, fully, so a down and an up queued in
// one frame give down, up and click within that frame's input phase.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/Geometry.h"
#include "engine/Object.h"

namespace engine {

struct PointerEvent {
  Vec2 screen;         // pixels, origin bottom-left
  Vec2 canvas;         // the same point on the canvas
  Vec2 pressCanvas;    // where the pointer went down
  Vec2 deltaCanvas;    // movement since the previous event of this press; the drag's first, since the press
};

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}
};

class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  // A drag begins only once the pointer has gone a few units from its press,
  // so that a shaky tap stays a tap. A handler for which a tap means nothing
  // else (a slider) says so here and follows from the first unit.
  virtual bool DragsFromFirstMove() const { return false; }
};

// Anything drawn with a colour: images and labels.
class Graphic : public Component {
 public:
  Color color;
  bool raycastTarget = true;
  float Alpha() const { return color.a; }
  void SetAlpha(float alpha) { color.a = alpha; }
};

class Image : public Graphic {
 public:
  Image() = default;
  explicit Image(std::string spriteName) : sprite(std::move(spriteName)) {}
  std::string sprite;  // name of the picture; empty draws a plain rectangle
};

// The smallest size any text is drawn at, in canvas units (the canvas is
// 1080 wide): below it a phone's player cannot read it. Body texts and list
// rows keep to the larger body floor, titles above it.
inline constexpr float kTextFloor = 28;
inline constexpr float kBodyTextFloor = 34;

// What a text is to its reader, which sets the size it is laid out at: a
// body text, a list row or a button's caption keeps to the body floor; a
// title stands larger than the body texts of the panel that holds it; a
// small caption (a count on a badge, a corner note) may be laid out down to
// the floor itself.
enum class TextRole { Body, Title, Small };

enum class TextAlign { UpperLeft, Upper, UpperRight, Left, Center, Right, LowerLeft, Lower, LowerRight };

class Label : public Graphic {
 public:
  Label() { raycastTarget = false; }
  explicit Label(std::string initial) : Label() { text = std::move(initial); }
  std::string text;
  std::string font;  // empty: the default font
  float fontSize = 36;
  TextAlign alignment = TextAlign::Center;
  bool bold = false;
  bool rightToLeft = false;  // laid out right to left with shaping (Arabic, Hebrew)
  TextRole role = TextRole::Body;
  // The code of the language the text was written in; the renderer picks the
  // regional face of a script shared by several languages by it (Japanese,
  // Korean or Chinese forms of the same Han character).
  std::string language;
  // Best fit: a text too big for the box at fontSize is drawn at the largest
  // size from minFontSize up that fits it (wrapped to the box's width). The
  // drawer never goes below kTextFloor on the canvas, whatever minFontSize
  // or fontSize say; a layout may raise minFontSize, never lower it.
  bool bestFit = false;
  float minFontSize = kTextFloor;
  // A text too tall for the box even at its smallest size loses whole lines
  // from its end (at its line breaks) until the rest fits.
  bool truncate = false;
  // An outline around the letters, outlineWidth a share of the font size
  // (0.1 is a tenth of it); 0 draws none.
  Color outlineColor{0, 0, 0, 1};
  float outlineWidth = 0;
};

// A line through `points` (the element's own frame, canvas units), drawn
// `width` units wide in the graphic's colour, over the element's own
// picture and under its children. It is never a hit target.
class LineStrip : public Graphic {
 public:
  LineStrip() { raycastTarget = false; }
  std::vector<Vec2> points;
  float width = 4;
};

// `segments` + 1 points of the curve from `from` to `to` whose middle
// stands `bow` units off the straight line, to the right of the way from
// `from` to `to` (a quadratic Bezier; 0 is straight, a negative bow bends
// it to the left).
std::vector<Vec2> BowedCurve(Vec2 from, Vec2 to, float bow, int segments);

class Button : public Component, public PointerHandler {
 public:
  bool interactable = true;
  Event<> onClick;
  // What a tap does; also callable directly.
  void Click();
  void OnPointerClick(const PointerEvent&) override { Click(); }
};

class Toggle : public Component, public PointerHandler {
 public:
  bool interactable = true;
  bool IsOn() const { return isOn_; }
  // Notifies onValueChanged only when the value changes and `notify` is set.
  void SetIsOn(bool on, bool notify = true);
  Event<bool> onValueChanged;
  void OnPointerClick(const PointerEvent&) override;

 private:
  bool isOn_ = false;
};

// A horizontal slider over its object's rectangle: the handle's centre runs
// from the left edge (minValue) to the right edge (maxValue). A press on the
// handle grabs it where it was taken and it follows the pointer from the
// first unit of movement; a press elsewhere on the track puts the handle's
// centre there. The handle is as wide as the track is high (handleWidth 0)
// or handleWidth, and half of it reaches past each end, so the hit area is
// the rectangle widened by half a handle on both sides: a handle at either
// end can be taken whole.
class Slider : public Component, public PointerHandler, public DragHandler {
 public:
  bool interactable = true;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  float handleWidth = 0;
  float Value() const { return value_; }
  // Clamped to [min, max] (the ends swapped if inverted), rounded when wholeNumbers.
  void SetValue(float value, bool notify = true);
  Event<float> onValueChanged;
  // Local x of the handle's centre for a value.
  float HandleX(float value) const;
  float HandleWidth() const;
  // The slider's hit area in local units: its rectangle and half a handle past each end.
  Rect HitRect() const;
  void OnPointerDown(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  bool DragsFromFirstMove() const override { return true; }

 private:
  bool ToLocal(Vec2 canvas, Vec2& local) const;
  void SetFromLocalX(float x);
  float value_ = 0;
  float grabOffset_ = 0;  // handle centre minus pointer, held while the press lasts
};

// A single-line text field. A tap focuses it; the keyboard's text arrives
// through Type in the frame's input phase, and the game sets text with SetText.
class TextInput : public Component, public PointerHandler {
 public:
  bool interactable = true;
  int characterLimit = 0;  // 0: no limit; counted in UTF-8 code points
  const std::string& Text() const { return text_; }
  void SetText(std::string text, bool notify = true);
  // Ends editing: clears focus and notifies onEndEdit.
  void EndEdit();
  bool Focused() const { return focused_; }
  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;
  void OnPointerClick(const PointerEvent&) override;
  // Applies keyboard input: text appended, '\b' removes the last code point,
  // '\n' ends the edit. Ignored unless focused.
  void Type(std::string_view typed);

 private:
  std::string text_;
  bool focused_ = false;
};

// A vertical list of rows built from a row template. The rows are children of
// a "Content" child, named "Row0", "Row1" ...; dragging scrolls the content
// between the first row at the top and the last at the bottom.
class ScrollList : public Component, public DragHandler {
 public:
  using RowTemplate = std::function<void(GameObject& row, int index)>;
  float rowHeight = 100;
  float spacing = 0;
  void SetRowTemplate(RowTemplate rowTemplate) { template_ = std::move(rowTemplate); }
  // Destroys the old rows and builds `count` new ones from the template.
  void SetRowCount(int count);
  int RowCount() const { return rowCount_; }
  GameObject& Content();
  GameObject* Row(int index);
  // 0 at the top, growing downwards, clamped to the scrollable range.
  float ScrollOffset() const { return offset_; }
  void SetScrollOffset(float offset);
  float MaxScrollOffset() const;
  void OnDrag(const PointerEvent& e) override;

 private:
  RowTemplate template_;
  int rowCount_ = 0;
  float offset_ = 0;
  GameObject* content_ = nullptr;
};

// Stacks its active children from the top of its own rectangle down, in
// child order, each by its own height (size times scale), and takes the sum
// as its own height, so a ScrollView over it knows how far it scrolls. It
// restacks when a child is added, destroyed, shown, hidden or resized: at its
// Update, or at once through Restack. A child keeps its x placement; its
// anchor and pivot are put on the top edge.
class VerticalLayout : public Component {
 public:
  float spacing = 0;
  float paddingTop = 0;
  float paddingBottom = 0;
  void Restack();

 protected:
  void Update() override;

 private:
  struct Entry {
    const GameObject* child;
    float height;
  };
  std::vector<Entry> Measure() const;
  std::vector<Entry> stacked_;
};

// A window onto a taller content child (a VerticalLayout, say) anchored to
// its top: dragging scrolls it, and what lies outside the view is neither
// drawn nor hit. The offset is kept (clamped to the content's new height)
// when the content changes, or put back to the top with ScrollToTop.
class ScrollView : public Component, public DragHandler {
 public:
  void SetContent(GameObject& content);
  GameObject* Content() const;
  // 0 at the top, growing downwards, clamped to the scrollable range.
  float ScrollOffset() const { return offset_; }
  void SetScrollOffset(float offset);
  void ScrollToTop() { SetScrollOffset(0); }
  float MaxScrollOffset() const;
  void OnDrag(const PointerEvent& e) override;

 protected:
  void Update() override;

 private:
  Handle<GameObject> content_;
  float offset_ = 0;
};

// A hit area for objects that are not drawn as UI (world objects, drag widgets);
// switching it off (SetEnabled(false)) takes the object out of hit tests.
class Collider2D : public Component {};

}  // namespace engine
