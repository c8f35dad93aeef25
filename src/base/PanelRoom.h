#pragma once

// The room the player panel takes over the map, market and shop: its top bar,
// and at the bottom its recent-messages text, which takes the place of the
// bottom row (that row itself is not shown on these screens).

#include "panel/PlayerPanelLayout.h"

namespace PanelRoom {

inline constexpr float kTop = PlayerPanelLayout::kTopBarHeight;
inline constexpr float kBottom = PlayerPanelLayout::kRecentMessagesLowY + PlayerPanelLayout::kRecentMessagesHeight;

}  // namespace PanelRoom
