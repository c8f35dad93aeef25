/*
 * Creates, finds and writes pairs of labels that share a box. CreateLabelPair builds both through
 * AddLabel and FindLabelPair gets them back by name, so the "Pro" suffix must stay the same in
 * both. Write passes the two labels on to the label writer together.
 */
#include "shell/ui/LabelPair.h"

#include "shell/GameManager.h"

namespace {

engine::Label& AddLabel(engine::GameObject& parent, const std::string& name, const engine::Geometry& box,
                        const LabelStyle& style, engine::TextAlign alignment) {
  engine::GameObject& object = parent.CreateChild(name);
  object.geometry = box;
  auto& label = object.AddComponent<engine::Label>();
  label.fontSize = style.fontSize;
  label.role = style.role;
  label.alignment = alignment;
  label.bold = style.bold;
  label.color = style.color;
  label.bestFit = style.bestFit;
  label.minFontSize = style.minFontSize;
  label.outlineColor = style.outlineColor;
  label.outlineWidth = style.outlineWidth;
  return label;
}

// Gives nullptr both for a missing object and for one without a Label, so a caller cannot tell the
// two apart.
engine::Label* LabelNamed(const engine::GameObject& parent, const std::string& name) {
  engine::GameObject* object = parent.Find(name);
  return object ? object->GetComponent<engine::Label>() : nullptr;
}

}  // namespace

void LabelPair::Write(const std::string& localizedText, bool bold) const {
  GameManager::LocalizeUniversal(text, rtlText, localizedText, bold);
}

engine::TextAlign MirroredAlignment(engine::TextAlign alignment) {
  using enum engine::TextAlign;
  switch (alignment) {
    case UpperLeft: return UpperRight;
    case UpperRight: return UpperLeft;
    case Left: return Right;
    case Right: return Left;
    case LowerLeft: return LowerRight;
    case LowerRight: return LowerLeft;
    // These have no side to swap and leave the switch for the return below.
    case Upper:
    case Center:
    case Lower: break;
  }
  return alignment;
}

LabelPair CreateLabelPair(engine::GameObject& parent, const std::string& name, const engine::Geometry& box,
                          const LabelStyle& style) {
  LabelPair pair;
  pair.text = &AddLabel(parent, name, box, style, style.alignment);
  pair.rtlText = &AddLabel(parent, name + "Pro", box, style, MirroredAlignment(style.alignment));
  pair.rtlText->rightToLeft = true;
  // Both labels stand in the same box, so they would draw over each other if the twin were active
  // before the first write.
  pair.rtlText->Object().SetActive(false);
  return pair;
}

LabelPair FindLabelPair(const engine::GameObject& parent, const std::string& name) {
  return {LabelNamed(parent, name), LabelNamed(parent, name + "Pro")};
}
