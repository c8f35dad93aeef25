#pragma once
// The home at the current base ("3_Home"): resting brings fatigue down to 0
// (faster with the climate unit), a paid day more of stay, buying the house,
// and the kitchen, which cooks soups from fish of the keepnet and the car
// trunk. Every way out leads back to the base screen. The scene is built by
// HomeScene.h; the controller finds its elements once, when it is created.

#include <string>
#include <string_view>

#include "engine/InstanceSlot.h"
#include "engine/Media.h"
#include "engine/Object.h"
#include "engine/Sequence.h"
#include "engine/Ui.h"
#include "shell/ui/LabelPair.h"

class HomeController : public engine::Behaviour {
 public:
  static inline engine::InstanceSlot<HomeController> Instance;

  // Writes or clears the stay time left (every 15 s from the set-up).
  void CheckTrip();
  // Pays one more day of stay here: the full day price, money checked before level.
  void ContinueTrip();
  void StartToBuyHouse();
  void BuyHouse();
  void StartToRest();
  void DoRestStep();
  // "power", "bodrost", "lucky", "clever" or "accuracy"; any other type only saves.
  void DoSoup(const std::string& type);
  // Whether the keepnet and the car trunk together hold `Count` fish of the
  // species, trophies only when `isZachet` (by length).
  static bool _checkFish(int iFishId, int Count, bool isZachet);
  // Removes the shortest matching fish (trophy flag when `isZachet`); ties go
  // to the keepnet, then to the earlier item. Nothing matching removes nothing.
  static void _deleteOneSmallestFish(int iFishId, bool isZachet);
  static void _deleteFish(int iFishId, int Count, bool isZachet);
  void _showMessage(const std::string& text, bool isError);

  bool InRestMode() const { return bInRestMode; }
  bool Resting() const { return restSequence_.Running(); }

  // ---- element references, found once at creation
  engine::Button *btnRest = nullptr, *btnContinueTrip = nullptr, *btnBuyThisHouse = nullptr, *btnYes = nullptr,
                 *btnNo = nullptr, *btnClose = nullptr, *btnToKitchen = nullptr, *btnBackFromKitchen = nullptr,
                 *btnDoEPower = nullptr, *btnDoEBodrost = nullptr, *btnDoELucky = nullptr, *btnDoEClever = nullptr,
                 *btnDoAccuracy = nullptr;
  engine::GameObject *oBtnBG = nullptr, *oConfirmWin = nullptr, *panelKitchen = nullptr, *oKitchenMessage = nullptr,
                     *oKlima = nullptr;
  engine::ParticleEffect* psRest = nullptr;
  LabelPair txtTripTimeToEnd, txtHouseBuyConfirm, textOKitchenMessage;
  engine::Label* txtHousePrice = nullptr;
  bool bInRestMode = false;
  float fHousePrice = 0;
  engine::Color myRed{1, 0, 0, 1};
  engine::Color myBlack{0, 0, 0, 1};

 protected:
  void Awake() override;
  void Start() override;
  // The canvas's height follows the window's shape; the screen stays over it.
  void Update() override;

 private:
  void FindElements();
  engine::Sequence RestSequence();
  engine::SequenceHandle restSequence_;
};
