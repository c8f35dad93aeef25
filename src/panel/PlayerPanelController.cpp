// The player panel's shell: creation and set-up, the pull-up panels and the
// person tabs, the top bar, badges, toast, message log, big message, the way
// back to the base and taking a rod.

#include "panel/PlayerPanelController.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "catalogs/ExpData.h"
#include "engine/Engine.h"
#include "inventory/InventoryManager.h"
#include "shell/ui/Badge.h"
#include "shell/ui/PanelStack.h"
#include "shell/ui/ScreenLayout.h"
#include "panel/PanelText.h"
#include "panel/PlayerPanelLayout.h"
#include "panel/PlayerPanelScene.h"
#include "persistence/ConfigManager.h"
#include "rules/NumberFormat.h"
#include "rules/Rounding.h"
#include "shell/GameManager.h"
#include "shell/ui/ScreenRatioBands.h"

using panel_text::PlayTap;
using panel_text::T;
using panel_text::Write;

namespace {

// Ends in a slash so that a tab or page name can be joined straight on, for example
// "panelsArea/panelPersona/" plus "btnPersonaStat".
constexpr const char* kPersona = "panelsArea/panelPersona/";
// The tab, page and caption arrays share one index, 0 to 5: entry 1 is the button btnPersonaStat,
// the page oPersonStat and the caption key BTN_PERSON_STAT. Reordering one means reordering all
// three, as well as the cases in SelectPersonTab.
constexpr const char* kTabPaths[6] = {"btnPersonaMain",   "btnPersonaStat",       "btnPersonaQuest",
                                      "btnPersonaSkills", "btnPersonaTournament", "btnPersonaPrizes"};
// These are lookup names, so they have to match the object names in the scene letter for letter;
// FindElements repeats some of them in longer paths.
constexpr const char* kPagePaths[6] = {"oPersonMain",  "oPersonStat",       "oPersonQuest",
                                       "oPersonSkill", "oPersonToutnament", "oPersonPrize"};
constexpr const char* kTabKeys[6] = {"BTN_PERSON_MAIN",   "BTN_PERSON_STAT", "BTN_PERSON_QUEST",
                                     "BTN_PERSON_SKILLS", "TOURNAMENTS",     "BTN_PERSON_PRIZES"};
// Positions in the arrays above. These two tabs are named because the quest button can open either
// one and SelectPersonTab remembers which was chosen last.
constexpr int kTasksTab = 2;
constexpr int kTournamentsTab = 4;

// The top bar's bars: the width at 0 and the units per per cent, by screen ratio band.
constexpr std::array<int, ScreenRatioBands::kBandCount> kBarBase{5, 6, 7, 8, 9};
// A bar's width is base plus the rounded product of scale and per cent. In the second band, 50 per
// cent gives 6 + 4.3 * 50 = 221 units and 100 per cent gives 436.
constexpr std::array<float, ScreenRatioBands::kBandCount> kBarScale{4.15f, 4.3f, 4.65f, 4.8f, 5.4f};
constexpr float kBarHeight = 44;

// Big message pictures: size, counter font size and counter position, types 1 to 6.
struct BigMessageLook {
  float w, h;
  float fontSize;
  float x, y;
};
// Indexed by type - 1, so type 6 takes the last entry: a 250 by 135 picture with a size 30 counter
// at (7, -180).
constexpr BigMessageLook kPrizeLooks[6] = {{129, 166, 28, 0, -140}, {127, 166, 30, 0, -215},
                                           {100, 166, 30, 0, -150}, {170, 166, 30, 0, -175},
                                           {150, 150, 42, 0, -190}, {250, 135, 30, 7, -180}};

bool InFishingPlace() { return GameManager::GetCurrentSceneName() == GameManager::SCENE_FISHING_PLACE; }

// May be null, so callers test the result before they use it.
FishingManager* LiveFishing() { return FishingManager::Instance.Get(); }

}  // namespace

// ---- creation and set-up

engine::GameObject& PlayerPanelController::Element(const std::string& path) const {
  return ui::RequireObject(Object(), path);
}

// Each text exists as two labels, the second named with "Pro" at the end: "oTopBar/labelTime" is
// paired with "oTopBar/labelTimePro". Both must be present under the panel, and the second one
// becomes rtlText.
LabelPair PlayerPanelController::FindPair(const std::string& path) const {
  return {&ui::Require<engine::Label>(Object(), path),
          &ui::Require<engine::Label>(Object(), path + "Pro")};
}

void PlayerPanelController::Bind(const std::string& path, std::function<void()> handler) {
  ui::Require<engine::Button>(Object(), path).onClick.Add(std::move(handler));
}

// When Claim refuses, nothing is looked up and found_ stays false, which turns Update, Start and
// the big message methods into no-ops on this object. The elements are found before the repeating
// refresh is set up, because that refresh writes through the cached pointers.
void PlayerPanelController::Awake() {
  if (!Instance.Claim(*this)) return;
  FindElements();
  InvokeRepeating("UpdateClockAndStats", 0, 1, [this] { UpdateClockAndStats(); });
}

void PlayerPanelController::Update() {
  // The canvas's height follows the window's shape; the panel stays over the safe area.
  if (found_) PlayerPanelScene::Fit(Object(), {{0, 0}, bigMessageCeiling_});
}

// Caches the pointers that the rest of the class uses without looking them up again. Paths are
// relative to the panel's own object, and found_ is set as the last step, so a true value means
// that the whole set is filled.
void PlayerPanelController::FindElements() {
  auto label = [this](const std::string& path) { return &ui::Require<engine::Label>(Object(), path); };
  panelBottomIcons = &Element("panelBottomIcons");
  panelPersona = &Element("panelsArea/panelPersona");
  panelRods = &Element("panelsArea/panelRods");
  panelInventory = &Element("panelsArea/panelInventory");
  panelSadok = &Element("panelsArea/panelSadok");
  panelMessages = &Element("panelsArea/panelMessages");
  ConfirmWindow = &Element("panelsArea/panelSadok/ConfirmWindow");
  panelBigMessage = &Element("panelBigMessage");
  oDarkBg = &Element("oDarkBg");
  btnToBase = &Element("oTopBar/btnToBase");
  btnPersona = &Element("panelBottomIcons/btnPersona");
  btnRods = &Element("panelBottomIcons/btnRods");
  btnInventory = &Element("panelBottomIcons/btnInventory");
  btnSadok = &Element("panelBottomIcons/btnSadok");
  btnMessages = &Element("panelBottomIcons/btnMessages");
  btnQuest = &Element("panelBottomIcons/btnQuest");
  btnClearMessages = &Element("panelsArea/panelMessages/btnClearMessages");
  btnTakeRodFeeder = &Element("panelsArea/panelRods/oPanelRodFeeder/btnTakeRodFeeder");
  btnTakeRodPoplavok = &Element("panelsArea/panelRods/oPanelRodBobber/btnTakeRodPoplavok");
  btnTakeRodSpinning = &Element("panelsArea/panelRods/oPanelRodSpinning/btnTakeRodSpinning");
  // Tab i and page i are stored at the same index, which is what lets ShowPersonPage switch both
  // in one loop.
  for (int i = 0; i < 6; ++i) {
    personTabs[i] = &Element(std::string(kPersona) + kTabPaths[i]);
    personPages[i] = &Element(std::string(kPersona) + kPagePaths[i]);
  }
  oTiredness = &Element("oTopBar/oTirednessFrame/oTiredness");
  oExp = &Element("oTopBar/oExpFrame/oExp");
  const LabelPair time = FindPair("oTopBar/labelTime");
  labelTime = time.text, labelTimePro = time.rtlText;
  lblTopLevel = label("oTopBar/lblTopLevel");
  lblTopMoney = label("oTopBar/lblTopMoney");
  txtExpTop = label("oTopBar/txtExpTop");
  txtTirednessTop = label("oTopBar/txtTirednessTop");
  const LabelPair last = FindPair("txtLastMessages");
  txtLastMessages = last.text, txtLastMessagesPro = last.rtlText;
  const LabelPair none = FindPair("panelsArea/panelMessages/txtNoMessages");
  txtNoMessages = none.text, txtNoMessagesPro = none.rtlText;
  auto list = [this](const std::string& path) { return &ui::Require<engine::ScrollList>(Object(), path); };
  messagesWrap = list("panelsArea/panelMessages/messagesWrap");
  sadokWrap = list("panelsArea/panelSadok/sadokWrap");
  statWrap = list("panelsArea/panelPersona/oPersonStat/statWrap");
  questsWrap = list("panelsArea/panelPersona/oPersonQuest/questsWrap");
  messagesWrap->rowHeight = PlayerPanelLayout::kMessageRowHeight;
  sadokWrap->rowHeight = PlayerPanelLayout::kSadokRowHeight;
  statWrap->rowHeight = PlayerPanelLayout::kStatRowHeight;
  questsWrap->rowHeight = PlayerPanelLayout::kQuestRowHeight;
  const LabelPair title = FindPair("panelBigMessage/lblBigMessage");
  lblBigMessage = title.text, lblBigMessagePro = title.rtlText;
  const LabelPair big = FindPair("panelBigMessage/txtBigMessage");
  txtBigMessage = big.text, txtBigMessagePro = big.rtlText;
  txtBMassageCnt = label("panelBigMessage/imgBigMessage/txtBMassageCnt");
  imgBigMessage = &ui::Require<engine::Image>(Object(), "panelBigMessage/imgBigMessage");
  oPersonInfo = &Element("panelsArea/panelPersona/oPersonMain/oPersonInfo");
  // Looked up from oPersonInfo rather than from the panel, so the line that finds oPersonInfo has
  // to come first.
  _txtExpValue = &ui::Require<engine::Label>(*oPersonInfo, "txtExpValue");
  inputNickname = &ui::Require<engine::TextInput>(Object(), "panelsArea/panelPersona/oPersonMain/inputNickname");
  inputNicknamePro =
      &ui::Require<engine::TextInput>(Object(), "panelsArea/panelPersona/oPersonMain/inputNicknamePro");
  // The order here decides the number that BindButtons passes to LearnSkill: oSkillFastRod is 0
  // and oSkillPearls is 3.
  const char* skills[4] = {"oSkillFastRod", "oSkillEkonomy", "oSkillSadok", "oSkillPearls"};
  for (int i = 0; i < 4; ++i) oSkillRows[i] = &Element(std::string(kPersona) + "oPersonSkill/" + skills[i]);
  oPanelMessage = &Element("panelsArea/panelPersona/oPersonSkill/oPanelMessage");
  txtPearlsCount = label("panelsArea/panelPersona/oPersonSkill/txtPearlsCount");
  const LabelPair skillMessage = FindPair("panelsArea/panelPersona/oPersonSkill/oPanelMessage/txtSkillMessage");
  txtSkillMessage = skillMessage.text, txtSkillMessagePro = skillMessage.rtlText;
  // The order decides the index handed to ShowPrizeMessage, from 0 for btnPrizeFishType to 5 for
  // btnPrizeRelease.
  const char* badges[6] = {"btnPrizeFishType", "btnPrizeFishCount", "btnPrizeQuest",
                           "btnPrizePearls",   "btnPrizeOnline",    "btnPrizeRelease"};
  for (int i = 0; i < 6; ++i) prizeBadges[i] = &Element(std::string(kPersona) + "oPersonPrize/" + badges[i]);
  txtSadokCnt = label("panelsArea/panelSadok/txtSadokCnt");
  const LabelPair noFish = FindPair("panelsArea/panelSadok/txtNoSadokItem");
  txtNoSadokItem = noFish.text, txtNoSadokItemPro = noFish.rtlText;
  lblSadokFooterObjects[0] = &Element("panelsArea/panelSadok/lblSadokFooter");
  lblSadokFooterObjects[1] = &Element("panelsArea/panelSadok/lblSadokFooterPro");
  const LabelPair noQuest = FindPair("panelsArea/panelPersona/oPersonQuest/txtNoActiveQuest");
  txtNoActiveQuest = noQuest.text, txtNoActiveQuestPro = noQuest.rtlText;
  const std::string tour = std::string(kPersona) + "oPersonToutnament/";
  oTourAvailListPanel = &Element(tour + "oTourAvailListPanel");
  oTourCurrentPanel = &Element(tour + "oTourCurrentPanel");
  oTourMessage = &Element(tour + "oTourMessage");
  btnTourConfirmMessage = &Element(tour + "oTourMessage/btnTourConfirmMessage");
  btnTourCancelMessage = &Element(tour + "oTourMessage/btnTourCancelMessage");
  btnYesCancelTour = &Element(tour + "oTourMessage/btnYesCancelTour");
  btnNoCancelTour = &Element(tour + "oTourMessage/btnNoCancelTour");
  // Holds the addresses of the member pointers, so the loop can fill ten separate fields. With i =
  // 0 it looks up txtRow1 and txtRow1Pro and stores them in the fields of the same names.
  engine::Label** rows[5][2] = {{&txtRow1, &txtRow1Pro}, {&txtRow2, &txtRow2Pro}, {&txtRow3, &txtRow3Pro},
                                {&txtRow4, &txtRow4Pro}, {&txtRow5, &txtRow5Pro}};
  for (int i = 0; i < 5; ++i) {
    const LabelPair row = FindPair(tour + "oTourCurrentPanel/txtRow" + std::to_string(i + 1));
    *rows[i][0] = row.text;
    *rows[i][1] = row.rtlText;
  }

  // The toast component sits on the panel's object but works with the picture and labels under
  // messageBg. Until this line toast_ is null, which ShowMessage and WithdrawMessage check for.
  toast_ = &Object().AddComponent<MessageToast>();
  engine::GameObject& toast = Element("messageBg");
  const LabelPair message = FindPair("messageBg/message");
  toast_->Bind(*toast.GetComponent<engine::Image>(), ui::Require<engine::Image>(toast, "Image"),
               message.text, message.rtlText);
  toast_->KeepBelowTop(PlayerPanelLayout::kTopBarHeight);
  found_ = true;
}

// Runs on the cached elements, so it stops at once if Awake did not get as far as finding them.
// Handlers are bound first, then the fixed texts are written and the changing parts are filled
// from the user data.
void PlayerPanelController::Start() {
  if (!found_) return;
  // 1. bindings
  BindButtons();
  // 2. the bottom row only where the player fishes or rests
  const std::string scene = GameManager::GetCurrentSceneName();
  const bool bottomRow = scene == GameManager::SCENE_FISHING_PLACE || scene == GameManager::SCENE_HOME;
  panelBottomIcons->SetActive(bottomRow);
  // Without the row the recent messages take its place, leaving the screen its height.
  for (engine::Label* recent : {txtLastMessages, txtLastMessagesPro}) {
    recent->Object().geometry.position.y = bottomRow ? PlayerPanelLayout::kRecentMessagesY : PlayerPanelLayout::kRecentMessagesLowY;
  }
  // 3. _txtExpValue was found with the other elements.
  // 4. the release confirmation
  const LabelPair confirm = FindPair("panelsArea/panelSadok/ConfirmWindow/bg_layer/bg_panel/Text");
  Write(confirm, T("LBL_RELEASE_FISH_COMFIRM"), false);
  const std::string yesNo = "panelsArea/panelSadok/ConfirmWindow/bg_layer/bg_panel/";
  Write(FindPair(yesNo + "btnConfirmYes/Text"), T("YES"), true);
  Write(FindPair(yesNo + "btnConformNo/Text"), T("NO"), true);
  // 5. person tab labels
  for (int i = 0; i < 6; ++i) {
    const LabelPair caption = FindPair(std::string(kPersona) + kTabPaths[i] + "/Text");
    Write(caption, T(kTabKeys[i]), true);
  }
  // 6.
  Write({txtNoActiveQuest, txtNoActiveQuestPro}, T("LABEL_NO_ACTIVE_QUEST"), false);
  // Path() includes the panel's own path, while FindPair expects a path below it. Cutting the
  // panel's length plus one for the slash does this: with a panel at "Root/Panel" (10 characters),
  // "Root/Panel/panelsArea/x" cut at 11 leaves "panelsArea/x".
  for (engine::GameObject* take : {btnTakeRodFeeder, btnTakeRodPoplavok, btnTakeRodSpinning}) {
    Write(FindPair(take->Path().substr(Object().Path().size() + 1) + "/Text"), T("TAKE_THE_ROD"), true);
  }
  Write(FindPair("panelsArea/panelMessages/btnClearMessages/Text"), T("DELETE_MESSAGES"), true);
  Write({lblBigMessage, lblBigMessagePro}, T("MESSAGE"), true);
  Write({txtBigMessage, txtBigMessagePro}, "", false);
  // 7.
  UpdateMessages();
  // Skipped when UserSadok tests false. TogglePanel calls UpdateSadok again when the panel is
  // opened, so this is just the first fill.
  if (GameManager::gUserData.UserSadok) UpdateSadok();
  // 8. titles
  Write(FindPair("panelsArea/panelMessages/lblMessages"), T("MESSAGES"), true);
  Write(FindPair("panelsArea/panelInventory/lblInventory"), T("INVENTORY"), true);
  Write(FindPair("panelsArea/panelRods/lblRods"), T("FISHING_GEAR"), true);
  Write(FindPair("panelsArea/panelPersona/lblPerson"), T("PERSON"), true);
  Write(FindPair("panelsArea/panelSadok/lblSadok"), T("SADOK"), true);
  Write(FindPair("panelsArea/panelSadok/lblSadokFooter"), T("SADOK_COMMENT"), false);
  // 9.
  UpdatePersonInfo();
  // 10.
  SetUpTournamentButtons();
}

// Called from Start, after the elements are found, because many handlers are attached through the
// cached pointers. The lambdas hold a raw this, so the panel must outlive the buttons' use of
// them.
void PlayerPanelController::BindButtons() {
  // Both nickname fields end in the same handler, so it does not matter which of the two the
  // player typed in.
  inputNickname->onEndEdit.Add([this](const std::string& text) { OnNicknameEndEdit(text); });
  inputNicknamePro->onEndEdit.Add([this](const std::string& text) { OnNicknameEndEdit(text); });
  // The hint inside the field shows only while it is empty, as a field's placeholder does.
  for (engine::TextInput* input : {inputNickname, inputNicknamePro}) {
    // The field's pointer is captured by value because the loop variable is gone by the time the
    // text changes. A hint that is not found is skipped.
    input->onValueChanged.Add([input](const std::string& text) {
      for (const char* name : {"lblNicknamePlaceholder", "lblNicknamePlaceholderPro"}) {
        if (engine::GameObject* hint = input->Object().Find(name)) {
          hint->SetActive(text.empty());
        }
      }
    });
  }
  Bind("panelBottomIcons/btnPersona", [this] { TogglePanel(PlayerPanel::Persona); });
  Bind("panelBottomIcons/btnRods", [this] { TogglePanel(PlayerPanel::Rods); });
  Bind("panelBottomIcons/btnInventory", [this] { TogglePanel(PlayerPanel::Inventory); });
  Bind("panelBottomIcons/btnSadok", [this] { TogglePanel(PlayerPanel::Sadok); });
  Bind("panelBottomIcons/btnQuest", [this] {
    // TourPageSelected is written by SelectPersonTab, so this button reopens whichever of the
    // tasks and tournaments tabs was picked last, even after a restart if the saved configuration
    // is loaded.
    TogglePanel(GameManager::gUserData.TourPageSelected ? PlayerPanel::Tournaments : PlayerPanel::Quest);
  });
  // The envelope stays in the row while its panel is open; its count is read.
  Bind("panelBottomIcons/btnMessages", [this] {
    if (engine::GameObject* badge = btnMessages->Find("Text")) ui::SetBadge(*badge, "");
    TogglePanel(PlayerPanel::Messages);
  });
  for (const char* close : {"panelsArea/panelPersona/btnClosePerson", "panelsArea/panelSadok/btnCloseSadok",
                            "panelsArea/panelRods/btnCloseInventoryRods",
                            "panelsArea/panelInventory/btnCloseInventory",
                            "panelsArea/panelMessages/btnCloseMessages"}) {
    Bind(close, [this] { CloseAllPanels(); });
  }
  Bind("panelsArea/panelMessages/btnClearMessages", [this] {
    PlayTap();
    // The log has to be emptied before CloseAllPanels, which in the fishing scene shows the
    // messages button again if the log still has entries. In other scenes CloseAllPanels leaves
    // that button alone, hence the explicit hiding here.
    GameManager::glMessage.clear();
    btnMessages->SetActive(false);
    CloseAllPanels();
  });
  Bind("panelBigMessage/btnCloseBigMessage", [this] {
    PlayTap();
    panelBigMessage->SetActive(false);
  });
  Bind("oTopBar/btnToBase", [this] { BackToMenuClick(); });
  const std::pair<engine::GameObject*, FishingManager::FishingType> takes[] = {
      {btnTakeRodFeeder, FishingManager::FishingType::Feeder},
      {btnTakeRodPoplavok, FishingManager::FishingType::Poplavok},
      {btnTakeRodSpinning, FishingManager::FishingType::Spinning}};
  for (const auto& [button, type] : takes) {
    // The init-capture copies the type into the lambda; a structured binding cannot be captured by
    // plain name before C++20.
    button->GetComponent<engine::Button>()->onClick.Add([this, type = type] {
      PlayTap();
      // In any other scene the tap makes its sound and nothing more happens.
      if (InFishingPlace()) GetRod(type);
    });
  }
  for (int i = 0; i < 6; ++i) {
    personTabs[i]->GetComponent<engine::Button>()->onClick.Add([this, i] { SelectPersonTab(i); });
  }
  const std::string confirm = "panelsArea/panelSadok/ConfirmWindow/bg_layer/bg_panel/";
  Bind(confirm + "btnConfirmYes", [this] { ReleaseFish(); });
  Bind(confirm + "btnConformNo", [this] {
    PlayTap();
    ConfirmWindow->SetActive(false);
  });
  Bind("panelsArea/panelPersona/oPersonSkill/oPanelMessage/bntClosePanelMessage", [this] {
    PlayTap();
    oPanelMessage->SetActive(false);
  });
  for (int i = 0; i < 4; ++i) {
    // The row index is captured by value and becomes the skill number, following the order of the
    // names in FindElements.
    oSkillRows[i]->Find("Button")->GetComponent<engine::Button>()->onClick.Add([this, i] { LearnSkill(i); });
  }
  for (int i = 0; i < 6; ++i) {
    prizeBadges[i]->GetComponent<engine::Button>()->onClick.Add([this, i] { ShowPrizeMessage(i); });
  }
}

// ---- panels and tabs

void PlayerPanelController::TogglePanel(PlayerPanel panel) {
  PlayTap();
  if (panel == openPanel) {
    CloseAllPanels();
    return;
  }
  if (openPanel != PlayerPanel::None) CloseAllPanels();
  // Has to follow the closing above: CloseAllPanels brings the navigation buttons back, and in the
  // opposite order they would stay visible behind the new panel.
  if (InFishingPlace()) {
    if (FishingManager* fishing = LiveFishing()) fishing->HideNaviButtons();
  }
  InventoryManager* inventory = InventoryManager::Instance.Get();
  switch (panel) {
    case PlayerPanel::Persona:
      // The person button starts at the first tab, whichever tab was showing when the panel was
      // last closed.
      ShowPersonPage(0);
      UpdatePersonInfo();
      panelPersona->SetActive(true);
      break;
    case PlayerPanel::Rods: {
      const bool noRod = FishingManager::fishingState == FishingManager::FishingState::NoRod;
      const auto held = FishingManager::fishingType;
      // A rod in hand cannot be taken again, so its own button is hidden. With a feeder held, the
      // float and spinning buttons show; with no rod, all three show, whatever type fishingType
      // still holds.
      btnTakeRodFeeder->SetActive(noRod || held != FishingManager::FishingType::Feeder);
      btnTakeRodPoplavok->SetActive(noRod || held != FishingManager::FishingType::Poplavok);
      btnTakeRodSpinning->SetActive(noRod || held != FishingManager::FishingType::Spinning);
      if (inventory != nullptr) inventory->ShowRodTab(static_cast<int>(held));
      panelRods->SetActive(true);
      break;
    }
    case PlayerPanel::Inventory:
      if (inventory != nullptr) inventory->InitInventory();
      panelInventory->SetActive(true);
      break;
    case PlayerPanel::Sadok:
      UpdateSadok();
      // Hides a release question left open from an earlier visit, so the panel does not reopen
      // with it.
      ConfirmWindow->SetActive(false);
      panelSadok->SetActive(true);
      break;
    case PlayerPanel::Quest:
      // Quest and Tournaments both use panelPersona and differ by tab, but openPanel records them
      // as separate values.
      ShowPersonPage(kTasksTab);
      UpdateQuest();
      panelPersona->SetActive(true);
      break;
    case PlayerPanel::Messages:
      UpdateMessages();
      panelMessages->SetActive(true);
      break;
    case PlayerPanel::Tournaments:
      UpdateTournaments();
      ShowPersonPage(kTournamentsTab);
      panelPersona->SetActive(true);
      break;
    // Leaves without touching openPanel or the dark background, so after an unknown value the
    // state is as CloseAllPanels left it.
    default: return;
  }
  openPanel = panel;
  oDarkBg->SetActive(true);
}

// Also works when nothing is open. Quest and Tournaments need no entry of their own because they
// live in panelPersona, and the big message is not affected.
void PlayerPanelController::CloseAllPanels() {
  for (engine::GameObject* panel : {panelPersona, panelRods, panelInventory, panelSadok, panelMessages}) {
    panel->SetActive(false);
  }
  openPanel = PlayerPanel::None;
  if (InFishingPlace()) {
    if (FishingManager* fishing = LiveFishing()) fishing->ShowNaviButtons();
    // The messages button comes back just while there is something to read; with an empty log it
    // goes away.
    btnMessages->SetActive(!GameManager::glMessage.empty());
  }
  oDarkBg->SetActive(false);
}

void PlayerPanelController::ShowPersonPage(int tab) {
  for (int i = 0; i < 6; ++i) {
    const int position = i % 3;
    // Sprites 0 to 2 are the selected look for the left, middle and right tab of a row, and 3 to 5
    // the unselected look. With tab 4 selected, tab 4 gets sprite 1 and tab 1, in the same column,
    // gets sprite 4.
    personTabs[i]->GetComponent<engine::Image>()->sprite = aTabSprites[i == tab ? position : position + 3];
    personPages[i]->SetActive(i == tab);
  }
}

// Fills the chosen page before ShowPersonPage reveals it. An index outside 0 to 5 changes nothing.
void PlayerPanelController::SelectPersonTab(int tab) {
  PlayTap();
  switch (tab) {
    case 0: UpdatePersonInfo(); break;
    case 1: UpdateStat(); break;
    case kTasksTab: UpdateQuest(); break;
    case 3: UpdateSkills(); break;
    case kTournamentsTab: UpdateTournaments(); break;
    case 5: UpdatePrizes(); break;
    default: return;
  }
  ShowPersonPage(tab);
  // Other tabs leave the remembered choice as it was, so visiting the skills page does not alter
  // what the quest button opens next, and no save is made for them.
  if (tab == kTasksTab || tab == kTournamentsTab) {
    GameManager::gUserData.TourPageSelected = tab == kTournamentsTab;
    ConfigManager::SaveConfig();
  }
}

// ---- top bar and badges

void PlayerPanelController::UpdateClockAndStats() {
  if (!found_) return;
  const ConfigData& user = GameManager::gUserData;
  oExp->geometry.position.x = 0;
  const int base = ScreenRatioBands::Pick(GameManager::fScreenRatio, kBarBase);
  const float scale = ScreenRatioBands::Pick(GameManager::fScreenRatio, kBarScale);
  Write({labelTime, labelTimePro}, GameManager::GetGameTime(true, true), false);
  oTiredness->geometry.size = {static_cast<float>(base + StaticUtils::RoundHalfToEven(scale * user.UserTiredness)),
                               kBarHeight};
  // The bar takes its length from GetExpLineWidth, while the percentage text below is worked out
  // here from ExpList.
  oExp->geometry.size = {
      static_cast<float>(base + StaticUtils::RoundHalfToEven(scale * static_cast<float>(GameManager::GetExpLineWidth()))),
      kBarHeight};
  lblTopLevel->text = std::to_string(user.UserLevel);
  lblTopMoney->text = StaticUtils::FormatNumber(user.UserMoney, "0.00");
  _txtExpValue->text = std::to_string(user.UserExp);
  // The upper limit is the size minus 2 so that level + 1 is still inside the list: with 10
  // entries the highest level used is 8, which reads entries 8 and 9. The list needs at least two
  // entries, or the clamp's limits would cross.
  const auto level = static_cast<std::size_t>(std::clamp(user.UserLevel, 0, static_cast<int>(ExpData::ExpList.size()) - 2));
  const float from = static_cast<float>(ExpData::ExpList[level]);
  const float to = static_cast<float>(ExpData::ExpList[level + 1]);
  // Progress between the two thresholds: with 100 and 300 as limits, 150 points give 50 * 100 /
  // 200 = 25 per cent. Clamping keeps the text within 0 to 100 when the points lie outside the
  // level's range. Neighbouring thresholds must differ, since their difference is the divisor.
  const float percent = std::clamp((static_cast<float>(user.UserExp) - from) * 100.0f / (to - from), 0.0f, 100.0f);
  txtExpTop->text = StaticUtils::FormatNumber(percent, "0.00") + "%";
  txtTirednessTop->text = StaticUtils::FormatNumber(user.UserTiredness, "0") + "%";
}

void PlayerPanelController::SetBadge(engine::GameObject* button, const std::string& label) {
  // The buttons are null until FindElements has run, so the badge updates below do nothing if they
  // are called earlier.
  if (button == nullptr) return;
  engine::GameObject* badge = button->Find("Text");
  if (badge == nullptr) return;
  ui::SetBadge(*badge, label);
  // Comes after ui::SetBadge so that this line has the last word on visibility: a badge needs both
  // a non-empty label and UserBtnSpinSpeed switched on.
  badge->SetActive(!label.empty() && GameManager::gUserData.UserBtnSpinSpeed);
}

void PlayerPanelController::UpdateQuestButton(const std::string& label) { SetBadge(btnQuest, label); }
void PlayerPanelController::UpdateSadokButton(const std::string& label) { SetBadge(btnSadok, label); }
void PlayerPanelController::UpdateRodButton(const std::string& label) { SetBadge(btnRods, label); }

// ---- toast and messages

void PlayerPanelController::ShowMessage(const std::string& text, bool shop) {
  if (toast_ != nullptr) toast_->Show(text, shop);
}

void PlayerPanelController::WithdrawMessage(const std::string& text) {
  if (toast_ != nullptr) toast_->Withdraw(text);
}

void PlayerPanelController::ShowMessagesButton() {
  if (btnMessages == nullptr) return;
  btnMessages->SetActive(true);
  // The count is that of the whole log. It goes to ui::SetBadge directly, so UserBtnSpinSpeed does
  // not hide it as it does for the other badges.
  if (engine::GameObject* badge = btnMessages->Find("Text")) ui::SetBadge(*badge, std::to_string(GameManager::glMessage.size()));
}

// Refreshes two views of the same log: the list in the messages panel and the recent lines drawn
// outside it.
void PlayerPanelController::UpdateMessages() {
  const auto& log = GameManager::glMessage;
  if (log.empty()) {
    Write({txtNoMessages, txtNoMessagesPro}, T("NO_ONE_MESSAGES"), false);
    btnClearMessages->SetActive(false);
  } else {
    txtNoMessages->Object().SetActive(false);
    txtNoMessagesPro->Object().SetActive(false);
    btnClearMessages->SetActive(true);
  }
  // The template captures nothing and reads the global log when a row is built, so an index must
  // still be valid at that moment. SetRowCount passes the log's size to match.
  messagesWrap->SetRowTemplate([](engine::GameObject& row, int index) {
    ui::Build(row, PlayerPanelLayout::MessageRow());
    const GameMessage& message = GameManager::glMessage[static_cast<std::size_t>(index)];
    panel_text::WritePath(row, "messageText", message.Time + " " + message.Text, false);
  });
  messagesWrap->SetRowCount(static_cast<int>(log.size()));
  std::string recent;
  const ConfigData& user = GameManager::gUserData;
  // The recent lines appear when UserAds is off, or at level 1 whatever that setting is. Otherwise
  // the text stays empty and both labels are cleared below.
  if (!user.UserAds || user.UserLevel == 1) {
    for (const GameMessage& message : log) recent += message.Time + " " + message.Text + "\n";
  }
  if (!recent.empty()) {
    Write({txtLastMessages, txtLastMessagesPro}, recent, false);
  } else {
    txtLastMessages->text.clear();
    txtLastMessagesPro->text.clear();
  }
}

// ---- big message

void PlayerPanelController::ShowBigMessage(const std::string& sMessage, int type) {
  if (!found_) return;
  // Undoes what an earlier ShowBigMessageBelow left behind; without this and the full shape, the
  // next ordinary message would stay short and under the old ceiling.
  bigMessageCeiling_.reset();
  PlayerPanelScene::ShapeBigMessage(Object(), PlayerPanelLayout::kBigMessageFull);
  Write({txtBigMessage, txtBigMessagePro}, sMessage, false);
  const ConfigData& user = GameManager::gUserData;
  if (type == MESSAGE_TYPE_DEFAULT) {
    imgBigMessage->sprite = spriteBigMessage;
    txtBMassageCnt->Object().SetActive(false);
  } else if (type >= MESSAGE_TYPE_PRIZE_FISH && type <= MESSAGE_TYPE_PRIZE_RELEASE) {
    // Listed in the order of the types, like kPrizeLooks and aPrizes, and all three are read at
    // type - 1. Type 2 shows UserPrizeCount on aPrizes[1], at 127 by 166 with the counter at (0,
    // -215).
    const int counters[6] = {user.UserPrizeFish,   user.UserPrizeCount,  user.UserPrizeQuest,
                             user.UserPrizePearls, user.UserPrizeOnline, user.UserPrizeRelease};
    const BigMessageLook& look = kPrizeLooks[type - 1];
    imgBigMessage->sprite = aPrizes[type - 1];
    imgBigMessage->Object().geometry.size = {look.w, look.h};
    engine::GameObject& counter = txtBMassageCnt->Object();
    counter.SetActive(true);
    txtBMassageCnt->text = std::to_string(counters[type - 1]);
    txtBMassageCnt->fontSize = look.fontSize;
    counter.geometry.position = {look.x, look.y};
  }
  // Fitted before the panel is shown, so it does not appear in the old shape until the next
  // Update.
  PlayerPanelScene::Fit(Object(), {{0, 0}, bigMessageCeiling_});
  panelBigMessage->SetActive(true);
}

void PlayerPanelController::ShowBigMessageBelow(const std::string& sMessage, float ceiling) {
  if (!found_) return;
  // Must come first, because ShowBigMessage resets the ceiling and restores the full shape; called
  // later, it would wipe out both settings made below.
  ShowBigMessage(sMessage, MESSAGE_TYPE_DEFAULT);
  PlayerPanelScene::ShapeBigMessage(Object(), PlayerPanelLayout::kBigMessageShort);
  // Turns a height counted from the canvas's bottom edge into one counted from its middle: on a
  // canvas 1000 high, a ceiling of 700 becomes 200.
  bigMessageCeiling_ = ceiling - App().CanvasSize().y / 2;
  PlayerPanelScene::Fit(Object(), {{0, 0}, bigMessageCeiling_});
}

void PlayerPanelController::HideBigMessage() {
  // The null test lets this be called before the elements have been found.
  if (panelBigMessage != nullptr) ui::ClosePanel(*panelBigMessage);
}

// ---- the way back and taking a rod

void PlayerPanelController::BackToMenuClick() {
  PlayTap();
  const auto state = FishingManager::fishingState;
  // Leaving needs the NoRod state. RodTaked gets its own message, and any other state, where the
  // rod is further in use, gets the second one; both stay in the scene.
  if (state == FishingManager::FishingState::RodTaked) {
    GameManager::CreateMessage(T("MSG_DO_HIDE_ROD_BEFORE"));
    return;
  }
  if (state != FishingManager::FishingState::NoRod) {
    GameManager::CreateMessage(T("MSG_DO_USE_KATUHA_BEFORE"));
    return;
  }
  // The log is global and would otherwise carry this scene's messages over into the next.
  GameManager::glMessage.clear();
  GameManager::SwitchScene(std::string(GameManager::SCENE_FISHING_BASE));
}

void PlayerPanelController::GetRod(FishingManager::FishingType fishingType) {
  InventoryManager* inventory = InventoryManager::Instance.Get();
  // Stays true when there is no inventory manager, so the rod is then taken without a check.
  // Otherwise each type needs three active parts: rod, reel, and a lure for spinning or bait for
  // the other two.
  bool complete = true;
  if (inventory != nullptr) {
    switch (fishingType) {
      case FishingManager::FishingType::Spinning:
        complete = inventory->GetActiveRodSpin() && inventory->GetActiveReelSpin() && inventory->GetActiveLure();
        break;
      case FishingManager::FishingType::Poplavok:
        complete = inventory->GetActiveRodPop() && inventory->GetActiveReelPop() &&
                   inventory->GetActiveNazhivkaPoplavok();
        break;
      case FishingManager::FishingType::Feeder:
        complete = inventory->GetActiveRodFeeder() && inventory->GetActiveReelFeeder() &&
                   inventory->GetActiveNazhivkaFeeder();
        break;
    }
  }
  if (!complete) {
    GameManager::CreateMessage(T("MSG_NO_COMPLETE_ROD"));
    return;
  }
  if (FishingManager* fishing = LiveFishing()) fishing->GetRod(fishingType);
  // The take buttons sit in the rods panel, so that panel is normally open here and the toggle
  // closes it. Called with the panel closed, the same line would open it.
  TogglePanel(PlayerPanel::Rods);
  ConfigManager::SaveConfig();
}
