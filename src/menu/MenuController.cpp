/*
 * Runs the menu screen from its scene elements and the shared user data. Awake claims the single
 * instance and looks up the elements; Start wires the buttons and draws the page, and does so only
 * for the claimed instance in the menu scene. Most settings handlers follow one path: change the
 * flag in the user data, save the configuration, then call UpdatePage, which redraws texts, flag
 * picture and switch marks from that data. The widgets hold no settings of their own, so the data
 * must change before the redraw.
 */
#include "menu/MenuController.h"

#include <string>

#include "engine/Engine.h"
#include "menu/FeedbackMail.h"
#include "menu/MenuTables.h"
#include "persistence/ConfigManager.h"
#include "services/CASManager.h"
#include "services/ServiceSettings.h"
#include "services/ShareIntent.h"
#include "shell/AudioManager.h"
#include "shell/GameManager.h"
#include "shell/ui/FollowPath.h"
#include "shell/ui/ScreenLayout.h"
#include "text/FillPlaceholders.h"

namespace {

constexpr const char* kTap = "Tap";

void PlayTap() {
  // Without an audio manager the tap is skipped and the button still works.
  if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlaySound(kTap, 1);
}

// A reference to the shared record, so a handler's change is what SaveConfig and UpdatePage work
// with next.
ConfigData& User() { return GameManager::gUserData; }

}  // namespace

// A row's index also selects its entry in switchButtons_ and switchLabels_. The flag member is
// used only to draw the mark; flipping it is the handler's work, so both must name the same
// setting.
const std::array<MenuController::Switch, 7> MenuController::kSwitches = {{
    {"oSettings/btnSetSound", "oSettings/txtSetSound", "SETTINGS_SOUND", &ConfigData::UserSound,
     &MenuController::SwitchSound},
    {"oSettings/btnSetMusic", "oSettings/txtSetMusic", "SETTINGS_MUSIC", &ConfigData::UserMusic,
     &MenuController::SwitchMusic},
    {"oSettings/btnSetVibro", "oSettings/txtSetVibro", "SETTINGS_VIBRO", &ConfigData::UserVibrate,
     &MenuController::SwitchVibro},
    {"oSettings/bntSetPullButton", "oSettings/txtSetPullButton", "SETTINGS_MIDDLE_PULL",
     &ConfigData::UserPullBtnCenter, &MenuController::SwitchPullButtonPosition},
    {"oSettings/bntSetColorDot", "oSettings/txtSetColorDot", "SETTINGS_COLOR_POINT", &ConfigData::UserColorDot,
     &MenuController::SwitchColorDot},
    {"oSettings/btnSpinSpeed", "oSettings/txtSpinSpeed", "SETTINGS_SPIN_SPEED", &ConfigData::UserBtnSpinSpeed,
     &MenuController::SwitchButtonSpinSpeed},
    {"oSettings/btnMetricSystem", "oSettings/txtMetricSystem", "SETTINGS_METRIC_SYSTEM",
     &ConfigData::UserMetricSystem, &MenuController::SwitchMetricSystem},
}};

// ---- finding the elements

engine::GameObject& MenuController::Element(std::string_view path) const {
  return ui::RequireObject(Object(), path);
}

engine::Button* MenuController::ButtonAt(std::string_view path) const {
  return &ui::Require<engine::Button>(Object(), path);
}

void MenuController::Awake() {
  // A second instance stops here with its element pointers still null; registered_ stays false and
  // keeps Start from using them.
  if (!Instance.Claim(*this)) return;
  registered_ = true;
  btnPlay = ButtonAt("oPanelButtons/btnPlay");
  btnLang = ButtonAt("oPanelButtons/btnLang");
  btnSettings = ButtonAt("oPanelButtons/btnSettings");
  btnExit = ButtonAt("oPanelButtons/btnExit");
  btnShare = ButtonAt("oPanelSocial/btnShare");
  btnFeedback = ButtonAt("oPanelSocial/btnFeedback");
  btnWeb = ButtonAt("oPanelSocial/btnWeb");
  btnCloseSettings = ButtonAt("oSettings/btnCloseSettings");
  for (std::size_t i = 0; i < kSwitches.size(); ++i) {
    switchButtons_[i] = ButtonAt(kSwitches[i].button);
    switchLabels_[i] = ui::FindPair(Object(), kSwitches[i].label);
  }
  oPanelButtons = &Element("oPanelButtons");
  oPanelGDPR = &Element("oPanelGDPR");
  oSettings = &Element("oSettings");
  oPanelSocial = &Element("oPanelSocial");
  oDarkBg = &Element("oDarkBg");
  socialEndPath = &Element("socialPath/socialEndPath");
  logoEndPath = &Element("logoPath/logoEndPath");
  imgFlag = Element("oPanelButtons/btnLang/imgFlag").GetComponent<engine::Image>();
  // These components may be null; Start tests each one before use.
  movers_ = {Element("imgLogo").GetComponent<FollowPath>(), oPanelButtons->GetComponent<FollowPath>(),
             oPanelSocial->GetComponent<FollowPath>()};
  txtVersion = Element("txtVersion").GetComponent<engine::Label>();
  txtPFID = Element("txtPFID").GetComponent<engine::Label>();
  textBtnPlay = ui::FindPair(Object(), "oPanelButtons/btnPlay/textBtnPlay");
  textBtnLang = ui::FindPair(Object(), "oPanelButtons/btnLang/textBtnLang");
  textBtnSettings = ui::FindPair(Object(), "oPanelButtons/btnSettings/textBtnSettings");
  textBtnExit = ui::FindPair(Object(), "oPanelButtons/btnExit/textBtnExit");
  txtSettings = ui::FindPair(Object(), "oSettings/txtSettings");
  txtRates = ui::FindPair(Object(), "oSettings/txtRates");
}

// ---- start

void MenuController::Start() {
  if (!registered_) return;
  if (GameManager::GetCurrentSceneName() != GameManager::SCENE_MENU) return;

  // Starts the slide-in of the logo, the button panel and the social panel.
  for (FollowPath* mover : movers_) {
    if (mover != nullptr) mover->bStart = true;
  }
  PlaceEndMarkers();

  // Consent is recorded only by the agree button, never by start-up.
  oPanelButtons->SetActive(true);
  oPanelGDPR->SetActive(false);

  txtVersion->text = std::string(ConfigManager::sStoreName) + " v" + App().Device().appVersion;

  // The tap is played in the lambda because ShowSettings makes no sound. Handlers wired through
  // Bind get no tap from the wiring.
  btnSettings->onClick.Add([this] {
    PlayTap();
    ShowSettings(true);
  });
  btnCloseSettings->onClick.Add([this] {
    PlayTap();
    ShowSettings(false);
  });
  for (std::size_t i = 0; i < kSwitches.size(); ++i) Bind(switchButtons_[i], kSwitches[i].handler);
  Bind(btnShare, &MenuController::ShareGame);
  Bind(btnFeedback, &MenuController::SendFeedback);
  Bind(btnWeb, &MenuController::ClickWebsite);
  btnExit->onClick.Add([this] {
    PlayTap();
    QuitGame();
  });
  // Captures nothing, as it uses only static calls.
  btnPlay->onClick.Add([] {
    PlayTap();
    GameManager::SwitchScene(std::string(GameManager::SCENE_FISHING_BASE));
  });
  btnLang->onClick.Add([this] {
    PlayTap();
    SwitchLanguage();
  });

  AudioManager::CheckMute();
  // The first full draw: until now the labels, flag and switch marks have not been set from the
  // user data.
  UpdatePage();
}

void MenuController::Update() {
  // The canvas's height follows the window's shape; the root stays over it.
  // The menu keeps its own strip clear for the banner, so it spans the whole safe area.
  ui::FitRootTo(Object(), ui::SafeArea(App()));
}

void MenuController::Bind(engine::Button* button, void (MenuController::*handler)()) {
  // The handler is copied into the callback along with this, so the controller must outlive the
  // button's clicks.
  button->onClick.Add([this, handler] { (this->*handler)(); });
}

void MenuController::PlaceEndMarkers() {
  const AspectMarkers& markers = MarkersFor(GameManager::screenAspect);
  socialEndPath->geometry.position = markers.socialEnd;
  // Only the height changes here; the logo marker keeps its x, while the social marker takes a
  // whole new position.
  logoEndPath->geometry.position.y = markers.logoEndY;
}

void MenuController::ShowSettings(bool shown) {
  oDarkBg->SetActive(shown);
  oSettings->SetActive(shown);
}

// ---- the page

void MenuController::UpdatePage() {
  // The page is redrawn in full after every change, so a handler need not know which texts or
  // pictures it affects.
  UpdateFlag();
  SetLabelOffsets();

  textBtnPlay.Write(GameManager::GetTranslate("PLAY"), true);
  textBtnLang.Write(GameManager::GetTranslate("LANG_NAME"), true);
  textBtnSettings.Write(GameManager::GetTranslate("SETTINGS"), true);
  textBtnExit.Write(GameManager::GetTranslate("EXIT"), true);
  txtSettings.Write(GameManager::GetTranslate("SETTINGS"), true);
  for (std::size_t i = 0; i < kSwitches.size(); ++i) {
    switchLabels_[i].Write(GameManager::GetTranslate(kSwitches[i].labelKey), false);
  }

  const std::string rates = std::to_string(User().UserRates);
  txtRates.Write(FillPlaceholders(GameManager::GetTranslate("RATES_NOTICE"), {{"{1}", rates}}), false);

  for (std::size_t i = 0; i < kSwitches.size(); ++i) {
    // Takes the first image found, so each switch button must have at least one, and the order of
    // its images decides which one shows the mark.
    engine::Image* picture = switchButtons_[i]->Object().GetComponentsInChildren<engine::Image>().front();
    picture->sprite = User().*kSwitches[i].flag ? "spriteYes" : "spriteNo";
  }

  // An empty id blanks the label, so no bare "ID: " is shown.
  txtPFID->text = User().PlayFabId.empty() ? std::string() : "ID: " + User().PlayFabId;
}

void MenuController::UpdateFlag() {
  const auto& code = User().UserLanguage;
  // With no stored code, or one outside the ring, the picture already showing stays.
  if (!code) return;
  if (const RingLanguage* language = FindRingLanguage(*code)) imgFlag->sprite = std::string(language->flag);
}

void MenuController::SetLabelOffsets() {
  const auto& code = User().UserLanguage;
  // A player without a stored language is looked up with an empty code.
  const LabelOffsets& row = LabelOffsetsFor(code ? std::string_view(*code) : std::string_view());
  auto half = [&row](const LabelPair& pair) -> engine::GameObject& {
    // Only one half of each pair is moved: the row decides for all five labels whether that is
    // rtlText or text.
    return (row.rightToLeftHalves ? pair.rtlText : pair.text)->Object();
  };
  SetBottomOffset(half(textBtnPlay), row.play);
  SetBottomOffset(half(textBtnLang), row.language);
  SetBottomOffset(half(textBtnSettings), row.settings);
  SetBottomOffset(half(textBtnExit), row.exit);
  SetBottomOffset(half(txtSettings), row.settingsTitle);
}

// ---- the switches

void MenuController::SwitchSound() {
  // The tap is requested while the old sound setting still holds.
  PlayTap();
  // The sound service flips the flag, applies it and saves; the switch saves once more.
  if (AudioManager* audio = AudioManager::Instance.Get()) audio->ToggleMute();
  ConfigManager::SaveConfig();
  UpdatePage();
}

void MenuController::SwitchMusic() {
  PlayTap();
  // Flipped first, so that UpdateBackgroundMusic finds the new setting.
  User().UserMusic = !User().UserMusic;
  GameManager::UpdateBackgroundMusic();
  ConfigManager::SaveConfig();
  UpdatePage();
}

void MenuController::SwitchVibro() {
  // The one switch without the tap: the vibration itself answers it.
  User().UserVibrate = !User().UserVibrate;
  // Requested after the flip, whether the setting has just been turned on or off.
  App().Vibrate();
  ConfigManager::SaveConfig();
  UpdatePage();
}

void MenuController::SwitchPullButtonPosition() {
  PlayTap();
  User().UserPullBtnCenter = !User().UserPullBtnCenter;
  ConfigManager::SaveConfig();
  UpdatePage();
}

void MenuController::SwitchColorDot() {
  PlayTap();
  User().UserColorDot = !User().UserColorDot;
  ConfigManager::SaveConfig();
  UpdatePage();
}

void MenuController::SwitchButtonSpinSpeed() {
  PlayTap();
  User().UserBtnSpinSpeed = !User().UserBtnSpinSpeed;
  ConfigManager::SaveConfig();
  UpdatePage();
}

void MenuController::SwitchMetricSystem() {
  PlayTap();
  User().UserMetricSystem = !User().UserMetricSystem;
  ConfigManager::SaveConfig();
  UpdatePage();
}

// ---- language

void MenuController::SwitchLanguage() {
  // A reference to the stored code, so the assignment below changes the user data itself.
  auto& code = User().UserLanguage;
  // A code outside the ring stays as it is; the page falls back to English.
  if (code) {
    // Each ring entry names its successor, so one press moves one language on and repeated presses
    // go around.
    if (const RingLanguage* language = FindRingLanguage(*code)) code = std::string(language->next);
  }
  // With no stored code nothing advances, but the page is still redrawn and the configuration
  // saved.
  UpdatePage();
  ConfigManager::SaveConfig();
}

// ---- feedback, share, links and quit

void MenuController::SendFeedback() {
  PlayTap();
  App().OpenAddress(FeedbackLink(FeedbackSubject(App().Device().appVersion, App().Device().model)));
}

void MenuController::ShareGame() { ShareTexts(kGameShareKeys); }

void MenuController::ClickAgree() {
  PlayTap();
  // Consent is recorded and saved before the panel gives way to the buttons.
  User().UserGDPRConfirmed = true;
  ConfigManager::SaveConfig();
  oPanelButtons->SetActive(true);
  oPanelGDPR->SetActive(false);
}

void MenuController::ClickLink() {
  PlayTap();
  App().OpenAddress(ServiceSettings::kPrivacyPolicyAddress);
}

void MenuController::ClickWebsite() {
  PlayTap();
  App().OpenAddress(ServiceSettings::kWikiAddress);
}

void MenuController::QuitGame() {
  // Saved before the quit request, so the current settings are written first.
  ConfigManager::SaveConfig();
  // Without an advert layer there is no banner to let go of.
  if (CASManager* ads = CASManager::Instance.Get()) ads->DisposeBanner();
  App().Quit();
}
