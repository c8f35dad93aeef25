// The panel's shell in a play scene: panels and tabs, the top bar, badges,
// toast, message log, big message, the way back and taking a rod.

#include <gtest/gtest.h>

#include "shell/ui/ScreenLayout.h"
#include "catalogs/ExpData.h"
#include "panel/PanelFixture.h"
#include "panel/PlayerPanelLayout.h"
#include "support/CaseNames.h"

namespace {

using qmtest::PanelScene;
using Fishing = FishingManager::FishingState;
using Panel = PlayerPanelController::PlayerPanel;

TEST_F(PanelScene, BuildsIntoThePlaySceneAndHoldsBothSlots) {
  Enter();
  EXPECT_TRUE(Shown("panelBottomIcons"));
  EXPECT_FALSE(Shown("panelsArea/panelPersona"));
  EXPECT_EQ(TextAt("panelsArea/panelRods/lblRods"), T("FISHING_GEAR"));
  // Both slots read empty from the moment the scene is gone.
  GoTo(*manager_, "2_FishingBase");
  // Both Instance slots must give null once the scene is left, so that code running in the next
  // scene does not reach a destroyed controller.
  EXPECT_EQ(PlayerPanelController::Instance.Get(), nullptr);
  EXPECT_EQ(InventoryManager::Instance.Get(), nullptr);
}

TEST_F(PanelScene, TheBottomRowShowsOnlyAtTheWaterAndAtHome) {
  for (const char* scene : {"3_Home", "3_Map", "3_Market", "3_Shop"}) {
    Enter(scene);
    // One expectation covers both answers: of these four scenes only 3_Home may show the row. The
    // scene's name is added to a failure, as the loop would otherwise hide which one it was.
    EXPECT_EQ(Shown("panelBottomIcons"), std::string(scene) == "3_Home") << scene;
  }
}

TEST_F(PanelScene, ATapOnTheOpenPanelsButtonClosesItAnotherButtonSwapsPanels) {
  Enter();
  Script("tap PlayerPanel/panelBottomIcons/btnPersona\n"
         "expect-active PlayerPanel/panelsArea/panelPersona\n"
         "expect-active PlayerPanel/oDarkBg\n"
         "expect-active PlayerPanel/panelsArea/panelPersona/oPersonMain\n"
         "expect-hidden PlayerPanel/panelsArea/panelPersona/oPersonStat\n"
         "tap PlayerPanel/panelBottomIcons/btnPersona\n"
         "expect-hidden PlayerPanel/panelsArea/panelPersona\n"
         "expect-hidden PlayerPanel/oDarkBg\n"
         "tap PlayerPanel/panelBottomIcons/btnRods\n"
         "tap PlayerPanel/panelBottomIcons/btnSadok\n"
         "expect-hidden PlayerPanel/panelsArea/panelRods\n"
         "expect-active PlayerPanel/panelsArea/panelSadok\n"
         "expect-active PlayerPanel/oDarkBg\n");
  // The button opens the keepnet while the rods panel is still open, so the swap has to leave
  // exactly this one recorded, with the dark background still on.
  EXPECT_EQ(panel_->openPanel, Panel::Sadok);
  // Opening hides the screen-move buttons of the fishing place, closing shows them again.
  EXPECT_NE(std::find(fishing_->calls.begin(), fishing_->calls.end(), "HideNaviButtons"), fishing_->calls.end());
  // Looks only for the call in the recorded list; neither the order nor the number of calls is
  // checked.
  EXPECT_NE(std::find(fishing_->calls.begin(), fishing_->calls.end(), "ShowNaviButtons"), fishing_->calls.end());
}

TEST_F(PanelScene, TheRodsPanelHidesOnlyTheTakeButtonOfTheRodInHand) {
  Enter();
  // The order matters: index 0 is the feeder, the rod put in hand below, and the other two must
  // keep their buttons.
  const char* takes[] = {"panelsArea/panelRods/oPanelRodFeeder/btnTakeRodFeeder",
                         "panelsArea/panelRods/oPanelRodBobber/btnTakeRodPoplavok",
                         "panelsArea/panelRods/oPanelRodSpinning/btnTakeRodSpinning"};
  panel_->TogglePanel(Panel::Rods);
  // Asks for the button's own flag. The buttons sit in three separate rod pages, and a button in a
  // page that is not showing would count as hidden whatever its own state.
  for (const char* take : takes) EXPECT_TRUE(At(take).ActiveSelf()) << take;
  // The panel is closed and opened again around the change of state, so the buttons are judged on
  // a fresh opening.
  panel_->CloseAllPanels();
  FishingManager::fishingState = Fishing::RodTaked;
  FishingManager::fishingType = FishingManager::FishingType::Feeder;
  panel_->TogglePanel(Panel::Rods);
  EXPECT_FALSE(At(takes[0]).ActiveSelf());
  EXPECT_TRUE(At(takes[1]).ActiveSelf());
  EXPECT_TRUE(At(takes[2]).ActiveSelf());
}

TEST_F(PanelScene, TheQuestButtonOpensTheTabChosenLastAlsoAfterARestart) {
  // Set before Enter, so the panel is built with the choice already in the record.
  GameManager::gUserData.TourPageSelected = true;  // as a restarted game reads it
  Enter();
  Script("tap PlayerPanel/panelBottomIcons/btnQuest\n"
         "expect-active PlayerPanel/panelsArea/panelPersona/oPersonToutnament\n"
         "tap PlayerPanel/panelsArea/panelPersona/btnPersonaQuest\n"
         "expect-active PlayerPanel/panelsArea/panelPersona/oPersonQuest\n");
  EXPECT_FALSE(GameManager::gUserData.TourPageSelected);
  // The choice must be in the file as well, or a restart would bring the old tab back.
  EXPECT_FALSE(ConfigManager::ReadFromFile().TourPageSelected);
  // The two tabs carry different pictures, so the highlight must move together with the page and
  // not stay on the tournament tab.
  EXPECT_EQ(At("panelsArea/panelPersona/btnPersonaQuest").GetComponent<engine::Image>()->sprite, "aTabSprites3");
  EXPECT_EQ(At("panelsArea/panelPersona/btnPersonaTournament").GetComponent<engine::Image>()->sprite,
            "aTabSprites5");
}

// ---- top bar

struct BarCase {
  const char* name;
  float ratio;
  // In per cent; 100 fills the bar.
  float tiredness;
  // The expected width of the whole bar: a fixed start that depends on the screen ratio plus the
  // filled part.
  float width;
};

class TopBar : public PanelScene, public testing::WithParamInterface<BarCase> {};

TEST_P(TopBar, BarWidthsByScreenRatio) {
  Enter();
  // Set after Enter, because the ratio is read when the bar is updated; UpdateClockAndStats then
  // applies it without waiting for the timer.
  GameManager::fScreenRatio = GetParam().ratio;
  GameManager::gUserData.UserTiredness = GetParam().tiredness;
  panel_->UpdateClockAndStats();
  EXPECT_EQ(panel_->oTiredness->geometry.size.x, GetParam().width);
  EXPECT_EQ(panel_->oTiredness->geometry.size.y, 44);
}

// The start grows as the screen gets less tall: 5, 7, 8 and 9. The full length changes as well: at
// 2.2 a full bar adds 415, while at 1.6 half a bar already adds 240. The cases at exactly 1.7f and
// 1.5 pin the edges between the groups: 1.7f is measured like widescreen, and 1.5 has values of
// its own.
INSTANTIATE_TEST_SUITE_P(Ratios, TopBar,
                         testing::Values(BarCase{"tall_full", 2.2f, 100, 420},      // 5 + 415
                                         BarCase{"widescreen", 16.0f / 9.0f, 10, 7 + 46},  // 46.5 to even
                                         BarCase{"exactly_1_7f", 1.7f, 10, 7 + 46},
                                         BarCase{"exactly_1_5", 1.5f, 10, 9 + 54},
                                         BarCase{"between", 1.6f, 50, 8 + 240}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PanelScene, TheTopBarShowsLevelMoneyAndAClampedExperienceShare) {
  Enter();
  ConfigData& user = GameManager::gUserData;
  user.UserLevel = 3;
  user.UserMoney = 12.5f;
  user.UserTiredness = 33.4f;
  // Ten points under the start of level 3 make the share negative. The text stops at 0.00%, but
  // the bar becomes narrower than its fixed start of 7.
  user.UserExp = ExpData::ExpList[3] - 10;  // below the level's start
  panel_->UpdateClockAndStats();
  EXPECT_EQ(TextAt("oTopBar/lblTopLevel"), "3");
  EXPECT_EQ(TextAt("oTopBar/lblTopMoney"), "12.50");
  EXPECT_EQ(TextAt("oTopBar/txtTirednessTop"), "33%");
  EXPECT_EQ(TextAt("oTopBar/txtExpTop"), "0.00%");
  EXPECT_LT(panel_->oExp->geometry.size.x, 7);  // the bar itself is not clamped
  // Far past the end of level 3, so the text has to stop at 100.00% on this side too.
  user.UserExp = ExpData::ExpList[5];
  panel_->UpdateClockAndStats();
  EXPECT_EQ(TextAt("oTopBar/txtExpTop"), "100.00%");
  EXPECT_EQ(TextAt("oTopBar/labelTime"), GameManager::GetGameTime(true, true));
  // The timer keeps the bar current.
  user.UserLevel = 4;
  // Just over a second passes with no call to the update, so only the timer can have brought the
  // new level to the label.
  Engine().RunForSeconds(1.1);
  EXPECT_EQ(TextAt("oTopBar/lblTopLevel"), "4");
}

// ---- badges, toast and the message log

TEST_F(PanelScene, BadgesShowTheirLabelOnlyWithTheCountSettingOn) {
  Enter();
  panel_->UpdateSadokButton("40%");
  EXPECT_TRUE(Shown("panelBottomIcons/btnSadok/Text"));
  EXPECT_EQ(TextAt("panelBottomIcons/btnSadok/Text"), "40%");
  // An empty text hides the label even with the setting on, so no blank badge is left on the
  // button.
  panel_->UpdateRodButton("");
  EXPECT_FALSE(Shown("panelBottomIcons/btnRods/Text"));
  // This is the field that switches the counts. With it off, a text that is not empty stays hidden
  // too.
  GameManager::gUserData.UserBtnSpinSpeed = false;
  panel_->UpdateQuestButton("2");
  EXPECT_FALSE(Shown("panelBottomIcons/btnQuest/Text"));
}

TEST_F(PanelScene, AQueuedMessageShowsTheToastAndTheMessagesButton) {
  Enter();
  // The time a toast stays depends on the level, so the level is fixed before the message is made.
  GameManager::gUserData.UserLevel = 1;
  GameManager::CreateMessage("Keepnet is full");
  EXPECT_TRUE(Shown("messageBg"));
  // The toast's text is the message alone; the time is added only in the lists.
  EXPECT_EQ(TextAt("messageBg/message"), "Keepnet is full");
  // 700 below the top of a screen with no banner strip.
  EXPECT_EQ(At("messageBg").geometry.position.y, 700 - ui::BottomStrip(Engine()) / 2);
  EXPECT_TRUE(Shown("panelBottomIcons/btnMessages"));
  EXPECT_EQ(TextAt("panelBottomIcons/btnMessages/Text"), "1");
  Engine().RunForSeconds(14);
  EXPECT_TRUE(Shown("messageBg"));  // 15 s at level 1
  // Brings the total to 16.5 seconds, past the 15, while the check before it stood at 14. Together
  // they bracket the end without depending on one exact frame.
  Engine().RunForSeconds(2.5);
  EXPECT_FALSE(Shown("messageBg"));
}

TEST_F(PanelScene, RecentMessagesStayEmptyWithAdsOnFromLevelTwo) {
  Enter();
  GameManager::gUserData.UserLevel = 2;
  GameManager::gUserData.UserAds = true;
  GameManager::CreateMessage("one");
  GameManager::CreateMessage("two");
  panel_->TogglePanel(Panel::Messages);
  EXPECT_EQ(panel_->messagesWrap->RowCount(), 2);
  // Only the short list on the main screen is held back here; the messages panel still has both
  // rows.
  EXPECT_EQ(TextAt("txtLastMessages"), "");
  EXPECT_FALSE(Shown("panelsArea/panelMessages/txtNoMessages"));
  // The message list has its newest entry in front, so index 0 is "two" and also the first row of
  // the panel.
  const std::string newest = GameManager::glMessage[0].Time + " two";
  EXPECT_EQ(TextAt("panelsArea/panelMessages/messagesWrap/Content/Row0/messageText"), newest);

  GameManager::gUserData.UserAds = false;
  panel_->UpdateMessages();
  // Each of the two lines ends in a line break, the last one included, with the newest on top.
  EXPECT_EQ(TextAt("txtLastMessages"), newest + "\n" + GameManager::glMessage[1].Time + " one\n");

  // Clearing does three things at once: it empties the list, closes the panel and takes the button
  // away, as there is nothing left to open.
  Script("tap PlayerPanel/panelsArea/panelMessages/btnClearMessages\n");
  EXPECT_TRUE(GameManager::glMessage.empty());
  EXPECT_EQ(panel_->openPanel, Panel::None);
  EXPECT_FALSE(Shown("panelBottomIcons/btnMessages"));
}

// ---- big message

struct BigCase {
  int type;
  const char* sprite;
  // The first two are the size of the picture; the other three are the font size and the position
  // of the counter on it.
  float w, h, font, x, y;
  // The text expected on the picture, or nullptr where the counter must be hidden.
  const char* counter;
};

class BigMessage : public PanelScene, public testing::WithParamInterface<BigCase> {};

TEST_P(BigMessage, PictureAndCounterByType) {
  Enter();
  ConfigData& user = GameManager::gUserData;
  // Six different values, so a type that showed another prize's counter would be noticed.
  user.UserPrizeFish = 11, user.UserPrizeCount = 12, user.UserPrizeQuest = 13, user.UserPrizePearls = 14,
  user.UserPrizeOnline = 15, user.UserPrizeRelease = 16;
  const BigCase& c = GetParam();
  panel_->ShowBigMessage("Well done", c.type);
  EXPECT_TRUE(Shown("panelBigMessage"));
  EXPECT_EQ(TextAt("panelBigMessage/txtBigMessage"), "Well done");
  const engine::GameObject& picture = At("panelBigMessage/imgBigMessage");
  EXPECT_EQ(picture.GetComponent<engine::Image>()->sprite, c.sprite);
  EXPECT_EQ(picture.geometry.size.x, c.w);
  EXPECT_EQ(picture.geometry.size.y, c.h);
  const engine::GameObject& counter = At("panelBigMessage/imgBigMessage/txtBMassageCnt");
  if (c.counter == nullptr) {
    EXPECT_FALSE(counter.ActiveSelf());
    // Without a counter its font and position mean nothing, and the zeros in that case are only
    // fillers.
    return;
  }
  EXPECT_TRUE(counter.ActiveSelf());
  EXPECT_EQ(counter.GetComponent<engine::Label>()->text, c.counter);
  EXPECT_EQ(counter.GetComponent<engine::Label>()->fontSize, c.font);
  EXPECT_EQ(counter.geometry.position.x, c.x);
  EXPECT_EQ(counter.geometry.position.y, c.y);
}

// Types 1 to 6 pick the picture with the same number and the counters set above in that order, 11
// to 16. Type 0 is the plain message without a counter.
INSTANTIATE_TEST_SUITE_P(Types, BigMessage,
                         testing::Values(BigCase{0, "spriteBigMessage", 250, 166, 0, 0, 0, nullptr},
                                         BigCase{1, "aPrizes1", 129, 166, 28, 0, -140, "11"},
                                         BigCase{2, "aPrizes2", 127, 166, 30, 0, -215, "12"},
                                         BigCase{3, "aPrizes3", 100, 166, 30, 0, -150, "13"},
                                         BigCase{4, "aPrizes4", 170, 166, 30, 0, -175, "14"},
                                         BigCase{5, "aPrizes5", 150, 150, 42, 0, -190, "15"},
                                         BigCase{6, "aPrizes6", 250, 135, 30, 7, -180, "16"}),
                         [](const auto& info) { return qmtest::CaseName("type", info.param.type); });

TEST_F(PanelScene, AnUnknownTypeKeepsThePictureAndCounterOfTheMessageBefore) {
  Enter();
  GameManager::gUserData.UserPrizeQuest = 3;
  panel_->ShowBigMessage("first", 3);
  // Type 7 is outside the known range, so only the text changes; the picture and the counter
  // remain from type 3.
  panel_->ShowBigMessage("second", 7);
  EXPECT_EQ(TextAt("panelBigMessage/txtBigMessage"), "second");
  EXPECT_EQ(At("panelBigMessage/imgBigMessage").GetComponent<engine::Image>()->sprite, "aPrizes3");
  EXPECT_EQ(TextAt("panelBigMessage/imgBigMessage/txtBMassageCnt"), "3");
  // A plain message keeps the earlier size.
  panel_->ShowBigMessage("third", 0);
  // 100 is the width of picture 3. Type 0 does not set a size, so the 250 in the table above holds
  // only for a message shown before any prize.
  EXPECT_EQ(At("panelBigMessage/imgBigMessage").geometry.size.x, 100);
  Script("tap PlayerPanel/panelBigMessage/btnCloseBigMessage\nexpect-hidden PlayerPanel/panelBigMessage\n");
}

// A hint's message hung below a ceiling (a canvas height): its short form
// right under it at its own size where the room allows; scaled to the room
// and kept 10 units above the bottom row where it does not; and back at the
// middle for the next message. With the banner's strip kept free the screen
// is 132 units shorter.
TEST_F(PanelScene, AMessageHungBelowButtonsLeavesThemFreeAndFitsTheRoomLeft) {
  Enter();
  const engine::GameObject& big = At("panelBigMessage");
  // Gives the message's rectangle in canvas units, with y as the lower edge. Both corners go
  // through the transform, so scale and position are included, and the minimum and the absolute
  // difference keep the size positive if an axis is mirrored. It is worked out anew at each call.
  const auto box = [&big] {
    const engine::Rect r = big.LocalRect();
    const auto t = big.CanvasTransform();
    const engine::Vec2 a = t.Apply({r.x, r.y}), b = t.Apply({r.x + r.width, r.y + r.height});
    return engine::Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
  };
  // The strip of 132 and the bottom row of 180 end at 312, so with the gap of 10 the message may
  // not reach below 322.
  const float rowTop = 132 + 180;
  struct Case {
    float ceiling;
    float top, scale;
  };
  const float shortHeight = PlayerPanelLayout::kBigMessageShort.height;
  // The second case leaves exactly the room needed and keeps the scale of 1; the third leaves half
  // of it and gets 0.5. In the last one the ceiling of 1900 is too high, so the message stops at
  // 1920 - 200 - 10 = 1710.
  for (const Case c : {Case{1000, 1000, 1}, Case{rowTop + 10 + shortHeight, rowTop + 10 + shortHeight, 1},
                       Case{rowTop + 10 + shortHeight / 2, rowTop + 10 + shortHeight / 2, 0.5f},
                       Case{1900, 1920 - 200 - 10, 1}}) {
    SCOPED_TRACE(c.ceiling);
    panel_->ShowBigMessageBelow("Tap the arrows", c.ceiling);
    EXPECT_EQ(TextAt("panelBigMessage/txtBigMessage"), "Tap the arrows");
    // The size stays the same even when the room is short; the message shrinks through its scale
    // alone, so its parts keep their proportions.
    EXPECT_FLOAT_EQ(big.geometry.size.y, shortHeight);
    EXPECT_NEAR(box().y + box().height, c.top, 0.01);
    EXPECT_NEAR(big.geometry.scale.y, c.scale, 0.001);
    EXPECT_GE(box().y, rowTop + 10 - 0.01);
  }
  // The ceiling stays where it was asked when the panel's root moves (the strip goes).
  panel_->ShowBigMessageBelow("Tap the arrows", 1000);
  GameManager::gUserData.UserAds = false;
  // The strip goes with the ads, and the frame lets the layout follow. The root moves, so the
  // message has to be placed again to keep its top at 1000 on the canvas.
  Engine().RunFrame();
  EXPECT_NEAR(box().y + box().height, 1000, 0.01);
  panel_->ShowBigMessage("Well done", 0);
  EXPECT_FLOAT_EQ(big.geometry.size.y, PlayerPanelLayout::kBigMessageFull.height);
  // With no strip left, the middle is half of 1920. The full height must be back as well, so
  // nothing of the short form may stay behind.
  EXPECT_NEAR(box().y + box().height / 2, 960, 0.01);
}

TEST_F(PanelScene, TheBigMessageOverThePersonPanelShowsTheOnlyCloseButtonAndTheEnvelopeStaysWhileItsPanelIsOpen) {
  Enter();
  panel_->TogglePanel(Panel::Persona);
  EXPECT_TRUE(Shown("panelsArea/panelPersona/btnClosePerson"));
  panel_->ShowBigMessage("Well done", 0);
  EXPECT_TRUE(Shown("panelBigMessage/btnCloseBigMessage"));
  // The person panel stays open underneath and only its close button gives way, so it must return
  // when the message is closed.
  EXPECT_FALSE(Shown("panelsArea/panelPersona/btnClosePerson"));
  Script("tap PlayerPanel/panelBigMessage/btnCloseBigMessage\n");
  EXPECT_TRUE(Shown("panelsArea/panelPersona/btnClosePerson"));
  Script("tap PlayerPanel/panelsArea/panelPersona/btnClosePerson\n");

  GameManager::gUserData.UserLevel = 1;
  GameManager::CreateMessage("Keepnet is full");
  EXPECT_TRUE(Shown("panelBottomIcons/btnMessages/Text"));
  Script("tap PlayerPanel/panelBottomIcons/btnMessages\n");
  EXPECT_EQ(panel_->openPanel, Panel::Messages);
  // Opening the panel marks the messages as read and removes the number, but the button itself
  // must remain, since a second tap on it closes the panel.
  EXPECT_TRUE(Shown("panelBottomIcons/btnMessages"));
  EXPECT_FALSE(Shown("panelBottomIcons/btnMessages/Text"));  // read
  Script("tap PlayerPanel/panelBottomIcons/btnMessages\n");
  EXPECT_EQ(panel_->openPanel, Panel::None);
}

// ---- the way back and taking a rod

struct WayBackCase {
  Fishing state;
  const char* refusal;  // nullptr: back to the base
};

class WayBack : public PanelScene, public testing::WithParamInterface<WayBackCase> {};

TEST_P(WayBack, IsRefusedWhileARodIsOut) {
  Enter();
  GameManager::glMessage.clear();
  // One old message is put in, so an empty list after a successful return shows that leaving
  // cleared it.
  GameManager::CreateMessage("old");
  FishingManager::fishingState = GetParam().state;
  Script("tap PlayerPanel/oTopBar/btnToBase\n");
  if (GetParam().refusal == nullptr) {
    EXPECT_TRUE(GameManager::glMessage.empty());
    EXPECT_EQ(GameManager::GetCurrentSceneName(), "2_FishingBase");
  } else {
    // A refusal keeps the player in the scene and puts its reason in front of the old message.
    EXPECT_EQ(GameManager::glMessage.front().Text, T(GetParam().refusal));
    EXPECT_EQ(GameManager::GetCurrentSceneName(), "3_FishingPlace");
  }
}

// A rod merely in hand asks to be put away first; the three states with the line out share another
// message. Only with no rod does the button lead back to the base.
INSTANTIATE_TEST_SUITE_P(States, WayBack,
                         testing::Values(WayBackCase{Fishing::NoRod, nullptr},
                                         WayBackCase{Fishing::RodTaked, "MSG_DO_HIDE_ROD_BEFORE"},
                                         WayBackCase{Fishing::WaitingForBite, "MSG_DO_USE_KATUHA_BEFORE"},
                                         WayBackCase{Fishing::Bite, "MSG_DO_USE_KATUHA_BEFORE"},
                                         WayBackCase{Fishing::PullEmpty, "MSG_DO_USE_KATUHA_BEFORE"}),
                         [](const auto& info) { return qmtest::CaseName(qmtest::StateName(info.param.state)); });

TEST_F(PanelScene, TakingARodNeedsCompleteGearThenHandsOverAndCloses) {
  // Empties the lures, which leaves the spinning rod incomplete while the bobber rod can still be
  // taken.
  Gear().aLure.clear();
  Enter();
  Script("tap PlayerPanel/panelBottomIcons/btnRods\n"
         "tap PlayerPanel/panelsArea/panelRods/btnRodSpinning\n"
         "tap PlayerPanel/panelsArea/panelRods/oPanelRodSpinning/btnTakeRodSpinning\n");
  EXPECT_EQ(GameManager::glMessage.front().Text, T("MSG_NO_COMPLETE_ROD"));
  // The refusal must come before the hand-over: the recorded calls may not contain rod 2, the
  // spinning rod.
  EXPECT_EQ(std::count(fishing_->calls.begin(), fishing_->calls.end(), "GetRod 2"), 0);
  Script("tap PlayerPanel/panelsArea/panelRods/btnRodBobber\n"
         "tap PlayerPanel/panelsArea/panelRods/oPanelRodBobber/btnTakeRodPoplavok\n"
         "expect-hidden PlayerPanel/panelsArea/panelRods\n");
  // Exactly one call for rod 1, the bobber rod, so a single tap must not hand it over twice.
  EXPECT_EQ(std::count(fishing_->calls.begin(), fishing_->calls.end(), "GetRod 1"), 1);
  EXPECT_EQ(panel_->openPanel, Panel::None);
}

TEST_F(PanelScene, TakeButtonsDoNothingAwayFromTheWater) {
  Enter("3_Home");
  panel_->TogglePanel(Panel::Rods);
  Script("tap PlayerPanel/panelsArea/panelRods/oPanelRodFeeder/btnTakeRodFeeder\n");
  // At home no rod comes into hand, and the panel stays open, unlike after taking a rod at the
  // water.
  EXPECT_EQ(FishingManager::fishingState, Fishing::NoRod);
  EXPECT_EQ(panel_->openPanel, Panel::Rods);
}

}  // namespace
