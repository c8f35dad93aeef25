#pragma once

// A count in a bubble at the top-right corner of an icon: the new messages,
// the tasks done, the fish in the keepnet. The bubble is the picture
// "sBadge", a pill that widens with its text; the text is white and bold.
// Scripts and tests read the count from the badge's own label.

#include <string>
#include <string_view>

#include "engine/Object.h"

namespace ui {

inline constexpr float kBadgeHeight = 56;

// Makes the badge `name` under `icon`, hidden until it has a text.
engine::GameObject& AddBadge(engine::GameObject& icon, const std::string& name = "Badge",
                             float height = kBadgeHeight);

// Writes `text` into the badge and shows it; an empty text hides it.
void SetBadge(engine::GameObject& badge, std::string_view text);

}  // namespace ui
