/*
 * Turns pointer events and typed text into the state of interface elements, and lays out lists and
 * scrolled content. Toggle, slider and text field each pass their input through one setter, which
 * drops a value equal to the present one, then stores, then notifies. The scrolling elements keep
 * an offset, clamp it to the height by which the content exceeds the view, and write it as the
 * content's y. The vertical layout compares a fresh measure of its children with the one it last
 * stacked and restacks on a difference.
 */
#include "engine/Ui.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"

namespace engine {

std::vector<Vec2> BowedCurve(Vec2 from, Vec2 to, float bow, int segments) {
  segments = std::max(1, segments);
  // The control point stands 2 x bow off the middle: the curve's own middle then stands bow off it.
  const Vec2 d = to - from;
  const float length = std::hypot(d.x, d.y);
  // A quarter turn clockwise with y upwards: a way of (0, 10) gives (1, 0). When both ends
  // coincide the zero vector avoids a division by zero, and every point falls on that one spot.
  const Vec2 right = length > 0 ? Vec2{d.y / length, -d.x / length} : Vec2{};
  // From (0, 0) to (0, 10) with bow 3 the control point is (6, 5), and at t = 0.5, where it weighs
  // one half, the curve passes (3, 5).
  const Vec2 control = (from + to) * 0.5f + right * (2 * bow);
  std::vector<Vec2> points;
  points.reserve(static_cast<std::size_t>(segments) + 1);
  for (int i = 0; i <= segments; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(segments);
    const float u = 1 - t;
    points.push_back(from * (u * u) + control * (2 * u * t) + to * (t * t));
  }
  return points;
}

void Button::Click() {
  if (!interactable || !IsActiveAndEnabled()) return;
  onClick.Invoke();
}

void Toggle::SetIsOn(bool on, bool notify) {
  if (isOn_ == on) return;
  // Stored before the call, so a listener that reads IsOn sees the new value and one that sets it
  // again returns at the test above.
  isOn_ = on;
  if (notify) onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (!interactable) return;
  SetIsOn(!isOn_);
}

void Slider::SetValue(float value, bool notify) {
  // std::clamp needs its bounds in order, and minValue may be the larger one.
  const float lo = std::min(minValue, maxValue);
  const float hi = std::max(minValue, maxValue);
  float v = std::clamp(value, lo, hi);
  if (wholeNumbers) v = std::round(v);
  if (v == value_) return;
  value_ = v;
  if (notify) onValueChanged.Invoke(v);
}

float Slider::HandleWidth() const { return handleWidth > 0 ? handleWidth : Object().LocalRect().height; }

float Slider::HandleX(float value) const {
  const Rect r = Object().LocalRect();
  const float span = maxValue - minValue;
  // The span keeps its sign, so an inverted slider works too: from 10 to 0, the value 7.5 gives
  // -2.5 / -10 = 0.25 of the way.
  const float t = span == 0 ? 0 : std::clamp((value - minValue) / span, 0.0f, 1.0f);
  return r.x + r.width * t;
}

Rect Slider::HitRect() const {
  Rect r = Object().LocalRect();
  const float half = HandleWidth() / 2;
  r.x -= half;
  r.width += 2 * half;
  return r;
}

bool Slider::ToLocal(Vec2 canvas, Vec2& local) const {
  Affine toLocal;
  // A transform without an inverse gives no local point; the callers then ignore the event.
  if (!Object().CanvasTransform().Invert(toLocal)) return false;
  local = toLocal.Apply(canvas);
  return true;
}

void Slider::SetFromLocalX(float x) {
  const Rect r = Object().LocalRect();
  if (r.width <= 0) return;
  const float t = std::clamp((x - r.x) / r.width, 0.0f, 1.0f);
  SetValue(minValue + (maxValue - minValue) * t);
}

void Slider::OnPointerDown(const PointerEvent& e) {
  // Cleared before any return, so the offset of an earlier grab cannot shift the drag that follows
  // this press.
  grabOffset_ = 0;
  Vec2 p;
  if (!interactable || !ToLocal(e.canvas, p)) return;
  const float handle = HandleX(value_);
  if (std::fabs(p.x - handle) <= HandleWidth() / 2) {
    // Taken on the handle: it stays under the finger where it was taken.
    grabOffset_ = handle - p.x;
    return;
  }
  SetFromLocalX(p.x);
}

void Slider::OnDrag(const PointerEvent& e) {
  Vec2 p;
  if (!interactable || !ToLocal(e.canvas, p)) return;
  // With the handle's centre at 100 and the press at 92 the offset is 8, so a pointer at 150 asks
  // for the value at 158.
  SetFromLocalX(p.x + grabOffset_);
}

namespace {

// Cuts a UTF-8 text after `limit` code points, never inside one.
std::string LimitCodePoints(std::string text, int limit) {
  if (limit <= 0) return text;
  int count = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // Continuation bytes have the form 10xxxxxx, so this counts lead bytes. The cut falls on the
    // lead byte of the first code point over the limit, which leaves the one before it whole.
    if ((byte & 0xC0) != 0x80) {
      if (count == limit) {
        text.resize(i);
        break;
      }
      ++count;
    }
  }
  return text;
}

}  // namespace

void TextInput::SetText(std::string text, bool notify) {
  // Cut before the comparison: typing into a full field yields the same text again and notifies
  // nobody.
  text = LimitCodePoints(std::move(text), characterLimit);
  if (text == text_) return;
  text_ = std::move(text);
  if (notify) onValueChanged.Invoke(text_);
}

void TextInput::EndEdit() {
  if (!focused_) return;
  // Cleared first, so a listener that calls EndEdit again does not set off a second notification.
  focused_ = false;
  onEndEdit.Invoke(text_);
}

void TextInput::OnPointerClick(const PointerEvent&) {
  if (interactable) focused_ = true;
}

void TextInput::Type(std::string_view typed) {
  if (!focused_ || !interactable) return;
  // Edits a copy and hands it over once, so a batch of keys gives at most one onValueChanged. A
  // newline stores what came before it, ends the edit and drops the rest of the batch.
  std::string text = text_;
  for (char c : typed) {
    if (c == '\n') {
      SetText(std::move(text));
      EndEdit();
      return;
    }
    if (c == '\b') {
      // Back over continuation bytes to the start of the last code point.
      while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
      if (!text.empty()) text.pop_back();
      continue;
    }
    text += c;
  }
  SetText(std::move(text));
}

GameObject& ScrollList::Content() {
  if (content_ == nullptr || content_->IsDestroyed()) {
    content_ = Object().Find("Content");
    if (content_ == nullptr) {
      content_ = &Object().CreateChild("Content");
      // Top edge on top edge makes the content's y equal to the scroll offset: raising it by 50
      // scrolls down by 50.
      content_->geometry.anchor = {0.5f, 1.0f};
      content_->geometry.pivot = {0.5f, 1.0f};
    }
  }
  return *content_;
}

void ScrollList::SetRowCount(int count) {
  GameObject& content = Content();
  for (std::size_t i = 0; i < content.ChildCount(); ++i) App().Destroy(content.Child(i));
  rowCount_ = std::max(0, count);
  // Spacing lies between rows only: three rows of 100 with spacing 10 make 320, and the last row
  // starts at -220.
  content.geometry.size = {Object().geometry.size.x, rowCount_ * rowHeight + std::max(0, rowCount_ - 1) * spacing};
  for (int i = 0; i < rowCount_; ++i) {
    GameObject& row = content.CreateChild("Row" + std::to_string(i));
    row.geometry.anchor = {0.5f, 1.0f};
    row.geometry.pivot = {0.5f, 1.0f};
    row.geometry.size = {Object().geometry.size.x, rowHeight};
    row.geometry.position = {0, -i * (rowHeight + spacing)};
    if (template_) template_(row, i);
  }
  // Fewer rows shorten the range, so the old offset is clamped again.
  SetScrollOffset(offset_);
}

GameObject* ScrollList::Row(int index) { return Content().Find("Row" + std::to_string(index)); }

float ScrollList::MaxScrollOffset() const {
  if (content_ == nullptr) return 0;
  return std::max(0.0f, content_->geometry.size.y - Object().geometry.size.y);
}

void ScrollList::SetScrollOffset(float offset) {
  offset_ = std::clamp(offset, 0.0f, MaxScrollOffset());
  Content().geometry.position.y = offset_;
}

void ScrollList::OnDrag(const PointerEvent& e) { SetScrollOffset(offset_ + e.deltaCanvas.y); }

}  // namespace engine

namespace engine {

std::vector<VerticalLayout::Entry> VerticalLayout::Measure() const {
  std::vector<Entry> entries;
  const GameObject& self = Object();
  entries.reserve(self.ChildCount());
  for (std::size_t i = 0; i < self.ChildCount(); ++i) {
    const GameObject& child = self.Child(i);
    if (child.IsDestroyed() || !child.ActiveSelf()) continue;
    // The absolute value lets a child mirrored by a negative scale still take up its height.
    entries.push_back({&child, child.geometry.size.y * std::fabs(child.geometry.scale.y)});
  }
  return entries;
}

void VerticalLayout::Restack() {
  stacked_ = Measure();
  float top = paddingTop;
  for (std::size_t i = 0; i < stacked_.size(); ++i) {
    auto& child = const_cast<GameObject&>(*stacked_[i].child);
    // Heights 100 and 50 with spacing 5 and both paddings 10 put the children at -10 and -115 and
    // make this object 175 high.
    if (i > 0) top += spacing;
    child.geometry.anchor.y = 1;
    child.geometry.pivot.y = 1;
    child.geometry.position.y = -top;
    top += stacked_[i].height;
  }
  Object().geometry.size.y = top + paddingBottom;
}

void VerticalLayout::Update() {
  const auto now = Measure();
  // Compares children, order and heights. A change of spacing or padding alone goes unnoticed here
  // and needs a call to Restack.
  const bool same = now.size() == stacked_.size() &&
                    std::equal(now.begin(), now.end(), stacked_.begin(), [](const Entry& a, const Entry& b) {
                      return a.child == b.child && a.height == b.height;
                    });
  if (!same) Restack();
}

void ScrollView::SetContent(GameObject& content) {
  content_ = Handle<GameObject>(&content);
  content.geometry.anchor.y = 1;
  content.geometry.pivot.y = 1;
  SetScrollOffset(offset_);
}

GameObject* ScrollView::Content() const { return content_.Get(); }

float ScrollView::MaxScrollOffset() const {
  const GameObject* content = Content();
  if (content == nullptr) return 0;
  return std::max(0.0f, content->geometry.size.y * std::fabs(content->geometry.scale.y) - Object().geometry.size.y);
}

void ScrollView::SetScrollOffset(float offset) {
  offset_ = std::clamp(offset, 0.0f, MaxScrollOffset());
  if (GameObject* content = Content()) content->geometry.position.y = offset_;
}

// Applies the offset anew, so content that has shrunk since is pulled back into range.
void ScrollView::Update() { SetScrollOffset(offset_); }

void ScrollView::OnDrag(const PointerEvent& e) { SetScrollOffset(offset_ + e.deltaCanvas.y); }

}  // namespace engine
