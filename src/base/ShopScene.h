#pragma once

// The shop scene "3_Shop": the parts menu with the free-bait offer, a buy
// list of one part, the sell list of the player's rods and reels, and the
// confirmation window. Paths from the root "Shop" (label pairs X/XPro,
// buttons with the caption pair Text/TextPro):
//   Background, oPanelIcon, txtHeader, btnCloseShop
//   btnBuy, btnSell                          the two tabs
//   oPanelShopPart                           the parts menu
//     btnBuyPremium, btnBuyNazhivka, btnBuyRods, btnBuyReels, btnBuyOther,
//     btnBuyLure, btnBuyTransport (never shown: transports are in "other")
//     btnShowVideoAds, txtMsgAfterVideoAds, imgPrize   the free bait
//   oPanelBuy
//     txtShopPartName, btnBack
//     BuyList/buyWrap                        rows named item_<id>, SHID_CAR<id>,
//                                            SHID_SADOK2, SHID_CHAIR<id>, SHID_KLIMA,
//                                            SHID_LURE<id>: Title, Description,
//                                            Price, PriceReal, AdsCount, Image, imgCoin
//   oPanelSell
//     SellList/sellWrap                      rows SellItem: Title, Description, Price, Image
//     txtNoItems
//   oConfirmWin
//     bg_layer                               backdrop over the screen
//     bg_panel: Text, Comment, Image, Price, Coins, btnConfirmYes, btnConfirmNo

#include <string>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace ShopScene {

inline constexpr float kBuyRowHeight = 380;
// A reward good's row wears a gold card of its own instead of the plain one:
// a tint would repaint the card's face and rim into one flat colour.
inline constexpr const char* kRewardRowPicture = "sRowGoldBg";

void Build(engine::Engine& engine);

// Rows made from the buy-row and sell-row templates under `wrap`.
engine::GameObject& AddBuyRow(engine::GameObject& wrap, const std::string& name);
engine::GameObject& AddSellRow(engine::GameObject& wrap);

}  // namespace ShopScene
