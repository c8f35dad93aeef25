#pragma once

// The market scene "3_Market": the kept fish as a list with their prices,
// a single sale behind a confirmation window, and the two sell-all buttons.
// Paths from the root "Market" (label pairs X/XPro, buttons with the caption
// pair Text/TextPro):
//   Background                 the screen behind everything
//   oPanelIcon                 header strip
//   txtMarketHeader, btnCloseMarket, txtMarketComment
//   MarketList                 the scrolling view
//     marketWrap               the rows, newest keepnet fish first
//       MarketItem             one row: Text, Size, Image, Price
//   oMarketFrame               the frame behind the comment and the list
//   txtNoMarketItem            shown when there is nothing to sell
//   btnSaleAll, btnSaleAllAds  sell everything; the same after a video, 30 % more
//   oTutHand                   the tutorial's hand over "sell all"
//   oConfirmWindows
//     bg_layer                 backdrop over the screen
//       bg_panel
//         txtConfirmMessage, Comment, Image, Price, btnYes, btnNo

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace MarketScene {

void Build(engine::Engine& engine);

// Sizes the frame to what it holds: the list down to the buttons, or with
// nothing to sell a card around the notice.
void FitFrame(engine::GameObject& root, bool anything);

// A row made from the row template under `wrap`.
engine::GameObject& AddRow(engine::GameObject& wrap);

}  // namespace MarketScene
