/*
 * Counts the objects a frame would draw by walking the live tree down from its roots, and holds
 * the rectangle arithmetic for cutting a scrolling view's children to its box. Each active root
 * starts unclipped; the recursion turns local rectangles into canvas bounds and narrows the clip
 * at each scrolling view it enters.
 */
#include "engine/ScrollClip.h"

#include <algorithm>
#include <limits>

#include "engine/Engine.h"
#include "engine/Ui.h"

namespace engine {
namespace {

// Counts the object itself untested, so the caller must already have ruled out inactive, destroyed
// and cut-off ones. While clipped is false, clip plays no part.
long CountFrom(const GameObject& object, const Affine& toCanvas, const Rect& clip, bool clipped) {
  long count = 1;
  Rect inner = clip;
  bool innerClipped = clipped;
  if (CutsChildren(object)) {
    const Rect box = CanvasBounds(toCanvas, object.LocalRect());
    // Nested views intersect: spans 0 to 100 and 60 to 150 leave 60 to 100.
    inner = clipped ? CutTo(box, clip) : box;
    innerClipped = true;
  }
  for (std::size_t i = 0; i < object.ChildCount(); ++i) {
    const GameObject& child = object.Child(i);
    if (!child.ActiveSelf() || child.IsDestroyed()) continue;
    const Affine childToCanvas = child.CanvasTransform();
    if (innerClipped && WhollyOutside(CanvasBounds(childToCanvas, child.LocalRect()), inner)) continue;
    count += CountFrom(child, childToCanvas, inner, innerClipped);
  }
  return count;
}

}  // namespace

bool CutsChildren(const GameObject& object) {
  return object.GetComponent<ScrollList>() != nullptr || object.GetComponent<ScrollView>() != nullptr;
}

Rect CanvasBounds(const Affine& toCanvas, const Rect& rect) {
  float x0 = std::numeric_limits<float>::max(), y0 = x0;
  float x1 = std::numeric_limits<float>::lowest(), y1 = x1;
  // Under a rotation any corner may be the extreme one, so all four are mapped.
  for (Vec2 corner : {Vec2{rect.x, rect.y}, Vec2{rect.x + rect.width, rect.y}, Vec2{rect.x, rect.y + rect.height},
                      Vec2{rect.x + rect.width, rect.y + rect.height}}) {
    const Vec2 p = toCanvas.Apply(corner);
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  return Rect{x0, y0, x1 - x0, y1 - y0};
}

Rect CutTo(const Rect& box, const Rect& clip) {
  const float x0 = std::max(box.x, clip.x), y0 = std::max(box.y, clip.y);
  const float x1 = std::min(box.x + box.width, clip.x + clip.width);
  const float y1 = std::min(box.y + box.height, clip.y + clip.height);
  // Spans 0 to 10 and 20 to 30 would give width -10; the clamp makes it 0, at x 20.
  return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool WhollyOutside(const Rect& box, const Rect& clip) {
  return box.x > clip.x + clip.width || box.x + box.width < clip.x || box.y > clip.y + clip.height ||
         box.y + box.height < clip.y;
}

long CountDrawnObjects(const Engine& engine) {
  long count = 0;
  for (const GameObject* root : engine.RootsInDrawOrder()) {
    if (!root->ActiveSelf() || root->IsDestroyed()) continue;
    count += CountFrom(*root, root->CanvasTransform(), Rect{}, false);
  }
  return count;
}

}  // namespace engine
