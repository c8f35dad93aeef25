// The fishing controller: set-up, rod handling, the pictures of the rod and
// the float, the reel speed and the per-frame loop.

#include "fishing/FishingManager.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "fishing/FishingGear.h"
#include "fishing/FishingPlaceController.h"
#include "fishing/FishingPlaceScene.h"
#include "locations/LocationsData.h"
#include "panel/PlayerPanelController.h"
#include "persistence/ConfigManager.h"
#include "rules/GameRandom.h"
#include "shell/GameManager.h"
#include "shell/ui/PanelStack.h"
#include "shell/ui/ScreenRatioBands.h"
#include "shell/ui/WorldUnits.h"

namespace {

using State = FishingManager::FishingState;
using Type = FishingManager::FishingType;

// Dialogs closed here may be waiting hidden in the fishing place's stack.
void Show(engine::GameObject* o, bool shown) {
  // A missing scene element is skipped here, so callers can pass any lookup result unchecked. The
  // test has to come first, because the closing branch dereferences the pointer.
  if (o == nullptr) return;
  if (shown) {
    o->SetActive(true);
  } else {
    ui::ClosePanel(*o);
  }
}

// A missing object counts as not shown.
bool Shown(const engine::GameObject* o) { return o != nullptr && o->ActiveSelf(); }

// Null passes through: a missing object, like an object without a label, gives a null label.
engine::Label* LabelOf(engine::GameObject* o) { return o != nullptr ? o->GetComponent<engine::Label>() : nullptr; }

}  // namespace

// ---- helpers

engine::GameObject* FishingManager::Obj(std::string_view name) const {
  // root_ stays null until Awake has claimed the instance, so a lookup before that finds nothing.
  return root_ != nullptr ? root_->FindDescendant(name) : nullptr;
}

// The rods button's badge on the player panel.
void FishingManager::SetRodBadge(const std::string& text) {
  if (PlayerPanelController* panel = PlayerPanelController::Instance.Get()) panel->UpdateRodButton(text);
}

void FishingManager::PlayTap() {
  if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlaySound("Tap", 1);
}

void FishingManager::Queue(std::string_view key) { GameManager::CreateMessage(GameManager::GetTranslate(key)); }

void FishingManager::PlayClip(const AudioClip& clip) {
  if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlaySound(clip, 1);
}

// The handler is added to the button's click list, not put in place of an earlier one, so binding
// the same button twice would run the action twice per tap. A missing button, or an object without
// a Button component, is skipped.
void FishingManager::BindButton(engine::GameObject* button, std::function<void()> handler) {
  if (button == nullptr) return;
  if (auto* b = button->GetComponent<engine::Button>()) b->onClick.Add(std::move(handler));
}

// Undoes SetMarkerScenePosition: takes the canvas centre and the lift off the drawn position, then
// divides by the units per scene unit. With a viewLift of 100, a marker drawn 100 canvas units
// above the centre reads as scene (0, 0). Both methods must treat the lift alike, or the marker
// would drift each time it is read and written back.
engine::Vec2 FishingManager::MarkerScenePosition() const {
  const engine::Vec2 centre = App().CanvasSize() * 0.5f + engine::Vec2{0, viewLift};
  return (r_.fishingPlaceTransform->WorldPosition() - centre) * (1.0f / kWorldUnit);
}

// Adds the lift back, so the marker is drawn on the raised water while callers go on working in
// unlifted scene units.
void FishingManager::SetMarkerScenePosition(engine::Vec2 scene) {
  const engine::Vec2 centre = App().CanvasSize() * 0.5f + engine::Vec2{0, viewLift};
  r_.fishingPlaceTransform->SetWorldPosition(centre + scene * kWorldUnit);
}

// Leaves viewLift out on purpose of its callers: the result is where the point lies in the scene,
// as the depth lookup in Update needs it, not the pixel where the marker is drawn.
engine::Vec2 FishingManager::SceneToScreen(engine::Vec2 scene) const {
  const engine::Vec2 centre = App().CanvasSize() * 0.5f;
  return App().CanvasToScreen(centre + scene * kWorldUnit);
}

// The lift is in canvas units, so the touch is converted to the canvas first, lowered there and
// converted back. Subtracting it from screen pixels would be wrong at any scale other than one to
// one.
engine::Vec2 FishingManager::TouchToScreen(engine::Vec2 touched) const {
  return App().CanvasToScreen(App().ScreenToCanvas(touched) - engine::Vec2{0, viewLift});
}

// Reads the position in the marker's own geometry, with neither the canvas centre nor the lift
// taken out, so it must not be mixed with MarkerScenePosition.
engine::Vec2 FishingManager::MarkerAnchored() const { return r_.fishingPlaceTransform->geometry.position; }

// ---- set-up

void FishingManager::Awake() {
  // An instance that fails to claim the slot keeps a null root_, which makes Start leave before
  // set-up.
  if (!Instance.Claim(*this)) return;
  root_ = &Object();
}

void FishingManager::Start() {
  // A stand-in without the scene's elements has nothing to set up.
  if (Instance.Get() != this || root_ == nullptr) return;
  // In any other scene setUp_ stays false, so Update does nothing there, while GetRod can still be
  // called and answers with a message.
  if (GameManager::GetCurrentSceneName() != GameManager::SCENE_FISHING_PLACE) return;
  SetUp();
}

void FishingManager::SetUp() {
  // A fishing place never starts with a line out: only a fault leaves one.
  if (fishingState != State::NoRod) {
    engine::Log::Write("[Fishing] state " + std::to_string(static_cast<int>(fishingState)) +
                       " at the start of the fishing place; starting with no rod");
    // The state is static and outlives the scene, so a value left from an earlier visit has to be
    // cleared here, before the first Update acts on it.
    fishingState = State::NoRod;
  }
  // Also static: a press left over from before would make the first Update start reeling.
  ButtonKatuhaManager::_pressed = false;

  // Each lookup may come back null, and most later uses go through helpers that accept that.
  const auto find = [this](const char* name) { return Obj(name); };
  r_.oRodFeeder = find("oRodFeeder");
  r_.oRodPoplavok = find("oRodPoplavok");
  r_.oRodSpining = find("oRodSpining");
  r_.fishingPlacePoint = find("fishingPlacePoint");
  r_.oSuccessPanel = find("oSuccessPanel");
  r_.oDepthmeter = find("oDepthmeter");
  r_.oSleepPanel = find("oSleepPanel");
  r_.oQuest = find("oQuest");
  r_.oAskRating = find("oAskRating");
  r_.oScale = find("oScale");
  r_.oRepair = find("oRepair");
  r_.oDailyBonus = find("oDailyBonus");
  r_.btnKatuha = find("btnKatuha");
  r_.btnTakeFish = find("btnTakeFish");
  r_.btnOutFish = find("btnOutFish");
  r_.btnDoNazivka = find("btnDoNazivka");
  r_.btnShareFish = find("btnShareFish");
  r_.btnMoveScreenLeft = find("btnMoveScreenLeft");
  r_.btnMoveScreenRight = find("btnMoveScreenRight");
  r_.btnSleepInCar = find("btnSleepInCar");
  r_.btnMoveFishToCar = find("btnMoveFishToCar");
  r_.btnRepair = find("btnRepair");
  r_.btnCloseRepair = find("btnCloseRepair");
  r_.btnStopRest = find("btnStopRest");
  r_.btnRodOff = find("btnRodOff");
  r_.btnSpinSpeed = find("btnSpinSpeed");
  r_.imgFish = find("imgFish");
  r_.txtSpinText = LabelOf(find("txtSpinText"));
  r_.txtDepth = LabelOf(find("txtDepth"));
  r_.txtDepthPro = LabelOf(find("txtDepthPro"));
  r_.txtFish = LabelOf(find("txtFish"));
  r_.txtFishPro = LabelOf(find("txtFishPro"));
  r_.txtFishComment = LabelOf(find("txtFishComment"));
  r_.txtFishCommentPro = LabelOf(find("txtFishCommentPro"));
  if (auto* ps = find("psRest")) r_.psRest = ps->GetComponent<engine::ParticleEffect>();

  // 1. The rod-off button by the screen's shape, clear of the panel's bottom row.
  rodOffBtnY = FishingPlaceRodOffY(GameManager::fScreenRatio) +
               FishingPlaceRodOffLift(App(), GameManager::fScreenRatio);
  r_.btnRodOff->geometry.position = {-400, rodOffBtnY};
  // Must be set before the marker is placed or read, since both scene conversions use it.
  viewLift = FishingPlaceViewLift(App());

  // 2. Four bases have their shore further down the screen.
  const int base = GameManager::gUserData.UserCurrentBase;
  if (base == LocationsData::LOC_DUNAJ || base == LocationsData::LOC_LAKE_TEXOMA ||
      base == LocationsData::LOC_ALASKA || base == LocationsData::LOC_BAGAMY) {
    // Scene y points up from the canvas centre, so this moves the limit from 0.4 above the centre
    // to 0.6 below it.
    fBeregLimitTop = -0.6f;
  }

  // 3. The arrows by the aspect class.
  float naviX = 360;
  switch (GameManager::screenAspect) {
    case GameManager::ScreenAspect::Wide: naviX = 500; break;
    case GameManager::ScreenAspect::Normal: naviX = 400; break;
    case GameManager::ScreenAspect::Tall: naviX = 380; break;
    default: naviX = 360; break;
  }
  // The same distance on both sides of the centre: on a wide screen the arrows stand at -500 and
  // 500.
  r_.btnMoveScreenLeft->geometry.position.x = -naviX;
  r_.btnMoveScreenRight->geometry.position.x = naviX;
  Show(r_.btnMoveScreenLeft, true);
  Show(r_.btnMoveScreenRight, true);

  // 4. Pearls owned before the pearl statistic existed.
  ConfigData& user = GameManager::gUserData;
  // Fills the statistic only while it is still zero, so a count already under way is not
  // overwritten. Without a statistics record nothing is copied.
  if (user.UserStatistics && user.UserKladSum > 0 && user.UserStatistics->iTotalPearls == 0) {
    user.UserStatistics->iTotalPearls = static_cast<std::int32_t>(user.UserKladSum);
  }

  // 5. and 6.
  if (r_.txtSpinText != nullptr) r_.txtSpinText->text = std::to_string(user.FishingSpeed + 1);
  r_.imgCastPoint = find("imgCastPoint") != nullptr ? find("imgCastPoint")->GetComponent<engine::Image>() : nullptr;
  r_.animatorPop = find("animatorPop") != nullptr ? find("animatorPop")->GetComponent<engine::Animator>() : nullptr;
  // Two names for one object: hiding fishingPlacePoint in HideRod hides the very marker that the
  // scene conversions read and move.
  r_.fishingPlaceTransform = r_.fishingPlacePoint;
  r_.arrowTransform = find("oScaleArrow");

  // 7. Fixed labels.
  const auto pair = [this](const char* holder, const char* plain, const char* rtl, std::string_view key, bool bold) {
    // Captions come in two labels, a plain one and a right-to-left one, found by path under the
    // holder. If the holder is missing the pair is skipped; the other captions are still set.
    engine::GameObject* o = Obj(holder);
    if (o == nullptr) return;
    GameManager::LocalizeUniversal(LabelOf(o->Find(plain)), LabelOf(o->Find(rtl)), GameManager::GetTranslate(key),
                                   bold);
  };
  pair("btnTakeFish", "Text", "TextPro", "FISH_IN_THE_BUSKET", true);
  pair("btnOutFish", "Text", "TextPro", "FISH_RELEASE", true);
  pair("btnDoNazivka", "Text", "TextPro", "FISH_TO_BAIT", true);
  pair("oSleepPanel", "Header/Text", "Header/TextPro", "LBL_YOU_ARE_REST", true);
  pair("btnSleepInCar", "Text", "TextPro", "BTN_SLEEP_IN_CAR", true);
  pair("btnMoveFishToCar", "Text", "TextPro", "BTN_MOVE_FISH_TO_CAR", false);
  // The task and daily-bonus panels' buttons carry their caption.
  pair("oQuest", "btnOk/Text", "btnOk/TextPro", "OK", true);
  pair("oDailyBonus", "Button/Text", "Button/TextPro", "OK", true);
  GameManager::LocalizeUniversal(LabelOf(find("txtRepairHeader")), LabelOf(find("txtRepairHeaderPro")),
                                 GameManager::GetTranslate("MESSAGE"), true);
  GameManager::LocalizeUniversal(LabelOf(find("txtRepair")), LabelOf(find("txtRepairPro")),
                                 GameManager::GetTranslate("LBL_REPAIR_NEED"), false);

  // 8. Buttons. The catch's own buttons (keep, release, bait, share, the car)
  // are bound by the catch screens.
  auto* place = FishingPlaceController::Instance.Get();
  // The left arrow calls MoveScreenRight and the right arrow MoveScreenLeft. The place controller
  // is looked up once, at set-up, so if there was none at that moment both arrows do nothing.
  BindButton(r_.btnMoveScreenLeft, [place] {
    if (place != nullptr) place->MoveScreenRight();
  });
  BindButton(r_.btnMoveScreenRight, [place] {
    if (place != nullptr) place->MoveScreenLeft();
  });
  BindButton(r_.btnSpinSpeed, [this] {
    PlayTap();
    // A reference into the user data, so the new setting is in place before UpdateReelSpeedLabel
    // reads it back. The value steps 0, 1, 2 and back to 0, shown to the player as 1, 2, 3.
    int& speed = GameManager::gUserData.FishingSpeed;
    speed = speed == 2 ? 0 : speed + 1;
    UpdateReelSpeedLabel();
  });
  if (r_.oDailyBonus != nullptr) {
    BindButton(r_.oDailyBonus->Find("Button"), [this] {
      PlayTap();
      Show(r_.oDailyBonus, false);
    });
  }
  if (r_.oQuest != nullptr) {
    BindButton(r_.oQuest->Find("btnOk"), [this] {
      PlayTap();
      Show(r_.oQuest, false);
    });
  }
  // The repair button and the repair panel trade places: opening the panel hides the button, and
  // closing it brings the button back.
  BindButton(r_.btnRepair, [this] {
    PlayTap();
    Show(r_.btnRepair, false);
    Show(r_.oRepair, true);
  });
  BindButton(r_.btnCloseRepair, [this] {
    PlayTap();
    Show(r_.btnRepair, true);
    Show(r_.oRepair, false);
  });
  BindButton(r_.btnStopRest, [this] { StopRest(); });
  BindButton(r_.btnRodOff, [this] {
    PlayTap();
    HideRod();
  });
  SetUpCatch();
  // Set last, because Update returns until this is true and relies on the elements found above.
  setUp_ = true;
}

// ---- rod handling

void FishingManager::GetRod(FishingType type) {
  // A rod can be taken or swapped with no rod out or with one merely in hand. In any other state
  // the call changes nothing and the player is told to reel in first.
  if (fishingState != State::NoRod && fishingState != State::RodTaked) {
    PlayTap();
    Queue("MSG_DO_USE_KATUHA_BEFORE");
    return;
  }
  Rgba tint;
  if (type == Type::Poplavok) {
    Show(r_.oRodFeeder, false);
    Show(r_.oRodSpining, false);
    Show(r_.btnSpinSpeed, false);
    oRod = r_.oRodPoplavok;
    tint = colorRodPop;
  } else if (type == Type::Feeder) {
    Show(r_.oRodPoplavok, false);
    Show(r_.oRodSpining, false);
    Show(r_.btnSpinSpeed, false);
    oRod = r_.oRodFeeder;
    tint = colorRodFeeder;
  } else {
    Show(r_.oRodFeeder, false);
    Show(r_.oRodPoplavok, false);
    // The speed button belongs to the spinning rod, and even then it appears only if the user data
    // enables it.
    Show(r_.btnSpinSpeed, GameManager::gUserData.UserBtnSpinSpeed);
    oRod = r_.oRodSpining;
    tint = colorRodSpin;
  }
  colorCurrentRod = tint;
  if (auto* picture = oRod->GetComponent<engine::Image>()) picture->color = tint.ToColor();
  auto* rodObject = oRod->GetComponent<RodObject>();
  // The handle and its animator may end up null. DrawRod and Update allow for that, so a rod
  // picture without a RodObject still works, just without a turning reel.
  oReelHandle = rodObject != nullptr ? rodObject->handler : nullptr;
  animatorRod = oRod->GetComponent<engine::Animator>();
  animatorReel = oReelHandle != nullptr ? oReelHandle->GetComponent<engine::Animator>() : nullptr;
  rodAudioSource = oRod->GetComponent<engine::AudioSource>();
  PlayTap();

  // Away from the water the fields above already point at the new rod, but it is not drawn, and
  // fishingType and fishingState keep their values.
  if (GameManager::GetCurrentSceneName() == GameManager::SCENE_FISHING_PLACE) {
    DrawRod("taked");
    Show(r_.btnRodOff, true);
    HideNaviButtons();
    fishingType = type;
    // Zero experience marks a player who still needs the hint to cast.
    if (GameManager::gUserData.UserExp == 0) Queue("MSG_TUTORIAL_DO_CAST");
    fishingState = State::RodTaked;
  } else {
    Queue("MSG_CANNOT_FISHING_WITHOUT_WATER");
  }
}

void FishingManager::HideRod() {
  // The rod cannot be put away during a bite, while a fish is being pulled in or while the catch
  // is on show. From other states, including a wait for a bite, it can; Update then ignores the
  // pending bite times because the state is NoRod.
  if (Shown(r_.oSuccessPanel) || fishingState == State::Bite || fishingState == State::PullFish) return;
  Show(oRod, false);
  // Has to come before ShowNaviButtons, which returns unless the state is NoRod; otherwise the
  // arrows would stay hidden.
  fishingState = State::NoRod;
  Show(r_.fishingPlacePoint, false);
  Show(r_.btnRodOff, false);
  Show(r_.btnKatuha, false);
  Show(r_.btnSpinSpeed, false);
  ShowNaviButtons();
  SetRodBadge("");
}

void FishingManager::ShowNaviButtons() {
  if (fishingState != State::NoRod) return;
  Show(r_.btnMoveScreenLeft, true);
  Show(r_.btnMoveScreenRight, true);
}

void FishingManager::HideNaviButtons() {
  Show(r_.btnMoveScreenLeft, false);
  Show(r_.btnMoveScreenRight, false);
}

float FishingManager::GetRodDrawingStart() {
  // One height per screen-ratio band, in the order Pick expects. Fewer bands than values would not
  // compile, but an added band would silently get 0, so extend the list together with kBandCount.
  static constexpr std::array<float, ScreenRatioBands::kBandCount> kRodY = {-300, -270, -210, -180, -170};
  return ScreenRatioBands::Pick(GameManager::fScreenRatio, kRodY);
}

void FishingManager::ResetRodAnimation() {
  if (animatorRod == nullptr) return;
  // The poses are separate flags in the animator, so all are cleared before one is set; otherwise
  // two could be true at once. A pose added to DrawRod must be added here too.
  for (const char* p : {"Taked", "DoCast", "PullEmpty", "Wait", "Bite1", "Bite2"}) animatorRod->SetBool(p, false);
}

void FishingManager::DrawRod(std::string_view sType) {
  if (oRod == nullptr) return;
  // Raised where its butt and reel would lie under the panel's bottom row
  // (short screens, the banner's strip kept free).
  const float y = GetRodDrawingStart();
  // Position and mirroring are applied on each call, whatever the pose, so a change of
  // bRodFromLeftSide shows at the next draw. From the right the rod stands at x 156 with its x
  // scale at -1.
  oRod->geometry.position = {bRodFromLeftSide ? -156.0f : 156.0f, y + FishingPlaceRodLift(App(), y)};
  oRod->geometry.scale = {bRodFromLeftSide ? 1.0f : -1.0f, 1.0f};
  // The one pose that makes the rod visible, and it hides the reel handle. The others just switch
  // animator flags, so a rod has to be drawn as "taked" before they can be seen.
  if (sType == "taked") {
    Show(oRod, true);
    ResetRodAnimation();
    if (animatorRod != nullptr) animatorRod->SetBool("Taked", true);
    Show(oReelHandle, false);
    return;
  }
  static constexpr std::pair<std::string_view, const char*> kPoses[] = {
      {"do_cast", "DoCast"}, {"pull_empty", "PullEmpty"}, {"wait", "Wait"}, {"bite1", "Bite1"}, {"bite2", "Bite2"}};
  // A name not in the table moves the rod but leaves its current pose running.
  for (const auto& [pose, parameter] : kPoses) {
    if (sType != pose) continue;
    ResetRodAnimation();
    if (animatorRod != nullptr) animatorRod->SetBool(parameter, true);
  }
}

void FishingManager::ResetPopAnimation() {
  if (r_.animatorPop == nullptr) return;
  for (const char* p : {"Idle", "IdleLie", "SimpleDown", "MultiDown"}) r_.animatorPop->SetBool(p, false);
}

// Clears the other float flags first, so that just the requested one is true.
void FishingManager::PlayPopAnimation(std::string_view nameAnimation) {
  ResetPopAnimation();
  if (r_.animatorPop != nullptr) r_.animatorPop->SetBool(nameAnimation, true);
}

void FishingManager::DotColour() {
  if (r_.imgCastPoint != nullptr) {
    r_.imgCastPoint->color = (GameManager::gUserData.UserColorDot ? colorColor : colorWhite).ToColor();
  }
}

void FishingManager::DrawFishPoint() {
  if (fishingType == Type::Poplavok) {
    // The float's point stays white whatever UserColorDot says; that setting applies to the other
    // two rod types.
    if (r_.imgCastPoint != nullptr) r_.imgCastPoint->color = colorWhite.ToColor();
    // Compares the depth set on the tackle with the water's depth at the marker. Set to 150 over
    // 120 the float lies flat; at exactly 120 it stands. ffFishingDepth must therefore be up to
    // date before this runs, as it is in Update.
    PlayPopAnimation(GameManager::gUserData.FishingDepth > static_cast<float>(ffFishingDepth) ? "IdleLie" : "Idle");
  } else {
    DotColour();
    ResetPopAnimation();
  }
}

void FishingManager::CalculateReelSpeed(bool bRecomputeBite) {
  const int speed = GameManager::gUserData.FishingSpeed;
  // Settings 0 and 1 give the slow and normal speeds, by default 0.1 and 0.14; any other value
  // counts as fast, 0.2. The speed is stored before ComputeBite is called.
  fReelSpeed = speed == 0 ? fReelSpeedSlow : speed == 1 ? fReelSpeedNormal : fReelSpeedFast;
  if (bRecomputeBite) ComputeBite();
}

void FishingManager::UpdateReelSpeedLabel() {
  if (r_.txtSpinText != nullptr) r_.txtSpinText->text = std::to_string(GameManager::gUserData.FishingSpeed + 1);
  // Just a spinning rod still waiting for its strike takes the new speed at once. During a bite
  // fReelSpeed holds the reel's Power, set by FireBite, and a tap on the button must not replace
  // it.
  if (fishingType == Type::Spinning && fishingState == State::WaitingForStrike) CalculateReelSpeed(true);
}

void FishingManager::ShowDepth(int depth) {
  GameManager::LocalizeUniversal(r_.txtDepth, r_.txtDepthPro, GetDepth(depth), false);
  Show(r_.oDepthmeter, true);
}

// ---- the per-frame loop

void FishingManager::FireBite() {
  ConfigData& user = GameManager::gUserData;
  if (user.UserVibrate) App().Vibrate();
  // Each bite shows without its sound: the feeder's tip quivers, the float
  // goes under, the spinning rod bows to the strike.
  const char* bitePose = ppFishLenght > static_cast<float>(iBigFishLenght) ? "bite2" : "bite1";
  if (fishingType == Type::Feeder) {
    PlayClip(sndBell);
    DrawRod(bitePose);
  } else if (fishingType == Type::Poplavok) {
    // The float picks its animation by the same length limit as the rod poses. The comparison is
    // strict, so with the default limit of 40 a 40 cm fish plays MultiDown and a 41 cm one
    // SimpleDown.
    PlayClip(sndPoplavok);
    PlayPopAnimation(ppFishLenght > static_cast<float>(iBigFishLenght) ? "SimpleDown" : "MultiDown");
  } else {
    PlayClip(sndFriktion);
    // From the strike on, the reel in use sets the speed instead of the chosen setting; with no
    // reel it is 0.
    fReelSpeed = FishingGear::GetActiveReelPower(FishingGear::Spinning);
    DrawRod(bitePose);
  }
  // Clears the bite that has just fired; Update reads a zero ppNextBiteTime as no bite due.
  ppNextBiteTime = 0;
  ppSpinningStrikeAfterSec = 0;
  // Spinning uses up no bait and gets no time limit for the strike.
  if (fishingType != Type::Spinning) {
    BaitConsumption();
    if (user.UserLevel > 1) {
      // The moment the strike window closes, on the same game clock Update compares with: a bite
      // at 100 with a draw of 5 is lost from 105 on. At level 1 no window is set here.
      ppNextAfterBiteTime = static_cast<float>(App().Time().GameTime()) + static_cast<float>(StaticUtils::GetRandom(5, 6));
    }
  }
  // The rest of the same Update sees the new state, so the fight's steps start in the frame of the
  // bite.
  fishingState = State::Bite;
}

void FishingManager::Update() {
  if (!setUp_) return;
  // Feeder and float bites are due at a moment on this clock. The spinning strike instead counts
  // seconds left, and fires once they are at or below zero.
  const float now = static_cast<float>(App().Time().GameTime());

  // 1. The bite.
  if ((fishingState == State::WaitingForBite && now >= ppNextBiteTime && ppNextBiteTime != 0) ||
      (fishingState == State::WaitingForStrike && ppSpinningStrikeAfterSec <= 0)) {
    FireBite();
  }
  // 2. A strike window that ran out loses the fish silently.
  if (fishingType != Type::Spinning && fishingState == State::Bite && now >= ppNextAfterBiteTime &&
      ppNextAfterBiteTime != 0) {
    // The fish is gone but the line is still out, so the state is PullEmpty and not NoRod. Having
    // left Bite, this same frame also hides the tension scale below.
    fishingState = State::PullEmpty;
    if (fishingType == Type::Poplavok) PlayPopAnimation("IdleLie");
    // The fish has let go: the feeder's tip stops quivering.
    if (fishingType == Type::Feeder) DrawRod("wait");
  }
  // 3. and 4. The fight's own steps.
  if (fishingState == State::Bite && !ButtonKatuhaManager::_pressed) ReleaseSway();
  if (fishingState == State::Bite) {
    GaugeAndRedZone();
  } else {
    // Runs in each frame without a bite, so whatever ends a fight need not hide the scale itself.
    Show(r_.oScale, false);
  }

  // 5. Reeling.
  if (ButtonKatuhaManager::_pressed) {
    if (oReelHandle != nullptr && !oReelHandle->ActiveSelf()) oReelHandle->SetActive(true);
    // Called once per frame for as long as the button is held.
    UseKatuha();
    if (animatorReel != nullptr) animatorReel->SetBool("Do", true);
    // Restarted whenever it has run out, which keeps the reel sounding while the button is held.
    if (rodAudioSource != nullptr && !rodAudioSource->IsPlaying()) {
      if (rodAudioSource->clip != sndReel.name) rodAudioSource->clip = sndReel.name;
      rodAudioSource->SetVolume(0.5f);
      rodAudioSource->Play();
    }
    // Everything below waits for the button to be let go: a bait that was pulled gets its new
    // depth and bite once reeling stops, not in every frame of it.
    return;
  }

  // 6. The button is up.
  if (animatorReel != nullptr) animatorReel->SetBool("Do", false);
  if (oReelHandle != nullptr && oReelHandle->ActiveSelf()) oReelHandle->SetActive(false);
  if (rodAudioSource != nullptr && rodAudioSource->IsPlaying()) rodAudioSource->Stop();

  // An absent inventory counts as having no depthmeter.
  const bool depthmeter = GameManager::gUserData.UserInventory && GameManager::gUserData.UserInventory->HasDepthmeter;
  if (fishingState == State::PullBait) {
    // The depth of the cell under the marker, found as a touch there would be.
    ffFishingDepth = LocationsData::GetNewDepth(SceneToScreen(MarkerScenePosition()),
                                                FishingPlaceController::ScreenOffsetNow());
    // The depth is read first because DrawFishPoint compares the float's setting with it. The
    // state change at the end of this branch makes all of it happen once per release.
    ComputeBite();
    DrawFishPoint();
    DrawRod("wait");
    if (depthmeter) ShowDepth(ffFishingDepth);
    fishingState = State::WaitingForBite;
  } else if (fishingState == State::WaitingForStrike) {
    DrawRod("wait");
    // The depth is looked up when the meter is not yet on screen, not in every frame; while it
    // stays open the shown value is left as it is.
    if (depthmeter && !Shown(r_.oDepthmeter)) {
      ffFishingDepth = LocationsData::GetNewDepth(SceneToScreen(MarkerScenePosition()),
                                                  FishingPlaceController::ScreenOffsetNow());
      ShowDepth(ffFishingDepth);
    }
  } else if (fishingState == State::Bite && fScaleValue > 0) {
    // With the button up during a bite the tension drops frame by frame, and stops being lowered
    // once it reaches zero.
    GaugeFall();
  }
}
