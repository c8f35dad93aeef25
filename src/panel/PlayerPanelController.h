#pragma once

// The player panel over the fishing place, home, map, market and shop: the
// top bar, the bottom row of buttons with their badges, the toast, the message
// log, the big message, the five pull-up panels and the person panel's six
// pages (main, statistics, tasks, skills, tournaments, prizes).
//
// Sections: PlayerPanelController.cpp (creation, set-up, panels, top bar,
// badges, toast, messages, big message, way back, taking a rod),
// PanelPersonPages.cpp (main page, statistics, skills, prizes, nickname),
// PanelKeepnetQuests.cpp (keepnet and release, tasks) and
// PanelTournaments.cpp (the tournaments page).

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/InstanceSlot.h"
#include "engine/Object.h"
#include "engine/Ui.h"
#include "fishing/FishingManager.h"
#include "model/Sadok.h"
#include "panel/PanelText.h"
#include "rules/TourStandingsBoard.h"
#include "shell/MessageToast.h"
#include "shell/PlayerNotices.h"

class PlayerPanelController : public engine::Behaviour, public PlayerNotices, public TourStandingsBoard {
 public:
  enum class PlayerPanel : int { None = 0, Persona, Rods, Inventory, Sadok, Quest, Messages, Tournaments };

  static constexpr int MESSAGE_TYPE_DEFAULT = 0;
  static constexpr int MESSAGE_TYPE_PRIZE_FISH = 1;
  static constexpr int MESSAGE_TYPE_PRIZE_COUNT = 2;
  static constexpr int MESSAGE_TYPE_PRIZE_QUEST = 3;
  static constexpr int MESSAGE_TYPE_PRIZE_PEARLS = 4;
  static constexpr int MESSAGE_TYPE_PRIZE_ONLINE = 5;
  static constexpr int MESSAGE_TYPE_PRIZE_RELEASE = 6;

  // The panel of the scene in view; empty in scenes without a panel and from
  // the moment its object is destroyed.
  static inline engine::InstanceSlot<PlayerPanelController> Instance;

  // The six tab looks: selected left, middle, right, then unselected ones;
  // the gear controller's rod-type tabs use them too.
  static inline const char* const aTabSprites[6] = {"aTabSprites1",  "aTabSprites2",  "aTabSprites3",
                                                    "aTabSprites4", "aTabSprites5", "aTabSprites6"};
  // Prize pictures: species count, catches of one species, tasks, pearls,
  // days in a row, fish released.
  static inline const char* const aPrizes[6] = {"aPrizes1", "aPrizes2", "aPrizes3",
                                                "aPrizes4", "aPrizes5", "aPrizes6"};
  static inline const char* const spriteBigMessage = "spriteBigMessage";

  // ---- called from other subsystems (virtual so rule tests can record them)
  // The big modal message: the text with the picture of the type (0 plain, 1
  // to 6 the prize badges with their counters). Changes no game state.
  void ShowBigMessage(const std::string& sMessage, int type) override;
  // The toast, placed for the shop when `shop` is set.
  void ShowMessage(const std::string& text, bool shop) override;
  // Takes the toast away if it shows `text`: a hint the player has followed.
  void WithdrawMessage(const std::string& text);
  // Shows the messages button labelled with the number of queued messages.
  void ShowMessagesButton() override;
  // One of the tournament tab's five standings rows.
  void WriteStandingRow(int place, const std::string& text, bool isPlayer) override;
  // The plain big message in its short form, hung below canvas height
  // `ceiling` (from the canvas's bottom) and above the bottom row: a hint
  // that must leave the buttons above it free to tap.
  void ShowBigMessageBelow(const std::string& sMessage, float ceiling);
  void HideBigMessage();
  void UpdateQuestButton(const std::string& label);
  void UpdateSadokButton(const std::string& label);
  void UpdateRodButton(const std::string& label);

  // ---- the shell
  void TogglePanel(PlayerPanel panel);
  void CloseAllPanels();
  void UpdateClockAndStats();
  void UpdateMessages();
  void BackToMenuClick();
  void GetRod(FishingManager::FishingType fishingType);
  // A tap on one of the person tabs, 0 to 5 in the order Main, Statistics,
  // Tasks, Skills, Tournaments, Prizes.
  void SelectPersonTab(int tab);

  // ---- pages
  void OnNicknameEndEdit(const std::string& value);
  // The nickname as it is stored: white space trimmed at both ends, then at
  // most 25 UTF-16 units (the measure the name has always had), a character
  // that would cross the limit left out whole, so the save holds whole UTF-8.
  static std::string NicknameToStore(std::string_view value);
  void UpdatePersonInfo();
  void UpdateStat();
  void UpdateSkills();
  void UpdatePrizes();
  void LearnSkill(int skill);  // 0 fast rod, 1 economy, 2 keepnet, 3 pearls
  void ShowPrizeMessage(int badge);
  void UpdateSadok();
  void OpenReleaseConfirm(const SadokItem& fish, const std::string& label);
  void ReleaseFish();
  void UpdateQuest();
  void UpdateTournaments();
  void ShowConfirmTourWindow(const std::string& TourName, int FishId);
  void JoinTournament();
  void LeaveTournament();

  int SelectedSadokItemId = 0;
  PlayerPanel openPanel = PlayerPanel::None;
  int _selectedTour = 0;

  // The tournament tab's five standings rows, written by the standings rule.
  engine::Label *txtRow1 = nullptr, *txtRow1Pro = nullptr, *txtRow2 = nullptr, *txtRow2Pro = nullptr,
                *txtRow3 = nullptr, *txtRow3Pro = nullptr, *txtRow4 = nullptr, *txtRow4Pro = nullptr,
                *txtRow5 = nullptr, *txtRow5Pro = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  LabelPair FindPair(const std::string& path) const;
  engine::GameObject& Element(const std::string& path) const;
  void Bind(const std::string& path, std::function<void()> handler);
  void FindElements();
  void BindButtons();
  void ShowPersonPage(int tab);
  void SetBadge(engine::GameObject* button, const std::string& label);
  void SetUpTournamentButtons();

  MessageToast* toast_ = nullptr;
  bool found_ = false;
  // The short big message's ceiling, from the canvas's centre, where the
  // buttons it keeps free stand whatever the window's height; the fit keeps
  // the message between the bars.
  std::optional<float> bigMessageCeiling_;

 public:
  // Scene elements, found once at creation (null in a panel made without a
  // scene, as the rule tests' stand-in is).
  engine::GameObject *panelBottomIcons = nullptr, *panelPersona = nullptr, *panelRods = nullptr,
                     *panelInventory = nullptr, *panelSadok = nullptr, *panelMessages = nullptr,
                     *ConfirmWindow = nullptr, *panelBigMessage = nullptr, *oDarkBg = nullptr;
  engine::GameObject *btnToBase = nullptr, *btnPersona = nullptr, *btnRods = nullptr, *btnInventory = nullptr,
                     *btnSadok = nullptr, *btnMessages = nullptr, *btnQuest = nullptr, *btnClearMessages = nullptr;
  engine::GameObject *btnTakeRodFeeder = nullptr, *btnTakeRodPoplavok = nullptr, *btnTakeRodSpinning = nullptr;
  engine::GameObject* personTabs[6] = {};
  engine::GameObject* personPages[6] = {};
  engine::GameObject *oTiredness = nullptr, *oExp = nullptr;
  engine::Label *labelTime = nullptr, *labelTimePro = nullptr, *lblTopLevel = nullptr, *lblTopMoney = nullptr,
                *txtExpTop = nullptr, *txtTirednessTop = nullptr, *_txtExpValue = nullptr;
  engine::Label *txtLastMessages = nullptr, *txtLastMessagesPro = nullptr, *txtNoMessages = nullptr,
                *txtNoMessagesPro = nullptr;
  engine::ScrollList *messagesWrap = nullptr, *sadokWrap = nullptr, *statWrap = nullptr, *questsWrap = nullptr;
  engine::Label *lblBigMessage = nullptr, *lblBigMessagePro = nullptr, *txtBigMessage = nullptr,
                *txtBigMessagePro = nullptr, *txtBMassageCnt = nullptr;
  engine::Image* imgBigMessage = nullptr;
  // Main page
  engine::TextInput *inputNickname = nullptr, *inputNicknamePro = nullptr;
  engine::GameObject* oPersonInfo = nullptr;
  // Skills
  engine::GameObject *oSkillRows[4] = {}, *oPanelMessage = nullptr;
  engine::Label *txtPearlsCount = nullptr, *txtSkillMessage = nullptr, *txtSkillMessagePro = nullptr;
  // Prizes
  engine::GameObject* prizeBadges[6] = {};
  // Keepnet
  engine::Label *txtSadokCnt = nullptr, *txtNoSadokItem = nullptr, *txtNoSadokItemPro = nullptr;
  engine::GameObject* lblSadokFooterObjects[2] = {};
  // Tasks
  engine::Label *txtNoActiveQuest = nullptr, *txtNoActiveQuestPro = nullptr;
  // Tournaments
  engine::GameObject *oTourAvailListPanel = nullptr, *oTourCurrentPanel = nullptr, *oTourMessage = nullptr;
  engine::GameObject *btnTourConfirmMessage = nullptr, *btnTourCancelMessage = nullptr, *btnYesCancelTour = nullptr,
                     *btnNoCancelTour = nullptr;
};
