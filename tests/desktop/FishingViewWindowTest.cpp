// What a player sees at the water, with the sound off, in the window with
// the generated art: the rod in hand, the cast in flight, the splash, the
// line while waiting, a bite on each rod, the line reddening while reeled in
// the red zone, the catch panel. Each state is a screenshot under the build
// folder's tests/, and each is measured: the line's own pixels where the
// drawing put it, the float's bright tip, the frames the animators chose.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "Shot.h"
#include "GameWindowFixture.h"
#include "catalogs/FD.h"
#include "engine/Media.h"
#include "fishing/FishingManager.h"
#include "fishing/FishingPlaceController.h"
#include "fishing/FishingPlaceView.h"
#include "locations/LocationsData.h"
#include "panel/PlayerPanelController.h"
#include "shell/GameManager.h"

namespace {

using engine::desktop::DrawnFrame;
using engine::desktop::DrawnLine;
using qmtest::Shot;
using State = FishingManager::FishingState;
using Type = FishingManager::FishingType;

class FishingViewWindow : public qmtest::GameWindowFixture {
 protected:
  std::filesystem::path AssetFolder() const override { return QM_ASSET_DIR; }
  void SetUp() override {
    FishingManager::fishingState = State::NoRod;
    FishingManager::fishingType = Type::Feeder;
    qmtest::GameWindowFixture::SetUp();
    if (HasFatalFailure()) return;
    std::string why;
    ASSERT_TRUE(App().Resources().LoadManifest(QM_ASSET_DIR, &why)) << why;
    UseAspect({"16:9 large", 540, 960});
    ConfigData& user = GameManager::gUserData;
    user.UserTutorial = Tutorial();
    user.UserStatistics->iTotalFishCount = 3;
    LocationsData::LoadCurrentLocation();
    GoTo("3_FishingPlace");
    view_ = App().Find("FishingPlace")->GetComponent<FishingPlaceView>();
  }
  void TearDown() override {
    ButtonKatuhaManager::_pressed = false;
    FishingManager::fishingState = State::NoRod;
    qmtest::GameWindowFixture::TearDown();
  }

  // Whether the visit runs the first-run tutorial; past it by default.
  virtual bool Tutorial() const { return false; }

  template <class Done>
  void RunUntil(Done done, int maxFrames) {
    for (int i = 0; i < maxFrames && !done(); ++i) App().RunFrame();
    ASSERT_TRUE(done()) << "not reached in " << maxFrames << " frames";
  }

  engine::GameObject& Place(const char* name) { return *App().Find("FishingPlace")->FindDescendant(name); }
  FishingManager& Fishing() { return *FishingManager::Instance.Get(); }
  void ClickAtCanvas(engine::Vec2 canvas) {
    const engine::Vec2 at = App().CanvasToScreen(canvas);
    Backend().QueuePointer({engine::PointerInput::Kind::Down, at});
    Backend().QueuePointer({engine::PointerInput::Kind::Up, at});
    App().RunFrame();
  }
  // The first rod through the panel's buttons, as a player takes it.
  void TakeFeeder() {
    ClickMiddle(*App().Find("PlayerPanel/panelBottomIcons/btnRods"));
    App().RunFrames(10);  // the tab comes up
    ClickMiddle(*App().Find("PlayerPanel/panelsArea/panelRods/oPanelRodFeeder/btnTakeRodFeeder"));
    ASSERT_EQ(FishingManager::fishingState, State::RodTaked);
    ASSERT_EQ(FishingManager::fishingType, Type::Feeder);
  }
  // Another through the panel's take-rod step.
  void TakeRod(Type type) {
    PlayerPanelController& panel = *PlayerPanelController::Instance.Get();
    if (panel.openPanel != PlayerPanelController::PlayerPanel::Rods) {
      panel.TogglePanel(PlayerPanelController::PlayerPanel::Rods);
    }
    panel.GetRod(type);
    App().RunFrame();
    ASSERT_EQ(FishingManager::fishingType, type);
  }
  // The far water row, in the screen's middle column.
  engine::Vec2 FarWater() { return {540, 920.0f / 1920.0f * App().CanvasSize().y}; }
  void Reel(bool down) {
    const engine::Vec2 at = App().CanvasToScreen(Place("btnKatuha").WorldPosition());
    Backend().QueuePointer({down ? engine::PointerInput::Kind::Down : engine::PointerInput::Kind::Up, at});
    App().RunFrame();
  }

  // The screenshot of a state, and the record of its drawing.
  struct Look {
    std::unique_ptr<Shot> shot;
    DrawnFrame frame;
  };
  Look Take(const std::string& name) {
    const auto file = std::filesystem::path(QM_BINARY_DIR) / "tests" / ("fishing-view-" + name + ".png");
    Look look;
    look.frame = Draw(file);
    look.shot = std::make_unique<Shot>(file);
    EXPECT_TRUE(look.shot->Ok()) << name;
    // Every text of the state passes the label audit.
    EXPECT_THAT(qmtest::TextProblems(App(), look.frame), testing::IsEmpty()) << name;
    return look;
  }
  static const DrawnLine* LineOf(const DrawnFrame& frame) {
    for (const DrawnLine& line : frame.lines) {
      if (line.path.ends_with("/oFishingLine")) return &line;
    }
    return nullptr;
  }
  static std::string SpriteOf(const DrawnFrame& frame, const std::string& pathEnd) {
    for (const auto& image : frame.images) {
      if (image.path.ends_with(pathEnd)) return image.sprite;
    }
    return {};
  }
  // The line is drawn from the rod tip to `end` (canvas), and its pixels
  // along the way are of its colour.
  void ExpectLineDrawn(const Look& look, engine::Vec2 end, const char* when) {
    SCOPED_TRACE(when);
    const DrawnLine* line = LineOf(look.frame);
    ASSERT_NE(line, nullptr) << "no line drawn";
    const auto window = [&](engine::Vec2 canvas) {
      const engine::Vec2 s = App().CanvasToScreen(canvas);
      return engine::desktop::PixelPoint{s.x, static_cast<float>(App().Screen().height) - s.y};
    };
    const auto near = [](engine::desktop::PixelPoint a, engine::desktop::PixelPoint b) {
      return std::hypot(a.x - b.x, a.y - b.y) < 2;
    };
    EXPECT_TRUE(near(line->points.front(), window(view_->RodTip())));
    EXPECT_TRUE(near(line->points.back(), window(end)));
    const SDL_Color ink{static_cast<Uint8>(line->r * 255), static_cast<Uint8>(line->g * 255),
                        static_cast<Uint8>(line->b * 255), 255};
    int inked = 0, probed = 0;
    for (std::size_t i = 2; i + 2 < line->points.size(); i += 2) {
      const auto p = line->points[i];
      // The rod or the float may lie over the line's ends; its run between them is open water.
      ++probed;
      if (Shot::Near(look.shot->At(static_cast<int>(p.x), static_cast<int>(p.y)), ink, 40)) ++inked;
    }
    EXPECT_GE(inked * 10, probed * 8) << inked << " of " << probed << " points of the line show its colour";
  }
  // Pixels of the float's glowing tip inside the float's box.
  int FloatTipPixels(const Look& look) {
    int count = 0;
    for (const auto& image : look.frame.images) {
      if (!image.path.ends_with("/animatorPop")) continue;
      for (int y = static_cast<int>(image.box.y0); y < static_cast<int>(image.box.y1); ++y) {
        for (int x = static_cast<int>(image.box.x0); x < static_cast<int>(image.box.x1); ++x) {
          if (Shot::Near(look.shot->At(x, y), SDL_Color{0xFF, 0x4A, 0x14, 255}, 60)) ++count;
        }
      }
    }
    return count;
  }
  void Bite(float length) {
    FishingManager::ppFishLenght = length;
    FishingManager::ppNextBiteTime = static_cast<float>(App().Time().GameTime());
    FishingManager::ppSpinningStrikeAfterSec = 0;
    App().RunFrame();
    ASSERT_EQ(FishingManager::fishingState, State::Bite);
    App().RunFrames(3);
  }
  void Cast() {
    ClickAtCanvas(FarWater());
    RunUntil([] { return FishingManager::fishingState != State::RodTaked; }, 40);
    App().RunFrames(20);
  }
  void PutAway() {
    FishingManager::fishingState = State::RodTaked;
    Fishing().HideRod();
    App().RunFrame();
  }

  FishingPlaceView* view_ = nullptr;
};

TEST_F(FishingViewWindow, ThePlayerSeesTheCastTheLineTheBiteAndTheFight) {
  Take("arrival");
  TakeFeeder();
  {
    const Look look = Take("rod-in-hand");
    EXPECT_EQ(SpriteOf(look.frame, "/oRodFeeder").rfind("RodFeeder", 0), 0u);
    EXPECT_EQ(LineOf(look.frame), nullptr) << "no line while nothing is in the water";
  }

  ClickAtCanvas(FarWater());
  RunUntil([this] { return view_->InFlight() && view_->FlightShare() >= 0.4f; }, 30);
  {
    const Look look = Take("in-flight");
    EXPECT_EQ(SpriteOf(look.frame, "/oCastFlight"), "FlyFeeder");
    EXPECT_EQ(SpriteOf(look.frame, "/oRodFeeder").rfind("RodFeeder_DoCast", 0), 0u);
    ExpectLineDrawn(look, Place("oCastFlight").WorldPosition(), "in flight");
  }
  RunUntil([] { return FishingManager::fishingState == State::WaitingForBite; }, 30);
  App().RunFrame();
  {
    const Look look = Take("landing");
    EXPECT_EQ(SpriteOf(look.frame, "/oSplash").rfind("Splash_Play", 0), 0u);
    ExpectLineDrawn(look, Place("fishingPlacePoint").WorldPosition(), "landing");
  }
  App().RunFrames(30);
  ExpectLineDrawn(Take("waiting"), Place("fishingPlacePoint").WorldPosition(), "waiting");

  Bite(20);
  {
    const Look look = Take("bite-feeder");
    EXPECT_EQ(SpriteOf(look.frame, "/oRodFeeder").rfind("RodFeeder_Bite1", 0), 0u);
    ExpectLineDrawn(look, Place("fishingPlacePoint").WorldPosition(), "feeder bite");
  }

  // A strong fish reeled into the red zone: the line runs red.
  FishingManager::ppFishLenght = 90;
  FishingManager::ppFishPower = 0.6f;
  FishingManager::fFishmanPower = 0.1f;
  Reel(true);
  RunUntil([this] { return Fishing().fScaleValue > 96; }, 200);
  {
    const Look look = Take("reeling-red-zone");
    const DrawnLine* line = LineOf(look.frame);
    ASSERT_NE(line, nullptr);
    EXPECT_GT(line->r, 0.9f);
    EXPECT_LT(line->g, 0.3f);
    ExpectLineDrawn(look, Place("fishingPlacePoint").WorldPosition(), "red zone");
  }
  // Then the fish tires and comes in.
  Reel(false);
  FishingManager::ppFishPower = 0;
  FishingManager::fFishmanPower = 3;
  Fishing().fScaleValue = 0;
  Reel(true);
  RunUntil([this] { return Place("oSuccessPanel").ActiveInHierarchy(); }, 300);
  Reel(false);
  {
    const Look look = Take("catch-panel");
    EXPECT_EQ(LineOf(look.frame), nullptr) << "the line is in once the fish is landed";
  }
  // Kept; the day's first catch also brought the daily bonus, closed as a player closes it.
  ClickMiddle(Place("btnTakeFish"));
  if (Place("oDailyBonus").ActiveInHierarchy()) ClickMiddle(*Place("oDailyBonus").Find("Button"));
  ASSERT_FALSE(Place("oSuccessPanel").ActiveInHierarchy());
  PutAway();

  // The float: it stands tall with its bright tip while waiting, and a bite dips it.
  TakeRod(Type::Poplavok);
  Cast();
  {
    const Look look = Take("waiting-float");
    EXPECT_GT(FloatTipPixels(look), 60);
    ExpectLineDrawn(look, Place("fishingPlacePoint").WorldPosition(), "float waiting");
  }
  Bite(20);
  {
    const Look look = Take("bite-float");
    EXPECT_EQ(SpriteOf(look.frame, "/animatorPop").rfind("Poplavok_MultiDown", 0), 0u);
  }
  PutAway();

  // The spinning rod bows to the strike.
  TakeRod(Type::Spinning);
  Cast();
  Bite(20);
  {
    const Look look = Take("bite-spinning");
    EXPECT_EQ(SpriteOf(look.frame, "/oRodSpining").rfind("RodSpining_Bite1", 0), 0u);
    ExpectLineDrawn(look, Place("fishingPlacePoint").WorldPosition(), "spinning bite");
  }
  PutAway();
}

// At 4:3 the water is drawn lifted above the player panel's bottom row: a
// float cast where the nearest row is drawn lands there, and the fish is seen
// all the way in, its white point drawn above the row at the shore.
TEST_F(FishingViewWindow, AtFourThirdsTheFishIsSeenAllTheWayToTheShore) {
  UseAspect(qmtest::kWindowAspects[0]);
  Reload();
  view_ = App().Find("FishingPlace")->GetComponent<FishingPlaceView>();
  const engine::GameObject& row = *App().Find("PlayerPanel/panelBottomIcons");
  const float rowTop = row.CanvasTransform().Apply({0, row.LocalRect().y + row.LocalRect().height}).y;
  const engine::GameObject& bg = Place("ImgBg");
  const float nearRow = (FishingPlaceView::kWaterRowCentres[4] / 1920.0f - 0.5f) * bg.geometry.size.y;

  TakeRod(Type::Poplavok);
  ClickAtCanvas({540, bg.CanvasTransform().Apply({0, nearRow}).y});
  RunUntil([] { return FishingManager::fishingState == State::WaitingForBite; }, 60);
  EXPECT_EQ(Fishing().MarkerAnchored().y, LocationsData::GetScreenY(4)) << "the cast missed the row clicked";
  Bite(10);
  FishingManager::ppFishPower = 0;
  FishingManager::fFishmanPower = 1;
  Reel(true);
  RunUntil([this] { return Fishing().MarkerScenePosition().y < FishingManager::kBeregLimitBottom + 0.03f; }, 900);
  Reel(false);
  FishingManager::fFishmanPower = 0;
  App().RunFrames(2);
  ASSERT_EQ(FishingManager::fishingState, State::Bite);
  {
    const Look look = Take("shore-4x3");
    const engine::Vec2 marker = Place("fishingPlacePoint").WorldPosition();
    EXPECT_GT(marker.y, rowTop) << "the fish at the shore lies under the bottom row";
    const engine::desktop::DrawnImage* point = nullptr;
    for (const auto& image : look.frame.images) {
      if (image.path.ends_with("/imgCastPoint")) point = &image;
    }
    ASSERT_NE(point, nullptr) << "the fish's point is not drawn";
    const float rowTopPixel = static_cast<float>(App().Screen().height) - App().CanvasToScreen({0, rowTop}).y;
    EXPECT_LE(point->box.y1, rowTopPixel) << "the fish's point reaches under the bottom row";
    int white = 0;
    for (int y = static_cast<int>(point->box.y0); y < static_cast<int>(point->box.y1); ++y) {
      for (int x = static_cast<int>(point->box.x0); x < static_cast<int>(point->box.x1); ++x) {
        if (Shot::Near(look.shot->At(x, y), SDL_Color{255, 255, 255, 255}, 40)) ++white;
      }
    }
    EXPECT_GT(white, 20) << "the fish's white point is not seen at the shore";
    ExpectLineDrawn(look, marker, "at the shore");
  }
  FishingManager::fFishmanPower = 1;
  Reel(true);
  RunUntil([this] { return Place("oSuccessPanel").ActiveInHierarchy(); }, 60);
  Reel(false);
}

// A new player's visit: every hint points at what is there and is gone once followed.
class FishingTutorialWindow : public FishingViewWindow {
 protected:
  bool Tutorial() const override { return true; }

  static const engine::desktop::DrawnImage* ImageOf(const DrawnFrame& frame, const std::string& pathEnd) {
    for (const auto& image : frame.images) {
      if (image.path.ends_with(pathEnd)) return &image;
    }
    return nullptr;
  }
  // The hand is drawn and lies clear of the button it points at.
  void ExpectHandBeside(const DrawnFrame& frame, const char* hand, const std::string& target) {
    SCOPED_TRACE(hand);
    const auto* drawn = ImageOf(frame, std::string("FishingHints/") + hand);
    const auto* button = ImageOf(frame, target);
    ASSERT_NE(drawn, nullptr) << "the hand is not drawn";
    ASSERT_NE(button, nullptr) << "the button is not drawn";
    EXPECT_TRUE(drawn->box.Intersect(button->box).Empty())
        << "the hand covers " << target << ": hand [" << drawn->box.x0 << "," << drawn->box.y0 << " - "
        << drawn->box.x1 << "," << drawn->box.y1 << "] button [" << button->box.x0 << "," << button->box.y0
        << " - " << button->box.x1 << "," << button->box.y1 << "]";
  }
  void Tick() { App().RunForSeconds(FishingPlaceController::kTutorialPeriod + 0.1); }
};

TEST_F(FishingTutorialWindow, EachHintPointsFromBesideItsButtonAndGoesOnceFollowed) {
  App().RunFrames(5);
  {
    // The first message asks for the arrows.
    const Look look = Take("tutorial-arrival");
    ASSERT_NE(ImageOf(look.frame, "PlayerPanel/panelBigMessage"), nullptr);
    const std::string asked = GameManager::GetTranslate("MSG_TUTORIAL_MOVE_SCREEN");
    EXPECT_TRUE(std::any_of(look.frame.texts.begin(), look.frame.texts.end(),
                            [&](const auto& t) { return t.text == asked; }));
  }
  ClickMiddle(*App().Find("PlayerPanel/panelBigMessage/btnCloseBigMessage"));
  ClickMiddle(Place("btnMoveScreenRight"));
  Tick();
  ExpectHandBeside(Take("tutorial-open-rods").frame, "oTutHandOpenRod", "panelBottomIcons/btnRods");

  TakeFeeder();
  Tick();
  const std::string castHint = GameManager::GetTranslate("MSG_TUTORIAL_DO_CAST");
  EXPECT_TRUE(App().Find("PlayerPanel/messageBg")->ActiveInHierarchy());
  ClickAtCanvas(FarWater());
  RunUntil([] { return FishingManager::fishingState == State::WaitingForBite; }, 40);
  App().RunFrame();
  {
    const Look look = Take("tutorial-cast");
    for (const auto& text : look.frame.texts) EXPECT_NE(text.text, castHint) << "the cast's hint stays after the cast";
  }

  Bite(20);
  Tick();
  ExpectHandBeside(Take("tutorial-bite").frame, "oTutHandPull", "/btnKatuha");
  // A tab of the panel opened over the reel button hides the hand that points at it.
  PlayerPanelController::Instance->TogglePanel(PlayerPanelController::PlayerPanel::Sadok);
  App().RunFrames(2);
  if (!Place("btnKatuha").ActiveInHierarchy() ||
      App().HitTest(Place("btnKatuha").WorldPosition()) != &Place("btnKatuha")) {
    EXPECT_EQ(ImageOf(Take("tutorial-hand-under-panel").frame, "FishingHints/oTutHandPull"), nullptr);
  }
  PlayerPanelController::Instance->TogglePanel(PlayerPanelController::PlayerPanel::Sadok);
  App().RunFrames(2);

  // The fish comes in; the catch panel's keep button, then the rod-off button.
  FishingManager::fFishmanPower = 3;
  Reel(true);
  RunUntil([this] { return Place("oSuccessPanel").ActiveInHierarchy(); }, 300);
  Reel(false);
  Tick();
  ExpectHandBeside(Take("tutorial-catch").frame, "oTutHandTakeFish", "/btnTakeFish");
  ClickMiddle(Place("btnTakeFish"));
  if (Place("oDailyBonus").ActiveInHierarchy()) ClickMiddle(*Place("oDailyBonus").Find("Button"));
  Tick();
  ExpectHandBeside(Take("tutorial-rod-off").frame, "oTutRodOff", "/btnRodOff");
}

// The first message at each aspect as drawn: clear of both arrows, and a
// real click on an arrow while it shows scrolls the shore, after which the
// next tick takes the message away and points at the rods.
TEST_F(FishingTutorialWindow, TheFirstMessageLeavesTheArrowsFreeAtEveryAspect) {
  for (const qmtest::WindowAspect& aspect : qmtest::kWindowAspects) {
    SCOPED_TRACE(aspect.name);
    UseAspect(aspect);
    Reload();
    const std::string shape = std::to_string(aspect.width) + "x" + std::to_string(aspect.height);
    const Look look = Take("tutorial-first-message-" + shape);
    const auto* message = ImageOf(look.frame, "PlayerPanel/panelBigMessage");
    ASSERT_NE(message, nullptr);
    for (const char* arrow : {"/btnMoveScreenLeft", "/btnMoveScreenRight"}) {
      const auto* drawn = ImageOf(look.frame, arrow);
      ASSERT_NE(drawn, nullptr) << arrow;
      EXPECT_TRUE(drawn->box.Intersect(message->box).Empty()) << "the message covers " << arrow;
    }
    ClickMiddle(Place("btnMoveScreenLeft"));
    EXPECT_NE(FishingPlaceController::Instance->GetScreenOffset(), 0);
    Tick();
    EXPECT_FALSE(App().Find("PlayerPanel/panelBigMessage")->ActiveInHierarchy());
    ExpectHandBeside(Take("tutorial-after-arrow-" + shape).frame, "oTutHandOpenRod", "panelBottomIcons/btnRods");
  }
}

}  // namespace
