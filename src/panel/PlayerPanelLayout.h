#pragma once

// The player panel's layout: the panel with its top bar, bottom row, toast,
// big message and pull-up panels, and the gear controller's tabs inside it,
// as layout tables; and the row templates of its four lists.

#include <span>
#include <string>

#include "shell/ui/ScreenLayout.h"

namespace PlayerPanelLayout {

// The name of the panel's root object.
inline constexpr const char* kRoot = "PlayerPanel";

// Heights of the top bar and the bottom row, and the pull-up panels' own
// design size; the panels lie between the bars where they fit, and over
// them on shorter screens (PlayerPanelScene::Fit).
inline constexpr float kTopBarHeight = 200;
inline constexpr float kBottomRowHeight = 180;
inline constexpr float kPanelWidth = 1040;
inline constexpr float kPanelHeight = 1240;
inline constexpr float kPanelGap = 10;
// The recent messages: above the bottom row where it shows, at the bottom
// edge where it does not (map, market, shop).
inline constexpr float kRecentMessagesHeight = 140;
inline constexpr float kRecentMessagesY = kBottomRowHeight + 10;
inline constexpr float kRecentMessagesLowY = 10;
// The big message's design size; it is scaled down, and moved in, to lie
// between the bars on short screens. Its short form, for a hint that must
// leave the buttons above it free, has its picture beside the text, under
// the title. Places are from the message's centre; the picture keeps its size
// (a plain message shows the one the message before gave it).
struct BigMessageForm {
  float height;
  float imageX, imageY;
  float textX, textY, textWidth, textHeight;
};
inline constexpr float kBigMessageWidth = 960;
inline constexpr float kBigMessageImageWidth = 250, kBigMessageImageHeight = 166;
inline constexpr BigMessageForm kBigMessageFull{1100, 0, 250, 0, -230, 860, 420};
inline constexpr BigMessageForm kBigMessageShort{360, -300, -60, 150, -60, 580, 210};
inline constexpr float kBigMessageHeight = kBigMessageFull.height;

std::span<const ui::Element> Rows();
// Paths below the root of the elements hidden until the panel shows them.
std::span<const std::string> HiddenAtStart();

// Row templates, built under each list row.
std::span<const ui::Element> MessageRow();
inline constexpr float kMessageRowHeight = 110;
std::span<const ui::Element> SadokRow();
inline constexpr float kSadokRowHeight = 140;
std::span<const ui::Element> StatRow();
inline constexpr float kStatRowHeight = 140;
std::span<const ui::Element> QuestRow();
inline constexpr float kQuestRowHeight = 260;

// Where the inventory tab's buttons go, in the order they are shown (visible
// buttons close up so the grid has no holes).
inline constexpr float kInventoryGridTop = -130;
inline constexpr float kInventoryGridLeft = 30;
inline constexpr float kInventoryCellWidth = 330;
inline constexpr float kInventoryCellHeight = 140;
inline constexpr int kInventoryColumns = 3;

// The slider ranges: the float's casting depth in centimetres, the reel speed 0 to 2.
inline constexpr float kDepthMin = 10;
inline constexpr float kDepthMax = 500;

}  // namespace PlayerPanelLayout
