// The base screen's behaviour: creation, set-up, the refresh every second,
// the task dialog, the tutorial hands, the announcement panel and the cloud
// buttons' three calls. The help pages are in HelpPages.cpp.

#include <algorithm>
#include <string>

#include "base/FishingBaseController.h"
#include "base/FishingBaseScene.h"
#include "catalogs/FD.h"
#include "catalogs/ReelData.h"
#include "engine/Engine.h"
#include "persistence/ConfigManager.h"
#include "rules/NumberFormat.h"
#include "rules/Quests.h"
#include "rules/UnitLabels.h"
#include "services/CASManager.h"
#include "services/SaveManager.h"
#include "shell/AudioManager.h"
#include "shell/GameManager.h"
#include "shell/ui/FollowPath.h"
#include "text/FillPlaceholders.h"
#include "text/TextLookup.h"
#include "text/TranslateNumbers.h"

namespace {

// Drives the base screen from set-up to its once-a-second refresh. Awake finds the scene's objects
// by path and starts the timer; Start then writes the texts, binds the buttons and lets the
// announcement appear. Afterwards UpdateStats and the button handlers read GameManager's shared
// state, chiefly gUserData, glMessage and QuestList, and switch panels on or off to match it.
// Messages wait for the dialogs, and the announcement gives way to both, so code that opens a
// panel has to fit that order.
constexpr std::string_view kScene = GameManager::SCENE_FISHING_BASE;

// For keys the tables must hold: GetTranslate throws KeyNotFoundError for a missing one, and in
// this screen GetAnnouncementTranslation is the one place that catches it.
const std::string& T(std::string_view key) { return GameManager::GetTranslate(key); }

// A record without statistics counts as no fish caught, so the tutorial hands treat it like a new
// player's.
int TotalFishCaught() {
  const auto& stats = GameManager::gUserData.UserStatistics;
  return stats ? stats->iTotalFishCount : 0;
}

int FishInKeepnet() {
  const auto& keepnet = GameManager::gUserData.UserSadok;
  return keepnet ? keepnet->FishCount : 0;
}

// Creates the list when the record has none, so callers get gUserData's own list by reference and
// can insert or erase directly. Even a call that changes nothing leaves an empty list behind in
// place of an absent one.
std::vector<Quest>& Tasks() {
  auto& tasks = GameManager::gUserData.UserQuest;
  if (!tasks) tasks.emplace();
  return *tasks;
}

// An unset language comes back empty, which BuiltInAnnouncementText treats like any language other
// than "RU" and answers in English.
std::string Language() { return GameManager::gUserData.UserLanguage.value_or(""); }

struct BuiltInAnnouncement {
  std::string_view key;
  std::string_view english;
  std::string_view russian;
};

// Texts the announcement falls back to when a table lacks its key; the Russian
// ones are the Russian table's own texts for these keys.
constexpr BuiltInAnnouncement kBuiltInAnnouncements[] = {
    {"ANNOUNCEMENT_3D_SOON",
     "Tarnhollow, a new 3D version of this game with multiplayer and online tournaments, will be released within "
     "the next two months!",
     "В ближайшие два месяца выйдет новая 3D-версия этой игры с мультиплеером и онлайн-турнирами — Tarnhollow!"},
    {"ANNOUNCEMENT_3D_RELEASED",
     "The first version of Tarnhollow with online tournaments is now available on {0}. Try it now!",
     "Первая версия Tarnhollow с онлайн-турнирами уже доступна в {0}. Попробуйте прямо сейчас!"},
    {"ANNOUNCEMENT_OK", "OK", "Понятно"},
    {"ANNOUNCEMENT_DOWNLOAD", "Download", "Скачать игру"},
};

}  // namespace

// Stays silent when no AudioManager exists, so handlers can call it without a check.
void FishingBaseController::Tap() {
  if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlaySound("Tap", 1);
}

// ---- creation and set-up

void FishingBaseController::Awake() {
  // The elements are looked up before the timer is set, because UpdateStats writes to the labels
  // and panels found here and its first run has a delay of 0.
  Instance.Claim(*this);
  FindElements();
  InvokeRepeating("UpdateStats", 0, 1, [this] { UpdateStats(); });
}

void FishingBaseController::Update() { FitFishingBaseScene(Object()); }

// Fills the fields by path. An object that is missing leaves a null pointer or an empty LabelPair
// instead of stopping the set-up, which is why later code tests many of these fields before use.
// Renaming an object in the scene means changing its path here, and also the paths of everything
// below it.
void FishingBaseController::FindElements() {
  // The controller sits on the screen's root; every path is below it.
  const engine::GameObject& root = Object();
  auto object = [&root](std::string_view path) { return root.Find(path); };
  auto button = [&root](std::string_view path) {
    engine::GameObject* o = root.Find(path);
    return o != nullptr ? o->GetComponent<engine::Button>() : nullptr;
  };
  // The parent is found first and the pair is then sought by name within it, so the same label
  // name can be used under different parents.
  auto pair = [&root](std::string_view parent, const std::string& name) {
    engine::GameObject* o = root.Find(parent);
    return o != nullptr ? FindLabelPair(*o, name) : LabelPair{};
  };
  btnToFishingPlace = button("panelLeft/btnToFishingPlace");
  btnToHome = button("panelLeft/btnToHome");
  btnToShop = button("panelLeft/btnToShop");
  btnQuest = button("panelLeft/btnQuest");
  btnToMarket = button("panelRight/btnToMarket");
  btnToMap = button("panelRight/btnToMap");
  btnSave = button("panelRight/btnSave");
  btnLoad = button("panelRight/btnLoad");
  btnToMenu = button("panelTop/btnToMenu");
  btnHelp = button("panelTop/btnHelp");
  btnCloseHints = button("oPanelHints/btnCloseHints");
  btnWwwHints = button("oPanelHints/btnWwwHints");
  btnMenuBases = button("oPanelHints/oPanelMenu/btnMenuBases");
  btnMenuBait = button("oPanelHints/oPanelMenu/btnMenuBait");
  btnMenuFish = button("oPanelHints/oPanelMenu/btnMenuFish");
  btnMenuOther = button("oPanelHints/oPanelMenu/btnMenuOther");
  btnCloseMessage = button("panelMessage/btnCloseMessage");
  btnOfferShop = button("panelOffer/btnOfferShop");
  btnOfferClose = button("panelOffer/btnOfferClose");
  btnQuestAccept = button("panelQuest/btnQuestAccept");
  btnQuestCancel = button("panelQuest/btnQuestCancel");
  btnQuestClose = button("panelQuest/btnQuestClose");
  btnQuestDecline = button("panelQuest/btnQuestDecline");
  btnDeclineYes = button("panelDeclineQuest/btnDeclineYes");
  btnDeclineNo = button("panelDeclineQuest/btnDeclineNo");
  btnLoadYes = button("oConfirmLoad/btnLoadYes");
  bntLoadNo = button("oConfirmLoad/bntLoadNo");

  panelLeft = object("panelLeft");
  panelRight = object("panelRight");
  panelTop = object("panelTop");
  oTutHandGoFish = object("panelLeft/oTutHandGoFish");
  oTutHandGoMarket = object("panelRight/oTutHandGoMarket");
  oPanelHints = object("oPanelHints");
  oPanelMenu = object("oPanelHints/oPanelMenu");
  oScrollInfo = object("oPanelHints/oScrollInfo");
  HintWrap = object("oPanelHints/oScrollInfo/HintWrap");
  oDarkBg = object("oDarkBg");
  oConfirmLoad = object("oConfirmLoad");
  panelMessage = object("panelMessage");
  panelQuest = object("panelQuest");
  panelDeclineQuest = object("panelDeclineQuest");
  panelOffer = object("panelOffer");
  aSpriteBg = {"aSpriteBg1"};
  if (engine::GameObject* o = object("oDarkness")) oDarkness = o->GetComponent<engine::Image>();
  if (engine::GameObject* o = object("oBackground")) oBackground = o->GetComponent<engine::Image>();

  labelBaseName = pair("panelTop", "labelBaseName");
  labelDateTime = pair("panelTop", "labelDateTime");
  textBtnToMenu = pair("panelTop/btnToMenu", "textBtnToMenu");
  textBtnHelp = pair("panelTop/btnHelp", "textBtnHelp");
  textBtnToFishingPlace = pair("panelLeft/btnToFishingPlace", "textBtnToFishingPlace");
  textBtnToHome = pair("panelLeft/btnToHome", "textBtnToHome");
  textBtnToShop = pair("panelLeft/btnToShop", "textBtnToShop");
  textBtnQuest = pair("panelLeft/btnQuest", "textBtnQuest");
  textBtnToMarket = pair("panelRight/btnToMarket", "textBtnToMarket");
  textBtnToMap = pair("panelRight/btnToMap", "textBtnToMap");
  textBtnSave = pair("panelRight/btnSave", "textBtnSave");
  textBtnLoad = pair("panelRight/btnLoad", "textBtnLoad");
  textOffer = pair("panelOffer", "textOffer");
  textOfferShop = pair("panelOffer/btnOfferShop", "textOfferShop");
  textOfferClose = pair("panelOffer/btnOfferClose", "textOfferClose");
  textBtnMenuBases = pair("oPanelHints/oPanelMenu/btnMenuBases", "textBtnMenuBases");
  textBtnMenuBait = pair("oPanelHints/oPanelMenu/btnMenuBait", "textBtnMenuBait");
  textBtnMenuFish = pair("oPanelHints/oPanelMenu/btnMenuFish", "textBtnMenuFish");
  textBtnMenuOther = pair("oPanelHints/oPanelMenu/btnMenuOther", "textBtnMenuOther");
  labelComment = pair("oPanelHints", "labelComment");
  labelMessage = pair("panelMessage", "labelMessage");
  textBtnCloseMessage = pair("panelMessage/btnCloseMessage", "textBtnCloseMessage");
  labelNewQuest = pair("panelQuest", "labelNewQuest");
  textBtnQuestAccept = pair("panelQuest/btnQuestAccept", "textBtnQuestAccept");
  textBtnQuestCancel = pair("panelQuest/btnQuestCancel", "textBtnQuestCancel");
  textBtnQuestDecline = pair("panelQuest/btnQuestDecline", "textBtnQuestDecline");
  labelDecline = pair("panelDeclineQuest", "labelDecline");
  textBtnDeclineYes = pair("panelDeclineQuest/btnDeclineYes", "textBtnDeclineYes");
  textBtnDeclineNo = pair("panelDeclineQuest/btnDeclineNo", "textBtnDeclineNo");
  txtConfirmLoadText = pair("oConfirmLoad", "txtConfirmLoadText");
  txtConfirmLoadYes = pair("oConfirmLoad/btnLoadYes", "txtConfirmLoadYes");
  txtConfirmLoadNo = pair("oConfirmLoad/bntLoadNo", "txtConfirmLoadNo");
}

// Runs the one-time set-up, and leaves at once if another scene is current. In that case nothing
// is bound and announcementUiReady stays as it was, so the timer's calls to RefreshAnnouncement do
// nothing.
void FishingBaseController::Start() {
  if (GameManager::GetCurrentSceneName() != kScene) return;
  // The fish are drawn only while all three ids are still 0, so a set already chosen survives
  // another opening of the screen.
  if (FishIdTourBiggest == 0 && FishIdTourWeight == 0 && FishIdTourCount == 0) SetFishForTournaments();
  for (engine::Label* label : {labelBaseName.rtlText, labelDateTime.rtlText}) {
    if (label == nullptr) continue;
    label->outlineColor = engine::Color{1, 1, 1, 1};
    label->outlineWidth = 0.1f;
  }
  // Write goes to the label the language reads, so the right-to-left one is emptied by hand as
  // well.
  labelComment.Write("");
  if (labelComment.rtlText != nullptr) labelComment.rtlText->text.clear();
  // Has to come before the offer below: ShowNewQuestInfo turns the hands off, and a refresh after
  // it could bring one back while the dialog is open.
  RefreshTutorialHands();

  ConfigData& data = GameManager::gUserData;
  // The offer is made only at base 5 and only while that quest is neither started nor completed.
  // It is added to QuestList first, since ShowNewQuestInfo finds what it shows by looking up the
  // current base.
  if (data.UserCurrentBase == 5 && !StaticUtils::RotanQuestCompleted() && !StaticUtils::RotanQuestStarted()) {
    // Kept as designed: every set-up at base 5 appends one more offer.
    GameManager::QuestList.push_back(StaticUtils::GenerateQuest(5, 6));
    ConfigManager::SaveConfig();
    ShowNewQuestInfo(true);
  }
  // With no offers at all the button keeps the state it already has. Otherwise it shows only if
  // this base has a running task or an offer; offers for other bases do not count.
  if (!GameManager::QuestList.empty() && btnQuest != nullptr) {
    const bool any = StaticUtils::GetQuest(data.UserCurrentBase) != nullptr ||
                     StaticUtils::GetNewQuest(data.UserCurrentBase) != nullptr;
    btnQuest->Object().SetActive(any);
  }
  for (engine::GameObject* panel : {panelTop, panelLeft, panelRight}) {
    if (panel == nullptr) continue;
    if (auto* mover = panel->GetComponent<FollowPath>()) mover->bStart = true;
  }
  textBtnMenuBases.Write(T("BTN_BASES"), true);
  textBtnMenuBait.Write(T("BTN_NAZHIVKY"), true);
  textBtnMenuFish.Write(T("BTN_FISHES"), true);
  textBtnMenuOther.Write(T("BTN_PREMIUM_ITEMS"), true);
  textBtnCloseMessage.Write(T("OK"), true);
  textBtnQuestAccept.Write(T("ACCEPT"), true);
  textBtnQuestCancel.Write(T("CANCEL"), true);
  textBtnQuestDecline.Write(T("DECLINE_QUEST"), true);
  labelDecline.Write(T("DECLINE_QUEST_TEXT"), false);
  textBtnDeclineYes.Write(T("YES"), true);
  textBtnDeclineNo.Write(T("NO"), true);
  txtConfirmLoadText.Write(T("LBL_ASK_LOAD"), false);
  txtConfirmLoadYes.Write(T("YES"), true);
  txtConfirmLoadNo.Write(T("NO"), true);

  BindButtons();
  if (oBackground != nullptr && !aSpriteBg.empty()) oBackground->sprite = aSpriteBg.front();
  UpdatePage();
  BindHelpButtons();

  // The order matters: the panel starts hidden, the flag then opens RefreshAnnouncement, and the
  // call decides at once. With the flag set after the call, the announcement would have to wait
  // for the next UpdateStats.
  if (panelOffer != nullptr) panelOffer->SetActive(false);
  announcementUiReady = true;
  RefreshAnnouncement();
}

// Attaches the handlers of everything but the help, whose buttons BindHelpButtons takes. A button
// that was not found is skipped, but a handler that is bound expects the panels it switches to
// exist.
void FishingBaseController::BindButtons() {
  auto on = [](engine::Button* button, std::function<void()> action) {
    if (button != nullptr) button->onClick.Add(std::move(action));
  };
  // Builds a handler for a scene change. The lambda keeps just a view of the name, which is enough
  // because the names passed below are GameManager's constants and outlive the button; a view of a
  // temporary string would not do.
  auto go = [](std::string_view scene) {
    return [scene] {
      Tap();
      GameManager::SwitchScene(std::string(scene));
    };
  };
  on(btnToFishingPlace, go(GameManager::SCENE_FISHING_PLACE));
  on(btnToHome, go(GameManager::SCENE_HOME));
  on(btnToShop, go(GameManager::SCENE_SHOP));
  on(btnToMarket, go(GameManager::SCENE_MARKET));
  on(btnToMenu, go(GameManager::SCENE_MENU));
  on(btnToMap, go(GameManager::SCENE_MAP));
  on(btnQuest, [this] { OnQuestButton(); });
  on(btnQuestAccept, [this] { OnQuestAccept(); });
  // Leaves the offer in QuestList, so cancelling is not refusing. ShowNewQuestInfo hid the
  // tutorial hands, hence the refresh that brings back the one still due.
  on(btnQuestCancel, [this] {
    Tap();
    RefreshTutorialHands();
    panelQuest->SetActive(false);
  });
  on(btnQuestClose, [this] {
    Tap();
    panelQuest->SetActive(false);
  });
  // Drops nothing yet: the task goes only when OnDeclineYes confirms it.
  on(btnQuestDecline, [this] {
    Tap();
    panelQuest->SetActive(false);
    panelDeclineQuest->SetActive(true);
  });
  on(btnDeclineYes, [this] { OnDeclineYes(); });
  on(btnDeclineNo, [this] {
    Tap();
    panelDeclineQuest->SetActive(false);
  });
  // The messages have to be cleared, not just hidden, since UpdateStats opens the panel again on
  // its next run while glMessage holds anything. The whole list goes, including messages queued
  // behind the one shown.
  on(btnCloseMessage, [this] {
    Tap();
    GameManager::glMessage.clear();
    panelMessage->SetActive(false);
  });
  on(btnSave, [] {
    Tap();
    if (SaveManager* cloud = SaveManager::Instance.Get()) cloud->InitSaveProgress(false);
  });
  // Only asks. The load itself starts from btnLoadYes, after the dialog has been put away.
  on(btnLoad, [this] {
    Tap();
    oDarkBg->SetActive(true);
    oConfirmLoad->SetActive(true);
  });
  on(btnLoadYes, [this] {
    Tap();
    oDarkBg->SetActive(false);
    oConfirmLoad->SetActive(false);
    if (SaveManager* cloud = SaveManager::Instance.Get()) cloud->InitLoadProgress();
  });
  on(bntLoadNo, [this] {
    Tap();
    oDarkBg->SetActive(false);
    oConfirmLoad->SetActive(false);
  });
  on(btnOfferShop, [this] { OnOfferShop(); });
  on(btnOfferClose, [this] { OnOfferClose(); });
}

// ---- the cloud save's calls

void FishingBaseController::HideSaveLoadButtons() {
  for (engine::Button* b : {btnSave, btnLoad}) {
    if (b != nullptr) b->interactable = false;
  }
}

void FishingBaseController::ShowSaveLoadButtons() {
  for (engine::Button* b : {btnSave, btnLoad}) {
    if (b != nullptr) b->interactable = true;
  }
}

// Writes the texts that depend on the language and the current base, so it can be called again
// after the record has changed without binding anything twice. The base's name comes from a key
// built with its number: base 5 reads LOCATION_NAME_5.
void FishingBaseController::UpdatePage() {
  const int base = GameManager::gUserData.UserCurrentBase;
  textBtnToFishingPlace.Write(T("FISHING_PLACE"), true);
  textBtnToMenu.Write(T("MENU"), true);
  labelBaseName.Write(T("LOCATION_BASE") + ": " + T("LOCATION_NAME_" + std::to_string(base)), true);
  textBtnToHome.Write(T("HOME"), true);
  textBtnToShop.Write(T("SHOP"), true);
  textBtnQuest.Write(T("TASKS"), true);
  textBtnSave.Write(T("MSG_GAME_SAVE_BTN"), true);
  textBtnToMarket.Write(T("MARKET"), true);
  textBtnToMap.Write(T("MAP"), true);
  textBtnHelp.Write(T("HINTS"), true);
  textBtnLoad.Write(T("MSG_GAME_LOAD_BTN"), true);
  // A restored record past the tutorial takes the hands of the one it replaced
  // with it (the hands' own calls leave them once a fish has been caught).
  if (!GameManager::gUserData.UserTutorial) {
    for (engine::GameObject* hand : {oTutHandGoFish, oTutHandGoMarket}) {
      if (hand != nullptr) hand->SetActive(false);
    }
  }
}

// ---- the refresh every second

void FishingBaseController::UpdateStats() {
  labelDateTime.Write(GameManager::GetGameTime(true, false), true);
  // The image is black and the darkness is its alpha: 0 leaves the background clear, 0.5 dims it
  // by half and 1 covers it.
  if (oDarkness != nullptr) oDarkness->color = engine::Color{0, 0, 0, GameManager::GetDarkness()};
  // A message waits in glMessage while a task, decline or load dialog is open and appears on the
  // first run after that dialog closes. The front one is written again on each run, so the panel
  // follows a change in the list.
  if (!GameManager::glMessage.empty() && panelMessage != nullptr && !DialogOpen()) {
    labelMessage.Write(GameManager::glMessage.front().Text, false);
    panelMessage->SetActive(true);
  }
  // Deciding again on each run is what makes the announcement yield to a new message or dialog,
  // and return afterwards, without those having to know about it.
  RefreshAnnouncement();
}

// ---- tutorial hands

void FishingBaseController::RefreshTutorialHands() {
  const bool tutorial = GameManager::gUserData.UserTutorial;
  TutorialGoFishing(tutorial && FishInKeepnet() == 0);
  TutorialGoMarket(tutorial && FishInKeepnet() > 0);
}

// Acts only while no fish has ever been caught; after that even a call to hide is ignored. Each
// call that shows the hand also queues the tutorial's opening message, so repeated refreshes queue
// it again.
void FishingBaseController::TutorialGoFishing(bool state) {
  if (TotalFishCaught() != 0 || oTutHandGoFish == nullptr) return;
  oTutHandGoFish->SetActive(state);
  if (auto* picture = oTutHandGoFish->GetComponent<engine::Image>()) picture->SetEnabled(state);
  if (state) GameManager::CreateMessage(T("MSG_TUTORIAL_START"));
}

// The counterpart of TutorialGoFishing: it acts only after the first catch, so for a given total
// just one of the two does anything.
void FishingBaseController::TutorialGoMarket(bool state) {
  if (TotalFishCaught() <= 0 || oTutHandGoMarket == nullptr) return;
  oTutHandGoMarket->SetActive(state);
  if (auto* picture = oTutHandGoMarket->GetComponent<engine::Image>()) picture->SetEnabled(state);
}

// ---- the task dialog

void FishingBaseController::AskForInterstitialByRule() {
  const ConfigData& data = GameManager::gUserData;
  if (ConfigManager::IsItMyTestPhone() || (data.UserAds && data.UserLevel >= 2)) {
    if (CASManager* ads = CASManager::Instance.Get()) ads->ShowInterstitial();
  }
}

void FishingBaseController::OnQuestButton() {
  Tap();
  AskForInterstitialByRule();
  const int base = GameManager::gUserData.UserCurrentBase;
  if (StaticUtils::GetQuest(base) == nullptr && StaticUtils::GetNewQuest(base) == nullptr) {
    // Nothing to show (the offers are made a few seconds after launch): the
    // button goes until the set-up finds a task here again.
    btnQuest->Object().SetActive(false);
    return;
  }
  ShowNewQuestInfo(false);
}

// Fills and opens the task dialog for the current base. A running task takes precedence over an
// offer, and with neither the dialog stays as it is. The flag replaces the target text and the
// prize by those of the base 5 quest; the task itself is still the one looked up.
void FishingBaseController::ShowNewQuestInfo(bool bIsRotanQuest) {
  const ConfigData& data = GameManager::gUserData;
  const int base = data.UserCurrentBase;
  const bool isNew = StaticUtils::GetQuest(base) == nullptr;
  const Quest* shown = isNew ? StaticUtils::GetNewQuest(base) : StaticUtils::GetQuest(base);
  if (shown == nullptr) return;
  const Quest quest = *shown;
  const std::string fish = T(FD::FishArray.ById(quest.TargetFish).Name);
  const std::string count = std::to_string(quest.Count);
  const std::string target = std::to_string(quest.TargetCount);
  std::string text;
  // The placeholders are numbered differently in each text, so the arguments cannot be shared. For
  // 2 caught out of 5 with no minimum length, an offer puts 5 in {1} and the fish in {2}, while a
  // running task puts the fish in {1}, 2 in {2} and 5 in {3}.
  if (bIsRotanQuest) {
    text = FillPlaceholders(T("LBL_QUEST_TARGET_1001"), {{"{1}", target}, {"{2}", fish}});
  } else if (quest.TargetMinLenght <= 0) {
    text = isNew ? FillPlaceholders(T("LBL_QUEST_TARGET_1"), {{"{1}", target}, {"{2}", fish}})
                 : FillPlaceholders(T("LBL_QUEST_TARGET_3"), {{"{1}", fish}, {"{2}", count}, {"{3}", target}});
  } else {
    const std::string length = StaticUtils::PrintLength(static_cast<float>(quest.TargetMinLenght));
    text = isNew ? FillPlaceholders(T("LBL_QUEST_TARGET_2"), {{"{1}", target}, {"{2}", fish}, {"{3}", length}})
                 : FillPlaceholders(T("LBL_QUEST_TARGET_4"),
                                    {{"{1}", fish}, {"{2}", length}, {"{3}", count}, {"{4}", target}});
  }
  FindLabelPair(*panelQuest, "TargetText").Write(text, false);

  std::string prize;
  std::string prizePicture;
  if (bIsRotanQuest) {
    prize = T(ReelData::ReelArray.ById(5).Name);
    prizePicture = GameManager::GetReelSprite(5);
  } else {
    // TranslateNumbers receives the amount and three forms of the coin word, because languages
    // such as Russian change the noun with the number.
    prize = std::to_string(quest.PrizeMoney) + " " +
            StaticUtils::TranslateNumbers(quest.PrizeMoney, T("CNT_COIN_1"), T("CNT_COIN_2"), T("CNT_COIN_5"));
    prizePicture = GameManager::GetSpriteByName("sMoney");
  }
  FindLabelPair(*panelQuest, "PrizeText").Write(FillPlaceholders(T("LBL_QUEST_PRIZE_1"), {{"{1}", prize}}), false);
  if (auto* o = panelQuest->Find("PrizeImage")) o->GetComponent<engine::Image>()->sprite = prizePicture;
  labelNewQuest.Write(T(isNew ? "LBL_NEW_QUEST" : "LBL_CURRENT_QUEST"), true);
  // An offer can be accepted or cancelled, a running task can be declined, and the two sets never
  // show together. The flagged quest gets no decline button.
  btnQuestAccept->Object().SetActive(isNew);
  btnQuestCancel->Object().SetActive(isNew);
  btnQuestDecline->Object().SetActive(!isNew && !bIsRotanQuest);
  if (auto* o = panelQuest->Find("FishBg/TargetImage")) {
    o->GetComponent<engine::Image>()->sprite = GameManager::GetFishSprite(quest.TargetFish);
  }
  // Both are called because each ignores the call outside its own stage: the first acts while
  // nothing has been caught, the second afterwards.
  TutorialGoFishing(false);
  TutorialGoMarket(false);
  panelQuest->SetActive(true);
}

// Copies the first offer for this base to the front of the tasks and leaves the original in
// QuestList. From then on ShowNewQuestInfo shows it as a running task, because an accepted task is
// looked up before an offer.
void FishingBaseController::OnQuestAccept() {
  Tap();
  RefreshTutorialHands();
  const int base = GameManager::gUserData.UserCurrentBase;
  const auto offer = std::find_if(GameManager::QuestList.begin(), GameManager::QuestList.end(),
                                  [base](const Quest& q) { return q.BaseId == base; });
  if (offer != GameManager::QuestList.end()) Tasks().insert(Tasks().begin(), *offer);
  GameManager::CreateMessage(T("MSG_NEW_QUEST_ACCEPTED"));
  panelQuest->SetActive(false);
  ConfigManager::SaveConfig();
}

// Removes all tasks of the current base and leaves those of other bases alone. QuestList is not
// touched.
void FishingBaseController::OnDeclineYes() {
  Tap();
  const int base = GameManager::gUserData.UserCurrentBase;
  std::erase_if(Tasks(), [base](const Quest& q) { return q.BaseId == base; });
  ConfigManager::SaveConfig();
  panelDeclineQuest->SetActive(false);
}

// ---- the announcement panel

std::optional<std::string> FishingBaseController::GetAnnouncementTranslation(std::string_view key) {
  try {
    return GameManager::GetTranslate(key);
  } catch (const KeyNotFoundError&) {
    const auto text = BuiltInAnnouncementText(key, Language());
    return text ? std::optional<std::string>(*text) : std::nullopt;
  }
}

std::optional<std::string_view> FishingBaseController::BuiltInAnnouncementText(std::string_view key,
                                                                               std::string_view language) {
  for (const BuiltInAnnouncement& text : kBuiltInAnnouncements) {
    if (text.key == key) return language == "RU" ? text.russian : text.english;
  }
  return std::nullopt;
}

// Counts the three dialogs that hold back messages and the announcement. The message panel is left
// out, so RefreshAnnouncement has to test it separately; the help panel does not count either.
bool FishingBaseController::DialogOpen() const {
  for (const engine::GameObject* dialog : {panelQuest, panelDeclineQuest, oConfirmLoad}) {
    if (dialog != nullptr && dialog->ActiveSelf()) return true;
  }
  return false;
}

// Brings the panel in line with the current state and can be called at any time. It shows the
// announcement only if one is due, the tutorial is over, no message is shown or waiting and no
// dialog is open; otherwise it falls through to the hiding at the end.
void FishingBaseController::RefreshAnnouncement() {
  if (!announcementUiReady || panelOffer == nullptr) return;
  const bool show = AnnouncementManager::IsReady && AnnouncementManager::ShouldShow() &&
                    !GameManager::gUserData.UserTutorial && !panelMessage->ActiveSelf() &&
                    GameManager::glMessage.empty() && !DialogOpen();
  if (show) {
    // Current is dereferenced below without a test, so ShouldShow must be true only while Current
    // holds a record.
    const AnnouncementManager::Record& current = AnnouncementManager::Current;
    // The same record in the same language is already on show, so the once-a-second call ends here
    // instead of rewriting the labels. The language is compared too, so a change of language
    // redraws the panel.
    if (panelOffer->ActiveSelf() && displayedAnnouncement == current && displayedAnnouncementLanguage == Language()) {
      return;
    }
    std::optional<std::string> text = GetAnnouncementTranslation(current->textKey);
    const std::optional<std::string> button = GetAnnouncementTranslation(current->buttonKey);
    // A text that is absent or empty leads to the hiding below, so the panel never opens blank or
    // with an unnamed button.
    if (text && button && !text->empty() && !button->empty()) {
      // The search goes on after the inserted name, so a name containing "{0}" could not loop for
      // ever. In "now on {0}." the mark is at 7; a name of 6 letters moves the search on to 13,
      // the full stop.
      for (std::size_t at = text->find("{0}"); at != std::string::npos; at = text->find("{0}", at)) {
        const std::string market = AnnouncementManager::MarketName();
        text->replace(at, 3, market);
        at += market.size();
      }
      // A permanent announcement offers the link and no way to close it; any other mode gets the
      // close button alone.
      const bool permanent = current->mode == "permanent";
      btnOfferShop->Object().SetActive(permanent);
      btnOfferClose->Object().SetActive(!permanent);
      textOffer.Write(*text, true);
      (permanent ? textOfferShop : textOfferClose).Write(*button, true);
      // Remembers what the player actually sees. The test above uses it to skip redrawing, and the
      // two tap handlers use it to notice that Current has moved on.
      displayedAnnouncement = current;
      displayedAnnouncementLanguage = Language();
      panelOffer->SetActive(true);
      return;
    }
  }
  panelOffer->SetActive(false);
  // Forgotten together with the hiding, so the handlers no longer take the hidden record for the
  // one on show.
  displayedAnnouncement.reset();
}

// If the record was replaced since the panel was drawn, the tap redraws the panel instead of
// opening an address the player was not shown.
void FishingBaseController::OnOfferShop() {
  if (displayedAnnouncement != AnnouncementManager::Current) {
    RefreshAnnouncement();
    return;
  }
  if (displayedAnnouncement && displayedAnnouncement->mode == "permanent") {
    Tap();
    App().OpenAddress(displayedAnnouncement->url);
  }
}

// Applies the same test as OnOfferShop, so a tap cannot dismiss a record that arrived after the
// panel was drawn. The refresh after Dismiss decides about the panel now instead of up to a second
// later.
void FishingBaseController::OnOfferClose() {
  if (displayedAnnouncement != AnnouncementManager::Current) {
    RefreshAnnouncement();
    return;
  }
  if (displayedAnnouncement && displayedAnnouncement->mode == "dismissible") {
    Tap();
    AnnouncementManager::Dismiss();
    RefreshAnnouncement();
  }
}
