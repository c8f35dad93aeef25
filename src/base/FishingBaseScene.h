#pragma once
// The scene "2_FishingBase": every element the base screen's controller
// reaches under the screen root "FishingBase" (over the safe area), which
// carries the controller. Paths below that root:
//   oBackground, oDarkness
//   panelTop/{btnToMenu/textBtnToMenu, btnHelp/textBtnHelp, labelBaseName, labelDateTime}
//   panelLeft/{btnToFishingPlace, btnToHome, btnToShop, btnQuest, oTutHandGoFish}, pathLeft/{From, To}
//   panelRight/{btnToMarket, btnToMap, btnSave, btnLoad, oTutHandGoMarket}, pathRight/{From, To}
//     (each button with its label pair textBtn...), pathTop/{From, To}
//   panelMessage/{labelMessage, btnCloseMessage/textBtnCloseMessage}
//   panelOffer/{textOffer, btnOfferShop/textOfferShop, btnOfferClose/textOfferClose}
//   oPanelHints/{oPanelMenu/{btnMenuBases, btnMenuBait, btnMenuFish, btnMenuOther}/textBtnMenu...,
//                oScrollInfo/HintWrap/<rows>, labelComment, btnCloseHints, btnWwwHints}
//   panelQuest/{Window, labelNewQuest, FishBg/TargetImage, TargetText, PrizeImage, PrizeText,
//               btnQuestAccept, btnQuestCancel, btnQuestDecline, btnQuestClose}
//   panelDeclineQuest/{Window, labelDecline, btnDeclineYes, btnDeclineNo}
//   oDarkBg, oConfirmLoad/{txtConfirmLoadText, btnLoadYes/txtConfirmLoadYes, bntLoadNo/txtConfirmLoadNo}
// A label pair is the label named and its right-to-left twin "<name>Pro".

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

void BuildFishingBaseScene(engine::Engine& engine);
// Puts the screen root over the safe area again and sizes what is as tall as
// the screen (the help panel and its list), after the window changed shape.
void FitFishingBaseScene(engine::GameObject& root);
