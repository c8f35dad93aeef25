#pragma once

// The menu's data: the language ring with its flags, the label offsets by
// language, and the slide-in end markers by screen-aspect class.

#include <span>
#include <string_view>

#include "engine/Geometry.h"
#include "shell/GameManager.h"

namespace engine {
class GameObject;
}

// ---- the language ring

struct RingLanguage {
  std::string_view code;
  std::string_view flag;  // the flag's picture
  std::string_view next;  // the code the language button goes to
};

// The 37 codes in the button's order; the last row leads back to the first.
std::span<const RingLanguage> LanguageRing();
// The row of a code, compared exactly; nullptr for a code outside the ring
// ("en", "SP", none).
const RingLanguage* FindRingLanguage(std::string_view code);

// ---- label offsets by language

// The lower edges of the four main buttons' labels and of the settings
// title, measured from each label's anchor point.
struct LabelOffsets {
  std::string_view code;  // "" on the row for every other code
  bool rightToLeftHalves;  // which halves of the label pairs move
  float play, language, settings, exit, settingsTitle;
};

// The first row whose code matches, tested in the order IW, AR, HI; else the
// last row.
const LabelOffsets& LabelOffsetsFor(std::string_view code);
std::span<const LabelOffsets> LabelOffsetTable();

// The lower edge of an element measured from its anchor point (position.y -
// pivot.y * size.y). Setting it moves the element vertically; its height and
// x stay.
float BottomOffset(const engine::GameObject& object);
void SetBottomOffset(engine::GameObject& object, float bottom);

// ---- slide-in end markers by aspect class

struct AspectMarkers {
  GameManager::ScreenAspect aspect;
  float logoEndY;          // above the canvas centre
  engine::Vec2 socialEnd;  // from the centre of the social strip
};

const AspectMarkers& MarkersFor(GameManager::ScreenAspect aspect);
