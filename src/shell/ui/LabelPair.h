#pragma once

// A label pair as every screen shows its texts: a plain label and its
// right-to-left twin, two sibling objects named "<name>" and "<name>Pro" that
// stand in the same box. The label writer (GameManager::LocalizeUniversal)
// shows the one the player's language needs and hides the other.

#include <string>

#include "engine/Geometry.h"
#include "engine/Object.h"
#include "engine/Ui.h"

struct LabelPair {
  engine::Label* text = nullptr;     // the plain label, "<name>"
  engine::Label* rtlText = nullptr;  // the right-to-left twin, "<name>Pro"

  // Writes a finished text (looked up and filled) through the label writer.
  void Write(const std::string& localizedText, bool bold = false) const;
};

struct LabelStyle {
  float fontSize = 36;
  engine::TextAlign alignment = engine::TextAlign::Center;  // of the plain label
  bool bold = false;
  engine::Color color;
  bool bestFit = false;
  float minFontSize = engine::kTextFloor;
  engine::Color outlineColor{0, 0, 0, 1};
  float outlineWidth = 0;
  engine::TextRole role = engine::TextRole::Body;
};

// The twin's alignment: left and right swap, the vertical part and the centre
// stay, so a right-to-left text starts at the edge a reader's eye starts at.
engine::TextAlign MirroredAlignment(engine::TextAlign alignment);

// Makes both labels as children of `parent`, with the same box and style; the
// twin takes the mirrored alignment and starts hidden until the first write.
LabelPair CreateLabelPair(engine::GameObject& parent, const std::string& name, const engine::Geometry& box,
                          const LabelStyle& style = {});

// The pair made by CreateLabelPair (or a scene's own) found by name under
// `parent`; a missing label stays nullptr, as the writer allows.
LabelPair FindLabelPair(const engine::GameObject& parent, const std::string& name);
