#pragma once

// The main menu: slides its three parts in, wires every button, runs the
// settings panel with its seven switches, steps the language around the ring
// and sends feedback, shares and the player away to the base or out of the
// game. Its elements are found once, when it is created on the menu's root.

#include <array>
#include <string_view>

#include "engine/InstanceSlot.h"
#include "engine/Object.h"
#include "engine/Ui.h"
#include "model/ConfigData.h"
#include "shell/ui/LabelPair.h"

class FollowPath;

class MenuController : public engine::Behaviour {
 public:
  static inline engine::InstanceSlot<MenuController> Instance;

  // One settings switch: its button, its label pair, the label's key, the
  // flag it flips and its handler.
  struct Switch {
    std::string_view button;
    std::string_view label;
    std::string_view labelKey;
    bool ConfigData::*flag;
    void (MenuController::*handler)();
  };
  static const std::array<Switch, 7> kSwitches;

  void UpdatePage();
  void SwitchSound();
  void SwitchMusic();
  void SwitchVibro();
  void SwitchPullButtonPosition();
  void SwitchColorDot();
  void SwitchButtonSpinSpeed();
  void SwitchMetricSystem();
  void SwitchLanguage();
  void UpdateFlag();
  void SendFeedback();
  void ShareGame();
  void ClickAgree();
  void ClickLink();
  void ClickWebsite();
  void QuitGame();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  engine::GameObject& Element(std::string_view path) const;
  engine::Button* ButtonAt(std::string_view path) const;
  void Bind(engine::Button* button, void (MenuController::*handler)());
  void PlaceEndMarkers();
  void SetLabelOffsets();
  void ShowSettings(bool shown);

  engine::Button *btnPlay = nullptr, *btnExit = nullptr, *btnLang = nullptr, *btnSettings = nullptr,
                 *btnShare = nullptr, *btnFeedback = nullptr, *btnWeb = nullptr, *btnCloseSettings = nullptr;
  std::array<engine::Button*, 7> switchButtons_{};
  engine::GameObject *oPanelButtons = nullptr, *oPanelGDPR = nullptr, *oSettings = nullptr,
                     *oPanelSocial = nullptr, *oDarkBg = nullptr;
  engine::GameObject *socialEndPath = nullptr, *logoEndPath = nullptr;
  engine::Image* imgFlag = nullptr;
  std::array<FollowPath*, 3> movers_{};
  engine::Label *txtVersion = nullptr, *txtPFID = nullptr;
  LabelPair textBtnPlay, textBtnLang, textBtnSettings, textBtnExit, txtSettings, txtRates;
  std::array<LabelPair, 7> switchLabels_{};
  bool registered_ = false;
};
