#pragma once

// What a scrolling view (a ScrollView or a ScrollList) leaves out: its children
// are cut to its box, and one lying wholly outside that box is not drawn at
// all, nor anything under it, so a list of 600 rows costs what its visible rows
// cost. A row's parts are taken to lie within the row's own rectangle, as the
// lists lay them out. Every backend draws by these rules, so the headless one
// can count the same work the window does.

#include "engine/Geometry.h"

namespace engine {

class GameObject;
struct Affine;

// Whether `object` carries a scrolling view that cuts its children to its box.
bool CutsChildren(const GameObject& object);

// The canvas bounds of `rect` (in the frame `toCanvas` maps from), axis-aligned.
Rect CanvasBounds(const Affine& toCanvas, const Rect& rect);

// What of `box` lies inside `clip` (empty, at the nearest corner, when nothing does).
Rect CutTo(const Rect& box, const Rect& clip);

// Whether canvas bounds `box` lie wholly outside the canvas area `clip`; one
// that touches its edge counts as inside, for the pixels rounding gives it.
bool WhollyOutside(const Rect& box, const Rect& clip);

// The objects a frame draws, counted by these rules (active, not destroyed,
// not cut off by a scrolling view), from every root.
long CountDrawnObjects(const class Engine& engine);

}  // namespace engine
