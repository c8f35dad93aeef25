/*
 * Deactivates the covered objects that are active when its own object is enabled, and on disable
 * reactivates just those, skipping handles that give null.
 */
#include "shell/ui/HideWhileShown.h"

namespace ui {

void HideWhileShown::OnEnable() {
  for (const auto& handle : covered_) {
    engine::GameObject* object = handle.Get();
    if (object == nullptr || !object->ActiveSelf()) continue;
    object->SetActive(false);
    hidden_.emplace_back(object);
  }
}

void HideWhileShown::OnDisable() {
  for (const auto& handle : hidden_) {
    if (engine::GameObject* object = handle.Get()) object->SetActive(true);
  }
  hidden_.clear();
}

}  // namespace ui
