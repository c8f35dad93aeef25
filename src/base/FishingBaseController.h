#pragma once
// The base hub screen of "2_FishingBase": the way to the water, home, shop,
// market, map and menu, the base's task, the message panel, the cloud
// buttons, the announcement and the help pages (HelpPages.cpp). The scene is
// built by FishingBaseScene.h; the controller finds its elements once, when
// it is created.
//
// The class also carries the tournament state shared by every scene
// (TournamentDraws): the three species on offer at the current base and the
// bots' bite schedules with their cursors.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/InstanceSlot.h"
#include "engine/Object.h"
#include "engine/Ui.h"
#include "model/CurrentTour.h"
#include "rules/TournamentDraws.h"
#include "services/AnnouncementManager.h"
#include "services/CloudSaveScreen.h"
#include "shell/ui/LabelPair.h"

class FollowPath;

class FishingBaseController : public engine::Behaviour, public TournamentDraws, public CloudSaveScreen {
 public:
  // The live base screen, or none.
  static inline engine::InstanceSlot<FishingBaseController> Instance;

  // ---- the screen
  // The cloud save's three calls: the save and load buttons stop and start
  // answering (they stay visible); the title and button texts are written again.
  void HideSaveLoadButtons() override;
  void ShowSaveLoadButtons() override;
  void UpdatePage() override;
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
  // A dialog stands over the screen: the message and announcement panels at
  // the bottom wait under it, hidden, so its buttons are the only ones shown.
  bool DialogOpen() const;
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
