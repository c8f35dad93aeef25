#pragma once
// The base hub screen of "2_FishingBase": the way to the water, home, shop,
// market, map and menu, the base's task, the message panel, the cloud
// buttons, the announcement and the help pages (HelpPages.cpp). The scene is
// built by FishingBaseScene.h; the controller finds its elements once, when
// it is created.
//
// The class also carries the tournament state shared by every scene: the
// three species on offer at the current base and the bots' bite schedules
// with their cursors. None of it is saved; the schedules are drawn again
// whenever none exist.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/InstanceSlot.h"
#include "engine/Object.h"
#include "engine/Ui.h"
#include "model/CurrentTour.h"
#include "services/AnnouncementManager.h"
#include "shell/ui/LabelPair.h"

class FollowPath;

class FishingBaseController : public engine::Behaviour {
 public:
  static constexpr int TOUR_DURATION_GAME_SECONDS = 14400;

  // The live base screen, or none.
  static inline engine::InstanceSlot<FishingBaseController> Instance;

  // Species on offer for the biggest-fish, total-weight and fish-count kinds; 0 until drawn.
  static inline int FishIdTourBiggest = 0;
  static inline int FishIdTourWeight = 0;
  static inline int FishIdTourCount = 0;

  // Bite times in game seconds since the tournament's start, ascending; absent when not drawn.
  static inline std::optional<std::vector<int>> Bot1BiteTimes;
  static inline std::optional<std::vector<int>> Bot2BiteTimes;
  static inline std::optional<std::vector<int>> Bot3BiteTimes;
  static inline std::optional<std::vector<int>> Bot4BiteTimes;
  // The next bite time of each schedule not yet played.
  static inline int Bot1BiteIndex = 0;
  static inline int Bot2BiteIndex = 0;
  static inline int Bot3BiteIndex = 0;
  static inline int Bot4BiteIndex = 0;

  // Draws the three species on offer from the current base's species, each on
  // its own, so two kinds may offer the same fish. Nothing changes while a
  // tournament runs; a base without species leaves all three at 0.
  static void SetFishForTournaments();

  // `resume` does not change the draw; the clock passes true when it redraws lost schedules.
  static void InitTourBotsSchedule(const CurrentTour* tour, bool resume);
  // minBites..maxBites times (both included), each from startSec included to
  // endSec excluded, ascending. When endSec is not above startSec every time
  // is startSec; an inverted count range draws from its ends swapped.
  static std::vector<int> GenerateBiteSchedule(int minBites, int maxBites, int startSec, int endSec);

  // ---- the screen
  // The cloud save's three calls: the save and load buttons stop and start
  // answering (they stay visible); the title and button texts are written again.
  void HideSaveLoadButtons();
  void ShowSaveLoadButtons();
  void UpdatePage();
  void ShowNewQuestInfo(bool bIsRotanQuest);
  void RefreshAnnouncement();
  // The text of an announcement key; the built-in text of the four known
  // keys when the language's table lacks the key, none for any other.
  static std::optional<std::string> GetAnnouncementTranslation(std::string_view key);
  // The built-in text of one of the four known announcement keys: the Russian
  // one for "RU" (the Russian table's own), else the English one; none for
  // any other key.
  static std::optional<std::string_view> BuiltInAnnouncementText(std::string_view key, std::string_view language);
  void TutorialGoFishing(bool state);
  void TutorialGoMarket(bool state);
  // The refresh every second: clock, darkness, message panel, announcement.
  void UpdateStats();

  // ---- help pages (HelpPages.cpp)
  void ShowHints();
  // "bases", "fish", "bait" or "other"; anything else builds an empty page.
  void ShowHintPart(const std::string& sPart);
  void GenegateHintPremium(const std::string& sprite, std::string_view nameKey, std::string_view descKey);
  // The wiki address of the page on show (the page menu's when none).
  static std::string WikiAddress(std::string_view page);

  // The help page on show: "bases", "fish", "bait", "other", or "".
  std::string HelpPageOpened;

  // ---- element references, found once at creation
  engine::Button *btnToFishingPlace = nullptr, *btnToHome = nullptr, *btnToShop = nullptr, *btnToMarket = nullptr,
                 *btnToMenu = nullptr, *btnToMap = nullptr, *btnQuest = nullptr, *btnSave = nullptr,
                 *btnLoad = nullptr, *btnHelp = nullptr, *btnCloseHints = nullptr, *btnWwwHints = nullptr,
                 *btnMenuBases = nullptr, *btnMenuBait = nullptr, *btnMenuFish = nullptr, *btnMenuOther = nullptr,
                 *btnCloseMessage = nullptr, *btnOfferShop = nullptr, *btnOfferClose = nullptr,
                 *btnQuestAccept = nullptr, *btnQuestCancel = nullptr, *btnQuestClose = nullptr,
                 *btnQuestDecline = nullptr, *btnDeclineYes = nullptr, *btnDeclineNo = nullptr,
                 *btnLoadYes = nullptr, *bntLoadNo = nullptr;
  engine::GameObject *panelLeft = nullptr, *panelRight = nullptr, *panelTop = nullptr;
  engine::GameObject *oTutHandGoFish = nullptr, *oTutHandGoMarket = nullptr;
  engine::GameObject *oPanelHints = nullptr, *oPanelMenu = nullptr, *oScrollInfo = nullptr;
  engine::GameObject *oDarkBg = nullptr, *oConfirmLoad = nullptr;
  engine::GameObject *panelMessage = nullptr, *panelQuest = nullptr, *panelDeclineQuest = nullptr,
                     *panelOffer = nullptr;
  std::vector<std::string> aSpriteBg;
  engine::Image *oDarkness = nullptr, *oBackground = nullptr;
  engine::GameObject* HintWrap = nullptr;
  LabelPair labelBaseName, labelDateTime, textBtnToMenu, textBtnToFishingPlace, textBtnToHome, textBtnToShop,
      textBtnQuest, textBtnSave, textBtnToMarket, textBtnToMap, textBtnHelp, textBtnLoad, textOffer, textOfferShop,
      textOfferClose, textBtnMenuBases, textBtnMenuBait, textBtnMenuFish, textBtnMenuOther, labelComment,
      labelMessage, textBtnCloseMessage, labelNewQuest, textBtnQuestAccept, textBtnQuestCancel, textBtnQuestDecline,
      textBtnDeclineYes, textBtnDeclineNo, labelDecline, txtConfirmLoadText, txtConfirmLoadYes, txtConfirmLoadNo;

  // What the announcement panel holds, and in which language it was written.
  bool announcementUiReady = false;
  AnnouncementManager::Record displayedAnnouncement;
  std::string displayedAnnouncementLanguage;

 protected:
  void Awake() override;
  void Start() override;
  // The canvas's height follows the window's shape; the screen stays over it.
  void Update() override;

 private:
  void FindElements();
  void BindButtons();
  void BindHelpButtons();
  void RefreshTutorialHands();
  // The quest and help buttons' interstitial: on a test device, or with adverts on from level 2.
  static void AskForInterstitialByRule();
  void OnQuestButton();
  void OnQuestAccept();
  void OnDeclineYes();
  void OnOfferShop();
  void OnOfferClose();
  void OnHelpButton();
  void OnCloseHints();
  static void Tap();

  // Help page builders (HelpPages.cpp).
  void BuildBasesPage();
  void BuildFishPage();
  void BuildBaitPage();
  void BuildOtherPage();
  engine::GameObject& NewRow(float height);
};
