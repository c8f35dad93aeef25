/*
 * Turns a table of rows into scene objects in one pass. Each row looks up its parent by path,
 * under root or in the whole scene, so the parent must exist by the time its child's row is
 * reached. Text rows branch off early to make a label pair; the other kinds share one object
 * creation and then add components by kind.
 */
#include "shell/ui/LayoutTable.h"

#include <stdexcept>
#include <string>

#include "shell/ui/LabelPair.h"

namespace {

engine::Geometry Box(const UiRow& row) {
  engine::Geometry g;
  g.anchor = row.anchor;
  g.pivot = row.pivot;
  g.position = row.position;
  g.size = row.size;
  return g;
}

// For a pair this runs after CreateLabelPair, so it replaces the fitting values copied from the
// default LabelStyle.
void Style(engine::Label& label, const UiRow& row) {
  label.bestFit = row.bestFit;
  label.minFontSize = 14;
}

}  // namespace

void BuildLayout(engine::Engine& engine, std::span<const UiRow> rows, engine::GameObject* root) {
  for (const UiRow& row : rows) {
    engine::GameObject* parent = root;
    if (!row.parent.empty()) {
      parent = root != nullptr ? root->Find(row.parent) : engine.Find(row.parent);
      if (parent == nullptr) {
        throw std::logic_error("layout: no parent " + std::string(row.parent) + " for " + std::string(row.name));
      }
    }
    if (row.kind == UiKind::Text) {
      // Reached with null only when the row names no parent and root is null; a named parent that
      // is not found has already thrown.
      if (parent == nullptr) throw std::logic_error("layout: a text needs a parent: " + std::string(row.name));
      LabelStyle style;
      style.fontSize = row.fontSize;
      style.alignment = row.align;
      style.color = row.color;
      const LabelPair pair = CreateLabelPair(*parent, std::string(row.name), Box(row), style);
      Style(*pair.text, row);
      Style(*pair.rtlText, row);
      // The twin needs no such step, as CreateLabelPair leaves it hidden.
      if (!row.active) pair.text->Object().SetActive(false);
      continue;
    }
    engine::GameObject& object =
        parent != nullptr ? parent->CreateChild(std::string(row.name)) : engine.CreateObject(std::string(row.name));
    object.geometry = Box(row);
    switch (row.kind) {
      case UiKind::Panel:
        break;
      case UiKind::Image:
      case UiKind::Backdrop:
      case UiKind::Button: {
        auto& image = object.AddComponent<engine::Image>(std::string(row.sprite));
        image.color = row.color;
        image.raycastTarget = row.kind != UiKind::Image;
        if (row.kind == UiKind::Button) object.AddComponent<engine::Button>();
        break;
      }
      case UiKind::PlainText: {
        auto& label = object.AddComponent<engine::Label>();
        label.fontSize = row.fontSize;
        label.alignment = row.align;
        label.color = row.color;
        Style(label, row);
        break;
      }
      // Text rows have already continued above.
      case UiKind::Text:
        break;
    }
    if (!row.active) object.SetActive(false);
  }
}
