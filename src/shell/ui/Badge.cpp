#include "shell/ui/Badge.h"

#include "engine/Ui.h"

namespace ui {

namespace {

constexpr float kFontShare = 0.62f;   // of the bubble's height
constexpr float kDigitShare = 0.5f;   // a digit's width, of the bubble's height
constexpr float kInset = 2;          // canvas units between the bubble and its icon's edges
constexpr engine::Color kInk{1, 1, 1, 1};
constexpr engine::Color kRim{0.45f, 0.06f, 0.03f, 1};

}  // namespace

engine::GameObject& AddBadge(engine::GameObject& icon, const std::string& name, float height) {
  engine::GameObject& badge = icon.CreateChild(name);
  badge.geometry.anchor = {1, 1};
  // Held by its right edge, inside the icon's corner, so a longer count widens it inward.
  badge.geometry.pivot = {1, 1};
  badge.geometry.position = {-kInset, -kInset};
  badge.geometry.size = {height, height};
  auto& bubble = badge.AddComponent<engine::Image>("sBadge");
  bubble.raycastTarget = false;  // a tap on the bubble is a tap on its icon
  auto& label = badge.AddComponent<engine::Label>();
  label.fontSize = height * kFontShare;
  label.role = engine::TextRole::Small;  // a count on a corner bubble
  label.bold = true;
  label.color = kInk;
  label.outlineColor = kRim;
  label.outlineWidth = 0.08f;
  badge.SetActive(false);
  return badge;
}

void SetBadge(engine::GameObject& badge, std::string_view text) {
  auto* label = badge.GetComponent<engine::Label>();
  if (label != nullptr) label->text = std::string(text);
  // One or two digits fit the round bubble; longer counts widen it to a pill.
  const float height = badge.geometry.size.y;
  const float extra = text.size() > 2 ? (static_cast<float>(text.size()) - 2) * height * kDigitShare : 0;
  badge.geometry.size.x = height + extra;
  badge.SetActive(!text.empty());
}

}  // namespace ui
