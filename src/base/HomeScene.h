#pragma once
// The scene "3_Home": the home's elements under the screen root "Home" (over
// the safe area), which carries the controller. Paths below that root:
//   oBackground
//   oBtnBG/{txtTripTimeToEnd, oKlima, Buttons/{btnRest, btnContinueTrip, btnBuyThisHouse/txtHousePrice,
//           btnToKitchen}}
//     (each button with its caption pair Text/TextPro)
//   btnClose (over oBtnBG's corner), psRest
//   panelKitchen/{oKitchenMessage/Text, btnBackFromKitchen,
//                 SoupList/soupWrap/{btnDoEPower, btnDoEBodrost, btnDoELucky, btnDoEClever, btnDoAccuracy}}
//     (each soup button with Name and Text pairs; the list scrolls on short screens)
//   oConfirmWin/{Window, txtHouseBuyConfirm, btnYes/Text, btnNo/Text}
// A label pair is the label named and its right-to-left twin "<name>Pro".

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

void BuildHomeScene(engine::Engine& engine);
// Puts the screen root over the safe area again and sizes the kitchen to it,
// after the window changed shape.
void FitHomeScene(engine::GameObject& root);
